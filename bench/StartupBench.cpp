// Start-up of the program against the bare reference window, started alternately: the time to
// the first mapped main window, the CPU time spent by then and the peak memory, as medians and
// as ratios to the reference.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchOptions.h"
#include "StartupProbe.h"
#include "app/MainDialog.h"
#include "reference/ReferenceShape.h"
#include "resources/Templates.h"
#include "toolkit/Template.h"

namespace bench {
namespace {

int CountCommands(const std::vector<tk::MenuItemTemplate>& items) {
  int count = 0;
  for (const auto& item : items) {
    if (item.kind == tk::MenuItemTemplate::Kind::Command) ++count;
    count += CountCommands(item.children);
  }
  return count;
}

// What the main window is made of, counted as the reference counts it.
WindowShape MainWindowShape() {
  using tk::ControlKind;
  const tk::DialogTemplate& t = quelmar::resources::MainDialogTemplate();
  WindowShape shape;
  for (const auto& c : t.controls) {
    switch (c.kind) {
      case ControlKind::PushButton:
      case ControlKind::DefPushButton:
        ++shape.pushButtons;
        break;
      case ControlKind::RadioButton:
        ++shape.radioButtons;
        break;
      case ControlKind::CheckBox:
        ++shape.checkBoxes;
        break;
      case ControlKind::DropDownList:
        ++shape.dropDownLists;
        break;
      case ControlKind::Edit:
      case ControlKind::DigitsEdit:
        ++shape.edits;
        break;
      case ControlKind::ReadOnlyMultiLineEdit:
      case ControlKind::MultiLineEdit:
        ++shape.multiLineEdits;
        break;
      case ControlKind::GroupBox:
        ++shape.groupBoxes;
        break;
      case ControlKind::StaticText:
        ++shape.staticTexts;
        break;
    }
  }
  shape.menuTitles = t.menu ? static_cast<int>(t.menu->items.size()) : 0;
  // The editors' entries come in at start, as the window opens.
  shape.menuCommands = t.menu ? CountCommands(t.menu->items) : 0;
  shape.menuCommands += static_cast<int>(quelmar::Editors().size());
  return shape;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of the ratios of the runs made one after the other: the load of the machine moves
// between runs, much less between two neighbours.
double MedianRatio(const std::vector<double>& ours, const std::vector<double>& bare) {
  std::vector<double> ratios;
  for (size_t i = 0; i < ours.size() && i < bare.size(); ++i) ratios.push_back(ours[i] / bare[i]);
  return Median(ratios);
}

struct Series {
  std::vector<double> wall, cpu, peak;
  void Add(const StartupSample& s) {
    wall.push_back(s.wallMs);
    cpu.push_back(s.cpuMs);
    peak.push_back(s.peakMiB);
  }
};

// One start of each first, untimed, so both find their libraries in the page cache; then
// `Options().startupRuns` of each, alternating, and which goes first alternates too. False,
// with the benchmark told, when a start fails.
struct Start {
  std::string program;
  std::vector<std::string> variables;
};
bool Alternate(benchmark::State& bench, const Start (&starts)[2], Series (&series)[2]) {
  std::string error;
  for (auto _ : bench) {
    for (int run = -1; run < Options().startupRuns; ++run) {
      for (int k = 0; k < 2; ++k) {
        const int which = (run + k) % 2 == 0 ? 0 : 1;
        auto sample = MeasureStartup(starts[which].program, QUELMAR_SOURCE_DIR, error,
                                     starts[which].variables);
        if (!sample) {
          bench.SkipWithError(error.c_str());
          return false;
        }
        if (run >= 0) series[which].Add(*sample);
      }
    }
    bench.SetIterationTime(Median(series[0].wall) / 1e3);
  }
  return true;
}

void StartupAgainstBare(benchmark::State& bench) {
  if (MainWindowShape() != kReferenceShape) {
    bench.SkipWithError("the reference window no longer has the main window's controls");
    return;
  }
  Series series[2];
  if (!Alternate(bench, {{Options().startupProgram, {}}, {QUELMAR_BARE_REFERENCE, {}}}, series)) {
    return;
  }
  const Series& ours = series[0];
  const Series& bare = series[1];
  auto& c = bench.counters;
  c["wall_ratio"] = MedianRatio(ours.wall, bare.wall);
  c["cpu_ratio"] = MedianRatio(ours.cpu, bare.cpu);
  c["memory_ratio"] = MedianRatio(ours.peak, bare.peak);
  c["bare_wall_ms"] = Median(bare.wall);
  c["cpu_ms"] = Median(ours.cpu);
  c["bare_cpu_ms"] = Median(bare.cpu);
  c["peak_MiB"] = Median(ours.peak);
  c["bare_peak_MiB"] = Median(bare.peak);
  c["runs"] = static_cast<double>(ours.wall.size());
}

// The same program started in Czech, with its catalogue, and in Slovak, its source language:
// what choosing a language costs at start.
void CzechAgainstSlovak(benchmark::State& bench) {
  const std::vector<std::string> unset = {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES="};
  auto in = [&unset](const char* locale) {
    std::vector<std::string> variables = unset;
    variables.push_back(std::string("LANG=") + locale);
    return variables;
  };
  Series series[2];
  if (!Alternate(bench,
                 {{Options().startupProgram, in("cs_CZ.UTF-8")},
                  {Options().startupProgram, in("sk_SK.UTF-8")}},
                 series)) {
    return;
  }
  auto& c = bench.counters;
  c["wall_ratio"] = MedianRatio(series[0].wall, series[1].wall);
  c["cpu_ratio"] = MedianRatio(series[0].cpu, series[1].cpu);
  c["memory_ratio"] = MedianRatio(series[0].peak, series[1].peak);
  c["slovak_wall_ms"] = Median(series[1].wall);
  c["runs"] = static_cast<double>(series[0].wall.size());
}

}  // namespace

void RegisterStartupBenchmark() {
  benchmark::RegisterBenchmark("window/real/startup_czech_vs_slovak", CzechAgainstSlovak)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("window/real/startup_vs_bare", StartupAgainstBare)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
