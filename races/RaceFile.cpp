/*
 * Reads and writes the race body shared by race files and hero files. ReadFields and WriteRaceBody
 * must handle the same fields in the same order, since nothing in the body names them.
 * ReadRaceBody wraps the reading in a version check and a working copy, and ExtractRace wraps the
 * writing for a file of its own.
 */
#include "races/RaceFile.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace quelmar {
namespace {

namespace envelope = race_envelope;

// Does not stop at a failure; the caller must check reader.ok() before using anything stored in
// `race`.
void ReadFields(ByteReader& reader, RaceRules& race) {
  race.name = reader.Text(envelope::kNameBytes);
  for (const int a : kFileAttributeOrder) {
    race.attributeMin[a] = reader.Int32(envelope::kAttributeBound);
    race.attributeMax[a] = reader.Int32(envelope::kAttributeBound);
  }
  for (const int a : kFileAttributeOrder) {
    race.attributeCorrection[a] = reader.Int32(envelope::kCorrection);
  }
  race.baseMovement = reader.Int32(envelope::kMovement);
  for (int& code : race.alignmentByRoll) code = reader.Int32(envelope::kAlignmentCode);
  race.heightMin = reader.Int32(envelope::kHeight);
  race.heightMax = reader.Int32(envelope::kHeight);
  race.weightMin = reader.Int32(envelope::kWeight);
  race.weightMax = reader.Int32(envelope::kWeight);

  // An unknown code keeps what the slot had, so a race without a size shows the last one.
  const std::int32_t sizeCode = reader.Int32();
  // Guards the array index as well: code 6, written for an unknown size, fails the test and leaves
  // `sizeClass` alone.
  if (sizeCode >= 0 && sizeCode < static_cast<std::int32_t>(kSizeClassCodes.size())) {
    race.sizeClass = std::string(kSizeClassCodes[sizeCode]);
  }

  switch (reader.Int32()) {
    case PerceptionObjects:
      race.perceptionBonusObjects = reader.Int32(envelope::kPerceptionBonus);
      // `race` starts as a copy of the old slot, so the other bonus has to be cleared or the
      // previous race's would remain.
      race.perceptionBonusMechanisms = 0;
      break;
    case PerceptionMechanisms:
      race.perceptionBonusMechanisms = reader.Int32(envelope::kPerceptionBonus);
      race.perceptionBonusObjects = 0;
      break;
    // PerceptionNone and unknown kinds are not followed by a number; reading one here would shift
    // the notes that come next.
    default:
      race.perceptionBonusObjects = 0;
      race.perceptionBonusMechanisms = 0;
      break;
  }

  race.notes = reader.Text(envelope::kNotesBytes);
}

int SizeCode(const std::string& sizeClass) {
  const auto found = std::find(kSizeClassCodes.begin(), kSizeClassCodes.end(), sizeClass);
  if (found == kSizeClassCodes.end()) return kUnknownSizeCode;
  return static_cast<int>(found - kSizeClassCodes.begin());
}

}  // namespace

RaceReadResult ReadRaceBody(ByteReader& reader, RaceRules& slot) {
  const VersionInfo version = reader.VersionField();
  // Checked before `matches`, so a version field that could not be read counts as damage and not
  // as another version.
  if (!reader.ok()) return {RaceReadResult::Status::Damaged, {}};
  if (!version.matches) return {RaceReadResult::Status::WrongVersion, version.text};

  // Fields the file does not set (an unknown size code) come from the slot as it was.
  RaceRules read = slot;
  ReadFields(reader, read);
  if (!reader.ok()) return {RaceReadResult::Status::Damaged, {}};
  // Reached only after a complete read, so a body cut off halfway leaves the slot as it was.
  slot = std::move(read);
  return {};
}

void WriteRaceBody(ByteWriter& writer, const RaceRules& race, std::string_view name,
                   std::string_view notes) {
  writer.VersionField();
  writer.Text(name, envelope::kNameBytes);
  for (const int a : kFileAttributeOrder) {
    writer.Int32(race.attributeMin[a]);
    writer.Int32(race.attributeMax[a]);
  }
  for (const int a : kFileAttributeOrder) writer.Int32(race.attributeCorrection[a]);
  writer.Int32(race.baseMovement);
  for (const int code : race.alignmentByRoll) writer.Int32(code);
  writer.Int32(race.heightMin);
  writer.Int32(race.heightMax);
  writer.Int32(race.weightMin);
  writer.Int32(race.weightMax);
  writer.Int32(SizeCode(race.sizeClass));
  // Mirrors the switch in ReadFields: a bonus of +5 to mechanisms is written as 1, 5, and no bonus
  // as a lone 2. If both are set, only the one for objects is stored.
  if (race.perceptionBonusObjects != 0) {
    writer.Int32(PerceptionObjects);
    writer.Int32(race.perceptionBonusObjects);
  } else if (race.perceptionBonusMechanisms != 0) {
    writer.Int32(PerceptionMechanisms);
    writer.Int32(race.perceptionBonusMechanisms);
  } else {
    writer.Int32(PerceptionNone);
  }
  writer.Text(notes, envelope::kNotesBytes);
}

std::variant<std::string, RaceWriteError> ExtractRace(const RaceTable& table, int slot,
                                                      std::string_view name) {
  // `slot` is used as an index without a range check, so the caller must pass a valid one.
  const RaceRules& race = table[slot];
  ByteWriter writer;
  WriteRaceBody(writer, race, name, slot == kCustomRaceSlot ? race.notes : kBuiltinRaceNotes);
  // Any failed write shows up here, so a caller gets either the whole file or the text that could
  // not be written.
  if (!writer.ok()) return *writer.failure();
  return writer.bytes();
}

}  // namespace quelmar
