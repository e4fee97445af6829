#pragma once
// What the benchmarks of the real main window share: its run on the display, and the widgets
// of its controls.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "app/MainDialog.h"
#include "character/GameState.h"
#include "toolkit/wx/WxBackend.h"

class wxWindow;

namespace bench {

// Handles pending events for a while, so the window is drawn and quiet.
void Settle(std::chrono::milliseconds period);

// The widget of a control of the dialog while its window is on screen, else null.
wxWindow* Widget(const tk::wx::WxBackend& backend, const tk::Dialog& dialog, int id);

using InWindow =
    std::function<void(tk::wx::WxBackend&, quelmar::MainDialog&, quelmar::GameState&)>;

// Opens the main window and, once its sheet is on the display and the window is quiet, runs
// `run` inside its event loop, then closes it.
void InShownMainWindow(benchmark::State& bench, const InWindow& run);

}  // namespace bench
