#pragma once
// Shared numeric helpers.

#include <climits>
#include <cstdint>
#include <string>

namespace quelmar {

// A rule sum worked out in 64 bits, held to the int range. The file readers keep every value
// far inside it; this only keeps a hand-built record from reaching undefined behaviour.
constexpr int ClampToInt(std::int64_t value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// (value - 11) / 2, truncated toward zero.
int AttributeBonus(int value);

// Decimal text; with showSign a non-zero value carries its sign ("+3", "-2"), zero is "0".
std::string FormatNumber(int value, bool showSign);

}  // namespace quelmar
