#include "toolkit/FileFilter.h"

#include <filesystem>

namespace tk {

std::vector<FilterEntry> ParseFilter(std::string_view filter) {
  std::vector<std::string> parts;
  size_t start = 0;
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

std::string WithDefaultExtension(const std::string& path, std::string_view extension) {
  if (extension.empty() || path.empty()) return path;
  if (Utf8OfPath(PathOfUtf8(path).filename()).find('.') != std::string::npos) return path;
  return path + "." + std::string(extension);
}

std::filesystem::path PathOfUtf8(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8OfPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace tk
