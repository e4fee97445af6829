/*
 * Tests queue actions and waits here, and a repeating timer works through them, at most one per
 * tick, while the program's own event loops run. The builder methods only append to `steps_`, the
 * compound ones by chaining Do and WaitFor, so the code inside a step sees the windows as they are
 * when it runs. Arm must come before the program's DoModal and CheckFinalWaits after it. The input
 * functions send pointer and key events in screen coordinates, and the waits find out when these
 * have taken effect. The layout checks at the end compare live widgets with their dialog template,
 * using pixel positions, measured text and accessible names.
 */
#include "GuiHarness.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/window.h>

namespace gui {
namespace {
// Counts for one wait at a time, not for the whole script; ChooseInList gives its popup the same
// limit.
constexpr auto kStepTimeout = std::chrono::seconds(15);
// Shared through the file because ChooseInList is a free function and has no Script to tell; Tick
// reads it.
bool gWaitingInsideAStep = false;
}  // namespace

// The backend is kept by reference and must outlive the script. Many steps capture `this`, so the
// script must also stay at its address once they are queued.
Script::Script(TestBackend& backend) : backend_(backend) {}

// The timer's handler captures `this`, so the timer has to go before the script does.
Script::~Script() {
  if (timer_) {
    timer_->Stop();
    delete timer_;
  }
}

Script& Script::Do(std::function<void()> action) {
  // Tick tells the two kinds of step apart by `condition`: an empty one marks an action.
  steps_.push_back({std::move(action), nullptr, {}});
  return *this;
}

Script& Script::WaitFor(std::string what, std::function<bool()> condition) {
  steps_.push_back({nullptr, std::move(condition), std::move(what)});
  return *this;
}

// CallAfter puts its call behind those already pending, so once the flag is set, the earlier ones
// have run. The flag is shared because both steps outlive this function, and it is cleared when
// the action runs, not when the script is built.
Script& Script::WaitUntilIdle() {
  auto done = std::make_shared<bool>(false);
  Do([done] {
    *done = false;
    wxTheApp->CallAfter([done] { *done = true; });
  });
  return WaitFor("the events queued so far", [done] { return *done; });
}

Script& Script::WaitUntilDrawn(std::string what, std::function<wxWindow*()> window) {
  // std::function needs a copyable lambda and a unique_ptr is not copyable, hence the shared_ptr
  // around it. It also carries the counter from one poll to the next.
  auto counter = std::make_shared<std::unique_ptr<DrawCounter>>();
  WaitFor(what + " on screen and drawn", [window = std::move(window), counter] {
    wxWindow* shown = window();
    if (!shown || !IsOnScreen(shown)) {
      // A window that disappears loses its count, so it must draw again after coming back.
      counter->reset();
      return false;
    }
    if (!*counter || (*counter)->window() != shown) {
      *counter = std::make_unique<DrawCounter>(shown);
      // Draws count only from the moment the counter exists, so the first sighting never passes.
      // For example: tick 1 makes the counter, tick 2 finds 0 draws and waits, tick 3 finds 2 and
      // passes.
      return false;
    }
    if ((*counter)->draws() == 0) return false;
    counter->reset();
    return true;
  });
  return WaitUntilIdle();
}

Script& Script::WaitUntilShown(const tk::Dialog& dialog) {
  // The id is read now, but the window is looked up at each poll, since the dialog may open only
  // later in the script. The dialog object itself must live as long as the steps.
  return WaitUntilDrawn("the window of dialog " + std::to_string(dialog.Template().id),
                        [this, &dialog]() -> wxWindow* { return backend_.WindowOf(dialog); });
}

Script& Script::WaitUntilFileDialogReady() {
  WaitUntilDrawn("the file dialog", [this] { return backend_.FileDialogWindow(); });
  return WaitFor("the file dialog to have the keyboard",
                 [this] { return HasKeyboard(backend_.FileDialogWindow()); });
}

Script& Script::WaitUntilMessageBoxReady() {
  WaitUntilDrawn("the message box", [this] { return backend_.MessageBoxWindow(); });
  return WaitFor("the message box to have the keyboard",
                 [this] { return HasKeyboard(backend_.MessageBoxWindow()); });
}

Script& Script::TypeIntoFileDialog(std::string path) {
  Do([path] { TypeText(path); });
  // Tests for a prefix: after typing `/tmp/a`, a field showing `/tmp/a.txt` passes too, so text
  // added behind the path does no harm.
  WaitFor("the file dialog to show " + path,
          [this, path] { return backend_.FileDialogTypedText().rfind(path, 0) == 0; });
  return WaitUntilIdle();
}

Script& Script::WaitUntilMenuOpen(const tk::Dialog& dialog, int position) {
  WaitFor("menu " + std::to_string(position) + " open",
          [this, &dialog, position] { return backend_.IsMenuOpen(dialog, position); });
  return WaitUntilIdle();
}

Script& Script::ClickMenuTitle(const tk::Dialog& dialog, int position) {
  Do([this, &dialog, position] {
    auto title = backend_.MenuTitleOnScreen(dialog, position);
    // A failed ASSERT leaves only this lambda. The script itself goes on to the next step, the
    // wait for the menu.
    ASSERT_TRUE(title.has_value()) << "menu " << position << " not on screen";
    ClickAt(title->x + title->width / 2, title->y + title->height / 2);
  });
  return WaitUntilMenuOpen(dialog, position);
}

Script& Script::ChooseMenuEntry(const tk::Dialog& dialog, int command, std::string what) {
  // Filled by the wait below and read by the mouse move after it; both steps hold the same
  // rectangle.
  auto at = std::make_shared<tk::Rect>();
  return WaitFor(what + " on screen",
                 [this, &dialog, command, at] {
                   auto entry = backend_.MenuEntryOnScreen(dialog, command);
                   if (entry) *at = *entry;
                   return entry.has_value();
                 })
      .Do([at] { MoveMouseTo(at->x + at->width / 2, at->y + at->height / 2); })
      .WaitFor(
          what + " highlighted",
          [this, &dialog, command] { return backend_.IsMenuEntryHighlighted(dialog, command); })
      .Do([] { PressKey(WXK_RETURN); });
}

Script& Script::ClickMessageBoxButton(Answer answer) {
  WaitUntilMessageBoxReady();
  return Do([this, answer] {
    auto button = ButtonOnScreen(backend_.MessageBoxWindow(), answer);
    ASSERT_TRUE(button.has_value()) << "the message box has no such button";
    ClickAt(button->x + button->width / 2, button->y + button->height / 2);
  });
}

// Separate steps, because the pointer and focus changes arrive as events, which the loop must
// handle between ticks before the key is sent.
Script& Script::PressKeyIn(const tk::Dialog& dialog, int wxKeyCode) {
  Do([this, &dialog] { PointAt(backend_.WindowOf(dialog)); });
  WaitFor("the window of dialog " + std::to_string(dialog.Template().id) + " under the pointer",
          [this, &dialog] { return IsUnderPointer(backend_.WindowOf(dialog)); });
  WaitFor("the window of dialog " + std::to_string(dialog.Template().id) + " to have the keyboard",
          [this, &dialog] { return HasKeyboard(backend_.WindowOf(dialog)); });
  return Do([wxKeyCode] { PressKey(wxKeyCode); });
}

// `heroUnsaved` is decided while the script is built, so the caller must know by then whether the
// question will come.
Script& Script::EndWithEscape(const tk::Dialog& mainWindow, bool heroUnsaved) {
  PressKeyIn(mainWindow, WXK_ESCAPE);
  if (heroUnsaved) ClickMessageBoxButton(Answer::No);
  return *this;
}

void Script::Arm() {
  // A second call changes nothing. That also means a timer that Tick has stopped is not started
  // again.
  if (timer_) return;
  timer_ = new wxTimer();
  timer_->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
  // The first step's timeout runs from here, not from when the script was built.
  stepStarted_ = std::chrono::steady_clock::now();
  // Repeats every 40 ms while an event loop runs; three steps therefore take at least three ticks,
  // about 120 ms.
  timer_->Start(40);
}

void Script::CheckFinalWaits() {
  // Stops at the first action or unmet wait, without running or reporting it; finished() then
  // stays false. With 10 steps and `index_` at 8, two waits that hold bring it to 10. The
  // finished() test must come before `steps_` is indexed.
  while (!aborted_ && !finished() && steps_[index_].condition && steps_[index_].condition()) {
    ++index_;
  }
}

void Script::Tick() {
  // An action may open a modal dialog whose loop keeps ticking; one that only waits for the
  // platform (ChooseInList) must not see the next steps run inside it.
  if (gWaitingInsideAStep) return;
  // Comes before the finished check and leaves the timer running, so each tick can close one more
  // window. No further step runs.
  if (aborted_) {
    // Close whatever is still open, innermost first, until the test's DoModal returns.
    if (wxWindow* box = backend_.MessageBoxWindow()) {
      Dismiss(box);
    } else if (wxWindow* file = backend_.FileDialogWindow()) {
      Dismiss(file);
    } else if (tk::Dialog* top = backend_.TopDialog()) {
      top->EndDialog(tk::kIdCancel);
    }
    return;
  }
  if (finished()) {
    timer_->Stop();
    return;
  }
  // The reference holds only while `steps_` does not grow, so a running action must not append
  // steps.
  Step& step = steps_[index_];
  if (step.condition) {
    if (step.condition()) {
      ++index_;
      stepStarted_ = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - stepStarted_ > kStepTimeout) {
      // The condition is tried before the clock is read, so one that holds at last passes even
      // when the tick comes late.
      Abort("timed out waiting for " + step.what);
    }
    return;
  }
  // Advance first: the action may open a modal dialog whose loop keeps ticking.
  ++index_;
  // Set before the action for the same reason: the call may not return until a dialog closes, and
  // the next wait, ticking inside that dialog, needs a fresh 15 seconds.
  stepStarted_ = std::chrono::steady_clock::now();
  step.action();
}

// Only records the failure and sets the flag; the closing is left to the following ticks. `index_`
// counts from 0 and names the wait that failed.
void Script::Abort(const std::string& why) {
  ADD_FAILURE() << "GUI script stopped at step " << index_ << ": " << why;
  aborted_ = true;
}

void ClickWindow(wxWindow* window) {
  ASSERT_NE(window, nullptr);
  wxRect rect = window->GetScreenRect();
  ClickAt(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

void ClickAt(int x, int y) {
  wxUIActionSimulator input;
  // MouseClick has no position of its own and clicks where the pointer is, so the move must come
  // first.
  input.MouseMove(x, y);
  input.MouseClick();
}

void MoveMouseTo(int x, int y) {
  wxUIActionSimulator().MouseMove(x, y);
}

void PointAt(wxWindow* window) {
  ASSERT_NE(window, nullptr);
  wxRect rect = window->GetScreenRect();
  MoveMouseTo(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

void PressKey(int wxKeyCode, int modifiers) {
  wxUIActionSimulator input;
  input.Char(wxKeyCode, modifiers);
}

// Sends key presses one by one rather than inserting text, so it goes to whatever holds the
// keyboard.
void TypeText(const std::string& asciiText) {
  wxUIActionSimulator input;
  input.Text(asciiText.c_str());
}

std::string ArtifactPath(const std::string& name) {
  return std::string(QUELMAR_BUILD_DIR) + "/" + name;
}

}  // namespace gui

#include <wx/choice.h>

namespace gui {

void ChooseInList(wxWindow* list, int index) {
  auto* choice = dynamic_cast<wxChoice*>(list);
  ASSERT_NE(choice, nullptr);
  // With nothing selected GetSelection gives -1, which is counted as row 0.
  int current = std::max(choice->GetSelection(), 0);
  ClickWindow(choice);
  // The keys go to the popup, so it must be up first. The script's steps wait meanwhile.
  const auto deadline = std::chrono::steady_clock::now() + kStepTimeout;
  // Yield dispatches timer events too, so without the flag Tick would run the next steps from
  // inside this one.
  gWaitingInsideAStep = true;
  while (!IsListOpen(choice) && std::chrono::steady_clock::now() < deadline) {
    // With `true`, a Yield inside another Yield returns quietly instead of asserting.
    wxTheApp->Yield(true);
    wxMilliSleep(5);
  }
  wxTheApp->Yield(true);
  // Cleared before the ASSERT below, which may return: left set, it would hold up the script for
  // good.
  gWaitingInsideAStep = false;
  ASSERT_TRUE(IsListOpen(choice)) << "the list did not open";
  // At most one of the two loops runs. From row 2, index 5 takes three Downs and index 0 two Ups;
  // for the current row Enter alone is sent.
  for (int i = current; i < index; ++i) PressKey(WXK_DOWN);
  for (int i = current; i > index; --i) PressKey(WXK_UP);
  PressKey(WXK_RETURN);
}

}  // namespace gui

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <map>

#include "toolkit/AccessibleNames.h"

namespace gui {
namespace {
using tk::ControlKind;
using tk::wx::FromWx;

// Runs of blanks and line breaks as one blank: a wrapped label breaks its lines itself.
std::string Words(const std::string& text) {
  std::string words;
  for (char c : text) {
    bool blank = c == ' ' || c == '\n' || c == '\r';
    if (!blank) {
      words += c;
    } else if (!words.empty() && words.back() != ' ') {
      // Blanks at the start vanish, but a run at the end leaves one: "  a \n b " becomes "a b ".
      // Both sides of a comparison therefore have to go through here.
      words += ' ';
    }
  }
  return words;
}

bool IsMultiLineEdit(ControlKind kind) {
  return kind == ControlKind::MultiLineEdit || kind == ControlKind::ReadOnlyMultiLineEdit;
}

// A text control's content is its value, not its label. The casts rely on `kind` matching the
// widget's real class.
std::string WidgetText(wxWindow* widget, ControlKind kind) {
  if (kind == ControlKind::Edit || kind == ControlKind::DigitsEdit || IsMultiLineEdit(kind)) {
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
      // Without wxBU_EXACTFIT the best size could be the platform's standard button size, larger
      // than the label needs.
      twin = new wxButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
      break;
    case ControlKind::CheckBox:
      twin = new wxCheckBox(parent, wxID_ANY, label);
      break;
    case ControlKind::RadioButton:
      // wxRB_SINGLE keeps the twin out of the radio group it would otherwise join in the real
      // dialog.
      twin =
          new wxRadioButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, wxRB_SINGLE);
      break;
    default:
      // Tells the caller that this kind is not measured.
      return wxDefaultSize;
  }
  wxSize natural = twin->GetBestSize();
  // The twin is a child of the live dialog's panel, so it must not stay there after measuring.
  twin->Destroy();
  return natural;
}

// The height a label needs to show `text` within `width`, its words wrapped as the label wraps
// them, or 0 when one word alone is wider than that.
int WrappedHeight(wxWindow* label, const std::string& text, int width) {
  // An accented capital and a descender together span the full height of a line.
  const int lineHeight = label->GetTextExtent("Ág").y;
  int lines = 0;
  size_t start = 0;
  // `<=` lets an empty last paragraph count: "a\n" gives two lines, and an empty text gives one.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string paragraph = text.substr(start, end - start);
    std::string line;
    ++lines;
    size_t at = 0;
    while (at < paragraph.size()) {
      size_t blank = paragraph.find(' ', at);
      if (blank == std::string::npos) blank = paragraph.size();
      const std::string word = paragraph.substr(at, blank - at);
      const std::string longer = line.empty() ? word : line + " " + word;
      if (label->GetTextExtent(wxString::FromUTF8(longer)).x <= width) {
        line = longer;
      } else if (line.empty()) {
        return 0;
      } else {
        ++lines;
        line = word;
        // A word moved to a new line has not yet been measured alone.
        if (label->GetTextExtent(wxString::FromUTF8(line)).x > width) return 0;
      }
      at = blank + 1;
    }
    start = end + 1;
  }
  return lines * lineHeight;
}

// A label or group box caption that its rectangle cuts, in the language shown.
void ExpectTextUnclipped(wxWindow* widget, const tk::ControlTemplate& c, const std::string& text) {
  if (text.empty()) return;
  std::string shown = text;
  // An access key's marker is not drawn.
  for (size_t at = shown.find('&'); at != std::string::npos; at = shown.find('&', at + 1)) {
    // The search goes on one past the erased marker, so a doubled one keeps its second character:
    // "A && &B" becomes "A & B".
    shown.erase(at, 1);
  }
  if (c.kind == ControlKind::StaticText) {
    const int needed = WrappedHeight(widget, shown, widget->GetSize().x);
    // The 0 for an overlong word would pass the height check below, so it is tested by itself.
    EXPECT_GT(needed, 0) << "a word of \"" << shown << "\" is wider than its label";
    EXPECT_LE(needed, widget->GetSize().y) << "\"" << shown << "\" clipped";
  } else if (c.kind == ControlKind::GroupBox) {
    // The frame's corner and a little room on either side of the caption.
    const int room = widget->GetSize().x - 2 * widget->FromDIP(8);
    // At a scale of 1, a box 200 pixels wide leaves 184 for its caption.
    EXPECT_LE(widget->GetTextExtent(wxString::FromUTF8(shown)).x, room)
        << "caption \"" << shown << "\" clipped";
  }
}

}  // namespace

void ExpectLaidOutAsTemplate(const TestBackend& backend, const tk::Dialog& dialog) {
  SCOPED_TRACE("dialog " + std::to_string(dialog.Template().id));
  const auto& controls = dialog.Controls();
  std::vector<std::pair<int, wxRect>> solid;
  for (size_t i = 0; i < controls.size(); ++i) {
    const tk::ControlState& state = controls[i];
    const tk::ControlTemplate& c = *state.control;
    // State and widget are paired by position in the list, not by id.
    wxWindow* widget = backend.ControlWindowAt(dialog, static_cast<int>(i));
    SCOPED_TRACE("control " + std::to_string(c.id) + " \"" + c.text + "\"");
    ASSERT_NE(widget, nullptr);
    wxWindow* panel = widget->GetParent();
    wxPoint at = panel->ConvertDialogToPixels(wxPoint(c.rect.x, c.rect.y));
    // Converts both corners instead of the size, so controls sharing an edge in the template share
    // it in pixels. At 1.5 pixels per unit with fractions dropped, x 1 and width 3 give edges 1
    // and 6, a width of 5, where converting 3 alone would give 4.
    wxPoint end =
        panel->ConvertDialogToPixels(wxPoint(c.rect.x + c.rect.width, c.rect.y + c.rect.height));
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
      // Must be an ASSERT: the loop below indexes `state.items` by the widget's count.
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
      if (IsMultiLineEdit(c.kind)) {
        // The widget shows line feeds where the program keeps CR LF.
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n"))
          text.erase(at, 1);
      }
      if (c.kind == ControlKind::StaticText) {
        EXPECT_EQ(Words(WidgetText(widget, c.kind)), Words(text));
      } else {
        EXPECT_EQ(WidgetText(widget, c.kind), text);
      }
    }
    EXPECT_EQ(widget->IsEnabled(), state.enabled);
    if (c.kind == ControlKind::StaticText || c.kind == ControlKind::GroupBox) {
      // Takes the program's text, since the widget's label may already contain the breaks of its
      // own wrapping.
      ExpectTextUnclipped(widget, c, state.text);
    }
    if (wxSize natural = NaturalSize(widget, c); natural != wxDefaultSize) {
      EXPECT_LE(natural.x, widget->GetSize().x) << "text clipped";
      EXPECT_LE(natural.y, widget->GetSize().y) << "text clipped";
    }
    // Group boxes enclose other controls, so they would always count as overlapping.
    if (c.kind != ControlKind::GroupBox) solid.push_back({c.id, widget->GetRect()});
  }
  // `b` starts after `a`, so each pair is checked once and no control against itself.
  for (size_t a = 0; a < solid.size(); ++a) {
    for (size_t b = a + 1; b < solid.size(); ++b) {
      EXPECT_FALSE(solid[a].second.Intersects(solid[b].second))
          << "controls " << solid[a].first << " and " << solid[b].first << " overlap";
    }
  }
  ExpectNamedForScreenReaders(backend, dialog);
}

void ExpectNamedForScreenReaders(const TestBackend& backend, const tk::Dialog& dialog) {
  SCOPED_TRACE("names in dialog " + std::to_string(dialog.Template().id));
  std::map<std::string, int> names;  // of the controls a person reaches, to their ids
  const auto& controls = dialog.Controls();
  for (size_t i = 0; i < controls.size(); ++i) {
    const tk::ControlTemplate& c = *controls[i].control;
    SCOPED_TRACE("control " + std::to_string(c.id) + " \"" + c.text + "\"");
    wxWindow* widget = backend.ControlWindowAt(dialog, static_cast<int>(i));
    ASSERT_NE(widget, nullptr);
    const std::string name = AccessibleNameOf(widget);
    EXPECT_EQ(name, tk::AccessibleName(dialog.Template(), i));
    // Captions and other passive controls may share a name or have none; only their match with the
    // template is checked.
    if (!tk::IsInteractive(c.kind)) continue;
    EXPECT_FALSE(name.empty()) << "no accessible name";
    // On a duplicate, emplace keeps the first entry and returns it, so the message can name the
    // earlier control: with ids 10 and 12 under one name, the failure at 12 reports 10.
    auto [other, unique] = names.emplace(name, c.id);
    EXPECT_TRUE(unique) << "accessible name \"" << name << "\" also of control " << other->second;
  }
}

}  // namespace gui
