#include "races/RaceSelection.h"

#include "core/Rules.h"
#include "i18n/Translate.h"

namespace quelmar {
namespace {

// 64-bit steps, so a range that ends near the integer limit cannot overflow.
std::vector<std::string> Steps(long long from, long long to, int step, const std::string& unit) {
  std::vector<std::string> items;
  for (long long value = from;
       value <= to && static_cast<long long>(items.size()) < kMaxBodyListItems; value += step) {
    items.push_back(FormatNumber(static_cast<int>(value), false) + " " + unit);
  }
  return items;
}

}  // namespace

std::vector<std::string> HeightItems(const RaceRules& race) {
  return Steps(race.heightMin, race.heightMax, 5, C_("unit of height", "c"));
}

std::vector<std::string> WeightItems(const RaceRules& race) {
  return Steps(race.weightMin, race.weightMax, 100, C_("unit of weight", "mn"));
}

}  // namespace quelmar
