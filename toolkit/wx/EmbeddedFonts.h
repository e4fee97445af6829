#pragma once
// The sheet's font files that the Windows program carries (Liberation Sans, regular and bold),
// so that its page draws in the font of the PDF on a Windows that has not got it.

#include <string_view>

namespace tk::wx {

// The font file "regular" or "bold"; empty for any other name.
std::string_view EmbeddedFont(std::string_view name);

}  // namespace tk::wx
