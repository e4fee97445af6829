// The main window as a person sees it: opened for real, looked at, clicked.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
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
  script.WaitFor("the main window", [&] { return Shown(dialog); })
      .Pause(400)
      .Do([&] {
        wxTopLevelWindow* frame = backend.WindowOf(dialog);
        EXPECT_EQ(FromWx(frame->GetTitle()), "Quelmar v 1.4");
        EXPECT_TRUE(frame->GetIcons().GetIconCount() > 0) << "no window icon";
        ASSERT_TRUE(backend.SaveScreenshot(dialog, gui::ArtifactPath("main-window.png")));

        gui::ExpectLaidOutAsTemplate(backend, dialog);
      })
      .Do([&] { gui::ClickWindow(backend.ControlWindow(dialog, ids::main::NameEdit)); })
      .Pause(200)
      .Do([&] { gui::PressKey(WXK_ESCAPE); })
      .WaitFor("the main window to close", [&] { return !dialog.IsOpen(); });
  Run(script);
  EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(MainWindowGui, AboutBoxOpensFromTheMenuAndOkClosesIt) {
  gui::Script script(backend);
  script.WaitFor("the main window", [&] { return Shown(dialog); })
      .Pause(300)
      .Do([&] {
        auto title = backend.MenuTitleOnScreen(dialog, 2);
        ASSERT_TRUE(title.has_value());
        gui::ClickAt(title->x + title->width / 2, title->y + title->height / 2);
      })
      .Pause(500)
      .WaitFor("the entry \"O programe...\"",
               [&] { return backend.MenuEntryOnScreen(dialog, ids::cmd::About).has_value(); })
      .Pause(200)
      .Do([&] {
        auto entry = backend.MenuEntryOnScreen(dialog, ids::cmd::About);
        ASSERT_TRUE(entry.has_value());
        gui::ClickAt(entry->x + entry->width / 2, entry->y + entry->height / 2);
      })
      .WaitFor("the About box", [&] { return Shown(dialog.aboutDialog); })
      .Pause(800)
      .Do([&] {
        EXPECT_EQ(FromWx(backend.WindowOf(dialog.aboutDialog)->GetTitle()), "O Programe");
        backend.SaveScreenshot(dialog.aboutDialog, gui::ArtifactPath("about-box.png"));
        gui::ExpectLaidOutAsTemplate(backend, dialog.aboutDialog);
        gui::ClickWindow(backend.ControlWindow(dialog.aboutDialog, tk::IDOK));
      })
      .WaitFor("the About box to close", [&] { return !dialog.aboutDialog.IsOpen(); })
      .Do([&] { EXPECT_TRUE(dialog.IsOpen()); })
      .Do([&] { dialog.UserPressEscape(); });
  Run(script);
}

}  // namespace
