#include "toolkit/wx/PrinterSurface.h"

#include <wx/msw/wrapwin.h>

#include <cairo-win32.h>
#include <cairo.h>

#include <cmath>

#include "render/PageDrawing.h"

namespace tk::wx {
namespace {

// Runs `draw` on `hdc` in its device units, within what the device shows, and leaves the DC's
// state as it found it: wx may have left a mapping of its own on it, and a metafile's DC has
// no clip box until it is given one (cairo draws within it).
template <typename Draw>
bool InDeviceUnits(HDC hdc, Draw draw) {
  const int saved = ::SaveDC(hdc);
  ::SetMapMode(hdc, MM_TEXT);
  ::SetWindowOrgEx(hdc, 0, 0, nullptr);
  ::SetViewportOrgEx(hdc, 0, 0, nullptr);
  ::IntersectClipRect(hdc, 0, 0, ::GetDeviceCaps(hdc, HORZRES), ::GetDeviceCaps(hdc, VERTRES));
  const bool drawn = draw();
  ::RestoreDC(hdc, saved);
  return drawn;
}

}  // namespace

bool DrawPageOnPrinter(void* handle, double x, double y, double perPointX, double perPointY,
                       const page::Page& page) {
  const HDC hdc = static_cast<HDC>(handle);
  return InDeviceUnits(hdc, [&] {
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
    return drawn && finished;
  });
}

bool DrawPageAsPicture(void* handle, double x, double y, double perPointX, double perPointY,
                       double pixelsPerPoint, const page::Page& page) {
  const HDC hdc = static_cast<HDC>(handle);
  const double widthPoints = page.size.width * quelmar::render::kPointsPerMm;
  const double heightPoints = page.size.height * quelmar::render::kPointsPerMm;
  const int width = static_cast<int>(std::ceil(widthPoints * pixelsPerPoint));
  const int height = static_cast<int>(std::ceil(heightPoints * pixelsPerPoint));
  if (width <= 0 || height <= 0) return false;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(image);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, pixelsPerPoint, pixelsPerPoint);
  // Letters where the PDF has them, not moved to whole pixels of the screen.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  quelmar::render::DrawPage(cr, page);
  bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_flush(image);
  if (drawn) {
    // cairo's RGB24 pixels are a top-down 32-bit DIB's, row for row.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = cairo_image_surface_get_stride(image) / 4;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    drawn = InDeviceUnits(hdc, [&] {
      ::SetStretchBltMode(hdc, HALFTONE);
      ::SetBrushOrgEx(hdc, 0, 0, nullptr);
      return ::StretchDIBits(hdc, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                             static_cast<int>(std::lround(widthPoints * perPointX)),
                             static_cast<int>(std::lround(heightPoints * perPointY)), 0, 0,
                             width, height, cairo_image_surface_get_data(image), &info,
                             DIB_RGB_COLORS, SRCCOPY) != 0;
    });
  }
  cairo_surface_destroy(image);
  return drawn;
}

}  // namespace tk::wx
