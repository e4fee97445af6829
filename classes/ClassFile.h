#pragma once
// The .class file: one class body behind a version field. A hero file embeds the same body, so
// the reader and writer work on a ByteReader/ByteWriter positioned anywhere in a larger file.

#include <string>
#include <string_view>
#include <variant>

#include "classes/ClassRules.h"
#include "core/ByteIO.h"

namespace quelmar {

// File dialog settings of every dialog that opens or saves a class.
inline constexpr std::string_view kClassFileFilter = "Súbor s povolaním (*.class)|*.class||";
inline constexpr std::string_view kClassFileExtension = "class";

// Notes written for an extracted built-in class, which has none of its own.
inline constexpr std::string_view kBuiltinClassNotes = "Zdroj: Altar\r\nOficiálne povolanie DrD";

using ClassReadResult = BodyReadResult;

// Reads a body starting at its version field into `slot` (the custom class). The slot changes
// only when the whole body was read and valid; then the reader stands right after the notes.
// A body without magic energy leaves the slot's magic fields as they were, one with a single
// table the second table. After a wrong version the caller must stop reading the input.
ClassReadResult ReadClassBody(ByteReader& reader, ClassRules& slot);

// Writes a whole body, version field first, with `name` and `notes` in place of the class's
// own. The flags are written as held, the magic section only when the class has magic energy.
// A text without a Windows-1250 form makes the writer fail (see ByteWriter::failedText).
void WriteClassBody(ByteWriter& writer, const ClassRules& rules, std::string_view name,
                    std::string_view notes);

using ClassWriteError = UnencodableText;

// The bytes of a .class file for table slot `slot` (0-5) under `name` (the hero's className).
// A built-in class gets kBuiltinClassNotes, the custom slot its own notes.
std::variant<std::string, ClassWriteError> ExtractClass(const ClassTable& table, int slot,
                                                        std::string_view name);

}  // namespace quelmar
