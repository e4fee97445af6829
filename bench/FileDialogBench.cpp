// The open dialog on a folder of 10,000 files: the program's, whose filters also match the
// names' bytes (a name that is not UTF-8 is listed by its own bytes), against GTK's own chooser
// with the plain pattern filter, opened alternately. Each is timed until it has listed the
// folder: until the process's CPU time stops growing.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <wx/filedlg.h>
#include <wx/timer.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchOptions.h"
#include "BenchStats.h"
#include "toolkit/wx/Look.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFiles = 10000;

const std::string& LargeFolder() {
  static const std::string folder = [] {
    namespace fs = std::filesystem;
    const fs::path path = fs::path(QUELMAR_BENCH_TMP) / "folder_10000";
    fs::create_directories(path);
    for (int i = 0; i < kFiles; ++i) {
      // One in ten a hero, the rest other files, as a documents folder holds.
      const fs::path file = path / ("subor " + std::to_string(i) + (i % 10 ? ".txt" : ".hero"));
      if (!fs::exists(file)) std::ofstream(file) << i;
    }
    return path.string();
  }();
  return folder;
}

double CpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct Listing {
  double wallMs = 0;  // from the call to show it to the last CPU time spent
  double cpuMs = 0;
};

// Shown until 300 ms pass without a busy tick; GTK lists the folder on its threads and in idle
// steps of the main loop, so the last busy tick is when the listing is done.
Listing OpenOnce(bool bytesFilter) {
  wxFileDialog dialog(nullptr, "Otvoriť", wxString(), wxString(), "Hrdina (*.hero)|*.hero",
                      wxFD_OPEN);
  tk::wx::StartFileDialogIn(dialog, LargeFolder());
  if (bytesFilter) tk::wx::MatchFiltersOnNamesBytes(dialog, {"*.hero"});
  const Clock::time_point start = Clock::now();
  const double cpuStart = CpuMs();
  Listing listing;
  double lastCpu = cpuStart;
  double tickCpu = cpuStart;
  Clock::time_point lastBusy = start;
  wxTimer watch;
  watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    const double cpu = CpuMs();
    const Clock::time_point now = Clock::now();
    // A tick of 10 ms with more than half a millisecond of work is still busy; what the
    // dialog does when idle is far less.
    const bool busy = cpu - tickCpu > 0.5;
    tickCpu = cpu;
    if (busy) {
      lastCpu = cpu;
      lastBusy = now;
    } else if (now - lastBusy > std::chrono::milliseconds(300)) {
      watch.Stop();
      dialog.EndModal(wxID_CANCEL);
    }
  });
  watch.Start(10);
  dialog.ShowModal();
  listing.wallMs = std::chrono::duration<double, std::milli>(lastBusy - start).count();
  listing.cpuMs = lastCpu - cpuStart;
  return listing;
}

void OpenDialogAgainstPlainFilter(benchmark::State& bench) {
  if (!Options().haveDisplay) {
    bench.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  // The chooser keeps its settings through dconf, which on a virtual display without a session
  // bus fails and is tried again and again: the dialog would never be idle.
  setenv("GSETTINGS_BACKEND", "memory", 0);
  LargeFolder();
  std::vector<double> wall[2], cpu[2];
  const int runs = std::max(1, Options().clickRuns / 5);
  for (auto _ : bench) {
    for (int run = -1; run < runs; ++run) {
      for (int k = 0; k < 2; ++k) {
        const int which = (run + k) % 2;
        const Listing listing = OpenOnce(which == 0);
        if (run < 0) continue;
        wall[which].push_back(listing.wallMs);
        cpu[which].push_back(listing.cpuMs);
      }
    }
    bench.SetIterationTime(Median(wall[0]) / 1e3);
  }
  auto& c = bench.counters;
  const std::vector<double> wallRatios = Ratios(wall[0], wall[1]);
  const std::vector<double> cpuRatios = Ratios(cpu[0], cpu[1]);
  c["wall_ratio"] = Median(wallRatios);
  c["wall_q1"] = Quantile(wallRatios, 0.25);
  c["wall_q3"] = Quantile(wallRatios, 0.75);
  c["cpu_ratio"] = Median(cpuRatios);
  c["cpu_q1"] = Quantile(cpuRatios, 0.25);
  c["cpu_q3"] = Quantile(cpuRatios, 0.75);
  c["goal"] = 1.00;
  c["cpu_ms"] = Median(cpu[0]);
  c["plain_ms"] = Median(wall[1]);
  c["plain_cpu_ms"] = Median(cpu[1]);
  c["runs"] = static_cast<double>(wall[0].size());
}

}  // namespace

void RegisterFileDialogBenchmark() {
  benchmark::RegisterBenchmark("window/real/open_dialog_10000_files_vs_plain_filter",
                               OpenDialogAgainstPlainFilter)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
