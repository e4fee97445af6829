#pragma once
// The .class file: one class body behind a version field. A hero file embeds the same body, so
// the reader and writer work on a ByteReader/ByteWriter positioned anywhere in a larger file.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "classes/ClassRules.h"
#include "core/ByteIO.h"

namespace quelmar {

// File dialog settings of every dialog that opens or saves a class.
inline constexpr std::string_view kClassFileExtension = "class";

// Notes written for an extracted built-in class, which has none of its own.
inline constexpr std::string_view kBuiltinClassNotes = "Zdroj: Altar\r\nOficiálne povolanie DrD";

// What a class body may hold, in the record's values (the file stores some as codes). It takes
// in every value the class editor can write, and a row bound of -1 (a list left without a
// selection, from editors that store list positions), and keeps every rule computation on the
// class far inside 32 bits. A reader refuses a body with
// any value outside it as damaged; the writers refuse a text too long for it.
namespace class_envelope {
inline constexpr std::size_t kNameBytes = 4096;            // the name and each specialization
inline constexpr std::size_t kNotesBytes = kMaxTextBytes;  // 1 MiB
inline constexpr FieldBounds kHitPointAddend{-99, 99};
inline constexpr FieldBounds kFixedHitPointGain{0, 99};
inline constexpr FieldBounds kAttributeBound{0, 99};  // a main attribute's minimum and maximum
// Only shown, never computed with, so any value a file holds is taken.
inline constexpr FieldBounds kExperience{INT32_MIN, INT32_MAX};
inline constexpr FieldBounds kMagicEnergy{INT32_MIN, INT32_MAX};  // -1: none at that level
inline constexpr FieldBounds kMagicRangeBound{-1, 99};
// Attribute indices are 0-4; the die code and both flags have a meaning for every value.
}  // namespace class_envelope

using ClassReadResult = BodyReadResult;

// Reads a body starting at its version field into `slot` (the custom class). The slot changes
// only when the whole body was read and lies within class_envelope; then the reader stands right
// after the notes. A body without magic energy leaves the slot's magic fields as they were, one
// with a single table the second table. After a wrong version the caller must stop reading the
// input.
ClassReadResult ReadClassBody(ByteReader& reader, ClassRules& slot);

// Writes a whole body, version field first, with `name` and `notes` in place of the class's
// own. The flags are written as held, the magic section only when the class has magic energy.
// A text without a Windows-1250 form, or longer than class_envelope allows, makes the writer
// fail (see ByteWriter::failure).
void WriteClassBody(ByteWriter& writer, const ClassRules& rules, std::string_view name,
                    std::string_view notes);

using ClassWriteError = UnencodableText;

// The bytes of a .class file for table slot `slot` (0-5) under `name` (the hero's className).
// A built-in class gets kBuiltinClassNotes, the custom slot its own notes.
std::variant<std::string, ClassWriteError> ExtractClass(const ClassTable& table, int slot,
                                                        std::string_view name);

}  // namespace quelmar
