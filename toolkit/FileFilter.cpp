/*
 * Splits a dialog's filter string into title and pattern pairs, tests a file name against such a
 * pattern, and completes a path with a default extension. The functions share no state.
 */
#include "toolkit/FileFilter.h"

#include <filesystem>

#include "utf8/Utf8.h"

namespace tk {

std::vector<FilterEntry> ParseFilter(std::string_view filter) {
  std::vector<std::string> parts;
  size_t start = 0;
  // With <= a closing bar still yields a last empty part: "T|*.x||" splits into "T", "*.x", "" and
  // "". The loop below then pairs the first two and stops at the third.
  while (start <= filter.size()) {
    size_t bar = filter.find('|', start);
    if (bar == std::string_view::npos) bar = filter.size();
    parts.emplace_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  std::vector<FilterEntry> entries;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty()) break;  // the "||" that ends the filter
    entries.push_back({parts[i], parts[i + 1]});
  }
  return entries;
}

namespace {

bool EndsWithAnyCase(std::string_view text, std::string_view end) {
  if (end.size() > text.size()) return false;
  text.remove_prefix(text.size() - end.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(text[i]) != lower(end[i])) return false;
  }
  return true;
}

}  // namespace

bool MatchesFilterPattern(std::string_view pattern, std::string_view fileName) {
  std::size_t start = 0;
  while (start <= pattern.size()) {
    std::size_t semicolon = pattern.find(';', start);
    if (semicolon == std::string_view::npos) semicolon = pattern.size();
    const std::string_view one = pattern.substr(start, semicolon - start);
    if (one == "*" || one == "*.*") return true;
    // Only the star is dropped, so the dot must match too: "*.txt" takes "a.TXT" but not "atxt".
    if (one.size() > 2 && one.substr(0, 2) == "*." && EndsWithAnyCase(fileName, one.substr(1))) {
      return true;
    }
    start = semicolon + 1;
  }
  return false;
}

std::string WithDefaultExtension(const std::string& path, std::string_view extension) {
  if (extension.empty() || path.empty()) return path;
  // Looks at the last part only, so a dot in a folder's name does not count: "a.b/c" with "txt"
  // becomes "a.b/c.txt".
  const std::string name = quelmar::Utf8FromPath(quelmar::PathFromUtf8(path).filename());
  if (name.find('.') != std::string::npos) return path;
  return path + "." + std::string(extension);
}

}  // namespace tk
