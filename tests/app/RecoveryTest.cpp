// The recovery copy of the unsaved hero: the store and its file, and the main window keeping,
// dropping and offering it.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "HeroFilesFixture.h"
#include "app/Questions.h"
#include "app/Recovery.h"
#include "core/FileIO.h"
#include "core/FileLock.h"
#include "dialogs/FileFlows.h"
#include "herofile/HeroFile.h"
#include "support/TestFiles.h"

namespace quelmar::apptest {
namespace {

std::vector<fs::path> Copies(const fs::path& folder) {
  std::vector<fs::path> copies;
  std::error_code missing;
  for (fs::directory_iterator it(folder, missing), end; !missing && it != end; ++it) {
    if (it->path().extension() == ".recovery") copies.push_back(it->path());
  }
  return copies;
}

std::optional<RecoveryCopy> ReadCopy(const fs::path& file) {
  const std::optional<std::string> bytes = ReadFileBytes(file);
  return bytes ? ParseRecovery(*bytes) : std::nullopt;
}

TEST(RecoveryFile, ReadsWhatItWritesAndRefusesAnythingElse) {
  const std::string hero = "Quelmar v 1.4...";
#ifdef _WIN32
  const std::string folder = "C:\\a\\";
#else
  const std::string folder = "/home/a/";
#endif
  for (const std::string& path :
       {std::string(), folder + "hrdina.hero", folder + "dva\nriadky.hero"}) {
    const auto copy = ParseRecovery(RecoveryBytes({path, hero}));
    ASSERT_TRUE(copy) << path;
    EXPECT_EQ(copy->path, path);
    EXPECT_EQ(copy->heroBytes, hero);
  }
  const std::string good = RecoveryBytes({"/a.hero", hero});
  const std::string refused[] = {
      "",
      good.substr(0, 10),
      "QUELMAR RECOVERY 2\n7\n/a.hero" + hero,   // another version
      "QUELMAR RECOVERY 1\n07\n/a.hero" + hero,  // a length written two ways
      "QUELMAR RECOVERY 1\n-7\n/a.hero" + hero,
      "QUELMAR RECOVERY 1\n\n/a.hero" + hero,
      "QUELMAR RECOVERY 1\n99999\n/a.hero" + hero,  // beyond the end
      "QUELMAR RECOVERY 1\n6\na.hero" + hero,       // not absolute
      "QUELMAR RECOVERY 1\n7\n/a.hero",             // no hero
  };
  for (const std::string& bytes : refused) EXPECT_FALSE(ParseRecovery(bytes)) << bytes;
}

// Two programs at once keep a copy each and take neither; once one has ended (its lock let
// go, its copy left behind), the other finds that copy.
TEST(RecoveryStore, ProgramsRunningTogetherKeepTheirOwnCopies) {
  const fs::path folder = fixtures::FreshTestFolder() / "state";
  RecoveryStore first(Utf8FromPath(folder));
  RecoveryStore second(Utf8FromPath(folder));
  ASSERT_TRUE(first.Keep(RecoveryBytes({"", "one"})));
  ASSERT_TRUE(second.Keep(RecoveryBytes({"", "two"})));
  ASSERT_TRUE(first.Keep(RecoveryBytes({"", "one again"})));
  EXPECT_EQ(Copies(folder).size(), 2u);
  EXPECT_TRUE(first.TakeOrphans().empty());
  EXPECT_TRUE(second.TakeOrphans().empty());

  // An ended program: its copy without a held lock.
  WriteFile(folder / "hero-ended.recovery", RecoveryBytes({"", "three"}));
  std::vector<OrphanCopy> orphans = second.TakeOrphans();
  ASSERT_EQ(orphans.size(), 1u);
  EXPECT_EQ(orphans[0].file.filename(), "hero-ended.recovery");
  // Taken by one, it is not offered by the other meanwhile.
  EXPECT_TRUE(first.TakeOrphans().empty());
  RecoveryStore::Discard(orphans[0]);
  EXPECT_EQ(Copies(folder).size(), 2u);

  second.Drop();
  ASSERT_EQ(Copies(folder).size(), 1u);
  EXPECT_EQ(ReadCopy(Copies(folder)[0])->heroBytes, "one again");
}

class RecoveryWindowTest : public HeroFilesTest {
 protected:
  void SetUp() override {
    HeroFilesTest::SetUp();
    folder_ = Scratch() / "state";
    beforeStart = [this](MainDialog& dialog) { dialog.recoveryFolder = Utf8FromPath(folder_); };
  }

