#pragma once
// The one place where text crosses between the program (UTF-8) and its files (Windows-1250).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelmar {

// Every byte has a form, so any file reads; the five bytes Windows-1250 leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) become the control characters of the same value.
std::string Cp1250ToUtf8(std::string_view bytes);

// None when the text is not valid UTF-8 or holds a character without a Windows-1250 form.
std::optional<std::string> Utf8ToCp1250(std::string_view text);

// The characters of a UTF-8 text that Utf8ToCp1250 cannot take, each once (in UTF-8), in the
// order they first appear; a malformed byte sequence counts as U+FFFD. Empty when the whole
// text converts.
std::vector<std::string> CharactersWithoutCp1250Form(std::string_view text);

}  // namespace quelmar
