// Start-up of the program against the bare reference window, started alternately: the time to
// the first mapped main window, the CPU time spent by then and the peak memory, as medians and
// as ratios to the reference.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "BenchOptions.h"
#include "BenchStats.h"
#include "NameFiles.h"
#include "StartupProbe.h"
#include "reference/ReferenceShape.h"
#include "app/MainDialog.h"
#include "character/GameState.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"
#include "toolkit/headless/HeadlessBackend.h"
#include "toolkit/wx/Look.h"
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

// The states of the main window's controls once it is open (headless, so nothing is drawn),
// counted as the reference sets them. The gender, and with it whether "Upraviť Vlastnosti" is
// greyed, is drawn at start; this seed draws the male one.
void AddStartStates(const tk::DialogTemplate& t, WindowShape& shape) {
  using tk::ControlKind;
  tk::headless::HeadlessBackend backend;
  quelmar::GameState state;
  quelmar::MainDialog dialog(state, 17u);
  backend.OnDialog(quelmar::ids::main::Dialog, [&](tk::headless::Driver& d) {
    for (const auto& c : t.controls) {
      if (c.kind == ControlKind::GroupBox || c.kind == ControlKind::StaticText) continue;
      const bool greyed = !dialog.IsControlEnabled(c.id);
      switch (c.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
          shape.disabledPushButtons += greyed;
          break;
        case ControlKind::RadioButton:
          shape.radioGroups += dialog.IsChecked(c.id);
          shape.disabledRadioButtons += greyed;
          break;
        case ControlKind::CheckBox:
          shape.checkedCheckBoxes += dialog.IsChecked(c.id);
          shape.disabledCheckBoxes += greyed;
          break;
        case ControlKind::DropDownList:
          shape.disabledDropDownLists += greyed;
          break;
        default:
          break;
      }
    }
    d.PressEscape();
  });
  dialog.DoModal();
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
  AddStartStates(t, shape);
  return shape;
}

std::string Describe(const WindowShape& s) {
  std::string text;
  for (const auto& [name, value] :
       {std::pair{"pushButtons", s.pushButtons}, {"radioButtons", s.radioButtons},
        {"checkBoxes", s.checkBoxes}, {"dropDownLists", s.dropDownLists}, {"edits", s.edits},
        {"multiLineEdits", s.multiLineEdits}, {"groupBoxes", s.groupBoxes},
        {"staticTexts", s.staticTexts}, {"menuTitles", s.menuTitles},
        {"menuCommands", s.menuCommands}, {"radioGroups", s.radioGroups},
        {"checkedCheckBoxes", s.checkedCheckBoxes},
        {"disabledPushButtons", s.disabledPushButtons},
        {"disabledRadioButtons", s.disabledRadioButtons},
        {"disabledCheckBoxes", s.disabledCheckBoxes},
        {"disabledDropDownLists", s.disabledDropDownLists}}) {
    text += std::string(text.empty() ? "" : ", ") + name + " " + std::to_string(value);
  }
  return text;
}

double MedianRatio(const std::vector<double>& ours, const std::vector<double>& bare) {
  return Median(Ratios(ours, bare));
}

// A ratio's median with its goal and the quartiles of the pairs' ratios beside it.
void SetRatio(benchmark::State& bench, const char* name, const std::vector<double>& ours,
              const std::vector<double>& bare, double goal) {
  const std::vector<double> ratios = Ratios(ours, bare);
  auto& c = bench.counters;
  const std::string n(name);
  c[n + "_ratio"] = Median(ratios);
  c[n + "_q1"] = Quantile(ratios, 0.25);
  c[n + "_q3"] = Quantile(ratios, 0.75);
  c[n + "_goal"] = goal;
}

struct Series {
  std::vector<double> wall, cpu, peak;
  void Add(const StartupSample& s) {
    wall.push_back(s.wallMs);
    cpu.push_back(s.cpuMs);
    peak.push_back(s.peakMiB);
  }
};

