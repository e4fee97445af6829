#pragma once
// Whole-file reading and writing for the program's binary files. A write goes to a temporary
// file beside the target and replaces the target only once everything is on disk, so a failed
// save never leaves a damaged or half-written file behind.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quelmar {

// None when the file cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

enum class WriteResult {
  Ok,
  CannotCreateTemporary,  // the target's folder is missing or refuses a new file
  WriteFailed,
  SyncFailed,  // flushing to disk or closing the temporary file failed
  RenameFailed,
};

// Lets tests make one step of a write fail on purpose.
struct WriteFaults {
  // The write fails once this many bytes are in the temporary file.
  std::optional<std::size_t> failWriteAfter = std::nullopt;
  bool failSync = false;
  bool failRename = false;
};

// On any failure the temporary file is removed and the target is left exactly as it was.
// A replaced target keeps its permission bits.
WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                const WriteFaults& faults = {});

}  // namespace quelmar
