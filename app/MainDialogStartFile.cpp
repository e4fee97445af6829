// Main window: the file named on the command line, opened once start-up is done, as the
// menu or the lists would open it.
#include <filesystem>
#include <string>
#include <system_error>

#include "app/FileKinds.h"
#include "app/MainDialog.h"
#include "core/FileIO.h"
#include "dialogs/FileFlows.h"
#include "i18n/Translate.h"

namespace quelmar {

namespace fs = std::filesystem;

void MainDialog::OpenStartFile() {
  if (!settings_.startFile.empty()) OpenNamedFile(settings_.startFile);
}

void MainDialog::OpenNamedFile(const std::string& name) {
  // Relative to the directory the program was started in.
  std::error_code error;
  fs::path absolute = fs::absolute(PathFromUtf8(name), error);
  // A short 8.3 name has no extension of ours and would be listed beside the long one.
  const std::string path = Utf8FromPath(LongPathName(error ? PathFromUtf8(name) : absolute));
  if (const FileKindRow* kind = OpenedKindOf(path)) {
    (this->*kind->open)(path);
  } else {
    ShowError(UnknownKindMessage(path));
  }
}

void MainDialog::OpenNamedHero(const std::string& path) {
  // As "Otvoriť..." opens it; at start no hero exists yet, so nothing is asked.
  if (MayReplaceHero()) ReadHero(&path);
}

// A file that cannot be used leaves the start-up's choice as it was.
void MainDialog::OpenNamedRace(const std::string& path) {
  ControlsToMembers();
  const int previous = raceIndex;
  if (!LoadRaceFile(&path)) {
    raceIndex = previous;
    return;
  }
  raceIndex = kCustomRaceSlot;
  ShowRaceChoice();
}

void MainDialog::OpenNamedClass(const std::string& path) {
  ControlsToMembers();
  const int previous = classIndex;
  if (!LoadClassFile(&path)) {
    classIndex = previous;
    return;
  }
  classIndex = kCustomClassSlot;
  ShowClassChoice();
}

}  // namespace quelmar
