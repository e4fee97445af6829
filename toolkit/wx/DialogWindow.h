#pragma once
// One shown dialog: its top-level window, the widgets of its controls and its menu bar. The
// dialog's control model stays the source of truth: what the program sets shows in the
// widgets, and what the user does goes back through the dialog's user-input operations.

#include <wx/gdicmn.h>

#include <functional>
#include <memory>
#include <vector>

#include "toolkit/Dialog.h"

class wxChoice;
class wxDialog;
class wxFrame;
class wxGUIEventLoop;
class wxIconBundle;
class wxKeyEvent;
class wxPaintEvent;
class wxPanel;
class wxTopLevelWindow;
class wxWindow;

namespace tk::wx {

class MenuMirror;

// The work area of the screen a top-level window opens on: its parent's, or its own without
// one. GDK asks the X server anew at each call when no window manager caches it.
wxRect WorkAreaFor(const wxWindow& window);

// Multi-line edits show LF line ends; the control model keeps CR LF.
inline bool IsMultiLine(ControlKind kind) {
  return kind == ControlKind::MultiLineEdit || kind == ControlKind::ReadOnlyMultiLineEdit;
}

class DialogWindow : public DialogView {
 public:
  // A dialog with a menu bar is a frame of its own; any other is modal over `parent`. `icons`
  // gives the window's icons (if any), asked for once the window has first drawn.
  DialogWindow(Dialog& dialog, wxWindow* parent, std::function<const wxIconBundle*()> icons);
  ~DialogWindow() override;

  // Shows the window and runs its loop until End.
  void Run();
  void End(int result);

  Dialog& dialog() const { return dialog_; }
  wxTopLevelWindow* top() const { return top_; }
  // The widget of the control at a template position, or null.
  wxWindow* WidgetAt(int index) const;

  // --- DialogView -------------------------------------------------------------------------
  void ControlChanged(int index) override;
  void CaptionChanged() override;
  void FocusChanged() override { ApplyFocus(); }

 private:
  void AcceptDroppedFiles();
  // Runs once the current event is done, unless this window is gone by then: its widgets
  // are destroyed later than this object.
  template <typename Action>
  void Later(Action action);
  // What a key or menu command does, run as Later does; dropped when it would run inside a
  // modal loop that one of this window's own actions opened (a key pressed twice).
  template <typename Action>
  void LaterUserAction(Action action);
  static bool HoldsFocus(const wxWindow* widget);

  wxPoint ToPixels(const wxPoint& dialogUnits) const;
  wxRect PixelRect(const Rect& r) const;
  wxRect CentredInHeight(int bestHeight, const wxRect& rect) const;
  void BuildControls();
  void MakeResizable(const wxSize& templateClient, const wxRect& screenArea);
  void CentreIn(const wxRect& screenArea);
  void FitGrowingControl(const wxSize& client);
  void FitCheckMarks();
  wxWindow* CreateWidget(const ControlState& state);
  int ClosedListHeight(const wxChoice& list) const;
  void BindFocus(wxWindow* widget, int id);
  void Apply(int index);
  void ApplyFocus();
  // Escape and Enter, whatever control has the focus; true when the key was taken.
  bool OnKey(int key);
  void OnFirstPaint(wxPaintEvent& event);

  Dialog& dialog_;
  wxTopLevelWindow* top_ = nullptr;
  wxFrame* frame_ = nullptr;
  wxDialog* modal_ = nullptr;
  wxPanel* panel_ = nullptr;
  int closedListHeight_ = 0;  // once the first list is made
  wxSize dialogUnits_;        // pixels of 4 horizontal and 8 vertical dialog units
  wxSize templateClient_;     // of a resizable one: its client area as the template has it
  std::vector<wxWindow*> widgets_;
  // The items each drop-down list holds, as last handed to it; asking GTK is slower.
  std::vector<std::vector<std::string>> listItems_;
  std::unique_ptr<MenuMirror> menu_;
  std::function<const wxIconBundle*()> icons_;
  wxGUIEventLoop* loop_ = nullptr;
  bool applying_ = false;
  bool ended_ = false;
  bool drawn_ = false;  // once the window has first drawn
  bool actionRunning_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tk::wx
