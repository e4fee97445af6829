#pragma once
// What a screen reader calls each control of a dialog. A control's template may name it; else a
// control with a text of its own is called by it, and a list or edit by the labels before it on
// its line ("Výška" "do") or, without any, by its group box ("Meno"). A line label from outside
// the control's group box is qualified by that box ("Sila, 1. hod"). The visible texts stay as
// the template gives them.

#include <cstddef>
#include <string>

#include "toolkit/Template.h"

namespace tk {

// The accessible name of the control at `index` of the template; empty when nothing names it.
std::string AccessibleName(const DialogTemplate& dialog, std::size_t index);

// Controls a person reaches, whose names must be there and differ within their dialog; group
// boxes and labels are named by their own text.
bool IsInteractive(ControlKind kind);

}  // namespace tk
