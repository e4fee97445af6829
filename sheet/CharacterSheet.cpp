#include "sheet/CharacterSheet.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/Rules.h"
#include "i18n/Translate.h"

namespace quelmar {
namespace {

constexpr std::string_view kEol = "\r\n";
constexpr int kAlchemistLastMagicLevel = 9;
const std::string kNoSpecialization;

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

// Only the built-in names are the program's words; a custom one is shown as its file has it.
std::string ClassName(const Hero& hero, const ClassTable& classes) {
  if (hero.classSlot == kCustomClassSlot) return classes[kCustomClassSlot].name;
  return _(kBuiltinClassNames[hero.classSlot]);
}

std::string RaceName(const Hero& hero) {
  if (hero.raceSlot == kCustomRaceSlot) return hero.customRaceName;
  return _(kBuiltinRaceNames[hero.raceSlot]);
}

std::string SpecializationName(const Hero& hero) {
  if (hero.classSlot != kCustomClassSlot) {
    for (std::string_view builtin : kBuiltinSpecializationNames[hero.classSlot]) {
      if (hero.specialization == builtin) return _(builtin);
    }
  }
  return hero.specialization;
}

// The files hold the code; one that is not of the vocabulary is shown as it stands.
std::string AlignmentName(const std::string& code) {
  for (std::string_view known : kAlignmentCodes) {
    if (code == known) return _(known);
  }
  return code;
}

// Columns line up for the reader, who sees characters, not the bytes of UTF-8.
std::size_t CodePoints(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Which of the hero's two magic-energy tables the sheet lists, and up to which level;
// false for a class without magic energy. Below level 6 a hero lowered from 6 still holds its
// specialization, but its file keeps none: the table is chosen as the file reopens it.
bool ChooseMagicTable(const Hero& hero, int& table, int& levels) {
  levels = hero.level;
  const std::string& specialization = hero.level >= 6 ? hero.specialization : kNoSpecialization;
  switch (hero.classSlot) {
    case Ranger:
      table = specialization == kBuiltinSpecializationNames[Ranger][0] ? 0 : 1;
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
      table = specialization == hero.customSpecializations[0] ? 0 : 1;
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
  f.gender = _(kGenderNames[hero.gender == 0 ? 0 : 1]);
  f.className = ClassName(hero, classes);
  if (hero.level >= 6) f.specialization = SpecializationName(hero);
  f.level = number(hero.level);
  f.experience = number(ExperienceAt(classes, hero.classSlot, hero.level));
  f.alignment = AlignmentName(hero.alignment);
  f.height = number(hero.height);
  f.weight = number(hero.weight);
  f.hitPoints = PerLevel(hero.hitPoints, hero.level);
  int table = 0;
  int magicLevels = 0;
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
  auto line = [&sheet](std::string_view text) {
    sheet += text;
    sheet += kEol;
  };

  auto field = [&line](std::string_view label, std::string_view value) {
    line(std::string(label) + ": " + std::string(value));
  };
  // A block whose first line carries the label and whose further lines stand under the first
  // one's sub-label.
  auto block = [&line](std::string_view label,
                       std::initializer_list<std::pair<std::string, std::string>> rows) {
    const std::string head = std::string(label) + ": ";
    const std::string indent(CodePoints(head), ' ');
    bool first = true;
    for (const auto& [subLabel, value] : rows) {
      line((first ? head : indent) + subLabel + ": " + value);
      first = false;
    }
  };

  field(_("Meno"), f.name);
  field(_("Rasa"), f.race);
  field(_("Pohlavie"), f.gender);
  field(_("Povolanie"), f.className + (hero.level >= 6 ? " - " + f.specialization : ""));
  field(_("Úroveň"), f.level + " / " + f.experience);
  field(_("Presvedčenie"), f.alignment);
  field(_("Výška"), f.height + " " + C_("unit of height", "c"));
  field(_("Váha"), f.weight + " " + C_("unit of weight", "mn"));
  field(_("Max. Životov"), JoinedList(f.hitPoints));
  if (f.magicEnergy) field(_("Max. Magenergie"), JoinedList(*f.magicEnergy));
  for (int a = 0; a < kAttributeCount; ++a) {
    field(_(kAttributeLabels[a]), f.attributes[a] + " / " + f.attributeBonuses[a]);
  }

  field(_("Veľkosť postavy"), f.sizeClass);
  block(_("Nosnosť"), {{_("Žiadne"), f.carryingCapacity[0]},
                       {_("Mierne"), f.carryingCapacity[1]},
                       {_("Stredné"), f.carryingCapacity[2]},
                       {_("Veľké"), f.carryingCapacity[3]}});
  field(_("Pohyblivosť"), f.movement + " / " + f.movementBonus);
  block(_("Postreh"), {{_("Objekty"), f.perceptionObjects + " %"},
                       {_("Mechanizmy"), f.perceptionMechanisms + " %"}});
  line("");

  // Plain "t" in Obratnost and Odolnost on purpose: this block has always been spelled so,
  // unlike the attribute lines above.
  static constexpr std::array<std::string_view, kAttributeCount> kProfiLabels = {
      N_("Sila"), N_("Obratnost"), N_("Odolnost"), N_("Inteligencia"), N_("Charizma")};
  line(_("Profibody") + ":");
  for (int a = 0; a < kAttributeCount; ++a) {
    field(_(kProfiLabels[a]), f.profiBase[a] + " / " + f.profiByLevel[a]);
  }
  return sheet;
}

}  // namespace quelmar
