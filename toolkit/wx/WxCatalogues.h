#pragma once
// The compiled catalogues of wxWidgets' own texts that the build puts into the program
// (generated from po/wx/, and on Windows from wx's own source).

#include <string_view>

namespace tk::wx {

// The catalogue of "domain:language" ("quelmar-wx:sk", "wxstd:cs"); empty where there is none.
std::string_view WxCatalogue(std::string_view domainAndLanguage);

}  // namespace tk::wx
