#pragma once
// The heroes opened or saved last, newest first, kept between runs in a small file of the
// user's configuration folder: one path a line, as the system named the file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Environment.h"

namespace quelmar {

inline constexpr std::size_t kRecentHeroCount = 6;

// The file `name` in the user's configuration folder (ConfigFolder); none when the environment
// names no such folder.
std::optional<std::string> ConfigurationFile(const EnvironmentLookup& environment,
                                             std::string_view name);

// The configuration folder's recent-heroes.
std::optional<std::string> RecentHeroesFile(const EnvironmentLookup& environment);

// Whatever the file holds: lines that are no path (empty, relative) and repeats are dropped,
// and only the first kRecentHeroCount count.
std::vector<std::string> ParseRecentHeroes(std::string_view bytes);
std::string RecentHeroesBytes(const std::vector<std::string>& paths);

// The list the file holds; of a file beyond the reading limit, the whole lines of its head, so
// that the heroes it names are not lost. Empty when there is no such file.
std::vector<std::string> ReadRecentHeroes(const std::string& file);

// The list with `path` first; a path that no line can hold is left out.
std::vector<std::string> WithRecentHero(std::vector<std::string> paths, const std::string& path);
std::vector<std::string> WithoutRecentHero(std::vector<std::string> paths, const std::string& path);

// The menu entry: its number, the file's name and, to tell like names apart, its folder.
std::string RecentHeroEntry(std::size_t position, const std::string& path);

}  // namespace quelmar
