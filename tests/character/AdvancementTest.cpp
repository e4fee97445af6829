/*
 * Checks how a hero gains and loses levels, working on a GameState directly with no window. A test
 * calls Make to put a level 1 hero into the state, then raises it one level at a time and reads
 * hit points, specialization, profi points or perception from it. Everything in a test shares that
 * one state, including its random source, so a second Make replaces the hero of the first. Changes
 * to the custom class made between those calls show which rules are copied at generation and which
 * are looked up at each raise.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "character/Advancement.h"
#include "character/Generation.h"

namespace quelmar {
namespace {

constexpr int kHuman = 0;

class AdvancementTest : public ::testing::Test {
 protected:
  // The reference is to the hero in the state, so it follows later raises and also changes when
  // Make is called again.
  Hero& Make(int classSlot, const std::array<int, kAttributeCount>& attributes) {
    LevelOneChoices choices;
    choices.name = "Tester";
    choices.raceIndex = kHuman;
    choices.classIndex = classSlot;
    choices.attributes = {attributes, 2};
    GenerateLevelOneHero(state, choices);
    return state.hero;
  }

  // Raises with the given method; arriving at 6 takes specialization `chosen`.
  int Raise(LevelUpMethod method, int rollIndex = 0, int gainIndex = 0, int chosen = 0) {
    // Each index serves one method: rollIndex is read for an entered roll, gainIndex for a custom
    // gain. The callback counts its calls, so tests can tell when the specialization was asked
    // for.
    return RaiseHeroLevel(
        state.hero, state.classes, {method, rollIndex, gainIndex},
        [&] {
          ++choicesAsked;
          return chosen;
        },
        state.random);
  }

  // Does nothing when the hero is already at the level or above. The target must not exceed 36 and
  // a hero must exist, or the level would stop moving and the loop would not end.
  void RaiseTo(int level, LevelUpMethod method = LevelUpMethod::Normal, int chosen = 0) {
    while (state.hero.level < level) Raise(method, 0, 0, chosen);
  }

  // hitPoints holds the total at each level, so a gain is the difference of two neighbours.
  int Gain(int level) const {
    return state.hero.hitPoints[level] - state.hero.hitPoints[level - 1];
  }

  GameState state;
  int choicesAsked = 0;
};

// Odolnosť 5: bonus -3.
constexpr std::array<int, kAttributeCount> kFrailWarrior = {16, 10, 5, 10, 10};

TEST_F(AdvancementTest, NormalGainIsARollWithAMinimumOfOneUpToLevelNine) {
  // The die has 10 sides and the bonus is -3, so a roll of 10 gives 7, while rolls of 1 to 4 all
  // give 1 because of the minimum. Sixty heroes with eight gains each must show every number from
  // 1 to 7.
  std::set<int> gains;
  for (std::uint32_t seed = 0; seed < 60; ++seed) {
    state.random.Seed(seed);
    Make(Warrior, kFrailWarrior);
    RaiseTo(9);
    for (int level = 2; level <= 9; ++level) {
      ASSERT_GE(Gain(level), 1) << "level " << level << " seed " << seed;
      ASSERT_LE(Gain(level), 10 - 3);
      gains.insert(Gain(level));
    }
  }
  EXPECT_EQ(gains, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(AdvancementTest, NormalGainIsTheFixedGainFromLevelTen) {
  // Odolnosť is 18, well above the 13 that gives +1 in a later test, yet the gain stays at 2: from
  // level 10 the bonus is not added.
  Make(Warrior, {16, 10, 18, 10, 10});
  RaiseTo(36);
  for (int level = 10; level <= 36; ++level) EXPECT_EQ(Gain(level), 2) << level;

  Make(Wizard, {10, 10, 18, 15, 13});
  RaiseTo(11);
  EXPECT_EQ(Gain(10), 1);
  EXPECT_EQ(Gain(11), 1);
}

TEST_F(AdvancementTest, CustomClassHitPointRuleIsReadFromTheSlotAtEachRaise) {
  // A reference to the slot itself, so the change further down reaches the rules that the next
  // raise reads: level 10 gains 3, level 11 gains 4.
  ClassRules& custom = state.classes.custom();
  custom.name = "Test";
  custom.specializationNames = {"Prvá", "Druhá"};
  custom.hitDieSides = 6;
  custom.fixedHitPointGain = 3;
  Make(CustomClass, {10, 10, 10, 10, 10});
  RaiseTo(10);
  EXPECT_EQ(Gain(10), 3);
  custom.fixedHitPointGain = 4;
  Raise(LevelUpMethod::Normal);
  EXPECT_EQ(Gain(11), 4);
}

TEST_F(AdvancementTest, EnteredRollAddsAddendAndBonusWithoutMinimum) {
  Make(Warrior, kFrailWarrior);
  // Kept because the total can fall: position 0 is a roll of 1, and 1 - 3 takes 2 points away
  // where the normal method would give at least 1.
  const int levelOne = state.hero.hitPoints[1];
  Raise(LevelUpMethod::EnteredRoll, 0);  // "1 (-3)"
  EXPECT_EQ(state.hero.hitPoints[2], levelOne - 2);
  Raise(LevelUpMethod::EnteredRoll, 9);  // "10 (-3)"
  EXPECT_EQ(Gain(3), 7);

  Make(Ranger, {14, 10, 13, 14, 10});  // bonus +1, addend +2
  // Position 3 is a roll of 4; with the addend 2 and the bonus 1 the gain is 7.
  Raise(LevelUpMethod::EnteredRoll, 3);
  EXPECT_EQ(Gain(2), 4 + 2 + 1);
}

TEST_F(AdvancementTest, CustomGainIsTheChosenNumberAndIsRecomputedOnReturn) {
  Make(Warrior, kFrailWarrior);
  RaiseTo(20);
  Raise(LevelUpMethod::Custom, 0, 0);
  EXPECT_EQ(Gain(21), 0);
  // Going down and up again writes level 21 anew, so the gain of 30 replaces the earlier 0 and is
  // not added to it.
  LowerHeroLevel(state.hero);
  Raise(LevelUpMethod::Custom, 0, 30);
  EXPECT_EQ(Gain(21), 30);
}

TEST_F(AdvancementTest, SpecializationIsAskedOnEveryArrivalAtSixAndTheLastAnswerCounts) {
  Make(Warrior, {16, 10, 15, 10, 10});
  RaiseTo(5);
  // The four raises up to level 5 must not ask.
  EXPECT_EQ(choicesAsked, 0);
  Raise(LevelUpMethod::Normal, 0, 0, 0);
  EXPECT_EQ(state.hero.specialization, "Bojovník");
  EXPECT_EQ(LowerHeroLevel(state.hero), 5);
  EXPECT_EQ(state.hero.specialization, "Bojovník");  // lowering keeps the text
  Raise(LevelUpMethod::Normal, 0, 0, 1);
  EXPECT_EQ(state.hero.specialization, "Šermiar");
  // The raise from 6 to 7 does not ask, so the count stays at the two arrivals at 6.
  Raise(LevelUpMethod::Normal);
  EXPECT_EQ(choicesAsked, 2);
}

TEST_F(AdvancementTest, CustomClassOffersTheNamesTheHeroWasGeneratedWith) {
  state.classes.custom().name = "Test";
  state.classes.custom().specializationNames = {"Prvá", "Druhá"};
  state.classes.custom().hitDieSides = 6;
  // The names are fixed here. The answer 1 therefore means "Druhá", although the slot holds
  // "Ďalšia" at that position by the time level 6 is reached. Hit-point rules, in contrast, are
  // read from the slot at each raise.
  Make(CustomClass, {10, 10, 10, 10, 10});
  state.classes.custom().specializationNames = {"Iná", "Ďalšia"};  // another file loaded
  RaiseTo(6, LevelUpMethod::Normal, 1);
  EXPECT_EQ(state.hero.specialization, "Druhá");
}

TEST_F(AdvancementTest, ProfiPointsFollowTheLevel) {
  Make(Warrior, {16, 10, 15, 10, 10});
  RaiseTo(5);
  // The first number is 5 times the attribute at both levels tested: 5 * 16 = 80 here and 5 * 15 =
  // 75 below. The second uses a factor that drops from 2 at level 5 to 1 at level 3.
  EXPECT_EQ(state.hero.profiPoints[Strength], (ProfiPoints{80, 2 * 16}));
  LowerHeroLevel(state.hero);
  LowerHeroLevel(state.hero);
  EXPECT_EQ(state.hero.profiPoints[Constitution], (ProfiPoints{75, 1 * 15}));
}

TEST(ThiefPerceptionGainTest, BySpecializationFromLevelSix) {
  struct Case {
    int level;
    const char* specialization;
    PerceptionGain gain;
  };
  // "Sicco" has no effect at level 5, which matters because a hero lowered from 6 keeps the text.
  // Level 6 gives 3 and 4, and from 7 on both gains are 4.
  for (const Case& c : {Case{2, "", {5, 5}}, Case{5, "Sicco", {5, 5}}, Case{6, "Sicco", {3, 4}},
                        Case{6, "Lupič", {5, 5}}, Case{7, "Sicco", {4, 4}},
                        Case{36, "Sicco", {4, 4}}, Case{36, "", {5, 5}}}) {
    EXPECT_EQ(ThiefPerceptionGain(c.level, c.specialization), c.gain)
        << c.level << " " << c.specialization;
  }
}

TEST_F(AdvancementTest, ThiefPerceptionRisesAndFallsBackToLevelOne) {
  struct Case {
    int chosen;
    PerceptionGain gainToTen;
  };
  // Nine raises of 5 make 45. With the second specialization, levels 2 to 5 give 20, level 6 gives
  // 3 and 4, and levels 7 to 10 give 16, which makes 39 and 40.
  for (const Case& c : {Case{0, {45, 45}}, Case{1, {39, 40}}}) {
    Hero& hero = Make(Thief, {10, 16, 10, 12, 10});
    const PerceptionGain levelOne{hero.perceptionObjects, hero.perceptionMechanisms};
    RaiseTo(10, LevelUpMethod::Normal, c.chosen);
    EXPECT_EQ(hero.perceptionObjects - levelOne.objects, c.gainToTen.objects);
    EXPECT_EQ(hero.perceptionMechanisms - levelOne.mechanisms, c.gainToTen.mechanisms);

    // Down below 6, up again with the other specialization, then all the way down.
    while (hero.level > 5) LowerHeroLevel(hero);
    // Takes the other specialization, so the way down must subtract what this one added at 6 and
    // 7; using the first one's gains would miss the level 1 values.
    RaiseTo(7, LevelUpMethod::Normal, 1 - c.chosen);
    while (hero.level > 1) LowerHeroLevel(hero);
    EXPECT_EQ((PerceptionGain{hero.perceptionObjects, hero.perceptionMechanisms}), levelOne);
  }
}

TEST_F(AdvancementTest, LevelStaysWithinOneAndThirtySix) {
  Hero& hero = Make(Warrior, {16, 10, 15, 10, 10});
  EXPECT_EQ(LowerHeroLevel(hero), 1);
  RaiseTo(35);
  EXPECT_EQ(Raise(LevelUpMethod::Normal), 36);
  // The whole hero is compared, so a raise at the top must not touch hit points or other fields
  // even though it returns normally.
  const Hero atTop = hero;
  EXPECT_EQ(Raise(LevelUpMethod::Normal), 36);
  EXPECT_EQ(hero, atTop);

  // A default hero has level 0. The null callback fits because the raise must return before it
  // asks or changes anything.
  Hero none;
  EXPECT_EQ(RaiseHeroLevel(none, state.classes, {}, nullptr, state.random), 0);
  EXPECT_EQ(none, Hero{});
}

TEST(HitPointRollChoicesTest, OneItemPerResultOfTheDie) {
  const auto& classes = BuiltinClasses();
  std::vector<std::string> warrior;
  for (int r = 1; r <= 10; ++r) warrior.push_back(std::to_string(r) + " (+1)");
  EXPECT_EQ(HitPointRollChoices(classes[Warrior], 1), warrior);

  struct Case {
    int classSlot;
    int bonus;
    std::string first;
    std::string last;
  };
  // The addend is joined to the roll and left out when it is 0, while the bonus stands in
  // brackets, signed unless it is 0: "1+2 (0)" for an addend of 2, "1 (+3)" for none.
  for (const Case& c :
       {Case{Ranger, 0, "1+2 (0)", "6+2 (0)"}, Case{Alchemist, -1, "1+1 (-1)", "6+1 (-1)"},
        Case{Wizard, 0, "1 (0)", "6 (0)"}, Case{Thief, 3, "1 (+3)", "6 (+3)"}}) {
    const std::vector<std::string> items = HitPointRollChoices(classes[c.classSlot], c.bonus);
    ASSERT_EQ(items.size(), 6u) << c.classSlot;
    EXPECT_EQ(items.front(), c.first);
    EXPECT_EQ(items.back(), c.last);
  }

  ClassRules custom;
  custom.hitDieSides = 6;
  // A negative addend brings its own minus sign, giving "1-1" and not "1+-1".
  custom.hitPointAddend = -1;
  EXPECT_EQ(HitPointRollChoices(custom, -2),
            (std::vector<std::string>{"1-1 (-2)", "2-1 (-2)", "3-1 (-2)", "4-1 (-2)", "5-1 (-2)",
                                      "6-1 (-2)"}));
}

}  // namespace
}  // namespace quelmar
