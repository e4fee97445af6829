// The system's steps of a write (core/FileWriteSteps.h) on Windows: replacing a whole file so
// that no fault and no crash can leave it damaged. Windows has no unnamed temporary file and no
// folder to flush: the temporary always has a name, and the replaced file is flushed with its
// entry instead.
#include <windows.h>

#include <algorithm>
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

// NTFS allows 255 UTF-16 units in a name; 255 UTF-8 bytes never need more.
constexpr std::size_t kNameMax = 255;

// The call of a step, or the failure a test asked for in its place.
template <typename Call>
bool Step(const WriteFaults& faults, WriteStep step, Call&& call) {
  if (faults.failAt == step) {
    ::SetLastError(ERROR_WRITE_FAULT);
    return false;
  }
  return call();
}

std::string RandomSuffix() {
  LARGE_INTEGER now{};
  ::QueryPerformanceCounter(&now);
  return temporary_names::Suffix(static_cast<std::uint64_t>(now.QuadPart) ^
                                 (static_cast<std::uint64_t>(::GetCurrentProcessId()) << 20));
}

// The temporary until it has taken the target's place: its handle and its name, removed
// unless released.
class Temporary {
 public:
  Temporary() = default;
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    Close();
    if (!name_.empty()) ::DeleteFileW(name_.c_str());
  }
  HANDLE handle() const { return handle_; }
  const std::wstring& name() const { return name_; }
  void Adopt(HANDLE handle, std::wstring name) {
    handle_ = handle;
    name_ = std::move(name);
  }
  void Release() { name_.clear(); }
  bool Close() {
    const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
    return handle == INVALID_HANDLE_VALUE || ::CloseHandle(handle);
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  std::wstring name_;
};

// What Windows has of a mode: the attributes a person sets, given to the temporary before the
// replace. Read-only is not among them: a read-only target is never replaced.
bool KeepAttributes(HANDLE file, DWORD attributes, const WriteFaults& faults) {
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  return Step(faults, WriteStep::KeepMode, [&] {
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;
    FILE_BASIC_INFO info{};
    info.FileAttributes = (attributes & kKept) ? (attributes & kKept) : FILE_ATTRIBUTE_NORMAL;
    return ::SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof info) != 0;
  });
}

bool CreateTemporary(const Target& target, Temporary& temporary, const WriteFaults& faults) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::wstring name =
        (target.folder / PathFromUtf8(target.stem + RandomSuffix())).wstring();
    HANDLE handle = INVALID_HANDLE_VALUE;
    const bool created = Step(faults, WriteStep::CreateTemporary, [&] {
      handle = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
      return handle != INVALID_HANDLE_VALUE;
    });
    if (created) {
      temporary.Adopt(handle, name);
      return true;
    }
    if (::GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  return false;
}

bool WriteAll(HANDLE file, std::string_view bytes, const WriteFaults& faults) {
  const bool faulty =
      faults.failAt == WriteStep::Write || faults.failAt == WriteStep::WriteNoProgress;
  std::size_t written = 0;
  while (written < bytes.size()) {
    std::size_t chunk = std::min<std::size_t>(bytes.size() - written, 1u << 30);
    DWORD n = 0;
    if (faulty && written >= faults.failWriteAfter) {
      if (faults.failAt == WriteStep::Write) return false;
    } else {
      if (faulty) chunk = std::min(chunk, faults.failWriteAfter - written);
      if (!::WriteFile(file, bytes.data() + written, static_cast<DWORD>(chunk), &n, nullptr)) {
        return false;
      }
    }
    // A write that makes no progress would make the next one try the same forever.
    if (n == 0) return false;
    written += n;
  }
  return true;
}

// The new content in the target's place, by a move that returns only once it is on disk. Not
// ReplaceFileW: Wine's makes a temporary of its own beside the target ("rf*.tmp"), which a
// crash leaves behind and no sweep of ours can tell from a person's file; the attributes it
// would carry over the temporary has been given already.
bool Replace(const Temporary& temporary, const Target& target, DWORD attributes,
             const WriteFaults& faults) {
  const std::wstring path = target.path.wstring();
  return Step(faults, WriteStep::Rename, [&] {
    // A folder is never replaced by a file.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      return false;
    }
    return ::MoveFileExW(temporary.name().c_str(), path.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  });
}

// What the folder flush is on Linux: the replaced file, and with it its entry, flushed once
// more.
bool FlushPlaced(const Target& target, const WriteFaults& faults) {
  HANDLE handle = INVALID_HANDLE_VALUE;
  if (!Step(faults, WriteStep::OpenFolder, [&] {
        handle = ::CreateFileW(target.path.wstring().c_str(), GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        return handle != INVALID_HANDLE_VALUE;
      })) {
    return false;
  }
  const bool flushed =
      Step(faults, WriteStep::SyncFolder, [&] { return ::FlushFileBuffers(handle) != 0; });
  const bool closed = Step(faults, WriteStep::CloseFolder, [&] { return ::CloseHandle(handle); });
  if (faults.failAt == WriteStep::CloseFolder) ::CloseHandle(handle);
  return flushed && closed;
}

}  // namespace

std::size_t NameMax(const fs::path&) {
  return kNameMax;
}

// MoveFileExW would replace it on Wine, and drop the attribute.
bool IsReadOnly(const fs::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.wstring().c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) ==
             FILE_ATTRIBUTE_READONLY;
}

// A writer keeps its temporary open and shares it with no one, so only what a crash left over
// can be deleted.
void RemoveStaleTemporaries(const Target& target) {
  const std::wstring pattern = (target.folder / PathFromUtf8(target.stem + "*")).wstring();
  WIN32_FIND_DATAW entry;
  const HANDLE search = ::FindFirstFileW(pattern.c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) {
      continue;
    }
    if (!temporary_names::IsOf(Utf8FromPath(fs::path(entry.cFileName)), target.stem)) continue;
    ::DeleteFileW((target.folder / entry.cFileName).wstring().c_str());
  } while (::FindNextFileW(search, &entry));
  ::FindClose(search);
}

WriteResult WriteThroughTemporary(const Target& target, std::string_view bytes,
                                  const WriteFaults& faults) {
  // INVALID_FILE_ATTRIBUTES for a new target.
  const DWORD attributes = ::GetFileAttributesW(target.path.wstring().c_str());
  Temporary temporary;
  if (!CreateTemporary(target, temporary, faults)) return WriteResult::CannotCreateTemporary;
  if (!KeepAttributes(temporary.handle(), attributes, faults)) return WriteResult::ModeNotKept;
  if (!WriteAll(temporary.handle(), bytes, faults)) return WriteResult::WriteFailed;
  if (!Step(faults, WriteStep::Sync, [&] { return ::FlushFileBuffers(temporary.handle()) != 0; })) {
    return WriteResult::SyncFailed;
  }
  // The bytes are on disk; the name can only be replaced once nothing holds the file open.
  if (!temporary.Close()) return WriteResult::SyncFailed;
  if (!Replace(temporary, target, attributes, faults)) return WriteResult::RenameFailed;
  temporary.Release();
  // From here the new content is in place; a failure only leaves its safety in doubt.
  const bool closed = faults.failAt != WriteStep::Close;
  if (!FlushPlaced(target, faults) || !closed) return WriteResult::NotSurelyOnDisk;
  return WriteResult::Ok;
}

}  // namespace quelmar::file_write
