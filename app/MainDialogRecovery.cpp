// Main window: the copy of the unsaved hero, kept after each change, and those of programs
// that were made to end, offered at start.
#include <optional>
#include <utility>

#include "app/MainDialog.h"
#include "app/Questions.h"
#include "app/Recovery.h"
#include "core/FileIO.h"
#include "dialogs/FileFlows.h"
#include "herofile/HeroFile.h"
#include "i18n/Translate.h"
#include "resources/Templates.h"

namespace quelmar {

void MainDialog::HeroChanged() {
  state_.heroUnsaved = true;
  heroLetGo_ = false;
  copyCurrent_ = false;
  ShowTitle();
  // The click returns first; a run of changes in one event makes one copy.
  if (copyPending_ || !recovery_.enabled()) return;
  copyPending_ = true;
  tk::Post([this, alive = alive_] {
    if (*alive) KeepRecoveryCopy();
  });
}

void MainDialog::KeepRecoveryCopy() {
  copyPending_ = false;
  // A current copy stays as it is: a signal that comes while a handler is half-way through a
  // change finds the copy of the hero before it.
  if (copyCurrent_ || !state_.heroUnsaved || heroLetGo_ || !recovery_.enabled()) return;
  // A hero that no save could write has no copy either; its save tells why.
  const auto bytes = WriteHeroFile(state_.hero, state_.heroRace, state_.heroClass);
  if (const auto* hero = std::get_if<std::string>(&bytes)) {
    copyCurrent_ = recovery_.Keep(RecoveryBytes({state_.heroFile, *hero}));
  }
}

void MainDialog::DropRecoveryCopy() {
  recovery_.Drop();
  copyCurrent_ = false;
}

void MainDialog::OfferRecoveredHeroes() {
  for (OrphanCopy& orphan : recovery_.TakeOrphans()) {
    std::optional<RecoveryCopy> copy;
    if (std::optional<std::string> bytes = ReadFileBytes(orphan.file)) {
      copy = ParseRecovery(*bytes);
    }
    HeroFile file{{}, state_.races.custom(), state_.classes.custom()};
    if (copy) {
      ByteReader reader(copy->heroBytes);
      if (!ReadHeroFile(reader, file).ok()) copy.reset();
    }
    if (!copy) {
      ShowError(DamagedFileMessage(Utf8FromPath(orphan.file), N_("s postavou")));
      RecoveryStore::Discard(orphan);
      continue;
    }
    if (tk::MessageBox(RecoverQuestion(file.hero.name), resources::ProgramCaption(),
                       tk::MessageIcon::Question, tk::MessageButtons::YesNo) != tk::kIdYes) {
      RecoveryStore::Discard(orphan);
      continue;
    }
    ControlsToMembers();
    TakeOpenedHero(state_, std::move(file));
    state_.heroFile = copy->path;
    ShowOpenedHero();
    MembersToControls();
    FillHitPointRollChoices();
    // This program's own copy exists before the one it came from goes.
    state_.heroUnsaved = true;
    heroLetGo_ = false;
    copyCurrent_ = false;
    ShowTitle();
    KeepRecoveryCopy();
    RecoveryStore::Discard(orphan);
    // The others wait for a later start: one hero at a time.
    return;
  }
}

}  // namespace quelmar
