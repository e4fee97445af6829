// Main window: the race editor of "Nástroje" > "Editor" > "Rás...".
#include "app/MainDialog.h"

namespace quelmar {

// The editor reaches the race table only through the files it saves, so its result is of no
// use here.
void MainDialog::OpenRaceEditor() {
  raceEditorDialog.DoModal();
}

}  // namespace quelmar
