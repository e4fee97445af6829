#pragma once
// The page onto a Windows printer's device context through cairo's printing surface: GDI's own
// text and paths, so text stays text in the spool file.

#include "page/Page.h"

namespace tk::wx {

// Draws `page` (render::DrawPage) onto the HDC `hdc` of a printer, or of a metafile made for
// one: the paper's top left corner at (x, y) in the device's own units, perPointX and
// perPointY of them a point. False where cairo cannot draw on it.
bool DrawPageOnPrinter(void* hdc, double x, double y, double perPointX, double perPointY,
                       const page::Page& page);

}  // namespace tk::wx
