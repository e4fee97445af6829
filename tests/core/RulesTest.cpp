/*
 * Pins the attribute bonus, the clamp to int and the signed number text of the rules to fixed
 * tables, the integer ends included.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "core/Rules.h"

namespace quelmar {
namespace {

// The table holds half of (value - 10), rounded down: 9 gives -1 and -1 gives -6, not 0 and -5.
TEST(RulesTest, AttributeBonusTruncatesTowardZero) {
  const struct {
    int value;
    int bonus;
  } cases[] = {
      {1, -5}, {2, -4}, {8, -1}, {9, -1}, {10, 0},  {11, 0},  {12, 0},  {13, 1},
      {14, 1}, {20, 4}, {25, 7}, {0, -5}, {-1, -6}, {-2, -6}, {-3, -7},
  };
  for (const auto& c : cases) EXPECT_EQ(AttributeBonus(c.value), c.bonus) << c.value;
}

TEST(RulesTest, AttributeBonusAndClampAtTheIntegerEnds) {
  // Taking 10 from INT_MIN would overflow; half of it less 5 gives this.
  EXPECT_EQ(AttributeBonus(INT_MIN), -1073741829);
  EXPECT_EQ(AttributeBonus(INT_MAX), 1073741818);
  // Widened first, so the sum itself cannot overflow.
  EXPECT_EQ(ClampToInt(std::int64_t{INT_MAX} + 1), INT_MAX);
  EXPECT_EQ(ClampToInt(std::int64_t{INT_MIN} - 1), INT_MIN);
  EXPECT_EQ(ClampToInt(-7), -7);
}

TEST(RulesTest, FormatNumberSignsOnlyNonZeroValuesOnRequest) {
  const struct {
    int value;
    bool showSign;
    const char* text;
  } cases[] = {
      {0, true, "0"},    {5, true, "+5"},   {-2, true, "-2"},
      {-3, false, "-3"}, {17, false, "17"}, {0, false, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.showSign), c.text) << c.value;
}

}  // namespace
}  // namespace quelmar
