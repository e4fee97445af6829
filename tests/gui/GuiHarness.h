#pragma once
// Runs the real program windows under the wx backend and drives them with real input
// (XTest through wxUIActionSimulator). A test is a list of steps, run from a timer, so they go
// on inside the nested event loops of modal dialogs just as a person's clicks would.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestBackend.h"
#include "app/MainDialog.h"
#include "character/GameState.h"
#include "toolkit/Dialog.h"

class wxTimer;
class wxWindow;

namespace gui {

class Script {
 public:
  explicit Script(TestBackend& backend);
  ~Script();

  // Does something once.
  Script& Do(std::function<void()> action);
  // Waits until the condition holds; the test fails when it does not within the timeout.
  // There is no fixed pause: every step waits for something a person would see happen.
  Script& WaitFor(std::string what, std::function<bool()> condition);

  // Waits until the events queued so far (posted calls, redraws, idle work) have run.
  Script& WaitUntilIdle();
  // Waits until `window()` is on screen and has drawn itself, and what that queued has run:
  // the moment a person would look at it.
  Script& WaitUntilDrawn(std::string what, std::function<wxWindow*()> window);
  // The window of a dialog (the main window too) open, drawn and settled.
  Script& WaitUntilShown(const tk::Dialog& dialog);
  // The file dialog or message box drawn and holding the keyboard, ready for keys and clicks.
  Script& WaitUntilFileDialogReady();
  Script& WaitUntilMessageBoxReady();
  // Types a path into the file dialog and waits until its field shows it.
  Script& TypeIntoFileDialog(std::string path);
  // Waits until the popup of the menu bar title at `position` is open.
  Script& WaitUntilMenuOpen(const tk::Dialog& dialog, int position);
  // Clicks the menu bar title at `position` and waits until its popup is open.
  Script& ClickMenuTitle(const tk::Dialog& dialog, int position);
  // Points at a menu entry of an open popup and, once it is highlighted, takes it with Enter
  // (GTK ignores a click that comes within half a second of its menu opening).
  Script& ChooseMenuEntry(const tk::Dialog& dialog, int command, std::string what);
  // Clicks a button of the message box on screen once it is ready.
  Script& ClickMessageBoxButton(Answer answer);
  // Presses a key in the window of an open dialog as a person does: the pointer over it
  // (without a window manager the keys go to the window under the pointer), the window
  // holding the keyboard, then the key through XTest.
  Script& PressKeyIn(const tk::Dialog& dialog, int wxKeyCode);
  // Ends the program with Escape in the main window; with an unsaved hero the question comes
  // and is answered Nie.
  Script& EndWithEscape(const tk::Dialog& mainWindow, bool heroUnsaved);

  // Starts the steps; call before the program's DoModal. They run in its event loops.
  void Arm();
  // Once the program's DoModal has returned: the waits left at the end (for the window to
  // close, say) are checked once more, since the window may close before the next tick.
  void CheckFinalWaits();
  bool finished() const { return index_ >= steps_.size(); }

 private:
  struct Step {
    std::function<void()> action;
    std::function<bool()> condition;
    std::string what;
  };
  void Tick();
  void Abort(const std::string& why);

  TestBackend& backend_;
  std::vector<Step> steps_;
  size_t index_ = 0;
  std::chrono::steady_clock::time_point stepStarted_;
  wxTimer* timer_ = nullptr;
  bool aborted_ = false;
};

// Real input at a widget or a screen point.
void ClickWindow(wxWindow* window);
void ClickAt(int x, int y);
void MoveMouseTo(int x, int y);
// Points at a widget, as a person does before pressing keys in its window.
void PointAt(wxWindow* window);
// With `modifiers` (wxMOD_CONTROL, wxMOD_ALT) held down.
void PressKey(int wxKeyCode, int modifiers = 0);
void TypeText(const std::string& asciiText);

// The folder where the tests leave their screenshots.
std::string ArtifactPath(const std::string& name);

// A text of the program as a multi-line edit holds it: the widget keeps LF line ends only.
std::string AsShownInEdit(std::string text);
}  // namespace gui

namespace gui {
// Picks an item of a drop-down list as a person does with the mouse and keys: opens the list
// with a click, waits for its popup, walks to the item with the arrow keys and takes it with
// Enter. Wait for the selection (and, before the next click, for IsListOpen to be false).
void ChooseInList(wxWindow* list, int index);

// A text of the program as a multi-line edit holds it: the widget keeps LF line ends only.
std::string AsShownInEdit(std::string text);
}  // namespace gui

namespace gui {
// Every control of an open dialog exists with its text, items and enabled state, lies where its
// dialog units put it, shows its text unclipped and overlaps no other control (group boxes
// aside), and is named for screen readers (ExpectNamedForScreenReaders).
void ExpectLaidOutAsTemplate(const TestBackend& backend, const tk::Dialog& dialog);

// The accessibility object of every control of an open dialog carries the name its template
// gives or implies; those a person reaches have one, each its own within the dialog.
void ExpectNamedForScreenReaders(const TestBackend& backend, const tk::Dialog& dialog);

// A text of the program as a multi-line edit holds it: the widget keeps LF line ends only.
std::string AsShownInEdit(std::string text);
}  // namespace gui

namespace gui {
// The program's main window on the real display, with its dice seeded, run from the source
// folder so it finds the shipped name databases.
class ProgramTest : public testing::Test {
 protected:
  explicit ProgramTest(std::uint32_t seed) : dialog(state, seed) {}
  void SetUp() override;
  void TearDown() override { std::filesystem::current_path(previousDirectory_); }

  // Runs the main window until it closes; the script drives it meanwhile.
  void Run(Script& script);
  bool Shown(const tk::Dialog& d) const { return backend.WindowOf(d) != nullptr; }
  wxWindow* Widget(int id) const { return backend.ControlWindow(dialog, id); }
  // The text the sheet edit holds now.
  std::string SheetInWidget() const;
  // Clicks "Zvýš úroveň" from level 1 to 6, and waits for the specialization dialog it opens.
  void RaiseToTheSpecialization(Script& script);

  TestBackend backend;
  quelmar::GameState state;
  quelmar::MainDialog dialog;

 private:
  std::filesystem::path previousDirectory_;
};

// A text of the program as a multi-line edit holds it: the widget keeps LF line ends only.
std::string AsShownInEdit(std::string text);
}  // namespace gui
