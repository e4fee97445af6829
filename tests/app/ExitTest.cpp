// Ending the program with a hero that has changed since it was last saved: every way out asks,
// and each answer does what it says.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Questions.h"
#include "HeroFilesFixture.h"
#include "core/FileIO.h"
#include "herofile/HeroFile.h"

namespace quelmar::apptest {
namespace {

using tk::headless::ProcessExited;

std::string UnsavedQuestion(const std::string& name) {
  return Describe(UnsavedHeroQuestion(name), fixtures::kProgramCaption, tk::MessageIcon::Question,
                  tk::MessageButtons::YesNoCancel);
}

class ExitTest : public HeroFilesTest {
 protected:
  struct Way {
    const char* name;
    std::function<void(Driver&)> take;
  };
  // Runs a script that must end the program, by closing the window or exiting with 0.
  void RunToEnd(const std::function<void(Driver&)>& script) {
    try {
      Run(7u, [&](Driver& d) {
        script(d);
        // The fixture would let the hero go; the run must have ended by now.
        EXPECT_FALSE(d.IsOpen()) << "the program went on";
      });
    } catch (const ProcessExited& exited) {
      EXPECT_EQ(exited.status, 0);
    }
  }

  const Way ways_[3] = {
      {"Escape", [](Driver& d) { d.PressEscape(); }},
      {"the close box", [](Driver& d) { d.Close(); }},
      {"Ukončiť", [](Driver& d) { d.Menu(ids::cmd::Exit); }},
  };
};

// Without a hero, or with one saved or just opened, nothing is asked.
TEST_F(ExitTest, NothingUnsavedEndsAtOnce) {
  const fs::path path = Scratch() / "boris.hero";
  const std::function<void(Driver&)> before[] = {
      [](Driver&) {},
      [&](Driver& d) {
        Generate(d);
        Save(d, path);
      },
      [&](Driver& d) {
        Generate(d);
        Save(d, path);
        GoToLevel(d, 2);
        Open(d, path);
      },
  };
  for (const Way& way : ways_) {
    for (const auto& setup : before) {
      SCOPED_TRACE(way.name);
      fs::remove(path);
      RunToEnd([&](Driver& d) {
        setup(d);
        const std::size_t told = backend.messages().size();
        way.take(d);
        EXPECT_EQ(backend.messages().size(), told) << "something was asked";
      });
    }
  }
}

TEST_F(ExitTest, GeneratedOrLevelChangedHeroIsAskedAboutOnEveryWayOut) {
  const std::function<void(Driver&)> changes[] = {
      [](Driver& d) { Generate(d); },
      [&](Driver& d) {
        Generate(d);
        Save(d, Scratch() / "saved.hero");
        GoToLevel(d, 2);
      },
      [&](Driver& d) {
        Generate(d);
        GoToLevel(d, 3);
        Save(d, Scratch() / "saved.hero");
        GoToLevel(d, 2);  // lowered after the save
      },
  };
  for (const Way& way : ways_) {
    for (const auto& change : changes) {
      SCOPED_TRACE(way.name);
      fs::remove(Scratch() / "saved.hero");
      // Zrušiť stays, and asking again, Nie ends.
      backend.AnswerMessageBox(tk::kIdCancel);
      backend.AnswerMessageBox(tk::kIdNo);
      const std::size_t told = backend.messages().size();
      RunToEnd([&](Driver& d) {
        change(d);
        const Hero hero = state.hero;
        way.take(d);
        ASSERT_TRUE(d.IsOpen()) << "Zrušiť ended the program";
        EXPECT_EQ(state.hero, hero);
        way.take(d);
      });
      ASSERT_EQ(backend.messages().size(), told + 2);
      EXPECT_EQ(Describe(backend.messages()[told]), UnsavedQuestion("Boris"));
      EXPECT_EQ(Describe(backend.messages()[told + 1]), UnsavedQuestion("Boris"));
    }
  }
}

// Áno saves first; a cancelled save dialog keeps the program open, a written file ends it.
TEST_F(ExitTest, YesSavesAndEndsOnlyOnceTheFileIsWritten) {
  const fs::path path = Scratch() / "Boris.hero";
  for (const Way& way : ways_) {
    SCOPED_TRACE(way.name);
    fs::remove(path);
    backend.AnswerMessageBox(tk::kIdYes);
    backend.CancelFileDialog();
    backend.AnswerMessageBox(tk::kIdYes);
    backend.AnswerFileDialog(path.string());
    Hero saved;
    RunToEnd([&](Driver& d) {
      Generate(d);
      GoToLevel(d, 4);
      saved = state.hero;
      way.take(d);
      ASSERT_TRUE(d.IsOpen()) << "a cancelled save ended the program";
      EXPECT_FALSE(fs::exists(path));
      way.take(d);
    });
    EXPECT_EQ(backend.fileDialogs().back().request.proposedName, "Boris");
    // What was written opens as the hero that was left.
    HeroFile file{{}, state.races.custom(), state.classes.custom()};
    auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes.has_value());
    ByteReader reader(*bytes);
    ASSERT_TRUE(ReadHeroFile(reader, file).ok());
    EXPECT_EQ(file.hero.level, 4);
    EXPECT_EQ(file.hero.hitPoints, saved.hitPoints);
  }
}

// A save that fails is told and keeps the program open.
TEST_F(ExitTest, FailedSaveKeepsTheProgramOpen) {
  const fs::path folder = Scratch() / "folder.hero";
  fs::create_directories(folder);
  backend.AnswerMessageBox(tk::kIdYes);
  backend.AnswerFileDialog(folder.string());
  backend.AnswerMessageBox(tk::kIdOk);  // the failure is told
  Run(7u, [&](Driver& d) {
    Generate(d);
    d.Menu(ids::cmd::Exit);
    EXPECT_TRUE(d.IsOpen());
    EXPECT_TRUE(state.heroUnsaved);
  });
}

}  // namespace
}  // namespace quelmar::apptest
