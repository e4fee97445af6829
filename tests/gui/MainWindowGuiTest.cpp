// The main window as a person sees it: opened for real, looked at, clicked.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dnd.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "GuiHarness.h"
#include "app/MainDialog.h"
#include "resources/Icon.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"

namespace {

using namespace quelmar;
using tk::ControlKind;
using tk::wx::FromWx;

class MainWindowGui : public gui::ProgramTest {
 protected:
  MainWindowGui() : ProgramTest(11) {}
};

TEST_F(MainWindowGui, OpensWithEveryControlInPlaceAndEscapeEndsIt) {
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] {
        wxTopLevelWindow* frame = backend.WindowOf(dialog);
        EXPECT_EQ(FromWx(frame->GetTitle()), "Quelmar v 1.4");
        EXPECT_TRUE(frame->GetIcons().GetIconCount() > 0) << "no window icon";
        ASSERT_TRUE(backend.SaveScreenshot(dialog, gui::ArtifactPath("main-window.png")));

        gui::ExpectLaidOutAsTemplate(backend, dialog);
      })
      // Without a window manager the keys go to the window under the pointer.
      .Do([&] { gui::ClickWindow(Widget(ids::main::NameEdit)); })
      .WaitFor("the pointer over the name",
               [&] { return gui::IsUnderPointer(Widget(ids::main::NameEdit)); })
      .WaitUntilIdle()
      .Do([&] { gui::PressKey(WXK_ESCAPE); })
      .WaitFor("the main window to close", [&] { return !dialog.IsOpen(); });
  Run(script);
  EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(MainWindowGui, AboutBoxOpensFromTheMenuAndOkClosesIt) {
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .ClickMenuTitle(dialog, 2)
      .ChooseMenuEntry(dialog, ids::cmd::About, "the entry \"O programe...\"")
      .WaitUntilShown(dialog.dialogs().aboutDialog)
      .Do([&] {
        EXPECT_EQ(FromWx(backend.WindowOf(dialog.dialogs().aboutDialog)->GetTitle()), "O Programe");
        backend.SaveScreenshot(dialog.dialogs().aboutDialog, gui::ArtifactPath("about-box.png"));
        gui::ExpectLaidOutAsTemplate(backend, dialog.dialogs().aboutDialog);
        gui::ClickWindow(backend.ControlWindow(dialog.dialogs().aboutDialog, tk::kIdOk));
      })
      .WaitFor("the About box to close", [&] { return !dialog.dialogs().aboutDialog.IsOpen(); })
      .Do([&] { EXPECT_TRUE(dialog.IsOpen()); })
      .EndWithEscape(dialog, false);
  Run(script);
}

// The shortcuts are shown beside their entries and taken from the keyboard, Alt with an access
// key opens a title, and dropped files are taken, as in the desktop's other programs.
TEST_F(MainWindowGui, ShortcutsAndAccessKeysReachTheMenu) {
  gui::Script script(backend);
  // The native label of the entry whose text a person reads as `text`.
  auto label = [&](const std::string& text) {
    wxMenuBar* bar = static_cast<wxFrame*>(backend.WindowOf(dialog))->GetMenuBar();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
      for (wxMenuItem* entry : bar->GetMenu(i)->GetMenuItems()) {
        if (FromWx(entry->GetItemLabelText()) == text) return FromWx(entry->GetItemLabel());
      }
    }
    return std::string();
  };
  script.WaitUntilShown(dialog)
      .Do([&] {
        EXPECT_EQ(label("Otvoriť..."), "Otvoriť...\tCtrl+O");
        EXPECT_EQ(label("Uložiť"), "Uložiť\tCtrl+S");
        EXPECT_EQ(label("Uložiť ako..."), "Uložiť ako...\tCtrl+Shift+S");
        EXPECT_EQ(label("Ukončiť"), "Ukončiť\tCtrl+Q");
        auto* bar = static_cast<wxFrame*>(backend.WindowOf(dialog))->GetMenuBar();
        EXPECT_EQ(FromWx(bar->GetMenuLabel(0)), "&Súbor");
        EXPECT_EQ(FromWx(bar->GetMenuLabel(1)), "&Nástroje");
        EXPECT_EQ(FromWx(bar->GetMenuLabel(2)), "Nápo&veda");
        // Files from a file manager may land on the sheet or the window, not in the name.
        EXPECT_NE(Widget(ids::main::SheetEdit)->GetDropTarget(), nullptr);
        EXPECT_NE(Widget(ids::main::SheetEdit)->GetParent()->GetDropTarget(), nullptr);
        EXPECT_EQ(Widget(ids::main::NameEdit)->GetDropTarget(), nullptr);
        gui::ClickWindow(Widget(ids::main::NameEdit));
      })
      .WaitFor("the pointer over the name",
               [&] { return gui::IsUnderPointer(Widget(ids::main::NameEdit)); })
      .WaitUntilIdle()
      .Do([&] { gui::PressKey('O', wxMOD_CONTROL); })
      .WaitUntilFileDialogReady()
      .Do([&] { gui::PressKey(WXK_ESCAPE); })
      .WaitFor("the open dialog to close", [&] { return !backend.IsFileDialogOpen(); })
      .WaitUntilIdle()
      .Do([&] { gui::PressKey('S', wxMOD_ALT); })
      .WaitUntilMenuOpen(dialog, 0)
      .Do([&] { gui::PressKey(WXK_ESCAPE); })
      .WaitFor("the menu to close", [&] { return !backend.IsMenuOpen(dialog, 0); })
      .WaitUntilIdle()
      // Without a hero nothing is unsaved, so the program ends at once.
      .Do([&] { gui::PressKey('Q', wxMOD_CONTROL); })
      .WaitFor("the program to end", [&] { return backend.exitStatus == 0; })
      .Do([&] { gui::PressKey(WXK_ESCAPE); })
      .WaitFor("the main window to close", [&] { return !dialog.IsOpen(); });
  Run(script);
}

}  // namespace
