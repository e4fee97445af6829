#include "character/Restore.h"

#include "character/Advancement.h"
#include "character/Generation.h"

namespace quelmar {

void RestoreDerivedValues(Hero& hero, const RaceTable& races, const ClassTable& classes) {
  const RaceRules& race = races[hero.raceSlot];
  hero.raceName = race.name;
  hero.className = classes[hero.classSlot].name;
  ComputeDerivedValues(hero, race, hero.classSlot);
  ComputeProfiPoints(hero, hero.level);
  if (hero.classSlot != Thief) return;
  // The gains as the level-ups gave them: the stored specialization counts from level 6 on,
  // which is when it was chosen.
  for (int level = 2; level <= hero.level; ++level) {
    const PerceptionGain gain = ThiefPerceptionGain(level, hero.specialization);
    hero.perceptionObjects += gain.objects;
    hero.perceptionMechanisms += gain.mechanisms;
  }
}

}  // namespace quelmar
