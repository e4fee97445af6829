#pragma once
// Starts the installed program as a user's desktop would: its own process, working directory
// and environment.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace programs {

struct Launch {
  std::filesystem::path program;
  std::vector<std::string> arguments;
  std::filesystem::path workingDirectory = "/";
  std::map<std::string, std::string> environment;  // over the test's own
};

struct Finished {
  int status = -1;  // the exit status; -1 when it did not end by itself in time
  std::string out;
  std::string err;
};

// Runs the program to its end, its output caught in files under `scratch`.
Finished RunToEnd(const Launch& launch, const std::filesystem::path& scratch,
                  std::chrono::seconds timeout = std::chrono::seconds(20));

// A program that runs while the object lives; ended with SIGTERM when it goes. Its standard
// error goes to `errFile`, so a program that ends early can say why.
class Running {
 public:
  Running(const Launch& launch, std::filesystem::path errFile);
  ~Running();
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
  pid_t pid() const { return pid_; }
  // Whether it has ended by itself; a test waiting for its windows stops waiting then.
  bool Ended();
  // How it ended and what it said on standard error, for a failure message.
  std::string Report();

 private:
  pid_t pid_ = -1;
  std::filesystem::path errFile_;
  int status_ = -1;  // once ended
};

}  // namespace programs
