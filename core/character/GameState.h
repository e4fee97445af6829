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
  RaceTable races;
  std::string raceFilePath;
  ClassTable classes;
  std::string classFilePath;
  GeneratorSettings settings;
  Random random;
};

}  // namespace quelmar
