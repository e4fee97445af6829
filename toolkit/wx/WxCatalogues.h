#pragma once
// The compiled catalogues of wxWidgets' own texts that the build puts into the program
// (generated from po/wx/, and on Windows from wx's own source).

#include <string_view>
#include <vector>

namespace tk::wx {

// In the order the build names them, as "domain:language,..." in QUELMAR_WX_CATALOGUE_NAMES.
const std::vector<std::string_view>& WxCatalogues();

}  // namespace tk::wx
