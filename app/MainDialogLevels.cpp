// Main window: level-one generation and the level changes.
#include "app/MainDialog.h"
#include "app/Questions.h"
#include "character/Advancement.h"
#include "core/Vocabulary.h"
#include "i18n/Translate.h"
#include "resources/ResourceIds.h"
#include "sheet/CharacterSheet.h"

namespace quelmar {

namespace m = ids::main;

// Generating, raising and lowering share one course: the controls are read into the members, the
// hero in state_ is changed, and HeroChanged marks it unsaved and asks for a recovery copy. The
// sheet text is then rebuilt, the members go back to the controls, and FillHitPointRollChoices
// fits the roll list to the new level. The three radio handlers only set levelUpMethod and the
// lists that belong to it; RaiseLevel reads that setting later.
void MainDialog::BindLevels() {
  using tk::Event;
  Bind(m::GenerateButton, Event::Click, [this] { GenerateLevelOne(); });
  Bind(m::RaiseLevelButton, Event::Click, [this] { RaiseLevel(); });
  Bind(m::LowerLevelButton, Event::Click, [this] { LowerLevel(); });
  Bind(m::LevelUpNormalRadio, Event::Click, [this] { OnLevelUpMethodNormal(); });
  Bind(m::LevelUpEnteredRollRadio, Event::Click, [this] { OnLevelUpMethodEnteredRoll(); });
  Bind(m::LevelUpCustomRadio, Event::Click, [this] { OnLevelUpMethodCustom(); });
}

void MainDialog::GenerateLevelOne() {
  Hero& hero = state_.hero;
  // A level 1 hero is generated over without a question; from level 2 on the user has to agree.
  if (hero.level > 1 &&
      tk::MessageBox(ReplaceQuestion(), resources::ProgramCaption(),
                     tk::MessageIcon::Question, tk::MessageButtons::YesNo) != tk::kIdYes) {
    return;
  }
  ControlsToMembers();
  if (nameText.empty()) {
    tk::MessageBox(_("Nezadal si meno"));
    return;
  }
  const RaceRules& race = state_.races[raceIndex];
  const ClassRules& rules = state_.classes[classIndex];
  const GeneratorSettings& settings = state_.settings;
  AttributeChoice attributes;
  // Cancelling either entry dialog returns from inside this switch, while the hero, its file name
  // and its recovery copy are still untouched.
  switch (settings.creationMethod) {
    case CreationMethod::Random:
      attributes =
          RollAttributes(race, rules, settings.manualAlignment, alignmentIndex, state_.random);
      break;
    case CreationMethod::EnteredRolls:
      dialogs_.rollEntryDialog.Prepare(race, rules, settings.manualAlignment);
      if (dialogs_.rollEntryDialog.DoModal() != tk::kIdOk) return;
      attributes = AttributesFromRolls(race, rules, dialogs_.rollEntryDialog.rollEntries,
                                       dialogs_.rollEntryDialog.alignmentRoll,
                                       settings.manualAlignment, alignmentIndex);
      break;
    case CreationMethod::EnteredAttributes:
      if (dialogs_.attributeEntryDialog.DoModal() != tk::kIdOk) return;
      attributes = AttributesFromEntries(dialogs_.attributeEntryDialog.enteredAttributes,
                                         dialogs_.attributeEntryDialog.enteredAlignment);
      break;
  }

  LevelOneChoices choices;
  choices.name = nameText;
  choices.raceIndex = raceIndex;
  choices.classIndex = classIndex;
  choices.genderIndex = genderIndex;
  choices.attributes = attributes;
  choices.adjustForGender = IsChecked(m::AdjustAttributesCheck);
  // The list texts are taken only when height and weight are set by hand; otherwise both choices
  // keep their initial values.
  if (settings.manualHeightWeight) {
    choices.heightItem = ListItemText(m::HeightList, heightIndex);
    choices.weightItem = ListItemText(m::WeightList, weightIndex);
  }
  GenerateLevelOneHero(state_, choices);
  // The new hero has no file, so the next SaveHero asks for one instead of writing over the
  // previous hero's. It is cleared before HeroChanged because the title shown there depends on it.
  state_.heroFile.clear();
  HeroChanged();
  BuildCharacterSheetText();

  EnableHeroControls();
  // Level 1 is the lowest, and EnableHeroControls does not touch this button, so one left on by an
  // earlier hero is turned off here.
  EnableControl(m::LowerLevelButton, false);
  // Needed before the next call, which starts by reading the controls back into the members.
  MembersToControls();
  FillHitPointRollChoices();
}

void MainDialog::FillHitPointRollChoices() {
  ControlsToMembers();
  ListReset(m::HitPointRollList);
  const Hero& hero = state_.hero;
  // The test is on the level the hero has now: at level 8 a roll can still be entered for the step
  // to 9, while at 9 the choice is withdrawn.
  if (hero.level < 9) {
    EnableControl(m::LevelUpEnteredRollRadio, true);
    MembersToControls();
    for (const auto& item :
         HitPointRollChoices(state_.classes[hero.classSlot], hero.attributeBonuses[Constitution])) {
      ListAppend(m::HitPointRollList, item);
    }
    hitPointRollIndex = 0;
  } else {
    if (IsChecked(m::LevelUpEnteredRollRadio)) {
      CheckRadioButton(m::LevelUpNormalRadio, m::LevelUpCustomRadio, m::LevelUpNormalRadio);
      // The setting moves together with the radio button; otherwise RaiseLevel would still pass
      // EnteredRoll with no roll to choose. Going back below level 9 enables the radio again, but
      // the method stays Normal until the user picks another.
      state_.settings.levelUpMethod = LevelUpMethod::Normal;
    }
    EnableControl(m::LevelUpEnteredRollRadio, false);
    EnableControl(m::HitPointRollList, false);
    // No item is selected, as the list was emptied above and not refilled.
    hitPointRollIndex = -1;
  }
  MembersToControls();
}

void MainDialog::RaiseLevel() {
  ControlsToMembers();
  EnableControl(m::LowerLevelButton, true);
  LevelUpChoices choices{state_.settings.levelUpMethod, hitPointRollIndex, hitPointGainIndex};
  int level = RaiseHeroLevel(
      state_.hero, state_.classes, choices,
      [this] {
        dialogs_.specializationDialog.DoModal();
        return dialogs_.specializationDialog.choiceIndex;
      },
      state_.random);
  HeroChanged();
  // Uses the level after the raise, so the button goes off on the very step that reaches
  // kMaxLevel.
  if (level >= kMaxLevel) EnableControl(m::RaiseLevelButton, false);
  BuildCharacterSheetText();
  MembersToControls();
  FillHitPointRollChoices();
}

void MainDialog::LowerLevel() {
  ControlsToMembers();
  EnableControl(m::RaiseLevelButton, true);
  int level = LowerHeroLevel(state_.hero);
  HeroChanged();
  // Going from level 2 to 1 turns the button off, as there is nothing lower to go to.
  if (level <= 1) EnableControl(m::LowerLevelButton, false);
  BuildCharacterSheetText();
  MembersToControls();
  FillHitPointRollChoices();
}

// Both lists go off here because this method takes no input from them; each of the other two
// methods enables just its own list.
void MainDialog::OnLevelUpMethodNormal() {
  state_.settings.levelUpMethod = LevelUpMethod::Normal;
  EnableControl(m::HitPointRollList, false);
  EnableControl(m::HitPointGainList, false);
}

void MainDialog::OnLevelUpMethodEnteredRoll() {
  state_.settings.levelUpMethod = LevelUpMethod::EnteredRoll;
  EnableControl(m::HitPointRollList, true);
  EnableControl(m::HitPointGainList, false);
}

void MainDialog::OnLevelUpMethodCustom() {
  state_.settings.levelUpMethod = LevelUpMethod::Custom;
  EnableControl(m::HitPointRollList, false);
  EnableControl(m::HitPointGainList, true);
}

// Switches on what needs a hero, without looking at the level. Callers therefore correct the level
// buttons afterwards, and FillHitPointRollChoices has to run later to withdraw the entered roll
// from level 9 on.
void MainDialog::EnableHeroControls() {
  const LevelUpMethod method = state_.settings.levelUpMethod;
  EnableControl(m::RaiseLevelButton, true);
  EnableControl(m::LevelUpNormalRadio, true);
  EnableControl(m::LevelUpEnteredRollRadio, true);
  EnableControl(m::LevelUpCustomRadio, true);
  EnableControl(m::HitPointRollList, method == LevelUpMethod::EnteredRoll);
  EnableControl(m::HitPointGainList, method == LevelUpMethod::Custom);
  EnableMenuCommand(ids::cmd::ExportTxt, true);
  EnableMenuCommand(ids::cmd::SaveHero, true);
  EnableMenuCommand(ids::cmd::SaveHeroAs, true);
  EnableMenuCommand(ids::cmd::Print, true);
  EnableMenuCommand(ids::cmd::ExportPdf, true);
}

}  // namespace quelmar
