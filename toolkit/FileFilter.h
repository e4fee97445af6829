#pragma once
// File-dialog helpers every backend shares.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

struct FilterEntry {
  std::string title;
  std::string pattern;
};

// "Title (*.ext)|*.ext||" into its title and pattern pairs.
std::vector<FilterEntry> ParseFilter(std::string_view filter);

// Whether a file's name (its last part, as the system's bytes) matches a filter's pattern: one or
// more of "*", "*.*" and "*.ext" joined by ';', the extension in any case of its letters.
bool MatchesFilterPattern(std::string_view pattern, std::string_view fileName);

// Appends "." + extension when the file name part of the path has no extension at all.
std::string WithDefaultExtension(const std::string& path, std::string_view extension);

}  // namespace tk
