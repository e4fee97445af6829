/*
 * Checks the built-in class records themselves, without going through a file. Two tests walk over
 * the whole set and test rules: bounds, hit points and experience in one, the shape of the magic
 * tables in the other. The remaining tests pin single values and the relation between the Ranger's
 * two tables, which general rules cannot catch. Arrays are indexed from zero while levels count
 * from 1, so level 36 is index 35 throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "classes/ClassRules.h"

namespace quelmar {
namespace {

bool AllZero(const MagicTable& table) {
  return std::all_of(table.begin(), table.end(), [](const MagicRow& row) {
    return std::all_of(row.begin(), row.end(), [](int v) { return v == 0; });
  });
}

// Levels that have a value: a row may end in -1 (no value), never start with it or resume.
int LevelsWithValue(const MagicRow& row) {
  // A row without any -1 gives its full length of 36. The Alchemist's rows give 9, as their value
  // at level 10 is already -1.
  return static_cast<int>(std::find(row.begin(), row.end(), -1) - row.begin());
}

// The class editor's rules must hold for every built-in class too, or an extracted class saved
// unchanged would be refused.
TEST(BuiltinClassesTest, EveryClassKeepsTheEditorRules) {
  // The record's name is the only trace of the slot in a failure message, because the loop runs
  // over plain numbers.
  for (int slot = 0; slot < kBuiltinClassCount; ++slot) {
    const ClassRules& rules = BuiltinClasses()[slot];
    SCOPED_TRACE(rules.name);
    EXPECT_EQ(rules.name, kBuiltinClassNames[slot]);
    EXPECT_FALSE(rules.specializationNames[0].empty());
    EXPECT_FALSE(rules.specializationNames[1].empty());
    EXPECT_NE(rules.specializationNames[0], rules.specializationNames[1]);
    EXPECT_NE(rules.mainAttributes[0], rules.mainAttributes[1]);
    for (int a = 0; a < kAttributeCount; ++a) {
      const bool main = a == rules.mainAttributes[0] || a == rules.mainAttributes[1];
      if (main) {
        // Bounds may span 0, 5, 10, 15 or 20 points. The Warrior's Constitution runs from 13 to
        // 18, a width of 5.
        const int width = rules.attributeMax[a] - rules.attributeMin[a];
        EXPECT_GE(rules.attributeMin[a], 1) << kAttributeLabels[a];
        EXPECT_GE(width, 0) << kAttributeLabels[a];
        EXPECT_LE(width, 20) << kAttributeLabels[a];
        EXPECT_EQ(width % 5, 0) << kAttributeLabels[a];
      } else {
        // An attribute that is not a main one has -1 for both bounds, which cannot be mistaken for
        // a real bound since those start at 1.
        EXPECT_EQ(rules.attributeMin[a], -1) << kAttributeLabels[a];
        EXPECT_EQ(rules.attributeMax[a], -1) << kAttributeLabels[a];
      }
    }
    EXPECT_TRUE(rules.hitDieSides == 6 || rules.hitDieSides == 10);
    EXPECT_GE(rules.hitPointAddend, -5);
    EXPECT_LE(rules.hitPointAddend, 5);
    EXPECT_GE(rules.fixedHitPointGain, 1);
    EXPECT_LE(rules.fixedHitPointGain, 4);
    EXPECT_EQ(rules.experience[0], 0);
    // With greater_equal, adjacent_find stops at the first pair that falls or stays level, so
    // reaching the end proves a strict rise. Plain is_sorted would let two levels share a value.
    EXPECT_EQ(std::adjacent_find(rules.experience.begin(), rules.experience.end(),
                                 std::greater_equal<int>()),
              rules.experience.end())
        << "experience must rise strictly";
    // The standard notes are added when a class is extracted, so the record itself has to stay
    // without any.
    EXPECT_TRUE(rules.notes.empty());
  }
}

TEST(BuiltinClassesTest, MagicRowsAreContiguousAndNeverFall) {
  for (int slot = 0; slot < kBuiltinClassCount; ++slot) {
    const ClassRules& rules = BuiltinClasses()[slot];
    SCOPED_TRACE(rules.name);
    if (!rules.hasMagicEnergy) {
      // Without magic energy the tables must be zero rather than -1, as -1 marks a missing level
      // in a table that is in use.
      EXPECT_EQ(rules.magicBySpecialization, 0);
      EXPECT_TRUE(AllZero(rules.magicEnergyTable[0]));
      EXPECT_TRUE(AllZero(rules.magicEnergyTable[1]));
      continue;
    }
    for (int row = 0; row < kMagicRows; ++row) {
      EXPECT_LE(rules.magicRangeMin[row], rules.magicRangeMax[row]) << "row " << row;
      if (row > 0) {
        // A row starts one above the end of the previous one, so an attribute value between the
        // first and last bound falls into exactly one row. The Wizard's rows 8-9 and 10-11 show
        // the pattern.
        EXPECT_EQ(rules.magicRangeMin[row], rules.magicRangeMax[row - 1] + 1) << "row " << row;
      }
    }
    // The flag is tested for non-zero and not compared with 1, just as the file format lets other
    // values through.
    const int tables = rules.magicBySpecialization ? 2 : 1;
    if (tables == 1) {
      EXPECT_TRUE(AllZero(rules.magicEnergyTable[1]));
    }
    for (int s = 0; s < tables; ++s) {
      const MagicTable& table = rules.magicEnergyTable[s];
      // Row 0 sets the number of filled levels that the other rows of the same table have to
      // match. The two tables of one class are measured separately.
      const int levels = LevelsWithValue(table[0]);
      for (int row = 0; row < kMagicRows; ++row) {
        SCOPED_TRACE(testing::Message() << "table " << s << " row " << row);
        const MagicRow& values = table[row];
        // This has to stop the test on failure, because the iterator ranges and the comparison
        // with the previous row below build on the same count.
        ASSERT_EQ(LevelsWithValue(values), levels);
        EXPECT_TRUE(
            std::all_of(values.begin() + levels, values.end(), [](int v) { return v == -1; }));
        // Equal neighbours are accepted here: magic energy may stand still from one level to the
        // next, unlike experience.
        EXPECT_TRUE(std::is_sorted(values.begin(), values.begin() + levels));
        // Row 0 has no row before it, so the loop condition skips it. For the others a higher
        // attribute row may not give less at the same level: the Wizard's level 36 goes from 136
        // in row 0 through 224 in row 3 to 312 in row 6.
        for (int level = 0; row > 0 && level < levels; ++level) {
          EXPECT_GE(values[level], table[row - 1][level]) << "level " << level + 1;
        }
      }
    }
  }
}

// The specialization is chosen on reaching level 6, so up to level 5 a Hraničiar has one table.
TEST(BuiltinClassesTest, RangerTablesShareLevelsOneToFiveOnly) {
  const ClassRules& ranger = BuiltinClasses()[Ranger];
  ASSERT_TRUE(ranger.hasMagicEnergy);
  ASSERT_TRUE(ranger.magicBySpecialization);
  const MagicTable& druid = ranger.magicEnergyTable[0];
  const MagicTable& chodec = ranger.magicEnergyTable[1];
  for (int row = 0; row < kMagicRows; ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    EXPECT_EQ(druid[row][0], 0);
    // Covers indices 0 to 4, which are levels 1 to 5.
    EXPECT_TRUE(std::equal(druid[row].begin(), druid[row].begin() + 5, chodec[row].begin()));
    // Index 5 is level 6, the first one where the tables part: 18 against 15 in row 0.
    EXPECT_NE(druid[row][5], chodec[row][5]);
    EXPECT_NE(druid[row][35], chodec[row][35]);
  }
}

TEST(BuiltinClassesTest, SpotValues) {
  const auto& classes = BuiltinClasses();
  EXPECT_EQ(classes[Warrior].experience[35], 1599000);
  EXPECT_EQ(classes[Wizard].experience[24], 843000);
  EXPECT_EQ(classes[Wizard].experience[25], 899000);
  EXPECT_EQ(classes[Wizard].experience[35], 1614000);
  EXPECT_EQ(classes[Thief].experience[1], 325);

  // The first main attribute is the one named first; the weight formula reads 18 here.
  EXPECT_EQ(classes[Warrior].mainAttributes, (std::array<int, 2>{Strength, Constitution}));
  EXPECT_EQ(classes[Warrior].attributeMax[Constitution], 18);
  EXPECT_EQ(classes[Alchemist].mainAttributes, (std::array<int, 2>{Dexterity, Constitution}));
  EXPECT_EQ(classes[Alchemist].attributeMin[Constitution], 12);
  EXPECT_EQ(classes[Thief].mainAttributes, (std::array<int, 2>{Dexterity, Charisma}));
  EXPECT_EQ(classes[Thief].attributeMax[Dexterity], 19);

  // Level-one hit points without bonus: 10, 8, 7, 6, 6.
  const std::array<int, kBuiltinClassCount> bestRoll = {10, 8, 7, 6, 6};
  for (int slot = 0; slot < kBuiltinClassCount; ++slot) {
    // The sum is the highest roll plus the addend. The Warrior gets 10 from a ten-sided die and an
    // addend of 0.
    EXPECT_EQ(classes[slot].hitDieSides + classes[slot].hitPointAddend, bestRoll[slot])
        << classes[slot].name;
  }
  EXPECT_EQ(classes[Warrior].fixedHitPointGain, 2);
  EXPECT_EQ(classes[Ranger].specializationNames[0], "Druid");
  EXPECT_EQ(classes[Ranger].specializationNames[1], "Chodec");
  EXPECT_EQ(classes[Wizard].specializationNames[0], "Čarodej");

  EXPECT_EQ(classes[Ranger].magicAttribute, Intelligence);
  EXPECT_EQ(classes[Alchemist].magicAttribute, Dexterity);
  EXPECT_EQ(classes[Alchemist].magicBySpecialization, 0);
  EXPECT_EQ(classes[Wizard].magicAttribute, Intelligence);
  EXPECT_EQ(classes[Thief].hasMagicEnergy, 0);
  EXPECT_EQ(classes[Ranger].magicRangeMin[0], 6);
  EXPECT_EQ(classes[Alchemist].magicRangeMin[3], 14);
  EXPECT_EQ(classes[Alchemist].magicRangeMax[3], 14);
  EXPECT_EQ(classes[Wizard].magicRangeMax[6], 21);
}

TEST(BuiltinClassesTest, MagicEnergySpotValues) {
  // The table and the row count from 0, while the level is the one a player would name, from 1 to
  // 36.
  struct Case {
    int slot;
    int table;
    int row;
    int level;
    int value;
  };
  const Case cases[] = {
      {Ranger, 0, 0, 6, 18},     {Ranger, 1, 0, 6, 15},     {Ranger, 0, 0, 36, 224},
      {Ranger, 1, 0, 36, 121},   {Ranger, 0, 6, 36, 284},   {Ranger, 1, 6, 36, 153},
      {Alchemist, 0, 3, 9, 600}, {Alchemist, 0, 3, 10, -1}, {Alchemist, 0, 6, 36, -1},
      {Alchemist, 0, 0, 1, 7},   {Alchemist, 0, 6, 9, 710}, {Wizard, 0, 0, 1, 7},
      {Wizard, 0, 0, 36, 136},   {Wizard, 0, 6, 1, 9},      {Wizard, 0, 6, 36, 312},
      {Wizard, 0, 3, 1, 8},      {Wizard, 0, 3, 36, 224},
  };
  for (const Case& c : cases) {
    // Takes one off the level to get the index. The pair 600 at level 9 and -1 at level 10 marks
    // the exact end of the Alchemist's values, so an index that is off by one would fail there.
    EXPECT_EQ(BuiltinClasses()[c.slot].magicEnergyTable[c.table][c.row][c.level - 1], c.value)
        << kBuiltinClassNames[c.slot] << " table " << c.table << " row " << c.row << " level "
        << c.level;
  }
}

}  // namespace
}  // namespace quelmar
