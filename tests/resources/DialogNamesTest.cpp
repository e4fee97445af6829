// What a screen reader calls the controls of the program's dialogs: each control a person
// reaches has a name, its own within its dialog, and the names that matter say what the
// control chooses, not what it shows.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "classes/ui/ClassEditorTemplate.h"
#include "dialogs/EntryDialogTemplates.h"
#include "races/ui/RaceEditorTemplate.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"
#include "toolkit/AccessibleNames.h"

namespace quelmar {
namespace {

using tk::DialogTemplate;

// The control is found by id but named by position, because tk::AccessibleName takes the dialog
// and an index into its controls. The first control with the id is used. An unknown id is recorded
// as a failure and gives an empty string, so the calling loop still gets through its remaining
// rows.
std::string NameOf(const DialogTemplate& dialog, int id) {
  for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
    if (dialog.controls[i].id == id) return tk::AccessibleName(dialog, i);
  }
  ADD_FAILURE() << "no control " << id << " in dialog " << dialog.id;
  return "";
}

TEST(DialogNamesTest, EveryControlOfEveryDialogHasANameOfItsOwn) {
  // The loop knows only the templates listed here, so a new dialog is held to the rule only once
  // it is added to this list.
  for (const DialogTemplate* dialog :
       {&resources::MainDialogTemplate(), &resources::AboutDialogTemplate(),
        &RollEntryDialogTemplate(), &AttributeEntryDialogTemplate(),
        &SpecializationDialogTemplate(), &RaceEditorDialogTemplate(), &ClassEditorDialogTemplate(),
        &MagicEnergyDialogTemplate()}) {
    SCOPED_TRACE("dialog " + std::to_string(dialog->id));
    // Starts empty for each dialog, so a name has to be unique only within its own dialog: "Názov"
    // may name a field in both the race and the class editor.
    std::map<std::string, int> names;
    for (std::size_t i = 0; i < dialog->controls.size(); ++i) {
      // Skipped before either check, so a control that is not interactive may go without a name or
      // share one.
      if (!tk::IsInteractive(dialog->controls[i].kind)) continue;
      const std::string name = tk::AccessibleName(*dialog, i);
      const int id = dialog->controls[i].id;
      EXPECT_FALSE(name.empty()) << "control " << id;
      // emplace leaves an existing entry alone and returns an iterator to it, so on a clash
      // `other->second` is the id that took the name first and the message gives both. Two
      // controls without a name clash here too, on the empty string.
      auto [other, unique] = names.emplace(name, id);
      EXPECT_TRUE(unique) << "\"" << name << "\" names " << id << " and " << other->second;
    }
  }
}

// The array indexes count from 0 while the spoken names count from 1: Lists[1][2] is the 3rd roll
// and AlignmentLists[9] is roll 10. ExperienceEdit(36) and ValueEdit(12) take the level itself, so
// there the number and the name agree.
TEST(DialogNamesTest, ListsEditsAndTheGenerateButtonsSayWhatTheyAreFor) {
  namespace m = ids::main;
  namespace r = ids::raceEditor;
  const DialogTemplate& main = resources::MainDialogTemplate();
  const DialogTemplate& roll = RollEntryDialogTemplate();
  const DialogTemplate& editor = RaceEditorDialogTemplate();
  const DialogTemplate& classEditor = ClassEditorDialogTemplate();
  const DialogTemplate& magic = MagicEnergyDialogTemplate();
  namespace c = ids::classEditor;
  for (const auto& [dialog, id, name] :
       std::vector<std::tuple<const DialogTemplate*, int, std::string>>{
           {&main, m::NameEdit, "Meno"},
           {&main, m::RaceList, "Rasa"},
           {&main, m::ClassList, "Povolanie"},
           {&main, m::GenderList, "Pohlavie"},
           {&main, m::AlignmentList, "Presvedčenie"},
           {&main, m::HeightList, "Výška"},
           {&main, m::WeightList, "Váha"},
           {&main, m::HitPointRollList, "Hod na životy"},
           {&main, m::HitPointGainList, "Prírastok životov"},
           {&main, m::SheetEdit, "Denník postavy"},
           {&main, m::RandomNameButton, "Generuj meno"},
           {&main, m::RandomRaceButton, "Generuj rasu"},
           {&main, m::RandomClassButton, "Generuj povolanie"},
           {&main, m::RandomGenderButton, "Generuj pohlavie"},
           {&main, m::RandomAllButton, "Generuj všetky"},
           {&roll, ids::roll::Lists[1][2], "Obratnosť, 3. hod"},
           {&roll, ids::roll::AlignmentRollList, "Presvedčenie"},
           {&editor, r::NameEdit, "Názov"},
           {&editor, r::HeightMinEdit, "Výška od"},
           {&editor, r::WeightMaxEdit, "Váha do"},
           {&editor, r::MinLists[0], "Sila od"},
           {&editor, r::MaxLists[4], "Charizma do"},
           {&editor, r::CorrectionLists[2], "Odolnosť, Oprava"},
           {&editor, r::AlignmentLists[9], "Presvedčenie pri hode 10"},
           {&editor, r::NotesEdit, "Poznámky"},
           {&classEditor, c::NameEdit, "Názov"},
           {&classEditor, c::GainList, "Prírastok životov po 9."},
           {&classEditor, c::MainMaxLists[1], "2. hlavná vlastnosť do"},
           {&classEditor, c::MagicAttributeList, "Závisý od"},
           {&classEditor, c::RowMinLists[6], "Rozsah 7 od"},
           {&classEditor, c::ExperienceEdit(36), "Skúsenosti na úrovni 36"},
           {&magic, ids::magic::ValueEdit(12), "Magenergia na úrovni 12"},
       }) {
    // The id alone may not tell which template a failing row belongs to, so the message gives the
    // dialog as well.
    EXPECT_EQ(NameOf(*dialog, id), name) << "control " << id << " of dialog " << dialog->id;
  }
}

}  // namespace
}  // namespace quelmar
