// Main window: the class editor of "Nástroje" > "Editor" > "Povolaní...".
#include "app/MainDialog.h"

namespace quelmar {

// The editor reaches the class table only through the files it saves, so its result is of no
// use here.
void MainDialog::OpenClassEditor() {
  classEditorDialog.DoModal();
}

}  // namespace quelmar
