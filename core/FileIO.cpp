// What core/FileIO.h promises on every system, over the calls of the system's own folder.
#include "core/FileIO.h"

#include <utility>

namespace quelmar {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  FileRead file = ReadRegularFile(path);
  if (file.status != FileRead::Status::Ok) return std::nullopt;
  return std::move(file.bytes);
}

namespace {
WriteFaults processFaults;
}  // namespace

void SetProcessWriteFaults(const WriteFaults& faults) { processFaults = faults; }
const WriteFaults& ProcessWriteFaults() { return processFaults; }

std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace quelmar
