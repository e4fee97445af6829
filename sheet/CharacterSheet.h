#pragma once
// The character sheet: the hero as the plain text the main window shows and the export writes,
// and the same values one by one for the printed sheet.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "classes/ClassRules.h"
#include "core/Hero.h"

namespace quelmar {

// Every value of the sheet, formatted as the text shows it, so that the text and the printed
// page cannot come to disagree.
struct SheetFields {
  std::string name;
  std::string race;
  std::string gender;
  std::string className;
  std::string specialization;  // empty below level 6, where the sheet names none
  std::string level;
  std::string experience;
  std::string alignment;
  std::string height;  // in c, the unit not included
  std::string weight;  // in mn
  std::vector<std::string> hitPoints;  // the maximum at levels 1 to the hero's
  // The maximum at levels 1 up to the last one with magic; none for a class without magic.
  std::optional<std::vector<std::string>> magicEnergy;
  std::array<std::string, kAttributeCount> attributes;
  std::array<std::string, kAttributeCount> attributeBonuses;  // signed
  std::string sizeClass;
  std::array<std::string, 4> carryingCapacity;  // Žiadne, Mierne, Stredné, Veľké
  std::string movement;
  std::string movementBonus;  // signed
  std::string perceptionObjects;  // in %
  std::string perceptionMechanisms;
  std::array<std::string, kAttributeCount> profiBase;
  std::array<std::string, kAttributeCount> profiByLevel;
};

// Only the experience (and the custom class's name) come from `classes`, read from the slot as
// it is now.
SheetFields CollectSheetFields(const Hero& hero, const ClassTable& classes);

// The sheet of `hero` as UTF-8 text, every line ended by CR LF.
std::string BuildCharacterSheet(const Hero& hero, const ClassTable& classes);

}  // namespace quelmar
