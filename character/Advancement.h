#pragma once
// Level advancement as plain rule functions: raising and lowering the hero one level, the
// Zlodej's perception gain and the texts of the hit-point roll choices. Button states, the
// specialization dialog and the sheet stay with the handler.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "classes/ClassRules.h"
#include "core/Hero.h"
#include "core/Random.h"

namespace quelmar {

struct PerceptionGain {
  int objects = 0;
  int mechanisms = 0;
  bool operator==(const PerceptionGain&) const = default;
};

// The two specialization names of the hero's class: the table's for the built-in classes, the
// hero's own copies for the custom class, so a later class file does not change them.
std::array<std::string, 2> HeroSpecializationNames(const Hero& hero, const ClassTable& classes);

// What a Zlodej gains on reaching a level (2-36); the specialization counts from level 6 on,
// and only "Sicco" differs. Nothing for level 1 or below.
PerceptionGain ThiefPerceptionGain(int level, std::string_view specialization);

// The main window's level-up choices at the moment of the press.
struct LevelUpChoices {
  LevelUpMethod method = LevelUpMethod::Normal;
  int hitPointRollIndex = 0;  // EnteredRoll: the roll chosen is index + 1
  int hitPointGainIndex = 0;  // Custom: the gain itself, 0-30
};

// Asked on every arrival at level 6; returns 0 for the first specialization of the hero's
// class and anything else for the second.
using SpecializationChooser = std::function<int()>;

// Raises the hero one level (profi points, specialization at 6, that level's hit points, a
// Zlodej's perception) and returns the new level. classes gives the hit-point rule of the
// hero's class (for the custom class as the slot holds it now) and the built-in
// specialization names. At level 36, or with no hero, nothing changes.
int RaiseHeroLevel(Hero& hero, const ClassTable& classes, const LevelUpChoices& choices,
                   const SpecializationChooser& chooseSpecialization, Random& random);

// Lowers the hero one level (profi points, a Zlodej's perception) and returns the new level.
// Hit points above the new level and the specialization stay as they are. At level 1 or
// below nothing changes.
int LowerHeroLevel(Hero& hero);

// Item texts of the hit-point roll list, one per result of the class's die: the result, the
// class's addend with its sign unless 0, and the Odolnosť bonus with its sign in brackets.
std::vector<std::string> HitPointRollChoices(const ClassRules& rules, int constitutionBonus);

}  // namespace quelmar
