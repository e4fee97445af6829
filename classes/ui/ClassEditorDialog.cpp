/*
 * Lets the user fill in a class, load it, save it and step through its magic energy rows. Texts
 * and list positions travel between the controls and `fields` through DoDataExchange; the load,
 * save and magic energy handlers first call ControlsToMembers and stop if it fails, so they work
 * on what the window shows. The two check boxes are not part of that exchange: magicChoice reads
 * them from the window, and a load sets them separately.
 */
#include "classes/ui/ClassEditorDialog.h"

#include <algorithm>

#include "classes/ClassFile.h"
#include "classes/ui/ClassEditorTemplate.h"
#include "classes/ui/ClassFiles.h"
#include "core/Vocabulary.h"
#include "resources/Templates.h"

namespace quelmar {

namespace e = ids::classEditor;

namespace {
void ShowWarning(const std::string& text) {
  tk::MessageBox(text, resources::ProgramCaption(), tk::MessageIcon::Warning);
}
}  // namespace

ClassEditorDialog::ClassEditorDialog() : Dialog(ClassEditorDialogTemplate()) {
  SetPromptCaption(resources::ProgramCaption());
  using tk::Event;
  Bind(e::LoadButton, Event::Click, [this] { OnLoadClass(); });
  Bind(e::SaveButton, Event::Click, [this] { OnSaveClass(); });
  Bind(e::HasMagicCheck, Event::Click, [this] { OnHasMagicToggled(); });
  Bind(e::GenerateButton, Event::Click, [this] { OnEnterMagicEnergy(); });
}

bool ClassEditorDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  OnHasMagicToggled();  // the new window's box is clear
  // The reset must come before MembersToControls, which fills the window from `fields`; the member
  // would otherwise still hold the values of an earlier run of the dialog.
  fields = ClassEditorFields{};
  MembersToControls();
  return true;
}

// The order decides which refused number is prompted for first, and so where the focus goes.
void ClassEditorDialog::DoDataExchange(tk::DataExchange& dx) {
  ClassEditorFields& f = fields;
  const auto experience = [&](int level) {
    tk::DDX_Text(dx, e::ExperienceEdit(level), f.experienceValues[level - 1]);
  };
  // Together these calls visit each level from 1 to 36 exactly once: 1 + 10 + 1 + 10 + 1 + 7 + 6 =
  // 36. A level dropped here would neither be shown nor read back.
  experience(1);
  for (int level = 10; level <= 19; ++level) experience(level);
  experience(2);
  for (int level = 20; level <= 29; ++level) experience(level);
  experience(3);
  for (const int level : {30, 31, 33, 32, 34, 35, 36}) experience(level);
  for (int level = 4; level <= 9; ++level) experience(level);

  tk::DDX_Text(dx, e::NameEdit, f.name);
  tk::DDX_Text(dx, e::FirstSpecializationEdit, f.firstSpecialization);
  tk::DDX_Text(dx, e::SecondSpecializationEdit, f.secondSpecialization);
  // A list exchanges the position of its chosen entry, not the entry's value: in the addend list
  // position 0 is "-5" and position 5 is "+0".
  tk::DDX_CBIndex(dx, e::AddendList, f.addendPosition);
  tk::DDX_CBIndex(dx, e::DieList, f.diePosition);
  tk::DDX_CBIndex(dx, e::MainAttributeLists[0], f.mainAttributePositions[0]);
  tk::DDX_CBIndex(dx, e::MainAttributeLists[1], f.mainAttributePositions[1]);
  for (int i = 0; i < 2; ++i) {
    tk::DDX_CBIndex(dx, e::MainMaxLists[i], f.mainMaxPositions[i]);
    tk::DDX_CBIndex(dx, e::MainMinLists[i], f.mainMinPositions[i]);
  }
  for (int row = 0; row < kMagicRows; ++row) {
    tk::DDX_CBIndex(dx, e::RowMaxLists[row], f.rowMaxPositions[row]);
    tk::DDX_CBIndex(dx, e::RowMinLists[row], f.rowMinPositions[row]);
  }
  tk::DDX_CBIndex(dx, e::MagicAttributeList, f.magicAttributePosition);
  tk::DDX_CBIndex(dx, e::GainList, f.gainPosition);
  tk::DDX_Text(dx, e::NotesEdit, f.notes);
}

MagicChoice ClassEditorDialog::magicChoice() const {
  return {IsChecked(e::HasMagicCheck), IsChecked(e::BySpecializationCheck)};
}

