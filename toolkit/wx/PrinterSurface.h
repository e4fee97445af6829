#pragma once
// The page onto a Windows printer's device context: through cairo's printing surface, GDI's own
// text and paths, so text stays text in the spool file; or, for the preview, as cairo's picture
// of it at the preview's size.

#include "page/Page.h"

namespace tk::wx {

// Draws `page` (render::DrawPage) onto the HDC `hdc` of a printer, or of a metafile made for
// one: the paper's top left corner at (x, y) in the device's own units, perPointX and
// perPointY of them a point. False where cairo cannot draw on it.
bool DrawPageOnPrinter(void* hdc, double x, double y, double perPointX, double perPointY,
                       const page::Page& page);

// The same page drawn by cairo into a picture of `pixelsPerPoint` pixels a point, which is put
// onto the DC to cover the paper. The preview's DC is a metafile that is then shown at that
// size: the picture is what the screen shows, pixel for pixel, and GDI's text, which a
// metafile's playback may place otherwise than the printer does, plays no part.
bool DrawPageAsPicture(void* hdc, double x, double y, double perPointX, double perPointY,
                       double pixelsPerPoint, const page::Page& page);

}  // namespace tk::wx
