// The main window through the headless backend: from a click's handler to the new text and
// items in the controls, without any drawing.

#include <benchmark/benchmark.h>

#include <exception>
#include <functional>
#include <string>

#include "app/MainDialog.h"
#include "character/GameState.h"
#include "core/Vocabulary.h"
#include "dialogs/EntryDialogTemplates.h"
#include "resources/ResourceIds.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace quelmar {
namespace {

namespace m = ids::main;
using tk::headless::Driver;

// Opens a fresh main window over a fresh state and runs `body` inside it; a fault of the
// window (an unexpected dialog or message box) ends the benchmark with its message.
using Body = std::function<void(Driver&, GameState&, tk::headless::HeadlessBackend&)>;
void InMainWindow(benchmark::State& bench, const Body& body) {
  tk::headless::HeadlessBackend backend;
  GameState state;
  MainDialog dialog(state, 17u);
  backend.OnDialog(ids::main::Dialog, [&](Driver& d) {
    body(d, state, backend);
    if (!d.IsOpen()) return;
    // The hero is let go: the question before the end is not what is measured.
    if (state.heroUnsaved) backend.AnswerMessageBox(tk::kIdNo);
    d.PressEscape();
  });
  try {
    dialog.DoModal();
  } catch (const std::exception& e) {
    bench.SkipWithError(e.what());
  }
}

void GenerateClick(benchmark::State& bench) {
  InMainWindow(bench, [&](Driver& d, GameState& state, tk::headless::HeadlessBackend&) {
    d.Type(m::NameEdit, "Boris");
    for (auto _ : bench) d.Click(m::GenerateButton);
    if (state.hero.level != 1 || d.Text(m::SheetEdit) == HelpText()) {
      bench.SkipWithError("no sheet after the click");
    }
  });
}
BENCHMARK(GenerateClick)->Name("window/headless/generate_click");

// Raises from 1 to 36, then again and again from 7 to 36; the specialization dialog of the one
// arrival at level 6 is closed with its default.
void RaiseLevelClick(benchmark::State& bench) {
  InMainWindow(bench, [&](Driver& d, GameState& state, tk::headless::HeadlessBackend& backend) {
    d.Type(m::NameEdit, "Boris");
    d.Click(m::GenerateButton);
    for (auto _ : bench) {
      if (state.hero.level == kMaxLevel || state.hero.level == 5) {
        bench.PauseTiming();
        if (state.hero.level == 5) {
          backend.OnDialog(ids::specialization::Dialog, [](Driver& s) { s.PressEnter(); });
          d.Click(m::RaiseLevelButton);
        }
        while (state.hero.level > 6) d.Click(m::LowerLevelButton);
        bench.ResumeTiming();
      }
      d.Click(m::RaiseLevelButton);
    }
    if (state.hero.level < 2) bench.SkipWithError("the level did not rise");
  });
}
BENCHMARK(RaiseLevelClick)->Name("window/headless/raise_level_click");

// Every built-in race in turn, each selection filling the height and weight lists anew.
void RaceSelection(benchmark::State& bench) {
  InMainWindow(bench, [&](Driver& d, GameState& state, tk::headless::HeadlessBackend&) {
    int race = 0;
    for (auto _ : bench) {
      race = (race + 1) % kBuiltinRaceCount;
      d.Select(m::RaceList, race);
    }
    if (state.hero.raceName != state.races[race].name || d.Items(m::HeightList).empty()) {
      bench.SkipWithError("the selection did not fill the lists");
    }
  });
}
BENCHMARK(RaceSelection)->Name("window/headless/race_selection");

}  // namespace
}  // namespace quelmar
