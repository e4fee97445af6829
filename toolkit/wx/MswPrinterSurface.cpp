#include "toolkit/wx/PrinterSurface.h"

#include <wx/msw/wrapwin.h>

#include <cairo-win32.h>
#include <cairo.h>

#include "render/PageDrawing.h"

namespace tk::wx {

bool DrawPageOnPrinter(void* handle, double x, double y, double perPointX, double perPointY,
                       const page::Page& page) {
  const HDC hdc = static_cast<HDC>(handle);
  // wx may have left a mapping of its own on the DC: cairo works in device units.
  const int saved = ::SaveDC(hdc);
  ::SetMapMode(hdc, MM_TEXT);
  ::SetWindowOrgEx(hdc, 0, 0, nullptr);
  ::SetViewportOrgEx(hdc, 0, 0, nullptr);
  cairo_surface_t* surface = cairo_win32_printing_surface_create(hdc);
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, x, y);
  cairo_scale(cr, perPointX, perPointY);
  quelmar::render::DrawPage(cr, page);
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  // Finishing replays what was drawn into the DC, as GDI calls.
  cairo_surface_finish(surface);
  const bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  ::RestoreDC(hdc, saved);
  return drawn && finished;
}

}  // namespace tk::wx
