/*
 * Starts the main window with fixed seeds and checks what it shows before the user has done
 * anything: enabled and ticked controls, random choices, menus and the About box. Each test passes
 * `Run` a callback that reads the open window through a `Driver`, while the fixture's `state`
 * gives the data behind it. What a nested dialog should do has to be registered with the backend
 * before the command that opens it. Seeds make the draws repeatable, so a test of the draws loops
 * over many of them and collects what came up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "resources/Templates.h"
#include "MainWindowFixture.h"
#include "classes/ui/ClassEditorTemplate.h"
#include "races/ui/RaceEditorTemplate.h"

namespace quelmar::apptest {
namespace {

// An exact comparison: a name that differs only in case or in an accent counts as absent.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(MainWindowTest, StartsInTheStateBeforeTheFirstHero) {
  // The result is kept because the way the window closes is checked too: Escape must make `Run`
  // return `tk::kIdCancel`.
  const int result = Run(7u, [&](Driver& d) {
    EXPECT_EQ(d.dialog().Caption(), "Quelmar v 1.4");
    EXPECT_EQ(Sheet(d), HelpText());

    struct MenuCase {
      int command;
      bool enabled;
    };
    // The entries that work on a hero are off, since there is none yet; opening, editing and
    // extracting need none. The vector type is spelled out because a range-for cannot deduce a
    // type from nested braces. The PDF row is checked only in builds where `QUELMAR_PDF` is on.
    for (const MenuCase& c : std::vector<MenuCase>{{ids::cmd::OpenHero, true},
                                                   {ids::cmd::SaveHero, false},
                                                   {ids::cmd::ExportTxt, false},
                                                   {ids::cmd::ExportXls, false},
                                                   {ids::cmd::Print, false},
#if QUELMAR_PDF
                                                   {ids::cmd::ExportPdf, false},
#endif
                                                   {ids::cmd::Exit, true},
                                                   {ids::raceEditor::Command, true},
                                                   {ids::classEditor::Command, true},
                                                   {ids::cmd::ExtractRace, true},
                                                   {ids::cmd::ExtractClass, true},
                                                   {ids::cmd::About, true}}) {
      EXPECT_EQ(MenuEnabled(d, c.command), c.enabled) << "menu " << c.command;
    }

    // Each of the two groups has three radios. One of each is ticked here, and the loop below
    // holds the other four to being clear.
    for (int radio : {m::CreationRandomRadio, m::LevelUpNormalRadio}) {
      EXPECT_TRUE(d.Checked(radio)) << radio;
    }
    for (int radio : {m::CreationEnteredRollsRadio, m::CreationEnteredAttributesRadio,
                      m::LevelUpEnteredRollRadio, m::LevelUpCustomRadio}) {
      EXPECT_FALSE(d.Checked(radio)) << radio;
    }
    // These ticks explain the lists below: the alignment list is enabled because its box is
    // ticked, the height and weight lists are disabled because theirs is not.
    EXPECT_TRUE(d.Checked(m::ManualAlignmentCheck));
    EXPECT_TRUE(d.Checked(m::AdjustAttributesCheck));
    EXPECT_FALSE(d.Checked(m::ManualHeightWeightCheck));

    // Height and weight wait for their box to be ticked; the level and hit-point controls wait for
    // a hero.
    for (int id : {m::HeightList, m::WeightList, m::RaiseLevelButton, m::LowerLevelButton,
                   m::LevelUpNormalRadio, m::LevelUpEnteredRollRadio, m::LevelUpCustomRadio,
                   m::HitPointRollList, m::HitPointGainList}) {
      EXPECT_FALSE(d.Enabled(id)) << id;
    }
    for (int id : {m::GenerateButton, m::ManualAlignmentCheck, m::AlignmentList,
                   m::CreationRandomRadio, m::CreationEnteredRollsRadio,
                   m::CreationEnteredAttributesRadio, m::ManualHeightWeightCheck}) {
      EXPECT_TRUE(d.Enabled(id)) << id;
    }
    EXPECT_EQ(d.SelectedText(m::AlignmentList), "ZkD");
    // Level 0 is how the state says that no hero exists.
    EXPECT_EQ(state.hero.level, 0);
    EXPECT_EQ(state.settings.creationMethod, CreationMethod::Random);
    EXPECT_EQ(state.settings.levelUpMethod, LevelUpMethod::Normal);

    // Comes last, as the checks above need the window open.
    d.PressEscape();
    EXPECT_FALSE(d.IsOpen());
  });
  EXPECT_EQ(result, tk::kIdCancel);
}

// The draws at start-up, over enough seeds to see both genders and several races and classes.
TEST_F(MainWindowTest, StartDrawsBuiltInRaceClassGenderAndANameOfThatGender) {
  // Sets, so that a value drawn again adds nothing and the sizes count different outcomes.
  std::set<int> races, classes, genders;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Run(seed, [&](Driver& d) {
      const int race = d.Selection(m::RaceList);
      const int klass = d.Selection(m::ClassList);
      const int gender = d.Selection(m::GenderList);
      // `race` is used as an index further down, so a list without a selection has to stop here. A
      // failed `ASSERT` leaves only this callback; the loop goes on with the next seed.
      ASSERT_GE(race, 0);
      ASSERT_GE(klass, 0);
      ASSERT_GE(gender, 0);
      // The entry for loading from a file is an item of the same list, but no race or class stands
      // behind it yet, so the draw must leave it out.
      EXPECT_NE(d.SelectedText(m::RaceList), resources::kFromFileItem) << "seed " << seed;
      EXPECT_NE(d.SelectedText(m::ClassList), resources::kFromFileItem) << "seed " << seed;
      // Decides two checks: the box for adjusting attributes is enabled only for a woman, and the
      // name must come from the matching list. For a man the box is disabled but keeps its tick.
      const bool woman = d.SelectedText(m::GenderList) == "žena";
      EXPECT_EQ(d.Enabled(m::AdjustAttributesCheck), woman) << "seed " << seed;
      EXPECT_TRUE(d.Checked(m::AdjustAttributesCheck)) << "seed " << seed;
      EXPECT_TRUE(Contains(woman ? kFemaleNames : kMaleNames, d.Text(m::NameEdit)))
          << "seed " << seed << ": \"" << d.Text(m::NameEdit) << "\"";
      // The height and weight lists belong to the race drawn.
      EXPECT_EQ(d.Items(m::HeightList).front(), std::to_string(state.races[race].heightMin) + " c");
      races.insert(race);
      classes.insert(klass);
      genders.insert(gender);
    });
  }
  // At least four races, at least three classes and both genders. The seeds are fixed, so the
  // result is the same on every run; only a change to the draws can move it.
  EXPECT_GT(races.size(), 3u);
  EXPECT_GT(classes.size(), 2u);
  EXPECT_EQ(genders.size(), 2u);
}

TEST_F(MainWindowTest, NameDatabaseMenuListsTheFilesWithTheFirstMarked) {
  Run(7u, [&](Driver& d) {
    const tk::MenuPtr tools = d.dialog().MenuBar()->SubMenu(1);
    // Fatal, as a null menu would be dereferenced on the next line.
    ASSERT_NE(tools, nullptr);
    ASSERT_EQ(tools->Count(), 5);
    EXPECT_EQ(tools->ItemText(2), "Databázy mien");
    const tk::MenuPtr names = tools->SubMenu(2);
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->Count(), 2);
    EXPECT_EQ(names->ItemText(0), "alfa.name");
    EXPECT_EQ(names->ItemText(1), "beta.name");
    // Ids run on from `NameDatabaseFirst` in the order of the list, so the position of a file is
    // its id minus that base: 0 for "alfa.name", 1 for "beta.name".
    EXPECT_EQ(names->ItemId(0), ids::cmd::NameDatabaseFirst);
    EXPECT_EQ(names->ItemId(1), ids::cmd::NameDatabaseFirst + 1);
    EXPECT_EQ(names->HasRadioMark(ids::cmd::NameDatabaseFirst), true);
    EXPECT_EQ(names->HasRadioMark(ids::cmd::NameDatabaseFirst + 1), false);
  });
}

// The editors' ids come from their own headers, and a command is routed by its id as a
// control's click is: an id that another command or a control has would run the wrong handler.
TEST_F(MainWindowTest, EditorMenuHoldsTheEditorsAndEveryCommandIdIsItsOwn) {
  Run(7u, [&](Driver& d) {
    const tk::MenuPtr editors = d.dialog().MenuBar()->SubMenu(1)->SubMenu(0);
    ASSERT_NE(editors, nullptr);
    EXPECT_EQ(d.dialog().MenuBar()->SubMenu(1)->ItemText(0), "Editor");
    // Fatal when the counts differ, because the loop indexes `Editors()` by menu position.
    ASSERT_EQ(editors->Count(), static_cast<int>(Editors().size()));
    for (int i = 0; i < editors->Count(); ++i) {
      EXPECT_EQ(editors->ItemId(i), Editors()[i].command);
      EXPECT_EQ(editors->ItemText(i), Editors()[i].menuText);
    }

    std::set<int> commands;
    // `insert` reports false in `second` for an id already in the set, so a repeat is caught at
    // its second item and named. The set must be complete before the controls below are looked up
    // in it.
    d.dialog().MenuBar()->ForEachCommand([&](const tk::Menu::Item& item) {
      EXPECT_TRUE(commands.insert(item.command).second) << "command " << item.command << " twice";
    });
    for (const tk::ControlState& control : d.dialog().Controls()) {
      EXPECT_FALSE(commands.contains(control.id())) << "control " << control.id();
    }
  });
}

TEST_F(MainWindowTest, AboutBoxOpensFromTheMenuAndClosesWithOk) {
  // Registered before `Run`, because the box opens inside `d.Menu` below and this handler has to
  // close it there.
  backend.OnDialog(ids::about::Dialog, [](Driver& about) {
    EXPECT_EQ(about.dialog().Caption(), "O Programe");
    about.Click(tk::kIdOk);
    EXPECT_FALSE(about.IsOpen());
  });
  Run(7u, [&](Driver& d) {
    d.Menu(ids::cmd::About);
    // Closing the box must not take the main window with it.
    EXPECT_TRUE(d.IsOpen());
  });
  // The ids in order of opening: the main window once, then the box once.
  EXPECT_EQ(backend.dialogsShown(), (std::vector<int>{ids::main::Dialog, ids::about::Dialog}));
}

}  // namespace
}  // namespace quelmar::apptest
