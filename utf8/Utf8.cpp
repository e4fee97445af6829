/*
 * Turns code points into UTF-8 and back, and UTF-8 into file paths and back. DecodeUtf8 alone
 * decides what is valid: ReplaceMalformedUtf8 walks a text through it, copies what it accepts and
 * has AppendUtf8 write U+FFFD for the rest. PathFromUtf8 mends its text this way first where paths
 * hold wchar_t. No state is kept between calls.
 */
#include "utf8/Utf8.h"

#include <cstdint>
#include <type_traits>

namespace quelmar {

// The value is not checked, so the caller must pass a valid code point. U+FFFD takes the
// three-byte branch and becomes EF BF BD.
void AppendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// pos must be less than text.size(): the lead byte is read before any length check.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<std::uint8_t>(text[pos]);
  int extra;
  char32_t cp;
  char32_t minimum;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() - pos <= static_cast<std::size_t>(extra)) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<std::uint8_t>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below the minimum of 0x800,
  // and ED A0 80 to the surrogate D800.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  pos += extra + 1;
  return cp;
}

std::string ReplaceMalformedUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    if (DecodeUtf8(text, pos)) {
      out.append(text, start, pos - start);
    } else {
      AppendUtf8(kReplacementCharacter, out);
      // Decoding resumes at the very next byte, so a valid character after a broken sequence
      // survives: E2 82 41 gives two U+FFFD, then A.
      ++pos;
    }
  }
  return out;
}

std::filesystem::path PathFromUtf8(std::string_view utf8) {
  // Where names are UTF-16, bytes that are no UTF-8 (a hand-edited list, say) can name no file,
  // and the conversion would throw on them; elsewhere a name is the bytes as they are.
  if constexpr (std::is_same_v<std::filesystem::path::value_type, wchar_t>) {
    const std::string valid = ReplaceMalformedUtf8(utf8);
    return std::filesystem::path(std::u8string(valid.begin(), valid.end()));
  }
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace quelmar
