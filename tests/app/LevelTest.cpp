/*
 * Drives a hero up and down through the levels with the main window's buttons and checks that the
 * hero, the controls and the sheet agree. Answers to the dialogs on the way are queued before the
 * script runs, because a dialog opens inside the click that causes it. The sheet is compared with
 * one built from the same state and also searched for literal lines, so a mistake common to both
 * builds can still show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "dialogs/EntryDialogTemplates.h"

namespace quelmar::apptest {
namespace {

bool HasLevelLine(const std::string& sheet, int level) {
  // The line break before and the slash after pin down the whole number: a search for level 3 does
  // not match "Úroveň: 36 / ".
  return sheet.find("\r\nÚroveň: " + std::to_string(level) + " / ") != std::string::npos;
}

TEST_F(MainWindowTest, RaisesToThirtySixAndBackWithButtonsAndSheetFollowing) {
  // One answer for two passes through level 6: the dialog is expected on the way up, not on the
  // way down from 7.
  EscapeNextSpecialization();
  Run(13u, [&](Driver& d) {
    Choose(d, "Človek", "Válečník");
    Generate(d);
    ASSERT_EQ(state.hero.level, 1);
    // Checks both ends of the range: raising is off only at kMaxLevel and lowering only at 1.
    const auto expectButtons = [&](int level) {
      EXPECT_EQ(d.Enabled(m::RaiseLevelButton), level < kMaxLevel) << "level " << level;
      EXPECT_EQ(d.Enabled(m::LowerLevelButton), level > 1) << "level " << level;
      EXPECT_EQ(Sheet(d), ExpectedSheet()) << "level " << level;
      EXPECT_TRUE(HasLevelLine(Sheet(d), level)) << "level " << level;
    };
    expectButtons(1);
    for (int level = 2; level <= kMaxLevel; ++level) {
      d.Click(m::RaiseLevelButton);
      ASSERT_EQ(state.hero.level, level);
      expectButtons(level);
    }
    // One click too many at the top, where the button is disabled, has to leave the level as it
    // is.
    d.Click(m::RaiseLevelButton);
    EXPECT_EQ(state.hero.level, kMaxLevel);
    for (int level = kMaxLevel - 1; level >= 1; --level) {
      d.Click(m::LowerLevelButton);
      ASSERT_EQ(state.hero.level, level);
      expectButtons(level);
    }
  });
}

// At 9 the typed-in roll is withdrawn; back at 8 it is offered again, with "Normálny" kept.
TEST_F(MainWindowTest, LevelNineWithdrawsTheRollChoicesAndLevelEightOffersThemAgain) {
  struct Case {
    int radio;     // chosen at level 8
    int selected;  // the level-up radio from level 9 on
    LevelUpMethod method;
  };
  for (const Case& c :
       {Case{m::LevelUpNormalRadio, m::LevelUpNormalRadio, LevelUpMethod::Normal},
        Case{m::LevelUpEnteredRollRadio, m::LevelUpNormalRadio, LevelUpMethod::Normal},
        Case{m::LevelUpCustomRadio, m::LevelUpCustomRadio, LevelUpMethod::Custom}}) {
    SCOPED_TRACE(c.radio);
    // Queued anew for each case, because each Run starts from a new hero that passes level 6 on
    // its way to 8.
    EscapeNextSpecialization();
    Run(13u, [&](Driver& d) {
      Choose(d, "Človek", "Válečník");
      Generate(d);
      GoToLevel(d, 8);
      ASSERT_EQ(d.Items(m::HitPointRollList).size(), 10u);
      ASSERT_TRUE(d.Enabled(m::LevelUpEnteredRollRadio));
      d.Click(c.radio);

      d.Click(m::RaiseLevelButton);
      ASSERT_EQ(state.hero.level, 9);
      EXPECT_TRUE(d.Items(m::HitPointRollList).empty());
      EXPECT_EQ(d.Selection(m::HitPointRollList), -1);
      EXPECT_FALSE(d.Enabled(m::HitPointRollList));
      EXPECT_FALSE(d.Enabled(m::LevelUpEnteredRollRadio));
      EXPECT_FALSE(d.Checked(m::LevelUpEnteredRollRadio));
      // The entered roll falls back to "Normal" at level 9, while the other two choices stay as
      // they were.
      EXPECT_TRUE(d.Checked(c.selected));
      EXPECT_EQ(state.settings.levelUpMethod, c.method);
      EXPECT_EQ(d.Enabled(m::HitPointGainList), c.method == LevelUpMethod::Custom);

      d.Click(m::LowerLevelButton);
      ASSERT_EQ(state.hero.level, 8);
      EXPECT_EQ(d.Items(m::HitPointRollList).size(), 10u);
      // The list is filled again with its first roll selected, but stays disabled, since the
      // fallback to "Normal" is not undone and the entered roll is only on offer.
      EXPECT_EQ(d.Selection(m::HitPointRollList), 0);
      EXPECT_TRUE(d.Enabled(m::LevelUpEnteredRollRadio));
      EXPECT_FALSE(d.Enabled(m::HitPointRollList));
      EXPECT_TRUE(d.Checked(c.selected));
      EXPECT_EQ(state.settings.levelUpMethod, c.method);
    });
  }
}

TEST_F(MainWindowTest, SpecializationIsAskedAtEveryArrivalAtSixAndTheLastAnswerCounts) {
  const std::vector<std::string> offered = {"Druid", "Chodec"};
  backend.OnDialog(ids::specialization::Dialog, [&](Driver& s) {
    EXPECT_EQ(s.Items(ids::specialization::ChoiceList), offered);
    EXPECT_EQ(s.SelectedText(ids::specialization::ChoiceList), "Druid");
    s.SelectText(ids::specialization::ChoiceList, "Chodec");
    s.Click(tk::kIdOk);
  });
  // The handlers serve the openings in the order they were queued, so this one answers the second
  // arrival at level 6.
  backend.OnDialog(ids::specialization::Dialog, [&](Driver& s) {
    EXPECT_EQ(s.Items(ids::specialization::ChoiceList), offered);
    // The earlier answer, "Chodec", is not remembered: the list starts on its first item again.
    EXPECT_EQ(s.SelectedText(ids::specialization::ChoiceList), "Druid");
    s.PressEscape();
  });
  Run(13u, [&](Driver& d) {
    Choose(d, "Elf", "Hraničiar");
    Generate(d);
    GoToLevel(d, 5);
    EXPECT_NE(Sheet(d).find("\r\nPovolanie: Hraničiar\r\n"), std::string::npos);

    d.Click(m::RaiseLevelButton);
    EXPECT_EQ(state.hero.specialization, "Chodec");
    EXPECT_EQ(Sheet(d), ExpectedSheet());
    EXPECT_NE(Sheet(d).find("\r\nPovolanie: Hraničiar - Chodec\r\n"), std::string::npos);

    d.Click(m::LowerLevelButton);
    EXPECT_NE(Sheet(d).find("\r\nPovolanie: Hraničiar\r\n"), std::string::npos);

    d.Click(m::RaiseLevelButton);
    // Escape does not leave the hero without a specialization or with the old one; the preselected
    // "Druid" is taken.
    EXPECT_EQ(state.hero.specialization, "Druid");
    EXPECT_EQ(Sheet(d), ExpectedSheet());
    EXPECT_NE(Sheet(d).find("\r\nPovolanie: Hraničiar - Druid\r\n"), std::string::npos);
  });
  // The whole list is compared, so a further opening, such as on the way down, would fail here.
  EXPECT_EQ(backend.dialogsShown(),
            (std::vector<int>{ids::main::Dialog, ids::specialization::Dialog,
                              ids::specialization::Dialog}));
}

// A Válečník with Odolnosť 5 (bonus -3) and 7 hit points at level 1.
TEST_F(MainWindowTest, EnteredRollAndCustomGainAreAddedAsChosen) {
  struct Case {
    int radio;
    int list;
    const char* item;
    int gain;
  };
  // An entered roll has the bonus added: 1 - 3 = -2 takes 7 hit points to 5, and 10 - 3 = 7 takes
  // them to 14. A custom gain counts as it stands, so 17 gives 24.
  for (const Case& c : {Case{m::LevelUpEnteredRollRadio, m::HitPointRollList, "1 (-3)", -2},
                        Case{m::LevelUpEnteredRollRadio, m::HitPointRollList, "10 (-3)", 7},
                        Case{m::LevelUpCustomRadio, m::HitPointGainList, "0", 0},
                        Case{m::LevelUpCustomRadio, m::HitPointGainList, "17", 17}}) {
    SCOPED_TRACE(c.item);
    backend.OnDialog(ids::attr::Dialog, [](Driver& e) {
      // Sets all the attributes to 12 first; Constitution has to come after the loop, or its 5
      // would be overwritten.
      for (int list : ids::attr::Lists) e.SelectText(list, "12");
      e.SelectText(ids::attr::Lists[Constitution], "5");
      e.Click(tk::kIdOk);
    });
    Run(13u, [&](Driver& d) {
      Choose(d, "Človek", "Válečník");
      // With this choice Generate opens the attribute dialog answered above.
      d.Click(m::CreationEnteredAttributesRadio);
      Generate(d);
      // The array is indexed by level, and this is the base for the gains below.
      ASSERT_EQ(state.hero.hitPoints[1], 7);
      d.Click(c.radio);
      d.SelectText(c.list, c.item);
      d.Click(m::RaiseLevelButton);
      ASSERT_EQ(state.hero.level, 2);
      EXPECT_EQ(state.hero.hitPoints[2], 7 + c.gain);
      EXPECT_EQ(Sheet(d), ExpectedSheet());
      EXPECT_NE(Sheet(d).find("Max. Životov: 7, " + std::to_string(7 + c.gain) + "\r\n"),
                std::string::npos);
    });
  }
}

}  // namespace
}  // namespace quelmar::apptest
