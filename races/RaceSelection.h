#pragma once
// What choosing a race offers in the main window's height and weight lists.

#include <string>
#include <vector>

#include "races/RaceRules.h"

namespace quelmar {

// A hand-made race file may give ranges no list can hold; the lists stop at this many items.
inline constexpr long long kMaxBodyListItems = 10000;

// "<value> c" from heightMin to heightMax in steps of 5.
std::vector<std::string> HeightItems(const RaceRules& race);
// "<value> mn" from weightMin to weightMax in steps of 100.
std::vector<std::string> WeightItems(const RaceRules& race);

}  // namespace quelmar
