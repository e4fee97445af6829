/*
 * Lays out a hero's sheet as boxes, lines and texts in millimetres, top to bottom: header,
 * attributes beside the point pools, maxima per level, a band of small blocks, then ruled space to
 * write in. The hero's values are first collected as ready strings; the block functions place them
 * through a shared builder that adds the left margin. Blocks whose height follows from their
 * content return their bottom edge, from which the next one starts, and the last takes what
 * remains down to the bottom margin. The order of the calls therefore sets the order on paper.
 */
#include "printout/SheetLayout.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/Rules.h"
#include "core/Vocabulary.h"
#include "i18n/Translate.h"
#include "sheet/CharacterSheet.h"

namespace quelmar {
namespace {

using page::Align;

constexpr double kContentWidth = 180;
// The lower half of the page is two columns with a gutter between them.
constexpr double kColumnWidth = 88;
// 180 - 88 = 92, which leaves a gutter of 4 mm.
constexpr double kRightColumn = kContentWidth - kColumnWidth;
constexpr double kGap = 3;
constexpr double kHeadingHeight = 6;
constexpr double kColumnHeadHeight = 4.5;
constexpr double kRowHeight = 5.5;
constexpr double kLabelPoints = 7;  // the least that still reads well in print
constexpr double kColumnHeadPoints = 7.5;
constexpr double kTextPoints = 9;
constexpr double kHeadingGrey = 0.82;
constexpr double kShadeGrey = 0.93;
constexpr int kLevelsPerRow = 18;
constexpr double kLevelRowHeight = 5;
// Wide enough to write in by hand.
constexpr double kWritingSpacing = 6;

// Appends shapes to the page it refers to, which must outlive it. Horizontal positions are counted
// from the left edge of the content and shifted here; vertical ones are counted from the top of
// the paper and pass unchanged.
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
    Text(x + 1.5, y + height - 2.3, 11, true, Align::Left, width - 3, std::move(value));
  }

  // A row of a list block: label at the left, value at the right, a rule below.
  void Row(double x, double y, double width, std::string label, std::string value) {
    // The two width limits keep label and value 1 mm apart at any row width: the label ends at
    // 0.62 of the width less 0.5 at the latest, the value starts at 0.62 of it plus 0.5 at the
    // earliest.
    Text(x + 1.5, y + 4, kTextPoints - 0.5, false, Align::Left, width * 0.62 - 2,
         std::move(label));
    Text(x + width - 1.5, y + 4, kTextPoints, true, Align::Right, width * 0.38 - 2,
         std::move(value));
    Rule(x, y + kRowHeight, x + width);
  }

  // An outlined block of ruled lines to write in, from `y` down to `bottom`.
  void WritingArea(double x, double y, double width, double bottom, std::string title) {
    // Kept because y moves on to the body, while the outline drawn last has to include the
    // heading.
    const double top = y;
    y = Heading(x, y, width, std::move(title));
    // The first rule lies one spacing below the heading, and none comes closer than 2 mm to the
    // bottom edge.
    for (y += kWritingSpacing; y <= bottom - 2; y += kWritingSpacing) {
      Rule(x + 1.5, y, x + width - 1.5);
    }
    // A fill of 1 leaves the inside unpainted, so this outline does not hide the heading's band
    // added before it.
    Box(x, top, width, bottom - top, 1, 0.3);
  }

 private:
  page::Page& page_;
  double left_;
};

// The experience the hero needs for the next level; a dash at the last one.
std::string NextLevelExperience(const Hero& hero, const ClassTable& classes) {
  // The table is indexed from 0, so the entry at the hero's level belongs to the level after it: a
  // hero of level 3 reads experience[3], the threshold of level 4. The check also keeps the index
  // inside the levels; the class slot is used as it comes.
  if (hero.level < 1 || hero.level >= kMaxLevel) return "–";
  return FormatNumber(classes[hero.classSlot].experience[hero.level], false);
}

