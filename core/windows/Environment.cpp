// core/Environment.h on Windows: the command line and the environment come as UTF-16, the
// user's folders are its roaming and local application data.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "core/Environment.h"

namespace quelmar {
namespace {

// Converts in two calls: the first only measures, the second fills a string of that size. With -1
// as the length, the measured size includes the terminating null.
std::string Utf8(const wchar_t* text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  // 0 is a failed conversion and 1 is a lone terminator; both come back as an empty string.
  if (size <= 1) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  // The terminator was written into the string as well: "abc" measures 4 and must leave here as 3
  // characters.
  utf8.pop_back();
  return utf8;
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const char* variable) {
  // Widens each char on its own without decoding, so the name has to be plain ASCII.
  const std::wstring name(variable, variable + std::char_traits<char>::length(variable));
  const wchar_t* value = ::_wgetenv(name.c_str());
  return value ? std::optional<std::string>(Utf8(value)) : std::nullopt;
}

// Ignores the narrow arguments it is handed and splits the process's UTF-16 command line instead,
// so characters outside the ANSI code page survive. Word 0, the program's name, is skipped.
std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8(words[i]));
  ::LocalFree(words);
  return arguments;
}

std::optional<std::filesystem::path> ConfigFolder(const EnvironmentLookup& environment) {
  if (auto appData = AbsoluteFolder(environment, "APPDATA")) return *appData / "Quelmar";
  return std::nullopt;
}

std::optional<std::filesystem::path> StateFolder(const EnvironmentLookup& environment) {
  if (auto local = AbsoluteFolder(environment, "LOCALAPPDATA")) return *local / "Quelmar";
  return std::nullopt;
}

FolderConvention NativeFolderConvention() {
  return FolderConvention::Windows;
}

}  // namespace quelmar
