#include "resources/Catalogues.h"

namespace quelmar::resources {

std::string_view Catalogue(std::string_view language) {
  // The build names its languages "cs,en", in the order of CompiledCatalogues().
  std::string_view languages = QUELMAR_CATALOGUE_LANGUAGES;
  for (std::size_t index = 0; !languages.empty(); ++index) {
    const std::size_t comma = languages.find(',');
    if (languages.substr(0, comma) == language) return CompiledCatalogues().at(index);
    if (comma == std::string_view::npos) break;
    languages.remove_prefix(comma + 1);
  }
  return {};
}

}  // namespace quelmar::resources
