// The printed sheet's layout, without drawing it: one page of either paper that holds every
// value of the text sheet and keeps inside the margins at every class and level.

#include <gtest/gtest.h>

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

// Everything inside the margins, every run bounded, and room left for notes below the blocks.
void ExpectFits(const page::Page& page) {
  const double low = kSheetMarginMm;
  const double right = page.size.width - kSheetMarginMm;
  const double bottom = page.size.height - kSheetMarginMm;
  // The slack of 1e-9 absorbs rounding when a sum such as x + width should land exactly on a
  // margin.
  auto inside = [&](double x, double y) {
    return x >= low - 1e-9 && x <= right + 1e-9 && y >= low - 1e-9 && y <= bottom + 1e-9;
  };
  for (const page::Box& box : page.boxes) {
    ASSERT_TRUE(inside(box.x, box.y) && inside(box.x + box.width, box.y + box.height))
        << "box at " << box.x << ", " << box.y;
  }
  // Lines for notes are recognised by shape: horizontal, grey and as wide as the widest horizontal
  // line. That width has to be known before they can be counted, hence two passes.
  double widest = 0;
  for (const page::Line& line : page.lines) {
    ASSERT_TRUE(inside(line.x1, line.y1) && inside(line.x2, line.y2))
        << "line at " << line.x1 << ", " << line.y1;
    if (line.y1 == line.y2) widest = std::max(widest, line.x2 - line.x1);
  }
  int noteLines = 0;
  for (const page::Line& line : page.lines) {
    if (line.y1 == line.y2 && line.x2 - line.x1 == widest && line.grey > 0) ++noteLines;
  }
  EXPECT_GE(noteLines, 2) << "too little room for notes";
  for (const page::Text& text : page.texts) {
    ASSERT_GT(text.maxWidth, 0) << text.utf8;
    const Span span = SpanOf(text);
    // A run reaches from y upwards by its font size converted to millimetres, since y grows down
    // the page. Two opposite corners are enough, as for a box.
    ASSERT_TRUE(inside(span.left, text.y) && inside(span.right, text.y - text.points * page::kPointMm))
        << "\"" << text.utf8 << "\" at " << text.x << ", " << text.y;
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
    // Made once per class and then raised one level at a time, so each page shows a hero that has
    // grown through all the lower levels.
    fixtures::MakeHero(state, classSlot, 1);
    for (int level = 1; level <= kMaxLevel; ++level) {
      SCOPED_TRACE(std::string(kBuiltinClassNames[classSlot]) + " at level " +
                   std::to_string(level));
      if (level > 1) RaiseHeroLevel(state.hero, state.classes, {}, [] { return 1; }, state.random);
      ASSERT_EQ(state.hero.level, level);
      for (const page::Paper paper : {page::Paper::A4, page::Paper::Letter}) {
        const page::Page page = LayOutSheet(state.hero, state.classes, paper);
        EXPECT_EQ(page.size.width, page::PaperSize(paper).width);
        EXPECT_EQ(page.size.height, page::PaperSize(paper).height);
        ExpectFits(page);
        // A failed ASSERT inside ExpectFits leaves only that helper. Without this check the loops
        // would go on and could report the same fault for every later level.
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
