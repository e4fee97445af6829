#pragma once
// The heroes the benchmarks work on: made by the dice from the state's own tables, then raised.

#include <string>
#include <utility>

#include "character/Advancement.h"
#include "character/GameState.h"
#include "character/Generation.h"

namespace quelmar {

// A hero of that race and class slot in `state` (seeded by the caller), raised to `level` with
// the specialization `specialization` chosen at level 6.
inline void MakeBenchHero(GameState& state, int raceSlot, int classSlot, std::string name,
                          int level, int specialization = 0) {
  LevelOneChoices choices;
  choices.name = std::move(name);
  choices.raceIndex = raceSlot;
  choices.classIndex = classSlot;
  choices.attributes =
      RollAttributes(state.races[raceSlot], state.classes[classSlot], false, -1, state.random);
  GenerateLevelOneHero(state, choices);
  while (state.hero.level < level) {
    RaiseHeroLevel(
        state.hero, state.classes, {}, [specialization] { return specialization; }, state.random);
  }
}

}  // namespace quelmar
