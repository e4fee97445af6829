/*
 * Turns a hero into the values of the character sheet and those values into its text.
 * CollectSheetFields picks the names, experience and magic table by the hero's slots and formats
 * every number once. BuildCharacterSheet calls it and only joins the finished strings with their
 * labels, so a change of number format belongs in CollectSheetFields. The hero and the class table
 * are only read, and nothing is kept between calls.
 */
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
std::vector<std::string> PerLevel(const std::array<int, kMaxLevel + 1>& byLevel, int levels) {
  std::vector<std::string> values;
  // Both bounds matter: a hero at level 0 gets an empty list, and the cap at kMaxLevel keeps the
  // index inside the array.
  for (int level = 1; level <= std::min(levels, kMaxLevel); ++level) {
    values.push_back(FormatNumber(byLevel[level], false));
  }
  return values;
}

std::string JoinedList(const std::vector<std::string>& values) {
  std::string list;
  for (const std::string& value : values) {
    // The separator depends on the text gathered so far, not on the position: "8" and "13" give
    // "8, 13", but an empty first value would get no comma after it.
    if (!list.empty()) list += ", ";
    list += value;
  }
  return list;
}

int ExperienceAt(const ClassTable& classes, int slot, int level) {
  // Experience is stored from element 0 while levels count from 1, so level 3 reads element 2. The
  // check keeps level 0 from reading element -1.
  if (level < 1 || level > kMaxLevel) return 0;
  return classes[slot].experience[level - 1];
}

std::string ClassName(const Hero& hero, const ClassTable& classes) {
  if (hero.classSlot == kCustomClassSlot) return classes[kCustomClassSlot].name;
  return std::string(kBuiltinClassNames[hero.classSlot]);
}

std::string RaceName(const Hero& hero) {
  // The hero carries the name of a custom race itself, so unlike ClassName this needs no table.
  if (hero.raceSlot == kCustomRaceSlot) return hero.customRaceName;
  return std::string(kBuiltinRaceNames[hero.raceSlot]);
}

// Which of the hero's two magic-energy tables the sheet lists, and up to which level;
// false for a class without magic energy.
bool ChooseMagicTable(const Hero& hero, int& table, int& levels) {
  // Set before the switch as the usual answer; only the Alchemist lowers it. When the result is
  // false, `table` is left untouched and neither output should be used.
  levels = hero.level;
  switch (hero.classSlot) {
    case Ranger:
      // The choice goes by the specialization's text: any text other than the first name selects
      // table 1, so the spelling must match exactly.
      table = hero.specialization == kBuiltinSpecializationNames[Ranger][0] ? 0 : 1;
      return true;
    case Alchemist:
      table = 0;
      // An Alchemist of level 10 still lists nine values, while the class's rows hold -1 from
      // level 10 on.
      levels = std::min(hero.level, kAlchemistLastMagicLevel);
      return true;
    case Wizard:
      table = 0;
      return true;
    case CustomClass:
      if (hero.customHasMagic == 0) return false;
      // Compared with the names stored in the hero, not those of the class now in the custom slot.
      table = hero.specialization == hero.customSpecializations[0] ? 0 : 1;
      return true;
    default:
      return false;
  }
}

}  // namespace

SheetFields CollectSheetFields(const Hero& hero, const ClassTable& classes) {
  auto number = [](int value) { return FormatNumber(value, false); };
  SheetFields f;
  f.name = hero.name;
  f.race = RaceName(hero);
  f.gender = std::string(kGenderNames[hero.gender == 0 ? 0 : 1]);
  f.className = ClassName(hero, classes);
  // The same level test guards the " - " separator in BuildCharacterSheet; the two have to change
  // together.
  if (hero.level >= 6) f.specialization = hero.specialization;
  f.level = number(hero.level);
  f.experience = number(ExperienceAt(classes, hero.classSlot, hero.level));
  f.alignment = hero.alignment;
  f.height = number(hero.height);
  f.weight = number(hero.weight);
  f.hitPoints = PerLevel(hero.hitPoints, hero.level);
  int table = 0;
  int magicLevels = 0;
  // The field stays unset for a class without magic, which is different from an empty list:
  // BuildCharacterSheet then leaves the whole line out.
  if (ChooseMagicTable(hero, table, magicLevels)) {
    f.magicEnergy = PerLevel(hero.magicEnergy[table], magicLevels);
  }
  for (int a = 0; a < kAttributeCount; ++a) {
    f.attributes[a] = number(hero.attributes[a]);
    f.attributeBonuses[a] = FormatNumber(hero.attributeBonuses[a], true);
    f.profiBase[a] = number(hero.profiPoints[a].base);
    f.profiByLevel[a] = number(hero.profiPoints[a].byLevel);
  }
  f.sizeClass = hero.sizeClass;
  for (int i = 0; i < 4; ++i) f.carryingCapacity[i] = number(hero.carryingCapacity[i]);
  f.movement = number(hero.movement);
  f.movementBonus = FormatNumber(hero.movementBonus, true);
  f.perceptionObjects = number(hero.perceptionObjects);
  f.perceptionMechanisms = number(hero.perceptionMechanisms);
  return f;
}

std::string BuildCharacterSheet(const Hero& hero, const ClassTable& classes) {
  const SheetFields f = CollectSheetFields(hero, classes);
  std::string sheet;
  // Every line goes through here, so the CR LF ends required by the text export cannot be missed;
  // the parts passed in contain no line end of their own.
  auto line = [&sheet](std::string_view text) {
    sheet += text;
    sheet += kEol;
  };

  line("Meno: " + f.name);
  line("Rasa: " + f.race);
  line("Pohlavie: " + f.gender);
  line("Povolanie: " + f.className + (hero.level >= 6 ? " - " + f.specialization : ""));
  line("Úroveň: " + f.level + " / " + f.experience);
  line("Presvedčenie: " + f.alignment);
  line("Výška: " + f.height + " c");
  line("Váha: " + f.weight + " mn");
  line("Max. Životov: " + JoinedList(f.hitPoints));
  if (f.magicEnergy) line("Max. Magenergie: " + JoinedList(*f.magicEnergy));
  for (int a = 0; a < kAttributeCount; ++a) {
    line(std::string(kAttributeLabels[a]) + ": " + f.attributes[a] + " / " +
         f.attributeBonuses[a]);
  }

  line("Veľkosť postavy: " + f.sizeClass);
  line("Nosnosť: Žiadne: " + f.carryingCapacity[0]);
  // The leading blanks stand in place of "Nosnosť:" on the line above, which marks these lines as
  // its continuation.
  line("         Mierne: " + f.carryingCapacity[1]);
  line("         Stredné: " + f.carryingCapacity[2]);
  line("         Veľké: " + f.carryingCapacity[3]);
  line("Pohyblivosť: " + f.movement + " / " + f.movementBonus);
  line("Postreh: Objekty: " + f.perceptionObjects + " %");
  line("         Mechanizmy: " + f.perceptionMechanisms + " %");
  line("");

  // Plain "t" in Obratnost and Odolnost on purpose: this block has always been spelled so,
  // unlike the attribute lines above.
  static constexpr std::array<std::string_view, kAttributeCount> kProfiLabels = {
      "Sila", "Obratnost", "Odolnost", "Inteligencia", "Charizma"};
  line("Profibody:");
  for (int a = 0; a < kAttributeCount; ++a) {
    line(std::string(kProfiLabels[a]) + ": " + f.profiBase[a] + " / " + f.profiByLevel[a]);
  }
  return sheet;
}

}  // namespace quelmar
