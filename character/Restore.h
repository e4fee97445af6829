#pragma once
// A hero file stores only what cannot be worked out again; this works out the rest.

#include "classes/ClassRules.h"
#include "core/Hero.h"
#include "races/RaceRules.h"

namespace quelmar {

// From the stored fields of `hero` (race and class slot, level, specialization, attributes):
// the race and class names, the bonuses, movement, carrying capacity, size class, perception
// with a Zlodej's gains of every level up to the hero's, and "Profibody". The hero's race and
// class must already be in the tables.
void RestoreDerivedValues(Hero& hero, const RaceTable& races, const ClassTable& classes);

}  // namespace quelmar
