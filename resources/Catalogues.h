#pragma once
// The compiled catalogues of the program's texts, one for each language besides Slovak, whose
// texts are the source.

#include <string_view>
#include <vector>

namespace quelmar::resources {

// The .mo bytes of the catalogue for "cs" or "en"; empty for Slovak or a language without one.
std::string_view Catalogue(std::string_view language);

// The compiled catalogues in the order of the build's language list (generated).
const std::vector<std::string_view>& CompiledCatalogues();

}  // namespace quelmar::resources
