#pragma once
// What the GUI tests look at in the real windows: the widgets of a dialog, its menu bar on
// screen, the common dialogs and what a window draws. The program's backend shows only what is
// on screen (WxBackend::OnScreen); everything here is built on that one view.

#include <optional>
#include <string>
#include <vector>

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
  // The program asked to end with this status; the test process goes on.
  void ExitProcess(int status) override { exitStatus = status; }
  std::optional<int> exitStatus;
  // The tester's own documents stay out of the tests: the file dialogs start where GTK starts
  // them, unless a test names a folder.
  std::string DocumentsFolder() override { return documentsFolder; }
  std::string documentsFolder;

  // The window of an open dialog, and the widget of one of its controls (null when none).
  wxTopLevelWindow* WindowOf(const tk::Dialog& dialog) const;
  wxWindow* ControlWindow(const tk::Dialog& dialog, int controlId) const;
  wxWindow* ControlWindowAt(const tk::Dialog& dialog, int index) const;  // by template position
  // The dialog whose window is on top, or null.
  tk::Dialog* TopDialog() const;

  // Where things are on screen, for input simulation: a title of the menu bar by position,
  // and a menu entry by command while its popup is open. None when not on screen.
  std::optional<tk::Rect> MenuTitleOnScreen(const tk::Dialog& dialog, int position) const;
  std::optional<tk::Rect> MenuEntryOnScreen(const tk::Dialog& dialog, int command) const;
  // Whether the popup of a menu bar title is open, and whether a menu entry is the one
  // highlighted in it (by the pointer or the arrow keys).
  bool IsMenuOpen(const tk::Dialog& dialog, int position) const;
  bool IsMenuEntryHighlighted(const tk::Dialog& dialog, int command) const;

  // True while a file dialog is on screen.
  bool IsFileDialogOpen() const { return OnScreen().fileDialog != nullptr; }
  // The file dialog or message box while one is up, else null.
  wxWindow* FileDialogWindow() const;
  wxWindow* MessageBoxWindow() const;
  // The folder the file dialog shows and the name in its name field (a save dialog's).
  std::string FileDialogFolder() const;
  std::string FileDialogName() const;
  // The text of the field that has the keyboard in the file dialog: what a person typed.
  std::string FileDialogTypedText() const;

  // Writes what the window of an open dialog shows on screen to a PNG file.
  bool SaveScreenshot(const tk::Dialog& dialog, const std::string& path) const;

 private:
  const tk::wx::DialogWindow* Find(const tk::Dialog& dialog) const;
};

// The buttons of the file dialog and the message box, by what they answer.
enum class Answer { Ok, Yes, No, Cancel, Accept };
// A button's label as shown (mnemonic marks left out), and where it is; none when the dialog
// has no such button.
std::optional<std::string> ButtonLabel(wxWindow* commonDialog, Answer answer);
std::optional<tk::Rect> ButtonOnScreen(wxWindow* commonDialog, Answer answer);
// Every text GTK shows in a common dialog: its labels and its list columns' titles, mnemonic
// marks left out.
std::vector<std::string> TextsIn(wxWindow* commonDialog);
// What kind of box the desktop shows: its own message dialog (GtkMessageDialog) with the icon of
// that kind, a dialog window over the program's (which window managers give no minimise or
// maximise button), of a size of its own. None when it is not the desktop's message dialog.
struct MessageBoxLook {
  tk::MessageIcon icon = tk::MessageIcon::None;
  bool dialogHint = false;
  bool resizable = true;
  bool transient = false;
};
std::optional<MessageBoxLook> LookOf(wxWindow* messageBox);
// Closes the file dialog or message box on screen as its close box would.
void Dismiss(wxWindow* commonDialog);

// Writes what a top-level window shows on screen to a PNG file, as it draws itself.
bool SaveScreenshot(wxWindow* window, const std::string& path);

// The system's print dialog (GTK's own; wx holds no window of it) while it is on screen.
bool IsPrintDialogOpen();
bool PrintDialogHasKeyboard();
// Its Print and Cancel buttons (Answer::Ok, Answer::Cancel) and the button that names the file
// of "Print to File" and picks another, where a person would click; none when not on screen.
std::optional<tk::Rect> PrintDialogButtonOnScreen(Answer answer);
// Its Print button takes a click: GTK holds it back until it knows the printer chosen.
bool PrintDialogCanPrint();
std::optional<tk::Rect> PrintDialogFileFieldOnScreen();
// The file chooser that button opens: drawn and holding the keyboard, and the text of its
// focused field.
bool IsPrintFileChooserReady();
std::string PrintFileChooserTypedText();
// The row of a printer in its list of printers ("Print to File").
std::optional<tk::Rect> PrintDialogPrinterOnScreen(const std::string& printer);
std::string PrintDialogFileField();  // the file's name as the button shows it
bool SavePrintDialogScreenshot(const std::string& path);

// A window is on screen when it and its parents are mapped and it can be seen.
bool IsOnScreen(wxWindow* window);
// Whether a top-level window has the keyboard: what a person types goes to it.
bool HasKeyboard(wxWindow* window);
// Whether the pointer is over a widget now, as the display has it. Without a window manager
// the keys go to the window under the pointer.
bool IsUnderPointer(wxWindow* window);
// Whether a drop-down list has its popup open.
bool IsListOpen(wxWindow* list);

// Counts how often a top-level window draws itself while the counter lives; it asks for one
// redraw at once, so a window that is on screen comes to one soon.
class DrawCounter {
 public:
  explicit DrawCounter(wxWindow* window);
  ~DrawCounter();
  DrawCounter(const DrawCounter&) = delete;
  DrawCounter& operator=(const DrawCounter&) = delete;
  wxWindow* window() const { return window_; }
  int draws() const { return draws_; }

 private:
  static int OnDraw(void* widget, void* cairo, DrawCounter* self);
  wxWindow* window_;
  void* widget_;  // the GtkWidget, nulled when GTK destroys it first
  unsigned long handler_ = 0;
  int draws_ = 0;
};

}  // namespace gui
