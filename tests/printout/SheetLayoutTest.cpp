// The printed sheet's layout, without drawing it: one page of either paper that holds every
// value of the text sheet, keeps inside the margins and leaves room to write in at every class
// and level.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "printout/SheetLayout.h"
#include "support/PrintedSheet.h"

namespace quelmar {
namespace {

// A run's ends as the renderers place it: they narrow a run to its maxWidth.
struct Span {
  double left, right;
};
// What x means depends on the alignment: the middle, the right end, or else the left end. With x
// 100 and maxWidth 40 the span is 80 to 120 centred, 60 to 100 right-aligned and 100 to 140
// left-aligned.
Span SpanOf(const page::Text& text) {
  switch (text.align) {
    case page::Align::Center:
      return {text.x - text.maxWidth / 2, text.x + text.maxWidth / 2};
    case page::Align::Right:
      return {text.x - text.maxWidth, text.x};
    case page::Align::Left:
      break;
  }
  return {text.x, text.x + text.maxWidth};
}

// The ruled lines under a writing area's heading, down to the next heading of its column.
int LinesToWriteOn(const page::Page& page, const std::string& heading) {
  const page::Text* title = nullptr;
  for (const page::Text& text : page.texts) {
    if (text.utf8 == heading) title = &text;
  }
  if (!title) return 0;
  double end = page.size.height;
  for (const page::Text& text : page.texts) {
    if (text.bold && std::abs(text.x - title->x) < 1e-6 && text.y > title->y) {
      end = std::min(end, text.y);
    }
  }
  int lines = 0;
  for (const page::Line& line : page.lines) {
    if (line.y1 == line.y2 && line.grey > 0 && std::abs(line.x1 - title->x) < 1e-6 &&
        line.y1 > title->y && line.y1 < end) {
      ++lines;
    }
  }
  return lines;
}

// Everything inside the margins, every run bounded and large enough to read in print, no run
// over another, and room to write in at the table.
void ExpectFits(const page::Page& page, bool magic) {
  const double low = kSheetMarginMm;
  const double right = page.size.width - kSheetMarginMm;
  const double bottom = page.size.height - kSheetMarginMm;
  auto inside = [&](double x, double y) {
    return x >= low - 1e-9 && x <= right + 1e-9 && y >= low - 1e-9 && y <= bottom + 1e-9;
  };
  for (const page::Box& box : page.boxes) {
    ASSERT_TRUE(inside(box.x, box.y) && inside(box.x + box.width, box.y + box.height))
        << "box at " << box.x << ", " << box.y;
  }
  for (const page::Line& line : page.lines) {
    ASSERT_TRUE(inside(line.x1, line.y1) && inside(line.x2, line.y2))
        << "line at " << line.x1 << ", " << line.y1;
  }
  // A run's ink, with room for the accents over capitals and the descenders.
  struct Extent {
    Span span;
    double top, bottom;
  };
  std::vector<Extent> extents;
  for (const page::Text& text : page.texts) {
    ASSERT_GT(text.maxWidth, 0) << text.utf8;
    ASSERT_GE(text.points, 7) << text.utf8;
    const Span span = SpanOf(text);
    const double size = text.points * page::kPointMm;
    ASSERT_TRUE(inside(span.left, text.y + 0.2 * size) && inside(span.right, text.y - 0.9 * size))
        << "\"" << text.utf8 << "\" at " << text.x << ", " << text.y;
    extents.push_back({span, text.y - 0.8 * size, text.y + 0.2 * size});
  }
  for (std::size_t i = 0; i < extents.size(); ++i) {
    for (std::size_t j = i + 1; j < extents.size(); ++j) {
      const Extent& a = extents[i];
      const Extent& b = extents[j];
      const bool apart = a.span.right <= b.span.left + 1e-9 || b.span.right <= a.span.left + 1e-9 ||
                         a.bottom <= b.top + 1e-9 || b.bottom <= a.top + 1e-9;
      ASSERT_TRUE(apart) << "\"" << page.texts[i].utf8 << "\" over \"" << page.texts[j].utf8
                         << "\"";
    }
  }
  for (const char* area : {"Výstroj", "Poznámky"}) {
    EXPECT_GE(LinesToWriteOn(page, area), 4) << area;
  }
  if (magic) {
    EXPECT_GE(LinesToWriteOn(page, "Kúzla"), 6);
  } else {
    EXPECT_EQ(LinesToWriteOn(page, "Kúzla"), 0);
  }
}

std::set<std::string> PageWords(const page::Page& page) {
  std::set<std::string> words;
  for (const page::Text& text : page.texts) words.merge(fixtures::Words(text.utf8));
  return words;
}

TEST(SheetLayoutTest, EveryClassAtEveryLevelFitsOnePageOfEitherPaper) {
  for (int classSlot = 0; classSlot < kBuiltinClassCount; ++classSlot) {
    GameState state;
    fixtures::MakeHero(state, classSlot, 1);
    for (int level = 1; level <= kMaxLevel; ++level) {
      SCOPED_TRACE(std::string(kBuiltinClassNames[classSlot]) + " at level " +
                   std::to_string(level));
      if (level > 1) RaiseHeroLevel(state.hero, state.classes, {}, [] { return 1; }, state.random);
      ASSERT_EQ(state.hero.level, level);
      const bool magic = CollectSheetFields(state.hero, state.classes).magicEnergy.has_value();
      for (const page::Paper paper : {page::Paper::A4, page::Paper::Letter}) {
        const page::Page page = LayOutSheet(state.hero, state.classes, paper);
        EXPECT_EQ(page.size.width, page::PaperSize(paper).width);
        EXPECT_EQ(page.size.height, page::PaperSize(paper).height);
        ExpectFits(page, magic);
        if (HasFatalFailure()) return;
      }
    }
  }
}

TEST(SheetLayoutTest, HoldsEveryValueOfTheTextSheet) {
  for (int classSlot = 0; classSlot < kBuiltinClassCount; ++classSlot) {
    for (const int level : {1, 6, 9, 13, 36}) {
      SCOPED_TRACE(std::string(kBuiltinClassNames[classSlot]) + " at level " +
                   std::to_string(level));
      GameState state;
      fixtures::MakeHero(state, classSlot, level);
      const std::set<std::string> onPage =
          PageWords(LayOutSheet(state.hero, state.classes, page::Paper::A4));
      for (const std::string& word :
           fixtures::SheetValueWords(BuildCharacterSheet(state.hero, state.classes))) {
        EXPECT_TRUE(onPage.count(word)) << word;
      }
    }
  }
}

// Under its label, the experience of the next level; at the last level there is none.
TEST(SheetLayoutTest, ShowsTheExperienceTheNextLevelNeeds) {
  for (int classSlot = 0; classSlot < kBuiltinClassCount; ++classSlot) {
    for (const int level : {1, 12, 35, 36}) {
      SCOPED_TRACE(std::string(kBuiltinClassNames[classSlot]) + " at level " +
                   std::to_string(level));
      GameState state;
      fixtures::MakeHero(state, classSlot, level);
      const page::Page page = LayOutSheet(state.hero, state.classes, page::Paper::Letter);
      const page::Text* label = nullptr;
      const page::Text* value = nullptr;
      for (const page::Text& text : page.texts) {
        if (text.utf8 == "Na ďalšiu úroveň") label = &text;
        if (label && !value && &text != label && std::abs(text.x - label->x) < 1e-6) value = &text;
      }
      ASSERT_TRUE(label && value);
      EXPECT_EQ(value->utf8, level == kMaxLevel
                                 ? "–"
                                 : std::to_string(state.classes[classSlot].experience[level]));
    }
  }
}

// Each level's maximum stands under that level's number, in the row of its pool.
TEST(SheetLayoutTest, EachLevelsMaximumStandsUnderItsLevel) {
  GameState state;
  fixtures::MakeHero(state, Wizard, 30);
  const page::Page page = LayOutSheet(state.hero, state.classes, page::Paper::A4);
  const SheetFields fields = CollectSheetFields(state.hero, state.classes);
  // Has to be fatal, because magicEnergy is dereferenced in the loop below.
  ASSERT_TRUE(fields.magicEnergy);
  // Keeps page order, so below[0] and below[1] depend on the order in which the layout adds its
  // runs. The pointers refer into page.texts, which stays unchanged for the rest of the test.
  auto runsAt = [&](double x, double minY) {
    std::vector<const page::Text*> runs;
    for (const page::Text& text : page.texts) {
      if (std::abs(text.x - x) < 1e-6 && text.y > minY) runs.push_back(&text);
    }
    return runs;
  };
  const page::Text* levelCell[kMaxLevel + 1] = {};
  for (const page::Text& text : page.texts) {
    for (int level = 1; level <= kMaxLevel; ++level) {
      // The number alone could match other values on the sheet, so a level cell must also be bold,
      // centred and smaller than 8 points. The first match in page order wins.
      if (text.bold && text.utf8 == std::to_string(level) && text.align == page::Align::Center &&
          !levelCell[level] && text.points < 8) {
        levelCell[level] = &text;
      }
    }
  }
  for (int level = 1; level <= 30; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(levelCell[level]);
    const auto below = runsAt(levelCell[level]->x, levelCell[level]->y);
    ASSERT_GE(below.size(), 2u);
    // The two runs just below the level's number, hit points first.
    EXPECT_EQ(below[0]->utf8, fields.hitPoints[level - 1]);
    // Both lists count from 0, so level 1 reads entry 0 and level 30 entry 29.
    EXPECT_EQ(below[1]->utf8, (*fields.magicEnergy)[level - 1]);
    // Keeps a run from another block further down the same column from passing as the pool's row.
    EXPECT_LT(below[1]->y - levelCell[level]->y, 15);
  }
}

}  // namespace
}  // namespace quelmar
