// What core/FileIO.h promises on every system, over the calls of the system's own folder.
#include "core/FileIO.h"

#include <system_error>
#include <utility>

namespace quelmar {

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
