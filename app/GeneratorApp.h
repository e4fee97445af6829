#pragma once
// The application object: runs the main window until it closes.

#include <optional>
#include <string>

#include "character/GameState.h"
#include "core/Environment.h"
#include "names/NameDatabase.h"

namespace quelmar {

class GeneratorApp {
 public:
  // Runs the main window modally; false, as nothing follows once it has closed.
  bool InitInstance();

  GameState state;
  // Set by the entry point: the name databases installed with the program, and a file named
  // on the command line (empty when none), opened once the window has started.
  std::string installedNameFolder;
  std::string startFile;
  // The language the texts are shown in, chosen before anything was shown.
  std::string language = "sk";
  // The process environment, as UTF-8; the C library's where that is what it gives.
  EnvironmentLookup environment;
};

}  // namespace quelmar
