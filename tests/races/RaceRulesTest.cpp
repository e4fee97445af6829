/*
 * Checks the table of built-in races from two sides. One test loops over every slot and holds each
 * race to general rules on ranges, order and bonuses, while the other two pin chosen values,
 * because a wrong number can still keep every rule. All of them only read BuiltinRaces() by slot
 * number.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "races/RaceRules.h"

namespace quelmar {
namespace {

// The rules the race editor enforces must hold for every built-in race too, or extracting one
// and saving it unchanged would be refused.
TEST(BuiltinRacesTest, EveryRaceKeepsTheEditorRules) {
  for (int slot = 0; slot < kBuiltinRaceCount; ++slot) {
    const RaceRules& race = BuiltinRaces()[slot];
    SCOPED_TRACE(race.name);
    // The names also stand in an array of their own, so both must keep the same slot order.
    EXPECT_EQ(race.name, kBuiltinRaceNames[slot]);
    for (int a = 0; a < kAttributeCount; ++a) {
      // A range may span 0, 5, 10, 15 or 20 points: Kroll's first attribute, 11 to 16, spans 5 and
      // his last, 1 to 11, spans 10.
      const int width = race.attributeMax[a] - race.attributeMin[a];
      EXPECT_GE(width, 0) << kAttributeLabels[a];
      EXPECT_LE(width, 20) << kAttributeLabels[a];
      EXPECT_EQ(width % 5, 0) << kAttributeLabels[a];
    }
    // Equal neighbours count as sorted. Once the order holds, checking the first and last entry
    // bounds all those between.
    EXPECT_TRUE(std::is_sorted(race.alignmentByRoll.begin(), race.alignmentByRoll.end()));
    EXPECT_GE(race.alignmentByRoll.front(), 0);
    EXPECT_LT(race.alignmentByRoll.back(), kAlignmentCount);
    EXPECT_LT(race.heightMin, race.heightMax);
    EXPECT_LT(race.weightMin, race.weightMax);
    EXPECT_NE(std::find(kSizeClassCodes.begin(), kSizeClassCodes.end(), race.sizeClass),
              kSizeClassCodes.end());
    // At most one of the two bonuses may be non-zero; both may be 0, as for the human.
    EXPECT_TRUE(race.perceptionBonusObjects == 0 || race.perceptionBonusMechanisms == 0);
    EXPECT_TRUE(race.notes.empty());
  }
}

// Kroll differs in every attribute, so a swapped column shows here.
TEST(BuiltinRacesTest, KrollValuesFollowAttributeOrder) {
  const RaceRules& kroll = BuiltinRaces()[6];
  EXPECT_EQ(kroll.attributeMin, (std::array<int, 5>{11, 5, 13, 2, 1}));
  EXPECT_EQ(kroll.attributeMax, (std::array<int, 5>{16, 10, 18, 7, 11}));
  EXPECT_EQ(kroll.attributeCorrection, (std::array<int, 5>{3, -4, 3, -6, -5}));
  EXPECT_EQ(kroll.baseMovement, 11);
  EXPECT_EQ(kroll.sizeClass, "C");
  EXPECT_EQ(kroll.heightMax, 245);
  EXPECT_EQ(kroll.weightMax, 4000);
}

TEST(BuiltinRacesTest, SpotValues) {
  const RaceRules& human = BuiltinRaces()[0];
  EXPECT_EQ(human.alignmentByRoll, (std::array<int, 10>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4}));
  EXPECT_EQ(human.perceptionBonusObjects, 0);
  EXPECT_EQ(human.perceptionBonusMechanisms, 0);

  const RaceRules& hobbit = BuiltinRaces()[2];
  EXPECT_EQ(hobbit.perceptionBonusObjects, 0);
  EXPECT_EQ(hobbit.perceptionBonusMechanisms, 5);
  EXPECT_EQ(hobbit.sizeClass, "A");

  const RaceRules& dwarf = BuiltinRaces()[4];
  EXPECT_EQ(dwarf.perceptionBonusObjects, 5);
  EXPECT_EQ(dwarf.perceptionBonusMechanisms, 0);
  EXPECT_EQ(dwarf.attributeCorrection[Constitution], 3);
  EXPECT_EQ(dwarf.baseMovement, 8);

  const RaceRules& elf = BuiltinRaces()[3];
  EXPECT_EQ(elf.attributeCorrection[Constitution], -4);
  // Index 9 is the roll of 10. The rows are sorted, so no lower roll can give a worse alignment
  // than this one.
  EXPECT_EQ(elf.alignmentByRoll[9], 3);  // an Elf is never ZkZ
}

}  // namespace
}  // namespace quelmar
