/*
 * Works the main window's check boxes, radios and lists through the driver and checks that three
 * things stay in step: which controls are enabled, which are ticked, and what state.settings
 * holds. The last test goes on to generate heroes and looks for the chosen height and weight in
 * them. Each case of a table gets its own Run, so it begins with the window's starting settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainWindowFixture.h"

namespace quelmar::apptest {
namespace {

TEST_F(MainWindowTest, EnteredAttributesGreysTheAlignmentControlsUntilSwitchedBack) {
  struct Case {
    int back;  // the creation radio chosen afterwards
    bool ticked;
  };
  for (const Case& c :
       {Case{m::CreationRandomRadio, true}, Case{m::CreationRandomRadio, false},
        Case{m::CreationEnteredRollsRadio, true}, Case{m::CreationEnteredRollsRadio, false}}) {
    SCOPED_TRACE(testing::Message() << "back to " << c.back << " ticked " << c.ticked);
    Run(5u, [&](Driver& d) {
      // The box starts ticked, so a single click gives the unticked case.
      if (!c.ticked) d.Click(m::ManualAlignmentCheck);
      d.Click(m::CreationEnteredAttributesRadio);
      EXPECT_FALSE(d.Enabled(m::ManualAlignmentCheck));
      EXPECT_FALSE(d.Enabled(m::AlignmentList));
      EXPECT_EQ(state.settings.creationMethod, CreationMethod::EnteredAttributes);

      // Going back must restore the tick from before the greying, and the alignment list is
      // enabled again only if the box was ticked.
      d.Click(c.back);
      EXPECT_TRUE(d.Enabled(m::ManualAlignmentCheck));
      EXPECT_EQ(d.Enabled(m::AlignmentList), c.ticked);
      EXPECT_EQ(d.Checked(m::ManualAlignmentCheck), c.ticked);
      EXPECT_EQ(state.settings.manualAlignment, c.ticked);
      EXPECT_EQ(state.settings.creationMethod, c.back == m::CreationRandomRadio
                                                   ? CreationMethod::Random
                                                   : CreationMethod::EnteredRolls);
    });
  }
}

TEST_F(MainWindowTest, TwoClicksOnManualAlignmentLeaveItAsAtStart) {
  Run(5u, [&](Driver& d) {
    d.Click(m::ManualAlignmentCheck);
    // The first click clears the box, because manual alignment is on at the start.
    EXPECT_FALSE(d.Checked(m::ManualAlignmentCheck));
    EXPECT_FALSE(d.Enabled(m::AlignmentList));
    EXPECT_FALSE(state.settings.manualAlignment);
    d.Click(m::ManualAlignmentCheck);
    EXPECT_TRUE(d.Checked(m::ManualAlignmentCheck));
    EXPECT_TRUE(d.Enabled(m::AlignmentList));
    EXPECT_TRUE(state.settings.manualAlignment);
  });
}

// Starts from the opposite state to manual alignment: here the first click ticks the box and the
// second clears it.
TEST_F(MainWindowTest, ManualHeightWeightEnablesAndDisablesBothLists) {
  Run(5u, [&](Driver& d) {
    d.Click(m::ManualHeightWeightCheck);
    EXPECT_TRUE(d.Enabled(m::HeightList));
    EXPECT_TRUE(d.Enabled(m::WeightList));
    EXPECT_TRUE(state.settings.manualHeightWeight);
    d.Click(m::ManualHeightWeightCheck);
    EXPECT_FALSE(d.Enabled(m::HeightList));
    EXPECT_FALSE(d.Enabled(m::WeightList));
    EXPECT_FALSE(state.settings.manualHeightWeight);
  });
}

TEST_F(MainWindowTest, ManGreysTheAdjustmentBoxAndWomanEnablesItWithItsTick) {
  for (bool ticked : {true, false}) {
    SCOPED_TRACE(ticked);
    Run(5u, [&](Driver& d) {
      d.SelectText(m::GenderList, "žena");
      ASSERT_TRUE(d.Enabled(m::AdjustAttributesCheck));
      // A click toggles, so it is made only when the box differs from the wanted state; the test
      // then holds whatever the box starts with.
      if (d.Checked(m::AdjustAttributesCheck) != ticked) d.Click(m::AdjustAttributesCheck);

      d.SelectText(m::GenderList, "muž");
      EXPECT_FALSE(d.Enabled(m::AdjustAttributesCheck));
      // Greying must not clear the tick, or choosing "žena" again would come back with a different
      // setting.
      EXPECT_EQ(d.Checked(m::AdjustAttributesCheck), ticked);

      d.SelectText(m::GenderList, "žena");
      EXPECT_TRUE(d.Enabled(m::AdjustAttributesCheck));
      EXPECT_EQ(d.Checked(m::AdjustAttributesCheck), ticked);
    });
  }
}

TEST_F(MainWindowTest, ManualHeightWeightTakesTheNumbersOfTheSelectedItems) {
  Run(5u, [&](Driver& d) {
    Choose(d, "Človek", "Válečník");
    d.Click(m::ManualHeightWeightCheck);
    // The items carry their unit, the hero only the number: "180 c" has to become 180.
    d.SelectText(m::HeightList, "180 c");
    d.SelectText(m::WeightList, "1500 mn");
    Generate(d);
    ASSERT_EQ(state.hero.level, 1);
    EXPECT_EQ(state.hero.height, 180);
    EXPECT_EQ(state.hero.weight, 1500);
    EXPECT_EQ(Sheet(d), ExpectedSheet());

    // A second pair of values shows that each generation reads the lists afresh. The hero is still
    // at level 1, so no question about replacing it interrupts.
    d.SelectText(m::HeightList, "210 c");
    d.SelectText(m::WeightList, "2300 mn");
    Generate(d);
    EXPECT_EQ(state.hero.height, 210);
    EXPECT_EQ(state.hero.weight, 2300);
  });
}

}  // namespace
}  // namespace quelmar::apptest
