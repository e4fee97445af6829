// The file dialogs as a person meets them: the question before a file is replaced, the notice
// for a file that is not there, both in Slovak, and the dialog coming back where the person
// was.

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <string>

#include "GuiHarness.h"
#include "app/MainDialog.h"
#include "races/RaceFile.h"
#include "resources/ResourceIds.h"
#include "support/TestFiles.h"

namespace {

using namespace quelmar;
using tk::wx::FromWx;
namespace fs = std::filesystem;
namespace m = ids::main;

class FileDialogGui : public gui::ProgramTest {
 protected:
  FileDialogGui() : ProgramTest(3) {}

  std::string MessageBoxText() const {
    auto* box = dynamic_cast<wxMessageDialog*>(backend.MessageBoxWindow());
    return box ? FromWx(box->GetMessage()) : "";
  }
  std::string Label(wxWindow* commonDialog, gui::Answer answer) const {
    return gui::ButtonLabel(commonDialog, answer).value_or("<none>");
  }
};

// "Nástroje" > "Extrahuj" > "Rasu..." over an existing file: "Nie" brings the save dialog
// back in the folder the person chose, with the name; "Uložiť" there asks again and "Áno"
// writes there, never into the folder the program started in.
TEST_F(FileDialogGui, NoToReplacingReturnsToTheChosenFolderAndTheFileIsWrittenThere) {
  const fs::path folder = fixtures::FreshTestFolder();
  const fs::path target = folder / "Kroll.race";
  fixtures::WriteBytes(target, "starý obsah");
  const std::string question = "Kroll.race už existuje.\nChcete ho nahradiť?";
  const fs::path startFolder = QUELMAR_SOURCE_DIR;
  ASSERT_FALSE(fs::exists(startFolder / "Kroll.race"));

  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] { gui::ChooseInList(Widget(m::RaceList), Kroll); })
      .WaitFor("Kroll chosen", [&] { return dialog.ListSelection(m::RaceList) == Kroll; })
      .WaitFor("the list closed", [&] { return !gui::IsListOpen(Widget(m::RaceList)); })
      .ClickMenuTitle(dialog, 1)
      .Do([] {
        gui::PressKey(WXK_DOWN);
        gui::PressKey(WXK_DOWN);
        gui::PressKey(WXK_RIGHT);
      })
      .ChooseMenuEntry(dialog, ids::cmd::ExtractRace, "the entry \"Rasu...\"")
      .WaitUntilFileDialogReady()
      .Do([&] {
        wxWindow* save = backend.FileDialogWindow();
        EXPECT_EQ(Label(save, gui::Answer::Accept), "Uložiť");
        EXPECT_EQ(Label(save, gui::Answer::Cancel), "Zrušiť");
        EXPECT_EQ(backend.FileDialogName(), "Kroll.race");
      })
      .TypeIntoFileDialog((folder / "Kroll").string())
      .Do([] { gui::PressKey(WXK_RETURN); })
      .WaitUntilMessageBoxReady()
      .Do([&] {
        EXPECT_EQ(MessageBoxText(), question);
        EXPECT_EQ(Label(backend.MessageBoxWindow(), gui::Answer::Yes), "Áno");
        EXPECT_EQ(Label(backend.MessageBoxWindow(), gui::Answer::No), "Nie");
        gui::SaveScreenshot(backend.MessageBoxWindow(), gui::ArtifactPath("replace-question.png"));
      })
      .ClickMessageBoxButton(gui::Answer::No)
      .WaitUntilFileDialogReady()
      .Do([&] {
        EXPECT_EQ(backend.FileDialogFolder(), folder.string());
        EXPECT_EQ(backend.FileDialogName(), "Kroll.race");
        gui::SaveScreenshot(backend.FileDialogWindow(), gui::ArtifactPath("save-dialog-again.png"));
        gui::PressKey(WXK_RETURN);
      })
      .WaitUntilMessageBoxReady()
      .Do([&] { EXPECT_EQ(MessageBoxText(), question); })
      .ClickMessageBoxButton(gui::Answer::Yes)
      .WaitFor("the race written over the old file",
               [&] { return fixtures::ReadBytes(target) != "starý obsah"; })
      .Do([&] {
        EXPECT_EQ(fixtures::ReadBytes(target),
                  std::get<std::string>(ExtractRace(state.races, Kroll, "Kroll")));
        EXPECT_FALSE(fs::exists(startFolder / "Kroll.race"));
        EXPECT_FALSE(backend.IsFileDialogOpen());
      })
      .EndWithEscape(dialog, false);
  Run(script);
}

