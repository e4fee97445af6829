// The read side of core/FileIO.h on POSIX systems, under the one reader of core/FileIO.cpp; the
// write side is FileWrite.cpp beside it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>

#include "core/FileIO.h"

namespace quelmar {

std::optional<OpenedFile> OpenedFile::Open(const std::filesystem::path& path,
                                           FileRead::Status& refused) {
  using Status = FileRead::Status;
  // A look before opening: opening a device can have effects of its own.
  struct stat info;
  refused = Status::CannotOpen;
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  if (!S_ISREG(info.st_mode)) {
    refused = Status::NotRegularFile;
    return std::nullopt;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // Something else may have taken the name since the first look.
  const bool looked = ::fstat(fd, &info) == 0;
  if (!looked || !S_ISREG(info.st_mode)) {
    if (looked) refused = Status::NotRegularFile;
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
