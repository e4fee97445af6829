#pragma once
// The one current character and the process-wide generator settings.

#include <array>
#include <string>

#include "core/Vocabulary.h"

namespace quelmar {

// Attributes and hit points stay within this, in either direction: a hero file holding more is
// refused, so the level changes stop here too, and every rule computation on the hero stays
// inside 32 bits.
inline constexpr int kHeroValueLimit = 1'000'000;

struct ProfiPoints {
  int base = 0;
  int byLevel = 0;
  bool operator==(const ProfiPoints&) const = default;
};

struct Hero {
  std::string name;
  int raceSlot = 0;
  std::string raceName;
  int classSlot = 0;
  std::string className;
  int gender = 0;
  std::string alignment;
  int level = 0;  // 0 while no hero exists
  std::string specialization;
  std::array<int, kAttributeCount> attributes{};
  std::array<int, kAttributeCount> attributeBonuses{};
  int height = 0;
  int weight = 0;
  std::array<int, kMaxLevel + 1> hitPoints{};  // element L is level L; element 0 stays 0
  std::array<std::array<int, kMaxLevel + 1>, 2> magicEnergy{};
  int movement = 0;
  int movementBonus = 0;
  std::array<int, 4> carryingCapacity{};
  std::string sizeClass;
  int perceptionObjects = 0;
  int perceptionMechanisms = 0;
  std::array<ProfiPoints, kAttributeCount> profiPoints{};
  // Copies taken at every generation, so a later file load does not change this hero.
  std::string customRaceName;
  std::array<std::string, 2> customSpecializations;
  int customHasMagic = 0;
  int customMagicBySpecialization = 0;

  bool operator==(const Hero&) const = default;
};

struct GeneratorSettings {
  CreationMethod creationMethod = CreationMethod::Random;
  LevelUpMethod levelUpMethod = LevelUpMethod::Normal;
  bool manualAlignment = true;
  bool manualHeightWeight = false;
};

}  // namespace quelmar
