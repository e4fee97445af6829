// Main window: the file named on the command line, opened once start-up is done, as the
// menu or the lists would open it.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/MainDialog.h"
#include "core/FileIO.h"
#include "dialogs/FileFlows.h"
#include "i18n/Translate.h"

namespace quelmar {

namespace {

namespace fs = std::filesystem;

// The extension in lower case, with its dot; a desktop may hand over "Hrdina.RACE".
std::string LowerExtension(const fs::path& path) {
  std::string extension = Utf8FromPath(path.extension());
  std::transform(extension.begin(), extension.end(), extension.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return extension;
}

std::string UnknownKindMessage(const std::string& path) {
  return i18n::Format(_("Súbor \"%s\" nie je súbor s postavou (.hero), s rasou (.race) ani s "
                        "povolaním (.class). Nič sa nezmenilo."),
                      {path});
}

}  // namespace

void MainDialog::OpenStartFile() {
  if (!startFile.empty()) OpenNamedFile(startFile);
}

void MainDialog::OpenNamedFile(const std::string& name) {
  // Relative to the directory the program was started in.
  std::error_code error;
  fs::path absolute = fs::absolute(PathFromUtf8(name), error);
  // A short 8.3 name has no extension of ours and would be listed beside the long one.
  const std::string path = Utf8FromPath(LongPathName(error ? PathFromUtf8(name) : absolute));
  const std::string extension = LowerExtension(PathFromUtf8(path));
  if (extension == ".hero") {
    // As "Otvoriť..." opens it; at start no hero exists yet, so nothing is asked.
    if (MayReplaceHero()) ReadHero(&path);
  } else if (extension == ".race") {
    OpenStartRaceFile(path);
  } else if (extension == ".class") {
    OpenStartClassFile(path);
  } else {
    ShowError(UnknownKindMessage(path));
  }
}

// A file that cannot be used leaves the start-up's choice as it was.
void MainDialog::OpenStartRaceFile(const std::string& path) {
  UpdateData(true);
  const int previous = raceIndex;
  if (!LoadRaceFile(&path)) {
    raceIndex = previous;
    return;
  }
  raceIndex = kCustomRaceSlot;
  ShowRaceChoice();
}

void MainDialog::OpenStartClassFile(const std::string& path) {
  UpdateData(true);
  const int previous = classIndex;
  if (!LoadClassFile(&path)) {
    classIndex = previous;
    return;
  }
  classIndex = kCustomClassSlot;
  ShowClassChoice();
}

}  // namespace quelmar
