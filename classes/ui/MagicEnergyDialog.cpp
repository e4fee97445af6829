/*
 * Edits one row of magic energy and ends with the OK result only when every number was accepted
 * and the row passes RowFalls. The caller sets the title, values and lock before DoModal, because
 * they are applied while the window opens.
 */
#include "classes/ui/MagicEnergyDialog.h"

#include "classes/ClassEditorRules.h"
#include "classes/ui/ClassEditorTemplate.h"
#include "core/Vocabulary.h"
#include "resources/Templates.h"

namespace quelmar {

namespace g = ids::magic;

MagicEnergyDialog::MagicEnergyDialog() : Dialog(MagicEnergyDialogTemplate()) {
  SetPromptCaption(resources::ProgramCaption());
  Bind(g::ConfirmButton, tk::Event::Click, [this] { OnConfirmMagicEnergy(); });
}

bool MagicEnergyDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetCaption(title);
  // Disabled edits still take part in the exchange, so locked values come back unchanged.
  if (lockFirstFive) {
    for (int level = 1; level <= 5; ++level) EnableControl(g::ValueEdit(level), false);
  }
  return true;
}

void MagicEnergyDialog::DoDataExchange(tk::DataExchange& dx) {
  for (int level = 1; level <= kMaxLevel; ++level) {
    tk::DDX_Text(dx, g::ValueEdit(level), values[level - 1]);
  }
}

void MagicEnergyDialog::OnConfirmMagicEnergy() {
  if (!ControlsToMembers()) return;
  // `values` already holds the refused numbers here, but the window stays open and
  // EditMagicEnergyRow copies them only after OK.
  if (RowFalls(values)) {
    tk::MessageBox(_(kFallingRowMessage), resources::ProgramCaption(), tk::MessageIcon::Warning);
    return;
  }
  EndDialog(tk::kIdOk);
}

}  // namespace quelmar
