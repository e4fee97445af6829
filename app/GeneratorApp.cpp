#include "app/GeneratorApp.h"

#include <cstdlib>
#include <optional>

#include "app/Language.h"
#include "app/MainDialog.h"
#include "app/Recovery.h"
#include "app/RecentHeroes.h"
#include "names/NameDatabase.h"

namespace quelmar {

namespace {
std::optional<std::string> ProcessEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? std::optional<std::string>(value) : std::nullopt;
}
}  // namespace

bool GeneratorApp::InitInstance() {
  MainDialog dialog(state);
  dialog.nameDatabaseFolders = NameDatabaseFolders(
      environment ? environment : EnvironmentLookup(ProcessEnvironment), installedNameFolder);
  dialog.startFile = startFile;
  dialog.recentHeroesFile = RecentHeroesFile(environment ? environment : ProcessEnvironment).value_or("");
  dialog.recoveryFolder =
      RecoveryFolder(environment ? environment : ProcessEnvironment).value_or("");
  dialog.lastFoldersFile =
      ConfigurationFile(environment ? environment : ProcessEnvironment, "last-folders")
          .value_or("");
  dialog.windowSizeFile =
      ConfigurationFile(environment ? environment : ProcessEnvironment, "window-size")
          .value_or("");
  dialog.language = language;
  dialog.languageFile =
      LanguageSettingFile(environment ? environment : ProcessEnvironment).value_or("");
  dialog.DoModal();
  return false;
}

}  // namespace quelmar
