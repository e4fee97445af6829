#include "app/WindowTitle.h"

#include "core/FileIO.h"
#include "resources/Templates.h"

namespace quelmar {

std::string MainWindowTitle(bool hasHero, const std::string& heroPath,
                            const std::string& heroName, bool unsaved) {
  if (!hasHero) return resources::ProgramCaption();
  // Through UTF-8 on both sides: Windows would read a plain string in its ANSI code page.
  std::string document =
      heroPath.empty() ? heroName : Utf8FromPath(PathFromUtf8(heroPath).filename());
  std::string title = document.empty() ? std::string("Quelmar") : document + " \u2013 Quelmar";
  return unsaved ? "*" + title : title;
}

}  // namespace quelmar
