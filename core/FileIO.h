#pragma once
// Whole-file reading and writing for the program's binary files. A write goes to a temporary
// file beside the target and replaces the target only once everything is on disk, so a failed
// save never leaves a damaged or half-written file behind. The same promises hold on every
// system; the calls that keep them live in one folder per system (posix/, windows/), chosen by
// the build.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// PathFromUtf8 and Utf8FromPath, with which every caller names its files.
#include "utf8/Utf8.h"

namespace quelmar {

// The largest file a reader takes in; far above any race, class, hero or name file.
inline constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;

// How reading a whole file went.
struct FileRead {
  enum class Status {
    Ok,
    CannotOpen,      // missing, not allowed, or a read error
    NotRegularFile,  // a folder, a FIFO, a device or a socket: never opened for reading
    TooLarge,        // above the limit: only its head was read
  };
  Status status = Status::CannotOpen;
  std::string bytes;  // Ok: the whole file; TooLarge: its first `headBytes` bytes
};

// Looks at the file before reading it: only a regular file is read, opened without blocking so
// that a FIFO put in its place cannot hang the program, and one above `maxBytes` is not read
// past its first `headBytes` bytes, so its version field can still be told.
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t headBytes = 0,
                         std::size_t maxBytes = kMaxReadBytes);

// A regular file held open for reads at any offset, so a large file is read in the pieces that
// are needed instead of whole; ReadRegularFile reads through it. A folder, a FIFO or a device
// is never opened: `refused` then says NotRegularFile, for anything else that fails CannotOpen.
class OpenedFile {
 public:
  static std::optional<OpenedFile> Open(const std::filesystem::path& path);
  static std::optional<OpenedFile> Open(const std::filesystem::path& path,
                                        FileRead::Status& refused);
  OpenedFile(OpenedFile&& other) noexcept : handle_(other.handle_), size_(other.size_),
                                            changed_(other.changed_) {
    other.handle_ = kNoHandle;
  }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  OpenedFile& operator=(OpenedFile&&) = delete;
  ~OpenedFile();

  std::uint64_t size() const { return size_; }
  // The time of the last change as the system keeps it, in its own unit: with the size, what
  // tells a file rewritten since it was last read.
  std::int64_t changed() const { return changed_; }
  // Up to `count` bytes from `offset` on into `bytes`: how many were read (fewer at the end of
  // the file), none on a read error.
  std::optional<std::size_t> ReadAt(std::uint64_t offset, char* bytes, std::size_t count) const;

 private:
  static constexpr std::intptr_t kNoHandle = -1;
  OpenedFile(std::intptr_t handle, std::uint64_t size, std::int64_t changed)
      : handle_(handle), size_(size), changed_(changed) {}
  std::intptr_t handle_;
  std::uint64_t size_;
  std::int64_t changed_;
};

// The name the system keeps for an existing file: on Windows a short 8.3 form
// ("HRDINA~1.HER", as older launchers pass) is spelled out in full; elsewhere, and for a path
// that names nothing, the path as given.
std::filesystem::path LongPathName(const std::filesystem::path& path);

// The whole of a regular file of at most kMaxReadBytes; none for anything else.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

enum class WriteResult {
  Ok,
  ReadOnly,               // the target is read-only: it is left as it was
  CannotCreateTemporary,  // the target's folder is missing or refuses a new file
  ModeNotKept,            // the new file cannot be given the target's permission bits
  WriteFailed,            // an error, or a write that made no progress
  SyncFailed,             // the bytes did not reach the disk
  RenameFailed,
  // The new content has taken the target's place, but closing it or flushing the folder
  // failed, so it may not survive a power cut. The old content is gone.
  NotSurelyOnDisk,
};

// The steps of a write, in their order. From Close on the new content is in place.
enum class WriteStep {
  CreateTemporary,
  KeepMode,
  Write,            // the write call fails once `failWriteAfter` bytes are in the file
  WriteNoProgress,  // the write call returns 0 once `failWriteAfter` bytes are in the file
  Sync,
  Link,  // an unnamed temporary gets its name; on failure the write starts over with a named one
  Rename,
  Close,
  OpenFolder,
  SyncFolder,
  CloseFolder,
};

// Lets tests make one step of a write fail on purpose.
struct WriteFaults {
  std::optional<WriteStep> failAt = std::nullopt;
  std::size_t failWriteAfter = 0;
  // Write as on a file system that has no unnamed temporary files.
  bool namedTemporary = false;
};

// The bytes go to a temporary file in the target's folder (unnamed where the file system
// allows it), reach the disk and then take the target's place, so until NotSurelyOnDisk the
// target is left exactly as it was and no temporary file remains. Temporaries that a crash left
// beside the target are removed at its next write. A replaced target keeps its permission bits.
// A read-only target is not replaced, though its folder would allow it: on Windows one with the
// read-only attribute, elsewhere one the user may not write or that has no write bit at all.
// A symbolic link is followed: the file it points to is replaced and the link stays. A hard
// link is split: the target's name gets a new file and the other names keep the old one.
WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                const WriteFaults& faults = {});

// The same for a file of the program's own, such as a setting, whose folder its first write
// makes where it is missing.
WriteResult WriteOwnFile(const std::filesystem::path& path, std::string_view bytes);

// Tests only: faults that every write meets whose caller asks for none, as a full disk would
// be met by every save of the program. Linux tests use a real file size limit instead; Windows
// has none to set.
void SetProcessWriteFaults(const WriteFaults& faults);
const WriteFaults& ProcessWriteFaults();

}  // namespace quelmar
