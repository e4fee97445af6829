/*
 * Moves list choices between the controls of the entry dialogs and their public members, through
 * the DoDataExchange that each class overrides. The roll dialog needs Prepare before it opens:
 * OnInitDialog shows lists by the counts stored there, and OnOK demands exactly those rolls. Its
 * entries and the specialization choice are reset at opening, before MembersToControls puts them
 * into the lists.
 */
#include "dialogs/EntryDialogs.h"

#include "character/Advancement.h"
#include "dialogs/EntryDialogTemplates.h"
#include "i18n/Translate.h"

namespace quelmar {
namespace {
// The attribute words of the missing-roll messages, without diacritics.
constexpr std::array<const char*, kAttributeCount> kRollWords = {
    // TRANSLATORS: the attributes as the missing-roll message names them.
    N_("sila"), N_("obratnost"), N_("odolnost"), N_("inteligencia"), N_("charizma")};
}  // namespace

// `roll` counts from 1 while `attribute` indexes kRollWords from 0, without a range check, so (1,
// 2) names "2. hod obratnost" when nothing is translated.
std::string MissingRollMessage(int attribute, int roll) {
  // TRANSLATORS: the first %s is the number of the roll, the second the attribute.
  return i18n::Format(_("Niesu zadané všetky vlastnosti!(%s. hod %s)"),
                      {std::to_string(roll), _(kRollWords[attribute])});
}

RollEntryDialog::RollEntryDialog() : Dialog(RollEntryDialogTemplate()) {}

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
    for (int r = 0; r < 4; ++r) ShowControl(ids::roll::Lists[a][r], r < rollCount_[a]);
  }
  if (manualAlignment_) EnableControl(ids::roll::AlignmentRollList, false);
  MembersToControls();
  return true;
}

void RollEntryDialog::DoDataExchange(tk::DataExchange& dx) {
  for (int a = 0; a < kAttributeCount; ++a) {
    for (int r = 0; r < 4; ++r) tk::DDX_CBIndex(dx, ids::roll::Lists[a][r], rollEntries[a][r]);
  }
  tk::DDX_CBIndex(dx, ids::roll::AlignmentRollList, alignmentRoll);
}

void RollEntryDialog::OnOK() {
  ControlsToMembers();
  for (int a = 0; a < kAttributeCount; ++a) {
    // Goes from the last roll asked down to the first, so when rolls 2 and 4 are both missing the
    // message names roll 4. Hidden lists lie at or beyond rollCount_ and are not checked.
    // Returning before EndDialog keeps the dialog open for the missing entry.
    for (int r = rollCount_[a] - 1; r >= 0; --r) {
      if (rollEntries[a][r] <= 0) {
        tk::MessageBox(MissingRollMessage(a, r + 1));
        return;
      }
    }
  }
  MembersToControls();
  EndDialog(tk::kIdOk);
}

AttributeEntryDialog::AttributeEntryDialog() : Dialog(AttributeEntryDialogTemplate()) {}

void AttributeEntryDialog::DoDataExchange(tk::DataExchange& dx) {
  for (int a = 0; a < kAttributeCount; ++a) {
    tk::DDX_CBIndex(dx, ids::attr::Lists[a], enteredAttributes[a]);
  }
  tk::DDX_CBIndex(dx, ids::attr::AlignmentList, enteredAlignment);
}

SpecializationDialog::SpecializationDialog(const GameState& state)
    : Dialog(SpecializationDialogTemplate()), state_(state) {}

bool SpecializationDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  ListReset(ids::specialization::ChoiceList);
  // A custom class's specializations are the user's words; a built-in class's are the rules'.
  const bool builtin = state_.hero.classSlot != kCustomClassSlot;
  for (const auto& name : HeroSpecializationNames(state_.hero, state_.classes)) {
    ListAppend(ids::specialization::ChoiceList, builtin ? _(name) : name);
  }
  choiceIndex = 0;
  // The list must hold its names before this call, or index 0 would have no entry to select.
  MembersToControls();
  return true;
}

void SpecializationDialog::DoDataExchange(tk::DataExchange& dx) {
  tk::DDX_CBIndex(dx, ids::specialization::ChoiceList, choiceIndex);
}

}  // namespace quelmar
