/*
 * Keeps a short list of absolute paths as plain text and edits it as a value: the functions take a
 * list and return a new one, and only ReadRecentHeroes touches the disk. Its bytes go through
 * ParseRecentHeroes, which applies the same Storable test as WithRecentHero, so a path that can be
 * added can also be read back.
 */
#include "app/RecentHeroes.h"

#include <algorithm>
#include <filesystem>

#include "core/FileIO.h"

namespace quelmar {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileName = "recent-heroes";

// A line feed or carriage return would be split or trimmed when the list is parsed, and a relative
// path would change meaning with the working directory.
bool Storable(const std::string& path) {
  return !path.empty() && path.find('\n') == std::string::npos &&
         path.find('\r') == std::string::npos && path.find('\0') == std::string::npos &&
         PathFromUtf8(path).is_absolute();
}

}  // namespace

std::optional<std::string> ConfigurationFile(const EnvironmentLookup& environment,
                                             std::string_view name) {
  const std::optional<fs::path> folder = ConfigFolder(environment);
  if (!folder) return std::nullopt;
  return Utf8FromPath(*folder / PathFromUtf8(name));
}

std::optional<std::string> RecentHeroesFile(const EnvironmentLookup& environment) {
  return ConfigurationFile(environment, kFileName);
}

std::vector<std::string> ParseRecentHeroes(std::string_view bytes) {
  std::vector<std::string> paths;
  std::size_t start = 0;
  // The limit counts kept paths, so empty, relative or repeated lines use up no place.
  while (start < bytes.size() && paths.size() < kRecentHeroCount) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string line(bytes.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Storable(line) && std::find(paths.begin(), paths.end(), line) == paths.end()) {
      paths.push_back(std::move(line));
    }
    // Without a final line feed this passes the size and ends the loop.
    start = end + 1;
  }
  return paths;
}

std::vector<std::string> ReadRecentHeroes(const std::string& file) {
  FileRead read = ReadRegularFile(PathFromUtf8(file), kMaxReadBytes);
  if (read.status == FileRead::Status::TooLarge) {
    // The last line of the head is cut off.
    const std::size_t end = read.bytes.rfind('\n');
    // "/a\n/b\n/c" becomes "/a\n/b\n"; a head without a line feed yields an empty list.
    read.bytes.resize(end == std::string::npos ? 0 : end + 1);
  } else if (read.status != FileRead::Status::Ok) {
    return {};
  }
  return ParseRecentHeroes(read.bytes);
}

std::string RecentHeroesBytes(const std::vector<std::string>& paths) {
  std::string bytes;
  for (const std::string& path : paths) bytes += path + "\n";
  return bytes;
}

std::vector<std::string> WithRecentHero(std::vector<std::string> paths, const std::string& path) {
  if (!Storable(path)) return paths;
  // Removing first moves a known path instead of doubling it: {A, B, C} with B becomes {B, A, C}.
  // A new path on a full list pushes out the last one.
  paths = WithoutRecentHero(std::move(paths), path);
  paths.insert(paths.begin(), path);
  if (paths.size() > kRecentHeroCount) paths.resize(kRecentHeroCount);
  return paths;
}

std::vector<std::string> WithoutRecentHero(std::vector<std::string> paths,
                                           const std::string& path) {
  paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
  return paths;
}

std::string RecentHeroEntry(std::size_t position, const std::string& path) {
  // Through UTF-8 on both sides: Windows would read a plain string in its ANSI code page.
  const fs::path file = PathFromUtf8(path);
  // Position 0 with "/home/x/Ada.hero" gives "1 Ada.hero (/home/x)".
  return std::to_string(position + 1) + " " + Utf8FromPath(file.filename()) + " (" +
         Utf8FromPath(file.parent_path()) + ")";
}

}  // namespace quelmar
