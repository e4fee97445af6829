#pragma once
// Every rule that depends on the hero's race.

#include <array>
#include <string>
#include <string_view>

#include "core/Vocabulary.h"

namespace quelmar {

inline constexpr std::array<std::string_view, 6> kSizeClassCodes = {"A0", "A", "B", "C", "D", "E"};
// What the custom slot's size class reads until a file sets one.
inline constexpr std::string_view kUnsetSizeClass = "X";

struct RaceRules {
  std::string name;
  std::array<int, kAttributeCount> attributeMin{};
  std::array<int, kAttributeCount> attributeMax{};
  std::array<int, kAttributeCount> attributeCorrection{};
  int baseMovement = 0;
  std::array<int, 10> alignmentByRoll{};  // element 0 for a d10 result of 1
  int heightMin = 0;
  int heightMax = 0;
  int weightMin = 0;
  int weightMax = 0;
  std::string sizeClass = std::string(kUnsetSizeClass);
  int perceptionBonusObjects = 0;
  int perceptionBonusMechanisms = 0;
  std::string notes;

  bool operator==(const RaceRules&) const = default;
};

// The seven races of the rule system; constant for the whole run.
const std::array<RaceRules, kBuiltinRaceCount>& BuiltinRaces();

// Slots 0-6 are the built-in races, slot 7 the custom race that only file loaders write.
class RaceTable {
 public:
  const RaceRules& operator[](int slot) const {
    return slot == kCustomRaceSlot ? custom_ : BuiltinRaces()[slot];
  }
  const RaceRules& custom() const { return custom_; }
  RaceRules& custom() { return custom_; }

 private:
  RaceRules custom_;
};

}  // namespace quelmar