  std::string HeroBytes() const {
    return std::get<std::string>(WriteHeroFile(state.hero, state.heroRace, state.heroClass));
  }

  // What a program that was killed leaves: its copy, its lock let go.
  void LeaveOrphan(const std::string& path, const std::string& heroBytes,
                   const std::string& stem = "hero-killed") {
    fs::create_directories(folder_);
    WriteFile(folder_ / (stem + ".recovery"), RecoveryBytes({path, heroBytes}));
  }

  std::string RecoverBox(const std::string& name) const {
    return Describe(RecoverQuestion(name), fixtures::kProgramCaption, tk::MessageIcon::Question,
                    tk::MessageButtons::YesNo);
  }

  fs::path folder_;
};

// Every change leaves a copy of the hero as a save writes it, once the click is over; a save,
// an open and a "Nie" before the end take it away.
TEST_F(RecoveryWindowTest, EveryChangeIsCopiedUntilASaveAnOpenOrANo) {
  const fs::path saved = Scratch() / "boris.hero";
  Run(3u, [&](Driver& d) {
    Generate(d);
    EXPECT_TRUE(Copies(folder_).empty()) << "written inside the click";
    backend.RunPosted();
    ASSERT_EQ(Copies(folder_).size(), 1u);
    EXPECT_EQ(ReadCopy(Copies(folder_)[0])->heroBytes, HeroBytes());
    EXPECT_EQ(ReadCopy(Copies(folder_)[0])->path, "");

    // Clicks in one event, one copy.
    d.Click(m::RaiseLevelButton);
    d.Click(m::RaiseLevelButton);
    EXPECT_EQ(backend.postedCount(), 1u);
    backend.RunPosted();
    EXPECT_EQ(ReadCopy(Copies(folder_)[0])->heroBytes, HeroBytes());

    Save(d, saved);
    EXPECT_TRUE(Copies(folder_).empty());

    d.Click(m::LowerLevelButton);
    backend.RunPosted();
    const auto copy = ReadCopy(Copies(folder_).at(0));
    EXPECT_EQ(copy->path, Utf8FromPath(saved));
    EXPECT_EQ(copy->heroBytes, HeroBytes());

    Open(d, saved);
    EXPECT_TRUE(Copies(folder_).empty());

    d.Click(m::RaiseLevelButton);
    backend.RunPosted();
    EXPECT_EQ(Copies(folder_).size(), 1u);
    backend.AnswerMessageBox(tk::kIdNo);
    d.PressEscape();
    EXPECT_FALSE(d.IsOpen());
    EXPECT_TRUE(Copies(folder_).empty());
  });
}

// A signal, the lost display or an end of session that cannot wait: the copy is written at
// once, also of a change whose posted copy has not run yet; a current copy stays; none after a
// "Nie".
TEST_F(RecoveryWindowTest, AnEndUnaskedWritesTheCopyAtOnce) {
  Run(4u, [&](Driver& d) {
    ASSERT_TRUE(backend.endingHandlers().keep);
    backend.endingHandlers().keep();
    EXPECT_TRUE(Copies(folder_).empty()) << "a copy without a hero";
    Generate(d);
    backend.endingHandlers().keep();
    ASSERT_EQ(Copies(folder_).size(), 1u);
    const std::string copied = HeroBytes();
    EXPECT_EQ(ReadCopy(Copies(folder_)[0])->heroBytes, copied);
    // Half-way through a change (not yet told) a signal keeps the copy of the hero before it.
    state.hero.name += "x";
    backend.endingHandlers().keep();
    EXPECT_EQ(ReadCopy(Copies(folder_)[0])->heroBytes, copied);
    state.hero.name.pop_back();

    // The session asks as the close box does.
    backend.AnswerMessageBox(tk::kIdCancel);
    EXPECT_FALSE(backend.endingHandlers().mayEnd());
    backend.AnswerMessageBox(tk::kIdNo);
    EXPECT_TRUE(backend.endingHandlers().mayEnd());
    EXPECT_TRUE(Copies(folder_).empty());
    backend.endingHandlers().keep();
    EXPECT_TRUE(Copies(folder_).empty()) << "kept what the user let go";
    backend.RunPosted();
  });
}

// Áno opens the copy as an unsaved hero with its path and the sheet it had; the copy becomes
// this program's own. Nie discards it. A damaged copy is refused by its name.
TEST_F(RecoveryWindowTest, ACopyLeftBehindIsOfferedAtStart) {
  const std::string path = Utf8FromPath(Scratch() / "vlk.hero");
  std::string heroBytes, sheet;
  Run(5u, [&](Driver& d) {
    Generate(d, "Vlk");
    GoToLevel(d, 3);
    heroBytes = HeroBytes();
    sheet = Sheet(d);
  });
  ASSERT_TRUE(Copies(folder_).empty()) << "a clean end leaves no copy";

  LeaveOrphan(path, heroBytes);
  backend.AnswerMessageBox(tk::kIdYes);
  Run(6u, [&](Driver& d) {
    EXPECT_EQ(Sheet(d), sheet);
    EXPECT_EQ(d.Text(m::NameEdit), "Vlk");
    EXPECT_TRUE(state.heroUnsaved);
    EXPECT_EQ(state.heroFile, path);
    const std::vector<fs::path> copies = Copies(folder_);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies[0].filename(), "hero-killed.recovery");
    EXPECT_EQ(ReadCopy(copies[0])->heroBytes, heroBytes);
    EXPECT_EQ(ReadCopy(copies[0])->path, path);
    // Saved, it reopens with the sheet it showed.
    const fs::path saved = Scratch() / "vlk-saved.hero";
    Save(d, saved);
    EXPECT_EQ(*ReadFileBytes(saved), heroBytes);
    Open(d, saved);
    EXPECT_EQ(Sheet(d), sheet);
  });
  EXPECT_EQ(Describe(backend.messages().at(0)), RecoverBox("Vlk"));

