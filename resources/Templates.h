#pragma once
// The dialog and menu templates of the program.

#include <string>
#include <string_view>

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

// The caption of the main window and of every message box that names one.
std::string ProgramCaption();

// The item that stands for the custom slot in the race and class lists until a file is loaded.
inline constexpr std::string_view kFromFileItem = "<zo suboru...>";

// The contact line of the About box.
inline constexpr const char* kContactLine = "Kontakt: quelmar.example.org";

}  // namespace quelmar::resources
