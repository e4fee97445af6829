#pragma once
// Name databases: Windows-1250 text files data/*.name with a section of male names ("%MUZ")
// and one of female names ("%ZENA"), the names of a section separated by a separator.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelmar {

inline constexpr std::string_view kMaleNamesTag = "MUZ";
inline constexpr std::string_view kFemaleNamesTag = "ZENA";
inline constexpr char kNameSeparator = ',';
inline constexpr int kMaxNameDatabases = 100;

struct NameCount {
  int count = 0;    // 0 when the file cannot be opened; 1 when the section is missing
  int longest = 0;  // in characters of the file, line feeds and tabs not counted
  bool operator==(const NameCount&) const = default;
};

// `path` is UTF-8, relative paths taken from the working directory.
NameCount CountNames(const std::string& path, char separator, std::string_view tag);

// The name with that number, counted from 1, in the section with that tag, as UTF-8; empty when
// the section is missing or holds fewer names. None when the file cannot be opened.
std::optional<std::string> ReadName(const std::string& path, int number, char separator,
                                    std::string_view tag);

// File names (without folder) of the name databases in `startDirectory`/data, sorted by name,
// at most kMaxNameDatabases of them. Empty when the folder is missing.
std::vector<std::string> ListNameDatabases(const std::string& startDirectory);

// The relative path of a listed database: "data", the platform's separator and `fileName`.
std::string NameDatabasePath(std::string_view fileName);

}  // namespace quelmar
