/*
 * Passes a print request to the installed backend; without one, CurrentBackend throws.
 */
#include "toolkit/Printing.h"

#include "toolkit/Backend.h"

namespace tk {

void PrintPages(const PrintRequest& request) {
  CurrentBackend().ShowPrintPreview(request);
}

}  // namespace tk
