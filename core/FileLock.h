#pragma once
// A lock on a small file, held while this object lives. The system lets it go when the process
// ends, however it ends (a kill, a crash, a power cut), so a file that can be locked belongs to
// no running program. The calls live beside the file calls (posix/, windows/).

#include <cstdint>
#include <filesystem>
#include <optional>

namespace quelmar {

class FileLock {
 public:
  // Creates the file if it is missing; none when another process holds it or it cannot be
  // made.
  static std::optional<FileLock> TryTake(const std::filesystem::path& path);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // Removes the file, then lets the lock go: no one can take a lock on it in between.
  ~FileLock();

 private:
  FileLock(std::intptr_t handle, std::filesystem::path path)
      : handle_(handle), path_(std::move(path)) {}
  void Release();

  std::intptr_t handle_ = -1;
  std::filesystem::path path_;
};

}  // namespace quelmar
