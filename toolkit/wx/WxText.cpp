#include "toolkit/wx/WxText.h"

#include <wx/string.h>

#include "utf8/Utf8.h"

namespace tk::wx {

wxString ToWx(const std::string& text) {
  // wx turns a text that is not UTF-8 into an empty one; a file name may well not be.
  const std::string shown = quelmar::ReplaceMalformedUtf8(text);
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
