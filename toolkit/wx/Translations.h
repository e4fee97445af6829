#pragma once
// The language of every text: the program's own through i18n's lookup, from the catalogue it
// carries, and wxWidgets' own (the print preview, printing, stock buttons) from the catalogue
// of them it carries and wx's.

#include <string>
#include <string_view>

namespace tk::wx {

// Shows texts in `language` ("sk", "cs" or "en"): `catalogue` is the program's compiled
// catalogue for it (empty for Slovak, the source language). Called once, before any text is
// looked up; needs no running wxApp, so the command line's texts follow it too.
void UseLanguage(std::string_view language, std::string_view catalogue);

// wxWidgets' own texts in the same language; once the wxApp runs.
void UseWxCatalogue();

// The language of the system's user interface as wx names it ("cs_CZ"), where the system has
// one apart from the environment (Windows); empty where it is not known.
std::string SystemLanguage();

}  // namespace tk::wx
