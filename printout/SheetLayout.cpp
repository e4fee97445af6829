#include "printout/SheetLayout.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Vocabulary.h"
#include "i18n/Translate.h"
#include "sheet/CharacterSheet.h"

namespace quelmar {
namespace {

using page::Align;

constexpr double kContentWidth = 180;
constexpr double kGap = 4;
constexpr double kHeadingHeight = 6;
constexpr double kRowHeight = 6.5;
constexpr double kLabelPoints = 6.5;
constexpr double kTextPoints = 9;
constexpr double kHeadingGrey = 0.82;
constexpr double kShadeGrey = 0.93;
constexpr int kLevelsPerRow = 12;
constexpr double kLevelRowHeight = 5.5;
constexpr double kNoteSpacing = 7.5;

class Builder {
 public:
  Builder(page::Page& page, double left) : page_(page), left_(left) {}

  double X(double x) const { return left_ + x; }

  void Text(double x, double y, double points, bool bold, Align align, double maxWidth,
            std::string text) {
    page_.texts.push_back({X(x), y, points, bold, align, maxWidth, std::move(text)});
  }
  void Box(double x, double y, double width, double height, double fill = 1,
           double lineWidth = 0.3) {
    page_.boxes.push_back({X(x), y, width, height, lineWidth, fill});
  }
  void Rule(double x1, double y, double x2, double width = 0.15, double grey = 0.45) {
    page_.lines.push_back({X(x1), y, X(x2), y, width, grey});
  }
  void Upright(double x, double y1, double y2, double width = 0.15) {
    page_.lines.push_back({X(x), y1, X(x), y2, width, 0});
  }

  // A shaded band with a title over a block; returns where the block's body starts.
  double Heading(double x, double y, double width, std::string title) {
    Box(x, y, width, kHeadingHeight, kHeadingGrey);
    Text(x + 1.5, y + 4.3, 8.5, true, Align::Left, width - 3, std::move(title));
    return y + kHeadingHeight;
  }

  // A labelled field of the header: the label small at the top, the value below it.
  void Field(double x, double y, double width, double height, std::string label,
             std::string value) {
    Box(x, y, width, height);
    Text(x + 1.5, y + 3.2, kLabelPoints, false, Align::Left, width - 3, std::move(label));
    Text(x + 1.5, y + height - 2.6, 11, true, Align::Left, width - 3, std::move(value));
  }

  // A row of a list block: label at the left, value at the right, a rule below.
  void Row(double x, double y, double width, std::string label, std::string value) {
    Text(x + 1.5, y + 4.6, kTextPoints - 0.5, false, Align::Left, width * 0.6 - 2,
         std::move(label));
    Text(x + width - 1.5, y + 4.6, kTextPoints, true, Align::Right, width * 0.4 - 2,
         std::move(value));
    Rule(x, y + kRowHeight, x + width);
  }

