/*
 * Moves a hero up or down one level at a time, keeping the profi points, hit points and a thief's
 * perception in step with the level. The hit points are running totals indexed by level, each
 * built on the one below, while perception is a single sum that a raise adds to and a lowering
 * subtracts from. Both directions take the perception gain from ThiefPerceptionGain, so a level
 * given up takes back what it gave.
 */
#include "character/Advancement.h"

#include <algorithm>
#include <cstdint>

#include "character/Generation.h"
#include "core/Rules.h"

namespace quelmar {

namespace {

// From level 10 on the normal method gives the class's fixed gain instead of a roll.
constexpr int kFirstFixedGainLevel = 10;
constexpr int kSpecializationLevel = 6;

// The gain is summed in 64 bits, so large addends and bonuses cannot overflow an int.
std::int64_t HitPointGain(const Hero& hero, const ClassRules& rules, int level,
                          const LevelUpChoices& choices, Random& random) {
  const std::int64_t bonus = hero.attributeBonuses[Constitution];
  switch (choices.method) {
    case LevelUpMethod::Normal: {
      if (level >= kFirstFixedGainLevel) return rules.fixedHitPointGain;
      const std::int64_t roll = random.RandomBelow(std::max(1, rules.hitDieSides)) + 1;
      // A raise by the dice gives at least one point: roll 1, addend 0 and bonus -3 make -2, which
      // becomes 1.
      return std::max<std::int64_t>(1, roll + rules.hitPointAddend + bonus);
    }
    case LevelUpMethod::EnteredRoll:
      // The index counts from 0: index 2 is a roll of 3, and with addend 1 and bonus -1 the gain
      // is 3.
      return std::int64_t{choices.hitPointRollIndex} + 1 + rules.hitPointAddend + bonus;
    case LevelUpMethod::Custom:
      return choices.hitPointGainIndex;
  }
  return 0;
}

void ApplyThiefPerception(Hero& hero, int level, int sign) {
  if (hero.classSlot != Thief) return;
  const PerceptionGain gain = ThiefPerceptionGain(level, hero.specialization);
  hero.perceptionObjects = ClampToInt(std::int64_t{hero.perceptionObjects} + sign * gain.objects);
  hero.perceptionMechanisms =
      ClampToInt(std::int64_t{hero.perceptionMechanisms} + sign * gain.mechanisms);
}

}  // namespace

std::array<std::string, 2> HeroSpecializationNames(const Hero& hero, const ClassTable& classes) {
  if (hero.classSlot == kCustomClassSlot) return hero.customSpecializations;
  return classes[hero.classSlot].specializationNames;
}

// The second built-in specialization gains less from level 6 on. Raised from 1 to 7, such a thief
// gets 4 * 5 + 3 + 4 = 27 for objects and 4 * 5 + 4 + 4 = 28 for mechanisms.
PerceptionGain ThiefPerceptionGain(int level, std::string_view specialization) {
  if (level < 2) return {0, 0};
  const bool sicco =
      level >= kSpecializationLevel && specialization == kBuiltinSpecializationNames[Thief][1];
  if (!sicco) return {5, 5};
  if (level == kSpecializationLevel) return {3, 4};
  return {4, 4};
}

int RaiseHeroLevel(Hero& hero, const ClassTable& classes, const LevelUpChoices& choices,
                   const SpecializationChooser& chooseSpecialization, Random& random) {
  if (hero.level < 1 || hero.level >= kMaxLevel) return hero.level;
  const int level = ++hero.level;
  ComputeProfiPoints(hero, level);

  // The choice must precede ApplyThiefPerception below, since the gain of this very level depends
  // on it. Without a chooser the first name is taken.
  if (level == kSpecializationLevel) {
    const int index = chooseSpecialization ? chooseSpecialization() : 0;
    hero.specialization = HeroSpecializationNames(hero, classes)[index == 0 ? 0 : 1];
  }

  const ClassRules& rules = classes[hero.classSlot];
  // Near the limit (a hand-made file) the points stop there, so the hero still saves and opens.
  const std::int64_t points =
      std::int64_t{hero.hitPoints[level - 1]} + HitPointGain(hero, rules, level, choices, random);
  hero.hitPoints[level] = static_cast<int>(
      std::clamp<std::int64_t>(points, -kHeroValueLimit, kHeroValueLimit));

  ApplyThiefPerception(hero, level, +1);
  return level;
}

// The hit points of the level left stay in their slot until the next raise overwrites them. The
// specialization stays as well, so the perception taken back matches what was given.
int LowerHeroLevel(Hero& hero) {
  if (hero.level <= 1) return hero.level;
  const int left = hero.level--;
  ComputeProfiPoints(hero, hero.level);
  ApplyThiefPerception(hero, left, -1);
  return hero.level;
}

// Item i shows roll i + 1, the same counting as hitPointRollIndex in HitPointGain. A zero addend
// is left out of the text, a zero bonus is not.
std::vector<std::string> HitPointRollChoices(const ClassRules& rules, int constitutionBonus) {
  const std::string addend =
      rules.hitPointAddend != 0 ? FormatNumber(rules.hitPointAddend, true) : std::string();
  const std::string bonus = " (" + FormatNumber(constitutionBonus, true) + ")";
  std::vector<std::string> items;
  for (int r = 1; r <= rules.hitDieSides; ++r) {
    items.push_back(FormatNumber(r, false) + addend + bonus);
  }
  return items;
}

}  // namespace quelmar
