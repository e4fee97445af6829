#pragma once
// What an editor of "Nástroje" > "Editor" gives the main window, which lists the editors in
// app/MainDialogEditors.cpp and builds their entries, commands and dialogs from that list.

#include <memory>

#include "toolkit/Dialog.h"

namespace quelmar {

struct EditorEntry {
  int command;           // from the editor's template header; no other command or control has it
  const char* menuText;  // marked with N_(), shown through _()
  // Made when first opened and kept, so that the editor keeps its values between showings.
  std::unique_ptr<tk::Dialog> (*make)();
};

template <class Editor>
std::unique_ptr<tk::Dialog> MakeEditor() {
  return std::make_unique<Editor>();
}

}  // namespace quelmar
