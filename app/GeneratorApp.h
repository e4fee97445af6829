#pragma once
// The application object: runs the main window until it closes.

#include "core/character/GameState.h"

namespace quelmar {

class GeneratorApp {
 public:
  // Runs the main window modally; false, as nothing follows once it has closed.
  bool InitInstance();

  GameState state;
};

}  // namespace quelmar
