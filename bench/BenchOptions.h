#pragma once
// Options of the benchmark program beside Google Benchmark's own.

#include <string>

namespace bench {

struct BenchOptions {
  int startupRuns = 21;  // starts of each program in the start-up comparison
  std::string startupProgram = QUELMAR_PROGRAM;  // or another build, to compare builds
  int clickRuns = 40;                            // clicks in the real window
  bool haveDisplay = false;
};

BenchOptions& Options();

// The benchmarks of the real window, registered once the options are known.
void RegisterStartupBenchmark();
void RegisterRealWindowBenchmarks();
void RegisterPrintBenchmarks();
void RegisterFileDialogBenchmark();

}  // namespace bench
