#pragma once
// The character sheet on paper: one page with the header (the player's name too), the
// attributes with their Profibody, hit points and magic energy with room for the current
// values, every level's maximum, the body, load and perception; and room to write in at the
// table: money, weapons, armour, equipment, spells for a class with magic, notes. Holds every
// value of the text sheet.

#include "classes/ClassRules.h"
#include "core/Hero.h"
#include "page/Page.h"

namespace quelmar {

// The margin every mark keeps from each edge of the paper, wide enough for any printer.
inline constexpr double kSheetMarginMm = 10;

page::Page LayOutSheet(const Hero& hero, const ClassTable& classes, page::Paper paper);

}  // namespace quelmar
