// Hand-built rule records with every number at an end of the int range: the file readers never
// let such values in, but the rule arithmetic must still stay defined (the sanitizer build
// turns any overflow into a failure) and saturate instead of wrapping to the other sign.

#include <gtest/gtest.h>

#include <climits>

#include "character/Advancement.h"
#include "character/Generation.h"

namespace quelmar {
namespace {

// Setting each minimum equal to its maximum leaves the ranges no width, so it is the sums that
// reach the ends: a minimum of INT_MAX plus a correction of INT_MAX would overflow if added as
// plain ints.
RaceRules ExtremeRace(int v) {
  RaceRules race;
  race.name = "Extrém";
  race.attributeMin.fill(v);
  race.attributeMax.fill(v);
  race.attributeCorrection.fill(v);
  race.baseMovement = v;
  race.heightMin = race.heightMax = v;
  race.weightMin = race.weightMax = v;
  race.sizeClass = "E";
  race.perceptionBonusObjects = v;
  race.perceptionBonusMechanisms = v;
  return race;
}

ClassRules ExtremeClass(int v) {
  ClassRules rules;
  rules.name = "Extrém";
  rules.specializationNames = {"Prvá", "Druhá"};
  rules.mainAttributes = {Strength, Constitution};
  rules.attributeMin.fill(v);
  rules.attributeMax.fill(v);
  // The die and the two magic flags keep ordinary values, so this still describes a class with
  // magic, only with extreme numbers around it.
  rules.hitDieSides = 10;
  rules.hitPointAddend = v;
  rules.fixedHitPointGain = v;
  rules.experience.fill(v);
  rules.hasMagicEnergy = 1;
  rules.magicBySpecialization = 1;
  rules.magicAttribute = Intelligence;
  rules.magicRangeMin.fill(v);
  rules.magicRangeMax.fill(v);
  for (MagicTable& table : rules.magicEnergyTable) {
    for (MagicRow& row : table) row.fill(v);
  }
  return rules;
}

TEST(ExtremeValuesTest, GenerationAndEveryLevelSaturateAtTheIntegerEnds) {
  const LevelUpMethod methods[] = {LevelUpMethod::Normal, LevelUpMethod::EnteredRoll,
                                   LevelUpMethod::Custom};
  const CreationMethod creations[] = {CreationMethod::Random, CreationMethod::EnteredRolls,
                                      CreationMethod::EnteredAttributes};
  for (const int v : {INT_MIN, INT_MAX}) {
    // With Thief only the race is extreme and the class rules are the built-in ones; with
    // CustomClass extreme race and class numbers meet in one hero.
    for (const int classSlot : {static_cast<int>(Thief), static_cast<int>(CustomClass)}) {
      for (const CreationMethod creation : creations) {
        for (const LevelUpMethod method : methods) {
          SCOPED_TRACE(testing::Message()
                       << "value " << v << " class " << classSlot << " creation "
                       << static_cast<int>(creation) << " level-up " << static_cast<int>(method));
          // Each combination starts from its own GameState, because the level loops below change
          // the hero and generation leaves some older hero fields standing.
          GameState state;
          state.races.custom() = ExtremeRace(v);
          state.classes.custom() = ExtremeClass(v);
          LevelOneChoices choices;
          choices.name = "Krajný";
          choices.raceIndex = kCustomRaceSlot;
          choices.classIndex = classSlot;
          choices.genderIndex = 1;
          switch (creation) {
            case CreationMethod::Random:
              choices.attributes = RollAttributes(state.races.custom(), state.classes[classSlot],
                                                  false, 0, state.random);
              break;
            case CreationMethod::EnteredRolls: {
              RollEntries rolls;
              for (auto& attribute : rolls) attribute.fill(6);
              choices.attributes = AttributesFromRolls(
                  state.races.custom(), state.classes[classSlot], rolls, 9, false, 0);
              break;
            }
            case CreationMethod::EnteredAttributes:
              // Entries are list positions that become values by adding one, as 0 becomes 1, so
              // INT_MAX puts that very addition at the edge.
              choices.attributes = AttributesFromEntries({v, v, v, v, v}, 0);
              break;
          }
          GenerateLevelOneHero(state, choices);
          Hero& hero = state.hero;

          // Every value leaning the same way as the inputs, whatever the sum was.
          const auto same = [v](int value) { return v < 0 ? value < -1000 : value > 1000; };
          // The bound of 1000 asks only for the right sign and a large size, since a sum may
          // saturate midway and then be moved by a later term.
          EXPECT_TRUE(same(hero.attributes[Intelligence])) << hero.attributes[Intelligence];
          EXPECT_TRUE(same(hero.movement)) << hero.movement;
          // The last of the four entries is the largest, 1560 against 390 for an ordinary hero, so
          // it is the first to reach the end of the range.
          EXPECT_TRUE(same(hero.carryingCapacity[3])) << hero.carryingCapacity[3];
          EXPECT_TRUE(same(hero.perceptionObjects)) << hero.perceptionObjects;
          EXPECT_TRUE(same(hero.profiPoints[Charisma].base)) << hero.profiPoints[Charisma].base;

          const LevelUpChoices levelUp{method, v, v};
          // The loop ends only because the calls raise hero.level until it reaches kMaxLevel.
          while (hero.level < kMaxLevel) {
            RaiseHeroLevel(hero, state.classes, levelUp, nullptr, state.random);
          }
          // The level changes stop at the hero's limit, so the hero still saves and opens.
          if (classSlot == CustomClass) {
            // The exact bound can be asked for here because the class's own hit point numbers are
            // v too.
            EXPECT_EQ(hero.hitPoints[kMaxLevel], v < 0 ? -kHeroValueLimit : kHeroValueLimit);
          }
          EXPECT_TRUE(same(hero.profiPoints[Charisma].byLevel));
          while (hero.level > 1) LowerHeroLevel(hero);
          // The loop stops at any level of 1 or less, so this catches a step that goes past 1.
          EXPECT_EQ(hero.level, 1);
        }
      }
    }
  }
}

}  // namespace
}  // namespace quelmar
