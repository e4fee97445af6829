#pragma once
// The questions the main window asks before it lets a hero go.

#include <string>

#include "i18n/Translate.h"

namespace quelmar {

// Before a hero above level 1 is generated anew, or any hero is replaced by an open.
inline std::string ReplaceQuestion() {
  return _("Stávajúca postava bude prepísaná.\nSkutočne chcete pokračovat?");
}

// When the program is to end with a hero that has changed since it was last saved.
inline std::string UnsavedHeroQuestion(const std::string& name) {
  return i18n::Format(_("Hrdina %s nie je uložený. Uložiť ho pred ukončením?"), {name});
}

// At start, for the copy of an unsaved hero that a program left when it was made to end.
inline std::string RecoverQuestion(const std::string& name) {
  return i18n::Format(_("Obnoviť neuloženého hrdinu %s?"), {name});
}

}  // namespace quelmar
