// The real main window on the display: from a real click on "Generuj 1. úroveň" (XTest) to the
// sheet edit drawing the new text.

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <poll.h>

#include <chrono>
#include <thread>

#include "BenchOptions.h"
#include "RealWindow.h"
#include "app/MainDialog.h"
#include "character/GameState.h"
#include "resources/ResourceIds.h"
#include "toolkit/wx/DialogWindow.h"
#include "toolkit/wx/WxBackend.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <string>
#include <vector>

#include "BenchHeroes.h"
#include "BenchStats.h"
#include "sheet/CharacterSheet.h"

// Last: Xlib's macros (None, Status) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <gdk/gdkx.h>

namespace bench {
namespace {

namespace m = quelmar::ids::main;
using Clock = std::chrono::steady_clock;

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
  InShownMainWindow(bench, [&](tk::wx::WxBackend& backend, quelmar::MainDialog& dialog,
                               quelmar::GameState&) { ClickGenerate(bench, backend, dialog); });
}

// What the user sees of a click: the sheet's pixels changed on the screen, as the X server
// reports drawing into the sheet's part of its top-level window.
class SheetDamage {
 public:
  SheetDamage(Display* display, wxWindow* sheet) : display_(display) {
    int error = 0;
    if (!XDamageQueryExtension(display_, &event_, &error)) return;
    GtkWidget* top = gtk_widget_get_toplevel(sheet->GetHandle());
    GtkAllocation area;
    gtk_widget_get_allocation(sheet->GetHandle(), &area);
    int x = 0;
    int y = 0;
    gtk_widget_translate_coordinates(sheet->GetHandle(), top, 0, 0, &x, &y);
    area_ = {x, y, area.width, area.height};
    damage_ = XDamageCreate(display_, gdk_x11_window_get_xid(gtk_widget_get_window(top)),
                            XDamageReportRawRectangles);
    XSync(display_, False);
  }
  ~SheetDamage() {
    if (damage_) XDamageDestroy(display_, damage_);
    XSync(display_, True);
  }
  bool ok() const { return damage_ != 0; }

  // Whether the sheet was drawn into since the last call.
  bool Drawn() {
    bool drawn = false;
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != event_ + XDamageNotify) continue;
      const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (d.damage != damage_) continue;
      const XRectangle& r = d.area;
      drawn = drawn || (r.x < area_.x + area_.width && area_.x < r.x + r.width &&
                        r.y < area_.y + area_.height && area_.y < r.y + r.height);
    }
    return drawn;
  }

 private:
  struct Area {
    int x, y, width, height;
  };
  Display* display_;
  int event_ = 0;
  Damage damage_ = 0;
  Area area_{};
};

// The floor of a click: a bare frame with a button and a read-only multi-line edit of the
// sheet's size, whose click sets a level-one sheet text.
class BareSheetFrame : public wxFrame {
 public:
  BareSheetFrame(const wxSize& sheetSize, const wxSize& buttonSize, std::vector<wxString> texts)
      : wxFrame(nullptr, wxID_ANY, "Bare sheet", wxPoint(0, 450)), texts_(std::move(texts)) {
    auto* panel = new wxPanel(this);
    button = new wxButton(panel, wxID_ANY, wxString::FromUTF8("Generuj 1. úroveň"),
                          wxPoint(10, 10), buttonSize, wxBU_EXACTFIT);
    sheet = new wxTextCtrl(panel, wxID_ANY, "", wxPoint(20 + buttonSize.x, 10), sheetSize,
                           wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
    button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
      sheet->ChangeValue(texts_[next_++ % texts_.size()]);
    });
    SetClientSize(sheetSize.x + buttonSize.x + 30, sheetSize.y + 20);
  }
  wxButton* button = nullptr;
  wxTextCtrl* sheet = nullptr;

 private:
  std::vector<wxString> texts_;
  std::size_t next_ = 0;
};

// One click on `button` until `damage` sees the sheet drawn, in milliseconds; `reset` empties
// the sheet first, so every click changes what it shows. Negative when nothing was drawn.
template <typename Reset>
double TimeClick(Display* display, wxWindow* button, SheetDamage& damage, Reset reset) {
  const wxPoint centre = button->GetScreenRect().GetPosition() + button->GetSize() / 2;
  XTestFakeMotionEvent(display, -1, centre.x, centre.y, 0);
  XFlush(display);
  reset();
  Settle(std::chrono::milliseconds(40));
  damage.Drawn();
  const Clock::time_point start = Clock::now();
  XTestFakeButtonEvent(display, 1, True, 0);
  XTestFakeButtonEvent(display, 1, False, 0);
  XFlush(display);
  const Clock::time_point deadline = start + std::chrono::seconds(5);
  while (Clock::now() < deadline) {
    if (damage.Drawn()) return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!g_main_context_iteration(nullptr, FALSE)) {
      pollfd fd{ConnectionNumber(display), POLLIN, 0};
      poll(&fd, 1, 1);
    }
  }
  return -1;
}

