// The system's steps of a write (core/FileWriteSteps.h) on POSIX systems: replacing a whole file
// so that no fault and no crash can leave it damaged.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

#include "core/FileIO.h"
#include "core/FileWriteSteps.h"
#include "core/TemporaryNames.h"

namespace quelmar::file_write {
namespace {

namespace fs = std::filesystem;

constexpr long kDefaultNameMax = 255;

// The system call of a step, or the failure a test asked for in its place.
template <typename Call>
auto Step(const WriteFaults& faults, WriteStep step, Call&& call) -> decltype(call()) {
  if (faults.failAt == step) {
    errno = EIO;
    return -1;
  }
  return call();
}

std::string RandomSuffix() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return temporary_names::Suffix(static_cast<std::uint64_t>(now.tv_nsec) ^
                                 (static_cast<std::uint64_t>(now.tv_sec) << 30) ^
                                 (static_cast<std::uint64_t>(::getpid()) << 20));
}

// A replaced file keeps its mode; a new one gets what the user's umask allows, as a plain
// open would, rather than the owner-only mode of the temporary file.
mode_t TargetMode(const fs::path& target) {
  struct stat info;
  if (::stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);  // the program has one thread
  ::umask(mask);
  return 0666 & ~mask;
}

bool TargetExists(const fs::path& target) {
  struct stat info;
  return ::lstat(target.c_str(), &info) == 0 || errno != ENOENT;
}

// The temporary file until it has taken the target's place: its descriptor (closed on the
// way out unless Close was called) and its name in the folder, if it has one (removed unless
// released).
class Temporary {
 public:
  Temporary() = default;
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (!name_.empty()) ::unlink(name_.c_str());
    if (fd_ >= 0) ::close(fd_);
  }

  int fd() const { return fd_; }
  const std::string& name() const { return name_; }
  void Adopt(int fd, std::string name) {
    fd_ = fd;
    name_ = std::move(name);
  }
  void Named(std::string name) { name_ = std::move(name); }
  void Release() { name_.clear(); }
  int Close() {
    const int fd = std::exchange(fd_, -1);
    return ::close(fd);
  }

 private:
  int fd_ = -1;
  std::string name_;
};

// A fresh name for a temporary of the target, made by `create` (which fails with EEXIST when
// the name is taken).
template <typename Create>
std::optional<std::string> WithFreshName(const Target& target, Create&& create) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = (target.folder / (target.stem + RandomSuffix())).string();
    if (create(name)) return name;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

bool KeepMode(int fd, mode_t mode, const WriteFaults& faults) {
  if (Step(faults, WriteStep::KeepMode, [&] { return ::fchmod(fd, mode); }) == 0) return true;
  // Some file systems refuse every mode change, even to the mode the file already has.
  struct stat info;
  return faults.failAt != WriteStep::KeepMode && ::fstat(fd, &info) == 0 &&
         (info.st_mode & 07777) == mode;
}

