#pragma once
// Every kind of file the program reads or writes, in one table: what the file dialogs and the
// messages say of it, and how the main window opens one named outside its file dialogs (on
// the command line, dropped onto the window, from the recent list). The help text and the
// refusal of a file of no kind are made from the same rows. The packaging's list of the kinds
// the desktop opens with Quelmar is cmake/FileKinds.cmake.

#include <span>
#include <string>
#include <string_view>

#include "dialogs/FileFlows.h"

namespace quelmar {

class MainDialog;

// The hero's, the text export's and the PDF export's kinds; a subsystem's own kind lies beside
// its dialogs (races/ui/RaceFiles.h, classes/ui/ClassFiles.h).
extern const FileKind kHeroFiles;
extern const FileKind kTextFiles;
extern const FileKind kPdfFiles;

struct FileKindRow {
  const FileKind& files;
  // What the help text calls a file of this kind ("hrdina"), marked with N_(); empty for a
  // kind that is only written.
  std::string_view noun;
  // How the main window opens a file of this kind that names no file dialog: as its menu
  // would, asking what it would ask. Null for a kind that is only written.
  void (MainDialog::*open)(const std::string& path);
};

// Every row, those the program opens first, in the order the texts name them.
std::span<const FileKindRow> FileKinds();

// The row the path's extension names, in any case ("Hrdina.RACE"), among those the program
// opens; null when none does.
const FileKindRow* OpenedKindOf(const std::string& path);

// "hrdina (.hero), rasa (.race) alebo povolanie (.class)", in the language shown.
std::string OpenedKindsText();

// The refusal of a named file of none of the kinds opened.
std::string UnknownKindMessage(const std::string& path);

}  // namespace quelmar
