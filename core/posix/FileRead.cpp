// The read side of core/FileIO.h on POSIX systems; the write side is FileWrite.cpp beside it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <utility>

#include "core/FileIO.h"

namespace quelmar {
namespace {

using Status = FileRead::Status;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Appends up to `wanted` bytes; false on a read error.
bool ReadUpTo(int fd, std::size_t wanted, std::string& bytes) {
  char buffer[65536];
  while (bytes.size() < wanted) {
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, wanted - bytes.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t headBytes,
                         std::size_t maxBytes) {
  // A look before opening: opening a device can have effects of its own.
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return {Status::CannotOpen, {}};
  if (!S_ISREG(info.st_mode)) return {Status::NotRegularFile, {}};

  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.fd() < 0) return {Status::CannotOpen, {}};
  // Something else may have taken the name since the first look.
  if (::fstat(file.fd(), &info) != 0) return {Status::CannotOpen, {}};
  if (!S_ISREG(info.st_mode)) return {Status::NotRegularFile, {}};

  std::string bytes;
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    if (!ReadUpTo(file.fd(), headBytes, bytes)) return {Status::CannotOpen, {}};
    return {Status::TooLarge, std::move(bytes)};
  }
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  // One byte past the limit tells a file that grew while it was read.
  if (!ReadUpTo(file.fd(), maxBytes + 1, bytes)) return {Status::CannotOpen, {}};
  if (bytes.size() > maxBytes) {
    bytes.resize(std::min(bytes.size(), headBytes));
    return {Status::TooLarge, std::move(bytes)};
  }
  return {Status::Ok, std::move(bytes)};
}

std::filesystem::path LongPathName(const std::filesystem::path& path) {
  return path;
}

}  // namespace quelmar
