#pragma once
// The text export: the character sheet as a file.

#include <string>
#include <string_view>
#include <variant>

#include "core/ByteIO.h"

namespace quelmar {

// The export's extension; its filter's label is the dialog's.
inline constexpr std::string_view kTextFileExtension = "txt";

// The file's bytes: the sheet in Windows-1250 with its CR LF line ends, nothing added. A sheet
// with characters that have no Windows-1250 form is refused, naming its first such line.
std::variant<std::string, UnencodableText> SheetFileBytes(std::string_view sheet);

}  // namespace quelmar
