#include "sheet/CharacterSheet.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/Rules.h"

namespace quelmar {
namespace {

constexpr std::string_view kEol = "\r\n";
constexpr int kAlchemistLastMagicLevel = 9;

// Values for levels 1 to `levels` of a table indexed by level (element 0 unused).
std::string PerLevelList(const std::array<int, kMaxLevel + 1>& byLevel, int levels) {
  std::string list;
  for (int level = 1; level <= std::min(levels, kMaxLevel); ++level) {
    if (level > 1) list += ", ";
    list += FormatNumber(byLevel[level], false);
  }
  return list;
}

int ExperienceAt(const ClassTable& classes, int slot, int level) {
  if (level < 1 || level > kMaxLevel) return 0;
  return classes[slot].experience[level - 1];
}

std::string ClassName(const Hero& hero, const ClassTable& classes) {
  if (hero.classSlot == kCustomClassSlot) return classes[kCustomClassSlot].name;
  return std::string(kBuiltinClassNames[hero.classSlot]);
}

std::string RaceName(const Hero& hero) {
  if (hero.raceSlot == kCustomRaceSlot) return hero.customRaceName;
  return std::string(kBuiltinRaceNames[hero.raceSlot]);
}

// Which of the hero's two magic-energy tables the sheet lists, and up to which level;
// false for a class without magic energy.
bool ChooseMagicTable(const Hero& hero, int& table, int& levels) {
  levels = hero.level;
  switch (hero.classSlot) {
    case Ranger:
      table = hero.specialization == kBuiltinSpecializationNames[Ranger][0] ? 0 : 1;
      return true;
    case Alchemist:
      table = 0;
      levels = std::min(hero.level, kAlchemistLastMagicLevel);
      return true;
    case Wizard:
      table = 0;
      return true;
    case CustomClass:
      if (hero.customHasMagic == 0) return false;
      table = hero.specialization == hero.customSpecializations[0] ? 0 : 1;
      return true;
    default:
      return false;
  }
}

std::string AttributeLine(std::string_view label, int value, int bonus) {
  return std::string(label) + ": " + FormatNumber(value, false) + " / " +
         FormatNumber(bonus, true) + std::string(kEol);
}

}  // namespace

std::string BuildCharacterSheet(const Hero& hero, const ClassTable& classes) {
  std::string sheet;
  auto line = [&sheet](std::string_view text) {
    sheet += text;
    sheet += kEol;
  };

  line("Meno: " + hero.name);
  line("Rasa: " + RaceName(hero));
  line(std::string("Pohlavie: ") + std::string(kGenderNames[hero.gender == 0 ? 0 : 1]));

  std::string classLine = "Povolanie: " + ClassName(hero, classes);
  if (hero.level >= 6) classLine += " - " + hero.specialization;
  line(classLine);

  line("Úroveň: " + FormatNumber(hero.level, false) + " / " +
       FormatNumber(ExperienceAt(classes, hero.classSlot, hero.level), false));
  line("Presvedčenie: " + hero.alignment);
  line("Výška: " + FormatNumber(hero.height, false) + " c");
  line("Váha: " + FormatNumber(hero.weight, false) + " mn");
  line("Max. Životov: " + PerLevelList(hero.hitPoints, hero.level));

  int table = 0;
  int magicLevels = 0;
  if (ChooseMagicTable(hero, table, magicLevels)) {
    line("Max. Magenergie: " + PerLevelList(hero.magicEnergy[table], magicLevels));
  }

  for (int a = 0; a < kAttributeCount; ++a) {
    sheet += AttributeLine(kAttributeLabels[a], hero.attributes[a], hero.attributeBonuses[a]);
  }

  line("Veľkosť postavy: " + hero.sizeClass);
  line("Nosnosť: Žiadne: " + FormatNumber(hero.carryingCapacity[0], false));
  line("         Mierne: " + FormatNumber(hero.carryingCapacity[1], false));
  line("         Stredné: " + FormatNumber(hero.carryingCapacity[2], false));
  line("         Veľké: " + FormatNumber(hero.carryingCapacity[3], false));
  line("Pohyblivosť: " + FormatNumber(hero.movement, false) + " / " +
       FormatNumber(hero.movementBonus, true));
  line("Postreh: Objekty: " + FormatNumber(hero.perceptionObjects, false) + " %");
  line("         Mechanizmy: " + FormatNumber(hero.perceptionMechanisms, false) + " %");
  line("");

  // Plain "t" in Obratnost and Odolnost on purpose: this block has always been spelled so,
  // unlike the attribute lines above.
  static constexpr std::array<std::string_view, kAttributeCount> kProfiLabels = {
      "Sila", "Obratnost", "Odolnost", "Inteligencia", "Charizma"};
  line("Profibody:");
  for (int a = 0; a < kAttributeCount; ++a) {
    line(std::string(kProfiLabels[a]) + ": " + FormatNumber(hero.profiPoints[a].base, false) +
         " / " + FormatNumber(hero.profiPoints[a].byLevel, false));
  }
  return sheet;
}

}  // namespace quelmar
