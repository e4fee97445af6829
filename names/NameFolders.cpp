// Where the name databases are looked for, and which files there are databases.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "core/FileIO.h"
#include "names/NameDatabase.h"

namespace quelmar {
namespace {

namespace fs = std::filesystem;

bool EndsWithNameExtension(const std::string& fileName) {
  // The platform's directory search matches "*.name" regardless of case.
  constexpr std::string_view kExtension = ".name";
  // A shorter name would put the start of the compared tail before the string's first character.
  if (fileName.size() < kExtension.size()) return false;
  // Folds ASCII capitals of the file name alone, since the extension is already lower case:
  // "Elves.NAME" passes, "elves.txt" does not.
  return std::equal(kExtension.begin(), kExtension.end(),
                    fileName.end() - static_cast<std::ptrdiff_t>(kExtension.size()),
                    [](char a, char b) {
                      return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
                    });
}

}  // namespace

std::string StartNameFolder(const std::string& startDirectory) {
  return Utf8FromPath(PathFromUtf8(startDirectory) / "data");
}

std::vector<std::string> NameDatabaseFolders(const EnvironmentLookup& environment,
                                             const std::string& installedFolder,
                                             FolderConvention convention) {
  std::vector<std::string> folders;
  // Both conventions go through this lambda, so the order of the calls below is the order of
  // search. Paths are normalised as text, without asking the file system:
  // /usr/share/./quelmar/data counts as /usr/share/quelmar/data, while a symbolic link to it stays
  // a folder of its own.
  auto add = [&folders](const fs::path& folder) {
    if (!folder.is_absolute()) return;
    std::string text = Utf8FromPath(folder.lexically_normal());
    if (std::find(folders.begin(), folders.end(), text) == folders.end()) {
      folders.push_back(std::move(text));
    }
  };
  const fs::path ownFolder = fs::path("quelmar") / "data";
  // An empty variable counts as unset.
  auto variable = [&environment](const char* name) {
    std::optional<std::string> value = environment(name);
    return value && !value->empty() ? value : std::nullopt;
  };
  if (convention == FolderConvention::Windows) {
    if (!installedFolder.empty()) add(PathFromUtf8(installedFolder));
    if (auto appData = variable("APPDATA")) add(PathFromUtf8(*appData) / "Quelmar" / "data");
    return folders;
  }
  // A relative XDG_DATA_HOME is invalid and counts as unset.
  std::optional<std::string> dataHome = variable("XDG_DATA_HOME");
  if (dataHome && PathFromUtf8(*dataHome).is_absolute()) {
    add(PathFromUtf8(*dataHome) / ownFolder);
  } else if (auto home = variable("HOME")) {
    add(PathFromUtf8(*home) / ".local" / "share" / ownFolder);
  }
  const std::string dataDirs = variable("XDG_DATA_DIRS").value_or("/usr/local/share/:/usr/share/");
  // With the default value the colon at 17 ends the first entry, the second runs from 18 to the
  // size, 29, and start 30 ends the loop. Empty entries, as between two colons, are skipped.
  for (std::size_t start = 0; start <= dataDirs.size();) {
    std::size_t end = dataDirs.find(':', start);
    if (end == std::string::npos) end = dataDirs.size();
    if (end > start)
      add(PathFromUtf8(std::string_view(dataDirs).substr(start, end - start)) / ownFolder);
    start = end + 1;
  }
  if (!installedFolder.empty()) add(PathFromUtf8(installedFolder));
  return folders;
}

std::vector<NameDatabaseFile> ListNameDatabases(const std::vector<std::string>& folders) {
  std::vector<NameDatabaseFile> files;
  for (const std::string& folder : folders) {
    // Merged into the result after the folder is done, so names are checked against earlier
    // folders only.
    std::vector<NameDatabaseFile> found;
    std::error_code error;
    fs::directory_iterator it(PathFromUtf8(folder), error);
    // A folder that cannot be opened sets the error and adds nothing; a failure while stepping
    // ends that folder but keeps the files already found in it.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
      // Kept apart from the loop's error, so an entry whose type cannot be read is skipped without
      // ending the folder.
      std::error_code entryError;
      if (!it->is_regular_file(entryError)) continue;
      std::string fileName = Utf8FromPath(it->path().filename());
      if (!EndsWithNameExtension(fileName)) continue;
      const bool known = std::any_of(files.begin(), files.end(),
                                     [&](const NameDatabaseFile& f) { return f.name == fileName; });
      if (!known) found.push_back({fileName, Utf8FromPath(it->path())});
    }
    files.insert(files.end(), found.begin(), found.end());
  }
  // Sorting comes before the cut, so the names dropped beyond the limit are the last in byte
  // order, whichever folder they came from.
  std::sort(files.begin(), files.end(),
            [](const NameDatabaseFile& a, const NameDatabaseFile& b) { return a.name < b.name; });
  if (files.size() > static_cast<std::size_t>(kMaxNameDatabases)) files.resize(kMaxNameDatabases);
  return files;
}

}  // namespace quelmar