bool WriteAll(int fd, std::string_view bytes, const WriteFaults& faults) {
  const bool faulty =
      faults.failAt == WriteStep::Write || faults.failAt == WriteStep::WriteNoProgress;
  std::size_t written = 0;
  while (written < bytes.size()) {
    std::size_t chunk = bytes.size() - written;
    ssize_t n;
    if (faulty && written >= faults.failWriteAfter) {
      errno = EIO;
      n = faults.failAt == WriteStep::Write ? -1 : 0;
    } else {
      if (faulty) chunk = std::min(chunk, faults.failWriteAfter - written);
      n = ::write(fd, bytes.data() + written, chunk);
    }
    if (n < 0 && errno == EINTR) continue;
    // A write that makes no progress would make the next one try the same forever.
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// The folder entry of the rename reaches the disk too.
bool SyncFolder(const fs::path& folder, const WriteFaults& faults) {
  const int fd = Step(faults, WriteStep::OpenFolder,
                      [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return false;
  // EINVAL: the file system has nothing to flush for a folder.
  const bool synced =
      Step(faults, WriteStep::SyncFolder, [&] { return ::fsync(fd); }) == 0 || errno == EINVAL;
  const bool closed = Step(faults, WriteStep::CloseFolder, [&] { return ::close(fd); }) == 0;
  if (faults.failAt == WriteStep::CloseFolder) ::close(fd);  // what the pretended failure left open
  return synced && closed;
}

// TryNamed: this folder or system cannot give an unnamed temporary a name.
enum class Outcome { Done, TryNamed };

// From a temporary that holds the bytes on disk to the target: the rename, then the close
// and the folder flush, whose failures can no longer keep the old content.
WriteResult PutInPlace(Temporary& temporary, const Target& target, bool placed,
                       const WriteFaults& faults) {
  if (!placed) {
    if (Step(faults, WriteStep::Rename,
             [&] { return ::rename(temporary.name().c_str(), target.path.c_str()); }) != 0) {
      return WriteResult::RenameFailed;
    }
  }
  temporary.Release();
  const bool closed = Step(faults, WriteStep::Close, [&] { return temporary.Close(); }) == 0;
  if (!SyncFolder(target.folder, faults) || !closed) return WriteResult::NotSurelyOnDisk;
  return WriteResult::Ok;
}

// The bytes into the open temporary and onto the disk.
WriteResult Fill(const Temporary& temporary, mode_t mode, std::string_view bytes,
                 const WriteFaults& faults) {
  if (!KeepMode(temporary.fd(), mode, faults)) return WriteResult::ModeNotKept;
  if (!WriteAll(temporary.fd(), bytes, faults)) return WriteResult::WriteFailed;
  if (Step(faults, WriteStep::Sync, [&] { return ::fsync(temporary.fd()); }) != 0) {
    return WriteResult::SyncFailed;
  }
  return WriteResult::Ok;
}

// An unnamed temporary has no name a crash could leave behind until its bytes are on disk;
// a new target gets it straight as its name, an existing one through a named step.
std::pair<Outcome, WriteResult> WriteUnnamed(const Target& target, mode_t mode,
                                             std::string_view bytes, const WriteFaults& faults) {
  const int fd = Step(faults, WriteStep::CreateTemporary, [&] {
    return ::open(target.folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  });
  if (fd < 0) {
    return {faults.failAt == WriteStep::CreateTemporary ? Outcome::Done : Outcome::TryNamed,
            WriteResult::CannotCreateTemporary};
  }
  Temporary temporary;
  temporary.Adopt(fd, "");
  ::flock(fd, LOCK_EX);  // before it has a name the stale-file sweep could see
  if (WriteResult r = Fill(temporary, mode, bytes, faults); r != WriteResult::Ok) {
    return {Outcome::Done, r};
  }
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const auto link = [&](const std::string& name) {
    return Step(faults, WriteStep::Link, [&] {
             return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
           }) == 0;
  };
  bool placed = false;
  if (!TargetExists(target.path)) {
    placed = link(target.path.string());
    if (!placed && errno != EEXIST) return {Outcome::TryNamed, WriteResult::RenameFailed};
  }
  if (!placed) {
    auto name = WithFreshName(target, link);
    if (!name) return {Outcome::TryNamed, WriteResult::RenameFailed};
    temporary.Named(std::move(*name));
  }
  return {Outcome::Done, PutInPlace(temporary, target, placed, faults)};
}

WriteResult WriteNamed(const Target& target, mode_t mode, std::string_view bytes,
                       const WriteFaults& faults) {
  Temporary temporary;
  auto name = WithFreshName(target, [&](const std::string& candidate) {
    const int fd = Step(faults, WriteStep::CreateTemporary, [&] {
      return ::open(candidate.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    });
    if (fd < 0) return false;
    temporary.Adopt(fd, candidate);
    return true;
  });
  if (!name) return WriteResult::CannotCreateTemporary;
  // A sweep by another save between the creation and the lock costs this save its rename,
  // which is told; it cannot cost the target anything.
  ::flock(temporary.fd(), LOCK_EX);
  if (WriteResult r = Fill(temporary, mode, bytes, faults); r != WriteResult::Ok) return r;
  return PutInPlace(temporary, target, false, faults);
}

}  // namespace

std::size_t NameMax(const fs::path& folder) {
  const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return static_cast<std::size_t>(nameMax > 0 ? nameMax : kDefaultNameMax);
}

// The rename would replace a file the user may not write; root, whom every file lets write,
// is held to the mode bits.
bool IsReadOnly(const fs::path& target) {
  struct stat info;
  if (::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if ((info.st_mode & 0222) == 0) return true;
  return ::access(target.c_str(), W_OK) != 0 && errno == EACCES;
}

// A writer holds a lock on its temporary until it is done; a crashed one holds none, so what
// can be locked is left over and goes.
void RemoveStaleTemporaries(const Target& target) {
  DIR* dir = ::opendir(target.folder.c_str());
  if (dir == nullptr) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!temporary_names::IsOf(entry->d_name, target.stem)) continue;
    const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

WriteResult WriteThroughTemporary(const Target& target, std::string_view bytes,
                                  const WriteFaults& faults) {
  const mode_t mode = TargetMode(target.path);
  if (!faults.namedTemporary) {
    auto [outcome, result] = WriteUnnamed(target, mode, bytes, faults);
    if (outcome == Outcome::Done) return result;
  }
  // A fault asked for at Link has been met; the named write must not meet it again.
  WriteFaults rest = faults;
  if (rest.failAt == WriteStep::Link) rest.failAt.reset();
  return WriteNamed(target, mode, bytes, rest);
}

}  // namespace quelmar::file_write
