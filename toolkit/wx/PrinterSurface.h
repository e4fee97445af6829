#pragma once
// The page onto a Windows printer's device context through cairo's printing surface: GDI's own
// text and paths, so text stays text in the spool file.

#include "page/Page.h"

namespace tk::wx {

// Where the paper lies on the device: its top left corner in device units, and how many of
// them make a point.
struct PaperOnDevice {
  double x = 0, y = 0;
  double perPointX = 1, perPointY = 1;
};

// Draws `page` (render::DrawPage) onto the HDC `hdc` of a printer, or of a metafile made for
// one, in the device's own units; false where cairo cannot draw on it.
bool DrawPageOnPrinter(void* hdc, const PaperOnDevice& paper, const page::Page& page);

}  // namespace tk::wx
