/*
 * Decides whether an edited class may be saved and translates between the editor's list positions
 * and the values of a class record. FieldsFromClass turns a loaded value that its list does not
 * offer into -1; ClassSaveRefusal and MagicRowsRefusal look for those -1s first, because the later
 * comparisons only make sense on real positions. ClassFromFields goes the other way, and
 * ClassEditorFileBytes hands its result to the class file writer. That last step repeats none of
 * the checks, so a caller runs ClassSaveRefusal before it.
 */
#include "classes/ClassEditorRules.h"

#include <cstdint>

#include "classes/ClassFile.h"

namespace quelmar {
namespace {

constexpr int kDieItemCount = 2;      // "k6", "k10"
constexpr int kAddendItemCount = 11;  // "-5" to "+5"
constexpr int kGainItemCount = 4;     // "1" to "4"

// The position `code` would select in a list of `count` items; -1 when it selects none. Wide
// arithmetic, since a hand-made file may hold any 32-bit value.
int InList(std::int64_t code, int count) {
  // The range test comes before the narrowing cast, so the cast cannot lose anything. With a count
  // of 11, code 10 gives 10, while 11 and -1 both give -1.
  return code >= 0 && code < count ? static_cast<int>(code) : -1;
}

bool IsAttribute(int index) {
  return index >= 0 && index < kAttributeCount;
}

// Saving and "Generuj" say what the user has to do before trying again.
enum class Purpose { Save, EnterRows };

std::string UnselectedMessage(const std::string& label, Purpose purpose) {
  return "V zozname \"" + label +
         "\" nie je vybraná žiadna položka: súbor obsahoval hodnotu, ktorú zoznam neponúka. " +
         (purpose == Purpose::Save ? "Vyber ju, povolanie sa zatiaľ neuložilo."
                                   : "Vyber ju a potom zadaj magenergiu.");
}

std::string MainAttributeList(int which, const char* part) {
  return std::to_string(which + 1) + ". hlavná vlastnosť" + part;
}

std::string MagicRowList(int row, const char* part) {
  return "Magenergia " + std::to_string(row + 1) + "." + part;
}

// The label of the first list of the class's general part without a selection.
std::optional<std::string> UnselectedListOfClass(const ClassEditorFields& f) {
  if (f.diePosition < 0) return "Prírastok životov (kocka)";
  if (f.addendPosition < 0) return "Prírastok životov (oprava)";
  if (f.gainPosition < 0) return "po 9.";
  for (int i = 0; i < 2; ++i) {
    if (f.mainAttributePositions[i] < 0) return MainAttributeList(i, "");
    if (f.mainMinPositions[i] < 0) return MainAttributeList(i, ", od");
    if (f.mainMaxPositions[i] < 0) return MainAttributeList(i, ", do");
  }
  return std::nullopt;
}

// The same of the magic-energy controls.
std::optional<std::string> UnselectedMagicList(const ClassEditorFields& f) {
  if (f.magicAttributePosition < 0) return "Závisý od";
  for (int row = 0; row < kMagicRows; ++row) {
    if (f.rowMinPositions[row] < 0) return MagicRowList(row, ", od");
    if (f.rowMaxPositions[row] < 0) return MagicRowList(row, ", do");
  }
  return std::nullopt;
}

enum class RowFault { None, Reversed, Overlap, Gap };

// Each check runs over all rows before the next one starts.
RowFault FindRowFault(const ClassEditorFields& f) {
  for (int row = 0; row < kMagicRows; ++row) {
    if (f.rowMinPositions[row] > f.rowMaxPositions[row]) return RowFault::Reversed;
  }
  // No row is reversed by now, so comparing each row's end with the next row's start is enough to
  // order the whole table. Sharing a position already overlaps: a row ending at 4 and the next
  // starting at 4 fail.
  for (int row = 0; row + 1 < kMagicRows; ++row) {
    if (f.rowMaxPositions[row] >= f.rowMinPositions[row + 1]) return RowFault::Overlap;
  }
  // With overlaps ruled out, the next start lies above this end, so anything but end + 1 is a gap.
  // After a row ending at 4, a start at 5 passes and 6 fails.
  for (int row = 0; row + 1 < kMagicRows; ++row) {
    if (f.rowMinPositions[row + 1] != f.rowMaxPositions[row] + 1) return RowFault::Gap;
  }
  return RowFault::None;
}

constexpr const char* kReversedRowMessage = "Maximály rozsah pre magenergiu je menší ako minimály";

bool TableFalls(const MagicTable& table) {
  for (const MagicRow& row : table) {
    if (RowFalls(row)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> ClassSaveRefusal(const ClassEditorFields& f, MagicChoice magic) {
  if (auto label = UnselectedListOfClass(f)) return UnselectedMessage(*label, Purpose::Save);
  if (magic.hasMagic) {
    if (auto label = UnselectedMagicList(f)) return UnselectedMessage(*label, Purpose::Save);
  }

  if (f.name.empty()) return "Každé povolanie musí mať názov";
  if (f.firstSpecialization.empty() || f.secondSpecialization.empty()) {
    return "Každé povolanie musí mať  dve špecializácie";
  }
  if (f.firstSpecialization == f.secondSpecialization) {
    return "Špecializácie musia byt od seba rôzne";
  }
  // Both positions are real selections here; two lists without one would otherwise compare equal
  // as -1.
  if (f.mainAttributePositions[0] == f.mainAttributePositions[1]) {
    return "Každé povolanie musí mať dve RôZNE základné vlastnosti";
  }
  for (int i = 0; i < 2; ++i) {
    if (f.mainMaxPositions[i] < f.mainMinPositions[i]) {
      return "Maximálna základná vlastnosť je menšia ako minimálna";
    }
  }
  // Positions can stand in for values, as both are one below their value and the shift cancels
  // out. Positions 7 and 17 differ by 10 and pass, 7 and 16 differ by 9 and fail; equal bounds
  // pass with 0.
  for (int i = 0; i < 2; ++i) {
    if ((f.mainMaxPositions[i] - f.mainMinPositions[i]) % 5 != 0) {
      return "Rozdiel max a min základných vlastností musí byť násobok 5-tich";
    }
  }
  // Equal neighbours are refused as well, so the all-zero defaults fail at the first comparison.
  for (int level = 1; level < kMaxLevel; ++level) {
    if (f.experienceValues[level - 1] >= f.experienceValues[level]) {
      return "Skúsenosti musia s rastúcimi úrovnami stúpať";
    }
  }
  if (!magic.hasMagic) return std::nullopt;

  switch (FindRowFault(f)) {
    case RowFault::Reversed:
      return kReversedRowMessage;
    case RowFault::Overlap:
      return "Nasledujuci rozsah pre magenergiu zacína menšou či rovnakou hodnotou ako "
             "predchadzajuci končí";
    case RowFault::Gap:
      return "Rozsahy magenergie sú nekonzistentne. Cize spolu netvoria jeden interval "
             "(rozmendzie). Niekde sa nachadza diera.";
    case RowFault::None:
      break;
  }
  // The second table counts only when it will be written; falling values left in it are otherwise
  // ignored.
  if (TableFalls(f.magicRows[0]) || (magic.bySpecialization && TableFalls(f.magicRows[1]))) {
    return kFallingRowMessage;
  }
  return std::nullopt;
}

std::optional<std::string> MagicRowsRefusal(const ClassEditorFields& f) {
  // The row values are not examined, as they are about to be typed; ClassSaveRefusal tests them
  // for falling.
  if (auto label = UnselectedMagicList(f)) return UnselectedMessage(*label, Purpose::EnterRows);
  switch (FindRowFault(f)) {
    case RowFault::Reversed:
      return kReversedRowMessage;
    case RowFault::Overlap:
      return "Nasledujuci rozsah zacína menšou či rovnakou hodnotou ako predchadzajuci končí";
    case RowFault::Gap:
      return "Rozsahy sú nekonzistentne. Cize spolu netvoria jeden interval (rozmendzie). "
             "Niekde sa nachadza diera.";
    case RowFault::None:
      break;
  }
  return std::nullopt;
}

bool RowFalls(const MagicRow& row) {
  // Equal neighbours pass, and -1 (none) sorts below zero, so a row starting -1, -1, 3, 3, 5 is
  // accepted so far, while 3 followed by -1 falls.
  for (int level = 1; level < kMaxLevel; ++level) {
    if (row[level - 1] > row[level]) return true;
  }
  return false;
}

std::string MagicRowCaption(const std::string& prefix, int rowNumber,
                            const std::string& attributeLabel, int lowerPosition,
                            int upperPosition) {
  // Row 2 with positions 4 and 9 reads "2/7: ", the label, then ": od 5 do 10". The 7 is plain
  // text and has to follow kMagicRows.
  return prefix + std::to_string(rowNumber) + "/7: " + attributeLabel + ": od " +
         std::to_string(NumberValue(lowerPosition)) + " do " +
         std::to_string(NumberValue(upperPosition));
}

// No selection, -1, becomes 0, which NumberPosition turns back into -1, so a missing selection
// survives a trip through the record.
int NumberValue(int position) {
  return position + 1;
}

int NumberPosition(int value) {
  // Widened before the subtraction, because the lowest int minus 1 would overflow. 1 gives 0 and
  // 25 gives 24; 0 and 26 give -1.
  return InList(static_cast<std::int64_t>(value) - 1, kNumberItemCount);
}

ClassRules ClassFromFields(const ClassEditorFields& f, MagicChoice magic) {
  ClassRules rules;
  rules.name = f.name;
  rules.specializationNames = {f.firstSpecialization, f.secondSpecialization};
  rules.hitDieSides = f.diePosition == 1 ? 10 : 6;
  rules.hitPointAddend = f.addendPosition - 5;
  rules.fixedHitPointGain = f.gainPosition + 1;
  rules.mainAttributes = f.mainAttributePositions;
  for (int i = 0; i < 2; ++i) {
    const int attribute = f.mainAttributePositions[i];
    // Without a selection there is no slot to write. Attributes that are not chosen keep the
    // record's default bounds of -1.
    if (!IsAttribute(attribute)) continue;
    rules.attributeMin[attribute] = NumberValue(f.mainMinPositions[i]);
    rules.attributeMax[attribute] = NumberValue(f.mainMaxPositions[i]);
  }
  rules.experience = f.experienceValues;
  rules.hasMagicEnergy = magic.hasMagic ? 1 : 0;
  rules.magicBySpecialization = magic.bySpecialization ? 1 : 0;
  rules.magicAttribute = f.magicAttributePosition;
  for (int row = 0; row < kMagicRows; ++row) {
    rules.magicRangeMin[row] = NumberValue(f.rowMinPositions[row]);
    rules.magicRangeMax[row] = NumberValue(f.rowMaxPositions[row]);
  }
  // Both tables are copied whatever the check boxes say, so rows typed earlier are still in the
  // record when a file without magic energy is read over it.
  rules.magicEnergyTable = f.magicRows;
  rules.notes = f.notes;
  return rules;
}

ClassEditorFields FieldsFromClass(const ClassRules& rules) {
  ClassEditorFields f;
  f.name = rules.name;
  f.firstSpecialization = rules.specializationNames[0];
  f.secondSpecialization = rules.specializationNames[1];
  f.diePosition = InList(rules.hitDieSides == 10 ? 1 : 0, kDieItemCount);
  // Widened before the addition to avoid overflow near the top of int. An addend of 7 becomes 12,
  // outside the 11 items, and leaves the list unselected.
  f.addendPosition = InList(static_cast<std::int64_t>(rules.hitPointAddend) + 5, kAddendItemCount);
  f.gainPosition = InList(static_cast<std::int64_t>(rules.fixedHitPointGain) - 1, kGainItemCount);
  for (int i = 0; i < 2; ++i) {
    const int attribute = rules.mainAttributes[i];
    f.mainAttributePositions[i] = InList(attribute, kAttributeCount);
    if (!IsAttribute(attribute)) {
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
  return {rules.hasMagicEnergy != 0, rules.magicBySpecialization != 0};
}

std::variant<std::string, UnencodableText> ClassEditorFileBytes(const ClassEditorFields& fields,
                                                                MagicChoice magic) {
  ByteWriter writer;
  WriteClassBody(writer, ClassFromFields(fields, magic), fields.name, fields.notes);
  // A refused text shows up only here, after the whole body was attempted; failure() is
  // dereferenced once ok() has said no.
  if (!writer.ok()) return *writer.failure();
  return writer.bytes();
}

}  // namespace quelmar
