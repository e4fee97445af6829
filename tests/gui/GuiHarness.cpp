#include "GuiHarness.h"

#include <gtest/gtest.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/window.h>
#include <wx/app.h>

namespace gui {
namespace {
constexpr auto kStepTimeout = std::chrono::seconds(15);
}

Script::Script(tk::wx::WxBackend& backend) : backend_(backend) {}

Script::~Script() {
  if (timer_) {
    timer_->Stop();
    delete timer_;
  }
  backend_.onShown = nullptr;
}

Script& Script::Do(std::function<void()> action) {
  steps_.push_back({std::move(action), nullptr, {}});
  return *this;
}

Script& Script::WaitFor(std::string what, std::function<bool()> condition) {
  steps_.push_back({nullptr, std::move(condition), std::move(what)});
  return *this;
}

Script& Script::Pause(int milliseconds) {
  auto until = std::make_shared<std::chrono::steady_clock::time_point>();
  Do([until, milliseconds] {
    *until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  });
  return WaitFor("a pause", [until] { return std::chrono::steady_clock::now() >= *until; });
}

void Script::Arm() {
  backend_.onShown = [this](tk::Dialog&) {
    if (timer_) return;
    timer_ = new wxTimer();
    timer_->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
    stepStarted_ = std::chrono::steady_clock::now();
    timer_->Start(40);
  };
}

void Script::Tick() {
  if (aborted_) {
    // Close whatever is still open, innermost first, until the test's DoModal returns.
    if (tk::Dialog* top = backend_.TopDialog()) top->EndDialog(tk::IDCANCEL);
    return;
  }
  if (finished()) {
    timer_->Stop();
    return;
  }
  Step& step = steps_[index_];
  if (step.condition) {
    if (step.condition()) {
      ++index_;
      stepStarted_ = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - stepStarted_ > kStepTimeout) {
      Abort("timed out waiting for " + step.what);
    }
    return;
  }
  // Advance first: the action may open a modal dialog whose loop keeps ticking.
  ++index_;
  stepStarted_ = std::chrono::steady_clock::now();
  step.action();
}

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
  input.MouseMove(x, y);
  input.MouseClick();
}

void PressKey(int wxKeyCode) {
  wxUIActionSimulator input;
  input.Char(wxKeyCode);
}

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
  int current = std::max(choice->GetSelection(), 0);
  ClickWindow(choice);
  wxMilliSleep(300);
  wxYield();
  for (int i = current; i < index; ++i) PressKey(WXK_DOWN);
  for (int i = current; i > index; --i) PressKey(WXK_UP);
  PressKey(WXK_RETURN);
}

}  // namespace gui
