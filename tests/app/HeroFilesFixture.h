#pragma once
// The main window with hero files: saving, opening and exporting through the menu, the custom
// race and class files a hero can be made with, and a look at everything an open may change.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "MainWindowFixture.h"
#include "classes/ClassRules.h"
#include "races/RaceRules.h"

namespace quelmar::apptest {

// Notes of the custom files; a hero file never carries them.
inline constexpr std::string_view kRaceNotes = "z lesa";
inline constexpr std::string_view kClassNotes = "z kláštora";

// A custom race on the Kroll's rules and a custom class on the Hraničiar's, with their own
// specializations, so both differ from every built-in slot.
inline RaceRules OrkRules() {
  return BuiltinRaces()[Kroll];
}

inline ClassRules MonkRules() {
  ClassRules rules = BuiltinClasses()[Ranger];
  rules.specializationNames = {"Asket", "Mystik"};
  return rules;
}

inline std::set<std::string> FolderEntries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class HeroFilesTest : public MainWindowTest {
 protected:
  static fs::path Scratch() { return fs::current_path(); }

  void Save(Driver& d, const fs::path& path) {
    backend.AnswerFileDialog(path.string());
    d.Menu(ids::cmd::SaveHeroAs);
  }

  void Export(Driver& d, const fs::path& path) {
    backend.AnswerFileDialog(path.string());
    d.Menu(ids::cmd::ExportTxt);
  }

  // Opens through "Otvoriť...", answering the question with Yes when a hero exists.
  void Open(Driver& d, const fs::path& path) {
    if (state.hero.level > 0) backend.AnswerMessageBox(tk::kIdYes);
    backend.AnswerFileDialog(path.string());
    d.Menu(ids::cmd::OpenHero);
  }

  void LoadRace(Driver& d, const fs::path& file) {
    if (d.Selection(m::RaceList) == kCustomRaceSlot) d.Select(m::RaceList, 0);
    backend.AnswerFileDialog(file.string());
    d.Select(m::RaceList, kCustomRaceSlot);
  }

  void LoadClass(Driver& d, const fs::path& file) {
    if (d.Selection(m::ClassList) == kCustomClassSlot) d.Select(m::ClassList, 0);
    backend.AnswerFileDialog(file.string());
    d.Select(m::ClassList, kCustomClassSlot);
  }

  // Everything of the run and the window that opening a hero could change.
  struct Look {
    Hero hero;
    RaceRules customRace, heroRace;
    ClassRules customClass, heroClass;
    std::vector<std::vector<std::string>> items;
    std::vector<int> selections;
    std::vector<bool> enabled;
    std::vector<bool> checked;
    std::vector<bool> menus;
    std::string name, sheet;
    bool operator==(const Look&) const = default;
  };

  Look LookAt(Driver& d) {
    Look look{state.hero,
              state.races.custom(),
              state.heroRace,
              state.classes.custom(),
              state.heroClass,
              {},
              {},
              {},
              {},
              {},
              d.Text(m::NameEdit),
              Sheet(d)};
    for (int list : kLists) {
      look.items.push_back(d.Items(list));
      look.selections.push_back(d.Selection(list));
    }
    for (int id : {m::RaiseLevelButton, m::LowerLevelButton, m::LevelUpNormalRadio,
                   m::LevelUpEnteredRollRadio, m::LevelUpCustomRadio, m::HitPointRollList,
                   m::HitPointGainList}) {
      look.enabled.push_back(d.Enabled(id));
    }
    for (int id : {m::LevelUpNormalRadio, m::LevelUpEnteredRollRadio, m::LevelUpCustomRadio}) {
      look.checked.push_back(d.Checked(id));
    }
    for (int command : {ids::cmd::SaveHero, ids::cmd::ExportTxt, ids::cmd::ExportXls}) {
      look.menus.push_back(MenuEnabled(d, command));
    }
    return look;
  }

  static constexpr int kLists[] = {m::RaceList,         m::ClassList,       m::GenderList,
                                   m::HeightList,       m::WeightList,      m::AlignmentList,
                                   m::HitPointRollList, m::HitPointGainList};
};

}  // namespace quelmar::apptest
