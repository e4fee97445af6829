/*
 * Runs the race editor's dialog, with `fields` as the state shared by its handlers. Each handler
 * first takes the controls over into `fields`, and load and save stop there when an edit is
 * refused. Loading replaces the fields and shows them again; saving asks RaceSaveRefusal before it
 * writes the file. A change of the perception kind also switches the list of bonus amounts on or
 * off.
 */
#include "races/ui/RaceEditorDialog.h"

#include "core/Vocabulary.h"
#include "races/RaceFile.h"
#include "races/ui/RaceEditorTemplate.h"
#include "races/ui/RaceFiles.h"
#include "resources/Templates.h"

namespace quelmar {

namespace r = ids::raceEditor;

RaceEditorDialog::RaceEditorDialog() : Dialog(RaceEditorDialogTemplate()) {
  SetPromptCaption(resources::ProgramCaption());
  using tk::Event;
  Bind(r::LoadButton, Event::Click, [this] { OnLoadRace(); });
  Bind(r::SaveButton, Event::Click, [this] { OnSaveRace(); });
  Bind(r::PerceptionKindList, Event::SelectionChange, [this] { OnPerceptionKindChanged(); });
  for (const int edit : {r::HeightMinEdit, r::HeightMaxEdit, r::WeightMaxEdit, r::WeightMinEdit}) {
    Bind(edit, Event::FocusLoss, [this] { OnRangeEditKillFocus(); });
  }
}

bool RaceEditorDialog::OnInitDialog() {
  // Reset before the base class sets up the dialog, so the state of the value list below follows
  // from the defaults.
  fields = RaceEditorFields{};
  Dialog::OnInitDialog();
  EnableControl(r::PerceptionValueList, PerceptionValueApplies(fields));
  return true;
}

void RaceEditorDialog::DoDataExchange(tk::DataExchange& dx) {
  // The lists first: they never refuse, so a refused edit cannot leave them behind.
  for (int a = 0; a < kAttributeCount; ++a) {
    tk::DDX_CBIndex(dx, r::MinLists[a], fields.minIndex[a]);
    tk::DDX_CBIndex(dx, r::MaxLists[a], fields.maxIndex[a]);
    tk::DDX_CBIndex(dx, r::CorrectionLists[a], fields.correctionIndex[a]);
  }
  tk::DDX_CBIndex(dx, r::MovementList, fields.movementIndex);
  tk::DDX_CBIndex(dx, r::PerceptionKindList, fields.perceptionKind);
  tk::DDX_CBIndex(dx, r::PerceptionValueList, fields.perceptionValueIndex);
  tk::DDX_CBIndex(dx, r::SizeList, fields.sizeIndex);
  for (size_t row = 0; row < fields.alignmentIndex.size(); ++row) {
    tk::DDX_CBIndex(dx, r::AlignmentLists[row], fields.alignmentIndex[row]);
  }
  // The notes have no check, so they can go with the lists, ahead of the first edit that may be
  // refused.
  tk::DDX_Text(dx, r::NotesEdit, fields.notes);

  tk::DDX_Text(dx, r::NameEdit, fields.name);
  // Each check directly follows the exchange of its own field, as it tests the value just
  // exchanged.
  tk::DDV_MaxChars(dx, fields.name, kEditorNameMaxChars);
  tk::DDX_Text(dx, r::WeightMaxEdit, fields.weightMax);
  tk::DDV_MinMaxInt(dx, fields.weightMax, kEditorWeightMin, kEditorWeightMax);
  tk::DDX_Text(dx, r::WeightMinEdit, fields.weightMin);
  tk::DDV_MinMaxInt(dx, fields.weightMin, kEditorWeightMin, kEditorWeightMax);
  tk::DDX_Text(dx, r::HeightMaxEdit, fields.heightMax);
  tk::DDV_MinMaxInt(dx, fields.heightMax, kEditorHeightMin, kEditorHeightMax);
  tk::DDX_Text(dx, r::HeightMinEdit, fields.heightMin);
  tk::DDV_MinMaxInt(dx, fields.heightMin, kEditorHeightMin, kEditorHeightMax);
}

void RaceEditorDialog::OnLoadRace() {
  // A refused field keeps its prompt's focus; loading over it would lose what the user typed.
  if (!ControlsToMembers()) return;
  // Read into a local race, so a cancelled or failed load leaves the fields as they were.
  RaceRules loaded;
  const bool read = LoadChosenFile(
      kRaceFiles, [&loaded](ByteReader& reader) { return ReadRaceBody(reader, loaded); });
  // The old fields go in too, since a race without a bonus takes its value list position from
  // them.
  if (read) fields = FieldsFromRace(loaded, fields);
  MembersToControls();
  // The loaded race may have another perception kind, so the value list is enabled or disabled
  // anew.
  OnPerceptionKindChanged();
}

void RaceEditorDialog::OnSaveRace() {
  if (!ControlsToMembers()) return;
  if (auto refusal = RaceSaveRefusal(fields)) {
    tk::MessageBox(*refusal, resources::ProgramCaption(), tk::MessageIcon::Warning);
    return;
  }
  // The dialog closes only after a successful save; otherwise it stays open with the fields
  // intact.
  if (SaveChosenFile(kRaceFiles, fields.name, [this] { return RaceEditorFileBytes(fields); })) {
    EndDialog(tk::kIdOk);
  }
}

void RaceEditorDialog::OnPerceptionKindChanged() {
  // The kind is taken over even when an edit is refused, since the lists come first.
  const bool taken = ControlsToMembers();
  EnableControl(r::PerceptionValueList, PerceptionValueApplies(fields));
  // Skipped after a refusal, as writing the members back would replace the text the user still has
  // to correct.
  if (taken) MembersToControls();
}

void RaceEditorDialog::OnRangeEditKillFocus() {
  if (checkingRanges_) return;
  checkingRanges_ = true;
  // The result is not needed: the call is made for its prompts, and load and save take the
  // controls over again themselves.
  ControlsToMembers();
  checkingRanges_ = false;
}

}  // namespace quelmar
