// Main window: the creation method, the options and the random race, class and gender buttons.
#include "app/MainDialog.h"
#include "core/Vocabulary.h"
#include "resources/ResourceIds.h"

namespace quelmar {

namespace m = ids::main;

void MainDialog::BindCreation() {
  using tk::Event;
  Bind(m::CreationRandomRadio, Event::Click, [this] { OnCreationRandom(); });
  Bind(m::CreationEnteredRollsRadio, Event::Click, [this] { OnCreationEnteredRolls(); });
  Bind(m::CreationEnteredAttributesRadio, Event::Click, [this] { OnCreationEnteredAttributes(); });
  Bind(m::ManualAlignmentCheck, Event::Click, [this] { OnManualAlignment(); });
  Bind(m::ManualHeightWeightCheck, Event::Click, [this] { OnManualHeightWeight(); });
  Bind(m::GenderList, Event::SelectionChange, [this] { OnGenderChange(); });
  Bind(m::RandomRaceButton, Event::Click, [this] { OnRandomRace(); });
  Bind(m::RandomClassButton, Event::Click, [this] { OnRandomClass(); });
  Bind(m::RandomGenderButton, Event::Click, [this] { OnRandomGender(); });
  Bind(m::RandomAllButton, Event::Click, [this] { OnRandomAll(); });
}

void MainDialog::OnCreationRandom() {
  state_.settings.creationMethod = CreationMethod::Random;
  EnableControl(m::ManualAlignmentCheck, true);
  // The list follows the stored flag instead of simply being enabled, which undoes what
  // OnCreationEnteredAttributes did: with manualAlignment true, going to entered attributes and
  // back disables the list, then enables it again.
  EnableControl(m::AlignmentList, state_.settings.manualAlignment);
}

void MainDialog::OnCreationEnteredRolls() {
  state_.settings.creationMethod = CreationMethod::EnteredRolls;
  EnableControl(m::ManualAlignmentCheck, true);
  EnableControl(m::AlignmentList, state_.settings.manualAlignment);
}

// Both alignment controls are disabled, but manualAlignment keeps its value for a return to
// another method.
void MainDialog::OnCreationEnteredAttributes() {
  state_.settings.creationMethod = CreationMethod::EnteredAttributes;
  EnableControl(m::ManualAlignmentCheck, false);
  EnableControl(m::AlignmentList, false);
}

void MainDialog::OnManualAlignment() {
  // The flag is flipped, not read from the check box, so the two agree only if they start equal
  // and every click arrives here once.
  state_.settings.manualAlignment = !state_.settings.manualAlignment;
  EnableControl(m::AlignmentList, state_.settings.manualAlignment);
}

// One flag governs both lists, and it is flipped on each click as in OnManualAlignment.
void MainDialog::OnManualHeightWeight() {
  state_.settings.manualHeightWeight = !state_.settings.manualHeightWeight;
  EnableControl(m::HeightList, state_.settings.manualHeightWeight);
  EnableControl(m::WeightList, state_.settings.manualHeightWeight);
}

void MainDialog::OnGenderChange() {
  ControlsToMembers();
  // Index 0 disables the adjustment check box; any other index enables it.
  EnableControl(m::AdjustAttributesCheck, genderIndex != 0);
  MembersToControls();
}

void MainDialog::OnRandomRace() {
  ControlsToMembers();
  // Only the built-in races are drawn, so the index stays below kBuiltinRaceCount.
  raceIndex = state_.random.RandomBelow(kBuiltinRaceCount);
  MembersToControls();
  OnRaceSelected();
}

void MainDialog::OnRandomClass() {
  ControlsToMembers();
  classIndex = state_.random.RandomBelow(kBuiltinClassCount);
  MembersToControls();
  OnClassSelected();
}

void MainDialog::OnRandomGender() {
  ControlsToMembers();
  genderIndex = state_.random.RandomBelow(2);
  // Needed before OnGenderChange, which reads the controls again: without it the drawn index would
  // be overwritten by the gender still selected in the list.
  MembersToControls();
  OnGenderChange();
}

// Race, class and gender draw from the one generator in this order, so reordering the calls
// changes what a fixed seed produces.
void MainDialog::OnRandomAll() {
  OnRandomRace();
  OnRandomClass();
  OnRandomGender();
  OnRandomName();
}

}  // namespace quelmar
