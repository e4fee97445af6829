#include "app/GeneratorApp.h"

#include <optional>

#include "app/Language.h"
#include "app/MainDialog.h"
#include "app/Recovery.h"
#include "app/RecentHeroes.h"
#include "names/NameDatabase.h"

namespace quelmar {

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
