/*
 * Paints a page in layers: boxes, then lines, then texts, so each kind covers the ones before it.
 * DrawPage scales the context to millimetres once, and DrawText counts on that scale for
 * positions, widths and font size.
 */
#include "render/PageDrawing.h"

#include <string>

namespace quelmar::render {
namespace {

void DrawText(cairo_t* cr, const page::Text& text) {
  const std::string family(page::kFontFamily);
  cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                         text.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, text.points * page::kPointMm);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.utf8.c_str(), &extents);
  double width = extents.x_advance;
  double squeeze = 1;
  // Text that is too wide is condensed, not cut: an advance of 50 with maxWidth 40 gives squeeze
  // 0.8, and alignment then uses 40. A maxWidth of 0 sets no limit.
  if (text.maxWidth > 0 && width > text.maxWidth) {
    squeeze = text.maxWidth / width;
    width = text.maxWidth;
  }
  double x = text.x;
  if (text.align == page::Align::Center) x -= width / 2;
  if (text.align == page::Align::Right) x -= width;
  cairo_save(cr);
  // Moving the origin before scaling keeps the squeeze from shifting x.
  cairo_translate(cr, x, text.y);
  cairo_scale(cr, squeeze, 1);
  cairo_move_to(cr, 0, 0);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_show_text(cr, text.utf8.c_str());
  cairo_restore(cr);
}

}  // namespace

void DrawPage(cairo_t* cr, const page::Page& page) {
  cairo_save(cr);
  cairo_scale(cr, kPointsPerMm, kPointsPerMm);
  for (const page::Box& box : page.boxes) {
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    // A fill of 1 or more paints nothing, leaving earlier boxes visible beneath.
    if (box.fill < 1) {
      cairo_set_source_rgb(cr, box.fill, box.fill, box.fill);
      cairo_fill_preserve(cr);
    }
    if (box.lineWidth > 0) {
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_set_line_width(cr, box.lineWidth);
      cairo_stroke_preserve(cr);
    }
    // The preserved path must go, or the next box would repaint this one.
    cairo_new_path(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (const page::Line& line : page.lines) {
    cairo_move_to(cr, line.x1, line.y1);
    cairo_line_to(cr, line.x2, line.y2);
    cairo_set_source_rgb(cr, line.grey, line.grey, line.grey);
    cairo_set_line_width(cr, line.width);
    cairo_stroke(cr);
  }
  for (const page::Text& text : page.texts) DrawText(cr, text);
  cairo_restore(cr);
}

}  // namespace quelmar::render
