// Main window: saving and opening the hero, the text export of its sheet, and what the window
// shows of the hero's file and keeps of itself.
#include <utility>

#include "app/FileKinds.h"
#include "app/MainDialog.h"
#include "app/Questions.h"
#include "app/WindowState.h"
#include "core/FileIO.h"
#include "core/Vocabulary.h"
#include "dialogs/FileFlows.h"
#include "herofile/HeroFile.h"
#include "i18n/Translate.h"
#include "resources/ResourceIds.h"
#include "sheet/SheetFile.h"

namespace quelmar {

namespace m = ids::main;

// Saving, opening and exporting meet in state_: heroFile names the file the hero belongs to, and
// heroUnsaved tells whether that file is behind. Here both change only after a write or read has
// succeeded, and the recovery copy, the recent list and the title follow them. Opening reads into
// a local HeroFile first; ShowOpenedHero then carries the hero into the members, and
// MembersToControls from there into the window.
void MainDialog::BindHeroFile() {
  using tk::Event;
  Bind(ids::cmd::OpenHero, Event::Click, [this] { OpenHero(); });
  Bind(ids::cmd::SaveHero, Event::Click, [this] { SaveHero(); });
  Bind(ids::cmd::SaveHeroAs, Event::Click, [this] { SaveHeroAs(); });
  Bind(ids::cmd::ExportTxt, Event::Click, [this] { OnExportTxt(); });
}

bool MainDialog::SaveHero() {
  // A level below 1 means that no hero exists yet, so there is nothing to write.
  if (state_.hero.level < 1) return false;
  if (state_.heroFile.empty()) return SaveHeroAs();
  if (!SaveToFile(state_.heroFile, [this] {
        return WriteHeroFile(state_.hero, state_.heroRace, state_.heroClass);
      })) {
    return false;
  }
  // Cleared only after the write succeeded, so a failed save keeps both the mark and the recovery
  // copy. A KeepRecoveryCopy still waiting in the queue finds the flag cleared and writes nothing.
  state_.heroUnsaved = false;
  DropRecoveryCopy();
  RememberHero(state_.heroFile);
  ShowTitle();
  return true;
}

bool MainDialog::SaveHeroAs() {
  if (state_.hero.level < 1) return false;
  std::string path;
  if (!SaveChosenFile(
          kHeroFiles, state_.hero.name,
          [this] { return WriteHeroFile(state_.hero, state_.heroRace, state_.heroClass); }, {},
          &path)) {
    return false;
  }
  state_.heroUnsaved = false;
  // A cancelled or failed choice does not get here, so the next SaveHero still goes to the earlier
  // file.
  state_.heroFile = path;
  DropRecoveryCopy();
  RememberHero(path);
  ShowTitle();
  return true;
}

void MainDialog::ShowTitle() {
  SetCaption(MainWindowTitle(state_.hero.level > 0, state_.heroFile, state_.hero.name,
                             state_.heroUnsaved));
}

void MainDialog::LoadWindowSize() {
  if (settings_.windowSizeFile.empty()) return;
  if (auto bytes = ReadFileBytes(PathFromUtf8(settings_.windowSizeFile))) {
    SetWindowSize(ParseWindowSize(*bytes));
  }
}

// A convenience, as the recent heroes are: a folder that refuses it costs nothing else.
void MainDialog::KeepWindowSize() {
  if (settings_.windowSizeFile.empty() || !WindowSize()) return;
  WriteOwnFile(PathFromUtf8(settings_.windowSizeFile), WindowSizeBytes(*WindowSize()));
}

// Asks even when the hero is saved, as heroUnsaved is not consulted; without a hero the answer is
// yes, unasked.
bool MainDialog::MayReplaceHero() {
  return state_.hero.level <= 0 ||
         tk::MessageBox(ReplaceQuestion(), resources::ProgramCaption(),
                        tk::MessageIcon::Question, tk::MessageButtons::YesNo) == tk::kIdYes;
}

void MainDialog::OpenHero() {
  if (MayReplaceHero()) ReadHero(nullptr);
}

// Without a path the user picks the file.
void MainDialog::ReadHero(const std::string* path) {
  ControlsToMembers();
  HeroFile file{{}, state_.races.custom(), state_.classes.custom()};
  // Separates rejected contents, which return early, from a cancelled choice, which goes on to the
  // refresh below with the old hero.
  bool refused = false;
  auto read = [&](ByteReader& reader) {
    const BodyReadResult result = ReadHeroFile(reader, file);
    refused = !result.ok();
    return result;
  };
  std::string openedPath = path ? *path : std::string();
  const bool opened =
      path ? LoadNamedFile(kHeroFiles, *path, read) : LoadChosenFile(kHeroFiles, read, &openedPath);
  // The message has been shown; the file changed nothing, so nothing needs refreshing.
  if (refused) return;

  if (opened) {
    TakeOpenedHero(state_, std::move(file));
    state_.heroUnsaved = false;
    state_.heroFile = openedPath;
    DropRecoveryCopy();
    RememberHero(openedPath);
    ShowOpenedHero();
  }
  // Has to precede FillHitPointRollChoices, whose ControlsToMembers would otherwise bring the
  // window's old values back over the opened hero's.
  MembersToControls();
  // Before the first hero the level-up controls stay as start-up left them.
  if (state_.hero.level > 0) FillHitPointRollChoices();
}

void MainDialog::ShowOpenedHero() {
  const Hero& hero = state_.hero;
  if (hero.raceSlot == kCustomRaceSlot) {
    // Deleting and then appending renames the entry in place only as long as the custom slot is
    // the last of the list.
    ListDelete(m::RaceList, kCustomRaceSlot);
    ListAppend(m::RaceList, state_.races.custom().name + " ...");
  }
  if (hero.classSlot == kCustomClassSlot) {
    ListDelete(m::ClassList, kCustomClassSlot);
    ListAppend(m::ClassList, state_.classes.custom().name + " ...");
  }
  nameText = hero.name;
  raceIndex = hero.raceSlot;
  classIndex = hero.classSlot;
  genderIndex = hero.gender;
  EnableHeroControls();
  // Must follow EnableHeroControls, which turns this button on whatever the level is.
  EnableControl(m::RaiseLevelButton, hero.level < kMaxLevel);
  EnableControl(m::LowerLevelButton, hero.level >= 2);
  BuildCharacterSheetText();
  ShowTitle();
}

// Writes the member sheetText rather than a sheet laid out anew from the hero, and leaves heroFile
// and heroUnsaved alone: an export does not count as a save.
void MainDialog::OnExportTxt() {
  if (state_.hero.level < 1) return;
  ControlsToMembers();
  SaveChosenFile(kTextFiles, state_.hero.name, [this] { return SheetFileBytes(sheetText); });
}

}  // namespace quelmar
