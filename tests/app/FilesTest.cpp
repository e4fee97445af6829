// Race and class files through the main window: refused files, extraction and failed writes.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "MainWindowFixture.h"
#include "classes/ClassFile.h"
#include "classes/ui/ClassFiles.h"
#include "core/ByteIO.h"
#include "core/FileIO.h"
#include "races/RaceFile.h"
#include "races/ui/RaceFiles.h"
#include "support/FileSizeLimit.h"

namespace quelmar::apptest {
namespace {

using namespace std::string_literals;

// Notes that must survive a refused load.
constexpr std::string_view kNotes = "z minulej hry";

// Swaps the version field at the start of the file and leaves the rest alone. The text given must
// fill the field exactly, because a shorter or longer one would shift all the bytes behind it.
std::string WithVersion(std::string bytes, const std::string& version) {
  return bytes.replace(0, kVersionFieldSize, version);
}

// Unwraps an extraction for use inside an expression. A refusal is recorded as a failure that does
// not stop the test, and the empty string returned lets the comparison go on.
template <typename Error>
std::string BytesOf(std::variant<std::string, Error> extracted) {
  if (const auto* error = std::get_if<Error>(&extracted)) {
    ADD_FAILURE() << "extraction refused " << error->text;
    return {};
  }
  return std::get<std::string>(std::move(extracted));
}

// Lists the direct entries only, without going into subfolders. The set makes the result
// independent of the order in which the file system returns them.
std::set<std::string> FolderEntries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(U8(entry.path().filename()));
  }
  return names;
}

// A file that can't be read gives a marker text, so a missing target shows up as a failed
// comparison instead of ending the test.
std::string ReadAll(const fs::path& path) {
  return ReadFileBytes(path).value_or("<unreadable>");
}

// The custom item of one list with what a test needs to load into it and extract from it.
struct Kind {
  // The control's id, and with `slot` the position of its custom entry; choosing that entry opens
  // the file dialog.
  int list;
  int slot;
  int extractCommand;
  std::string_view filter;
  std::string_view extension;
  // The start of the refusal message, to which the test adds the version as it is shown to the
  // person.
  std::string wrongVersionPrefix;
  // Bytes of a valid file carrying the given name. Two files made this way differ in the name,
  // which is how a test tells which one is loaded.
  std::function<std::string(std::string_view name)> goodFile;
  std::function<std::string(const GameState&)> chosenName;
  // The bytes an extraction should write, made by calling the extracting function directly on the
  // state, without the menu or the save dialog.
  std::function<std::string(const GameState&, int slot, const std::string& name)> extracted;
};

// The values follow the order of the fields in Kind, as they do in ClassKind; a field that is
// moved or added there has to be moved or added in both.
Kind RaceKind() {
  return {m::RaceList,
          kCustomRaceSlot,
          ids::cmd::ExtractRace,
          kRaceFiles.filter,
          kRaceFileExtension,
          "Nesprávna verzia rasy: ",
          [](std::string_view name) { return RaceBytes(BuiltinRaces()[4], name, kNotes); },
          [](const GameState& s) { return s.hero.raceName; },
          [](const GameState& s, int slot, const std::string& name) {
            return BytesOf(ExtractRace(s.races, slot, name));
          }};
}

Kind ClassKind() {
  return {m::ClassList,
          kCustomClassSlot,
          ids::cmd::ExtractClass,
          kClassFiles.filter,
          kClassFileExtension,
          "Nesprávna verzia povolania: ",
          [](std::string_view name) {
            // Works on a copy of the built-in rules, which stay untouched, and gives it two
            // specialization names of its own.
            ClassRules rules = BuiltinClasses()[Ranger];
            rules.specializationNames = {"Asket", "Mystik"};
            return ClassBytes(rules, name, kNotes);
          },
          [](const GameState& s) { return s.hero.className; },
          [](const GameState& s, int slot, const std::string& name) {
            return BytesOf(ExtractClass(s.classes, slot, name));
          }};
}

