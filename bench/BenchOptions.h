#pragma once
// Options of the benchmark program beside Google Benchmark's own.

namespace bench {

struct BenchOptions {
  int startupRuns = 15;  // starts of each program in the start-up comparison
  int clickRuns = 40;    // clicks in the real window
  bool haveDisplay = false;
};

BenchOptions& Options();

// The benchmarks of the real window, registered once the options are known.
void RegisterStartupBenchmark();
void RegisterRealWindowBenchmarks();

}  // namespace bench
