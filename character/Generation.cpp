/*
 * Builds a level-1 hero from the chosen race, class and attributes, and works out the values that
 * follow from a hero's attributes. Random draws, entered rolls or entered list indices become an
 * AttributeChoice, which GenerateLevelOneHero writes into state.hero. From there the order
 * matters: the gender correction comes first, then the bonuses, and then the hit points, magic
 * energy, derived values and profi points that read them. Wide sums run in 64 bits and return
 * through ClampToInt, and -1 stands for "no alignment" or "no magic energy".
 */
#include "character/Generation.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>

#include "core/Rules.h"

namespace quelmar {

namespace {

bool IsAlignmentIndex(int index) {
  return index >= 0 && index < kAlignmentCount;
}

int AlignmentForRoll(const RaceRules& race, int rollIndex) {
  if (rollIndex < 0 || rollIndex >= static_cast<int>(race.alignmentByRoll.size())) return -1;
  return race.alignmentByRoll[rollIndex];
}

// Lowest value the range can give: its minimum, moved by the race's correction when the class
// sets the range.
std::int64_t RangeBase(const AttributeRange& range) {
  return std::int64_t{range.min} + range.correction;
}

// Damaged rule data can push the straight line far out; keep the cast defined.
int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

bool IsClassRange(const ClassRules& rules, int attribute) {
  return rules.attributeMin[attribute] != -1 && rules.attributeMax[attribute] != -1;
}

// The correction stays apart from the bounds: it shifts both ends alike, so RangeWidth ignores it
// and RangeBase adds it to the minimum. A class range of 13-18 with correction -1 thus yields 12
// to 17. The race's own range carries 0 and is used as it stands.
AttributeRange AttributeRangeFor(const RaceRules& race, const ClassRules& rules, int attribute) {
  if (IsClassRange(rules, attribute)) {
    return {rules.attributeMin[attribute], rules.attributeMax[attribute], true,
            race.attributeCorrection[attribute]};
  }
  return {race.attributeMin[attribute], race.attributeMax[attribute], false, 0};
}

int RangeWidth(const AttributeRange& range) {
  // In 64 bits: bounds from a hand-made file may lie at the ends of the integer range.
  const long long width = static_cast<long long>(range.max) - range.min;
  // The cap one below INT_MAX leaves room for the + 1 in RollAttributes.
  return static_cast<int>(std::clamp(width, 0LL, static_cast<long long>(INT_MAX) - 1));
}

int RollCount(const AttributeRange& range) {
  const int width = RangeWidth(range);
  if (width == 5 || width == 10 || width == 15 || width == 20) return width / 5;
  return 0;
}

int RollCount(const RaceRules& race, const ClassRules& rules, int attribute) {
  return RollCount(AttributeRangeFor(race, rules, attribute));
}

AttributeChoice RollAttributes(const RaceRules& race, const ClassRules& rules, bool manualAlignment,
                               int alignmentIndex, Random& random) {
  AttributeChoice choice;
  for (int a = 0; a < kAttributeCount; ++a) {
    const AttributeRange range = AttributeRangeFor(race, rules, a);
    // One draw over the whole width instead of a sum of dice: for 13-18 the width is 5, so 0 to 5
    // is added to 13. Widths that RollCount has no dice for work here too.
    choice.attributes[a] = ClampToInt(random.RandomBelow(RangeWidth(range) + 1) + RangeBase(range));
  }
  choice.alignmentIndex =
      manualAlignment ? alignmentIndex : AlignmentForRoll(race, random.RandomBelow(10));
  return choice;
}

AttributeChoice AttributesFromRolls(const RaceRules& race, const ClassRules& rules,
                                    const RollEntries& rollEntries, int alignmentRoll,
                                    bool manualAlignment, int alignmentIndex) {
  AttributeChoice choice;
  for (int a = 0; a < kAttributeCount; ++a) {
    const AttributeRange range = AttributeRangeFor(race, rules, a);
    std::int64_t sum = 0;
    for (int roll : rollEntries[a]) sum += roll;  // lists that were not asked hold "nic" = 0
    // A die shows 1 to 6 but has to add 0 to 5, so one is taken off per die. For 13-18 a roll of 4
    // gives 13 - 1 + 4 = 16; at width 10 two sixes give minimum - 2 + 12, the maximum.
    choice.attributes[a] = ClampToInt(RangeBase(range) - RollCount(range) + sum);
  }
  choice.alignmentIndex = manualAlignment ? alignmentIndex : AlignmentForRoll(race, alignmentRoll);
  return choice;
}

AttributeChoice AttributesFromEntries(const std::array<int, kAttributeCount>& enteredAttributes,
                                      int enteredAlignment) {
  AttributeChoice choice;
  for (int a = 0; a < kAttributeCount; ++a) {
    choice.attributes[a] = ClampToInt(std::int64_t{enteredAttributes[a]} + 1);
  }
  choice.alignmentIndex = enteredAlignment;
  return choice;
}

void ComputeDerivedValues(Hero& hero, const RaceRules& race, int classSlot) {
  for (int a = 0; a < kAttributeCount; ++a) {
    hero.attributeBonuses[a] = AttributeBonus(hero.attributes[a]);
  }
  const std::int64_t strength = hero.attributeBonuses[Strength];
  const std::int64_t dexterity = hero.attributeBonuses[Dexterity];
  hero.movement = ClampToInt(race.baseMovement + 2 * strength + dexterity);
  hero.movementBonus = AttributeBonus(hero.movement);

  const std::int64_t load = 30 * strength + 360;
  // Four multiples of one load: a Strength bonus of +2 gives 30 * 2 + 360 = 420, so the entries
  // are 420, 840, 1260 and 1680.
  for (int i = 0; i < 4; ++i) hero.carryingCapacity[i] = ClampToInt((i + 1) * load);

  hero.sizeClass = race.sizeClass;

  const std::int64_t intelligence = hero.attributes[Intelligence];
  std::int64_t objects = intelligence;
  std::int64_t mechanisms = intelligence / 2;
  if (classSlot == Thief) {
    objects += 3 * dexterity + 15;
    mechanisms += 2 * dexterity + 10;
  }
  // Assigned afresh, not added to the old value, because RestoreDerivedValues calls this and then
  // adds the level gains on top. A Thief with Intelligence 15 and a Dexterity bonus of +2 gets 15
  // + 6 + 15 = 36 for objects and 7 + 4 + 10 = 21 for mechanisms, before the race's bonuses.
  hero.perceptionObjects = ClampToInt(objects + race.perceptionBonusObjects);
  hero.perceptionMechanisms = ClampToInt(mechanisms + race.perceptionBonusMechanisms);
}

// Reads the stored Constitution bonus, so attributeBonuses must be filled from the final
// attributes beforehand. A die of 6, addend +2 and bonus +1 give 9.
int LevelOneHitPoints(const ClassRules& rules, const Hero& hero) {
  const std::int64_t points =
      std::int64_t{rules.hitDieSides} + rules.hitPointAddend + hero.attributeBonuses[Constitution];
  return ClampToInt(std::max<std::int64_t>(1, points));
}

int MagicEnergyAt(const ClassRules& rules, int classSlot, std::string_view specialization,
                  int level, const Hero& hero) {
  // These two are turned away by slot. hasMagicEnergy is not read here, so for the custom class
  // the caller checks its flag first, as GenerateLevelOneHero does.
  if (classSlot == Warrior || classSlot == Thief) return -1;
  if (classSlot == Alchemist && level >= 10) return -1;
  if (level < 1 || level > kMaxLevel) return -1;
  // A damaged class file can name no attribute at all; it then has nothing to decide by.
  if (rules.magicAttribute < 0 || rules.magicAttribute >= kAttributeCount) return -1;

  const int v = hero.attributes[rules.magicAttribute];
  const bool bySpecialization =
      classSlot == Ranger || (classSlot == CustomClass && rules.magicBySpecialization != 0);
  // The comparison is with the first name alone: any other text selects the second table. Classes
  // not split by specialization stay on table 0.
  const int s = bySpecialization && specialization != rules.specializationNames[0] ? 1 : 0;
  const MagicTable& table = rules.magicEnergyTable[s];

  for (int row = 0; row < kMagicRows; ++row) {
    // Row bounds are inclusive. A Ranger with Intelligence 15 lands in row 4 (14-15), where the
    // level 6 column holds 21 in the first table and 18 in the second. A cell of -1 ends the
    // search and leaves the choice to the edge rows below.
    if (rules.magicRangeMin[row] <= v && v <= rules.magicRangeMax[row]) {
      if (table[row][level - 1] != -1) return table[row][level - 1];
      break;
    }
  }
  if (v < rules.magicRangeMin[0]) return table[0][level - 1];
  return table[kMagicRows - 1][level - 1];
}

void ComputeProfiPoints(Hero& hero, int level) {
  for (int a = 0; a < kAttributeCount; ++a) {
    const std::int64_t value = hero.attributes[a];
    hero.profiPoints[a].base = ClampToInt(value * 5);
    // The halving is a whole-number division done before the multiplication: at level 5 a value of
    // 13 gives 2 * 13 = 26, where 5 * 13 / 2 would give 32. At level 1 the share is 0.
    hero.profiPoints[a].byLevel = ClampToInt(level / 2 * value);
  }
}

HeightWeight ComputeHeightWeight(const RaceRules& race, const ClassRules& rules, int classSlot,
                                 const std::array<int, kAttributeCount>& attributes) {
  // Every step in double precision, truncated only at the end, as the rule tables assume.
  double low = 0;
  double span = 0;
  if (classSlot == Warrior || classSlot == Ranger) {
    // The class sets the Strength range of these two, so the line starts at its minimum plus the
    // race's correction. The span needs no correction, as both ends shift together.
    low = static_cast<double>(rules.attributeMin[Strength]) +
          static_cast<double>(race.attributeCorrection[Strength]);
    span = static_cast<double>(rules.attributeMax[Strength]) -
           static_cast<double>(rules.attributeMin[Strength]);
  } else {
    low = static_cast<double>(race.attributeMin[Strength]);
    span = static_cast<double>(race.attributeMax[Strength]) -
           static_cast<double>(race.attributeMin[Strength]);
  }
  const double sOff = static_cast<double>(attributes[Strength]) - low;

  HeightWeight result;
  const double heightMin = race.heightMin;
  const double heightSpread = static_cast<double>(race.heightMax) - heightMin;
  // With heights 170-190 and Strength 13-18, a 15 gives 170 + 20 / 5 * 2 = 178. The line runs on
  // past its ends: a 12, which the gender correction can produce, gives 166. A span of 0 takes the
  // minimum instead of dividing by zero.
  result.height =
      span == 0 ? race.heightMin : TruncateToInt(heightMin + heightSpread / span * sOff);

  // 18 is the Válečník's Odolnosť maximum, whatever the hero's class.
  constexpr double kReferenceConstitutionMax = 18;
  const double constitutionMin = race.attributeMin[Constitution];
  const double cSpan = kReferenceConstitutionMax +
                       static_cast<double>(race.attributeCorrection[Constitution]) -
                       constitutionMin;
  const double cOff = static_cast<double>(attributes[Constitution]) - constitutionMin;
  const double weightMin = race.weightMin;
  const double weightSpread = static_cast<double>(race.weightMax) - weightMin;
  if (cSpan == 0 || span + cSpan == 0) {
    result.weight = race.weightMin;
  } else {
    // Strength and Constitution points weigh the same: with spans of 5 and 7 and weights 60-84,
    // each point above its minimum adds 24 / 12 = 2.
    result.weight = TruncateToInt(weightMin + weightSpread / (span + cSpan) * (sOff + cOff));
  }
  return result;
}

int LeadingNumber(std::string_view itemText) {
  std::size_t i = 0;
  while (i < itemText.size() && std::isspace(static_cast<unsigned char>(itemText[i]))) ++i;
  bool negative = false;
  if (i < itemText.size() && (itemText[i] == '-' || itemText[i] == '+')) {
    negative = itemText[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < itemText.size() && std::isdigit(static_cast<unsigned char>(itemText[i])); ++i) {
    value = std::min<long long>(value * 10 + (itemText[i] - '0'), INT_MAX);
  }
  return static_cast<int>(negative ? -value : value);
}

void GenerateLevelOneHero(GameState& state, const LevelOneChoices& choices) {
  Hero& hero = state.hero;
  const RaceRules& race = state.races[choices.raceIndex];
  const ClassRules& rules = state.classes[choices.classIndex];

  hero.name = choices.name;
  hero.raceSlot = choices.raceIndex;
  hero.classSlot = choices.classIndex;
  hero.gender = choices.genderIndex;
  hero.level = 1;
  hero.specialization.clear();
  hero.raceName = choices.raceIndex == kCustomRaceSlot
                      ? state.races.custom().name
                      : std::string(kBuiltinRaceNames[choices.raceIndex]);
  hero.className = choices.classIndex == kCustomClassSlot
                       ? state.classes.custom().name
                       : std::string(kBuiltinClassNames[choices.classIndex]);
  // Taken whatever the race and class, so later file loads leave this hero alone.
  hero.customRaceName = state.races.custom().name;
  hero.customSpecializations = state.classes.custom().specializationNames;
  hero.customHasMagic = state.classes.custom().hasMagicEnergy;
  hero.customMagicBySpecialization = state.classes.custom().magicBySpecialization;
  state.heroRace = state.races.custom();
  state.heroClass = state.classes.custom();

  hero.attributes = choices.attributes.attributes;
  if (IsAlignmentIndex(choices.attributes.alignmentIndex)) {
    hero.alignment = std::string(kAlignmentCodes[choices.attributes.alignmentIndex]);
  }

  // Has to come before the bonuses, since everything computed from here on reads the corrected
  // values.
  if (hero.gender == 1 && choices.adjustForGender) {
    const auto adjust = [&hero](int attribute, int by) {
      hero.attributes[attribute] = ClampToInt(std::int64_t{hero.attributes[attribute]} + by);
    };
    adjust(Strength, -1);
    adjust(Dexterity, +1);
    adjust(Constitution, -1);
    adjust(Charisma, +1);
  }

  for (int a = 0; a < kAttributeCount; ++a) {
    hero.attributeBonuses[a] = AttributeBonus(hero.attributes[a]);
  }
  hero.hitPoints[1] = LevelOneHitPoints(rules, hero);

  const int slot = choices.classIndex;
  const bool builtinMagic = slot == Ranger || slot == Alchemist || slot == Wizard;
  if (builtinMagic || (slot == CustomClass && hero.customHasMagic != 0)) {
    // The built-in magic classes are asked with the Hraničiar's names; only he tells them apart.
    const auto& ranger = kBuiltinSpecializationNames[Ranger];
    const std::array<std::string, 2> names =
        builtinMagic ? std::array<std::string, 2>{std::string(ranger[0]), std::string(ranger[1])}
                     : hero.customSpecializations;
    for (int level = 1; level <= kMaxLevel; ++level) {
      for (int s = 0; s < 2; ++s) {
        // The hero's rows are indexed by the level itself, unlike the class tables, which start at
        // 0 for level 1. For Alchemist and Wizard both names lead to table 0, so the two rows come
        // out equal.
        hero.magicEnergy[s][level] = MagicEnergyAt(rules, slot, names[s], level, hero);
      }
    }
  }

  ComputeDerivedValues(hero, race, slot);

  if (state.settings.manualHeightWeight) {
    hero.height = LeadingNumber(choices.heightItem);
    hero.weight = LeadingNumber(choices.weightItem);
  } else {
    const HeightWeight body = ComputeHeightWeight(race, rules, slot, hero.attributes);
    hero.height = body.height;
    hero.weight = body.weight;
  }

  ComputeProfiPoints(hero, 1);
}

}  // namespace quelmar
