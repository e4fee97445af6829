// Main window: race and class selection, their custom files and the extraction.
#include <utility>

#include "app/MainDialog.h"
#include "classes/ClassFile.h"
#include "classes/ui/ClassFiles.h"
#include "races/RaceFile.h"
#include "races/RaceSelection.h"
#include "races/ui/RaceFiles.h"
#include "resources/ResourceIds.h"

namespace quelmar {

namespace m = ids::main;

// A selection is read from the controls into raceIndex or classIndex; the custom slot first loads
// a file into the table's custom entry, and the Show method then passes the choice on to the
// hero's name fields and the window. The extraction saves whatever those indexes and names hold at
// that time.
void MainDialog::BindSelection() {
  using tk::Event;
  Bind(m::RaceList, Event::SelectionChange, [this] { OnRaceSelected(); });
  Bind(m::ClassList, Event::SelectionChange, [this] { OnClassSelected(); });
  Bind(ids::cmd::ExtractRace, Event::Click, [this] { ExtractRace(); });
  Bind(ids::cmd::ExtractClass, Event::Click, [this] { ExtractClass(); });
}

void MainDialog::OnRaceSelected() {
  ControlsToMembers();
  if (raceIndex == kCustomRaceSlot) LoadRaceFile();
  ShowRaceChoice();
}

void MainDialog::ShowRaceChoice() {
  // Catches an empty selection (-1) as well as a slot past the end before the index reaches the
  // table.
  if (raceIndex < 0 || raceIndex >= kRaceSlotCount) raceIndex = 0;
  const RaceRules& race = state_.races[raceIndex];
  state_.hero.raceName = race.name;
  ListReset(m::HeightList);
  ListReset(m::WeightList);
  for (auto& item : HeightItems(race)) ListAppend(m::HeightList, std::move(item));
  for (auto& item : WeightItems(race)) ListAppend(m::WeightList, std::move(item));
  // The lists were just refilled for this race, so an index from the previous one would point at a
  // different value.
  heightIndex = 0;
  weightIndex = 0;
  MembersToControls();
}

void MainDialog::OnClassSelected() {
  ControlsToMembers();
  if (classIndex == kCustomClassSlot) LoadClassFile();
  ShowClassChoice();
}

void MainDialog::ShowClassChoice() {
  if (classIndex < 0 || classIndex >= kClassSlotCount) classIndex = 0;
  state_.hero.className = state_.classes[classIndex].name;
  MembersToControls();
}

// Without a path the user picks the file.
bool MainDialog::LoadRaceFile(const std::string* path) {
  auto read = [this](ByteReader& reader) { return ReadRaceBody(reader, state_.races.custom()); };
  bool loaded = path ? LoadNamedFile(kRaceFiles, *path, read) : LoadChosenFile(kRaceFiles, read);
  if (!loaded) {
    // Without a file the custom slot cannot stay chosen, so the selection falls back to the first
    // race. OpenNamedRace overrides this with the choice it remembered.
    raceIndex = 0;
    return false;
  }
  ListDelete(m::RaceList, kCustomRaceSlot);
  ListAppend(m::RaceList, state_.races.custom().name + " ...");
  return true;
}

bool MainDialog::LoadClassFile(const std::string* path) {
  auto read = [this](ByteReader& reader) { return ReadClassBody(reader, state_.classes.custom()); };
  bool loaded = path ? LoadNamedFile(kClassFiles, *path, read) : LoadChosenFile(kClassFiles, read);
  if (!loaded) {
    classIndex = 0;
    return false;
  }
  // The entry shows the loaded class's name. The selection itself is put back by ShowClassChoice,
  // from classIndex.
  ListDelete(m::ClassList, kCustomClassSlot);
  ListAppend(m::ClassList, state_.classes.custom().name + " ...");
  return true;
}

void MainDialog::ExtractRace() {
  SaveChosenFile(kRaceFiles, state_.hero.raceName, [this] {
    // The qualifier is required: inside the class the plain name finds this member, which takes no
    // arguments, and hides the namespace function.
    return quelmar::ExtractRace(state_.races, raceIndex, state_.hero.raceName);
  });
}

void MainDialog::ExtractClass() {
  SaveChosenFile(kClassFiles, state_.hero.className, [this] {
    return quelmar::ExtractClass(state_.classes, classIndex, state_.hero.className);
  });
}

}  // namespace quelmar
