#pragma once
// The program's texts are UTF-8, wx's strings are not: nothing crosses without these.

#include <string>

class wxString;

namespace tk::wx {

// Shown as UTF-8: a sequence that is not valid (a file name from the system) becomes U+FFFD.
wxString ToWx(const std::string& text);
std::string FromWx(const wxString& text);

// Multi-line edits: the program keeps CR LF, the widgets want line feeds.
std::string CrLfToLf(const std::string& text);
std::string LfToCrLf(const std::string& text);

}  // namespace tk::wx
