#pragma once
// Printing: the preview of a page, and from it the system's print dialog. The program hands
// over a neutral page (page/Page.h), laid out anew for the paper the print dialog chooses.

#include <functional>
#include <string>

#include "page/Page.h"

namespace tk {

struct PrintRequest {
  std::string title;  // the print job's name and the preview's caption
  // The single page on that paper. Called while the preview is open, possibly after the call
  // that asked returned, so it owns what it draws.
  std::function<page::Page(page::Paper)> layOut;
};

// Shows the preview; its "Tlačiť..." button opens the system's print dialog.
void PrintPages(const PrintRequest& request);

}  // namespace tk
