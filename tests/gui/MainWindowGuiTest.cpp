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

class MainWindowGui : public testing::Test {
 protected:
  void SetUp() override {
    previousDirectory_ = std::filesystem::current_path();
    std::filesystem::current_path(QUELMAR_SOURCE_DIR);
    backend.RegisterIcon(ids::kIcon, resources::IconPngs());
  }
  void TearDown() override { std::filesystem::current_path(previousDirectory_); }

  // Runs the main window until it closes; the script drives it meanwhile.
  void Run(gui::Script& script) {
    script.Arm();
    dialog.DoModal();
    EXPECT_TRUE(script.finished()) << "the window closed before the script was done";
  }

  bool Shown(const tk::Dialog& d) { return backend.WindowOf(d) != nullptr; }

  tk::wx::WxBackend backend;
  GameState state;
  MainDialog dialog{state, 11u};
  std::filesystem::path previousDirectory_;
};

std::string WidgetText(wxWindow* widget, ControlKind kind) {
  if (kind == ControlKind::Edit || kind == ControlKind::ReadOnlyMultiLineEdit) {
    return FromWx(static_cast<wxTextCtrl*>(widget)->GetValue());
  }
  return FromWx(widget->GetLabel());
}

// What the control would need to show its text in full: a twin made without a size, since a
// size given at creation becomes part of what GTK reports.
wxSize NaturalSize(wxWindow* widget, const tk::ControlTemplate& c) {
  wxWindow* parent = widget->GetParent();
  wxString label = widget->GetLabel();
  wxWindow* twin = nullptr;
  switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
      twin = new wxButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
      break;
    case ControlKind::CheckBox:
      twin = new wxCheckBox(parent, wxID_ANY, label);
      break;
    case ControlKind::RadioButton:
      twin = new wxRadioButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize,
                               wxRB_SINGLE);
      break;
    default:
      return wxDefaultSize;
  }
  wxSize natural = twin->GetBestSize();
  twin->Destroy();
  return natural;
}

TEST_F(MainWindowGui, OpensWithEveryControlInPlaceAndEscapeEndsIt) {
  gui::Script script(backend);
  script.WaitFor("the main window", [&] { return Shown(dialog); })
      .Pause(400)
      .Do([&] {
        wxTopLevelWindow* frame = backend.WindowOf(dialog);
        EXPECT_EQ(FromWx(frame->GetTitle()), "Quelmar v 1.4");
        EXPECT_TRUE(frame->GetIcons().GetIconCount() > 0) << "no window icon";
        ASSERT_TRUE(backend.SaveScreenshot(dialog, gui::ArtifactPath("main-window.png")));

        const auto& controls = dialog.Controls();
        std::vector<std::pair<int, wxRect>> solid;
        for (size_t i = 0; i < controls.size(); ++i) {
          const tk::ControlState& state = controls[i];
          const tk::ControlTemplate& c = *state.control;
          wxWindow* widget = backend.ControlWindowAt(dialog, static_cast<int>(i));
          SCOPED_TRACE("control " + std::to_string(c.id) + " \"" + c.text + "\"");
          ASSERT_NE(widget, nullptr);
          wxWindow* panel = widget->GetParent();
          wxPoint at = panel->ConvertDialogToPixels(wxPoint(c.rect.x, c.rect.y));
          wxPoint end = panel->ConvertDialogToPixels(
              wxPoint(c.rect.x + c.rect.width, c.rect.y + c.rect.height));
          wxRect expected(at, wxSize(end.x - at.x, end.y - at.y));
          EXPECT_EQ(widget->GetPosition().x, expected.x);
          EXPECT_EQ(widget->GetSize().x, expected.width);
          if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton) {
            // As tall as its content, centred in its rectangle.
            EXPECT_TRUE(expected.Contains(widget->GetRect())) << "outside its rectangle";
          } else {
            EXPECT_EQ(widget->GetPosition().y, expected.y);
          }
          if (c.kind == ControlKind::DropDownList) {
            // Closed, a list takes the standard height; the template's is the opened list's.
            EXPECT_LE(widget->GetSize().y, expected.height);
            auto* choice = static_cast<wxChoice*>(widget);
            ASSERT_EQ(choice->GetCount(), state.items.size());
            for (unsigned k = 0; k < choice->GetCount(); ++k) {
              EXPECT_EQ(FromWx(choice->GetString(k)), state.items[k]);
            }
            EXPECT_EQ(choice->GetSelection(), state.selection);
          } else {
            if (c.kind != ControlKind::CheckBox && c.kind != ControlKind::RadioButton) {
              EXPECT_EQ(widget->GetSize().y, expected.height);
            }
            std::string text = state.text;
            if (c.kind == ControlKind::ReadOnlyMultiLineEdit) {
              // The widget shows line feeds where the program keeps CR LF.
              for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n"))
                text.erase(at, 1);
            }
            EXPECT_EQ(WidgetText(widget, c.kind), text);
          }
          EXPECT_EQ(widget->IsEnabled(), state.enabled);
          if (wxSize natural = NaturalSize(widget, c); natural != wxDefaultSize) {
            EXPECT_LE(natural.x, widget->GetSize().x) << "text clipped";
            EXPECT_LE(natural.y, widget->GetSize().y) << "text clipped";
          }
          if (c.kind != ControlKind::GroupBox) solid.push_back({c.id, widget->GetRect()});
        }
        for (size_t a = 0; a < solid.size(); ++a) {
          for (size_t b = a + 1; b < solid.size(); ++b) {
            EXPECT_FALSE(solid[a].second.Intersects(solid[b].second))
                << solid[a].second.y << "+" << solid[a].second.height << " / " << solid[b].second.y << " "
                << "controls " << solid[a].first << " and " << solid[b].first << " overlap";
          }
        }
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
        gui::ClickWindow(backend.ControlWindow(dialog.aboutDialog, ids::kOk));
      })
      .WaitFor("the About box to close", [&] { return !dialog.aboutDialog.IsOpen(); })
      .Do([&] { EXPECT_TRUE(dialog.IsOpen()); })
      .Do([&] { dialog.UserPressEscape(); });
  Run(script);
}

}  // namespace