 private:
  page::Page& page_;
  double left_;
};

double Header(Builder& b, const SheetFields& f, double y) {
  b.Text(0, y + 5.5, 15, true, Align::Left, 120, _("Denník postavy"));
  b.Text(kContentWidth, y + 5.5, kTextPoints, false, Align::Right, 58, "DrD");
  y += 9;
  const double h = 12;
  b.Field(0, y, 100, h, _("Meno"), f.name);
  b.Field(100, y, 45, h, _("Rasa"), f.race);
  b.Field(145, y, 35, h, _("Pohlavie"), f.gender);
  y += h;
  std::string className = f.className;
  if (!f.specialization.empty()) className += " - " + f.specialization;
  b.Field(0, y, 100, h, _("Povolanie"), className);
  b.Field(100, y, 20, h, _("Úroveň"), f.level);
  b.Field(120, y, 30, h, _("Skúsenosti"), f.experience);
  b.Field(150, y, 30, h, _("Presvedčenie"), f.alignment);
  return y + h;
}

// The heading of a table of the five attributes and its grey row of column titles: the
// attribute, then two values; gives where the title row starts.
double AttributeTableHead(Builder& b, double y, double width, std::string heading,
                          std::string second, std::string third) {
  y = b.Heading(0, y, width, std::move(heading));
  b.Box(0, y, width, kRowHeight, kShadeGrey, 0);
  b.Text(1.5, y + 4.4, kLabelPoints + 0.5, true, Align::Left, 37, _("Vlastnosť"));
  b.Text(51.5, y + 4.4, kLabelPoints + 0.5, true, Align::Center, 21, std::move(second));
  b.Text(74.5, y + 4.4, kLabelPoints + 0.5, true, Align::Center, 21, std::move(third));
  return y;
}

double Attributes(Builder& b, const SheetFields& f, double y) {
  const double width = 86;
  const double columns[] = {0, 40, 63, width};
  y = AttributeTableHead(b, y, width, _("Vlastnosti"), _("Hodnota"), _("Oprava"));
  const double top = y;
  y += kRowHeight;
  for (int a = 0; a < kAttributeCount; ++a) {
    const double rowHeight = 6.5;
    b.Rule(0, y, width);
    b.Text(1.5, y + 4.7, 10, false, Align::Left, 37, _(kAttributeLabels[a]));
    b.Text(51.5, y + 4.9, 12, true, Align::Center, 21, f.attributes[a]);
    b.Text(74.5, y + 4.9, 12, true, Align::Center, 21, f.attributeBonuses[a]);
    y += rowHeight;
  }
  for (double x : columns) b.Upright(x, top, y);
  b.Box(0, top, width, y - top, 1, 0.3);
  return y;
}

// A pool of points: its maximum at this level, and a box to keep the current value in pencil.
double Pool(Builder& b, double x, double y, double width, std::string title, std::string maximum) {
  const double h = 19;
  b.Box(x, y, width, h);
  b.Text(x + 1.5, y + 4.2, 8.5, true, Align::Left, 30, std::move(title));
  b.Text(x + 1.5, y + 8.5, kLabelPoints, false, Align::Left, 30, _("Max."));
  b.Text(x + 16, y + 15.5, 18, true, Align::Center, 27, std::move(maximum));
  const double writeX = x + 33;
  b.Box(writeX, y + 2, width - 35, h - 4, 1, 0.2);
  b.Text(writeX + 1.5, y + 5, kLabelPoints, false, Align::Left, width - 38, _("Aktuálne"));
  return y + h;
}

double Pools(Builder& b, const SheetFields& f, double y) {
  const double x = 94;
  const double width = kContentWidth - x;
  y = b.Heading(x, y, width, f.magicEnergy ? _("Životy a magenergia") : _("Životy"));
  y = Pool(b, x, y + 1, width, _("Životy"), f.hitPoints.empty() ? "" : f.hitPoints.back());
  if (f.magicEnergy) {
    const auto& magic = *f.magicEnergy;
    y = Pool(b, x, y + 2, width, _("Magenergia"), magic.empty() ? "" : magic.back());
  }
  return y;
}

// Every level's maximum, as the text sheet lists them, twelve levels a row.
double PerLevel(Builder& b, const SheetFields& f, double y) {
  y = b.Heading(0, y, kContentWidth,
                f.magicEnergy ? _("Maximum životov a magenergie podľa úrovne")
                              : _("Maximum životov podľa úrovne"));
  const double labelWidth = 24;
  const double cell = (kContentWidth - labelWidth) / kLevelsPerRow;
  const int levels = static_cast<int>(f.hitPoints.size());
  struct Series {
    std::string label;
    const std::vector<std::string>* values;
  };
  std::vector<Series> series{{_("Životy"), &f.hitPoints}};
  if (f.magicEnergy) series.push_back({_("Magenergia"), &*f.magicEnergy});

  for (int first = 0; first < std::max(levels, 1); first += kLevelsPerRow) {
    const double top = y + 1;
    y = top;
    b.Box(0, y, kContentWidth, kRowHeight - 1, kShadeGrey, 0);
    b.Text(1.5, y + 4, kLabelPoints + 0.5, true, Align::Left, labelWidth - 3, _("Úroveň"));
    for (int i = 0; i < kLevelsPerRow; ++i) {
      b.Text(labelWidth + (i + 0.5) * cell, y + 4, kLabelPoints + 0.5, true, Align::Center,
             cell - 1, std::to_string(first + i + 1));
    }
    y += kRowHeight - 1;
    for (const Series& s : series) {
      b.Rule(0, y, kContentWidth, 0.15, 0);
      b.Text(1.5, y + 4, kTextPoints - 0.5, false, Align::Left, labelWidth - 3, s.label);
      for (int i = 0; i < kLevelsPerRow; ++i) {
        const auto index = static_cast<std::size_t>(first + i);
        if (index < s.values->size()) {
          b.Text(labelWidth + (i + 0.5) * cell, y + 4, kTextPoints, true, Align::Center, cell - 1,
                 (*s.values)[index]);
        }
      }
      y += kLevelRowHeight;
    }
    b.Upright(labelWidth, top, y);
    for (int i = 1; i < kLevelsPerRow; ++i) b.Upright(labelWidth + i * cell, top, y, 0.1);
    b.Box(0, top, kContentWidth, y - top, 1, 0.3);
  }
  return y;
}

double Body(Builder& b, const SheetFields& f, double y) {
  const double width = 58;
  const double step = width + (kContentWidth - 3 * width) / 2;
  double x = 0;
  double yy = b.Heading(x, y, width, _("Telo"));
  b.Row(x, yy, width, _("Výška"), f.height + " " + C_("unit of height", "c"));
  b.Row(x, yy += kRowHeight, width, _("Váha"), f.weight + " " + C_("unit of weight", "mn"));
  b.Row(x, yy += kRowHeight, width, _("Veľkosť postavy"), f.sizeClass);
  b.Row(x, yy += kRowHeight, width, _("Pohyblivosť"), f.movement + " / " + f.movementBonus);
  const double bottom = yy + kRowHeight;

  x += step;
  static constexpr const char* kLoads[] = {N_("Žiadne"), N_("Mierne"), N_("Stredné"), N_("Veľké")};
  yy = b.Heading(x, y, width, _("Nosnosť"));
  for (int i = 0; i < 4; ++i) {
    b.Row(x, yy, width, _(kLoads[i]), f.carryingCapacity[i]);
    yy += kRowHeight;
  }

  x += step;
  yy = b.Heading(x, y, width, _("Postreh"));
  b.Row(x, yy, width, _("Objekty"), f.perceptionObjects + " %");
  b.Row(x, yy += kRowHeight, width, _("Mechanizmy"), f.perceptionMechanisms + " %");
  yy += kRowHeight;
  yy = b.Heading(x, yy + 1, width, _("Špecializácia"));
  b.Text(x + 1.5, yy + 5, kTextPoints + 1, true, Align::Left, width - 3,
         f.specialization.empty() ? "–" : f.specialization);
  b.Rule(x, yy + kRowHeight, x + width);
  return bottom;
}

double Profibody(Builder& b, const SheetFields& f, double y) {
  const double width = 86;
  y = AttributeTableHead(b, y, width, _("Profibody"), _("Základ"), _("Z úrovní"));
  const double top = y;
  y += kRowHeight;
  for (int a = 0; a < kAttributeCount; ++a) {
    b.Rule(0, y, width);
    b.Text(1.5, y + 4.3, kTextPoints, false, Align::Left, 37, _(kAttributeLabels[a]));
    b.Text(51.5, y + 4.3, kTextPoints + 1, true, Align::Center, 21, f.profiBase[a]);
    b.Text(74.5, y + 4.3, kTextPoints + 1, true, Align::Center, 21, f.profiByLevel[a]);
    y += 6;
  }
  for (double x : {0.0, 40.0, 63.0, width}) b.Upright(x, top, y);
  b.Box(0, top, width, y - top, 1, 0.3);
  return y;
}

// Ruled lines to the bottom margin: beside the Profibody block, then across the page.
void Notes(Builder& b, double top, double besideBottom, double bottom) {
  const double x = 94;
  double y = b.Heading(x, top, kContentWidth - x, _("Poznámky"));
  for (y += kNoteSpacing; y <= bottom; y += kNoteSpacing) {
    b.Rule(y <= besideBottom ? x : 0, y, kContentWidth);
  }
}

}  // namespace

page::Page LayOutSheet(const Hero& hero, const ClassTable& classes, page::Paper paper) {
  page::Page result;
  result.size = page::PaperSize(paper);
  const double left = (result.size.width - kContentWidth) / 2;
  const double bottom = result.size.height - kSheetMarginMm - 2;
  Builder b(result, left);
  const SheetFields f = CollectSheetFields(hero, classes);

  double y = Header(b, f, kSheetMarginMm + 1);
  y += kGap;
  y = std::max(Attributes(b, f, y), Pools(b, f, y));
  y = PerLevel(b, f, y + kGap);
  y = Body(b, f, y + kGap);
  const double notesTop = y + kGap;
  const double profiBottom = Profibody(b, f, notesTop);
  Notes(b, notesTop, profiBottom + 2, bottom);
  return result;
}

}  // namespace quelmar
