// What the layer's file dialog does with the name a person gives, before the program sees it:
// the default extension, a missing file to open, an existing file to replace.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/MessageBoxes.h"
#include "support/TestFiles.h"
#include "toolkit/Services.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace {

namespace fs = std::filesystem;
using namespace tk;
using quelmar::fixtures::Describe;

class FileDialogTest : public ::testing::Test {
 protected:
  // VerifyAllUsed reports leftovers by throwing. Each answer queued in a test is thereby also a
  // check that the dialog or box it was meant for really appeared.
  void TearDown() override { EXPECT_NO_THROW(ui.VerifyAllUsed()); }

  headless::HeadlessBackend ui;
  // GoogleTest builds a new fixture for each test, so the folder is requested anew and the
  // existence checks do not depend on files from another test.
  const fs::path folder = quelmar::fixtures::FreshTestFolder();
  const FileDialogRequest save{.open = false,
                               .filter = "Súbor s hrdinom (*.hero)|*.hero||",
                               .defaultExtension = "hero",
                               .proposedName = "Thorin",
                               .overwritePrompt = true};
  // The open flag is not set because its default is true, which the repeated request in the
  // missing-file test confirms.
  const FileDialogRequest open{.filter = "Súbor s rasou (*.race)|*.race||",
                               .defaultExtension = "race",
                               .fileMustExist = true};
};

TEST_F(FileDialogTest, ReplacingAnExistingFileIsAskedAndNoReturnsToTheFolderWithTheName) {
  const fs::path existing = folder / "Thorin.hero";
  quelmar::fixtures::WriteBytes(existing, "starý hrdina");
  const std::string question = Describe("Thorin.hero už existuje.\nChcete ho nahradiť?",
                                        "Uložiť ako", MessageIcon::Warning, MessageButtons::YesNo);

  // Typed without its extension, the name still meets the existing file.
  ui.AnswerFileDialog((folder / "Thorin").string());
  // Answers are used in the order queued: No brings the file dialog back, and Yes to the second
  // question accepts the same path.
  ui.AnswerMessageBox(kIdNo);
  ui.AnswerFileDialog((folder / "Thorin").string());
  ui.AnswerMessageBox(kIdYes);
  EXPECT_EQ(FileDialog(save), existing.string());

  ASSERT_EQ(ui.messages().size(), 2u);
  EXPECT_EQ(Describe(ui.messages()[0]), question);
  EXPECT_EQ(Describe(ui.messages()[1]), question);
  ASSERT_EQ(ui.fileDialogs().size(), 2u);
  // The first request goes out as the caller wrote it. The repeated one takes its folder and name
  // from the refused choice, with the extension already added, and keeps the other settings.
  EXPECT_EQ(ui.fileDialogs()[0].request.folder, "");
  EXPECT_EQ(ui.fileDialogs()[0].request.proposedName, "Thorin");
  const FileDialogRequest& again = ui.fileDialogs()[1].request;
  EXPECT_EQ(again.folder, folder.string());
  EXPECT_EQ(again.proposedName, "Thorin.hero");
  EXPECT_FALSE(again.open);
  EXPECT_EQ(again.filter, save.filter);
  EXPECT_TRUE(again.overwritePrompt);
  EXPECT_EQ(quelmar::fixtures::ReadBytes(existing), "starý hrdina");  // asked, not written
}

TEST_F(FileDialogTest, NoQuestionForANewNameAFolderOrARequestThatAsksNone) {
  quelmar::fixtures::WriteBytes(folder / "Balin.hero", "");
  // A folder whose name looks like a hero file: the path exists, but there is no file to replace,
  // so nothing is asked.
  fs::create_directories(folder / "hrdinovia.hero");
  FileDialogRequest quiet = save;
  quiet.overwritePrompt = false;
  // The request is held by reference, which works because save and quiet both outlive the loop.
  struct Case {
    const FileDialogRequest& request;
    std::string answer;
    std::string chosen;
  };
  const std::string at = folder.string() + "/";
  for (const Case& c : {Case{save, at + "Nový", at + "Nový.hero"},
                        Case{save, at + "hrdinovia.hero", at + "hrdinovia.hero"},
                        Case{quiet, at + "Balin.hero", at + "Balin.hero"}}) {
    // No message box answer is queued, so a question would already throw here, before the final
    // check for an empty list.
    ui.AnswerFileDialog(c.answer);
    EXPECT_EQ(FileDialog(c.request), c.chosen);
  }
  EXPECT_TRUE(ui.messages().empty());
}

// The platform's own notice is English; ours names the file and asks again where it was.
TEST_F(FileDialogTest, AMissingFileToOpenIsToldInSlovakAndAskedAgain) {
  const fs::path elf = folder / "elf.race";
  // The content is irrelevant; the file only has to exist for the second answer to be accepted.
  quelmar::fixtures::WriteBytes(elf, "");
  ui.AnswerFileDialog(quelmar::fixtures::U8(folder / quelmar::fixtures::U8Path("škriatok")));
  ui.AnswerMessageBox();
  // Typed without its extension: "elf" becomes "elf.race" before the check for a missing file, so
  // it is found.
  ui.AnswerFileDialog((folder / "elf").string());
  EXPECT_EQ(FileDialog(open), elf.string());

  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(Describe(ui.messages()[0]),
            Describe("Súbor \"škriatok.race\" neexistuje. Skontrolujte názov a skúste znova.",
                     "Otvoriť", MessageIcon::Error, MessageButtons::Ok));
  ASSERT_EQ(ui.fileDialogs().size(), 2u);
  EXPECT_EQ(ui.fileDialogs()[1].request.folder, folder.string());
  EXPECT_EQ(ui.fileDialogs()[1].request.proposedName, "škriatok.race");
  EXPECT_TRUE(ui.fileDialogs()[1].request.open);

  // Given up after the notice: nothing chosen.
  ui.AnswerFileDialog((folder / "trpaslík.race").string());
  ui.AnswerMessageBox();
  // Answers the repeated dialog that follows the notice. The result is then empty, not the missing
  // path typed before.
  ui.CancelFileDialog();
  EXPECT_EQ(FileDialog(open), std::nullopt);
}

}  // namespace