// The field widths of each row have to add up to the content width: 72 + 48 + 34 + 26 and 72 + 16
// + 28 + 34 + 30 are both 180. Title and two rows take 8 + 11 + 11 = 30 mm.
double Header(Builder& b, const SheetFields& f, const std::string& nextLevel, double y) {
  b.Text(0, y + 5.5, 15, true, Align::Left, 120, _("Denník postavy"));
  b.Text(kContentWidth, y + 5.5, kTextPoints, false, Align::Right, 58, "DrD");
  y += 8;
  const double h = 11;
  b.Field(0, y, 72, h, _("Meno"), f.name);
  // No value is passed, so the field prints with its label alone.
  b.Field(72, y, 48, h, _("Hráč"), "");
  b.Field(120, y, 34, h, _("Rasa"), f.race);
  b.Field(154, y, 26, h, _("Pohlavie"), f.gender);
  y += h;
  std::string className = f.className;
  if (!f.specialization.empty()) className += " - " + f.specialization;
  b.Field(0, y, 72, h, _("Povolanie"), className);
  b.Field(72, y, 16, h, _("Úroveň"), f.level);
  b.Field(88, y, 28, h, _("Skúsenosti"), f.experience);
  b.Field(116, y, 34, h, _("Na ďalšiu úroveň"), nextLevel);
  b.Field(150, y, 30, h, _("Presvedčenie"), f.alignment);
  return y + h;
}

// The five attributes, each with its value and bonus and its Profibody, in one table.
double Attributes(Builder& b, const SheetFields& f, double y) {
  // Six edges bound five columns, the first 34 mm wide and the others 17. Column 1, for example,
  // has its middle at (34 + 51) / 2 = 42.5 and leaves its text 16 mm.
  const double columns[] = {0, 34, 51, 68, 85, 102};
  const double width = columns[5];
  auto middle = [&](int c) { return (columns[c] + columns[c + 1]) / 2; };
  auto cell = [&](int c) { return columns[c + 1] - columns[c] - 1; };
  y = b.Heading(0, y, width, _("Vlastnosti"));
  const double top = y;
  // Two lines high, because the last two columns share one title above their own; the other titles
  // are centred over both lines.
  const double head = 2 * kColumnHeadHeight;
  b.Box(0, y, width, head, kShadeGrey, 0);
  const double midline = y + head / 2 + 1.3;
  b.Text(1.5, midline, kColumnHeadPoints, true, Align::Left, cell(0) - 2, _("Vlastnosť"));
  b.Text(middle(1), midline, kColumnHeadPoints, true, Align::Center, cell(1), _("Hodnota"));
  b.Text(middle(2), midline, kColumnHeadPoints, true, Align::Center, cell(2), _("Oprava"));
  b.Text((columns[3] + columns[5]) / 2, y + 3.4, kColumnHeadPoints, true, Align::Center,
         columns[5] - columns[3] - 1, _("Profibody"));
  b.Rule(columns[3], y + kColumnHeadHeight, columns[5], 0.15, 0);
  b.Text(middle(3), y + kColumnHeadHeight + 3.4, kColumnHeadPoints, true, Align::Center, cell(3),
         _("Základ"));
  b.Text(middle(4), y + kColumnHeadHeight + 3.4, kColumnHeadPoints, true, Align::Center, cell(4),
         _("Z úrovní"));
  b.Upright(columns[4], y + kColumnHeadHeight, y + head);
  y += head;
  const double rowHeight = 6.2;
  for (int a = 0; a < kAttributeCount; ++a) {
    b.Rule(0, y, width, a == 0 ? 0.3 : 0.15, 0);
    b.Text(1.5, y + 4.5, 10, false, Align::Left, cell(0) - 2, _(kAttributeLabels[a]));
    b.Text(middle(1), y + 4.7, 12, true, Align::Center, cell(1), f.attributes[a]);
    b.Text(middle(2), y + 4.7, 12, true, Align::Center, cell(2), f.attributeBonuses[a]);
    b.Text(middle(3), y + 4.5, kTextPoints + 1, true, Align::Center, cell(3), f.profiBase[a]);
    b.Text(middle(4), y + 4.5, kTextPoints + 1, true, Align::Center, cell(4), f.profiByLevel[a]);
    y += rowHeight;
  }
  // The uprights wait until the rows are placed, when y is the bottom of the table. The line
  // between the last two columns starts below their shared title so as not to cut through it.
  for (const double x : {columns[1], columns[2]}) b.Upright(x, top, y);
  b.Upright(columns[3], top, y, 0.3);
  b.Upright(columns[4], top + head, y);
  b.Box(0, top, width, y - top, 1, 0.3);
  return y;
}

