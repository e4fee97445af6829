#include "core/Rules.h"

namespace quelmar {

int AttributeBonus(int value) {
  return (value - 11) / 2;
}

std::string FormatNumber(int value, bool showSign) {
  std::string digits = std::to_string(value);
  if (showSign && value > 0) return "+" + digits;
  return digits;
}

}  // namespace quelmar
