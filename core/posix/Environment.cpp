// core/Environment.h on POSIX systems: the C library's environment, the XDG folders.
#include "core/Environment.h"

#include <cstdlib>

namespace quelmar {

std::optional<std::string> ProcessEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable set to nothing gives an empty string, not none; AbsoluteFolder turns both away.
  return value ? std::optional<std::string>(value) : std::nullopt;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  // Needs argc of at least 1, since the range starts after the program's name.
  return std::vector<std::string>(argv + 1, argv + argc);
}

std::optional<std::filesystem::path> ConfigFolder(const EnvironmentLookup& environment) {
  // An empty or relative XDG_CONFIG_HOME counts as unset and falls through to HOME, so
  // HOME=/home/u gives /home/u/.config/quelmar.
  if (auto config = AbsoluteFolder(environment, "XDG_CONFIG_HOME")) return *config / "quelmar";
  if (auto home = AbsoluteFolder(environment, "HOME")) return *home / ".config" / "quelmar";
  return std::nullopt;
}

std::optional<std::filesystem::path> StateFolder(const EnvironmentLookup& environment) {
  if (auto state = AbsoluteFolder(environment, "XDG_STATE_HOME")) return *state / "quelmar";
  if (auto home = AbsoluteFolder(environment, "HOME")) {
    return *home / ".local" / "state" / "quelmar";
  }
  // Reached only when neither variable names an absolute folder.
  return std::nullopt;
}

FolderConvention NativeFolderConvention() {
  return FolderConvention::Xdg;
}

}  // namespace quelmar
