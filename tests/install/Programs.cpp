/*
 * Starts a program with posix_spawn in a chosen working directory and environment, and follows it
 * until it has ended and been reaped. Both ways in share Spawn, WaitUntil and End: RunToEnd blocks
 * for the result, while Running keeps the process beside the test and polls it. Throughout, a
 * status of -1 means that no exit has been seen yet.
 */
#include "Programs.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <thread>

#include "support/TestFiles.h"

extern char** environ;

namespace programs {
namespace {

// posix_spawn takes arrays of C strings; these keep them alive.
struct CStrings {
  std::vector<std::string> texts;
  std::vector<char*> pointers;
  // The pointers lead into `texts`, so they hold only until `texts` changes or the object goes.
  char** Get() {
    pointers.clear();
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers.data();
  }
};

CStrings Environment(const std::map<std::string, std::string>& overrides) {
  CStrings env;
  for (char** entry = environ; *entry; ++entry) {
    std::string text = *entry;
    std::string name = text.substr(0, text.find('='));
    // An overridden variable is left out here and added below, so the child sees its name once,
    // with the new value.
    if (overrides.count(name) == 0) env.texts.push_back(text);
  }
  for (const auto& [name, value] : overrides) env.texts.push_back(name + "=" + value);
  return env;
}

pid_t Spawn(const Launch& launch, const std::string* outPath, const std::string* errPath) {
  CStrings argv;
  argv.texts.push_back(launch.program.string());
  argv.texts.insert(argv.texts.end(), launch.arguments.begin(), launch.arguments.end());
  CStrings env = Environment(launch.environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the child in the order added, so a relative output path would be opened
  // from the new working directory.
  posix_spawn_file_actions_addchdir_np(&actions, launch.workingDirectory.c_str());
  const int flags = O_WRONLY | O_CREAT | O_TRUNC;
  if (outPath) posix_spawn_file_actions_addopen(&actions, 1, outPath->c_str(), flags, 0644);
  if (errPath) posix_spawn_file_actions_addopen(&actions, 2, errPath->c_str(), flags, 0644);
  pid_t pid = -1;
  // posix_spawn returns the error number itself instead of setting errno.
  const int error =
      posix_spawn(&pid, launch.program.c_str(), &actions, nullptr, argv.Get(), env.Get());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    throw std::runtime_error("cannot start " + launch.program.string() + ": " +
                             std::strerror(error));
  }
  return pid;
}

// The exit status once the process has ended, or -1 when the time ran out.
int WaitUntil(pid_t pid, std::chrono::steady_clock::time_point until) {
  while (true) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      // A signal becomes 128 plus its number, as in a shell: SIGSEGV, 11, gives 139.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Tested after waitpid, so a deadline of "now" still makes one check without sleeping.
    if (std::chrono::steady_clock::now() >= until) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void End(pid_t pid) {
  kill(pid, SIGTERM);
  if (WaitUntil(pid, std::chrono::steady_clock::now() + std::chrono::seconds(5)) == -1) {
    kill(pid, SIGKILL);
    // This wait reaps the killed child, which would otherwise stay a zombie.
    waitpid(pid, nullptr, 0);
  }
}

}  // namespace

Finished RunToEnd(const Launch& launch, const std::filesystem::path& scratch,
                  std::chrono::seconds timeout) {
  std::filesystem::create_directories(scratch);
  const std::string outPath = (scratch / "stdout").string();
  const std::string errPath = (scratch / "stderr").string();
  const pid_t pid = Spawn(launch, &outPath, &errPath);
  Finished finished;
  finished.status = WaitUntil(pid, std::chrono::steady_clock::now() + timeout);
  if (finished.status == -1) End(pid);
  finished.out = quelmar::fixtures::ReadBytes(outPath);
  finished.err = quelmar::fixtures::ReadBytes(errPath);
  return finished;
}

Running::Running(const Launch& launch, std::filesystem::path errFile)
    : errFile_(std::move(errFile)) {
  // O_CREAT makes the file but not its folder.
  std::filesystem::create_directories(errFile_.parent_path());
  const std::string errPath = errFile_.string();
  pid_ = Spawn(launch, nullptr, &errPath);
}

Running::~Running() {
  // Once a status is stored the child is reaped, and its pid may belong to another process.
  if (status_ == -1) End(pid_);
}

bool Running::Ended() {
  if (status_ == -1) status_ = WaitUntil(pid_, std::chrono::steady_clock::now());
  return status_ != -1;
}

std::string Running::Report() {
  const std::string said = quelmar::fixtures::ReadBytes(errFile_);
  // Ended() also refreshes `status_`, which the next line prints.
  if (!Ended()) return "the program still runs; it said: " + said;
  return "the program ended with status " + std::to_string(status_) + ": " + said;
}

}  // namespace programs
