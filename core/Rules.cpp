#include "core/Rules.h"

namespace quelmar {

int AttributeBonus(int value) {
  // Always within the int range, even for the lowest value.
  return static_cast<int>((std::int64_t{value} - 11) / 2);
}

std::string FormatNumber(int value, bool showSign) {
  std::string digits = std::to_string(value);
  if (showSign && value > 0) return "+" + digits;
  return digits;
}

}  // namespace quelmar
