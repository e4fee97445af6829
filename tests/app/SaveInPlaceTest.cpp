// Saving as desktop programs save: "Uložiť" goes back to the hero's own file without asking,
// the title names that file and marks what is unsaved, and the file dialogs start where the
// user last was, also in the next run.

#include <gtest/gtest.h>

#include <string>

#include "HeroFilesFixture.h"
#include "core/FileIO.h"
#include "dialogs/FileFlows.h"
#include "herofile/HeroFile.h"

namespace quelmar::apptest {
namespace {

std::string ReadAll(const fs::path& path) {
  return ReadFileBytes(path).value_or("<unreadable>");
}

std::string Title(Driver& d) {
  return d.dialog().Caption();
}

TEST_F(HeroFilesTest, SaveWritesToTheHerosOwnFileAndTheTitleFollowsItsState) {
  const fs::path first = Scratch() / U8Path("prvý.hero");
  const fs::path copy = Scratch() / U8Path("kópia.hero");
  // The bytes of the hero as the window holds it now.
  auto heroBytes = [&] {
    return std::get<std::string>(WriteHeroFile(state.hero, state.heroRace, state.heroClass));
  };
  Run(5u, [&](Driver& d) {
    EXPECT_EQ(Title(d), fixtures::kProgramCaption);
    Generate(d, "Boris");
    EXPECT_EQ(Title(d), "*Boris \u2013 Quelmar");

    // A hero without a file asks where, as "Uložiť ako..." does.
    backend.AnswerFileDialog(U8(first));
    d.Menu(ids::cmd::SaveHero);
    ASSERT_EQ(backend.fileDialogs().size(), 1u);
    EXPECT_FALSE(backend.fileDialogs()[0].request.open);
    EXPECT_EQ(Title(d), "prvý.hero \u2013 Quelmar");
    EXPECT_EQ(ReadAll(first), heroBytes());

    d.Click(m::RaiseLevelButton);
    EXPECT_EQ(Title(d), "*prvý.hero \u2013 Quelmar");
    d.Menu(ids::cmd::SaveHero);
    EXPECT_EQ(backend.fileDialogs().size(), 1u) << "saved in place without a dialog";
    EXPECT_EQ(Title(d), "prvý.hero \u2013 Quelmar");
    EXPECT_EQ(ReadAll(first), heroBytes());
    const std::string levelTwo = heroBytes();

    // "Uložiť ako..." always asks, and the hero's file is the new one from then on.
    Save(d, copy);
    EXPECT_EQ(backend.fileDialogs().size(), 2u);
    EXPECT_EQ(ReadAll(copy), ReadAll(first));
    EXPECT_EQ(Title(d), "kópia.hero \u2013 Quelmar");
    d.Click(m::LowerLevelButton);
    d.Menu(ids::cmd::SaveHero);
    EXPECT_EQ(ReadAll(copy), heroBytes());
    EXPECT_EQ(ReadAll(first), levelTwo);

    // An opened hero saves back to the file it came from.
    Open(d, first);
    EXPECT_EQ(Title(d), "prvý.hero \u2013 Quelmar");
    EXPECT_EQ(state.hero.level, 2);
    d.Click(m::LowerLevelButton);
    EXPECT_EQ(Title(d), "*prvý.hero \u2013 Quelmar");
    d.Menu(ids::cmd::SaveHero);
    EXPECT_EQ(ReadAll(first), heroBytes());
    const std::string lowered = heroBytes();

    // A new hero (over one of level 1, so unasked) has no file yet.
    Generate(d, "Cyril");
    EXPECT_EQ(Title(d), "*Cyril \u2013 Quelmar");
    backend.CancelFileDialog();
    d.Menu(ids::cmd::SaveHero);
    EXPECT_EQ(Title(d), "*Cyril \u2013 Quelmar");
    EXPECT_EQ(ReadAll(first), lowered);
  });
}

// A save that fails is told, and the hero stays marked as unsaved with its file.
TEST_F(HeroFilesTest, AFailedSaveInPlaceIsToldAndKeepsTheMark) {
  const fs::path folder = Scratch() / "zmizne";
  fs::create_directories(folder);
  const fs::path file = folder / "hrdina.hero";
  Run(6u, [&](Driver& d) {
    Generate(d);
    Save(d, file);
    fs::remove_all(folder);
    d.Click(m::RaiseLevelButton);
    const std::size_t dialogs = backend.fileDialogs().size();
    backend.AnswerMessageBox();
    d.Menu(ids::cmd::SaveHero);
    EXPECT_EQ(backend.fileDialogs().size(), dialogs);
    ASSERT_FALSE(backend.messages().empty());
    EXPECT_EQ(Describe(backend.messages().back()), fixtures::ErrorBox(WriteFailedMessage(U8(file))));
    EXPECT_EQ(Title(d), "*hrdina.hero \u2013 Quelmar");
    EXPECT_TRUE(state.heroUnsaved);
  });
}

// Each kind of file has its own last folder, kept in the configuration folder for the next
// run; a kind not used yet starts in the documents folder.
TEST_F(HeroFilesTest, FileDialogsStartInTheLastFolderOfTheirKindAcrossRuns) {
  const fs::path documents = Scratch() / "Dokumenty";
  const fs::path heroes = Scratch() / "hrdinovia";
  const fs::path exports = Scratch() / U8Path("výstupy");
  for (const fs::path& folder : {documents, heroes, exports}) fs::create_directories(folder);
  const fs::path kept = Scratch() / "config" / "last-folders";
  backend.documentsFolder = U8(documents);
  beforeStart = [&](MainDialog& window) { window.settings().lastFoldersFile = U8(kept); };

  auto lastFolder = [&] { return backend.fileDialogs().back().request.folder; };
  Run(7u, [&](Driver& d) {
    Generate(d);
    Save(d, heroes / "a.hero");
    EXPECT_EQ(lastFolder(), U8(documents));
    Export(d, exports / "a.txt");
    EXPECT_EQ(lastFolder(), U8(documents));
    Save(d, heroes / "b.hero");
    EXPECT_EQ(lastFolder(), U8(heroes));
  });
  Run(8u, [&](Driver& d) {
    Generate(d);
    Save(d, heroes / "c.hero");
    EXPECT_EQ(lastFolder(), U8(heroes));
    Export(d, exports / "c.txt");
    EXPECT_EQ(lastFolder(), U8(exports));
    // The race has no folder of its own yet.
    backend.CancelFileDialog();
    d.Select(m::RaceList, kCustomRaceSlot);
    EXPECT_EQ(lastFolder(), U8(documents));
    EXPECT_EQ(backend.fileDialogs().back().request.filter, "Súbor s rasou (*.race)|*.race||");
  });
  // A folder gone since starts the dialog in the documents folder.
  fs::remove_all(heroes);
  Run(9u, [&](Driver& d) {
    Generate(d);
    Save(d, exports / "d.hero");
    EXPECT_EQ(lastFolder(), U8(documents));
  });
  UseLastFolders({}, {});
}

}  // namespace
}  // namespace quelmar::apptest
