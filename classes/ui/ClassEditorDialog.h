#pragma once
// Dialog 156: builds a custom class from scratch or from a .class file, checks it and saves
// it as a .class file. Works only on its own fields, never on the class table; a class saved
// here reaches the table when the main window loads the file.

#include <string>

#include "classes/ClassEditorRules.h"
#include "classes/ui/ClassEditorTemplate.h"
#include "classes/ui/MagicEnergyDialog.h"
#include "dialogs/Editor.h"
#include "i18n/Translate.h"
#include "toolkit/Dialog.h"

namespace quelmar {

class ClassEditorDialog : public tk::Dialog {
 public:
  ClassEditorDialog();

  bool OnInitDialog() override;  // the defaults, not the class edited last
  void DoDataExchange(tk::DataExchange& dx) override;

  void OnLoadClass();
  void OnSaveClass();
  void OnHasMagicToggled();
  void OnEnterMagicEnergy();
  // Shows one row in the magic-energy dialog; true when the user confirmed it. A source row
  // (the first specialization's) fixes levels 1 to 5, which come before the choice.
  bool EditMagicEnergyRow(MagicRow& row, int lowerPosition, int upperPosition,
                          const std::string& attributeLabel, const std::string& prefix,
                          int rowNumber, const MagicRow* sourceRow);

  // The two check boxes, which only the window holds.
  MagicChoice magicChoice() const;

  ClassEditorFields fields;
  MagicEnergyDialog magicEnergyDialog;
};

inline constexpr EditorEntry kClassEditor{ids::classEditor::Command, N_("Povolaní..."),
                                          &MakeEditor<ClassEditorDialog>};

}  // namespace quelmar
