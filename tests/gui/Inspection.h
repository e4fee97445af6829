#pragma once
// What the GUI tests look at in the real windows: the widgets of a dialog, its menu bar on
// screen, the common dialogs and what a window draws. The program's backend shows only what is
// on screen (WxBackend::OnScreen); everything here is built on that one view.

#include <optional>
#include <string>

#include "toolkit/Dialog.h"
#include "toolkit/wx/WxBackend.h"

class wxTopLevelWindow;
class wxWindow;

namespace gui {

// What the widget's accessibility object tells a screen reader its name is (of the text view
// inside a multi-line edit, where the reader lands).
std::string AccessibleNameOf(wxWindow* widget);

class TestBackend : public tk::wx::WxBackend {
 public:
  // The window of an open dialog, and the widget of one of its controls (null when none).
  wxTopLevelWindow* WindowOf(const tk::Dialog& dialog) const;
  wxWindow* ControlWindow(const tk::Dialog& dialog, int controlId) const;
  wxWindow* ControlWindowAt(const tk::Dialog& dialog, int index) const;  // by template position
  // The wx id of a menu command of an open dialog's menu bar (wxID_NONE when none).
  int MenuItemId(const tk::Dialog& dialog, int command) const;
  // The dialog whose window is on top, or null.
  tk::Dialog* TopDialog() const;

  // Where things are on screen, for input simulation: a title of the menu bar by position,
  // and a menu entry by command while its popup is open. None when not on screen.
  std::optional<tk::Rect> MenuTitleOnScreen(const tk::Dialog& dialog, int position) const;
  std::optional<tk::Rect> MenuEntryOnScreen(const tk::Dialog& dialog, int command) const;
  // True while a file dialog is on screen.
  bool IsFileDialogOpen() const { return OnScreen().fileDialog != nullptr; }
  // Writes what the window of an open dialog shows on screen to a PNG file.
  bool SaveScreenshot(const tk::Dialog& dialog, const std::string& path) const;

 private:
  const tk::wx::DialogWindow* Find(const tk::Dialog& dialog) const;
};

}  // namespace gui
