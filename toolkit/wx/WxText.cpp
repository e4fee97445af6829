/*
 * Text bound for wx first has its malformed UTF-8 replaced byte by byte, so one bad byte costs a
 * replacement character rather than the whole string; the line-ending pair works on plain bytes.
 */
#include "toolkit/wx/WxText.h"

#include <wx/string.h>

namespace tk::wx {

std::string ValidUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
    // Leads 0x80 to 0xC1 and above 0xF4 match no branch and keep length 0, which means invalid.
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;   // overlong
      if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      // Nothing above U+10FFFF passes.
      if (lead == 0xF4) high = 0x8F;
    }
    // Tested before the loop, so a sequence cut off by the end is never read past it.
    bool valid = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const unsigned char c = byte(i + k);
      valid = k == 1 ? (c >= low && c <= high) : (c >= 0x80 && c <= 0xBF);
    }
    if (valid) {
      out.append(text, i, length);
      i += length;
    } else {
      out += "\xEF\xBF\xBD";
      // Advances one byte only, so E2 82 41 gives two U+FFFD and then "A".
      ++i;
    }
  }
  return out;
}

wxString ToWx(const std::string& text) {
  // wx turns a text that is not UTF-8 into an empty one; a file name may well not be.
  const std::string shown = ValidUtf8(text);
  return wxString::FromUTF8(shown.data(), shown.size());
}

std::string FromWx(const wxString& text) {
  // The explicit length keeps embedded NULs.
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return std::string(utf8.data(), utf8.length());
}

std::string CrLfToLf(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A lone CR stays.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

// Expects bare LF: an existing CR LF would become CR CR LF.
std::string LfToCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace tk::wx
