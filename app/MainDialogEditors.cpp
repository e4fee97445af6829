// Main window: the editors of "Nástroje" > "Editor". A new editor is a row of Editors().
#include "app/MainDialog.h"
#include "classes/ui/ClassEditorDialog.h"
#include "i18n/Translate.h"
#include "races/ui/RaceEditorDialog.h"

namespace quelmar {

std::span<const EditorEntry> Editors() {
  static constexpr EditorEntry editors[] = {kRaceEditor, kClassEditor};
  return editors;
}

// The editors reach the tables only through the files they save, so their results are of no
// use here.
void MainDialog::BindEditors() {
  for (std::size_t row = 0; row < Editors().size(); ++row) {
    Bind(Editors()[row].command, tk::Event::Click,
         [this, row] { dialogs_.editorAt(row).DoModal(); });
  }
}

// The run's menu bar is made anew from the template, which cannot name the editors.
void MainDialog::BuildEditorMenu() {
  const tk::MenuPtr editors = MenuBar()->SubMenu(1)->SubMenu(0);
  for (const EditorEntry& entry : Editors())
    editors->AppendCommand(entry.command, _(entry.menuText));
}

}  // namespace quelmar
