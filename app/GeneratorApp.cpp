#include "app/GeneratorApp.h"

#include "app/MainDialog.h"

namespace quelmar {

bool GeneratorApp::InitInstance() {
  MainDialog dialog(state);
  dialog.DoModal();
  return false;
}

}  // namespace quelmar
