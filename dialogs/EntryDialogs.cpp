/*
 * Three dialogs that carry list selections between their controls and public members, where the
 * caller picks them up. Each DoDataExchange pairs controls with members; UpdateData(true) reads
 * the controls and UpdateData(false) writes them. The roll dialog depends on Prepare for the
 * number of lists it shows and checks, while the attribute dialog only exchanges its values.
 */
#include "dialogs/EntryDialogs.h"

#include "character/Advancement.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"

namespace quelmar {
namespace {
// The attribute words of the missing-roll messages, without diacritics.
constexpr std::array<const char*, kAttributeCount> kRollWords = {"sila", "obratnost", "odolnost",
                                                                 "inteligencia", "charizma"};
}  // namespace

// `roll` counts from one and `attribute` indexes the words unchecked: (1, 3) ends in "(3. hod
// obratnost)".
std::string MissingRollMessage(int attribute, int roll) {
  return "Niesu zadané všetky vlastnosti!(" + std::to_string(roll) + ". hod " +
         kRollWords[attribute] + ")";
}

RollEntryDialog::RollEntryDialog() : Dialog(resources::RollEntryDialogTemplate()) {}

// Call before opening: until then the counts are zero, so no roll list would be shown and OnOK
// would find nothing missing.
void RollEntryDialog::Prepare(const RaceRules& race, const ClassRules& rules,
                              bool manualAlignment) {
  for (int a = 0; a < kAttributeCount; ++a) rollCount_[a] = RollCount(race, rules, a);
  manualAlignment_ = manualAlignment;
}

bool RollEntryDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  rollEntries = {};
  alignmentRoll = 0;
  for (int a = 0; a < kAttributeCount; ++a) {
    // A count of 2 shows lists 0 and 1 and hides 2 and 3.
    for (int r = 0; r < 4; ++r) ShowControl(ids::roll::Lists[a][r], r < rollCount_[a]);
  }
  if (manualAlignment_) EnableControl(ids::roll::AlignmentRollList, false);
  UpdateData(false);
  return true;
}

void RollEntryDialog::DoDataExchange(tk::DataExchange& dx) {
  for (int a = 0; a < kAttributeCount; ++a) {
    for (int r = 0; r < 4; ++r) tk::DDX_CBIndex(dx, ids::roll::Lists[a][r], rollEntries[a][r]);
  }
  tk::DDX_CBIndex(dx, ids::roll::AlignmentRollList, alignmentRoll);
}

void RollEntryDialog::OnOK() {
  UpdateData(true);
  for (int a = 0; a < kAttributeCount; ++a) {
    // Counting down names the last missing roll of the first incomplete attribute: with three
    // rolls asked and only the first entered, the message is for roll 3. The return keeps the
    // dialog open.
    for (int r = rollCount_[a] - 1; r >= 0; --r) {
      if (rollEntries[a][r] <= 0) {
        tk::MessageBox(MissingRollMessage(a, r + 1));
        return;
      }
    }
  }
  UpdateData(false);
  EndDialog(tk::kIdOk);
}

AttributeEntryDialog::AttributeEntryDialog() : Dialog(resources::AttributeEntryDialogTemplate()) {}

void AttributeEntryDialog::DoDataExchange(tk::DataExchange& dx) {
  for (int a = 0; a < kAttributeCount; ++a) {
    tk::DDX_CBIndex(dx, ids::attr::Lists[a], enteredAttributes[a]);
  }
  tk::DDX_CBIndex(dx, ids::attr::AlignmentList, enteredAlignment);
}

// Only a reference is kept, so the state must outlive the dialog.
SpecializationDialog::SpecializationDialog(const GameState& state)
    : Dialog(resources::SpecializationDialogTemplate()), state_(state) {}

bool SpecializationDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  ListReset(ids::specialization::ChoiceList);
  for (const auto& name : HeroSpecializationNames(state_.hero, state_.classes)) {
    ListAppend(ids::specialization::ChoiceList, name);
  }
  // Set once the list is filled, so that the first entry exists when UpdateData selects it.
  choiceIndex = 0;
  UpdateData(false);
  return true;
}

void SpecializationDialog::DoDataExchange(tk::DataExchange& dx) {
  tk::DDX_CBIndex(dx, ids::specialization::ChoiceList, choiceIndex);
}

}  // namespace quelmar
