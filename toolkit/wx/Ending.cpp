// The ways the program is made to end other than through its windows: SIGTERM and SIGHUP, the
// lost display, the desktop's end of session. Each lets the program keep what it must first.

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "toolkit/Backend.h"
#include "toolkit/wx/Look.h"
#include "toolkit/wx/WxBackend.h"

namespace tk::wx {

namespace {

EndingHandlers& Handlers() {
  static EndingHandlers handlers;
  return handlers;
}

void Keep() {
  if (Handlers().keep) Handlers().keep();
}

#ifndef _WIN32
// The handler only writes the signal's number into a pipe; the event loop reads it and does
// the rest, where allocating and writing files is allowed.
int gSignalPipe[2] = {-1, -1};

extern "C" void OnEndingSignal(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &number, 1);
  errno = saved;
}

class SignalPipeHandler : public wxEventLoopSourceHandler {
 public:
  void OnReadWaiting() override {
    unsigned char number = 0;
    if (::read(gSignalPipe[0], &number, 1) != 1) return;
    Keep();
    // Ends as the signal would have ended it, so whoever sent it sees that.
    std::signal(number, SIG_DFL);
    std::raise(number);
    std::_Exit(128 + number);
  }
  void OnWriteWaiting() override {}
  void OnExceptionWaiting() override {}
};

void WatchSignals() {
  if (::pipe(gSignalPipe) != 0) return;
  for (int fd : gSignalPipe) {
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  static SignalPipeHandler handler;
  // Watched for the rest of the program's life.
  static wxEventLoopSource* source =
      wxEventLoopBase::AddSourceForFD(gSignalPipe[0], &handler, wxEVENT_SOURCE_INPUT);
  if (!source) return;
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}
#endif

// Where the session can wait, the question of the close box; where it cannot, or once it ends,
// what must be kept is kept and the program ends before wx would close its windows (which
// would ask).
void WatchSession() {
  wxTheApp->Bind(wxEVT_QUERY_END_SESSION, [](wxCloseEvent& event) {
    if (event.CanVeto() && Handlers().mayEnd) {
      if (!Handlers().mayEnd()) event.Veto();
      return;
    }
    Keep();
  });
  wxTheApp->Bind(wxEVT_END_SESSION, [](wxCloseEvent&) {
    Keep();
    std::_Exit(0);
  });
}

}  // namespace

void WxBackend::SetEndingHandlers(EndingHandlers handlers) {
  Handlers() = std::move(handlers);
  static bool watching = false;
  if (watching || !wxTheApp) return;
  watching = true;
#ifndef _WIN32
  WatchSignals();
#endif
  WatchSession();
  WhenDisplayLost(&Keep);
}

void WxBackend::Post(std::function<void()> action) {
  if (wxTheApp) wxTheApp->CallAfter(std::move(action));
}

}  // namespace tk::wx
