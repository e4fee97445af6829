#pragma once
// Dialog 145, the About box: fixed text and an OK button.

#include "resources/Templates.h"
#include "toolkit/Dialog.h"

namespace quelmar {

class AboutDialog : public tk::Dialog {
 public:
  AboutDialog() : Dialog(resources::AboutDialogTemplate()) {}
};

}  // namespace quelmar
