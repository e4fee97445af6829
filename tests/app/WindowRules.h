#pragma once
// The rules the main window keeps whatever the user did before: the level and its buttons,
// the level-up and creation controls, the menu entries a hero enables, the sheet, and the
// lists that follow the chosen race and class.

#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "races/RaceSelection.h"

namespace quelmar::apptest {

// What the last race and gender choices set up.
struct LastChoices {
  RaceRules listRace;  // the race the height and weight lists were filled for
  int gender = 0;      // which enabled or disabled "Upraviť Vlastnosti"
};

// What is broken now; empty when every rule holds. `sheetClasses` is the class table as it was
// when the sheet was last built: a custom class loaded since shows only at the next rebuild.
inline std::vector<std::string> BrokenWindowRules(Driver& d, const GameState& state,
                                                  const ClassTable& sheetClasses,
                                                  const LastChoices& choices) {
  std::vector<std::string> wrong;
  const auto expect = [&](bool ok, const std::string& what) {
    if (!ok) wrong.push_back(what);
  };
  const auto menuEnabled = [&d](int command) {
    return d.dialog().MenuBar()->IsCommandEnabled(command).value_or(false);
  };
  const Hero& hero = state.hero;
  const GeneratorSettings& settings = state.settings;
  const bool exists = hero.level != 0;
  expect(hero.level >= 0 && hero.level <= kMaxLevel, "level " + std::to_string(hero.level));

  expect(d.Text(m::SheetEdit) == (exists ? BuildCharacterSheet(hero, sheetClasses) : HelpText()),
         "the sheet is not the hero's");
  expect(d.Enabled(m::RaiseLevelButton) == (exists && hero.level < kMaxLevel), "raise button");
  expect(d.Enabled(m::LowerLevelButton) == (exists && hero.level > 1), "lower button");
  expect(d.Enabled(m::LevelUpNormalRadio) == exists, "normal level-up radio");
  expect(d.Enabled(m::LevelUpCustomRadio) == exists, "custom level-up radio");
  expect(d.Enabled(m::LevelUpEnteredRollRadio) == (exists && hero.level < 9),
         "entered-roll level-up radio");
  const LevelUpMethod method = settings.levelUpMethod;
  expect(d.Checked(m::LevelUpNormalRadio) == (method == LevelUpMethod::Normal) &&
             d.Checked(m::LevelUpEnteredRollRadio) == (method == LevelUpMethod::EnteredRoll) &&
             d.Checked(m::LevelUpCustomRadio) == (method == LevelUpMethod::Custom),
         "level-up radios against the method");
  expect(d.Enabled(m::HitPointRollList) == (exists && method == LevelUpMethod::EnteredRoll),
         "hit-point roll list");
  expect(d.Enabled(m::HitPointGainList) == (exists && method == LevelUpMethod::Custom),
         "hit-point gain list");
  expect(!exists || (hero.level < 9) != d.Items(m::HitPointRollList).empty(),
         "hit-point roll choices at level " + std::to_string(hero.level));
  expect(menuEnabled(ids::cmd::SaveHero) == exists, "\"Uložiť ako...\"");
  expect(menuEnabled(ids::cmd::ExportTxt) == exists, "\"Do TXT...\"");
  expect(menuEnabled(ids::cmd::Print) == exists, "\"Tlačiť...\"");
#if QUELMAR_PDF
  expect(menuEnabled(ids::cmd::ExportPdf) == exists, "\"Do PDF...\"");
#endif
  expect(!menuEnabled(ids::cmd::ExportXls), "\"Do XLS...\"");

  const CreationMethod creation = settings.creationMethod;
  const bool typedAttributes = creation == CreationMethod::EnteredAttributes;
  expect(
      d.Checked(m::CreationRandomRadio) == (creation == CreationMethod::Random) &&
          d.Checked(m::CreationEnteredRollsRadio) == (creation == CreationMethod::EnteredRolls) &&
          d.Checked(m::CreationEnteredAttributesRadio) == typedAttributes,
      "creation radios against the method");
  expect(d.Enabled(m::ManualAlignmentCheck) == !typedAttributes, "alignment box");
  expect(d.Checked(m::ManualAlignmentCheck) == settings.manualAlignment, "alignment tick");
  expect(d.Enabled(m::AlignmentList) == (!typedAttributes && settings.manualAlignment),
         "alignment list");
  expect(d.Checked(m::ManualHeightWeightCheck) == settings.manualHeightWeight,
         "height and weight tick");
  expect(d.Enabled(m::HeightList) == settings.manualHeightWeight &&
             d.Enabled(m::WeightList) == settings.manualHeightWeight,
         "height and weight lists");
  expect(d.Enabled(m::AdjustAttributesCheck) == (choices.gender == 1), "\"Upraviť Vlastnosti\"");

  const int raceSlot = d.Selection(m::RaceList);
  const int classSlot = d.Selection(m::ClassList);
  expect(raceSlot >= 0 && raceSlot < kRaceSlotCount, "race selection");
  expect(classSlot >= 0 && classSlot < kClassSlotCount, "class selection");
  if (raceSlot >= 0 && raceSlot < kRaceSlotCount) {
    expect(hero.raceName == state.races[raceSlot].name, "chosen race name");
  }
  expect(d.Items(m::HeightList) == HeightItems(choices.listRace) &&
             d.Items(m::WeightList) == WeightItems(choices.listRace),
         "height and weight items of the race last chosen");
  if (classSlot >= 0 && classSlot < kClassSlotCount) {
    expect(hero.className == state.classes[classSlot].name, "chosen class name");
  }
  return wrong;
}

}  // namespace quelmar::apptest