  LeaveOrphan(path, heroBytes);
  backend.AnswerMessageBox(tk::kIdNo);
  Run(7u, [&](Driver& d) {
    EXPECT_EQ(state.hero.level, 0);
    EXPECT_TRUE(Copies(folder_).empty());
    (void)d;
  });

  const std::size_t before = backend.messages().size();
  LeaveOrphan(path, heroBytes.substr(0, heroBytes.size() / 2));
  backend.AnswerMessageBox(tk::kIdOk);
  Run(8u, [&](Driver&) { EXPECT_TRUE(Copies(folder_).empty()); });
  ASSERT_EQ(backend.messages().size(), before + 1);
  EXPECT_EQ(Describe(backend.messages().back()),
            fixtures::ErrorBox(
                DamagedFileMessage(Utf8FromPath(folder_ / "hero-killed.recovery"), "s postavou")));
}

// The copy of a program that still runs (its lock held) is not offered.
TEST_F(RecoveryWindowTest, ACopyOfARunningProgramIsLeftAlone) {
  std::string heroBytes;
  Run(5u, [&](Driver& d) {
    Generate(d, "Vlk");
    heroBytes = HeroBytes();
  });
  LeaveOrphan("", heroBytes, "hero-running");
  const std::optional<FileLock> held = FileLock::TryTake(folder_ / "hero-running.lock");
  ASSERT_TRUE(held);
  const std::size_t before = backend.messages().size();
  Run(6u, [&](Driver&) { EXPECT_EQ(state.hero.level, 0); });
  EXPECT_EQ(backend.messages().size(), before);
  EXPECT_EQ(Copies(folder_).size(), 1u);
}

}  // namespace
}  // namespace quelmar::apptest
