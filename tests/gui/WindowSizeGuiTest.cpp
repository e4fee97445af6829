// The main window on the screen it opens on: it fits, with its panel, even a 1024×600 screen
// (and the same at GDK_SCALE=2 on 2048×1200), it can be resized, and the sheet takes what it
// gains or loses while every other control keeps its place. CTest runs this suite also on
// Xvfb screens of those sizes (OnScreen.sh); the screenshots are named by the screen.

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/toplevel.h>

#include <cstdlib>
#include <string>

#include "GuiHarness.h"
#include "app/MainDialog.h"
#include "resources/ResourceIds.h"

namespace {

using namespace quelmar;

class WindowSizeGui : public gui::ProgramTest {
 protected:
  WindowSizeGui() : ProgramTest(12) {}

  static std::string ScreenName() {
    const wxRect screen = wxDisplay(0u).GetGeometry();
    const char* scale = std::getenv("GDK_SCALE");
    return std::to_string(screen.width) + "x" + std::to_string(screen.height) + "-scale" +
           (scale ? scale : "1");
  }

  // Every control but the sheet where the template puts it, the sheet from its template
  // corner to the margin the template leaves it, inside the panel.
  void ExpectLaidOutFor(const wxSize& client) {
    const tk::DialogTemplate& t = dialog.Template();
    wxWindow* sheet = Widget(ids::main::SheetEdit);
    wxWindow* panel = sheet->GetParent();
    EXPECT_EQ(panel->GetClientSize(), client);
    const auto& controls = dialog.Controls();
    for (size_t i = 0; i < controls.size(); ++i) {
      const tk::ControlTemplate& c = *controls[i].control;
      wxWindow* widget = backend.ControlWindowAt(dialog, static_cast<int>(i));
      SCOPED_TRACE("control " + std::to_string(c.id) + " \"" + c.text + "\"");
      const wxPoint at = panel->ConvertDialogToPixels(wxPoint(c.rect.x, c.rect.y));
      EXPECT_EQ(widget->GetPosition().x, at.x);
      EXPECT_TRUE(wxRect(client).Contains(widget->GetRect())) << "out of reach";
      if (c.id != ids::main::SheetEdit) continue;
      const wxPoint end =
          panel->ConvertDialogToPixels(wxPoint(c.rect.x + c.rect.width, c.rect.y + c.rect.height));
      const wxPoint corner = panel->ConvertDialogToPixels(wxPoint(t.width, t.height));
      EXPECT_EQ(widget->GetPosition().y, at.y);
      EXPECT_EQ(client.x - widget->GetRect().GetRight() - 1, corner.x - end.x);
      EXPECT_EQ(client.y - widget->GetRect().GetBottom() - 1, corner.y - end.y);
    }
  }
};

TEST_F(WindowSizeGui, FitsTheScreenResizesAndTheSheetTakesTheRoom) {
  gui::Script script(backend);
  wxSize smallest;
  script.WaitUntilShown(dialog)
      .Do([&] {
        wxTopLevelWindow* frame = backend.WindowOf(dialog);
        const wxRect area = wxDisplay(0u).GetClientArea();
        EXPECT_TRUE(area.Contains(frame->GetScreenRect()))
            << "the window " << frame->GetScreenRect().width << "x"
            << frame->GetScreenRect().height << " leaves the screen";
        // The smallest window fits a 1024×600 screen with a panel and a title bar.
        smallest = frame->GetMinClientSize();
        EXPECT_LE(frame->GetMinSize().x, 1000);
        EXPECT_LE(frame->GetMinSize().y, 500);
        EXPECT_TRUE(frame->HasFlag(wxRESIZE_BORDER)) << "not resizable";
        EXPECT_EQ(frame->GetMaxSize(), wxDefaultSize) << "a largest size";
        ExpectLaidOutFor(Widget(ids::main::SheetEdit)->GetParent()->GetClientSize());
        ASSERT_TRUE(backend.SaveScreenshot(
            dialog, gui::ArtifactPath("main-window-" + ScreenName() + ".png")));
        frame->SetClientSize(smallest);
      })
      .WaitFor("the smallest size",
               [&] { return Widget(ids::main::SheetEdit)->GetParent()->GetClientSize() == smallest; })
      .WaitUntilIdle()
      .Do([&] {
        ExpectLaidOutFor(smallest);
        ASSERT_TRUE(backend.SaveScreenshot(
            dialog, gui::ArtifactPath("main-window-smallest-" + ScreenName() + ".png")));
        backend.WindowOf(dialog)->SetClientSize(smallest + wxSize(150, 100));
      })
      .WaitFor("a larger size",
               [&] {
                 return Widget(ids::main::SheetEdit)->GetParent()->GetClientSize() ==
                        smallest + wxSize(150, 100);
               })
      .WaitUntilIdle()
      .Do([&] {
        ExpectLaidOutFor(smallest + wxSize(150, 100));
        // The size the next start is to have, in dialog units.
        wxWindow* panel = Widget(ids::main::SheetEdit)->GetParent();
        ASSERT_TRUE(dialog.WindowSize().has_value());
        const wxPoint back = panel->ConvertDialogToPixels(
            wxPoint(dialog.WindowSize()->width, dialog.WindowSize()->height));
        EXPECT_NEAR(back.x, panel->GetClientSize().x, 2);
        EXPECT_NEAR(back.y, panel->GetClientSize().y, 2);
      })
      .EndWithEscape(dialog, false)
      .WaitFor("the main window to close", [&] { return !dialog.IsOpen(); });
  Run(script);
}

// A size kept from a larger screen starts no larger than this one.
TEST_F(WindowSizeGui, AKeptSizeIsKeptWithinTheScreen) {
  dialog.SetWindowSize(tk::Size{5000, 3000});
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] {
        wxTopLevelWindow* frame = backend.WindowOf(dialog);
        EXPECT_TRUE(wxDisplay(0u).GetClientArea().Contains(frame->GetScreenRect()));
      })
      .EndWithEscape(dialog, false)
      .WaitFor("the main window to close", [&] { return !dialog.IsOpen(); });
  Run(script);
}

}  // namespace
