#pragma once
// Shared numeric helpers.

#include <string>

namespace quelmar {

// (value - 11) / 2, truncated toward zero.
int AttributeBonus(int value);

// Decimal text; with showSign a non-zero value carries its sign ("+3", "-2"), zero is "0".
std::string FormatNumber(int value, bool showSign);

}  // namespace quelmar
