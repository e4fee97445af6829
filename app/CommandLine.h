#pragma once
// The program's command line: `quelmar [-h] [--version] [SÚBOR]`. Read by the program itself,
// so that every word it prints is in the program's language.

#include <string>
#include <string_view>
#include <vector>

namespace quelmar {

struct CommandLine {
  enum class Action { Run, Help, Version, Refuse };
  Action action = Action::Run;
  std::string file;       // the file to open after the start, if any
  std::string complaint;  // why the line is refused
};

// `arguments` without the program's name. After "--" every word is a file.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText(std::string_view version);

}  // namespace quelmar
