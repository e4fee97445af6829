#pragma once
// The one drawing of a page: the PDF, the preview and the printer all set it through this, so
// every word lands where the others have it.

#include <cairo.h>

#include "page/Page.h"

namespace quelmar::render {

inline constexpr double kPointsPerMm = 72 / 25.4;

// Draws `page` onto `cr`, whose user space is in points (1/72 in) from the paper's top left.
void DrawPage(cairo_t* cr, const page::Page& page);

}  // namespace quelmar::render
