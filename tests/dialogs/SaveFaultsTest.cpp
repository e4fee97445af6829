// A save that fails at any step of the write, as the user meets it: what is on disk, what the
// program says, and that no temporary file stays beside the target.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/FileIO.h"
#include "dialogs/FileFlows.h"
#include "support/MessageBoxes.h"
#include "support/TestFiles.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace quelmar {
namespace {

const FileKind kRaceFiles{"Súbor s rasou (*.race)|*.race||", "race",
                          "Nesprávna verzia rasy: ", "s rasou"};

namespace fs = std::filesystem;
using fixtures::Describe;

// Lists the folder itself, not its subfolders, as UTF-8 names. Comparing the whole set makes a
// stray temporary show up by name.
std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(fixtures::U8(entry.path().filename()));
  return names;
}

// Windows has no unnamed temporary files: every write there takes the named way.
#ifdef _WIN32
constexpr bool kUnnamedTemporaries = false;
#else
// False on Windows makes both rounds of the loop below expect what a named temporary gives.
constexpr bool kUnnamedTemporaries = true;
#endif

// The outcome of a save, which settles the returned flag, the bytes on disk and the message
// together.
enum class Ends {
  Unchanged,        // before the new content took the target's place
  NotSurelyOnDisk,  // after it
  Saved,            // the fault is one the write gets round, or a step this write has not
};

// Makes 48 saves: 12 faults, each with an unnamed and a named temporary, over an existing file and
// to a new name. All share one backend and one folder, so counts are relative and the target is
// set up anew each time.
TEST(SaveFaultsTest, EveryStepThatFailsIsToldTruthfullyAndLeavesNoTemporary) {
  struct Case {
    const char* what;
    WriteStep step;
    std::size_t failWriteAfter;
    Ends ends;
  };
  const std::vector<Case> cases = {
      {"temporary cannot be created", WriteStep::CreateTemporary, 0, Ends::Unchanged},
      {"mode cannot be set", WriteStep::KeepMode, 0, Ends::Unchanged},
      {"write fails at once", WriteStep::Write, 0, Ends::Unchanged},
      {"write fails part-way", WriteStep::Write, 5, Ends::Unchanged},
      {"write makes no progress", WriteStep::WriteNoProgress, 7, Ends::Unchanged},
      {"sync fails", WriteStep::Sync, 0, Ends::Unchanged},
      {"link fails, a named temporary takes over", WriteStep::Link, 0, Ends::Saved},
      {"rename fails", WriteStep::Rename, 0, Ends::Unchanged},
      {"close fails", WriteStep::Close, 0, Ends::NotSurelyOnDisk},
      {"folder cannot be opened", WriteStep::OpenFolder, 0, Ends::NotSurelyOnDisk},
      {"folder sync fails", WriteStep::SyncFolder, 0, Ends::NotSurelyOnDisk},
      {"folder close fails", WriteStep::CloseFolder, 0, Ends::NotSurelyOnDisk},
  };
  const std::string old = std::string("pôvodný obsah\0\xFF", 16);
  // Far longer than the 5 or 7 bytes after which some writes fail, and unlike the old content, so
  // a partly written target matches neither.
  const std::string fresh(70000, '\x9A');
  tk::headless::HeadlessBackend backend;
  const fs::path folder = fixtures::FreshTestFolder();
  const fs::path target = folder / "Elf.race";
  for (const bool named : {false, true}) {
    for (const bool existing : {true, false}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (named ? ", named temporary" : ", unnamed temporary") +
                     (existing ? ", over a file" : ", new file"));
        // The case before may have left its target here; a missing one is no error to remove.
        fs::remove(target);
        if (existing) {
          fixtures::WriteBytes(target, old);
          fixtures::MarkKeptAttributes(target);
        }
        // An unnamed temporary goes straight to a new target's name; a named one has no link.
        Ends ends = c.ends;
        const bool unnamed = !named && kUnnamedTemporaries;
        // A fault set at a step that the write never takes cannot strike, so the save succeeds
        // without a message. On a new target that is Rename for an unnamed temporary; for a named
        // one it is Link in either case.
        if ((c.step == WriteStep::Rename && unnamed && !existing) ||
            (c.step == WriteStep::Link && !unnamed)) {
          ends = Ends::Saved;
        }
        backend.AnswerFileDialog(target.string());
        if (existing) backend.AnswerMessageBox(tk::kIdYes);  // asked whether to replace it
        // The replace question is recorded as a message too, so over an existing file it is
        // counted in before the save: with 10 messages so far, 11 are expected without an error
        // and 12 with one.
        const std::size_t told = backend.messages().size() + (existing ? 1 : 0);
        // Must be queued after the answer to the replace question, as the error box comes later.
        if (ends != Ends::Saved) backend.AnswerMessageBox(tk::kIdOk);

        const bool saved = SaveChosenFile(
            kRaceFiles, "Elf", [&] { return fresh; },
            WriteFaults{
                .failAt = c.step, .failWriteAfter = c.failWriteAfter, .namedTemporary = named});

        // True also for NotSurelyOnDisk: the new content is in place by then, and only its safety
        // on the disk is in doubt.
        EXPECT_EQ(saved, ends != Ends::Unchanged);
        if (ends == Ends::Unchanged) {
          // A missing target reads as empty here, so the next check is needed to tell it from an
          // empty file left behind.
          EXPECT_EQ(fixtures::ReadBytes(target), existing ? old : "");
          EXPECT_EQ(fs::exists(target), existing);
        } else {
          // After a late failure the target must hold all of the new content and, if it replaced a
          // file, still carry the attributes marked on the old one.
          EXPECT_EQ(fixtures::ReadBytes(target), fresh);
          if (existing) {
            EXPECT_TRUE(fixtures::HasKeptAttributes(target));
          }
        }
        // Holds for every outcome: the target alone, or an empty folder when a new file was not
        // saved.
        EXPECT_EQ(Entries(folder),
                  fs::exists(target) ? std::set<std::string>{"Elf.race"} : std::set<std::string>{});
        if (ends == Ends::Saved) {
          EXPECT_EQ(backend.messages().size(), told);
          continue;
        }
        // An assertion that ends the test, since back() below needs the message to be there.
        ASSERT_EQ(backend.messages().size(), told + 1);
        // The two texts must not be mixed up: the first promises that the old content is
        // unchanged, which is untrue once the target has been replaced.
        const std::string text = ends == Ends::Unchanged
                                     ? "Súbor \"" + target.string() +
                                           "\" sa nepodarilo zapísať. Pôvodný obsah zostal "
                                           "nezmenený."
                                     : "Súbor \"" + target.string() +
                                           "\" sa zapísal, ale nemusí byť bezpečne uložený na "
                                           "disku.";
        EXPECT_EQ(Describe(backend.messages().back()),
                  Describe(text, "Quelmar v 1.4", tk::MessageIcon::Error, tk::MessageButtons::Ok));
      }
    }
  }
  // This test has no fixture to do it at the end, so it checks here for answers that no dialog
  // asked for.
  backend.VerifyAllUsed();
}

}  // namespace
}  // namespace quelmar