// A pool of points: its maximum at this level, and a box to keep the current value in pencil.
double Pool(Builder& b, double x, double y, double width, double height, std::string title,
            std::string maximum) {
  b.Box(x, y, width, height);
  b.Text(x + 1.5, y + 4.2, 8.5, true, Align::Left, 30, std::move(title));
  b.Text(x + 1.5, y + 8.3, kLabelPoints, false, Align::Left, 30, _("Max."));
  // Centred at 16 with at most 27 mm, the number ends at 29.5 and stays clear of the writing box,
  // which starts at 33.
  b.Text(x + 16, y + height / 2 + 5.8, 18, true, Align::Center, 27, std::move(maximum));
  const double writeX = x + 33;
  // The width less 35 leaves 2 mm to the right edge, the same as above and below.
  b.Box(writeX, y + 2, width - 35, height - 4, 1, 0.2);
  b.Text(writeX + 1.5, y + 5, kLabelPoints, false, Align::Left, width - 38, _("Aktuálne"));
  return y + height;
}

// Beside the attributes, as tall as they are; a class without magic gives its hit points all
// of it, room to keep count of wounds.
void Pools(Builder& b, const SheetFields& f, double y, double bottom) {
  // 4 mm to the right of the attribute table, which is 102 mm wide.
  const double x = 106;
  const double width = kContentWidth - x;
  y = b.Heading(x, y, width, f.magicEnergy ? _("Životy a magenergia") : _("Životy"));
  // The list runs level by level, so its last entry is the maximum at the hero's level. An empty
  // list has no last entry and gives an empty text.
  const std::string hitPoints = f.hitPoints.empty() ? "" : f.hitPoints.back();
  if (!f.magicEnergy) {
    Pool(b, x, y + 1, width, bottom - y - 1, _("Životy"), hitPoints);
    return;
  }
  // The 2.5 is the 1 mm above the first pool and the 1.5 mm between the two, so the second ends
  // exactly at the bottom. With 40 mm under the heading each pool gets 18.75.
  const double height = (bottom - y - 2.5) / 2;
  y = Pool(b, x, y + 1, width, height, _("Životy"), hitPoints);
  const auto& magic = *f.magicEnergy;
  Pool(b, x, y + 1.5, width, height, _("Magenergia"), magic.empty() ? "" : magic.back());
}

