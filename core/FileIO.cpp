// What core/FileIO.h promises on every system, over the calls of the system's own folder.
#include "core/FileIO.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace quelmar {
namespace {

// Appends the file's bytes from the end of `bytes` on, up to `wanted` of them, past the size
// the file had when opened if it grew since; false on a read error.
bool ReadUpTo(const OpenedFile& file, std::size_t wanted, std::string& bytes) {
  constexpr std::size_t kPieceBytes = std::size_t{64} << 10;
  while (bytes.size() < wanted) {
    const std::size_t at = bytes.size();
    const std::size_t piece = std::min(kPieceBytes, wanted - at);
    bytes.resize(at + piece);
    const std::optional<std::size_t> got = file.ReadAt(at, bytes.data() + at, piece);
    if (!got) return false;
    bytes.resize(at + *got);
    if (*got < piece) break;
  }
  return true;
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t headBytes,
                         std::size_t maxBytes) {
  using Status = FileRead::Status;
  Status refused = Status::CannotOpen;
  const std::optional<OpenedFile> file = OpenedFile::Open(path, refused);
  if (!file) return {refused, {}};
  std::string bytes;
  if (file->size() > maxBytes) {
    if (!ReadUpTo(*file, headBytes, bytes)) return {Status::CannotOpen, {}};
    return {Status::TooLarge, std::move(bytes)};
  }
  bytes.reserve(static_cast<std::size_t>(file->size()));
  // One byte past the limit tells a file that grew while it was read.
  if (!ReadUpTo(*file, maxBytes + 1, bytes)) return {Status::CannotOpen, {}};
  if (bytes.size() > maxBytes) {
    bytes.resize(std::min(bytes.size(), headBytes));
    return {Status::TooLarge, std::move(bytes)};
  }
  return {Status::Ok, std::move(bytes)};
}

std::optional<OpenedFile> OpenedFile::Open(const std::filesystem::path& path) {
  FileRead::Status refused = FileRead::Status::CannotOpen;
  return Open(path, refused);
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  FileRead file = ReadRegularFile(path);
  if (file.status != FileRead::Status::Ok) return std::nullopt;
  return std::move(file.bytes);
}

WriteResult WriteOwnFile(const std::filesystem::path& path, std::string_view bytes) {
  // A folder that cannot be made fails the write itself, which says so.
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  return WriteFileAtomically(path, bytes);
}

namespace {
WriteFaults processFaults;
}  // namespace

void SetProcessWriteFaults(const WriteFaults& faults) {
  processFaults = faults;
}
const WriteFaults& ProcessWriteFaults() {
  return processFaults;
}

}  // namespace quelmar
