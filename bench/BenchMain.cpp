// The benchmark program: Google Benchmark's runner with a wx application around it, for the
// benchmarks of the real window. Exits non-zero when any benchmark reports a fault.
//
// Own options: --quick (each benchmark once; the smoke test), --click_runs=N (pairs of clicks),
// --startup_runs=N and --startup_program=PATH (the start-up of another build, e.g. an older
// one, against the same reference).

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchOptions.h"

namespace bench {

BenchOptions& Options() {
  static BenchOptions options;
  return options;
}

namespace {

// The console table, noting whether a benchmark failed.
class Reporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) failed = failed || run.error_occurred;
    ConsoleReporter::ReportRuns(runs);
  }
  bool failed = false;
};

// Takes our options out of the arguments; what is left goes to Google Benchmark.
std::vector<char*> TakeOwnOptions(int argc, char** argv) {
  static char quickMinTime[] = "--benchmark_min_time=0";
  std::vector<char*> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--quick") {
      Options().startupRuns = 1;
      Options().clickRuns = 1;
      rest.push_back(quickMinTime);
    } else if (arg.rfind("--startup_runs=", 0) == 0) {
      Options().startupRuns = std::max(1, std::atoi(arg.c_str() + 15));
    } else if (arg.rfind("--click_runs=", 0) == 0) {
      Options().clickRuns = std::max(1, std::atoi(arg.c_str() + 13));
    } else if (arg.rfind("--startup_program=", 0) == 0) {
      Options().startupProgram = arg.substr(18);
    } else {
      rest.push_back(argv[i]);
    }
  }
  rest.push_back(nullptr);
  return rest;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  std::vector<char*> args = bench::TakeOwnOptions(argc, argv);
  int benchArgc = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&benchArgc, args.data());
  if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data())) return 1;
  // The program finds its name databases under the source folder, as the start-up run does.
  std::filesystem::current_path(QUELMAR_SOURCE_DIR);

  int wxArgc = 1;
  char* wxArgv[] = {argv[0], nullptr};
  wxApp::SetInstance(new wxApp());
  bench::Options().haveDisplay = wxEntryStart(wxArgc, wxArgv) && wxTheApp->CallOnInit();
  bench::RegisterRealWindowBenchmarks();
  bench::RegisterPrintBenchmarks();
  bench::RegisterFileDialogBenchmark();
  bench::RegisterStartupBenchmark();

  bench::Reporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                 : benchmark::ConsoleReporter::OO_None);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (bench::Options().haveDisplay) {
    wxTheApp->OnExit();
    wxEntryCleanup();
  }
  return reporter.failed ? 1 : 0;
}