// Adds loading and extracting through the real controls to the main window fixture. Both helpers
// take a Kind, so one test body serves races and classes alike.
class FilesTest : public MainWindowTest {
 protected:
  void Load(Driver& d, const Kind& k, const fs::path& file, bool askedAgain = false) {
    // Moves off the custom entry first, so that choosing it below is a change of selection. It
    // also means that a refused load has entry 0 to fall back to.
    if (d.Selection(k.list) == k.slot) d.Select(k.list, 0);
    backend.AnswerFileDialog(U8(file));
    // For a missing file the open dialog reports it and comes up again, and this second answer is
    // what ends it.
    if (askedAgain) backend.CancelFileDialog();
    d.Select(k.list, k.slot);
  }

  // Extracts through the menu into `target`; returns the request the save dialog got.
  tk::FileDialogRequest Extract(Driver& d, const Kind& k, const fs::path& target) {
    // The answer is queued before the menu command, because the command opens the save dialog at
    // once.
    backend.AnswerFileDialog(U8(target));
    d.Menu(k.extractCommand);
    return backend.fileDialogs().back().request;
  }

  // The tests share one folder and use fixed names, so files left by an earlier case must be
  // removed where they would matter.
  static fs::path Scratch() { return fs::current_path(); }
};

// Each bad file comes after a good one, so a slot that was touched by the bad one would show.
TEST_F(FilesTest, RefusedFilesAreToldAndLeaveTheLoadedCustomEntryAsItWas) {
  // The three ways a refusal is told: a version message compared word for word, a box that must
  // contain the file's path, and the open dialog's own box about a missing file, with its own
  // caption.
  enum class Told { Version, NamingTheFile, Missing };
  struct Case {
    const char* what;
    Kind kind;
    // Takes the bytes of a good file and returns the spoilt ones. An empty function means that the
    // file is not written at all, which is tested before it is called.
    std::function<std::string(const std::string& good)> damage;  // none: no file at all
    Told told;
    std::string version;  // as the message shows it
  };
  // The inner function keeps its own copy of the version, because it is called long after this one
  // has returned; `truncated` does the same with its length.
  const auto wrongVersion = [](std::string version) {
    return [version](const std::string& good) { return WithVersion(good, version); };
  };
  const auto truncated = [](std::size_t keep) {
    return [keep](const std::string& good) { return good.substr(0, keep); };
  };
  const std::vector<Case> cases = {
      // 0xE8 is "č": the version text is shown as UTF-8.
      {"race, older version", RaceKind(), wrongVersion("Quelmar v 1.3 \xE8\0"s), Told::Version,
       "Quelmar v 1.3 č"},
      // A field full to its 16 bytes, so only the whole text compared tells it apart.
      {"class, version without a zero byte", ClassKind(), wrongVersion("Quelmar v 1.4abc"),
       Told::Version, "Quelmar v 1.4abc"},
      {"race, cut inside the ranges", RaceKind(), truncated(16 + 4 + 8 + 20), Told::NamingTheFile,
       ""},
      {"class, cut inside the magic table", ClassKind(), truncated(600), Told::NamingTheFile, ""},
      // The open dialog tells and asks again; the person gives up.
      {"class, file gone", ClassKind(), {}, Told::Missing, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Kind& k = c.kind;
    const fs::path good = Scratch() / U8Path("Dobrý." + std::string(k.extension));
    const fs::path bad = Scratch() / U8Path("Zlý." + std::string(k.extension));
    WriteFile(good, k.goodFile("Dobrý"));
    // Earlier rows of the same kind leave a bad file behind under this name, and the "file gone"
    // row needs it to be absent.
    fs::remove(bad);
    if (c.damage) WriteFile(bad, c.damage(k.goodFile("Zlý")));
    Run(5u, [&](Driver& d) {
      Load(d, k, good);
      ASSERT_EQ(d.SelectedText(k.list), "Dobrý ...");
      // Copies of both custom slots, taken once the good file is in; the checks at the end compare
      // against them.
      const RaceRules race = state.races.custom();
      const ClassRules klass = state.classes.custom();
      // Boxes are counted from here, so those recorded by earlier rows don't matter.
      const std::size_t told = backend.messages().size();

      backend.AnswerMessageBox(tk::kIdOk);
      Load(d, k, bad, c.told == Told::Missing);

      switch (c.told) {
        case Told::Version:
          ASSERT_EQ(backend.messages().size(), told + 1);
          EXPECT_EQ(Describe(backend.messages().back()),
                    Describe(k.wrongVersionPrefix + c.version, "Quelmar v 1.4",
                             tk::MessageIcon::Error, tk::MessageButtons::Ok));
          break;
        case Told::NamingTheFile: {
          ASSERT_EQ(backend.messages().size(), told + 1);
          const tk::MessageBoxRequest& box = backend.messages().back();
          EXPECT_NE(box.text.find(U8(bad)), std::string::npos) << box.text;
          EXPECT_EQ(box.caption, "Quelmar v 1.4");
          EXPECT_EQ(box.icon, tk::MessageIcon::Error);
          EXPECT_EQ(box.buttons, tk::MessageButtons::Ok);
          break;
        }
        case Told::Missing:
          ASSERT_EQ(backend.messages().size(), told + 1);
          EXPECT_EQ(Describe(backend.messages().back()),
                    Describe("Súbor \"Zlý.class\" neexistuje. Skontrolujte názov a skúste znova.",
                             "Otvoriť", tk::MessageIcon::Error, tk::MessageButtons::Ok));
          break;
      }
      // The selection returns to the entry that Load chose before trying the custom one, and the
      // hero's race or class name must follow it. The custom entry still carries the good file's
      // name.
      EXPECT_EQ(d.Selection(k.list), 0);
      EXPECT_EQ(k.chosenName(state), d.SelectedText(k.list));
      EXPECT_EQ(d.Items(k.list).back(), "Dobrý ...");
      // Both slots are compared whichever kind was loaded, so a race file that disturbed the
      // custom class would show as well.
      EXPECT_EQ(state.races.custom(), race);
      EXPECT_EQ(state.classes.custom(), klass);
    });
  }
}

TEST_F(FilesTest, ExtractionProposesTheChosenNameAndWritesItsBytes) {
  struct Case {
    const char* what;
    Kind kind;
    const char* builtin;  // chosen by name, or nullptr for the custom entry from a file
    std::string name;
  };
  for (const Case& c : {Case{"Kroll", RaceKind(), "Kroll", "Kroll"},
                        Case{"custom race", RaceKind(), nullptr, "Ork"},
                        Case{"Kúzelník", ClassKind(), "Kúzelník", "Kúzelník"},
                        Case{"custom class", ClassKind(), nullptr, "Mních"}}) {
    SCOPED_TRACE(c.what);
    const Kind& k = c.kind;
    const fs::path source = Scratch() / ("vstup." + std::string(k.extension));
    if (!c.builtin) WriteFile(source, k.goodFile(c.name));
    const fs::path target = Scratch() / ("von." + std::string(k.extension));
    // Two rows of each kind use the same target. Removing it keeps the replace question away, so
    // the check for no messages holds, and makes sure that the bytes read below were written by
    // this extraction.
    fs::remove(target);
    Run(5u, [&](Driver& d) {
      if (c.builtin) {
        d.SelectText(k.list, c.builtin);
      } else {
        Load(d, k, source);
      }
      // The expected bytes are worked out from this slot: a built-in one in two rows, the custom
      // one loaded from `source` in the others.
      const int slot = d.Selection(k.list);
      const tk::FileDialogRequest request = Extract(d, k, target);
      EXPECT_FALSE(request.open);
      EXPECT_TRUE(request.overwritePrompt);
      EXPECT_EQ(request.proposedName, c.name);
      EXPECT_EQ(request.filter, k.filter);
      EXPECT_EQ(request.defaultExtension, k.extension);
      EXPECT_EQ(ReadAll(target), k.extracted(state, slot, c.name));
    });
    EXPECT_TRUE(backend.messages().empty());
  }
}

// Start-up draws a class too, so the name proposed must follow the button, not the start.
TEST_F(FilesTest, ExtractionAfterTheRandomButtonWritesTheClassDrawn) {
  const Kind k = ClassKind();
  Run(17u, [&](Driver& d) {
    std::set<std::string> seen;
    for (int i = 0; i < 12; ++i) {
      d.Click(m::RandomClassButton);
      const std::string drawn = d.SelectedText(k.list);
      seen.insert(drawn);
      // A separate file for each click means that no extraction in this run writes over an earlier
      // one, which would bring up the replace question.
      const fs::path target = Scratch() / ("nahodne" + std::to_string(i) + ".class");
      EXPECT_EQ(Extract(d, k, target).proposedName, drawn) << "click " << i;
      EXPECT_EQ(ReadAll(target), k.extracted(state, d.Selection(k.list), drawn)) << "click " << i;
    }
    // Guards against a button that does nothing: if the class stayed the same, the comparisons
    // above would still hold. Twelve clicks must give at least three different names.
    EXPECT_GT(seen.size(), 2u);
  });
}

using quelmar::fixtures::FileSizeLimit;

// The write goes through a temporary file, so whatever step fails, the target and its folder
// end up as they were and the user is told.
TEST_F(FilesTest, FailedExtractionIsToldAndLeavesTheFolderAsItWas) {
  struct Case {
    const char* what;
    Kind kind;
    // Sets up the obstacle in a freshly emptied folder and returns the path to extract to.
    std::function<fs::path(const fs::path& folder)> prepare;  // gives the target
    bool limitFileSize;
    bool replaceAsked = false;  // the person agrees to replace an existing file
  };
  // The target's parent is a regular file, so nothing can be created there.
  const auto belowAFile = [](const fs::path& folder) {
    WriteFile(folder / U8Path("obyčajný"), "nie priečinok");
    return folder / U8Path("obyčajný") / "von.race";
  };
  // The target is itself a folder, and the file inside it lets the test see that its content was
  // not lost.
  const auto existingFolder = [](const fs::path& folder) {
    fs::create_directories(folder / "von.class");
    WriteFile(folder / "von.class" / U8Path("vnútri"), "zostane");
    return folder / "von.class";
  };
  const auto existingFile = [](const fs::path& folder) {
    WriteFile(folder / "von.race", "pôvodný obsah súboru");
    return folder / "von.race";
  };
  const std::vector<Case> cases = {
      {"race below a regular file", RaceKind(), belowAFile, false},
      {"class below a regular file", ClassKind(), belowAFile, false},
      {"class over an existing folder", ClassKind(), existingFolder, false},
      {"race over an existing file, write refused", RaceKind(), existingFile, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = Scratch() / "ciel";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path target = c.prepare(folder);
    // Taken after `prepare`, so the obstacle counts as part of the folder. The comparison at the
    // end then shows a leftover temporary file as an extra name.
    const std::set<std::string> entriesBefore = FolderEntries(folder);
    const bool targetIsFile = fs::is_regular_file(target);
    const std::string targetBefore = targetIsFile ? ReadAll(target) : "";
    Run(5u, [&](Driver& d) {
      // The replace question comes before the write is tried, so its Yes must be queued ahead of
      // the OK for the error.
      if (c.replaceAsked) backend.AnswerMessageBox(tk::kIdYes);
      // Counts the replace question in advance, so that told + 1 is the error box in every row.
      // With 3 boxes recorded before, the last row has told = 4 and expects 5.
      const std::size_t told = backend.messages().size() + (c.replaceAsked ? 1 : 0);
      backend.AnswerMessageBox(tk::kIdOk);
      if (c.limitFileSize) {
        // The limit lasts for this block only, so it covers the extraction and is gone before the
        // checks read files again.
        FileSizeLimit limit;
        Extract(d, c.kind, target);
      } else {
        Extract(d, c.kind, target);
      }
      ASSERT_EQ(backend.messages().size(), told + 1);
      const tk::MessageBoxRequest& box = backend.messages().back();
      EXPECT_NE(box.text.find(U8(target)), std::string::npos) << box.text;
      EXPECT_EQ(box.caption, "Quelmar v 1.4");
      EXPECT_EQ(box.icon, tk::MessageIcon::Error);
      EXPECT_EQ(box.buttons, tk::MessageButtons::Ok);
    });
    EXPECT_EQ(FolderEntries(folder), entriesBefore);
    // What must be unchanged depends on the obstacle: an existing file keeps its bytes, an
    // existing folder keeps its single entry, and a target below a regular file must still not
    // exist.
    if (targetIsFile) {
      EXPECT_EQ(ReadAll(target), targetBefore);
    } else if (fs::is_directory(target)) {
      EXPECT_EQ(FolderEntries(target), (std::set<std::string>{"vnútri"}));
    } else {
      EXPECT_FALSE(fs::exists(target));
    }
  }
}

}  // namespace
}  // namespace quelmar::apptest