void ClickAgainstBare(benchmark::State& bench, tk::wx::WxBackend& backend,
                      quelmar::MainDialog& dialog) {
  Display* display = XOpenDisplay(nullptr);
  wxWindow* sheet = Widget(backend, dialog, m::SheetEdit);
  wxWindow* button = Widget(backend, dialog, m::GenerateButton);
  if (!display || !sheet || !button) {
    bench.SkipWithError("no main window on the display");
    if (display) XCloseDisplay(display);
    return;
  }
  if (dialog.ControlText(m::NameEdit).empty()) dialog.UserEditText(m::NameEdit, "Boris");
  // Top left, the bare frame below it: neither hides the other's sheet.
  wxGetTopLevelParent(sheet)->Move(0, 0);
  std::vector<wxString> texts;
  for (int i = 0; i < 2; ++i) {
    quelmar::GameState state;
    state.random.Seed(static_cast<std::uint32_t>(i + 1));
    quelmar::MakeBenchHero(state, 0, 0, "Boris", 1);
    std::string text = quelmar::BuildCharacterSheet(state.hero, state.classes);
    std::erase(text, '\r');
    texts.push_back(wxString::FromUTF8(text));
  }
  auto* bare = new BareSheetFrame(sheet->GetSize(), button->GetSize(), texts);
  bare->Show();
  Settle(std::chrono::milliseconds(400));
  {
    SheetDamage ours(display, sheet);
    SheetDamage floor(display, bare->sheet);
    if (!ours.ok() || !floor.ok()) {
      bench.SkipWithError("no X damage extension");
    } else {
      std::vector<double> ourMs, bareMs;
      const int runs = Options().clickRuns;
      for (auto _ : bench) {
        for (int run = -1; run < runs && !bench.error_occurred(); ++run) {
          for (int k = 0; k < 2; ++k) {
            const bool first = (run + k) % 2 == 0;
            const double ms =
                first ? TimeClick(display, button, ours,
                                  [&] { dialog.SetControlText(m::SheetEdit, ""); })
                      : TimeClick(display, bare->button, floor,
                                  [&] { bare->sheet->ChangeValue(""); });
            if (ms < 0) {
              bench.SkipWithError("a click showed no sheet within five seconds");
              break;
            }
            if (run >= 0) (first ? ourMs : bareMs).push_back(ms);
          }
        }
        bench.SetIterationTime(Median(ourMs) / 1e3);
      }
      if (!bench.error_occurred()) {
        const std::vector<double> ratios = Ratios(ourMs, bareMs);
        auto& c = bench.counters;
        c["ratio"] = Median(ratios);
        c["ratio_q1"] = Quantile(ratios, 0.25);
        c["ratio_q3"] = Quantile(ratios, 0.75);
        c["goal"] = 1.10;
        c["ms_q1"] = Quantile(ourMs, 0.25);
        c["ms_q3"] = Quantile(ourMs, 0.75);
        c["bare_ms"] = Median(bareMs);
        c["bare_ms_q1"] = Quantile(bareMs, 0.25);
        c["bare_ms_q3"] = Quantile(bareMs, 0.75);
        c["runs"] = static_cast<double>(ourMs.size());
      }
    }
  }
  bare->Destroy();
  XCloseDisplay(display);
}

void GenerateClickAgainstBare(benchmark::State& bench) {
  InShownMainWindow(bench, [&](tk::wx::WxBackend& backend, quelmar::MainDialog& dialog,
                               quelmar::GameState&) { ClickAgainstBare(bench, backend, dialog); });
}

}  // namespace

void RegisterRealWindowBenchmarks() {
  // A real click on "Generuj 1. úroveň" to the sheet's pixels changed on the screen (X
  // damage), alternately with the bare frame's; Time is the program's median.
  benchmark::RegisterBenchmark("window/real/generate_click_vs_bare", GenerateClickAgainstBare)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("window/real/generate_click_to_sheet_drawn",
                               GenerateClickInRealWindow)
      ->Iterations(Options().clickRuns)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
