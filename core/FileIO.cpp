// What core/FileIO.h promises on every system, over the calls of the system's own folder.
#include "core/FileIO.h"

#include <utility>

namespace quelmar {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  FileRead file = ReadRegularFile(path);
  if (file.status != FileRead::Status::Ok) return std::nullopt;
  return std::move(file.bytes);
}

}  // namespace quelmar
