// The race and class lists of the main window: the custom item with its file dialog, the height
// and weight lists of the chosen race, the random race and class buttons, and heroes of a custom
// race and class.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "MainWindowFixture.h"
#include "classes/ClassFile.h"
#include "classes/ui/ClassFiles.h"
#include "core/ByteIO.h"
#include "dialogs/EntryDialogTemplates.h"
#include "races/RaceFile.h"
#include "races/ui/RaceFiles.h"
#include "resources/Templates.h"

namespace quelmar::apptest {
namespace {

// A race file in the scratch folder: Človek's rules under another name, the body changed by
// `change`.
fs::path RaceFile(const std::string& name, const std::function<void(RaceRules&)>& change = {}) {
  RaceRules race = BuiltinRaces()[0];
  if (change) change(race);
  const fs::path path = fs::current_path() / (name + ".race");
  WriteFile(path, RaceBytes(race, name));
  return path;
}

fs::path ClassFile(const std::string& name, int base, const std::string& first,
                   const std::string& second) {
  ClassRules rules = BuiltinClasses()[base];
  rules.specializationNames = {first, second};
  const fs::path path = fs::current_path() / (name + ".class");
  WriteFile(path, ClassBytes(rules, name));
  return path;
}

// "n, n + step … up to last" with the unit, as the body lists show them.
std::vector<std::string> Steps(int first, int last, int step, const std::string& unit) {
  std::vector<std::string> items;
  for (int value = first; value <= last; value += step)
    items.push_back(std::to_string(value) + unit);
  return items;
}

class SelectionTest : public MainWindowTest {
 protected:
  // Picks the custom item and answers its file dialog; a list reports only a change, so an
  // already selected custom item is left first.
  void Load(Driver& d, int list, int slot, const fs::path& file) {
    if (d.Selection(list) == slot) d.Select(list, 0);
    backend.AnswerFileDialog(file.string());
    d.Select(list, slot);
  }
  void LoadRace(Driver& d, const fs::path& file) { Load(d, m::RaceList, kCustomRaceSlot, file); }
  void LoadClass(Driver& d, const fs::path& file) { Load(d, m::ClassList, kCustomClassSlot, file); }
};

// One row per list: how its custom item is named and loaded, and where the name shows.
struct ListCase {
  const char* what;
  int list;
  int slot;
  std::size_t items;
  const char* firstItem;
  std::string_view filter;
  std::function<fs::path(const std::string&)> makeFile;
  std::function<std::string(const GameState&)> chosenName;  // the hero's raceName or className
  std::function<std::string(const GameState&)> slotName;
};

std::vector<ListCase> ListCases() {
  return {
      {"race", m::RaceList, kCustomRaceSlot, 8, "Človek", kRaceFiles.filter,
       [](const std::string& name) { return RaceFile(name); },
       [](const GameState& s) { return s.hero.raceName; },
       [](const GameState& s) { return s.races.custom().name; }},
      {"class", m::ClassList, kCustomClassSlot, 6, "Válečník", kClassFiles.filter,
       [](const std::string& name) { return ClassFile(name, Warrior, "Prvá", "Druhá"); },
       [](const GameState& s) { return s.hero.className; },
       [](const GameState& s) { return s.classes.custom().name; }},
  };
}

TEST_F(SelectionTest, CancelledFileDialogFallsBackToTheFirstItem) {
  for (const ListCase& c : ListCases()) {
    SCOPED_TRACE(c.what);
    Run(3u, [&](Driver& d) {
      const std::size_t asked = backend.fileDialogs().size();
      d.Select(c.list, 2);
      backend.CancelFileDialog();
      d.Select(c.list, c.slot);
      EXPECT_EQ(d.Selection(c.list), 0);
      EXPECT_EQ(d.SelectedText(c.list), c.firstItem);
      EXPECT_EQ(c.chosenName(state), c.firstItem);
      EXPECT_EQ(d.Items(c.list).back(), resources::kFromFileItem);
      if (c.list == m::RaceList) {
        EXPECT_EQ(d.Items(m::HeightList), Steps(165, 210, 5, " c"));
        EXPECT_EQ(d.Selection(m::HeightList), 0);
      }
      ASSERT_EQ(backend.fileDialogs().size(), asked + 1);
      const tk::FileDialogRequest& request = backend.fileDialogs().back().request;
      EXPECT_TRUE(request.open);
      EXPECT_TRUE(request.fileMustExist);
      EXPECT_EQ(request.filter, c.filter);
    });
    EXPECT_TRUE(backend.messages().empty());
  }
}

// Load, leave, pick the custom item again and cancel (the earlier file stays), then load a
// second file over it.
TEST_F(SelectionTest, CustomItemAsksAgainEveryTimeAndFollowsTheLatestFile) {
  for (const ListCase& c : ListCases()) {
    SCOPED_TRACE(c.what);
    const fs::path first = c.makeFile("Prvý");
    const fs::path second = c.makeFile("Druhý");
    Run(3u, [&](Driver& d) {
      const std::size_t asked = backend.fileDialogs().size();
      Load(d, c.list, c.slot, first);
      EXPECT_EQ(d.Items(c.list).size(), c.items);
      EXPECT_EQ(d.Selection(c.list), c.slot);
      EXPECT_EQ(d.SelectedText(c.list), "Prvý ...");
      EXPECT_EQ(c.chosenName(state), "Prvý");

      d.Select(c.list, 4);
      backend.CancelFileDialog();
      d.Select(c.list, c.slot);
      EXPECT_EQ(d.Selection(c.list), 0);
      EXPECT_EQ(c.chosenName(state), c.firstItem);
      EXPECT_EQ(d.Items(c.list).back(), "Prvý ...");
      EXPECT_EQ(c.slotName(state), "Prvý");

      Load(d, c.list, c.slot, second);
      EXPECT_EQ(d.Items(c.list).size(), c.items);
      EXPECT_EQ(d.Selection(c.list), c.slot);
      EXPECT_EQ(d.Items(c.list).back(), "Druhý ...");
      EXPECT_EQ(c.chosenName(state), "Druhý");
      EXPECT_EQ(backend.fileDialogs().size(), asked + 3);
    });
    EXPECT_TRUE(backend.messages().empty());
  }
}

TEST_F(SelectionTest, HeightAndWeightListsFollowTheChosenRace) {
  struct Case {
    const char* what;
    const char* builtin;                   // chosen by name, or nullptr for a race file
    std::function<void(RaceRules&)> body;  // the race file's body values
    std::vector<std::string> heights, weights;
  };
  const std::vector<Case> cases = {
      {"Človek", "Človek", {}, Steps(165, 210, 5, " c"), Steps(1300, 2300, 100, " mn")},
      {"Kroll", "Kroll", {}, Steps(180, 245, 5, " c"), Steps(2000, 4000, 100, " mn")},
      {"weights not a whole number of steps", nullptr,
       [](RaceRules& r) {
         r.weightMin = 1050;
         r.weightMax = 2075;
       },
       Steps(165, 210, 5, " c"), Steps(1050, 2050, 100, " mn")},
      {"one height, one weight",
       nullptr,
       [](RaceRules& r) {
         r.heightMin = r.heightMax = 180;
         r.weightMin = r.weightMax = 1500;
       },
       {"180 c"},
       {"1500 mn"}},
      {"minimum above maximum",
       nullptr,
       [](RaceRules& r) {
         r.heightMin = 200;
         r.heightMax = 195;
         r.weightMin = 2000;
         r.weightMax = 1000;
       },
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = c.builtin ? fs::path() : RaceFile("Telo", c.body);
    Run(3u, [&](Driver& d) {
      d.SelectText(m::RaceList, "Hobit");  // other lists first, so stale items would show
      if (c.builtin) {
        d.SelectText(m::RaceList, c.builtin);
      } else {
        LoadRace(d, file);
        ASSERT_EQ(d.Selection(m::RaceList), kCustomRaceSlot);
      }
      EXPECT_EQ(d.Items(m::HeightList), c.heights);
      EXPECT_EQ(d.Items(m::WeightList), c.weights);
      if (!c.heights.empty()) {
        EXPECT_EQ(d.Selection(m::HeightList), 0);
      }
      if (!c.weights.empty()) {
        EXPECT_EQ(d.Selection(m::WeightList), 0);
      }
      // Typed-in body values come from the first items, 0 from an empty list.
      d.Click(m::ManualHeightWeightCheck);
      Generate(d);
      ASSERT_EQ(state.hero.level, 1);
      EXPECT_EQ(state.hero.height, c.heights.empty() ? 0 : std::stoi(c.heights.front()));
      EXPECT_EQ(state.hero.weight, c.weights.empty() ? 0 : std::stoi(c.weights.front()));
    });
  }
}

// The random buttons draw only built-in entries; a custom entry loaded before stays in the list
// and in its slot, and no file dialog opens.
TEST_F(SelectionTest, RandomRaceAndClassNeverPickTheCustomItemAndKeepItLoaded) {
  struct Case {
    const char* what;
    int button;
    int list;
    int slot;
  };
  for (const Case& c : {Case{"race", m::RandomRaceButton, m::RaceList, kCustomRaceSlot},
                        Case{"class", m::RandomClassButton, m::ClassList, kCustomClassSlot}}) {
    SCOPED_TRACE(c.what);
    const fs::path race = RaceFile("Ork");
    const fs::path klass = ClassFile("Mních", Wizard, "Asket", "Mystik");
    Run(9u, [&](Driver& d) {
      const std::size_t asked = backend.fileDialogs().size();
      LoadRace(d, race);
      LoadClass(d, klass);
      const RaceRules customRace = state.races.custom();
      const ClassRules customClass = state.classes.custom();
      std::set<int> drawn;
      for (int i = 0; i < 60; ++i) {
        d.Click(c.button);
        const int chosen = d.Selection(c.list);
        ASSERT_GE(chosen, 0);
        ASSERT_LT(chosen, c.slot) << "click " << i;
        drawn.insert(chosen);
        if (c.list == m::RaceList) {
          EXPECT_EQ(state.hero.raceName, d.SelectedText(c.list));
          EXPECT_EQ(d.Items(m::HeightList).front(),
                    std::to_string(BuiltinRaces()[chosen].heightMin) + " c");
        } else {
          EXPECT_EQ(state.hero.className, d.SelectedText(c.list));
        }
      }
      EXPECT_EQ(static_cast<int>(drawn.size()), c.slot);  // every built-in entry came up
      EXPECT_EQ(d.Items(m::RaceList).back(), "Ork ...");
      EXPECT_EQ(d.Items(m::ClassList).back(), "Mních ...");
      EXPECT_EQ(state.races.custom(), customRace);
      EXPECT_EQ(state.classes.custom(), customClass);
      EXPECT_EQ(backend.fileDialogs().size(), asked + 2);
    });
  }
}

// The hero keeps what it took from the custom slots; only the class name on the sheet follows
// the files loaded later.
TEST_F(SelectionTest, CustomHeroKeepsItsCopiesWhenAnotherClassFileIsLoaded) {
  const fs::path race = RaceFile("Ork");
  const fs::path first = ClassFile("Mních", Ranger, "Asket", "Mystik");
  const fs::path second = ClassFile("Rytier", Warrior, "Paladin", "Templár");
  const fs::path otherRace = RaceFile("Škriatok");
  backend.OnDialog(ids::specialization::Dialog, [](Driver& s) {
    EXPECT_EQ(s.Items(ids::specialization::ChoiceList),
              (std::vector<std::string>{"Asket", "Mystik"}));
    s.PressEscape();
  });
  Run(21u, [&](Driver& d) {
    LoadRace(d, race);
    LoadClass(d, first);
    d.SelectText(m::GenderList, "muž");
    Generate(d);
    ASSERT_EQ(state.hero.level, 1);
    const Hero& hero = state.hero;
    EXPECT_EQ(hero.raceSlot, kCustomRaceSlot);
    EXPECT_EQ(hero.classSlot, kCustomClassSlot);
    EXPECT_EQ(hero.raceName, "Ork");
    EXPECT_EQ(hero.className, "Mních");
    EXPECT_EQ(hero.customRaceName, "Ork");
    EXPECT_EQ(hero.customSpecializations, (std::array<std::string, 2>{"Asket", "Mystik"}));
    EXPECT_EQ(hero.customHasMagic, 1);
    EXPECT_EQ(hero.customMagicBySpecialization, 1);
    EXPECT_NE(Sheet(d).find("\r\nRasa: Ork\r\n"), std::string::npos) << Sheet(d);
    EXPECT_NE(Sheet(d).find("\r\nPovolanie: Mních\r\n"), std::string::npos) << Sheet(d);

    const Hero generated = hero;
    LoadClass(d, second);
    LoadRace(d, otherRace);
    ASSERT_EQ(d.SelectedText(m::ClassList), "Rytier ...");
    ASSERT_EQ(d.SelectedText(m::RaceList), "Škriatok ...");
    Hero expected = generated;
    expected.className = "Rytier";  // the lists' choices, for the next generation
    expected.raceName = "Škriatok";
    EXPECT_EQ(hero, expected);

    GoToLevel(d, 6);
    EXPECT_EQ(hero.specialization, "Asket");
    EXPECT_EQ(hero.customSpecializations, generated.customSpecializations);
    EXPECT_EQ(Sheet(d), ExpectedSheet());
    EXPECT_NE(Sheet(d).find("\r\nRasa: Ork\r\n"), std::string::npos) << Sheet(d);
    EXPECT_NE(Sheet(d).find("\r\nPovolanie: Rytier - Asket\r\n"), std::string::npos) << Sheet(d);
  });
}

}  // namespace
}  // namespace quelmar::apptest
