/*
 * Turns laid-out pages into PDF bytes in memory: cairo hands its output to a stream callback that
 * appends to a string, while the page renderer draws on a surface resized for each page. The bytes
 * are complete only once the surface is finished. Cairo keeps the first error in its objects, so
 * the status is checked once after drawing and once after finishing.
 */
#include "pdf/PdfDocument.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>

#include "render/PageDrawing.h"

namespace quelmar {
namespace {

using render::kPointsPerMm;

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

}  // namespace

std::optional<std::string> PdfDocumentBytes(const std::vector<page::Page>& pages,
                                            const PdfInfo& info) {
  if (pages.empty()) return std::nullopt;
  // Declared before the surface and so destroyed after it: on an early return, destroying the
  // unfinished surface can still write through Append.
  std::string bytes;
  const page::Size first = pages.front().size;
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_pdf_surface_create_for_stream(
      Append, &bytes, first.width * kPointsPerMm, first.height * kPointsPerMm));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, info.title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, info.creator.c_str());
  {
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    for (const page::Page& page : pages) {
      // Must come before anything is drawn on the page.
      cairo_pdf_surface_set_size(surface.get(), page.size.width * kPointsPerMm,
                                 page.size.height * kPointsPerMm);
      render::DrawPage(cr.get(), page);
      cairo_show_page(cr.get());
    }
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  }
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  return bytes;
}

}  // namespace quelmar
