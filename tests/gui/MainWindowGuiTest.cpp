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
      .WaitUntilShown(dialog.aboutDialog)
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
