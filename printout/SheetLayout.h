#pragma once
// The character sheet on paper: one page with the header, the attributes, hit points and
// magic energy with room for the current values, the body, load, perception, Profibody and
// ruled lines for notes. Holds every value of the text sheet.

#include "classes/ClassRules.h"
#include "core/Hero.h"
#include "page/Page.h"

namespace quelmar {

// The margin every mark keeps from each edge of the paper, wide enough for any printer.
inline constexpr double kSheetMarginMm = 10;

page::Page LayOutSheet(const Hero& hero, const ClassTable& classes, page::Paper paper);

}  // namespace quelmar
