/*
 * Runs a benchmark's body inside the modal loop of the real main window. InShownMainWindow starts
 * a timer and blocks in DoModal; the timer's handler looks up the sheet with Widget, lets the
 * window come to rest with Settle, runs the body and ends the dialog.
 */
#include "RealWindow.h"

#include <gtk/gtk.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <thread>

#include "BenchOptions.h"
#include "resources/ResourceIds.h"
#include "toolkit/wx/DialogWindow.h"

namespace bench {

void Settle(std::chrono::milliseconds period) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + period;
  while (Clock::now() < until) {
    // The call does not block; when nothing was pending, the short sleep keeps the loop from
    // spinning.
    if (!g_main_context_iteration(nullptr, FALSE)) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
}

wxWindow* Widget(const tk::wx::WxBackend& backend, const tk::Dialog& dialog, int id) {
  for (const tk::wx::DialogWindow* window : backend.OnScreen().dialogs) {
    if (&window->dialog() == &dialog) return window->WidgetAt(dialog.IndexOf(id));
  }
  return nullptr;
}

void InShownMainWindow(benchmark::State& bench, const InWindow& run) {
  if (!Options().haveDisplay) {
    bench.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  tk::wx::WxBackend backend;
  quelmar::GameState state;
  quelmar::MainDialog dialog(state, 5u);
  bool ran = false;
  wxTimer shown;
  shown.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    wxWindow* sheet = Widget(backend, dialog, quelmar::ids::main::SheetEdit);
    if (ran || !sheet || !gtk_widget_get_mapped(sheet->GetHandle())) return;
    // Set before Settle and the body, which may handle events themselves: a further tick must not
    // start the body again.
    ran = true;
    shown.Stop();
    Settle(std::chrono::milliseconds(300));
    run(backend, dialog, state);
    dialog.EndDialog(tk::kIdCancel);
  });
  shown.Start(20);
  dialog.DoModal();
  if (!ran) bench.SkipWithError("the main window never showed");
}

}  // namespace bench
