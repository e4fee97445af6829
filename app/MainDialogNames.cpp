// Main window: the name databases menu and the random name.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/MainDialog.h"
#include "herofile/HeroFile.h"
#include "i18n/Translate.h"
#include "names/NameDatabase.h"
#include "resources/ResourceIds.h"

namespace quelmar {

namespace m = ids::main;

// The database entries of the menu are routed by OnUnroutedCommand, as they are made at start.
void MainDialog::BindNames() {
  Bind(m::RandomNameButton, tk::Event::Click, [this] { OnRandomName(); });
}

void MainDialog::OnRandomName() {
  ControlsToMembers();
  // File dialogs may have moved the working directory; the database path is a full one, and
  // the start directory comes back as it always did.
  std::error_code error;
  std::filesystem::current_path(startDirectory, error);
  const std::string_view tag = genderIndex != 0 ? kFemaleNamesTag : kMaleNamesTag;
  if (!chosenNameDatabase_.empty()) {
    if (auto name = DrawName(chosenNameDatabase_, tag, state_.random, kHeroTextBytes)) {
      nameText = *name;
    }
  }
  MembersToControls();
}

void MainDialog::BuildNameDatabaseMenu() {
  nameDatabaseMenu = tk::Menu::CreatePopup();
  std::vector<std::string> folders = {StartNameFolder(startDirectory)};
  folders.insert(folders.end(), settings_.nameDatabaseFolders.begin(),
                 settings_.nameDatabaseFolders.end());
  nameDatabaseEntries_.clear();
  for (const NameDatabaseFile& file : ListNameDatabases(folders)) {
    const int command = ids::cmd::NameDatabaseFirst + static_cast<int>(nameDatabaseEntries_.size());
    nameDatabaseMenu->AppendCommand(command, file.name);
    nameDatabaseEntries_.push_back(file.path);
  }
  if (!nameDatabaseEntries_.empty()) chosenNameDatabase_ = nameDatabaseEntries_.front();
  // In "Nástroje", after "Editor" and "Extrahuj".
  MenuBar()->SubMenu(1)->InsertPopup(2, nameDatabaseMenu, _("Databázy mien"));
  if (!nameDatabaseEntries_.empty()) {
    nameDatabaseMenu->CheckRadioItem(ids::cmd::NameDatabaseFirst,
                                     ids::cmd::NameDatabaseFirst + nameDatabaseMenu->Count() - 1,
                                     ids::cmd::NameDatabaseFirst);
  }
}

bool MainDialog::OnUnroutedCommand(int command) {
  if (command >= ids::cmd::NameDatabaseFirst && command <= ids::cmd::NameDatabaseLast) {
    OnNameDatabaseChosen(command);
    return true;
  }
  return false;
}

void MainDialog::OnNameDatabaseChosen(int command) {
  const auto entry = static_cast<std::size_t>(command - ids::cmd::NameDatabaseFirst);
  if (entry >= nameDatabaseEntries_.size()) return;
  int last = nameDatabaseMenu->ItemId(nameDatabaseMenu->Count() - 1);
  nameDatabaseMenu->CheckRadioItem(ids::cmd::NameDatabaseFirst, last, command);
  chosenNameDatabase_ = nameDatabaseEntries_[entry];
}

}  // namespace quelmar
