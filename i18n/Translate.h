#pragma once
// Every text a person reads is written in the source as its Slovak original and looked up
// through _() (or C_() where one original has two meanings); xgettext finds them there. With
// no lookup installed, or no entry, the original is what shows, so Slovak needs no catalogue.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace i18n {

// The translation of `source` in `context` (empty: none), or null when there is none.
using Lookup = std::function<const std::string*(std::string_view context, std::string_view source)>;

// Installs the lookup (an empty one: none) and gives back the one it replaces.
Lookup SetLookup(Lookup lookup);

std::string Tr(std::string_view source);
std::string Tr(std::string_view context, std::string_view source);

// The pattern with each "%s" replaced by the next argument, in order; "%%" is a percent sign.
// Translations keep the placeholders, which msgfmt --check holds them to.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace i18n

#ifndef _
#define _(source) ::i18n::Tr(source)
#endif
#define C_(context, source) ::i18n::Tr(context, source)
// Marks a text for the catalogue where it is defined; it is looked up with _() where shown.
#define N_(source) source
