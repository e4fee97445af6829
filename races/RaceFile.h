#pragma once
// The .race file: one race body behind a version field. A hero file embeds the same body, so
// the reader and writer work on a ByteReader/ByteWriter positioned anywhere in a larger file.

#include <string>
#include <string_view>
#include <variant>

#include "core/ByteIO.h"
#include "races/RaceRules.h"

namespace quelmar {

// File dialog settings of every dialog that opens or saves a race.
inline constexpr std::string_view kRaceFileExtension = "race";

// Notes written for an extracted built-in race, which has none of its own.
inline constexpr std::string_view kBuiltinRaceNotes = "Zdroj: Altar\r\nOficiálna rasa DrD";

// Size code written for a size class that is none of kSizeClassCodes (only the untouched
// custom slot's "X"); readers leave the size class alone for it.
inline constexpr int kUnknownSizeCode = 6;

// What a race body may hold. It takes in every value the race editor offers and the hand-made
// values beyond its lists that a user may well type into a file (a movement of 25, a correction
// of +9, a range whose minimum lies above its maximum, an unknown size code or perception kind),
// and keeps every rule computation on the race far inside 32 bits. A reader refuses a body with
// any value outside it as damaged; the writers refuse a text too long for it.
namespace race_envelope {
inline constexpr std::size_t kNameBytes = 4096;
inline constexpr std::size_t kNotesBytes = kMaxTextBytes;  // 1 MiB
inline constexpr FieldBounds kAttributeBound{0, 99};       // attributeMin and attributeMax
inline constexpr FieldBounds kCorrection{-99, 99};
inline constexpr FieldBounds kMovement{0, 99};
inline constexpr FieldBounds kAlignmentCode{0, kAlignmentCount - 1};
inline constexpr FieldBounds kHeight{0, 10'000};  // heightMin and heightMax
inline constexpr FieldBounds kWeight{0, 1'000'000};
inline constexpr FieldBounds kPerceptionBonus{-100, 100};
// Size codes and perception kinds have a meaning for every value (no size, no bonus).
}  // namespace race_envelope

// What a body stores before its perception bonus; no value follows PerceptionNone.
enum PerceptionBonusKind : int {
  PerceptionObjects = 0,
  PerceptionMechanisms = 1,
  PerceptionNone = 2,
};

using RaceReadResult = BodyReadResult;

// Reads a body starting at its version field into `slot` (the custom race). The slot changes
// only when the whole body was read and lies within race_envelope; then the reader stands right
// after the notes. After a wrong version the caller must stop reading the input.
RaceReadResult ReadRaceBody(ByteReader& reader, RaceRules& slot);

// Writes a whole body, version field first, with `name` and `notes` in place of the race's own.
// A text without a Windows-1250 form, or longer than race_envelope allows, makes the writer fail
// (see ByteWriter::failure).
void WriteRaceBody(ByteWriter& writer, const RaceRules& race, std::string_view name,
                   std::string_view notes);

using RaceWriteError = UnencodableText;

// The bytes of a .race file for table slot `slot` (0-7) under `name` (the hero's raceName). A
// built-in race gets kBuiltinRaceNotes, the custom slot its own notes.
std::variant<std::string, RaceWriteError> ExtractRace(const RaceTable& table, int slot,
                                                      std::string_view name);

}  // namespace quelmar
