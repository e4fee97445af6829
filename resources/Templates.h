#pragma once
// The dialog and menu templates of the program.

#include "toolkit/Template.h"

namespace quelmar::resources {

const tk::MenuTemplate& MainMenu();
const tk::DialogTemplate& MainDialogTemplate();
const tk::DialogTemplate& AboutDialogTemplate();
const tk::DialogTemplate& RollEntryDialogTemplate();
const tk::DialogTemplate& AttributeEntryDialogTemplate();
const tk::DialogTemplate& SpecializationDialogTemplate();
const tk::DialogTemplate& RaceEditorDialogTemplate();  // RaceEditorTemplate.cpp
const tk::DialogTemplate& ClassEditorDialogTemplate();
const tk::DialogTemplate& MagicEnergyDialogTemplate();

// The contact line of the About box.
inline constexpr const char* kContactLine = "Kontakt: quelmar.example.org";

}  // namespace quelmar::resources
