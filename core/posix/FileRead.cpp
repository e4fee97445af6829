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

std::optional<OpenedFile> OpenedFile::Open(const std::filesystem::path& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  const std::int64_t changed =
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return OpenedFile(fd, static_cast<std::uint64_t>(info.st_size), changed);
}

OpenedFile::~OpenedFile() {
  if (handle_ != kNoHandle) ::close(static_cast<int>(handle_));
}

std::optional<std::size_t> OpenedFile::ReadAt(std::uint64_t offset, char* bytes,
                                              std::size_t count) const {
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::pread(static_cast<int>(handle_), bytes + got, count - got,
                              static_cast<off_t>(offset + got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

std::filesystem::path LongPathName(const std::filesystem::path& path) {
  return path;
}

}  // namespace quelmar
