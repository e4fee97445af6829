#include "app/GeneratorApp.h"

#include <cstdlib>
#include <optional>

#include "app/Language.h"
#include "app/MainDialog.h"
#include "app/Recovery.h"
#include "app/RecentHeroes.h"
#include "names/NameDatabase.h"

namespace quelmar {

std::optional<std::string> ProcessEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

bool GeneratorApp::InitInstance() {
  const EnvironmentLookup env = environment ? environment : EnvironmentLookup(ProcessEnvironment);
  MainDialog dialog(state);
  MainWindowSettings& settings = dialog.settings();
  settings.nameDatabaseFolders = NameDatabaseFolders(env, installedNameFolder);
  settings.startFile = startFile;
  settings.recentHeroesFile = RecentHeroesFile(env).value_or("");
  settings.recoveryFolder = RecoveryFolder(env).value_or("");
  settings.lastFoldersFile = ConfigurationFile(env, "last-folders").value_or("");
  settings.windowSizeFile = ConfigurationFile(env, "window-size").value_or("");
  settings.language = language;
  settings.languageFile = LanguageSettingFile(env).value_or("");
  dialog.DoModal();
  return false;
}

}  // namespace quelmar
