// Main window: the race and class editors of "Nástroje" > "Editor".
#include "app/MainDialog.h"
#include "resources/ResourceIds.h"

namespace quelmar {

// The editors reach the tables only through the files they save, so their results are of no
// use here.
void MainDialog::BindEditors() {
  Bind(ids::cmd::RaceEditor, tk::Event::Click, [this] { dialogs_.raceEditorDialog.DoModal(); });
  Bind(ids::cmd::ClassEditor, tk::Event::Click, [this] { dialogs_.classEditorDialog.DoModal(); });
}

}  // namespace quelmar
