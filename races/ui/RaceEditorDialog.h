#pragma once
// Dialog 152: composes a custom race, checks it against the rules and saves it as a .race file,
// or loads one to change it. Works only on its own fields; a race saved here reaches the race
// table when the main window loads the file.

#include <string>

#include "dialogs/Editor.h"
#include "i18n/Translate.h"
#include "races/RaceEditorRules.h"
#include "races/ui/RaceEditorTemplate.h"
#include "toolkit/Dialog.h"

namespace quelmar {

class RaceEditorDialog : public tk::Dialog {
 public:
  RaceEditorDialog();

  bool OnInitDialog() override;  // the defaults, not the race edited last
  void DoDataExchange(tk::DataExchange& dx) override;

  void OnLoadRace();
  void OnSaveRace();
  void OnPerceptionKindChanged();
  void OnRangeEditKillFocus();

  RaceEditorFields fields;

 private:
  // Set while a focus loss is being checked: the prompt and the focus it puts back must not
  // start another check.
  bool checkingRanges_ = false;
};

inline constexpr EditorEntry kRaceEditor{ids::raceEditor::Command, N_("Rás..."),
                                         &MakeEditor<RaceEditorDialog>};

}  // namespace quelmar
