#pragma once
// One printed page as plain geometry: boxes, lines and text runs in millimetres from the top
// left corner of the paper. What draws it (PDF, preview, printer) needs no more than this.

#include <string>
#include <string_view>
#include <vector>

namespace page {

enum class Paper { A4, Letter };

struct Size {
  double width = 0;  // mm
  double height = 0;
};
Size PaperSize(Paper paper);

// Both renderers ask for this family, so the PDF and the printed page set the same glyphs.
inline constexpr std::string_view kFontFamily = "Liberation Sans";
inline constexpr double kPointMm = 25.4 / 72;

enum class Align { Left, Center, Right };

// `x` is the left end, the middle or the right end by `align`; `y` the baseline. A run wider
// than `maxWidth` is narrowed to it by the renderer, which alone knows the glyphs' widths.
struct Text {
  double x = 0;
  double y = 0;
  double points = 10;
  bool bold = false;
  Align align = Align::Left;
  double maxWidth = 0;  // 0: no limit
  std::string utf8;
};

struct Line {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 0.2;
  double grey = 0;  // 0 black to 1 white
};

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
  double lineWidth = 0.3;  // 0: no outline
  double fill = 1;         // grey of the inside; 1 leaves it unpainted
};

// Drawn in this order: boxes, then lines, then text, so that text always stays readable.
struct Page {
  Size size;
  std::vector<Box> boxes;
  std::vector<Line> lines;
  std::vector<Text> texts;
};

}  // namespace page
