/*
 * Checks the two dialogs in which a person enters dice rolls or finished attribute values for a
 * new hero. Handlers queued with OnDialog wait until a Generate in the main window's script opens
 * the dialog, and they are used in the order they were queued. Inside a handler the Driver works
 * the entry dialog; closing it with OK or Enter lets the hero be made, while Escape gives up.
 * Race, class, gender, alignment and the creation method are set in the main window first, because
 * they decide what the dialog shows and how the entries are used. The results are read from the
 * shared `state` afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "dialogs/EntryDialogTemplates.h"

namespace quelmar::apptest {
namespace {

using Attributes = std::array<int, kAttributeCount>;

// The roll list of an attribute and roll number (1 to 4).
int RollList(int attribute, int roll) {
  // Rolls are numbered from 1 as in the notices, but the table counts from 0, so roll 4 is at
  // index 3.
  return ids::roll::Lists[attribute][roll - 1];
}

// `which` goes between the parentheses, so "1. hod sila" gives a text ending in "(1. hod sila)".
// The result has the form of a described box, ready to compare with a recorded one.
std::string MissingRoll(const std::string& which) {
  return Describe("Niesu zadané všetky vlastnosti!(" + which + ")", tk::ApplicationName(),
                  tk::MessageIcon::None, tk::MessageButtons::Ok);
}

TEST_F(MainWindowTest, RollEntryShowsTheRollListsEachAttributeAsksFor) {
  struct Case {
    const char* klass;
    std::array<int, kAttributeCount> lists;  // shown per attribute, Attribute order
  };
  const std::vector<Case> cases = {
      {"Válečník", {1, 1, 1, 1, 3}},
      {"Kúzelník", {2, 1, 1, 1, 1}},
      {"Zlodej", {2, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    // One handler is queued per class, and the script below generates in the same order, so each
    // dialog meets its own row. The reference to the row stays valid because `cases` outlives the
    // run.
    backend.OnDialog(ids::roll::Dialog, [&c](Driver& e) {
      SCOPED_TRACE(c.klass);
      for (int a = 0; a < kAttributeCount; ++a) {
        for (int roll = 1; roll <= 4; ++roll) {
          // The lists shown are the first ones without gaps: a count of 3 shows rolls 1 to 3 and
          // hides roll 4.
          const bool asked = roll <= c.lists[a];
          EXPECT_EQ(e.Shown(RollList(a, roll)), asked) << kAttributeLabels[a] << " " << roll;
        }
      }
      EXPECT_FALSE(e.Enabled(ids::roll::AlignmentRollList));
      EXPECT_EQ(e.SelectedText(ids::roll::AlignmentRollList), "1");
      for (int a = 0; a < kAttributeCount; ++a) {
        // Every list asked for is filled before Escape, so the entry is complete and it is the
        // cancelling alone that keeps the hero at level 0.
        for (int roll = 1; roll <= c.lists[a]; ++roll) e.SelectText(RollList(a, roll), "6");
      }
      e.PressEscape();
    });
  }
  Run(3u, [&](Driver& d) {
    d.Click(m::CreationEnteredRollsRadio);
    for (const Case& c : cases) {
      Choose(d, "Človek", c.klass);
      Generate(d);
    }
  });
  EXPECT_EQ(state.hero.level, 0);
}

TEST_F(MainWindowTest, RollEntryRefusesTheFirstMissingRollThenCountsTheRolls) {
  // Three refusals are expected, each needing an OK. The complete entry at the end brings no box,
  // which the final count of 3 confirms.
  backend.AnswerMessageBox(tk::kIdOk);
  backend.AnswerMessageBox(tk::kIdOk);
  backend.AnswerMessageBox(tk::kIdOk);
  backend.OnDialog(ids::roll::Dialog, [&](Driver& e) {
    e.SelectText(RollList(Charisma, 1), "1");
    e.Click(tk::kIdOk);  // Sila is missing too and comes first
    // The dialog must stay open after a refusal, since the steps that follow go on filling in the
    // same one. A failed check leaves the handler here.
    ASSERT_TRUE(e.IsOpen());
    ASSERT_EQ(backend.messages().size(), 1u);
    EXPECT_EQ(Describe(backend.messages().back()), MissingRoll("1. hod sila"));

    e.SelectText(RollList(Strength, 1), "4");
    e.SelectText(RollList(Dexterity, 1), "3");
    e.SelectText(RollList(Constitution, 1), "6");
    e.SelectText(RollList(Intelligence, 1), "5");
    e.Click(tk::kIdOk);
    ASSERT_TRUE(e.IsOpen());
    ASSERT_EQ(backend.messages().size(), 2u);
    // Rolls 2 and 3 of Charisma are both missing, and the third is the one named. The second is
    // named only after the third has been entered.
    EXPECT_EQ(Describe(backend.messages().back()), MissingRoll("3. hod charizma"));

    e.SelectText(RollList(Charisma, 3), "1");
    e.Click(tk::kIdOk);
    ASSERT_TRUE(e.IsOpen());
    ASSERT_EQ(backend.messages().size(), 3u);
    EXPECT_EQ(Describe(backend.messages().back()), MissingRoll("2. hod charizma"));
    // What was entered stays entered.
    EXPECT_EQ(e.SelectedText(RollList(Strength, 1)), "4");
    EXPECT_EQ(e.SelectedText(RollList(Charisma, 1)), "1");
    EXPECT_EQ(e.SelectedText(RollList(Charisma, 3)), "1");

    e.SelectText(RollList(Charisma, 2), "1");
    e.PressEnter();
    EXPECT_FALSE(e.IsOpen());
  });
  Run(3u, [&](Driver& d) {
    Choose(d, "Človek", "Válečník");
    // The manual alignment box is left alone, so this choice is the one the hero must end up with.
    d.SelectText(m::AlignmentList, "N");
    d.Click(m::CreationEnteredRollsRadio);
    Generate(d);
  });
  ASSERT_EQ(state.hero.level, 1);
  // Charisma is last: its three rolls of 1 give 2.
  EXPECT_EQ(state.hero.attributes, (Attributes{16, 11, 18, 14, 2}));
  EXPECT_EQ(state.hero.alignment, "N");
  EXPECT_EQ(backend.messages().size(), 3u);
}

TEST_F(MainWindowTest, RollEntryStartsAfreshAndItsD10DecidesOnlyWithoutManualAlignment) {
  // Stops at roll 3 because that is the most this class asks for; the Shown test skips the lists
  // hidden for attributes with a single roll.
  const auto enterAllRolls = [](Driver& e) {
    for (int a = 0; a < kAttributeCount; ++a) {
      for (int roll = 1; roll <= 3; ++roll) {
        if (e.Shown(RollList(a, roll))) e.SelectText(RollList(a, roll), "2");
      }
    }
  };
  backend.OnDialog(ids::roll::Dialog, [&](Driver& e) {
    enterAllRolls(e);
    e.Select(ids::roll::AlignmentRollList, 9);  // greyed: nothing happens
    e.Click(tk::kIdOk);
  });
  backend.OnDialog(ids::roll::Dialog, [&](Driver& e) {
    // The rolls taken the first time are gone.
    for (int a = 0; a < kAttributeCount; ++a) {
      EXPECT_EQ(e.SelectedText(RollList(a, 1)), "nic") << kAttributeLabels[a];
    }
    EXPECT_EQ(e.SelectedText(ids::roll::AlignmentRollList), "1");
    EXPECT_TRUE(e.Enabled(ids::roll::AlignmentRollList));
    enterAllRolls(e);
    e.SelectText(ids::roll::AlignmentRollList, "10");
    e.Click(tk::kIdOk);
  });
  // The second hero overwrites the first in `state`, so each alignment is noted right after its
  // generation.
  std::vector<std::string> alignments;
  Run(3u, [&](Driver& d) {
    Choose(d, "Človek", "Válečník");
    d.SelectText(m::AlignmentList, "ZmD");
    d.Click(m::CreationEnteredRollsRadio);
    Generate(d);
    alignments.push_back(state.hero.alignment);
    // This click is the one difference between the two generations: before it the alignment chosen
    // in the main window is kept, after it the d10 entered in the dialog decides. Both heroes are
    // at level 1, so no replace question comes in between.
    d.Click(m::ManualAlignmentCheck);
    Generate(d);
    alignments.push_back(state.hero.alignment);
  });
  // A Človek's d10 table gives "ZkZ" for a 10.
  EXPECT_EQ(alignments, (std::vector<std::string>{"ZmD", "ZkZ"}));
}

TEST_F(MainWindowTest, AttributeEntryValuesAreTakenUnchangedAndShownAgainNextTime) {
  const std::array<const char*, kAttributeCount> chosen = {"25", "3", "14", "1", "20"};
  // The first dialog starts from "1" everywhere and the second from what the first one took. This
  // is unlike the roll dialog, which starts empty each time.
  backend.OnDialog(ids::attr::Dialog, [&](Driver& e) {
    for (int a = 0; a < kAttributeCount; ++a) {
      EXPECT_EQ(e.SelectedText(ids::attr::Lists[a]), "1");
      e.SelectText(ids::attr::Lists[a], chosen[a]);
    }
    EXPECT_EQ(e.SelectedText(ids::attr::AlignmentList), "ZkD");
    e.SelectText(ids::attr::AlignmentList, "ZmZ");
    e.Click(tk::kIdOk);
  });
  backend.OnDialog(ids::attr::Dialog, [&](Driver& e) {
    for (int a = 0; a < kAttributeCount; ++a) {
      EXPECT_EQ(e.SelectedText(ids::attr::Lists[a]), chosen[a]) << kAttributeLabels[a];
    }
    EXPECT_EQ(e.SelectedText(ids::attr::AlignmentList), "ZmZ");
    // Nothing is entered the second time, so the second hero comes entirely from the remembered
    // values.
    e.PressEnter();
  });
  std::vector<Hero> heroes;
  Run(3u, [&](Driver& d) {
    // A Kroll Válečník, whose rolled attributes would carry corrections.
    Choose(d, "Kroll", "Válečník");
    d.Click(m::CreationEnteredAttributesRadio);
    Generate(d);
    heroes.push_back(state.hero);
    Generate(d);
    heroes.push_back(state.hero);
  });
  ASSERT_EQ(heroes.size(), 2u);
  for (const Hero& hero : heroes) {
    EXPECT_EQ(hero.level, 1);
    EXPECT_EQ(hero.attributes, (Attributes{25, 3, 14, 1, 20}));
    EXPECT_EQ(hero.alignment, "ZmZ");
  }
}

TEST_F(MainWindowTest, GenderAdjustmentFollowsTheBoxForAWoman) {
  struct Case {
    const char* gender;
    bool ticked;
    Attributes expected;
  };
  // Each attribute is entered as 10, so the rows show the adjustment directly: -1, +1, -1, 0, +1
  // for a woman with the box ticked. It takes both the gender and the tick; either one missing
  // leaves the tens as they are.
  const std::vector<Case> cases = {
      {"žena", true, {9, 11, 9, 10, 11}},
      {"žena", false, {10, 10, 10, 10, 10}},
      {"muž", true, {10, 10, 10, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gender << " ticked " << c.ticked);
    backend.OnDialog(ids::attr::Dialog, [](Driver& e) {
      for (int list : ids::attr::Lists) e.SelectText(list, "10");
      e.Click(tk::kIdOk);
    });
    Run(5u, [&](Driver& d) {
      Choose(d, "Človek", "Zlodej", "žena");
      // A click toggles the box, so it is made only when the state differs from the wanted one.
      // The gender is still "žena" here and the row's gender is set afterwards, so in the last row
      // a ticked box meets the change to "muž".
      if (d.Checked(m::AdjustAttributesCheck) != c.ticked) d.Click(m::AdjustAttributesCheck);
      d.SelectText(m::GenderList, c.gender);
      d.Click(m::CreationEnteredAttributesRadio);
      Generate(d);
    });
    ASSERT_EQ(state.hero.level, 1);
    EXPECT_EQ(state.hero.attributes, c.expected);
  }
}

}  // namespace
}  // namespace quelmar::apptest
