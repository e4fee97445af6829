#pragma once
// Makes writes fail once a file would grow beyond a few bytes, as a full disk would: a real
// write failing part-way, through whatever path the program takes to the disk. Windows has no
// file size limit to set; there every write that asks for no fault of its own meets the same
// failure through the file layer's fault injection.

#ifdef _WIN32
#include "core/FileIO.h"
#else
#include <signal.h>
#include <sys/resource.h>
#endif

namespace quelmar::fixtures {

#ifdef _WIN32
class FileSizeLimit {
 public:
  FileSizeLimit() { SetProcessWriteFaults({.failAt = WriteStep::Write, .failWriteAfter = 8}); }
  ~FileSizeLimit() { SetProcessWriteFaults({}); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};
#else
class FileSizeLimit {
 public:
  FileSizeLimit() {
    getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  sighandler_t previousHandler_ = SIG_DFL;
};
#endif

}  // namespace quelmar::fixtures
