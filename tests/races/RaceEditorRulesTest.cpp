/*
 * Checks the step between a race and the list positions and numbers that the race editor shows for
 * it. FieldsFromRace turns a race into fields, RaceFromFields turns them back, and two checks
 * stand between: FirstListWithoutSelection looks for a list at -1, FirstBrokenRaceRule for the
 * first rule the values break. Most cases take the built-in human, change one thing and compare
 * the answer, so a wrong answer points at that change. RaceSaveRefusal and RaceEditorFileBytes are
 * tested on top of these, for the wording of a refusal and the bytes of a saved file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "races/RaceEditorRules.h"
#include "races/RaceFile.h"
#include "support/ByteHelpers.h"
#include "support/Catalogue.h"
#include "support/FieldNotation.h"

namespace quelmar {
namespace {

// Takes the values as the lists show them, while the fields hold positions that start at 0: Sila
// 16-6 becomes positions 15 and 5. The order is not checked, since several cases need a minimum
// above the maximum.
void Range(RaceEditorFields& f, int attribute, int min, int max) {
  f.minIndex[attribute] = min - 1;
  f.maxIndex[attribute] = max - 1;
}

// Rows 1 to 3 "ZkD", "ZmD", "ZkD".
void BetterAfterWorse(RaceEditorFields& f) {
  // A smaller position is a better alignment, so the step from 1 back to 0 is what breaks the
  // order.
  f.alignmentIndex[0] = 0;
  f.alignmentIndex[1] = 1;
  f.alignmentIndex[2] = 0;
}

// Človek in the editor: Sila 6-16, height 165-210, weight 1300-2300; it keeps every rule.
RaceEditorFields Human() {
  // The slot needs its quelmar:: because inside this namespace the plain name finds this function
  // instead.
  return FieldsFromRace(BuiltinRaces()[quelmar::Human], RaceEditorFields{});
}

TEST(RaceEditorRulesTest, EachRuleFailsAloneWithItsTextAndOnlyTheFirstFaultIsTold) {
  struct Case {
    const char* what;
    std::function<void(RaceEditorFields&)> change;
    // The text expected for the first fault, or nullopt when the fields must pass every rule.
    std::optional<std::string> told;
  };
  // The number that starts a label is the rule's place in the order of checking. Each faulty value
  // is picked to pass the earlier rules: height 167 is still below 210, so rule 9 stays silent and
  // rule 11 speaks, 167 not being divisible by 5.
  const std::vector<Case> cases = {
      {"Človek as he is", [](RaceEditorFields&) {}, std::nullopt},
      {"the defaults", [](RaceEditorFields& f) { f = RaceEditorFields{}; }, std::nullopt},
      {"1 no name", [](RaceEditorFields& f) { f.name.clear(); }, "Každá rasa musí mať názov"},
      {"2 Sila 16-6", [](RaceEditorFields& f) { Range(f, Strength, 16, 6); },
       "Minimálna sila je väčšia ako maximálna"},
      {"3 Odolnosť 14-9", [](RaceEditorFields& f) { Range(f, Constitution, 14, 9); },
       "Minimálna odolnosť je väčšia ako maximálna"},
      {"4 Obratnosť 14-9", [](RaceEditorFields& f) { Range(f, Dexterity, 14, 9); },
       "Minimálna obratnosť je väčšia ako maximálna"},
      {"5 Inteligencia 15-10", [](RaceEditorFields& f) { Range(f, Intelligence, 15, 10); },
       "Minimálna inteligencia je väčšia ako maximálna"},
      {"6 Charizma 17-2", [](RaceEditorFields& f) { Range(f, Charisma, 17, 2); },
       "Minimálna charizma je väčšia ako maximálna"},
      {"7 ZkD, ZmD, ZkD", BetterAfterWorse,
       "Presvedčenie sa udáva od najlepšieho (ZkD) po najhoršie (ZkZ)"},
      {"7 ZkZ before the last row",
       [](RaceEditorFields& f) {
         // Rows 9 and 10 become ZkZ and ZmZ, so the order breaks only at the last pair; a check
         // that stopped one row early would miss it.
         f.alignmentIndex[8] = 4;
         f.alignmentIndex[9] = 3;
       },
       "Presvedčenie sa udáva od najlepšieho (ZkD) po najhoršie (ZkZ)"},
      {"8 weight 2300-1300", [](RaceEditorFields& f) { std::swap(f.weightMin, f.weightMax); },
       "Minimálna váha je väčšia ako maximálna"},
      {"9 height 210-165", [](RaceEditorFields& f) { std::swap(f.heightMin, f.heightMax); },
       "Minimálna výška je väčšia ako maximálna"},
      {"10 Sila 6-17", [](RaceEditorFields& f) { Range(f, Strength, 6, 17); },
       "Rozdiel max a min musí byť násobok 5-tich"},
      {"10 Charizma 2-18", [](RaceEditorFields& f) { Range(f, Charisma, 2, 18); },
       "Rozdiel max a min musí byť násobok 5-tich"},
      {"11 height 167", [](RaceEditorFields& f) { f.heightMin = 167; },
       "Veľkost výšky/váhy, musí byť delitelná 5-timi"},
      {"11 weight max 2302", [](RaceEditorFields& f) { f.weightMax = 2302; },
       "Veľkost výšky/váhy, musí byť delitelná 5-timi"},
      {"12 Sila 10-10", [](RaceEditorFields& f) { Range(f, Strength, 10, 10); },
       "Pri konštantnej sile, musí byť konštantná aj výška/váha"},
      {"12 Sila 10-10, only the height varies",
       [](RaceEditorFields& f) {
         // A range of 10-10 differs by 0, a multiple of 5, so rule 10 lets it through. The weight
         // is fixed here and the height still runs from 165 to 210, which alone must be enough for
         // rule 12.
         Range(f, Strength, 10, 10);
         f.weightMax = f.weightMin;
       },
       "Pri konštantnej sile, musí byť konštantná aj výška/váha"},
      {"Sila 10-10 with a constant body",
       [](RaceEditorFields& f) {
         Range(f, Strength, 10, 10);
         f.weightMax = f.weightMin;
         f.heightMax = f.heightMin;
       },
       std::nullopt},
      {"13 Odolnosť 12-12, Sila 10-15, weight 1000-1500",
       [](RaceEditorFields& f) {
         // Sila stays variable at 10-15, which keeps rule 12 out of the way, and both weights
         // divide by 5, which satisfies rule 11. Only the constant Odolnosť with a varying weight
         // is left to complain about.
         Range(f, Constitution, 12, 12);
         Range(f, Strength, 10, 15);
         f.weightMin = 1000;
         f.weightMax = 1500;
       },
       "Pri konštantnej sile, musí byť konštantná aj váha"},
      {"Odolnosť 12-12 asks nothing of the height",
       [](RaceEditorFields& f) {
         // The height keeps its range of 165-210, so passing shows that this rule looks at the
         // weight alone.
         Range(f, Constitution, 12, 12);
         f.weightMax = f.weightMin;
       },
       std::nullopt},
      {"several faults: the first in the order",
       [](RaceEditorFields& f) {
         // The faults are set from the last rule to the first (11, 8, 7, 6), so the answer must
         // follow the order of the rules and not the order of the changes.
         f.heightMin = 167;
         std::swap(f.weightMin, f.weightMax);
         BetterAfterWorse(f);
         Range(f, Charisma, 17, 2);
       },
       "Minimálna charizma je väčšia ako maximálna"},
      {"an empty name hides every other fault",
       [](RaceEditorFields& f) {
         f.name.clear();
         Range(f, Strength, 16, 6);
         BetterAfterWorse(f);
         f.heightMin = 167;
         Range(f, Constitution, 12, 12);
       },
       "Každá rasa musí mať názov"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh fields for each case, so that no change carries over into the next.
    RaceEditorFields fields = Human();
    c.change(fields);
    const auto broken = FirstBrokenRaceRule(fields);
    // The result is turned into an optional string so that "no fault" and a text can be compared
    // in one expectation.
    EXPECT_EQ(broken ? std::optional<std::string>(*broken) : std::nullopt, c.told);
  }
}

TEST(RaceEditorRulesTest, TheDefaultsSavedAreTheRaceNovaRasa) {
  EXPECT_EQ(BytesOrFail(RaceEditorFileBytes(RaceEditorFields{})),
            fixtures::GoldenFile("nova-rasa.race.fields"));
}

// Every built-in race, shown and taken back, is itself; Barbar's positions spelled out, so an
// offset that is wrong both ways shows too.
TEST(RaceEditorRulesTest, BuiltinRacesGoThroughTheFieldsUnchanged) {
  for (const RaceRules& race : BuiltinRaces()) {
    SCOPED_TRACE(race.name);
    // The second argument supplies the perception value position for a race that has no bonus; for
    // other races the bonus decides it.
    const RaceEditorFields fields = FieldsFromRace(race, RaceEditorFields{});
    EXPECT_EQ(FirstListWithoutSelection(fields), std::nullopt);
    EXPECT_EQ(FirstBrokenRaceRule(fields), std::nullopt);
    EXPECT_EQ(RaceFromFields(fields), race);
  }
  const RaceEditorFields barbar = FieldsFromRace(BuiltinRaces()[Barbarian], RaceEditorFields{});
  // Positions are one below the values: 9 and 14 stand for an attribute from 10 to 15.
  EXPECT_EQ(barbar.minIndex, (std::array<int, 5>{9, 7, 10, 5, 0}));
  EXPECT_EQ(barbar.maxIndex, (std::array<int, 5>{14, 12, 15, 10, 15}));
  // The corrections run from -7 to +7, so position 7 is 0: 8 means +1 and 5 means -2.
  EXPECT_EQ(barbar.correctionIndex, (std::array<int, 5>{8, 6, 8, 7, 5}));
  EXPECT_EQ(barbar.movementIndex, 11);
  EXPECT_EQ(barbar.sizeIndex, 2);
  EXPECT_EQ(barbar.perceptionKind, PerceptionObjects);
  EXPECT_EQ(barbar.perceptionValueIndex, 4);
  // One position for each roll from 1 to 10, never falling, as the alignment rule demands.
  EXPECT_EQ(barbar.alignmentIndex, (std::array<int, 10>{0, 1, 1, 2, 2, 2, 3, 3, 4, 4}));
}

TEST(RaceEditorRulesTest, ARaceWithoutBonusKeepsTheValuePositionAndWritesNoValue) {
  RaceEditorFields current;
  // Position 3 is "+4"; the human has no bonus to replace it with, so it has to survive the
  // conversion.
  current.perceptionValueIndex = 3;
  const RaceEditorFields human = FieldsFromRace(BuiltinRaces()[quelmar::Human], current);
  EXPECT_EQ(human.perceptionKind, PerceptionNone);
  EXPECT_EQ(human.perceptionValueIndex, 3);
  // The kept position must not leak into the race: with the kind at none, both bonuses come back
  // as 0.
  const RaceRules back = RaceFromFields(human);
  EXPECT_EQ(back.perceptionBonusObjects, 0);
  EXPECT_EQ(back.perceptionBonusMechanisms, 0);

  // Without a bonus the value list may even have no selection.
  RaceEditorFields none = human;
  none.perceptionValueIndex = -1;
  EXPECT_EQ(FirstListWithoutSelection(none), std::nullopt);
  // The same missing selection counts as soon as a kind of bonus is chosen, because a value is
  // then needed.
  none.perceptionKind = PerceptionMechanisms;
  EXPECT_EQ(FirstListWithoutSelection(none), "vo výške");
}

// A hand-made file may hold values no list offers: that list shows no selection, and the label
// of the first such list is what a save names.
TEST(RaceEditorRulesTest, ValuesOutsideTheListsLeaveThemWithoutSelection) {
  struct Case {
    const char* what;
    std::function<void(RaceRules&)> change;
    // Picks the one position that the change should have left without a selection.
    std::function<int(const RaceEditorFields&)> index;
    std::string label;
  };
  // The values lie just outside a list or well beyond it: +9 and -8 against corrections of -7 to
  // +7, 22 and 0 against attributes of 1 to 21, code 5 against alignments 0 to 4. A bonus of -1 is
  // not 0, so it still counts as a bonus and is not taken for none.
  const std::vector<Case> cases = {
      {"movement 25", [](RaceRules& r) { r.baseMovement = 25; },
       [](const RaceEditorFields& f) { return f.movementIndex; }, "Základná pohyblivosť"},
      {"movement 0", [](RaceRules& r) { r.baseMovement = 0; },
       [](const RaceEditorFields& f) { return f.movementIndex; }, "Základná pohyblivosť"},
      {"correction +9 of Odolnosť", [](RaceRules& r) { r.attributeCorrection[Constitution] = 9; },
       [](const RaceEditorFields& f) { return f.correctionIndex[Constitution]; },
       "Oprava: Odolnosť"},
      {"correction -8 of Sila", [](RaceRules& r) { r.attributeCorrection[Strength] = -8; },
       [](const RaceEditorFields& f) { return f.correctionIndex[Strength]; }, "Oprava: Sila"},
      {"Charizma up to 22", [](RaceRules& r) { r.attributeMax[Charisma] = 22; },
       [](const RaceEditorFields& f) { return f.maxIndex[Charisma]; }, "Charizma do"},
      {"Obratnosť from 0", [](RaceRules& r) { r.attributeMin[Dexterity] = 0; },
       [](const RaceEditorFields& f) { return f.minIndex[Dexterity]; }, "Obratnosť od"},
      {"alignment code 5 for result 4", [](RaceRules& r) { r.alignmentByRoll[3] = 5; },
       [](const RaceEditorFields& f) { return f.alignmentIndex[3]; }, "Presvedčenie pri hode 4"},
      {"no size (an unknown size code)", [](RaceRules& r) { r.sizeClass = "X"; },
       [](const RaceEditorFields& f) { return f.sizeIndex; }, "Veľkosť postavy"},
      {"mechanisms +9", [](RaceRules& r) { r.perceptionBonusMechanisms = 9; },
       [](const RaceEditorFields& f) { return f.perceptionValueIndex; }, "vo výške"},
      {"objects -1", [](RaceRules& r) { r.perceptionBonusObjects = -1; },
       [](const RaceEditorFields& f) { return f.perceptionValueIndex; }, "vo výške"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy with a single value changed, so the first list without a selection can only be the
    // one under test.
    RaceRules race = BuiltinRaces()[quelmar::Human];
    c.change(race);
    const RaceEditorFields fields = FieldsFromRace(race, RaceEditorFields{});
    EXPECT_EQ(c.index(fields), -1);
    EXPECT_EQ(FirstListWithoutSelection(fields), c.label);
  }
}

// The rules' texts and the labels they name are the language's; what the editor saves is not.
TEST(RaceEditorRulesTest, TheTextsFollowTheLanguageAFilesBytesDoNot) {
  struct Case {
    const char* language;
    const char* noName;
    const char* minList;
    // Only the beginning of the refusal is compared; what follows it is left open.
    const char* refusalStart;
    const char* placeholder;
  };
  const Case cases[] = {
      {"sk", "Každá rasa musí mať názov", "Sila od", "V zozname \"Sila od\" nie je", "nova rasa"},
      {"cs", "Každá rasa musí mít název", "Síla od", "V seznamu \"Síla od\" není", "nová rasa"},
      {"en", "Every race must have a name", "Strength from",
       "No item is selected in the list \"Strength from\" (", "new race"},
  };
  // Made before any catalogue, with the Slovak placeholder.
  const RaceEditorFields defaults{};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Has to live through the whole pass, since the texts below are looked up while it is in
    // place.
    const fixtures::Catalogue catalogue(c.language);
    RaceEditorFields unnamed = Human();
    unnamed.name.clear();
    EXPECT_EQ(FirstBrokenRaceRule(unnamed), c.noName);
    EXPECT_EQ(RaceSaveRefusal(unnamed), c.noName);
    RaceEditorFields unselected = Human();
    // Position -1 up to 15 is also a gap of 16, which is no multiple of 5, yet the refusal must
    // name the list without a selection.
    unselected.minIndex[Strength] = -1;
    EXPECT_EQ(FirstListWithoutSelection(unselected), c.minList);
    // An absent refusal becomes an empty string, which fails the comparison instead of reading an
    // empty optional.
    EXPECT_TRUE(RaceSaveRefusal(unselected).value_or("").starts_with(c.refusalStart))
        << RaceSaveRefusal(unselected).value_or("");
    EXPECT_EQ(BytesOrFail(RaceEditorFileBytes(defaults)),
              fixtures::GoldenFile("nova-rasa.race.fields"));
    // A new race starts with a placeholder name in the language shown.
    EXPECT_EQ(RaceEditorFields{}.name, c.placeholder);
  }
}

}  // namespace
}  // namespace quelmar
