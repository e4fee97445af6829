// Files whose names are not UTF-8 (made on a system of another encoding, or unpacked from an
// old archive) in the real window: each is used under the bytes it has, and shown with U+FFFD
// where a byte is no text.

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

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

// "č" in Windows-1250: a name as such a system wrote it, invalid as UTF-8.
constexpr char kLatin2C = '\xE8';

class FileNamesGui : public gui::ProgramTest {
 protected:
  FileNamesGui() : ProgramTest(7) {}

  // The program starts in a folder of its own, whose data\ holds only what the test puts there.
  void SetUp() override {
    ProgramTest::SetUp();
    folder_ = fixtures::FreshTestFolder();
    fs::create_directories(folder_ / "data");
    fs::current_path(folder_);
  }

  // The one top-level window besides the main window and what the test expects: no toolkit
  // assertion box has come up.
  static int TopLevelWindows() { return static_cast<int>(wxTopLevelWindows.GetCount()); }

  std::string MessageBoxText() const {
    auto* box = dynamic_cast<wxMessageDialog*>(backend.MessageBoxWindow());
    return box ? FromWx(box->GetMessage()) : "";
  }

  fs::path folder_;
};

TEST_F(FileNamesGui, ANameDatabaseInOtherBytesIsListedChosenAndDrawnFrom) {
  fixtures::WriteBytes(folder_ / "data" / (std::string("Mo") + kLatin2C + "ari.name"),
                       "%MUZ\nDusan\n%ZENA\nDana\n");
  auto entry = [&]() -> wxMenuItem* {
    wxMenuBar* bar = static_cast<wxFrame*>(backend.WindowOf(dialog))->GetMenuBar();
    for (wxMenuItem* item : bar->GetMenu(1)->GetMenuItems()) {
      if (item->IsSubMenu() && FromWx(item->GetItemLabelText()) == "Databázy mien") {
        wxMenu* names = item->GetSubMenu();
        return names->GetMenuItemCount() == 1 ? names->FindItemByPosition(0) : nullptr;
      }
    }
    return nullptr;
  };
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] {
        EXPECT_EQ(TopLevelWindows(), 1);
        ASSERT_NE(entry(), nullptr);
        EXPECT_EQ(FromWx(entry()->GetItemLabelText()), "Mo\uFFFDari.name");
        EXPECT_TRUE(entry()->IsChecked());
      })
      .ClickMenuTitle(dialog, 1)
      .Do([] {
        gui::PressKey(WXK_DOWN);
        gui::PressKey(WXK_DOWN);
        gui::PressKey(WXK_DOWN);
        gui::PressKey(WXK_RIGHT);
      })
      .ChooseMenuEntry(dialog, ids::cmd::NameDatabaseFirst, "the database of the other bytes")
      .WaitFor("the menu to close", [&] { return !backend.IsMenuOpen(dialog, 1); })
      .WaitUntilIdle()
      .Do([&] { gui::ClickWindow(Widget(m::RandomNameButton)); })
      .WaitFor("a name drawn from it",
               [&] {
                 return FromWx(static_cast<wxTextCtrl*>(Widget(m::NameEdit))->GetValue()) ==
                        "Dusan";
               })
      .Do([&] { EXPECT_TRUE(entry()->IsChecked()); })
      .EndWithEscape(dialog, false);
  Run(script);
}

TEST_F(FileNamesGui, AHeroNamedOnTheCommandLineInOtherBytesOpens) {
  const std::string name = std::string("Boromir ") + kLatin2C + ".hero";
  fs::copy_file(fs::path(QUELMAR_SOURCE_DIR) / "tests/windows/expected/boromir.hero",
                folder_ / name);
  dialog.settings().startFile = name;
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .WaitFor("the hero opened", [&] { return state.hero.level > 0; })
      .Do([&] {
        EXPECT_EQ(state.hero.name, "Boromir");
        EXPECT_EQ(backend.MessageBoxWindow(), nullptr);
        EXPECT_EQ(TopLevelWindows(), 1);
      })
      .EndWithEscape(dialog, false);
  Run(script);
}

TEST_F(FileNamesGui, ADamagedHeroInOtherBytesIsToldWithItsNameShown) {
  const std::string name = std::string("Zl") + kLatin2C + ".hero";
  fixtures::WriteBytes(folder_ / name, std::string("Quelmar v 1.4\0\0\0\5", 17));
  dialog.settings().startFile = name;
  const std::string shown = (folder_ / "Zl\uFFFD.hero").string();
  gui::Script script(backend);
  script.WaitUntilMessageBoxReady()
      .Do([&] {
        EXPECT_EQ(MessageBoxText(), "Súbor \"" + shown +
                                        "\" je poškodený alebo to nie je súbor s postavou. Nič "
                                        "sa nezmenilo.");
        const auto look = gui::LookOf(backend.MessageBoxWindow());
        ASSERT_TRUE(look.has_value()) << "not the desktop's message dialog";
        EXPECT_EQ(look->icon, tk::MessageIcon::Error);
        EXPECT_TRUE(look->dialogHint);
      })
      .ClickMessageBoxButton(gui::Answer::Ok)
      .WaitFor("the box to close", [&] { return backend.MessageBoxWindow() == nullptr; })
      .WaitUntilIdle()
      .Do([&] { EXPECT_EQ(state.hero.level, 0); })
      .EndWithEscape(dialog, false);
  Run(script);
}

// The open dialog lists the file; taken from its list with the keys, it loads.
TEST_F(FileNamesGui, ARaceFileInOtherBytesChosenInTheOpenDialogLoads) {
  // A folder that holds the file alone, so that the first row of the list is the file.
  const fs::path races = folder_ / "rasy";
  fs::create_directories(races);
  fs::current_path(races);
  const RaceTable builtin;
  fixtures::WriteBytes(races / (std::string("Ork") + kLatin2C + ".race"),
                       std::get<std::string>(ExtractRace(builtin, Kroll, "Kroll")));
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] { gui::ChooseInList(Widget(m::RaceList), kCustomRaceSlot); })
      .WaitUntilFileDialogReady()
      .Do([&] {
        EXPECT_EQ(backend.FileDialogFolder(), races.string());
        gui::PressKey(WXK_DOWN);
      })
      .WaitUntilIdle()
      .Do([&] {
        gui::SaveScreenshot(backend.FileDialogWindow(),
                            gui::ArtifactPath("open-dialog-other-bytes.png"));
        gui::PressKey(WXK_RETURN);
      })
      .WaitFor("the open dialog to close", [&] { return !backend.IsFileDialogOpen(); })
      .WaitFor("the race loaded",
               [&] { return dialog.ListItemText(m::RaceList, kCustomRaceSlot) == "Kroll ..."; })
      .Do([&] {
        EXPECT_EQ(state.races.custom().heightMin, BuiltinRaces()[Kroll].heightMin);
        EXPECT_EQ(backend.MessageBoxWindow(), nullptr);
      })
      .EndWithEscape(dialog, false);
  Run(script);
}

}  // namespace
