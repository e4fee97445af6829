#pragma once
// What the process gets from the system: its command line, its environment and the folders
// where the user's settings and state are kept. As with the file calls, the system's own
// calls live in one folder per system (posix/, windows/), chosen by the build.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quelmar {

// A variable of an environment, as UTF-8; none when it is not set. ProcessEnvironment is the
// process's own; tests hand in others.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* variable)>;
std::optional<std::string> ProcessEnvironment(const char* variable);

// The arguments after the program's name: on Windows as UTF-8 from the UTF-16 command line
// (argv holds the ANSI code page's rendering of it, which loses every letter outside it),
// elsewhere the bytes as given, so that a file name opens even where it is not UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// The folder the environment's `variable` names, where it names an absolute one.
std::optional<std::filesystem::path> AbsoluteFolder(const EnvironmentLookup& environment,
                                                    const char* variable);

// The program's folder of the user's settings: $XDG_CONFIG_HOME/quelmar, else
// ~/.config/quelmar (on Windows %APPDATA%\Quelmar); none when the environment names no such
// folder.
std::optional<std::filesystem::path> ConfigFolder(const EnvironmentLookup& environment);
// The program's folder of the user's state: $XDG_STATE_HOME/quelmar, else
// ~/.local/state/quelmar (on Windows %LOCALAPPDATA%\Quelmar).
std::optional<std::filesystem::path> StateFolder(const EnvironmentLookup& environment);

// Whose rules say where a user's and the system's data are kept: the XDG ones of Linux and the
// other Unix desktops, or Windows'.
enum class FolderConvention { Xdg, Windows };
// This system's.
FolderConvention NativeFolderConvention();

}  // namespace quelmar
