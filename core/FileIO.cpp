// What core/FileIO.h promises on every system, over the calls of the system's own folder.
#include "core/FileIO.h"

#include <system_error>
#include <type_traits>
#include <utility>

#include "core/Cp1250.h"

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

std::filesystem::path PathFromUtf8(std::string_view utf8) {
  // Where names are UTF-16, bytes that are no UTF-8 (a hand-edited list, say) can name no file,
  // and the conversion would throw on them; elsewhere a name is the bytes as they are.
  if constexpr (std::is_same_v<std::filesystem::path::value_type, wchar_t>) {
    const std::string valid = ReplaceMalformedUtf8(utf8);
    return std::filesystem::path(std::u8string(valid.begin(), valid.end()));
  }
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace quelmar
