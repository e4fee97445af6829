#include "classes/ClassFile.h"

#include <cstdint>
#include <utility>

namespace quelmar {
namespace {

constexpr int kDieCodeK6 = 0;
constexpr int kDieCodeK10 = 1;

// A hand-built record may hold values at the ends of the integer range; the shift to a code
// wraps there instead of overflowing.
int Shifted(std::int32_t code, int by) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(code) +
                                   static_cast<std::uint32_t>(by));
}

namespace envelope = class_envelope;

// A value stored as a code `by` below it, checked once it is a value.
int ReadShifted(ByteReader& reader, int by, FieldBounds bounds) {
  const std::int64_t value = std::int64_t{reader.Int32()} + by;
  if (!bounds.Holds(value)) {
    reader.Fail();
    return 0;
  }
  return static_cast<int>(value);
}

bool IsAttribute(std::int32_t index) {
  return index >= 0 && index < kAttributeCount;
}

// Reads an attribute index and fails the reader on anything that could not index an array.
int ReadAttribute(ByteReader& reader) {
  const std::int32_t index = reader.Int32();
  if (!IsAttribute(index)) {
    reader.Fail();
    return 0;
  }
  return index;
}

void ReadTable(ByteReader& reader, MagicTable& table) {
  for (MagicRow& row : table) {
    for (int& value : row) value = reader.Int32(envelope::kMagicEnergy);
  }
}

void WriteTable(ByteWriter& writer, const MagicTable& table) {
  for (const MagicRow& row : table) {
    for (const int value : row) writer.Int32(value);
  }
}

void ReadFields(ByteReader& reader, ClassRules& rules) {
  rules.name = reader.Text(envelope::kNameBytes);
  rules.specializationNames[0] = reader.Text(envelope::kNameBytes);
  rules.specializationNames[1] = reader.Text(envelope::kNameBytes);
  rules.hitPointAddend = ReadShifted(reader, -5, envelope::kHitPointAddend);
  rules.hitDieSides = reader.Int32() != kDieCodeK6 ? 10 : 6;
  rules.fixedHitPointGain = ReadShifted(reader, 1, envelope::kFixedHitPointGain);

  // The bounds are stored as positions in the editor's lists, one below the value.
  for (int& attribute : rules.mainAttributes) {
    attribute = ReadAttribute(reader);
    rules.attributeMax[attribute] = ReadShifted(reader, 1, envelope::kAttributeBound);
    rules.attributeMin[attribute] = ReadShifted(reader, 1, envelope::kAttributeBound);
  }

  for (int& value : rules.experience) value = reader.Int32(envelope::kExperience);

  rules.hasMagicEnergy = reader.Int32();
  if (rules.hasMagicEnergy != 0) {
    rules.magicBySpecialization = reader.Int32();
    ReadTable(reader, rules.magicEnergyTable[0]);
    if (rules.magicBySpecialization != 0) ReadTable(reader, rules.magicEnergyTable[1]);
    // Unlike the main-attribute bounds, the row bounds are attribute values as they stand.
    for (int row = 0; row < kMagicRows; ++row) {
      rules.magicRangeMin[row] = reader.Int32(envelope::kMagicRangeBound);
      rules.magicRangeMax[row] = reader.Int32(envelope::kMagicRangeBound);
    }
    rules.magicAttribute = ReadAttribute(reader);
  }
  rules.notes = reader.Text(envelope::kNotesBytes);
}

// A slot holds only indices a reader accepted; the guard keeps a hand-built record harmless.
int BoundCode(const std::array<int, kAttributeCount>& bounds, int attribute) {
  return Shifted(IsAttribute(attribute) ? bounds[attribute] : -1, -1);
}

}  // namespace

ClassReadResult ReadClassBody(ByteReader& reader, ClassRules& slot) {
  const VersionInfo version = reader.VersionField();
  if (!reader.ok()) return {ClassReadResult::Status::Damaged, {}};
  if (!version.matches) return {ClassReadResult::Status::WrongVersion, version.text};

  // Magic fields the file leaves out come from the slot as it was; no main attribute of an
  // earlier class may survive, though.
  ClassRules read = slot;
  read.attributeMin.fill(-1);
  read.attributeMax.fill(-1);
  ReadFields(reader, read);
  if (!reader.ok()) return {ClassReadResult::Status::Damaged, {}};
  slot = std::move(read);
  return {};
}

void WriteClassBody(ByteWriter& writer, const ClassRules& rules, std::string_view name,
                    std::string_view notes) {
  writer.VersionField();
  writer.Text(name, envelope::kNameBytes);
  writer.Text(rules.specializationNames[0], envelope::kNameBytes);
  writer.Text(rules.specializationNames[1], envelope::kNameBytes);
  writer.Int32(Shifted(rules.hitPointAddend, 5));
  writer.Int32(rules.hitDieSides == 10 ? kDieCodeK10 : kDieCodeK6);
  writer.Int32(Shifted(rules.fixedHitPointGain, -1));
  for (const int attribute : rules.mainAttributes) {
    writer.Int32(attribute);
    writer.Int32(BoundCode(rules.attributeMax, attribute));
    writer.Int32(BoundCode(rules.attributeMin, attribute));
  }
  for (const int value : rules.experience) writer.Int32(value);

  writer.Int32(rules.hasMagicEnergy);
  if (rules.hasMagicEnergy != 0) {
    writer.Int32(rules.magicBySpecialization);
    WriteTable(writer, rules.magicEnergyTable[0]);
    if (rules.magicBySpecialization != 0) WriteTable(writer, rules.magicEnergyTable[1]);
    for (int row = 0; row < kMagicRows; ++row) {
      writer.Int32(rules.magicRangeMin[row]);
      writer.Int32(rules.magicRangeMax[row]);
    }
    writer.Int32(rules.magicAttribute);
  }
  writer.Text(notes, envelope::kNotesBytes);
}

std::variant<std::string, ClassWriteError> ExtractClass(const ClassTable& table, int slot,
                                                        std::string_view name) {
  const ClassRules& rules = table[slot];
  ByteWriter writer;
  WriteClassBody(writer, rules, name, slot == kCustomClassSlot ? rules.notes : kBuiltinClassNotes);
  if (!writer.ok()) return *writer.failure();
  return writer.bytes();
}

}  // namespace quelmar
