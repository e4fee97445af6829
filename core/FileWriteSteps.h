#pragma once
// The steps of WriteFileAtomically that are the system's, under the one driver of
// core/FileWrite.cpp: each system's folder (posix/, windows/) gives them. For the file calls
// only.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/FileIO.h"

namespace quelmar::file_write {

// The file a write replaces, its links followed.
struct Target {
  std::filesystem::path path;
  std::filesystem::path folder;  // "." for a bare name
  std::string stem;              // of its temporaries' names
};

// The longest name, in bytes, that the folder allows.
std::size_t NameMax(const std::filesystem::path& folder);
// Whether the system keeps the user from replacing the file, though its folder would allow it.
bool IsReadOnly(const std::filesystem::path& path);
// What a crash left of earlier writes of the target, and only that, goes.
void RemoveStaleTemporaries(const Target& target);
// The bytes into a temporary beside the target, onto the disk and into the target's place.
WriteResult WriteThroughTemporary(const Target& target, std::string_view bytes,
                                  const WriteFaults& faults);

}  // namespace quelmar::file_write
