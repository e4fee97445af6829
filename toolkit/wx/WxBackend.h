#pragma once
// Real windows through wxWidgets, built from the same templates as every other backend.
// The control model of each Dialog stays the source of truth: what the program sets shows in
// the widgets, and what the user does goes back through the Dialog's user-input operations.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Dialog.h"
#include "toolkit/Services.h"

class wxWindow;
class wxTopLevelWindow;
class wxIconBundle;
class wxString;

namespace tk::wx {

class DialogWindow;

class WxBackend : public Backend {
 public:
  WxBackend();  // installs itself as the current backend
  ~WxBackend() override;

  int RunModal(Dialog& dialog) override;
  void EndModal(Dialog& dialog, int result) override;
  int ShowMessageBox(const MessageBoxRequest& request) override;
  std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) override;
  void ExitProcess(int status) override;

  // The icon that SetIcon(id) of a dialog shows, from PNG images of its sizes.
  void RegisterIcon(int iconId, const std::vector<std::string_view>& pngs);

  // Called once a dialog's window is on screen; GUI tests drive the program from here.
  std::function<void(Dialog&)> onShown;

  // The window of an open dialog, and the widget of one of its controls (null when none).
  wxTopLevelWindow* WindowOf(const Dialog& dialog) const;
  wxWindow* ControlWindow(const Dialog& dialog, int controlId) const;
  wxWindow* ControlWindowAt(const Dialog& dialog, int index) const;  // by template position
  // The wx id of a menu command of an open dialog's menu bar (wxID_NONE when none).
  int MenuItemId(const Dialog& dialog, int command) const;
  // The dialog whose window is on top, or null.
  Dialog* TopDialog() const;

  // Where things are on screen, for input simulation: a title of the menu bar by position,
  // and a menu entry by command while its popup is open. None when not on screen.
  std::optional<Rect> MenuTitleOnScreen(const Dialog& dialog, int position) const;
  std::optional<Rect> MenuEntryOnScreen(const Dialog& dialog, int command) const;
  // True while a file dialog is on screen.
  bool IsFileDialogOpen() const { return fileDialogOpen_; }
  // Writes what the window of an open dialog shows on screen to a PNG file.
  bool SaveScreenshot(const Dialog& dialog, const std::string& path) const;

 private:
  friend class DialogWindow;
  wxWindow* TopWindow() const;

  std::vector<DialogWindow*> stack_;
  bool fileDialogOpen_ = false;
  std::map<const Dialog*, int> pendingResults_;
  std::map<int, std::unique_ptr<wxIconBundle>> icons_;
};

// Converts between the program's UTF-8 and wx's strings; nothing crosses without it.
std::string FromWx(const wxString& text);

}  // namespace tk::wx
