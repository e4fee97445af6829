/*
 * Starts a program as a child process and watches the X root window until one of the child's
 * windows is mapped, then reads its peak memory, kills it and collects its CPU time. The calls
 * share one display connection, and each measurement selects root events before the spawn so that
 * an early window is not missed. The wait loop takes turns between draining X events, checking
 * whether the child has ended and a short sleep.
 */
#include "StartupProbe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string_view>

extern char** environ;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Opened on the first call and kept for the process; a failed opening is kept too, so later calls
// return null again.
Display* TheDisplay() {
  static Display* display = XOpenDisplay(nullptr);
  return display;
}

// The process that owns a window, from the property GDK sets on every top-level window.
long WindowPid(Display* display, Window window) {
  static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      data && count == 1 && format == 32) {
    // Xlib hands over format 32 items as longs, even where a long has 64 bits.
    pid = *reinterpret_cast<long*>(data);
  }
  if (data) XFree(data);
  return pid;
}

// VmHWM of /proc/<pid>/status. The rusage of the ended child would not do: its peak counts the
// memory of the process it was spawned from.
double PeakMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // The label has six characters and the value is in kB: "VmHWM: 20480 kB" gives 20.0.
    if (line.rfind("VmHWM:", 0) == 0) {
      std::istringstream fields(line.substr(6));
      double kib = 0;
      fields >> kib;
      return kib / 1024.0;
    }
  }
  return 0;
}

double Ms(const timeval& t) {
  return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

}  // namespace

std::optional<StartupSample> MeasureStartup(const std::string& program,
                                            const std::string& workingDirectory,
                                            std::string& error,
                                            const std::vector<std::string>& variables) {
  Display* display = TheDisplay();
  if (!display) {
    error = "no display (run under xvfb-run)";
    return std::nullopt;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, True);  // forget what earlier runs left

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
  std::string path = program;
  char* argv[] = {path.data(), nullptr};
  // A copy, since envp needs writable characters; it must outlive the spawn and not change while
  // envp points into it.
  std::vector<std::string> names = variables;
  std::vector<char*> envp;
  for (std::string& v : names) envp.push_back(v.data());
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    // The name keeps its "=", so "LANG=" does not match "LANGUAGE=sk".
    const std::string_view name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string& v : variables) replaced = replaced || v.rfind(name, 0) == 0;
    if (!replaced) envp.push_back(*e);
  }
  envp.push_back(nullptr);
  pid_t pid = 0;
  const Clock::time_point started = Clock::now();
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    error = "cannot start " + program;
    return std::nullopt;
  }

  const Clock::time_point deadline = started + std::chrono::seconds(10);
  std::optional<Clock::time_point> mapped;
  while (!mapped && Clock::now() < deadline) {
    while (!mapped && XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      // Menus and tooltips bypass the window manager with override_redirect, so they do not count.
      if (event.type == MapNotify && !event.xmap.override_redirect) {
        const long owner = WindowPid(display, event.xmap.window);
        // A window without a readable pid is accepted as well; one with another process's pid is
        // passed over.
        if (owner == pid || owner == -1) mapped = Clock::now();
      }
    }
    if (mapped) break;
    int status = 0;
    // This reaps the child, so the early return needs no kill or wait.
    if (waitpid(pid, &status, WNOHANG) == pid) {
      error = program + " ended before it showed a window";
      return std::nullopt;
    }
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    // Wakes at once for X traffic, or after 5 ms to look at the child and the deadline again.
    poll(&fd, 1, 5);
  }

  StartupSample sample;
  // Must come before the kill: an ended process has no VmHWM line.
  sample.peakMiB = PeakMiB(pid);
  kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  XSelectInput(display, root, NoEventMask);
  if (!mapped) {
    error = program + " showed no window within ten seconds";
    return std::nullopt;
  }
  sample.wallMs = std::chrono::duration<double, std::milli>(*mapped - started).count();
  sample.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
  return sample;
}

}  // namespace bench
