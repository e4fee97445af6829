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
inline constexpr std::string_view kRaceFileFilter = "Súbor s rasou (*.race)|*.race||";
inline constexpr std::string_view kRaceFileExtension = "race";

// Notes written for an extracted built-in race, which has none of its own.
inline constexpr std::string_view kBuiltinRaceNotes = "Zdroj: Altar\r\nOficiálna rasa DrD";

// Size code written for a size class that is none of kSizeClassCodes (only the untouched
// custom slot's "X"); readers leave the size class alone for it.
inline constexpr int kUnknownSizeCode = 6;

using RaceReadResult = BodyReadResult;

// Reads a body starting at its version field into `slot` (the custom race). The slot changes
// only when the whole body was read; then the reader stands right after the notes. After a
// wrong version the caller must stop reading the input.
RaceReadResult ReadRaceBody(ByteReader& reader, RaceRules& slot);

// Writes a whole body, version field first, with `name` and `notes` in place of the race's own.
// A text without a Windows-1250 form makes the writer fail (see ByteWriter::failedText).
void WriteRaceBody(ByteWriter& writer, const RaceRules& race, std::string_view name,
                   std::string_view notes);

using RaceWriteError = UnencodableText;

// The bytes of a .race file for table slot `slot` (0-7) under `name` (the hero's raceName). A
// built-in race gets kBuiltinRaceNotes, the custom slot its own notes.
std::variant<std::string, RaceWriteError> ExtractRace(const RaceTable& table, int slot,
                                                      std::string_view name);

}  // namespace quelmar