// A name that is not there gets our notice, not the platform's English one; the open dialog
// then comes back in that folder, and a cancel leaves the list on its first item.
TEST_F(FileDialogGui, AMissingFileToOpenIsToldInSlovakAndTheDialogComesBack) {
  const fs::path folder = fixtures::FreshTestFolder();
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] { gui::ChooseInList(Widget(m::RaceList), kCustomRaceSlot); })
      .WaitUntilFileDialogReady()
      .Do([&] {
        EXPECT_EQ(Label(backend.FileDialogWindow(), gui::Answer::Accept), "Otvoriť");
        EXPECT_EQ(Label(backend.FileDialogWindow(), gui::Answer::Cancel), "Zrušiť");
      })
      .TypeIntoFileDialog((folder / "chyba.race").string())
      .Do([] { gui::PressKey(WXK_RETURN); })
      .WaitUntilMessageBoxReady()
      .Do([&] {
        EXPECT_EQ(MessageBoxText(),
                  "Súbor \"chyba.race\" neexistuje. Skontrolujte názov a skúste znova.");
        EXPECT_EQ(Label(backend.MessageBoxWindow(), gui::Answer::Ok), "OK");
        gui::SaveScreenshot(backend.MessageBoxWindow(), gui::ArtifactPath("missing-file.png"));
        gui::PressKey(WXK_RETURN);
      })
      .WaitUntilFileDialogReady()
      .Do([&] {
        EXPECT_EQ(backend.FileDialogFolder(), folder.string());
        gui::PressKey(WXK_ESCAPE);
      })
      .WaitFor("the open dialog to close", [&] { return !backend.IsFileDialogOpen(); })
      .WaitFor("the list back on its first item",
               [&] { return dialog.ListSelection(m::RaceList) == 0; })
      .Do([&] {
        EXPECT_EQ(backend.MessageBoxWindow(), nullptr);
      })
      .EndWithEscape(dialog, false);
  Run(script);
}

// Under a Slovak locale GTK's own texts of the file dialog are Slovak, as the program takes
// its locale from the environment (the suite's main does the same).
TEST_F(FileDialogGui, TheOpenDialogSpeaksSlovakUnderASlovakLocale) {
  const std::string before = std::setlocale(LC_MESSAGES, nullptr);
  if (!std::setlocale(LC_MESSAGES, "sk_SK.UTF-8")) {
    GTEST_SKIP() << "sk_SK.UTF-8 is not generated (scripts/install-deps.sh makes it)";
  }
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] { gui::ChooseInList(Widget(m::RaceList), kCustomRaceSlot); })
      .WaitUntilFileDialogReady()
      .Do([&] {
        const std::vector<std::string> texts = gui::TextsIn(backend.FileDialogWindow());
        backend.SaveScreenshot(dialog, gui::ArtifactPath("main-window-behind-slovak-dialog.png"));
        gui::SaveScreenshot(backend.FileDialogWindow(), gui::ArtifactPath("open-dialog-sk.png"));
        for (const char* slovak : {"Názov", "Veľkosť", "Zmenený", "Nedávne", "Domov",
                                   "Ďalšie umiestnenia"}) {
          EXPECT_NE(std::find(texts.begin(), texts.end(), slovak), texts.end()) << slovak;
        }
        for (const char* english : {"Name", "Size", "Modified", "Recent", "Other Locations"}) {
          EXPECT_EQ(std::find(texts.begin(), texts.end(), english), texts.end()) << english;
        }
        gui::Dismiss(backend.FileDialogWindow());
      })
      .WaitFor("the open dialog to close", [&] { return !backend.IsFileDialogOpen(); })
      .EndWithEscape(dialog, false);
  Run(script);
  std::setlocale(LC_MESSAGES, before.c_str());
}

}  // namespace
