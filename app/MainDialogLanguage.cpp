// Main window: "Nástroje" > "Jazyk", the language of the next start. The texts are looked up
// once at start, so a choice is kept for then rather than shown at once.
#include <array>
#include <string>
#include <string_view>

#include "app/Language.h"
#include "app/MainDialog.h"
#include "core/FileIO.h"
#include "dialogs/FileFlows.h"
#include "i18n/Translate.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"

namespace quelmar {

namespace {

struct LanguageEntry {
  int command;
  std::string_view code;
};

constexpr std::array<LanguageEntry, 3> kLanguageEntries{{
    {ids::cmd::LanguageSlovak, "sk"},
    {ids::cmd::LanguageCzech, "cs"},
    {ids::cmd::LanguageEnglish, "en"},
}};

bool StoreLanguage(const std::string& file, std::string_view code) {
  if (file.empty()) return false;
  const WriteResult result = WriteOwnFile(PathFromUtf8(file), LanguageSettingBytes(code));
  // Not surely on disk is still in place: the next start reads it.
  return result == WriteResult::Ok || result == WriteResult::NotSurelyOnDisk;
}

}  // namespace

void MainDialog::BindLanguage() {
  for (const LanguageEntry& entry : kLanguageEntries) {
    Bind(entry.command, tk::Event::Click, [this, command = entry.command] {
      OnLanguageChosen(command);
    });
  }
}

void MainDialog::MarkLanguage(const std::string& code) {
  for (const LanguageEntry& entry : kLanguageEntries) {
    if (entry.code != code) continue;
    MenuBar()->CheckRadioItem(kLanguageEntries.front().command, kLanguageEntries.back().command,
                              entry.command);
    nextLanguage_ = code;
  }
}

void MainDialog::OnLanguageChosen(int command) {
  std::string code;
  for (const LanguageEntry& entry : kLanguageEntries) {
    if (entry.command == command) code = entry.code;
  }
  if (code.empty() || code == nextLanguage_) return;
  if (!StoreLanguage(settings_.languageFile, code)) {
    // The menu may have moved its mark already; it goes back to the choice still in force.
    MarkLanguage(nextLanguage_);
    ShowError(_("Voľbu jazyka sa nepodarilo uložiť."));
    return;
  }
  MarkLanguage(code);
  if (code != settings_.language) {
    tk::MessageBox(_("Zvolený jazyk sa použije pri ďalšom spustení programu."),
                   resources::ProgramCaption());
  }
}

}  // namespace quelmar
