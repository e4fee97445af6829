#pragma once
// File-dialog helpers every backend shares.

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

// Appends "." + extension when the file name part of the path has no extension at all.
std::string WithDefaultExtension(const std::string& path, std::string_view extension);

}  // namespace tk
