#pragma once
// Text inside the program is UTF-8. What comes from outside may not be (a file name is the
// system's bytes, a list may be edited by hand); here it is decoded, mended where only UTF-8
// can go, and turned into a path and back.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quelmar {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes one code point at text[pos] and advances pos past it; none for malformed input,
// including overlong forms, surrogates and values above U+10FFFF (pos is left as it was).
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(char32_t cp, std::string& out);

// The text with each malformed byte sequence as U+FFFD, for where only valid UTF-8 can go.
std::string ReplaceMalformedUtf8(std::string_view text);

// A path from the program's UTF-8 text and back; a plain std::string would be read in the
// ANSI code page on Windows. Where names are UTF-16, bytes that are no UTF-8 stand as U+FFFD
// instead of stopping the conversion; elsewhere a name is the bytes as they are.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace quelmar
