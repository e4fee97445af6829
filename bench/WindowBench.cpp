// The real main window on the display: from a real click on "Generuj 1. úroveň" (XTest) to the
// sheet edit drawing the new text.

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <chrono>
#include <thread>

#include "BenchOptions.h"
#include "app/MainDialog.h"
#include "character/GameState.h"
#include "resources/ResourceIds.h"
#include "toolkit/wx/DialogWindow.h"
#include "toolkit/wx/WxBackend.h"

// Last: Xlib's macros (None, Status) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace bench {
namespace {

namespace m = quelmar::ids::main;
using Clock = std::chrono::steady_clock;

// Handles pending events for a while, so the window is drawn and quiet.
void Settle(std::chrono::milliseconds period) {
  const Clock::time_point until = Clock::now() + period;
  while (Clock::now() < until) {
    if (!g_main_context_iteration(nullptr, FALSE)) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
}

// The widget of a control of the dialog while its window is on screen, else null.
wxWindow* Widget(const tk::wx::WxBackend& backend, const tk::Dialog& dialog, int id) {
  for (const tk::wx::DialogWindow* window : backend.OnScreen().dialogs) {
    if (&window->dialog() == &dialog) return window->WidgetAt(dialog.IndexOf(id));
  }
  return nullptr;
}

// Set by every drawing of the sheet edit that shows some text.
struct SheetDrawn {
  GtkTextBuffer* buffer = nullptr;
  bool withText = false;
  static gboolean OnDraw(GtkWidget*, cairo_t*, gpointer self) {
    auto* drawn = static_cast<SheetDrawn*>(self);
    if (gtk_text_buffer_get_char_count(drawn->buffer) > 0) drawn->withText = true;
    return FALSE;
  }
};

void ClickGenerate(benchmark::State& bench, tk::wx::WxBackend& backend,
                   quelmar::MainDialog& dialog) {
  Display* display = XOpenDisplay(nullptr);
  auto* sheet = static_cast<wxTextCtrl*>(Widget(backend, dialog, m::SheetEdit));
  wxWindow* button = Widget(backend, dialog, m::GenerateButton);
  if (!display || !sheet || !button) {
    bench.SkipWithError("no main window on the display");
    if (display) XCloseDisplay(display);
    return;
  }
  if (dialog.ControlText(m::NameEdit).empty()) dialog.UserEditText(m::NameEdit, "Boris");
  GtkWidget* view = sheet->GetConnectWidget();
  SheetDrawn drawn{gtk_text_view_get_buffer(GTK_TEXT_VIEW(view))};
  const gulong handler =
      g_signal_connect_after(view, "draw", G_CALLBACK(&SheetDrawn::OnDraw), &drawn);
  const wxPoint centre = button->GetScreenRect().GetPosition() + button->GetSize() / 2;
  XTestFakeMotionEvent(display, -1, centre.x, centre.y, 0);
  XFlush(display);
  Settle(std::chrono::milliseconds(300));

  for (auto _ : bench) {
    bench.PauseTiming();
    // An empty sheet first, so every click shows a text that differs from what is there.
    dialog.SetControlText(m::SheetEdit, "");
    Settle(std::chrono::milliseconds(30));
    drawn.withText = false;
    bench.ResumeTiming();

    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (!drawn.withText && Clock::now() < deadline) g_main_context_iteration(nullptr, FALSE);
    if (!drawn.withText) {
      bench.SkipWithError("the click showed no sheet within five seconds");
      break;
    }
  }
  g_signal_handler_disconnect(view, handler);
  XCloseDisplay(display);
  if (!bench.error_occurred() && dialog.state().hero.level != 1) {
    bench.SkipWithError("the click made no hero");
  }
}

void GenerateClickInRealWindow(benchmark::State& bench) {
  if (!Options().haveDisplay) {
    bench.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  tk::wx::WxBackend backend;
  quelmar::GameState state;
  quelmar::MainDialog dialog(state, 5u);
  bool ran = false;
  // Once the main window is on the display, the clicks run inside its event loop.
  wxTimer shown;
  shown.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    wxWindow* sheet = Widget(backend, dialog, m::SheetEdit);
    if (ran || !sheet || !gtk_widget_get_mapped(sheet->GetHandle())) return;
    ran = true;
    shown.Stop();
    Settle(std::chrono::milliseconds(300));
    ClickGenerate(bench, backend, dialog);
    dialog.EndDialog(tk::kIdCancel);
  });
  shown.Start(20);
  dialog.DoModal();
  if (!ran) bench.SkipWithError("the main window never showed");
}

}  // namespace

void RegisterRealWindowBenchmarks() {
  benchmark::RegisterBenchmark("window/real/generate_click_to_sheet_drawn",
                               GenerateClickInRealWindow)
      ->Iterations(Options().clickRuns)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
