/*
 * Converts between Windows-1250 bytes and UTF-8 through one table, indexed by byte when decoding
 * and searched by code point when encoding. Decoding cannot fail, while Utf8ToCp1250 gives up at
 * the first character it cannot encode. CharactersWithoutCp1250Form walks the text with the same
 * decoder and encoder but carries on past failures, so it can name what stopped a conversion.
 */
#include "core/Cp1250.h"

#include <array>
#include <cstdint>

#include "utf8/Utf8.h"

namespace quelmar {
namespace {

// Code points of the bytes 0x80 to 0xFF; below 0x80 a byte is its own code point.
// The five undefined bytes stand for themselves so that every file survives a round trip.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

std::optional<char> EncodeCp1250(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] == cp) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

std::string Cp1250ToUtf8(std::string_view bytes) {
  std::string out;
  // Only a starting size: a high byte grows, as 0x80 becomes the three UTF-8 bytes of U+20AC.
  out.reserve(bytes.size());
  for (char c : bytes) {
    // Where char is signed, 0x8A would be negative and pass for a value below 0x80; unsigned, it
    // picks entry 10, U+0160.
    const auto b = static_cast<std::uint8_t>(c);
    AppendUtf8(b < 0x80 ? char32_t{b} : kHighHalf[b - 0x80], out);
  }
  return out;
}

std::optional<std::string> Utf8ToCp1250(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Moves pos past the character it reads; nothing else in this loop does.
    const std::optional<char32_t> cp = DecodeUtf8(text, pos);
    if (!cp) return std::nullopt;
    const std::optional<char> byte = EncodeCp1250(*cp);
    // Tests for presence, not value: U+0000 encodes to a zero byte and is kept.
    if (!byte) return std::nullopt;
    out += *byte;
  }
  return out;
}

std::vector<std::string> CharactersWithoutCp1250Form(std::string_view text) {
  std::u32string found;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::optional<char32_t> cp = DecodeUtf8(text, pos);
    if (!cp) {
      cp = kReplacementCharacter;
      // Stepping over one byte keeps the loop moving, so the characters after a malformed sequence
      // are still checked.
      ++pos;
    } else if (EncodeCp1250(*cp)) {
      continue;
    }
    if (found.find(*cp) == std::u32string::npos) found += *cp;
  }
  std::vector<std::string> characters;
  for (const char32_t cp : found) AppendUtf8(cp, characters.emplace_back());
  return characters;
}

}  // namespace quelmar
