// Main window: the name databases menu and the random name.
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/MainDialog.h"
#include "app/text/NameDatabase.h"
#include "resources/ResourceIds.h"

namespace quelmar {

namespace m = ids::main;

void MainDialog::OnRandomName() {
  UpdateData(true);
  // File dialogs may have moved the working directory; the databases lie under the start one.
  std::error_code error;
  std::filesystem::current_path(startDirectory, error);
  const std::string_view tag = genderIndex != 0 ? kFemaleNamesTag : kMaleNamesTag;
  if (!nameDatabasePath.empty()) {
    NameCount names = CountNames(nameDatabasePath, kNameSeparator, tag);
    if (names.count > 0 && names.longest >= 1) {
      int number = state_.random.RandomBelow(names.count) + 1;
      if (auto name = ReadName(nameDatabasePath, number, kNameSeparator, tag)) nameText = *name;
    }
  }
  UpdateData(false);
}

void MainDialog::BuildNameDatabaseMenu() {
  nameDatabaseMenu = tk::Menu::CreatePopup();
  std::error_code error;
  const auto files = ListNameDatabases(std::filesystem::current_path(error).string());
  for (size_t i = 0; i < files.size(); ++i) {
    nameDatabaseMenu->AppendCommand(ids::cmd::NameDatabaseFirst + static_cast<int>(i), files[i]);
  }
  if (!files.empty()) nameDatabasePath = NameDatabasePath(files.front());
  MenuBar()->SubMenu(1)->AppendPopup(nameDatabaseMenu, "Databázy mien");
  if (!files.empty()) {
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
  auto text = nameDatabaseMenu->CommandText(command);
  if (!text) return;
  int last = nameDatabaseMenu->ItemId(nameDatabaseMenu->Count() - 1);
  nameDatabaseMenu->CheckRadioItem(ids::cmd::NameDatabaseFirst, last, command);
  nameDatabasePath = NameDatabasePath(*text);
}

}  // namespace quelmar
