#pragma once
// Start-up as the user sees it, measured from outside: from starting a program to its first
// top-level window mapped on the display, then the program is ended.

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct StartupSample {
  double wallMs = 0;   // process start to the first mapped window
  double cpuMs = 0;    // user and system time of the process until it was ended
  double peakMiB = 0;  // its peak resident memory
};

// Starts `program` (no arguments) in `workingDirectory` on the display of DISPLAY, with the
// environment's variables and `variables` ("NAME=value") over them. None, with `error` set,
// when there is no display or the program shows no window within ten seconds.
std::optional<StartupSample> MeasureStartup(const std::string& program,
                                            const std::string& workingDirectory,
                                            std::string& error,
                                            const std::vector<std::string>& variables = {});

}  // namespace bench