// One start of each first, untimed, so all find their libraries in the page cache; then
// `Options().startupRuns` of each, in turns, and which goes first turns too. False, with the
// benchmark told, when a start fails.
struct Start {
  std::string program;
  std::vector<std::string> variables;
  std::string folder = QUELMAR_SOURCE_DIR;  // the working directory, whose data/ is listed
};
template <std::size_t N>
bool Alternate(benchmark::State& bench, const Start (&starts)[N], Series (&series)[N]) {
  std::string error;
  for (auto _ : bench) {
    for (int run = -1; run < Options().startupRuns; ++run) {
      for (std::size_t k = 0; k < N; ++k) {
        const std::size_t which = (static_cast<std::size_t>(run + 1) + k) % N;
        auto sample = MeasureStartup(starts[which].program, starts[which].folder, error,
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
  const WindowShape main = MainWindowShape();
  if (main != kReferenceShape) {
    const std::string error =
        "the reference window no longer has the main window's controls and states; the main "
        "window's: " + Describe(main);
    bench.SkipWithError(error.c_str());
    return;
  }
  // The reference once more, its controls in the dialogs' font set as the program sets it: what
  // the font alone costs the bare window, and what the program costs beyond it.
  const wxFont font = tk::wx::TemplateFont(quelmar::resources::MainDialogTemplate());
  const std::string inFont = "QUELMAR_REFERENCE_FONT=" + std::to_string(font.GetPointSize()) +
                             " " + font.GetFaceName().utf8_string();
  Series series[3];
  if (!Alternate(bench,
                 {{Options().startupProgram, {}},
                  {QUELMAR_BARE_REFERENCE, {}},
                  {QUELMAR_BARE_REFERENCE, {inFont}}},
                 series)) {
    return;
  }
  const Series& ours = series[0];
  const Series& bare = series[1];
  const Series& bareInFont = series[2];
  auto& c = bench.counters;
  SetRatio(bench, "wall", ours.wall, bare.wall, 1.00);
  SetRatio(bench, "cpu", ours.cpu, bare.cpu, 1.00);
  SetRatio(bench, "memory", ours.peak, bare.peak, 1.02);
  c["font_wall_ratio"] = MedianRatio(bareInFont.wall, bare.wall);
  c["font_cpu_ratio"] = MedianRatio(bareInFont.cpu, bare.cpu);
  c["font_memory_ratio"] = MedianRatio(bareInFont.peak, bare.peak);
  c["beyond_font_wall_ratio"] = MedianRatio(ours.wall, bareInFont.wall);
  c["beyond_font_cpu_ratio"] = MedianRatio(ours.cpu, bareInFont.cpu);
  c["beyond_font_memory_ratio"] = MedianRatio(ours.peak, bareInFont.peak);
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

// Started with a database of a million names first in data/, from which the start draws its
// name, and with the shipped databases alone.
void MillionNamesAgainstShipped(benchmark::State& bench) {
  const NameFolders& folders = MillionNameFolders();
  Series series[2];
  if (!Alternate(bench,
                 {{Options().startupProgram, {}, folders.withMillion},
                  {Options().startupProgram, {}, folders.withoutMillion}},
                 series)) {
    return;
  }
  auto& c = bench.counters;
  SetRatio(bench, "wall", series[0].wall, series[1].wall, 1.02);
  SetRatio(bench, "cpu", series[0].cpu, series[1].cpu, 1.02);
  SetRatio(bench, "memory", series[0].peak, series[1].peak, 1.02);
  c["shipped_wall_ms"] = Median(series[1].wall);
  c["peak_MiB"] = Median(series[0].peak);
  c["runs"] = static_cast<double>(series[0].wall.size());
}

}  // namespace

void RegisterStartupBenchmark() {
  benchmark::RegisterBenchmark("window/real/startup_names_1000000_vs_shipped",
                               MillionNamesAgainstShipped)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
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
