/*
 * Translates through one process-wide lookup function, falling back to the source text when none
 * is installed or it returns null, and fills placeholders in patterns.
 */
#include "i18n/Translate.h"

#include <utility>

namespace i18n {
namespace {
Lookup& Installed() {
  static Lookup lookup;
  return lookup;
}
}  // namespace

Lookup SetLookup(Lookup lookup) {
  return std::exchange(Installed(), std::move(lookup));
}

std::string Tr(std::string_view source) {
  return Tr(std::string_view{}, source);
}

std::string Tr(std::string_view context, std::string_view source) {
  if (const Lookup& lookup = Installed()) {
    if (const std::string* found = lookup(context, source)) return *found;
  }
  return std::string(source);
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text;
  text.reserve(pattern.size());
  auto next = arguments.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A '%' before any other character, or at the end, is copied as it is: "100% %s%%" with "a"
    // gives "100% a%". Inserted arguments are not scanned again, so a path containing "%s" stays
    // intact.
    if (pattern[i] == '%' && i + 1 < pattern.size()) {
      if (pattern[i + 1] == '%') {
        text += '%';
        ++i;
        continue;
      }
      if (pattern[i + 1] == 's') {
        // A translation with a placeholder too many shows it empty rather than reading past.
        if (next != arguments.end()) text += *next++;
        ++i;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

}  // namespace i18n
