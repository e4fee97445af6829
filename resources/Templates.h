#pragma once
// The main window's template and its menu, the About box's, and the texts they share with the
// dialogs whose templates lie beside them (dialogs/, races/ui/, classes/ui/).

#include <string>
#include <string_view>

#include "i18n/Translate.h"
#include "toolkit/Template.h"

namespace quelmar::resources {

const tk::MenuTemplate& MainMenu();
const tk::DialogTemplate& MainDialogTemplate();
const tk::DialogTemplate& AboutDialogTemplate();

// The caption of the main window and of every message box that names one.
std::string ProgramCaption();

// The item that stands for the custom slot in the race and class lists until a file is loaded;
// shown through _().
// TRANSLATORS: the last item of the race and class lists, which loads one from a file.
inline constexpr std::string_view kFromFileItem = N_("<zo suboru...>");

// The contact line of the About box; shown through _().
inline constexpr const char* kContactLine = N_("Kontakt: quelmar.example.org");

}  // namespace quelmar::resources
