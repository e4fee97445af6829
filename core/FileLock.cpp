#include "core/FileLock.h"

#include <utility>

// What both systems share; taking and letting go are the system's (posix/, windows/).

namespace quelmar {

FileLock::FileLock(FileLock&& other) noexcept
    : handle_(other.handle_), path_(std::move(other.path_)) {
  other.handle_ = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    handle_ = other.handle_;
    path_ = std::move(other.path_);
    other.handle_ = -1;
  }
  return *this;
}

FileLock::~FileLock() {
  Release();
}

}  // namespace quelmar
