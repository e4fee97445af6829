/*
 * Drives the main window through scripts to check how a hero is created, refused, replaced or
 * kept. A test first queues on `backend` the answers that message boxes and entry dialogs will
 * need, then passes Run a script that works the controls through a Driver. The script compares the
 * shared `state` with what the window shows: sheet, menu items, buttons and lists. The boxes that
 * appeared are recorded in `backend`, so their number and wording can be checked once the run is
 * over. Answers must be queued before the step that opens the box, in the order the boxes come.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "dialogs/EntryDialogTemplates.h"

namespace quelmar::apptest {
namespace {

// Compared whole, line break included, with both boxes the replacing test collects.
const std::string kReplaceQuestion =
    "Stávajúca postava bude prepísaná.\nSkutočne chcete pokračovat?";

// Both ways of generating go through the same checks, so a difference between Enter and the button
// shows as a failure in one of the two traces.
TEST_F(MainWindowTest, EnterInTheNameFieldAndTheButtonGenerateAndOpenTheLevelControls) {
  struct Case {
    const char* how;
    bool pressEnter;
  };
  for (const Case& c : {Case{"Enter in the name field", true}, Case{"button 1018", false}}) {
    SCOPED_TRACE(c.how);
    Run(11u, [&](Driver& d) {
      d.Type(m::NameEdit, "Boris");
      if (c.pressEnter) {
        d.PressEnter();
      } else {
        d.Click(m::GenerateButton);
      }
      ASSERT_EQ(state.hero.level, 1);
      EXPECT_EQ(state.hero.name, "Boris");
      // The script picks no race, class or gender, so the expected values are whatever the lists
      // hold after start-up, not fixed slots.
      EXPECT_EQ(state.hero.raceSlot, d.Selection(m::RaceList));
      EXPECT_EQ(state.hero.classSlot, d.Selection(m::ClassList));
      EXPECT_EQ(state.hero.gender, d.Selection(m::GenderList));
      EXPECT_EQ(Sheet(d), ExpectedSheet());
      // Before a hero exists the sheet holds the help text, so this makes sure that the sheet was
      // really replaced.
      EXPECT_NE(Sheet(d), HelpText());

      EXPECT_TRUE(MenuEnabled(d, ids::cmd::SaveHero));
      EXPECT_TRUE(MenuEnabled(d, ids::cmd::ExportTxt));
      EXPECT_FALSE(MenuEnabled(d, ids::cmd::ExportXls));
      for (int id : {m::RaiseLevelButton, m::LevelUpNormalRadio, m::LevelUpEnteredRollRadio,
                     m::LevelUpCustomRadio}) {
        EXPECT_TRUE(d.Enabled(id)) << id;
      }
      // A level 1 hero cannot be lowered, and the two hit point lists stay off because the normal
      // method is the one checked.
      for (int id : {m::LowerLevelButton, m::HitPointRollList, m::HitPointGainList}) {
        EXPECT_FALSE(d.Enabled(id)) << id;
      }
      EXPECT_TRUE(d.Checked(m::LevelUpNormalRadio));
    });
  }
  EXPECT_TRUE(backend.messages().empty());
}

TEST_F(MainWindowTest, EmptyNameIsRefusedWithANoticeAndNothingChanges) {
  // One answer is enough: the empty name brings up the notice, and the blank name after it must
  // pass without a box.
  backend.AnswerMessageBox(tk::kIdOk);
  Run(11u, [&](Driver& d) {
    // No hero has been generated at this point, so the copy has level 0; comparing the whole hero
    // also catches a change to the name or the slots.
    const Hero before = state.hero;
    Generate(d, "");
    EXPECT_EQ(state.hero, before);
    EXPECT_EQ(state.hero.level, 0);
    EXPECT_EQ(Sheet(d), HelpText());
    EXPECT_FALSE(MenuEnabled(d, ids::cmd::SaveHero));
    EXPECT_FALSE(MenuEnabled(d, ids::cmd::ExportTxt));
    EXPECT_FALSE(d.Enabled(m::RaiseLevelButton));
    EXPECT_FALSE(d.Enabled(m::LevelUpNormalRadio));
    // A name of blanks is a name.
    Generate(d, " ");
    EXPECT_EQ(state.hero.level, 1);
    EXPECT_EQ(state.hero.name, " ");
  });
  ASSERT_EQ(backend.messages().size(), 1u);
  EXPECT_EQ(Describe(backend.messages()[0]),
            Describe("Nezadal si meno", tk::ApplicationName(), tk::MessageIcon::None,
                     tk::MessageButtons::Ok));
}

TEST_F(MainWindowTest, ReplacingAHeroAboveLevelOneAsksFirstAndNoKeepsIt) {
  // The answers are used in order: No for the first attempt with "Adam", Yes for the second. If
  // the generations at level 1 asked anything, they would use up an answer and shift the rest.
  backend.AnswerMessageBox(tk::kIdNo);
  backend.AnswerMessageBox(tk::kIdYes);
  Run(11u, [&](Driver& d) {
    Generate(d, "Boris");
    Generate(d, "Cyril");  // at level 1 nothing is asked
    ASSERT_EQ(state.hero.name, "Cyril");
    ASSERT_TRUE(backend.messages().empty());

    // Raising to level 2 is what makes the next generation ask; it also turns on the lowering
    // button, whose state shows below whether the old hero was kept.
    d.Click(m::RaiseLevelButton);
    ASSERT_EQ(state.hero.level, 2);
    const Hero before = state.hero;
    const std::string sheet = Sheet(d);

    Generate(d, "Adam");
    EXPECT_EQ(state.hero, before);
    EXPECT_EQ(Sheet(d), sheet);
    EXPECT_TRUE(d.Enabled(m::LowerLevelButton));

    Generate(d, "Adam");
    EXPECT_EQ(state.hero.level, 1);
    EXPECT_EQ(state.hero.name, "Adam");
    EXPECT_EQ(Sheet(d), ExpectedSheet());
    EXPECT_FALSE(d.Enabled(m::LowerLevelButton));
  });
  ASSERT_EQ(backend.messages().size(), 2u);
  for (const auto& box : backend.messages()) {
    EXPECT_EQ(Describe(box), Describe(kReplaceQuestion, "Quelmar v 1.4", tk::MessageIcon::Question,
                                      tk::MessageButtons::YesNo));
  }
}

TEST_F(MainWindowTest, CancelledEntryDialogLeavesHeroSheetAndButtonsAsTheyWere) {
  struct Case {
    int radio;
    int entryDialog;
    bool escape;  // otherwise "Zrusiť"
  };
  for (const Case& c : {Case{m::CreationEnteredRollsRadio, ids::roll::Dialog, true},
                        Case{m::CreationEnteredRollsRadio, ids::roll::Dialog, false},
                        Case{m::CreationEnteredAttributesRadio, ids::attr::Dialog, true},
                        Case{m::CreationEnteredAttributesRadio, ids::attr::Dialog, false}}) {
    SCOPED_TRACE(testing::Message() << "dialog " << c.entryDialog << " escape " << c.escape);
    // The hero is at level 2 when the second generation starts, so the replace question comes
    // before the entry dialog. Without this Yes the dialog would not be reached.
    backend.AnswerMessageBox(tk::kIdYes);
    backend.OnDialog(c.entryDialog, [&](Driver& entry) {
      if (c.escape) {
        entry.PressEscape();
      } else {
        entry.Click(tk::kIdCancel);
      }
    });
    Run(11u, [&](Driver& d) {
      Generate(d, "Boris");
      d.Click(m::RaiseLevelButton);
      ASSERT_EQ(state.hero.level, 2);
      const Hero before = state.hero;
      const std::string sheet = Sheet(d);

      // The entry method is chosen only now, so that "Boris" is generated without an entry dialog
      // and the handler queued above is left for "Adam".
      d.Click(c.radio);
      Generate(d, "Adam");
      EXPECT_EQ(state.hero, before);
      EXPECT_EQ(Sheet(d), sheet);
      EXPECT_TRUE(d.Enabled(m::LowerLevelButton));
      EXPECT_TRUE(d.Enabled(m::RaiseLevelButton));
    });
  }
}

// After regenerating, the level-up combos follow the chosen method and "Zníž úroveň" is off
// again even though the previous hero could be lowered.
TEST_F(MainWindowTest, RegenerationSetsTheLevelControlsByTheLevelUpMethod) {
  struct Case {
    int radio;
    bool rollListEnabled;
    bool gainListEnabled;
  };
  for (const Case& c :
       {Case{m::LevelUpNormalRadio, false, false}, Case{m::LevelUpEnteredRollRadio, true, false},
        Case{m::LevelUpCustomRadio, false, true}}) {
    SCOPED_TRACE(c.radio);
    // Answers the question that the second Generate raises, the hero being at level 2 by then.
    backend.AnswerMessageBox(tk::kIdYes);
    Run(11u, [&](Driver& d) {
      Generate(d);
      d.Click(m::RaiseLevelButton);
      ASSERT_TRUE(d.Enabled(m::LowerLevelButton));
      // The method is chosen before regenerating, so the checks below show that it survives the
      // new hero: the entered roll turns on the roll list, the custom gain turns on the gain list,
      // and the normal method leaves both off.
      d.Click(c.radio);
      Generate(d);
      ASSERT_EQ(state.hero.level, 1);
      EXPECT_TRUE(d.Checked(c.radio));
      EXPECT_EQ(d.Enabled(m::HitPointRollList), c.rollListEnabled);
      EXPECT_EQ(d.Enabled(m::HitPointGainList), c.gainListEnabled);
      EXPECT_FALSE(d.Enabled(m::LowerLevelButton));
      EXPECT_TRUE(d.Enabled(m::RaiseLevelButton));
      EXPECT_EQ(d.Selection(m::HitPointRollList), 0);
    });
  }
}

}  // namespace
}  // namespace quelmar::apptest
