#pragma once
// Every rule that depends on the hero's class.

#include <array>
#include <string>

#include "core/Vocabulary.h"

namespace quelmar {

inline constexpr int kMagicRows = 7;
using MagicRow = std::array<int, kMaxLevel>;              // element L - 1 for level L; -1 = none
using MagicTable = std::array<MagicRow, kMagicRows>;      // rows 0 (lowest) to 6

struct ClassRules {
  std::string name;
  std::array<std::string, 2> specializationNames;
  std::array<int, 2> mainAttributes{};
  std::array<int, kAttributeCount> attributeMin{-1, -1, -1, -1, -1};  // -1: not a main attribute
  std::array<int, kAttributeCount> attributeMax{-1, -1, -1, -1, -1};
  int hitDieSides = 0;
  int hitPointAddend = 0;
  int fixedHitPointGain = 0;
  std::array<int, kMaxLevel> experience{};  // element L - 1 for level L
  int hasMagicEnergy = 0;                   // flags kept as read, a file may hold any non-zero
  int magicBySpecialization = 0;
  int magicAttribute = 0;
  std::array<int, kMagicRows> magicRangeMin{};
  std::array<int, kMagicRows> magicRangeMax{};
  std::array<MagicTable, 2> magicEnergyTable{};  // by specialization: 0 first, 1 second
  std::string notes;

  bool operator==(const ClassRules&) const = default;
};

// The five classes of the rule system; constant for the whole run.
const std::array<ClassRules, kBuiltinClassCount>& BuiltinClasses();

// Slots 0-4 are the built-in classes, slot 5 the custom class that only file loaders write.
class ClassTable {
 public:
  const ClassRules& operator[](int slot) const {
    return slot == kCustomClassSlot ? custom_ : BuiltinClasses()[slot];
  }
  const ClassRules& custom() const { return custom_; }
  ClassRules& custom() { return custom_; }

 private:
  ClassRules custom_;
};

}  // namespace quelmar
