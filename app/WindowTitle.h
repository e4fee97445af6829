#pragma once
// The main window's title, as desktop programs name the document they hold.

#include <string>

namespace quelmar {

// "<file name> – Quelmar", the hero's name standing in while it has no file, and "*" in front
// while the hero has unsaved changes; before the first hero, the program's caption.
std::string MainWindowTitle(bool hasHero, const std::string& heroPath,
                            const std::string& heroName, bool unsaved);

}  // namespace quelmar