// Every level's maximum, as the text sheet lists them, eighteen levels a row.
double PerLevel(Builder& b, const SheetFields& f, double y) {
  y = b.Heading(0, y, kContentWidth,
                f.magicEnergy ? _("Maximum životov a magenergie podľa úrovne")
                              : _("Maximum životov podľa úrovne"));
  const double labelWidth = 24;
  // (180 - 24) / 18, about 8.67 mm for a level.
  const double cell = (kContentWidth - labelWidth) / kLevelsPerRow;
  const int levels = static_cast<int>(f.hitPoints.size());
  struct Series {
    std::string label;
    const std::vector<std::string>* values;
  };
  // The series point into the sheet fields instead of copying the lists, so the fields must stay
  // unchanged while the table is built.
  std::vector<Series> series{{_("Životy"), &f.hitPoints}};
  if (f.magicEnergy) series.push_back({_("Magenergia"), &*f.magicEnergy});

  // Each pass draws one block of eighteen levels: 18 levels take one pass, 19 take two, the second
  // titled 19 to 36. The maximum with 1 still draws an empty block when there are no levels.
  for (int first = 0; first < std::max(levels, 1); first += kLevelsPerRow) {
    const double top = y + 0.8;
    y = top;
    b.Box(0, y, kContentWidth, kColumnHeadHeight, kShadeGrey, 0);
    b.Text(1.5, y + 3.4, kColumnHeadPoints, true, Align::Left, labelWidth - 3, _("Úroveň"));
    for (int i = 0; i < kLevelsPerRow; ++i) {
      b.Text(labelWidth + (i + 0.5) * cell, y + 3.4, kColumnHeadPoints, true, Align::Center,
             cell - 1, std::to_string(first + i + 1));
    }
    y += kColumnHeadHeight;
    for (const Series& s : series) {
      b.Rule(0, y, kContentWidth, 0.15, 0);
      b.Text(1.5, y + 3.7, kTextPoints - 0.5, false, Align::Left, labelWidth - 3, s.label);
      for (int i = 0; i < kLevelsPerRow; ++i) {
        const auto index = static_cast<std::size_t>(first + i);
        // Checked for each series by its own length, so cells past the end of a list stay blank,
        // also where the magic list is shorter than the hit points.
        if (index < s.values->size()) {
          b.Text(labelWidth + (i + 0.5) * cell, y + 3.7, kTextPoints, true, Align::Center,
                 cell - 1, (*s.values)[index]);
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

// A table to fill in by hand: shaded column titles, then empty rows.
struct Column {
  std::string title;
  // In mm; the widths of a table have to add up to kColumnWidth, as 32 + 4 * 14 and 48 + 20 + 20
  // do, or the uprights miss the outline.
  double width;
};
// Fills the height down to the given bottom, so the row height follows from the number of rows,
// which must be at least 1.
void BlankTable(Builder& b, double x, double y, double bottom, std::string heading,
                const std::vector<Column>& columns, int rows) {
  const double top = y;
  y = b.Heading(x, y, kColumnWidth, std::move(heading));
  b.Box(x, y, kColumnWidth, kColumnHeadHeight, kShadeGrey, 0);
  double cx = x;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const Column& column = columns[c];
    if (c == 0) {
      b.Text(cx + 1.5, y + 3.4, kColumnHeadPoints, true, Align::Left, column.width - 3,
             column.title);
    } else {
      b.Text(cx + column.width / 2, y + 3.4, kColumnHeadPoints, true, Align::Center,
             column.width - 1, column.title);
      b.Upright(cx, y, bottom);
    }
    cx += column.width;
  }
  y += kColumnHeadHeight;
  const double rowHeight = (bottom - y) / rows;
  // One rule fewer than rows, since the outline closes the last one; the line under the titles is
  // drawn separately in black.
  for (int r = 1; r < rows; ++r) b.Rule(x, y + r * rowHeight, x + kColumnWidth);
  b.Rule(x, y, x + kColumnWidth, 0.15, 0);
  b.Box(x, top, kColumnWidth, bottom - top, 1, 0.3);
}

// Two half-column blocks side by side: the body and the load, then perception and money; the
// weapons beside them. Returns the bottom of the band.
double Band(Builder& b, const SheetFields& f, double y) {
  // (88 - 2) / 2 = 43 mm each, with the second block starting at 45.
  const double width = (kColumnWidth - 2) / 2;
  const double second = width + 2;
  double yy = b.Heading(0, y, width, _("Telo"));
  b.Row(0, yy, width, _("Výška"), f.height + " " + C_("unit of height", "c"));
  // Here yy moves on before the row is drawn, so after the last row it holds that row's top, not
  // its bottom.
  b.Row(0, yy += kRowHeight, width, _("Váha"), f.weight + " " + C_("unit of weight", "mn"));
  b.Row(0, yy += kRowHeight, width, _("Veľkosť postavy"), f.sizeClass);
  b.Row(0, yy += kRowHeight, width, _("Pohyblivosť"), f.movement + " / " + f.movementBonus);

  // N_ only marks the words for translation; the lookup happens when the row is drawn, since a
  // constexpr array cannot hold its result.
  static constexpr const char* kLoads[] = {N_("Žiadne"), N_("Mierne"), N_("Stredné"), N_("Veľké")};
  yy = b.Heading(second, y, width, _("Nosnosť"));
  for (int i = 0; i < 4; ++i) {
    b.Row(second, yy, width, _(kLoads[i]), f.carryingCapacity[i]);
    yy += kRowHeight;
  }

  // The loop left yy at the bottom of the loads. The body block beside them also has four rows, so
  // this is the bottom of both.
  yy += kGap;
  const double lower = yy;
  yy = b.Heading(0, lower, width, _("Postreh"));
  b.Row(0, yy, width, _("Objekty"), f.perceptionObjects + " %");
  b.Row(0, yy += kRowHeight, width, _("Mechanizmy"), f.perceptionMechanisms + " %");
  // Perception decides the height of the lower blocks, and money and weapons are drawn down to the
  // same line. The whole band is 6 + 22 + 3 + 6 + 11 = 48 mm, which gives the six weapon rows 6.25
  // mm each.
  const double bottom = yy + kRowHeight;

  yy = b.Heading(second, lower, width, _("Peniaze"));
  // TRANSLATORS: the game's coins, zlaté, strieborné and medené, as a player shortens them.
  const std::string coins[] = {C_("gold coins", "zl"), C_("silver coins", "st"),
                               C_("copper coins", "md")};
  const double coin = width / 3;
  for (int i = 0; i < 3; ++i) {
    const double x = second + i * coin;
    if (i > 0) b.Upright(x, yy, bottom);
    b.Text(x + 1.2, yy + 3, kLabelPoints, false, Align::Left, coin - 2.4, coins[i]);
  }
  b.Box(second, lower, width, bottom - lower, 1, 0.3);

  BlankTable(b, kRightColumn, y, bottom, _("Zbrane"),
             {{_("Názov"), 32}, {_("Sila"), 14}, {_("Útočnosť"), 14}, {_("Zranenie"), 14},
              {_("Obrana"), 14}},
             6);
  return bottom;
}

// To the bottom margin: armour and equipment at the left; spells, where the class has magic,
// and notes at the right.
void TableSpace(Builder& b, const SheetFields& f, double y, double bottom) {
  // Heading, column titles and three rows of 6 mm, 28.5 mm in all; the 3 must match the row count
  // passed below.
  const double armourBottom = y + kHeadingHeight + kColumnHeadHeight + 3 * 6;
  BlankTable(b, 0, y, armourBottom, _("Zbroj"), {{_("Názov"), 48}, {_("Kvalita"), 20},
                                                  {_("Váha"), 20}},
             3);
  b.WritingArea(0, armourBottom + kGap, kColumnWidth, bottom, _("Výstroj"));
  double notesTop = y;
  // With magic, spells take 58 % of the right column and notes start a gap below; without it,
  // notes have the whole column.
  if (f.magicEnergy) {
    notesTop = y + (bottom - y) * 0.58;
    b.WritingArea(kRightColumn, y, kColumnWidth, notesTop, _("Kúzla"));
    notesTop += kGap;
  }
  b.WritingArea(kRightColumn, notesTop, kColumnWidth, bottom, _("Poznámky"));
}

}  // namespace

page::Page LayOutSheet(const Hero& hero, const ClassTable& classes, page::Paper paper) {
  page::Page result;
  result.size = page::PaperSize(paper);
  // Centres the content: paper 210 mm wide leaves 15 mm on each side.
  const double left = (result.size.width - kContentWidth) / 2;
  // The content keeps 1 mm inside the margin here as it does at the top.
  const double bottom = result.size.height - kSheetMarginMm - 1;
  Builder b(result, left);
  const SheetFields f = CollectSheetFields(hero, classes);

  double y = Header(b, f, NextLevelExperience(hero, classes), kSheetMarginMm + 1);
  y += kGap;
  // Remembered because the pools stand beside the attributes and need both their top and the
  // bottom that Attributes returns.
  const double attributesTop = y;
  y = Attributes(b, f, y);
  Pools(b, f, attributesTop, y);
  y = PerLevel(b, f, y + kGap);
  y = Band(b, f, y + kGap);
  TableSpace(b, f, y + kGap, bottom);
  return result;
}

}  // namespace quelmar
