#pragma once
// Name databases: Windows-1250 text files *.name with a section of male names ("%MUZ") and one
// of female names ("%ZENA"), the names of a section separated by a separator.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Environment.h"
#include "core/Random.h"

namespace quelmar {

inline constexpr std::string_view kMaleNamesTag = "MUZ";
inline constexpr std::string_view kFemaleNamesTag = "ZENA";
inline constexpr char kNameSeparator = ',';
inline constexpr int kMaxNameDatabases = 100;

struct NameCount {
  int count = 0;    // 1 when the section is missing
  int longest = 0;  // in characters of the file, line feeds and tabs not counted
  bool operator==(const NameCount&) const = default;
};

// A name drawn at random (one draw of `random`) from the section with that tag. `path` is
// UTF-8, relative paths taken from the working directory. Names of more than `maxBytes` bytes in
// the file are not among those drawn from. None, and no draw, when the file cannot be opened or
// the section holds no such name. The first draw from a file notes where its names lie, as far
// as a draw can reach; later ones, while the file keeps its size and time of change, read only
// the name drawn.
std::optional<std::string> DrawName(const std::string& path, std::string_view tag, Random& random,
                                    std::size_t maxBytes);

// Drops what the draws noted about the files, so the next draw from each is a first one again.
void ForgetNameIndexes();

// Over the bytes of a database file, as its reader takes them in: how many names the section
// with that tag holds, and the longest of them.
NameCount CountNamesIn(std::string_view fileBytes, char separator, std::string_view tag);

// The name with that number, counted from 1, in the section with that tag, as UTF-8; empty when
// the section is missing or holds fewer names.
std::string ReadNameIn(std::string_view fileBytes, int number, char separator,
                       std::string_view tag);

// A database found: its file name, which the menu shows, and the full path it is read from.
struct NameDatabaseFile {
  std::string name;
  std::string path;
  bool operator==(const NameDatabaseFile&) const = default;
};

// The folder "data" under the start directory: searched first, so a program run from its own
// folder finds what it always found.
std::string StartNameFolder(const std::string& startDirectory);

// Where a user and the system keep name databases, in the order searched after the start
// folder. Xdg: quelmar/data of $XDG_DATA_HOME (default ~/.local/share), of each entry of
// $XDG_DATA_DIRS (default /usr/local/share:/usr/share), then `installedFolder`. Windows:
// `installedFolder` (data\ beside the program), then Quelmar\data of %APPDATA%. Relative
// entries are ignored, as the XDG rules ask; a folder named twice is searched once.
std::vector<std::string> NameDatabaseFolders(
    const EnvironmentLookup& environment, const std::string& installedFolder,
    FolderConvention convention = NativeFolderConvention());

// The *.name files of the folders, sorted by file name. A name found in several folders is
// listed once, from the first folder that holds it. At most kMaxNameDatabases of them; missing
// folders hold none.
std::vector<NameDatabaseFile> ListNameDatabases(const std::vector<std::string>& folders);

}  // namespace quelmar
