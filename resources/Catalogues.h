#pragma once
// The compiled catalogues of the program's texts, one for each language besides Slovak, whose
// texts are the source (generated from po/).

#include <string_view>

namespace quelmar::resources {

// The .mo bytes of the catalogue for "cs" or "en"; empty for Slovak or a language without one.
std::string_view Catalogue(std::string_view language);

}  // namespace quelmar::resources
