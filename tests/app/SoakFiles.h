#pragma once
// The files of the soak: the fixtures offered to the open dialogs (good, damaged, mutated, and
// what is no file at all), and the checks of what a file dialog led to. A file that reads whole
// is taken, anything else changes nothing and is told; whatever the program saves reads again,
// and a hero saved and opened again shows the same sheet.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "SoakBackend.h"

namespace quelmar::apptest {

using Figures = std::map<std::string, unsigned long>;

// What an action may change, as it was before.
struct BeforeAction {
  Hero hero;
  RaceRules customRace;
  ClassRules customClass;
};

class SoakFiles {
 public:
  SoakFiles(SoakBackend& soak, Figures& figures) : soak_(soak), figures_(figures) {}

  // Writes the fixtures into `folder` and offers them to the open dialogs.
  void Make(const std::filesystem::path& folder);

  // What the open dialogs of the main window led to in the last action.
  std::vector<std::string> CheckLoads(Driver& d, const GameState& state,
                                      const BeforeAction& before);
  // What the save dialogs led to; `dialog` gives the selections an extraction writes.
  std::vector<std::string> CheckSaves(const GameState& state, const MainDialog& dialog,
                                      const std::string& sheet);
  // Whether the last action opened a hero file.
  bool heroOpened() const { return heroOpened_; }

 private:
  void Offer(const std::string& extension, const std::string& bytes, Offered kind);
  // Cut, wrong-version and mutated copies of a good file.
  void OfferDamaged(const std::string& extension, const std::string& good);
  std::string Mutant(std::string bytes);
  bool Told() const;
  void Remember(const std::string& extension, const FileChoice& saved);

  SoakBackend& soak_;
  Figures& figures_;
  std::filesystem::path folder_;
  int made_ = 0;
  int heroFilesDamaged_ = 0;
  // The sheet a hero saved to a path must show when that file is opened.
  std::map<std::string, std::string> savedSheets_;
  bool heroOpened_ = false;
};

}  // namespace quelmar::apptest
