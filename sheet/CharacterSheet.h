#pragma once
// The character sheet: the hero as the plain text the main window shows and the export writes.

#include <string>

#include "classes/ClassRules.h"
#include "core/Hero.h"

namespace quelmar {

// The sheet of `hero` as UTF-8 text, every line ended by CR LF. Only the experience (and the
// custom class's name) come from `classes`, read from the slot as it is now.
std::string BuildCharacterSheet(const Hero& hero, const ClassTable& classes);

}  // namespace quelmar
