/*
 * Builds the main window over the application's own state, hands it the folders, files and
 * language it works with, and runs it until it closes.
 */
#include "app/GeneratorApp.h"

#include <optional>

#include "app/Language.h"
#include "app/MainDialog.h"
#include "app/Recovery.h"
#include "app/RecentHeroes.h"
#include "names/NameDatabase.h"

namespace quelmar {

bool GeneratorApp::InitInstance() {
  // An environment left unset falls back to the process's own.
  const EnvironmentLookup env = environment ? environment : EnvironmentLookup(ProcessEnvironment);
  MainDialog dialog(state);
  dialog.nameDatabaseFolders = NameDatabaseFolders(env, installedNameFolder);
  dialog.startFile = startFile;
  // No path becomes an empty string, which the window takes as keeping nothing between runs.
  dialog.recentHeroesFile = RecentHeroesFile(env).value_or("");
  dialog.recoveryFolder = RecoveryFolder(env).value_or("");
  dialog.lastFoldersFile = ConfigurationFile(env, "last-folders").value_or("");
  dialog.windowSizeFile = ConfigurationFile(env, "window-size").value_or("");
  dialog.language = language;
  dialog.languageFile = LanguageSettingFile(env).value_or("");
  dialog.DoModal();
  return false;
}

}  // namespace quelmar
