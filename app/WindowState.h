#pragma once
// What the main window shows of the hero in its title, and the size it keeps between runs.

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Template.h"

namespace quelmar {

// "<file name> – Quelmar", the hero's name standing in while it has no file, and "*" in front
// while the hero has unsaved changes; before the first hero, the program's caption.
std::string MainWindowTitle(bool hasHero, const std::string& heroPath,
                            const std::string& heroName, bool unsaved);

// The window's size in dialog units, kept as "<width> <height>" and a line end; none for
// anything else.
std::optional<tk::Size> ParseWindowSize(std::string_view bytes);
std::string WindowSizeBytes(const tk::Size& size);

}  // namespace quelmar
