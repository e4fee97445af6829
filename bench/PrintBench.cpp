// The print preview of a level-36 hero in the real window: from the print command to the page
// drawn on the preview's canvas. Where a test queue is given (scripts/bench.sh starts a CUPS of
// its own and names it in QUELMAR_BENCH_QUEUE, its folder of kept documents in
// QUELMAR_BENCH_PRINTED), also the print from the preview until the queue has the document.

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <wx/print.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "BenchHeroes.h"
#include "BenchOptions.h"
#include "RealWindow.h"
#include "app/MainDialog.h"
#include "character/GameState.h"
#include "resources/ResourceIds.h"
#include "toolkit/wx/DialogWindow.h"
#include "toolkit/wx/WxBackend.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;


bool HandleEventsUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  while (!done() && Clock::now() < deadline) g_main_context_iteration(nullptr, FALSE);
  return done();
}

wxPrintPreviewBase* PreviewOf(wxFrame* frame) {
  auto* preview = static_cast<wxPreviewFrame*>(frame);
  return preview && preview->GetControlBar() ? preview->GetControlBar()->GetPrintPreview()
                                             : nullptr;
}

// Opens the preview through the print command and waits until its canvas has drawn the page.
wxFrame* OpenPreview(tk::wx::WxBackend& backend, quelmar::MainDialog& dialog) {
  dialog.UserMenuCommand(quelmar::ids::cmd::Print);
  wxFrame* frame = backend.OnScreen().printPreview;
  wxPrintPreviewBase* preview = PreviewOf(frame);
  if (!preview || !preview->GetCanvas()) return nullptr;
  auto painted = std::make_shared<bool>(false);
  // Before the canvas's own handler, which renders the page and draws it; the loop looks only
  // once the whole paint is done.
  preview->GetCanvas()->Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
    *painted = true;
    event.Skip();
  });
  return HandleEventsUntil([&] { return *painted; }, std::chrono::seconds(5)) ? frame : nullptr;
}

bool ClosePreview(tk::wx::WxBackend& backend, wxFrame* frame) {
  frame->Close(true);
  return HandleEventsUntil([&] { return backend.OnScreen().printPreview == nullptr; },
                           std::chrono::seconds(5));
}

std::size_t DocumentsIn(const fs::path& folder) {
  std::size_t count = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension().empty()) ++count;  // N, not N.title or N.part
  }
  return count;
}

// The main window with a level-36 wizard (the longest sheet), once it is on the display.
void WithLevel36Hero(benchmark::State& bench,
                     const std::function<void(tk::wx::WxBackend&, quelmar::MainDialog&)>& run) {
  InShownMainWindow(bench, [&](tk::wx::WxBackend& backend, quelmar::MainDialog& dialog,
                               quelmar::GameState& state) {
    dialog.UserClick(quelmar::ids::main::GenerateButton);
    state.random.Seed(36);
    quelmar::MakeBenchHero(state, quelmar::Human, quelmar::Wizard, "Ľudmila Ťažká",
                           quelmar::kMaxLevel, 1);
    Settle(std::chrono::milliseconds(100));
    run(backend, dialog);
  });
}

void PreviewOpenedToDrawn(benchmark::State& bench) {
  WithLevel36Hero(bench, [&](tk::wx::WxBackend& backend, quelmar::MainDialog& dialog) {
    for (auto _ : bench) {
      wxFrame* frame = OpenPreview(backend, dialog);
      bench.PauseTiming();
      if (!frame || !ClosePreview(backend, frame)) {
        bench.SkipWithError("the preview did not draw its page, or did not close");
        break;
      }
      Settle(std::chrono::milliseconds(50));
      bench.ResumeTiming();
    }
  });
}

void PrintToTestQueue(benchmark::State& bench, std::string queue, fs::path printed) {
  WithLevel36Hero(bench, [&](tk::wx::WxBackend& backend, quelmar::MainDialog& dialog) {
    for (auto _ : bench) {
      bench.PauseTiming();
      wxFrame* frame = OpenPreview(backend, dialog);
      wxPrintPreviewBase* preview = PreviewOf(frame);
      if (!preview) {
        bench.SkipWithError("the preview did not draw its page");
        break;
      }
      // Without the dialog, to the queue named: what the dialog's Print does once chosen.
      preview->GetPrintDialogData().GetPrintData().SetPrinterName(queue);
      const std::size_t before = DocumentsIn(printed);
      bench.ResumeTiming();
      const bool sent = preview->Print(false);
      const bool kept = sent && HandleEventsUntil([&] { return DocumentsIn(printed) > before; },
                                                  std::chrono::seconds(20));
      bench.PauseTiming();
      if (!kept) {
        bench.SkipWithError("the queue got no document");
        break;
      }
      if (!ClosePreview(backend, frame)) {
        bench.SkipWithError("the preview did not close");
        break;
      }
      bench.ResumeTiming();
    }
  });
}

}  // namespace

void RegisterPrintBenchmarks() {
  benchmark::RegisterBenchmark("window/real/print_preview_level_36_opened_to_drawn",
                               PreviewOpenedToDrawn)
      ->Iterations(Options().clickRuns)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  const char* queue = std::getenv("QUELMAR_BENCH_QUEUE");
  const char* printed = std::getenv("QUELMAR_BENCH_PRINTED");
  if (queue && printed) {
    benchmark::RegisterBenchmark("window/real/print_level_36_to_test_queue", PrintToTestQueue,
                                 std::string(queue), fs::path(printed))
        ->Iterations(std::max(1, Options().clickRuns / 4))
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace bench