// Changes only whether the controls can be used; their values stay, so clearing the box and
// setting it again loses nothing.
void ClassEditorDialog::OnHasMagicToggled() {
  const bool enable = IsChecked(e::HasMagicCheck);
  EnableControl(e::BySpecializationCheck, enable);
  EnableControl(e::MagicAttributeList, enable);
  for (int row = 0; row < kMagicRows; ++row) {
    EnableControl(e::RowMinLists[row], enable);
    EnableControl(e::RowMaxLists[row], enable);
  }
  EnableControl(e::GenerateButton, enable);
}

void ClassEditorDialog::OnSaveClass() {
  if (!ControlsToMembers()) return;  // the prompt was shown, the edit has the focus
  const MagicChoice magic = magicChoice();
  // Checked after the exchange, so the rules see the current input; a refusal leaves the editor
  // open.
  if (auto refusal = ClassSaveRefusal(fields, magic)) {
    ShowWarning(*refusal);
    return;
  }
  // The editor closes only when SaveChosenFile reports success; otherwise it stays open with
  // everything the user entered.
  if (SaveChosenFile(kClassFiles, fields.name,
                     [&] { return ClassEditorFileBytes(fields, magic); })) {
    EndDialog(tk::kIdOk);
  }
}

void ClassEditorDialog::OnLoadClass() {
  // A refused field keeps its prompt's focus; loading over it would lose what the user typed.
  if (!ControlsToMembers()) return;
  // The shared reader keeps the magic fields a file leaves out, so it reads into the class the
  // fields describe now; only a whole valid body replaces them.
  ClassRules read = ClassFromFields(fields, magicChoice());
  if (LoadChosenFile(kClassFiles,
                     [&read](ByteReader& reader) { return ReadClassBody(reader, read); })) {
    fields = FieldsFromClass(read);
    const MagicChoice magic = MagicChoiceOf(read);
    SetCheck(e::HasMagicCheck, magic.hasMagic);
    SetCheck(e::BySpecializationCheck, magic.bySpecialization);
    // Brings the enabled state of the magic controls in line with the box just set from the file.
    OnHasMagicToggled();
  }
  // Runs after a failed load too; `fields` then still holds what ControlsToMembers took above.
  MembersToControls();
}

// Shows the seven rows one after another, then seven more for the second specialization if the
// tables differ. Each confirmed row is stored at once, so cancelling at row 4 keeps rows 1 to 3
// and skips the rest.
void ClassEditorDialog::OnEnterMagicEnergy() {
  if (!ControlsToMembers()) return;
  if (auto refusal = MagicRowsRefusal(fields)) {
    ShowWarning(*refusal);
    return;
  }
  ClassEditorFields& f = fields;
  const bool bySpecialization = magicChoice().bySpecialization;
  const std::string label = ListItemText(e::MagicAttributeList, f.magicAttributePosition);
  std::string prefix = bySpecialization ? f.firstSpecialization + ": " : "";
  for (int row = 0; row < kMagicRows; ++row) {
    if (!EditMagicEnergyRow(f.magicRows[0][row], f.rowMinPositions[row], f.rowMaxPositions[row],
                            label, prefix, row + 1, nullptr)) {
      return;
    }
  }
  // With a single table the second one in `fields` stays as it was.
  if (!bySpecialization) return;
  prefix = f.secondSpecialization + ": ";
  for (int row = 0; row < kMagicRows; ++row) {
    if (!EditMagicEnergyRow(f.magicRows[1][row], f.rowMinPositions[row], f.rowMaxPositions[row],
                            label, prefix, row + 1, &f.magicRows[0][row])) {
      return;
    }
  }
}

bool ClassEditorDialog::EditMagicEnergyRow(MagicRow& row, int lowerPosition, int upperPosition,
                                           const std::string& attributeLabel,
                                           const std::string& prefix, int rowNumber,
                                           const MagicRow* sourceRow) {
  // One dialog object serves all the rows, so the lock, title and values are set anew each time; a
  // lock left from a second-specialization row would otherwise carry over to the next run.
  MagicEnergyDialog& dialog = magicEnergyDialog;
  dialog.lockFirstFive = false;
  dialog.title = MagicRowCaption(prefix, rowNumber, attributeLabel, lowerPosition, upperPosition);
  dialog.values = row;
  if (sourceRow) {
    // Before level 6 there is no specialization yet, so both have the same magic energy.
    std::copy_n(sourceRow->begin(), 5, dialog.values.begin());
    dialog.lockFirstFive = true;
  }
  // The locked levels were copied into the dialog's values, not into `row`, so a cancelled row is
  // left entirely unchanged.
  if (dialog.DoModal() != tk::kIdOk) return false;
  row = dialog.values;
  return true;
}

}  // namespace quelmar
