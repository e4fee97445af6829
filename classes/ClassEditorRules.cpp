/*
 * Turns the class editor's list positions into a class record and back, and decides whether what
 * they describe may be saved. Loading goes from record to fields, where a code that a list does
 * not offer becomes -1, meaning no selection. The refusal functions look for such a -1 before
 * comparing anything, then return the first failed check as a translated message, or nothing.
 * Writing builds a record from the fields and hands it to the class file writer without running
 * those checks, so a caller has to ask for the refusal first. The functions share no state;
 * everything travels in the arguments.
 */
#include "classes/ClassEditorRules.h"

#include <cstdint>

#include "classes/ClassFile.h"
#include "i18n/Translate.h"

namespace quelmar {
namespace {

constexpr int kDieItemCount = 2;      // "k6", "k10"
constexpr int kAddendItemCount = 11;  // "-5" to "+5"
constexpr int kGainItemCount = 4;     // "1" to "4"

// The position `code` would select in a list of `count` items; -1 when it selects none. Wide
// arithmetic, since a hand-made file may hold any 32-bit value.
int InList(std::int64_t code, int count) {
  // The range test comes before the narrowing cast, so only a value already known to fit is cast.
  // With 11 items, codes 0 to 10 come back unchanged, while -1 and 11 both give -1.
  return code >= 0 && code < count ? static_cast<int>(code) : -1;
}

bool IsAttribute(int index) {
  return index >= 0 && index < kAttributeCount;
}

// Saving and "Generuj" say what the user has to do before trying again.
enum class Purpose { Save, EnterRows };

std::string UnselectedMessage(const std::string& label, Purpose purpose) {
  return i18n::Format(purpose == Purpose::Save
                          ? _("V zozname \"%s\" nie je vybraná žiadna položka: súbor obsahoval "
                              "hodnotu, ktorú zoznam neponúka. Vyber ju, povolanie sa zatiaľ "
                              "neuložilo.")
                          : _("V zozname \"%s\" nie je vybraná žiadna položka: súbor obsahoval "
                              "hodnotu, ktorú zoznam neponúka. Vyber ju a potom zadaj magenergiu."),
                      {label});
}

// The lists of the two main attributes and of the magic-energy rows, numbered from 1.
enum class Part { Whole, From, To };

// `which` counts from 0 like the field arrays, while the label counts from 1: index 0 with
// Part::From gives "1. hlavná vlastnosť, od".
std::string MainAttributeList(int which, Part part) {
  const std::string number = std::to_string(which + 1);
  switch (part) {
    case Part::From:
      // TRANSLATORS: the list of the lowest value of the class's first or second main attribute.
      return i18n::Format(_("%s. hlavná vlastnosť, od"), {number});
    case Part::To:
      return i18n::Format(_("%s. hlavná vlastnosť, do"), {number});
    case Part::Whole:
      break;
  }
  return i18n::Format(_("%s. hlavná vlastnosť"), {number});
}

std::string MagicRowList(int row, Part part) {
  const std::string number = std::to_string(row + 1);
  // TRANSLATORS: the lists of the lower and upper bound of a magic-energy row, 1 to 7.
  return part == Part::To ? i18n::Format(_("Magenergia %s., do"), {number})
                          : i18n::Format(_("Magenergia %s., od"), {number});
}

// The label of the first list of the class's general part without a selection.
std::optional<std::string> UnselectedListOfClass(const ClassEditorFields& f) {
  // The order of these tests decides which list the user is told about when several have no
  // selection. For a main attribute its own list comes before its bounds, because an unknown
  // attribute leaves both bounds at -1 as well.
  if (f.diePosition < 0) return _("Prírastok životov (kocka)");
  if (f.addendPosition < 0) return _("Prírastok životov (oprava)");
  // TRANSLATORS: the list of the fixed hit-point gain of every level after the 9th.
  if (f.gainPosition < 0) return _("po 9.");
  for (int i = 0; i < 2; ++i) {
    if (f.mainAttributePositions[i] < 0) return MainAttributeList(i, Part::Whole);
    if (f.mainMinPositions[i] < 0) return MainAttributeList(i, Part::From);
    if (f.mainMaxPositions[i] < 0) return MainAttributeList(i, Part::To);
  }
  return std::nullopt;
}

// The same of the magic-energy controls.
std::optional<std::string> UnselectedMagicList(const ClassEditorFields& f) {
  // TRANSLATORS: the list of the attribute the magic energy depends on.
  if (f.magicAttributePosition < 0) return _("Závisý od");
  for (int row = 0; row < kMagicRows; ++row) {
    if (f.rowMinPositions[row] < 0) return MagicRowList(row, Part::From);
    if (f.rowMaxPositions[row] < 0) return MagicRowList(row, Part::To);
  }
  return std::nullopt;
}

// Kept apart from the messages because saving and entering the rows report the same faults in
// different words.
enum class RowFault { None, Reversed, Overlap, Gap };

// Each check runs over all rows before the next one starts.
RowFault FindRowFault(const ClassEditorFields& f) {
  for (int row = 0; row < kMagicRows; ++row) {
    if (f.rowMinPositions[row] > f.rowMaxPositions[row]) return RowFault::Reversed;
  }
  for (int row = 0; row + 1 < kMagicRows; ++row) {
    // Equal bounds already overlap, since both ends belong to a row: rows 1-5 and 5-10 are
    // positions 0-4 and 4-9, and 4 >= 4.
    if (f.rowMaxPositions[row] >= f.rowMinPositions[row + 1]) return RowFault::Overlap;
  }
  for (int row = 0; row + 1 < kMagicRows; ++row) {
    // Overlaps are ruled out by now, so a mismatch can only be a hole. Rows 1-5 and 7-10 end at
    // position 4 and go on at 6 instead of 5.
    if (f.rowMinPositions[row + 1] != f.rowMaxPositions[row] + 1) return RowFault::Gap;
  }
  return RowFault::None;
}

// N_ only marks the text for translation; the lookup happens through _() where the message is
// returned, in the language active then.
constexpr const char* kReversedRowMessage =
    N_("Maximály rozsah pre magenergiu je menší ako minimály");

bool TableFalls(const MagicTable& table) {
  for (const MagicRow& row : table) {
    if (RowFalls(row)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> ClassSaveRefusal(const ClassEditorFields& f, MagicChoice magic) {
  // Has to stay first: the comparisons below would treat a -1 as an ordinary low position and
  // could give a misleading reason, or none.
  if (auto label = UnselectedListOfClass(f)) return UnselectedMessage(*label, Purpose::Save);
  if (magic.hasMagic) {
    if (auto label = UnselectedMagicList(f)) return UnselectedMessage(*label, Purpose::Save);
  }

  if (f.name.empty()) return _("Každé povolanie musí mať názov");
  if (f.firstSpecialization.empty() || f.secondSpecialization.empty()) {
    return _("Každé povolanie musí mať  dve špecializácie");
  }
  if (f.firstSpecialization == f.secondSpecialization) {
    return _("Špecializácie musia byt od seba rôzne");
  }
  if (f.mainAttributePositions[0] == f.mainAttributePositions[1]) {
    return _("Každé povolanie musí mať dve RôZNE základné vlastnosti");
  }
  for (int i = 0; i < 2; ++i) {
    if (f.mainMaxPositions[i] < f.mainMinPositions[i]) {
      return _("Maximálna základná vlastnosť je menšia ako minimálna");
    }
  }
  for (int i = 0; i < 2; ++i) {
    // Positions can be subtracted directly because the offset of 1 cancels out. Widths of 5, 10,
    // 15 and 20 are those that RollCount has dice for: positions 9 and 19 mean values 10 to 20,
    // width 10, two dice. Width 0 passes too and is rolled with no dice.
    if ((f.mainMaxPositions[i] - f.mainMinPositions[i]) % 5 != 0) {
      return _("Rozdiel max a min základných vlastností musí byť násobok 5-tich");
    }
  }
  for (int level = 1; level < kMaxLevel; ++level) {
    // Equal neighbours are refused as well, so the all-zero values of a fresh set of fields
    // already fail at the first pair.
    if (f.experienceValues[level - 1] >= f.experienceValues[level]) {
      return _("Skúsenosti musia s rastúcimi úrovnami stúpať");
    }
  }
  if (!magic.hasMagic) return std::nullopt;

  switch (FindRowFault(f)) {
    case RowFault::Reversed:
      return _(kReversedRowMessage);
    case RowFault::Overlap:
      return _(
          "Nasledujuci rozsah pre magenergiu zacína menšou či rovnakou hodnotou ako "
          "predchadzajuci končí");
    case RowFault::Gap:
      return _(
          "Rozsahy magenergie sú nekonzistentne. Cize spolu netvoria jeden interval "
          "(rozmendzie). Niekde sa nachadza diera.");
    case RowFault::None:
      break;
  }
  // The second table counts only when the specializations differ; otherwise the file leaves it
  // out, and a fall in it must not block saving.
  if (TableFalls(f.magicRows[0]) || (magic.bySpecialization && TableFalls(f.magicRows[1]))) {
    return _(kFallingRowMessage);
  }
  return std::nullopt;
}

std::optional<std::string> MagicRowsRefusal(const ClassEditorFields& f) {
  // The energy values themselves are not looked at here; a falling row is found by
  // ClassSaveRefusal.
  if (auto label = UnselectedMagicList(f)) return UnselectedMessage(*label, Purpose::EnterRows);
  switch (FindRowFault(f)) {
    case RowFault::Reversed:
      return _(kReversedRowMessage);
    case RowFault::Overlap:
      return _("Nasledujuci rozsah zacína menšou či rovnakou hodnotou ako predchadzajuci končí");
    case RowFault::Gap:
      return _(
          "Rozsahy sú nekonzistentne. Cize spolu netvoria jeden interval (rozmendzie). "
          "Niekde sa nachadza diera.");
    case RowFault::None:
      break;
  }
  return std::nullopt;
}

bool RowFalls(const MagicRow& row) {
  for (int level = 1; level < kMaxLevel; ++level) {
    // Standing still is allowed, unlike with experience: 3, 3, 4 passes and 4, 3 falls.
    if (row[level - 1] > row[level]) return true;
  }
  return false;
}

std::string MagicRowCaption(const std::string& prefix, int rowNumber,
                            const std::string& attributeLabel, int lowerPosition,
                            int upperPosition) {
  // TRANSLATORS: the caption of one magic-energy row's dialog: the row of the seven, the
  // attribute, the lowest and the highest value of the row.
  const std::string pattern = _("%s/7: %s: od %s do %s");
  // `rowNumber` is shown as given, so it must already count from 1, whereas the bounds are
  // positions and are converted: row 1 with positions 0 and 4 reads "1/7: ...: od 1 do 5".
  return prefix + i18n::Format(pattern, {std::to_string(rowNumber), attributeLabel,
                                         std::to_string(NumberValue(lowerPosition)),
                                         std::to_string(NumberValue(upperPosition))});
}

int NumberValue(int position) {
  // No selection (-1) becomes 0, which NumberPosition turns back into -1, so the round trip keeps
  // it.
  return position + 1;
}

int NumberPosition(int value) {
  // Widened before subtracting, because the lowest 32-bit value minus 1 would overflow an int.
  return InList(static_cast<std::int64_t>(value) - 1, kNumberItemCount);
}

ClassRules ClassFromFields(const ClassEditorFields& f, MagicChoice magic) {
  ClassRules rules;
  rules.name = f.name;
  rules.specializationNames = {f.firstSpecialization, f.secondSpecialization};
  rules.hitDieSides = f.diePosition == 1 ? 10 : 6;
  // Positions 0 to 10 stand for -5 to +5; FieldsFromClass adds the 5 back.
  rules.hitPointAddend = f.addendPosition - 5;
  rules.fixedHitPointGain = f.gainPosition + 1;
  rules.mainAttributes = f.mainAttributePositions;
  for (int i = 0; i < 2; ++i) {
    const int attribute = f.mainAttributePositions[i];
    // An unselected attribute is -1 and would index outside the bound arrays. Attributes that are
    // not main ones keep the bounds a new ClassRules starts with.
    if (!IsAttribute(attribute)) continue;
    rules.attributeMin[attribute] = NumberValue(f.mainMinPositions[i]);
    rules.attributeMax[attribute] = NumberValue(f.mainMaxPositions[i]);
  }
  rules.experience = f.experienceValues;
  rules.hasMagicEnergy = magic.hasMagic ? 1 : 0;
  rules.magicBySpecialization = magic.bySpecialization ? 1 : 0;
  // The magic fields are filled in even without magic energy; WriteClassBody decides by the flags
  // what reaches the file.
  rules.magicAttribute = f.magicAttributePosition;
  for (int row = 0; row < kMagicRows; ++row) {
    rules.magicRangeMin[row] = NumberValue(f.rowMinPositions[row]);
    rules.magicRangeMax[row] = NumberValue(f.rowMaxPositions[row]);
  }
  rules.magicEnergyTable = f.magicRows;
  rules.notes = f.notes;
  return rules;
}

ClassEditorFields FieldsFromClass(const ClassRules& rules) {
  ClassEditorFields f;
  f.name = rules.name;
  f.firstSpecialization = rules.specializationNames[0];
  f.secondSpecialization = rules.specializationNames[1];
  // Anything but 10 sides shows as "k6", so unlike the other lists this one always ends up with a
  // selection.
  f.diePosition = InList(rules.hitDieSides == 10 ? 1 : 0, kDieItemCount);
  f.addendPosition = InList(static_cast<std::int64_t>(rules.hitPointAddend) + 5, kAddendItemCount);
  f.gainPosition = InList(static_cast<std::int64_t>(rules.fixedHitPointGain) - 1, kGainItemCount);
  for (int i = 0; i < 2; ++i) {
    const int attribute = rules.mainAttributes[i];
    f.mainAttributePositions[i] = InList(attribute, kAttributeCount);
    if (!IsAttribute(attribute)) {
      // Without a valid attribute there are no bounds to look up, so both lists stay unselected
      // and saving is refused until the user picks.
      f.mainMinPositions[i] = f.mainMaxPositions[i] = -1;
      continue;
    }
    f.mainMinPositions[i] = NumberPosition(rules.attributeMin[attribute]);
    f.mainMaxPositions[i] = NumberPosition(rules.attributeMax[attribute]);
  }
  f.experienceValues = rules.experience;
  f.magicAttributePosition = InList(rules.magicAttribute, kAttributeCount);
  for (int row = 0; row < kMagicRows; ++row) {
    f.rowMinPositions[row] = NumberPosition(rules.magicRangeMin[row]);
    f.rowMaxPositions[row] = NumberPosition(rules.magicRangeMax[row]);
  }
  f.magicRows = rules.magicEnergyTable;
  f.notes = rules.notes;
  return f;
}

MagicChoice MagicChoiceOf(const ClassRules& rules) {
  // Any nonzero flag counts as set, and ClassFromFields writes it back as 1, so a loaded 2 does
  // not survive a save.
  return {rules.hasMagicEnergy != 0, rules.magicBySpecialization != 0};
}

std::variant<std::string, UnencodableText> ClassEditorFileBytes(const ClassEditorFields& fields,
                                                                MagicChoice magic) {
  ByteWriter writer;
  // Name and notes are passed separately because WriteClassBody takes them from its arguments, not
  // from the record.
  WriteClassBody(writer, ClassFromFields(fields, magic), fields.name, fields.notes);
  if (!writer.ok()) return *writer.failure();
  return writer.bytes();
}

}  // namespace quelmar
