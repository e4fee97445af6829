/*
 * Checks how a race, a class and a set of choices become a level-one hero, both through the
 * separate steps and through the whole of GenerateLevelOneHero. The plain tests call the range,
 * roll, height and weight, and magic energy functions directly with built-in or damaged rules. The
 * fixture tests let Generate build the choices and write into the one hero of the fixture's state,
 * so every returned reference names the same object. Attribute lists run in the order Strength,
 * Dexterity, Constitution, Intelligence, Charisma. The tests of random rolls seed their own
 * generator, so each run repeats the same draws.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "character/Generation.h"
#include "core/Rules.h"

namespace quelmar {
namespace {

// These index BuiltinRaces() and also serve as race slots, since Generate passes them on as
// raceIndex. Slot 7, used further down, is the custom race.
constexpr int kHuman = 0;
constexpr int kDwarf = 4;
constexpr int kKroll = 6;

using Attributes = std::array<int, kAttributeCount>;

// Typed-in values, so the hero's attributes are exactly these (before the gender adjustment).
AttributeChoice Typed(const Attributes& values, int alignment = 2) {
  // The alignment is an index, not a text: in the tests below 0 becomes "ZkD", and 7 stands for no
  // choice and leaves the hero's old alignment in place.
  return {values, alignment};
}

class GenerationTest : public ::testing::Test {
 protected:
  Hero& Generate(int race, int classSlot, const AttributeChoice& attributes, int gender = 0,
                 bool adjust = true) {
    LevelOneChoices choices;
    choices.name = "Tester";
    choices.raceIndex = race;
    choices.classIndex = classSlot;
    choices.genderIndex = gender;
    choices.attributes = attributes;
    choices.adjustForGender = adjust;
    GenerateLevelOneHero(state, choices);
    return state.hero;
  }

  // GoogleTest builds a new fixture for each test, so the state starts fresh there, but within one
  // test it carries over from one Generate call to the next.
  GameState state;
};

// A custom class whose Sila range is 15..10 (a damaged file), with magic rows 10-11, 12-13, a
// gap, then 16-17 ... so the fallbacks can be seen.
ClassRules DamagedMagicClass() {
  ClassRules rules;
  rules.name = "Test";
  rules.specializationNames = {"Prvá", "Druhá"};
  rules.attributeMin[Strength] = 15;
  rules.attributeMax[Strength] = 10;
  rules.hitDieSides = 6;
  // A six-sided die with this addend leaves 6 - 5 = 1 hit point before any Constitution bonus,
  // which puts level one right at its lower limit.
  rules.hitPointAddend = -5;
  rules.fixedHitPointGain = 3;
  rules.hasMagicEnergy = 1;
  rules.magicBySpecialization = 1;
  rules.magicAttribute = Intelligence;
  rules.magicRangeMin = {10, 12, 16, 18, 20, 22, 24};
  rules.magicRangeMax = {11, 13, 17, 19, 21, 23, 25};
  for (int s = 0; s < 2; ++s) {
    for (int row = 0; row < kMagicRows; ++row) {
      for (int l = 0; l < kMaxLevel; ++l) {
        // Each cell spells out its own place, so a wrong lookup shows in the number: table 1, row
        // 0, level 3 holds 1000 + 0 + 2 + 1 = 1003. Column l belongs to level l + 1.
        rules.magicEnergyTable[s][row][l] = 1000 * s + 100 * row + l + 1;
      }
    }
  }
  rules.magicEnergyTable[0][1][0] = -1;  // row 12-13 has no value at level 1
  rules.magicEnergyTable[0][6][1] = -1;  // nor row 6 at level 2
  return rules;
}

TEST(AttributeRangeTest, ClassRangeCarriesTheRaceCorrectionRaceRangeDoesNot) {
  const RaceRules& kroll = BuiltinRaces()[kKroll];
  const ClassRules& warrior = BuiltinClasses()[Warrior];
  // The fields are minimum, maximum, whether the range comes from the class, and the correction
  // still to be added. The Kroll's Dexterity correction is -4, yet the race range on the next line
  // reports 0.
  EXPECT_EQ(AttributeRangeFor(kroll, warrior, Strength), (AttributeRange{13, 18, true, 3}));
  EXPECT_EQ(AttributeRangeFor(kroll, warrior, Dexterity), (AttributeRange{5, 10, false, 0}));
}

TEST(AttributeRangeTest, WidthAndRollCount) {
  struct Case {
    int min, max, width, rolls;
  };
  // Only widths of 5, 10, 15 and 20 have a roll count, one roll for each five. Widths 0, 7 and 25
  // give no rolls, and the reversed range 15 to 10 counts as width 0 instead of -5.
  for (const Case& c :
       {Case{13, 13, 0, 0}, Case{13, 18, 5, 1}, Case{6, 16, 10, 2}, Case{2, 17, 15, 3},
        Case{1, 21, 20, 4}, Case{1, 26, 25, 0}, Case{9, 16, 7, 0}, Case{15, 10, 0, 0}}) {
    const AttributeRange range{c.min, c.max, false, 0};
    EXPECT_EQ(RangeWidth(range), c.width) << c.min << "-" << c.max;
    EXPECT_EQ(RollCount(range), c.rolls) << c.min << "-" << c.max;
  }
  // What the roll entry dialog asks of a Človek Válečník.
  const RaceRules& human = BuiltinRaces()[kHuman];
  // Charisma needs three rolls because its range is 2 to 17, a width of 15; the other four ranges
  // are five wide.
  const Attributes expected = {1, 1, 1, 1, 3};
  for (int a = 0; a < kAttributeCount; ++a) {
    EXPECT_EQ(RollCount(human, BuiltinClasses()[Warrior], a), expected[a]) << a;
  }
  // The Wizard sets no Strength range of its own, so the race's 6 to 16 applies, and its width of
  // 10 takes two rolls.
  EXPECT_EQ(RollCount(human, BuiltinClasses()[Wizard], Strength), 2);
}

TEST(RollAttributesTest, StayWithinTheirRangesAndReachBothEnds) {
  // Kroll Válečník: Sila and Odolnosť from the class range 13-18 moved by +3, the rest from the
  // race ranges without the race's corrections.
  const RaceRules& kroll = BuiltinRaces()[kKroll];
  const Attributes low = {16, 5, 16, 2, 1};
  const Attributes high = {21, 10, 21, 7, 11};
  std::array<std::set<int>, kAttributeCount> seen;
  // The widest range here has 11 values, so 400 seeds leave practically no chance of missing one,
  // and as the seeds are fixed the outcome cannot vary between runs.
  for (std::uint32_t seed = 0; seed < 400; ++seed) {
    Random random;
    random.Seed(seed);
    const AttributeChoice choice =
        RollAttributes(kroll, BuiltinClasses()[Warrior], false, 0, random);
    for (int a = 0; a < kAttributeCount; ++a) {
      ASSERT_GE(choice.attributes[a], low[a]) << "attribute " << a << " seed " << seed;
      ASSERT_LE(choice.attributes[a], high[a]) << "attribute " << a << " seed " << seed;
      seen[a].insert(choice.attributes[a]);
    }
    ASSERT_GE(choice.alignmentIndex, 1);  // a Kroll's d10 table starts at ZmD
    ASSERT_LE(choice.alignmentIndex, 4);
  }
  for (int a = 0; a < kAttributeCount; ++a) {
    // No value lies outside low to high by now, so a set of exactly high - low + 1 values means
    // that each one in between was rolled, not just the two ends.
    EXPECT_EQ(static_cast<int>(seen[a].size()), high[a] - low[a] + 1) << "attribute " << a;
  }
}

TEST(RollAttributesTest, AlignmentIsDrawnLastAndOnlyWithoutManualAlignment) {
  const RaceRules& human = BuiltinRaces()[kHuman];
  const ClassRules& warrior = BuiltinClasses()[Warrior];
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    // This generator replays by hand the draws that RollAttributes must make: one per attribute in
    // index order, then one for the alignment. Adding, dropping or reordering a draw there breaks
    // the comparison.
    Random reference;
    reference.Seed(seed);
    Attributes expected{};
    for (int a = 0; a < kAttributeCount; ++a) {
      const AttributeRange range = AttributeRangeFor(human, warrior, a);
      // No correction is added, so this expectation fits only a race whose corrections for the
      // class ranges are zero. The Kroll would need the +3 on Strength.
      expected[a] = reference.RandomBelow(range.max - range.min + 1) + range.min;
    }
    // The copy keeps the generator's state from just before the alignment draw, to be compared
    // with the manual case below.
    Random afterAttributes = reference;
    const int expectedAlignment = human.alignmentByRoll[reference.RandomBelow(10)];

    Random automatic;
    automatic.Seed(seed);
    EXPECT_EQ(RollAttributes(human, warrior, false, 0, automatic),
              (AttributeChoice{expected, expectedAlignment}));

    Random manual;
    manual.Seed(seed);
    EXPECT_EQ(RollAttributes(human, warrior, true, 3, manual), (AttributeChoice{expected, 3}));
    // Equal next numbers show that both generators stand at the same point. The large bound makes
    // a chance match unlikely.
    EXPECT_EQ(manual.RandomBelow(32768), afterAttributes.RandomBelow(32768))
        << "manual alignment must not draw";
  }
}

TEST(RollAttributesTest, DamagedRangeGivesItsMinimumPlusCorrection) {
  const RaceRules& kroll = BuiltinRaces()[kKroll];
  const ClassRules damaged = DamagedMagicClass();
  for (std::uint32_t seed = 0; seed < 50; ++seed) {
    Random random;
    random.Seed(seed);
    // The range 15 to 10 has no values to draw from, so every seed must give the minimum 15 plus
    // the Kroll's correction of 3.
    EXPECT_EQ(RollAttributes(kroll, damaged, true, 0, random).attributes[Strength], 15 + 3);
  }
  // Entered rolls must agree with random ones on a damaged range: with no rolls to ask for, the
  // zeros count for nothing and the result is again 18.
  RollEntries rolls{};
  EXPECT_EQ(AttributesFromRolls(kroll, damaged, rolls, 0, true, 0).attributes[Strength], 15 + 3);
}

TEST(AttributesFromRollsTest, WorkedExamples) {
  const RaceRules& human = BuiltinRaces()[kHuman];
  RollEntries rolls{};
  // Each roll adds one less than its face to the minimum: Strength 13 + 4 - 1 = 16. Entries beyond
  // the roll count stay 0.
  rolls[Strength] = {4, 0, 0, 0};
  rolls[Dexterity] = {1, 0, 0, 0};
  rolls[Constitution] = {6, 0, 0, 0};
  rolls[Intelligence] = {6, 0, 0, 0};
  rolls[Charisma] = {1, 1, 1, 0};
  AttributeChoice choice =
      AttributesFromRolls(human, BuiltinClasses()[Warrior], rolls, 9, false, 0);
  EXPECT_EQ(choice.attributes, (Attributes{16, 9, 18, 15, 2}));
  EXPECT_EQ(choice.alignmentIndex, 4);  // d10 result 10 of a Človek: ZkZ

  // Three sixes reach the top of the range: 2 + 3 * 5 = 17, as three ones gave the bottom, 2.
  rolls[Charisma] = {6, 6, 6, 0};
  choice = AttributesFromRolls(human, BuiltinClasses()[Warrior], rolls, 9, true, 1);
  EXPECT_EQ(choice.attributes[Charisma], 17);
  EXPECT_EQ(choice.alignmentIndex, 1);  // the main window's choice wins over the d10
}

TEST(AttributesFromRollsTest, CorrectionOnlyForTheClassRange) {
  // Kroll Válečník: Sila (class) roll 1 gives 13 + 3; Obratnosť (race 5-10, correction -4)
  // roll 1 gives 5.
  RollEntries rolls{};
  rolls[Strength] = {1, 0, 0, 0};
  // Adding the race's correction here would give 1 instead of 5.
  rolls[Dexterity] = {1, 0, 0, 0};
  rolls[Constitution] = {6, 0, 0, 0};
  const AttributeChoice choice =
      AttributesFromRolls(BuiltinRaces()[kKroll], BuiltinClasses()[Warrior], rolls, 0, false, 0);
  EXPECT_EQ(choice.attributes[Strength], 16);
  EXPECT_EQ(choice.attributes[Dexterity], 5);
  // The class range tops out at 18, and the correction of 3 lifts it to 21, the same upper end
  // that the random rolls reach.
  EXPECT_EQ(choice.attributes[Constitution], 21);
  EXPECT_EQ(choice.alignmentIndex, 1);  // Kroll d10 result 1: ZmD
}

TEST(AttributesFromEntriesTest, IndicesBecomeValuesUnchanged) {
  // Position 0 stands for the value 1, so each entry grows by one. No race or class is passed in,
  // so neither range nor correction can change a typed value.
  EXPECT_EQ(AttributesFromEntries({0, 24, 12, 5, 17}, 3),
            (AttributeChoice{Attributes{1, 25, 13, 6, 18}, 3}));
}

TEST_F(GenerationTest, GenderAdjustmentOnlyForAWomanWithTheBoxTicked) {
  struct Case {
    int gender;
    bool adjust;
    Attributes expected;
  };
  // The two values of 25 and the 1 sit at the ends of the lists on purpose: the adjustment takes
  // them to 26 and 0, which shows that the result is not cut back to the list's range.
  const Attributes typed = {1, 25, 13, 6, 25};
  for (const Case& c :
       {Case{0, true, typed}, Case{1, false, typed}, Case{1, true, Attributes{0, 26, 12, 6, 26}}}) {
    const Hero& hero = Generate(kKroll, Warrior, Typed(typed), c.gender, c.adjust);
    EXPECT_EQ(hero.attributes, c.expected) << "gender " << c.gender << " box " << c.adjust;
    // The bonus must follow the adjusted attribute, so the adjustment has to happen before the
    // bonuses are worked out.
    EXPECT_EQ(hero.attributeBonuses[Strength], AttributeBonus(c.expected[Strength]));
  }
}

TEST_F(GenerationTest, DerivedValuesWorkedExamples) {
  Hero& thief = Generate(kHuman, Thief, Typed({13, 16, 11, 12, 10}));
  EXPECT_EQ(thief.perceptionObjects, 33);
  EXPECT_EQ(thief.perceptionMechanisms, 20);
  EXPECT_EQ(thief.movement, 11 + 2 * 1 + 2);
  EXPECT_EQ(thief.movementBonus, 2);
  EXPECT_EQ(thief.carryingCapacity, (std::array<int, 4>{390, 780, 1170, 1560}));
  EXPECT_EQ(thief.sizeClass, "B");

  // From here on thief names the dwarf, so its checks have to stand before this call.
  Hero& dwarf = Generate(kDwarf, Warrior, Typed({14, 10, 15, 9, 10}));
  EXPECT_EQ(dwarf.perceptionObjects, 14);
  EXPECT_EQ(dwarf.perceptionMechanisms, 4);
  EXPECT_EQ(dwarf.sizeClass, "A");
}

TEST(HeightWeightTest, FormulaTruncatesAndUsesTheClassSilaRangeOnlyForFighters) {
  const RaceRules& human = BuiltinRaces()[kHuman];
  // Strength 16 lies 3 above the class minimum 13 in a range of 5, so the height is 165 + 45 / 5 *
  // 3 = 192. The race's range 6 to 16 would give 210.
  EXPECT_EQ(ComputeHeightWeight(human, BuiltinClasses()[Warrior], Warrior, {16, 10, 15, 10, 10}),
            (HeightWeight{192, 1942}));
  // Kúzelník: the race's Sila range 6-16; 165 + 4.5 * 5 = 187.5, 1300 + 1000 / 19 * 5 = 1563.2.
  EXPECT_EQ(ComputeHeightWeight(human, BuiltinClasses()[Wizard], Wizard, {11, 10, 9, 15, 13}),
            (HeightWeight{187, 1563}));
  // A race whose ranges are zero-width must not divide by zero.
  RaceRules flat = human;
  flat.attributeMax[Strength] = flat.attributeMin[Strength];
  // With these bounds neither attribute can add anything, and the results fall back to 165 and
  // 1300, the base values of the sums above.
  flat.attributeMin[Constitution] = 18;
  EXPECT_EQ(ComputeHeightWeight(flat, BuiltinClasses()[Wizard], Wizard, {11, 10, 9, 15, 13}),
            (HeightWeight{165, 1300}));
}

TEST(HeightWeightTest, LeadingNumberOfAListItem) {
  // Reading stops at the first character that is not a digit; a text with no leading digits, the
  // empty one included, counts as 0.
  EXPECT_EQ(LeadingNumber("180 c"), 180);
  EXPECT_EQ(LeadingNumber("1500 mn"), 1500);
  EXPECT_EQ(LeadingNumber(""), 0);
  EXPECT_EQ(LeadingNumber("mn"), 0);
}

TEST_F(GenerationTest, ManualHeightWeightTakesTheListItems) {
  state.settings.manualHeightWeight = true;
  LevelOneChoices choices;
  choices.name = "Tester";
  choices.attributes = Typed({16, 10, 15, 10, 10});
  choices.heightItem = "180 c";
  GenerateLevelOneHero(state, choices);
  EXPECT_EQ(state.hero.height, 180);
  EXPECT_EQ(state.hero.weight, 0);  // no weight item selected
}

TEST_F(GenerationTest, LevelOneHitPointsAreAtLeastOne) {
  EXPECT_EQ(Generate(kHuman, Wizard, Typed({10, 10, 9, 15, 13})).hitPoints[1], 5);
  // Constitution 3 instead of 9 costs three hit points, 5 down to 2, through the bonus alone.
  EXPECT_EQ(Generate(kHuman, Wizard, Typed({10, 10, 3, 15, 13})).hitPoints[1], 2);
  EXPECT_EQ(Generate(kHuman, Warrior, Typed({16, 10, 18, 10, 10})).hitPoints[1], 13);
  // The custom rules have to be in the state before Generate runs, because the choices name the
  // class only by its slot.
  state.classes.custom() = DamagedMagicClass();  // 6 sides - 5 addend
  EXPECT_EQ(Generate(kHuman, CustomClass, Typed({10, 10, 9, 15, 13})).hitPoints[1], 1);
}

TEST(MagicEnergyTest, BuiltinClasses) {
  Hero hero;
  hero.attributes = {10, 14, 10, 15, 10};
  const auto& classes = BuiltinClasses();
  EXPECT_EQ(MagicEnergyAt(classes[Wizard], Wizard, "Druid", 1, hero), 8);
  EXPECT_EQ(MagicEnergyAt(classes[Wizard], Wizard, "Chodec", 36, hero), 224);
  hero.attributes[Intelligence] = 22;  // above the last row: row 20-21
  EXPECT_EQ(MagicEnergyAt(classes[Wizard], Wizard, "Druid", 36, hero), 312);
  hero.attributes[Intelligence] = 5;  // below the first row: row 8-9
  EXPECT_EQ(MagicEnergyAt(classes[Wizard], Wizard, "Druid", 1, hero), 7);

  // Intelligence is 5 at this point, so the row can only come from Dexterity, the one attribute
  // that is 14: each class names its own magic attribute.
  EXPECT_EQ(MagicEnergyAt(classes[Alchemist], Alchemist, "Druid", 9, hero), 600);  // row 14
  // The result -1 means no magic energy, either because the table has no value at this level or,
  // as for the Warrior and Thief below, because the class has no magic.
  EXPECT_EQ(MagicEnergyAt(classes[Alchemist], Alchemist, "Druid", 10, hero), -1);
  EXPECT_EQ(MagicEnergyAt(classes[Warrior], Warrior, "Druid", 1, hero), -1);
  EXPECT_EQ(MagicEnergyAt(classes[Thief], Thief, "Druid", 1, hero), -1);

  hero.attributes[Intelligence] = 7;  // Hraničiar row 0: the two tables part at level 6
  EXPECT_EQ(MagicEnergyAt(classes[Ranger], Ranger, "Druid", 36, hero), 224);
  EXPECT_EQ(MagicEnergyAt(classes[Ranger], Ranger, "Chodec", 36, hero), 121);
}

TEST(MagicEnergyTest, RowScanAndFallbacks) {
  const ClassRules rules = DamagedMagicClass();
  Hero hero;
  struct Case {
    int intelligence;
    int level;
    int expected;
  };
  // The expected numbers read as 100 * row + level: 601 is row 6 at level 1, and 102 is row 1 at
  // level 2. A missing row or a -1 in the matching row sends the lookup to row 6, whose value is
  // final.
  for (const Case& c : {
           Case{11, 3, 3},    // row 0
           Case{9, 3, 3},     // below row 0: row 0
           Case{12, 1, 601},  // row 1 has no value at level 1: row 6
           Case{14, 3, 603},  // in the gap between rows 1 and 2: row 6
           Case{30, 2, -1},   // above every row: row 6, even when it holds -1
           Case{12, 2, 102},  // row 1 from level 2 on
       }) {
    hero.attributes[Intelligence] = c.intelligence;
    EXPECT_EQ(MagicEnergyAt(rules, CustomClass, "Prvá", c.level, hero), c.expected)
        << "Int " << c.intelligence << " level " << c.level;
  }
  hero.attributes[Intelligence] = 11;
  EXPECT_EQ(MagicEnergyAt(rules, CustomClass, "Druhá", 3, hero), 1003);
  ClassRules shared = rules;
  // Without separate tables the second specialization reads the first table too, so the 1003 above
  // becomes 3.
  shared.magicBySpecialization = 0;
  EXPECT_EQ(MagicEnergyAt(shared, CustomClass, "Druhá", 3, hero), 3);
}

TEST_F(GenerationTest, ReplacesTheHeroWithALevelOneHero) {
  state.races.custom().name = "Ork";
  state.classes.custom() = DamagedMagicClass();
  Hero& hero = state.hero;
  // These leftovers show which fields generation overwrites and which it passes over.
  hero.level = 12;
  hero.specialization = "Mág";
  hero.alignment = "ZmZ";
  hero.hitPoints[2] = 77;
  hero.magicEnergy[0][5] = 99;

  Generate(kKroll, Warrior, Typed({16, 8, 17, 5, 6}, 7));
  EXPECT_EQ(hero.name, "Tester");
  EXPECT_EQ(hero.raceSlot, kKroll);
  EXPECT_EQ(hero.raceName, "Kroll");
  EXPECT_EQ(hero.className, "Válečník");
  EXPECT_EQ(hero.level, 1);
  EXPECT_EQ(hero.specialization, "");
  EXPECT_EQ(hero.alignment, "ZmZ");  // no alignment chosen
  // The custom copies are taken whatever the race and class.
  EXPECT_EQ(hero.customRaceName, "Ork");
  EXPECT_EQ(hero.customSpecializations, (std::array<std::string, 2>{"Prvá", "Druhá"}));
  EXPECT_EQ(hero.customHasMagic, 1);
  EXPECT_EQ(hero.customMagicBySpecialization, 1);
  // What generation does not compute stays.
  EXPECT_EQ(hero.hitPoints[2], 77);
  EXPECT_EQ(hero.magicEnergy[0][5], 99);
  // The base is five times the attribute, 5 * 16 = 80 here and 5 * 6 = 30 for Charisma; nothing
  // has been gained by level yet.
  EXPECT_EQ(hero.profiPoints[Strength], (ProfiPoints{80, 0}));
  EXPECT_EQ(hero.profiPoints[Charisma], (ProfiPoints{30, 0}));
  // Kroll Válečník: Sila at the class minimum 13 + 3; Odolnosť 4 above the race's 13.
  EXPECT_EQ(hero.height, 180);
  EXPECT_EQ(hero.weight, 2000 + 2000 * 4 / 13);

  Generate(7, CustomClass, Typed({10, 10, 10, 11, 10}, 0));
  EXPECT_EQ(hero.raceName, "Ork");
  EXPECT_EQ(hero.className, "Test");
  EXPECT_EQ(hero.alignment, "ZkD");
  // Intelligence 11 selects row 0. The hero's tables are indexed by the level itself, so index 3
  // is level 3, while the rules keep that level in column 2.
  EXPECT_EQ(hero.magicEnergy[0][3], 3);
  EXPECT_EQ(hero.magicEnergy[1][3], 1003);
}

TEST_F(GenerationTest, MagicTablesOfTheBuiltinMagicClasses) {
  Hero& ranger = Generate(kHuman, Ranger, Typed({14, 10, 10, 7, 10}));
  EXPECT_EQ(ranger.magicEnergy[0][36], 224);  // Druid
  EXPECT_EQ(ranger.magicEnergy[1][36], 121);  // Chodec
  // A value of 0 is a real entry, unlike the -1 that the Alchemist gets from level 10 on.
  EXPECT_EQ(ranger.magicEnergy[0][1], 0);

  Hero& alchemist = Generate(kHuman, Alchemist, Typed({10, 14, 14, 10, 10}));
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(alchemist.magicEnergy[s][9], 600);
    EXPECT_EQ(alchemist.magicEnergy[s][10], -1);
    EXPECT_EQ(alchemist.magicEnergy[s][36], -1);
  }
  Hero& wizard = Generate(kHuman, Wizard, Typed({10, 10, 10, 15, 13}));
  // These match what MagicEnergyAt gives for Intelligence 15 at levels 1 and 36, so the stored
  // tables and the direct lookup agree.
  EXPECT_EQ(wizard.magicEnergy[0][1], 8);
  EXPECT_EQ(wizard.magicEnergy[1][36], 224);
}

}  // namespace
}  // namespace quelmar
