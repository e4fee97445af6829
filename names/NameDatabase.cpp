#include "names/NameDatabase.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/Cp1250.h"
#include "core/FileIO.h"

namespace quelmar {
namespace {

namespace fs = std::filesystem;

// Longer words after a "%" are never a tag.
constexpr std::size_t kMaxTagLength = 7;
constexpr char kSectionMark = '%';
constexpr char kDroppedByte = '\xFF';

bool IsWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A file as a text-mode read gives it: every CR LF pair becomes one line feed.
std::string AsText(std::string_view raw) {
  std::string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    text += raw[i];
  }
  return text;
}

// The body of the first section with `tag`; empty when there is none.
std::string_view FindSection(std::string_view text, std::string_view tag) {
  std::size_t pos = 0;
  while ((pos = text.find(kSectionMark, pos)) != std::string_view::npos) {
    ++pos;
    while (pos < text.size() && IsWhitespace(text[pos])) ++pos;
    std::size_t wordEnd = pos;
    while (wordEnd < text.size() && !IsWhitespace(text[wordEnd])) ++wordEnd;
    std::string_view word = text.substr(pos, wordEnd - pos);
    pos = wordEnd;
    if (word.size() <= kMaxTagLength && word == tag) {
      std::size_t bodyEnd = text.find(kSectionMark, pos);
      if (bodyEnd == std::string_view::npos) bodyEnd = text.size();
      return text.substr(pos, bodyEnd - pos);
    }
  }
  return {};
}

bool IsLineBreakOrTab(char c) {
  return c == '\n' || c == '\t';
}

bool EndsWithNameExtension(const std::string& fileName) {
  // The platform's directory search matches "*.name" regardless of case.
  constexpr std::string_view kExtension = ".name";
  if (fileName.size() < kExtension.size()) return false;
  return std::equal(kExtension.begin(), kExtension.end(),
                    fileName.end() - static_cast<std::ptrdiff_t>(kExtension.size()),
                    [](char a, char b) {
                      return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
                    });
}

}  // namespace

NameCount CountNamesIn(std::string_view fileBytes, char separator, std::string_view tag) {
  const std::string text = AsText(fileBytes);
  std::string_view body = FindSection(text, tag);
  NameCount result{1, 0};
  int length = 0;
  for (char c : body) {
    if (c == separator) {
      result.longest = std::max(result.longest, length);
      length = 0;
      ++result.count;
    } else if (!IsLineBreakOrTab(c)) {
      ++length;
    }
  }
  result.longest = std::max(result.longest, length);
  return result;
}

std::string ReadNameIn(std::string_view fileBytes, int number, char separator,
                       std::string_view tag) {
  const std::string text = AsText(fileBytes);
  std::string_view body = FindSection(text, tag);
  std::size_t pos = 0;
  for (int skipped = 0; skipped < number - 1 && pos < body.size(); ++pos) {
    if (body[pos] == separator) ++skipped;
  }
  std::string name;
  for (; pos < body.size() && body[pos] != separator; ++pos) {
    if (!IsLineBreakOrTab(body[pos]) && body[pos] != kDroppedByte) name += body[pos];
  }
  return Cp1250ToUtf8(name);
}

std::optional<std::string> DrawName(const std::string& path, std::string_view tag, Random& random,
                                    std::size_t maxBytes) {
  const std::optional<std::string> bytes = ReadFileBytes(PathFromUtf8(path));
  if (!bytes) return std::nullopt;
  const std::string text = AsText(*bytes);
  const std::string_view body = FindSection(text, tag);
  // Each name of the section: where it starts and ends in the body, its length as counted
  // for the longest, and the bytes it keeps as read.
  auto forEachName = [&](auto&& visit) {
    std::size_t start = 0;
    int length = 0;
    std::size_t kept = 0;
    for (std::size_t pos = 0; pos <= body.size(); ++pos) {
      if (pos == body.size() || body[pos] == kNameSeparator) {
        if (!visit(start, pos, length, kept)) return;
        start = pos + 1;
        length = 0;
        kept = 0;
      } else if (!IsLineBreakOrTab(body[pos])) {
        ++length;
        if (body[pos] != kDroppedByte) ++kept;
      }
    }
  };
  // A name the hero file could not hold is never offered.
  int fitting = 0;
  int longest = 0;
  forEachName([&](std::size_t, std::size_t, int length, std::size_t kept) {
    if (kept <= maxBytes) {
      ++fitting;
      longest = std::max(longest, length);
    }
    return true;
  });
  if (fitting <= 0 || longest < 1) return std::nullopt;
  int left = random.RandomBelow(fitting);
  std::string name;
  forEachName([&](std::size_t start, std::size_t end, int, std::size_t kept) {
    if (kept > maxBytes || left-- > 0) return true;
    for (std::size_t pos = start; pos < end; ++pos) {
      if (!IsLineBreakOrTab(body[pos]) && body[pos] != kDroppedByte) name += body[pos];
    }
    return false;
  });
  return Cp1250ToUtf8(name);
}

std::string StartNameFolder(const std::string& startDirectory) {
  return Utf8FromPath(PathFromUtf8(startDirectory) / "data");
}

std::vector<std::string> NameDatabaseFolders(const EnvironmentLookup& environment,
                                             const std::string& installedFolder,
                                             FolderConvention convention) {
  std::vector<std::string> folders;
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
    std::vector<NameDatabaseFile> found;
    std::error_code error;
    fs::directory_iterator it(PathFromUtf8(folder), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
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
  std::sort(files.begin(), files.end(),
            [](const NameDatabaseFile& a, const NameDatabaseFile& b) { return a.name < b.name; });
  if (files.size() > static_cast<std::size_t>(kMaxNameDatabases)) files.resize(kMaxNameDatabases);
  return files;
}

}  // namespace quelmar
