#pragma once
// All rule and hero state of one run: the hero, the two rule tables with their custom slots
// and file paths, the generator settings and the dice.

#include <string>

#include "classes/ClassRules.h"
#include "core/Hero.h"
#include "core/Random.h"
#include "races/RaceRules.h"

namespace quelmar {

struct GameState {
  Hero hero;
  // The custom race and class as the hero was made with them or opened with them: a hero file
  // embeds these, so saving needs neither the files nor the slots as they are now.
  RaceRules heroRace;
  ClassRules heroClass;
  RaceTable races;
  ClassTable classes;
  GeneratorSettings settings;
  Random random;
  // From a generation or a level change until a save or an open: ending the program asks.
  bool heroUnsaved = false;
  // The file the hero was last opened from or saved to (a recovered hero keeps its own); empty
  // for a hero generated since.
  std::string heroFile;
};

}  // namespace quelmar
