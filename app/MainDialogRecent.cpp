// Main window: "Súbor" > "Naposledy otvorené", kept between runs, and files dropped onto the
// window.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/MainDialog.h"
#include "app/RecentHeroes.h"
#include "core/FileIO.h"
#include "dialogs/FileFlows.h"
#include "i18n/Translate.h"
#include "resources/ResourceIds.h"

namespace quelmar {

namespace {

namespace fs = std::filesystem;

// FillRecentMenu passes this to SubMenu, so it has to follow the place the menu resource gives the
// recent list.
constexpr int kRecentPopup = 1;  // in "Súbor"

std::string MissingHeroMessage(const std::string& path) {
  return i18n::Format(
      _("Súbor \"%s\" už neexistuje, preto je odstránený zo zoznamu naposledy otvorených."),
      {path});
}

std::string OnlyFirstDroppedMessage(const std::string& first, std::size_t others) {
  return i18n::Format(
      // TRANSLATORS: the second %s is how many files were dropped besides the first.
      _("Otvára sa iba prvý z pustených súborov, \"%s\"; ostatné (%s) zostali neotvorené."),
      {first, std::to_string(others)});
}

}  // namespace

void MainDialog::BindRecent() {
  for (int command = ids::cmd::RecentHeroFirst; command <= ids::cmd::RecentHeroLast; ++command) {
    const auto position = static_cast<std::size_t>(command - ids::cmd::RecentHeroFirst);
    // The handler keeps a position, not a path. Bound once, it stays right when the list changes,
    // because OnRecentHero looks the path up at the moment of the click.
    Bind(command, tk::Event::Click, [this, position] { OnRecentHero(position); });
  }
  SetFileDropHandler([this](const std::vector<std::string>& paths) { OnFilesDropped(paths); });
}

void MainDialog::LoadRecentHeroes() {
  recentHeroes_.clear();
  if (!settings_.recentHeroesFile.empty())
    recentHeroes_ = ReadRecentHeroes(settings_.recentHeroesFile);
  FillRecentMenu();
}

void MainDialog::FillRecentMenu() {
  tk::MenuPtr popup = MenuBar()->SubMenu(0)->SubMenu(kRecentPopup);
  popup->Clear();
  for (std::size_t i = 0; i < recentHeroes_.size(); ++i) {
    popup->AppendCommand(ids::cmd::RecentHeroFirst + static_cast<int>(i),
                         RecentHeroEntry(i, recentHeroes_[i]));
  }
  if (recentHeroes_.empty()) {
    popup->AppendCommand(ids::cmd::NoRecentHero, _("Zatiaľ žiadne"));
    popup->EnableCommand(ids::cmd::NoRecentHero, false);
  }
}

namespace {

// The list is a convenience: a folder or disk that refuses it costs the user nothing else.
void StoreRecentHeroes(const std::string& file, const std::vector<std::string>& paths) {
  if (file.empty()) return;
  WriteOwnFile(PathFromUtf8(file), RecentHeroesBytes(paths));
}

}  // namespace

void MainDialog::RememberHero(const std::string& path) {
  // One entry a file, however it was named.
  const std::string named = Utf8FromPath(LongPathName(PathFromUtf8(path)));
  recentHeroes_ = WithRecentHero(std::move(recentHeroes_), named);
  StoreRecentHeroes(settings_.recentHeroesFile, recentHeroes_);
  tk::AddToRecentDocuments(named);
  FillRecentMenu();
}

void MainDialog::ForgetHero(const std::string& path) {
  recentHeroes_ = WithoutRecentHero(std::move(recentHeroes_), path);
  StoreRecentHeroes(settings_.recentHeroesFile, recentHeroes_);
  FillRecentMenu();
}

void MainDialog::OnRecentHero(std::size_t position) {
  if (position >= recentHeroes_.size()) return;
  const std::string path = recentHeroes_[position];
  std::error_code error;
  if (!fs::exists(path, error)) {
    ShowError(MissingHeroMessage(path));
    ForgetHero(path);
    return;
  }
  // The same way as "Otvoriť...", the question before a hero is replaced included; a hero
  // saved under another extension is still a hero.
  OpenNamedHero(path);
}

void MainDialog::OnFilesDropped(const std::vector<std::string>& paths) {
  // Expects at least one path. With three files dropped, the message names the first and counts 2
  // others. OpenNamedFile then decides by extension, so a race or class file may be dropped as
  // well as a hero.
  if (paths.size() > 1) {
    tk::MessageBox(OnlyFirstDroppedMessage(paths.front(), paths.size() - 1));
  }
  OpenNamedFile(paths.front());
}

}  // namespace quelmar
