/*
 * Runs the load and save flows behind the file dialogs with a scripted backend and real files, and
 * checks the message the user gets for each outcome. A test queues the answers to the file dialogs
 * and message boxes, then calls LoadChosenFile or SaveChosenFile with a callback that stands in
 * for the reader or producer of the contents. The flow opens the dialogs, calls the callback if a
 * usable file was chosen, and turns its result into a message. The tests then look at the recorded
 * messages, at whether the callback ran and at the bytes on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <variant>

#include "core/Vocabulary.h"
#include "dialogs/FileFlows.h"
#include "support/MessageBoxes.h"
#include "support/TestFiles.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace quelmar {
namespace {

namespace fs = std::filesystem;
using fixtures::Describe;
using Status = BodyReadResult::Status;

using fixtures::ErrorBox;

// Kinds of the test's own, as a subsystem declares its kind.
const FileKind kRaceFiles{"Súbor s rasou (*.race)|*.race||", "race",
                          "Nesprávna verzia rasy: ", "s rasou"};
// The third text goes straight before the version found, as in "Nesprávna verzia povolania:
// Quelmar v 9", so its trailing space matters. The fourth completes the phrase "súbor s povolaním"
// in the message about damage.
const FileKind kClassFiles{"Súbor s povolaním (*.class)|*.class||", "class",
                           "Nesprávna verzia povolania: ", "s povolaním"};

// Each test gets its own backend and folder, so recorded messages and dialogs count from zero.
class FileFlowsTest : public ::testing::Test {
 protected:
  // An answer still queued means that an expected dialog or box never opened, which fails the test
  // even if its other checks passed.
  void TearDown() override { EXPECT_NO_THROW(backend.VerifyAllUsed()); }

  // Answers the open dialog with `path` and reads it with a reader that reports `status`.
  bool Load(const std::string& path, Status status, bool& read) {
    // The dialog opens and closes within LoadChosenFile, so its answer must be waiting before the
    // call.
    backend.AnswerFileDialog(path);
    return LoadChosenFile(kRaceFiles, [&](ByteReader&) {
      read = true;
      return BodyReadResult{status, "Quelmar v 9"};
    });
  }

  tk::headless::HeadlessBackend backend;
  fs::path folder = fixtures::FreshTestFolder();
};

TEST_F(FileFlowsTest, LoadingTellsWhatWentWrong) {
  const std::string path = (folder / "a.race").string();
  fixtures::WriteBytes(path, "bytes");
  struct Case {
    Status status;
    bool loaded;
    std::string message;  // empty: none
  };
  const Case cases[] = {
      {Status::Ok, true, ""},
      {Status::WrongVersion, false, ErrorBox("Nesprávna verzia rasy: Quelmar v 9")},
      {Status::Damaged, false,
       ErrorBox("Súbor \"" + path +
                "\" je poškodený alebo to nie je súbor s rasou. Nič sa nezmenilo.")},
  };
  for (const Case& c : cases) {
    bool read = false;
    // All cases share one backend, so the messages are counted from where the previous case ended.
    const std::size_t before = backend.messages().size();
    // Queued only where a box is expected: an answer left over from the Ok case would fail in
    // TearDown.
    if (!c.message.empty()) backend.AnswerMessageBox();
    EXPECT_EQ(Load(path, c.status, read), c.loaded);
    // The reader must have run in each case, since the outcome is its own report and not a refusal
    // before reading.
    EXPECT_TRUE(read);
    if (c.message.empty()) {
      EXPECT_EQ(backend.messages().size(), before);
    } else {
      ASSERT_EQ(backend.messages().size(), before + 1);
      EXPECT_EQ(Describe(backend.messages().back()), c.message);
    }
  }
  EXPECT_EQ(backend.fileDialogs().front().request.filter, "Súbor s rasou (*.race)|*.race||");
}

// A file that carries bodies of other kinds tells a wrong version of one in that kind's words.
TEST_F(FileFlowsTest, AnEmbeddedBodyOfAWrongVersionIsToldAsItsOwnKind) {
  const std::string path = (folder / "a.hero").string();
  fixtures::WriteBytes(path, "bytes");
  // The last member lists the kinds a hero file may carry. An embedded extension is looked up
  // there, so "race" brings the version text of kRaceFiles in place of the hero's own.
  const FileKind heroes{"Hero (*.hero)|*.hero||",
                        "hero",
                        "Nesprávna verzia hrdinu: ",
                        "s hrdinom",
                        {&kRaceFiles, &kClassFiles}};
  for (const auto& [embedded, message] :
       {std::pair<std::string_view, std::string>{"", "Nesprávna verzia hrdinu: Quelmar v 9"},
        {"race", "Nesprávna verzia rasy: Quelmar v 9"},
        {"class", "Nesprávna verzia povolania: Quelmar v 9"}}) {
    backend.AnswerFileDialog(path);
    backend.AnswerMessageBox();
    // A named copy: clang 14 cannot capture a structured binding.
    EXPECT_FALSE(LoadChosenFile(heroes, [extension = embedded](ByteReader&) {
      BodyReadResult result{Status::WrongVersion, "Quelmar v 9"};
      result.embeddedExtension = extension;
      return result;
    }));
    EXPECT_EQ(Describe(backend.messages().back()), ErrorBox(message));
  }
}

// A missing file is the open dialog's to tell (in the layer); given up after that, nothing
// was chosen.
TEST_F(FileFlowsTest, ACancelIsSilentAndAMissingFileIsToldAndAskedAgain) {
  bool read = false;
  backend.CancelFileDialog();
  EXPECT_FALSE(LoadChosenFile(kClassFiles, [&](ByteReader&) {
    read = true;
    return BodyReadResult{};
  }));
  EXPECT_TRUE(backend.messages().empty());

  // The missing file makes the dialog show its box and open again, and the second answer then
  // cancels it.
  backend.AnswerFileDialog((folder / "missing.class").string());
  backend.AnswerMessageBox();
  backend.CancelFileDialog();
  EXPECT_FALSE(LoadChosenFile(kClassFiles, [&](ByteReader&) {
    read = true;
    return BodyReadResult{};
  }));
  // One check for both calls, as neither flow may reach the reader.
  EXPECT_FALSE(read);
  ASSERT_EQ(backend.messages().size(), 1u);
  EXPECT_EQ(backend.messages().back().text,
            "Súbor \"missing.class\" neexistuje. Skontrolujte názov a skúste znova.");
  // One dialog for the first cancel, then two for the missing file: the failed choice and the
  // repeated question.
  EXPECT_EQ(backend.fileDialogs().size(), 3u);
}

TEST_F(FileFlowsTest, SavingWritesTheBytesOrTellsWhyNot) {
  const fs::path target = folder / "b.class";
  backend.AnswerFileDialog(target.string());
  // The target does not exist yet, so no question about replacing comes up and no box is answered.
  EXPECT_TRUE(SaveChosenFile(kClassFiles, "Mních", [] { return std::string("new bytes"); }));
  EXPECT_EQ(fixtures::ReadBytes(target), "new bytes");
  EXPECT_EQ(backend.fileDialogs().back().request.proposedName, "Mních");

  backend.AnswerFileDialog(target.string());
  backend.AnswerMessageBox(tk::kIdYes);  // replace the file just written
  backend.AnswerMessageBox();
  // The producer returns either the bytes or an UnencodableText. With the latter the flow names
  // each character that has no form and writes nothing.
  EXPECT_FALSE(SaveChosenFile(kClassFiles, "", [] { return UnencodableText{"日本"}; }));
  ASSERT_EQ(backend.messages().size(), 2u);
  EXPECT_EQ(backend.messages().front().text, "b.class už existuje.\nChcete ho nahradiť?");
  EXPECT_EQ(Describe(backend.messages().back()),
            ErrorBox("Text \"日本\" obsahuje znaky, ktoré sa do súboru nedajú uložiť (日, 本). "
                     "Súbor sa nezapísal."));

  const fs::path below = target / "c.class";  // a folder that is a file
  backend.AnswerFileDialog(below.string());
  backend.AnswerMessageBox();
  // Nothing exists at this path, so there is no question about replacing. The one box is the
  // failure of the write.
  EXPECT_FALSE(SaveChosenFile(kClassFiles, "", [] { return std::string("x"); }));
  ASSERT_EQ(backend.messages().size(), 3u);
  EXPECT_EQ(Describe(backend.messages().back()),
            ErrorBox("Súbor \"" + below.string() +
                     "\" sa nepodarilo zapísať. Pôvodný obsah zostal nezmenený."));
  // Neither the text that could not be encoded nor the failed write has touched the file from the
  // first save.
  EXPECT_EQ(fixtures::ReadBytes(target), "new bytes");

  backend.CancelFileDialog();
  bool produced = false;
  EXPECT_FALSE(SaveChosenFile(kClassFiles, "", [&] {
    produced = true;
    return std::string();
  }));
  // The producer runs only after a target is chosen, so a cancel costs no work and shows no
  // encoding error.
  EXPECT_FALSE(produced);
}

// The folder would let the new file take the read-only one's place; the user's mark wins.
TEST_F(FileFlowsTest, AReadOnlyFileIsToldAndKept) {
  const fs::path target = folder / "b.class";
  fixtures::WriteBytes(target, "old bytes");
  fixtures::SetReadOnly(target, true);
  backend.AnswerFileDialog(target.string());
  backend.AnswerMessageBox(tk::kIdYes);  // replace it
  // The second box is the refusal, which comes even though the user agreed to replace the file.
  backend.AnswerMessageBox();
  EXPECT_FALSE(SaveChosenFile(kClassFiles, "", [] { return std::string("new bytes"); }));
  EXPECT_EQ(Describe(backend.messages().back()),
            ErrorBox("Súbor \"" + target.string() +
                     "\" je iba na čítanie, preto sa nezapísal. Pôvodný obsah zostal nezmenený."));
  EXPECT_EQ(fixtures::ReadBytes(target), "old bytes");
  EXPECT_TRUE(fixtures::IsReadOnly(target));
  // The old file is the only entry, so the refused save left no temporary beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  // Windows does not delete read-only files, so the mark is taken off for whoever clears the
  // folder later.
  fixtures::SetReadOnly(target, false);
}

TEST_F(FileFlowsTest, ATextTooLongForItsFieldIsToldByItsStart) {
  const std::string text = "Čarodejník " + std::string(5000, 'x');
  backend.AnswerFileDialog((folder / "long.class").string());
  backend.AnswerMessageBox();
  EXPECT_FALSE(SaveChosenFile(kClassFiles, "", [&] { return UnencodableText{text, true}; }));
  ASSERT_EQ(backend.messages().size(), 1u);
  // The message quotes the first 40 characters: the 11 of "Čarodejník " with its space, then 29 of
  // the x, then the dots. Characters are counted, not bytes, as Č and í take two bytes each in
  // UTF-8.
  EXPECT_EQ(Describe(backend.messages().back()),
            ErrorBox("Text \"Čarodejník " + std::string(29, 'x') +
                     "...\" je príliš dlhý, do súboru sa nedá uložiť. Súbor sa nezapísal."));
  EXPECT_FALSE(fs::exists(folder / "long.class"));
}

// What is no regular file is refused unread, one far too large is read only as far as its
// version field, so its message is the version's or the damaged file's.
TEST_F(FileFlowsTest, FilesThatAreNoRegularFileOrTooLargeAreRefusedUnread) {
  const fs::path huge = folder / fixtures::U8Path("obrovský.race");
  const fs::path hugeOld = folder / fixtures::U8Path("stará.race");
  // Writes only the head and then stretches the file, so a size far over the limit takes no time
  // to produce.
  const auto sparse = [](const fs::path& path, const std::string& head) {
    fixtures::WriteBytes(path, head);
    fixtures::Resize(path, fixtures::kFarTooLargeFile);
  };
  // The version field is 16 bytes: 13 of text and three zeros. The explicit length keeps the
  // zeros, at which the string would otherwise end.
  sparse(huge, std::string("Quelmar v 1.4\0\0\0", 16) + "telo");
  sparse(hugeOld, std::string("Quelmar v 1.2\0\0\0", 16));

  const std::string notAFile =
      " nie je súbor, ale priečinok, rúra alebo zariadenie. Nič sa nezmenilo.";
  struct Case {
    fs::path path;
    std::string message;
    std::size_t bytesRead;  // what the reader was given; npos: not called
  };
  std::vector<Case> cases = {
      {huge,
       "Súbor \"" + fixtures::U8(huge) +
           "\" je poškodený alebo to nie je súbor s rasou. Nič sa nezmenilo.",
       16},
      {hugeOld, "Nesprávna verzia rasy: Quelmar v 1.2", 16},
  };
  for (const fs::path& path : fixtures::NoDiskFiles(folder, "race")) {
    // The dialog gives a name without extension one, and a pipe or device that the file
    // system does not list is a missing file to it: neither reaches the reader.
    std::error_code unknown;
    // The error_code overload returns false for a path that cannot be examined, where the plain
    // one would throw.
    if (path.extension().empty() || !fs::exists(path, unknown)) continue;
    cases.push_back({path, "\"" + fixtures::U8(path) + "\"" + notAFile, std::string::npos});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    backend.AnswerFileDialog(fixtures::U8(c.path));
    backend.AnswerMessageBox();
    // Set anew for each case: it stays npos unless the reader is called, which is what the entries
    // that are no regular file expect.
    std::size_t given = std::string::npos;
    EXPECT_FALSE(LoadChosenFile(kRaceFiles, [&](ByteReader& reader) {
      // Taken before VersionField moves the reader on, so it is the full amount handed over: 16
      // bytes for the oversized files.
      given = reader.remaining();
      const VersionInfo version = reader.VersionField();
      // This splits the two large files: "Quelmar v 1.2" does not match and is told as a wrong
      // version, while "Quelmar v 1.4" matches and is told as damaged.
      if (!version.matches) return BodyReadResult{Status::WrongVersion, version.text};
      return BodyReadResult{Status::Damaged};
    }));
    EXPECT_EQ(given, c.bytesRead);
    EXPECT_EQ(Describe(backend.messages().back()), ErrorBox(c.message));
  }
  // The files are removed at once, since a copy of the folder might write out their full size.
  fs::remove(huge);
  fs::remove(hugeOld);
}

}  // namespace
}  // namespace quelmar
