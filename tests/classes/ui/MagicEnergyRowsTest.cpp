// "Generuj": the rows through the magic-energy dialogs, their captions, the locked levels of
// the second specialization, a cancel midway and the refusal of a falling row.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ClassEditorFixture.h"
#include "classes/ui/ClassEditorTemplate.h"

namespace quelmar::classeditortest {
namespace {

// Drives the class editor with scripted clicks and checks the run of dialogs in which magic energy
// is entered level by level. Answers are queued with NextRow or backend.OnDialog before the
// generate button is clicked, and the dialogs take them in the order they were queued. What a
// dialog offered is read from rowsShown, and what the editor kept from editor.fields.magicRows,
// indexed by specialization, row and level minus one.
class MagicEnergyRowsTest : public ClassEditorTest {};

TEST_F(MagicEnergyRowsTest, GenerujWalksFourteenRowsWithTheSecondSevenLockedBelowLevelSix) {
  std::vector<MagicRow> typed;
  for (int row = 0; row < 2 * kMagicRows; ++row) {
    // Each answer is built from its own index, so a row stored in another row's place would show.
    typed.push_back(Rising(row, 3));
    NextRow(typed.back());
  }
  Run([&](Driver& d) {
    TypeValidClass(d, true);
    d.Type(e::FirstSpecializationEdit, "Druid");
    d.Click(e::BySpecializationCheck);
    d.Click(e::GenerateButton);
  });
  ASSERT_EQ(rowsShown.size(), 14u);
  for (int row = 0; row < kMagicRows; ++row) {
    SCOPED_TRACE(row);
    const RowShown& first = rowsShown[row];
    const RowShown& second = rowsShown[kMagicRows + row];
    // The bounds climb by two a row: row 0 reads "1/7: Inteligencia: od 6 do 7", row 6 "7/7:
    // Inteligencia: od 18 do 19".
    const std::string bounds = std::to_string(row + 1) + "/7: Inteligencia: od " +
                               std::to_string(6 + 2 * row) + " do " + std::to_string(7 + 2 * row);
    EXPECT_EQ(first.caption, "Druid: " + bounds);
    EXPECT_EQ(second.caption, "Mystik: " + bounds);
    EXPECT_EQ(first.values, MagicRow{});
    EXPECT_EQ(first.enabled, std::vector<bool>(kMaxLevel, true));
    for (int level = 1; level <= kMaxLevel; ++level) {
      // Levels 1 to 5 are common to both specializations: the second dialog shows them as typed
      // for the same row of the first, greyed out, and starts the rest at 0.
      EXPECT_EQ(second.enabled[level - 1], level > 5) << level;
      EXPECT_EQ(second.values[level - 1], level <= 5 ? typed[row][level - 1] : 0) << level;
    }
    EXPECT_EQ(editor.fields.magicRows[0][row], typed[row]);
    // The queued answer has values for the locked levels too, but the stored row must carry the
    // first specialization's there: row 0 takes levels 1 to 5 from typed[0] and the others from
    // typed[7].
    MagicRow expected = typed[kMagicRows + row];
    std::copy_n(typed[row].begin(), 5, expected.begin());
    EXPECT_EQ(editor.fields.magicRows[1][row], expected);
  }
}

TEST_F(MagicEnergyRowsTest, CancellingTheThirdRowKeepsTheTwoBeforeAndLeavesTheRest) {
  ClassEditorFields before;
  NextRow(Rising(1, 1));
  NextRow(Rising(2, 2));
  NextRow(std::nullopt);
  Run([&](Driver& d) {
    TypeValidClass(d, true);
    d.Click(e::GenerateButton);
    // Each row is filled with its own index, so the second run starts from contents that differ
    // from the first run's answers, and a row that moved would be noticed.
    for (int row = 0; row < kMagicRows; ++row) editor.fields.magicRows[0][row].fill(row);
    before = editor.fields;
    NextRow(Rising(10, 1));
    NextRow(Rising(20, 1));
    NextRow(std::nullopt);
    d.Click(e::GenerateButton);
  });
  // Both runs stop at their third dialog, so there are six in all: 0 to 2 from the first run, 3 to
  // 5 from the second.
  ASSERT_EQ(rowsShown.size(), 6u);
  EXPECT_EQ(rowsShown[2].caption, "3/7: Inteligencia: od 10 do 11");
  EXPECT_EQ(rowsShown[3].values, before.magicRows[0][0]);  // the row as it stands is offered
  EXPECT_EQ(editor.fields.magicRows[0][0], Rising(10, 1));
  EXPECT_EQ(editor.fields.magicRows[0][1], Rising(20, 1));
  for (int row = 2; row < kMagicRows; ++row) {
    EXPECT_EQ(editor.fields.magicRows[0][row], before.magicRows[0][row]) << row;
  }
}

// The row may stay level, not fall; a locked level 5 counts like any other.
TEST_F(MagicEnergyRowsTest, PotvrditRefusesAFallingRow) {
  const std::string falls = WarningBox("Magenergia nesmie s rastúcou urovňou klesať");
  const auto confirm = [&](Driver& m, int level, int value) {
    m.Type(g::ValueEdit(level), std::to_string(value));
    // The refusal opens a message box inside the click, so its answer has to be queued beforehand.
    backend.AnswerMessageBox();
    m.Click(g::ConfirmButton);
  };
  backend.OnDialog(ids::magic::Dialog, [&](Driver& m) {
    EXPECT_EQ(m.dialog().Caption(), "1/7: Sila: od 1 do 1");
    m.Type(g::ValueEdit(2), "3");
    confirm(m, 3, 2);  // 0, 3, 2, ...
    EXPECT_EQ(Describe(backend.messages().back()), falls);
    EXPECT_TRUE(m.IsOpen());
    for (int level = 3; level <= kMaxLevel; ++level) m.Type(g::ValueEdit(level), "3");
    m.Type(g::ValueEdit(4), "5");  // 0, 3, 3, 5, 3, ...: falls at level 5
    backend.AnswerMessageBox();
    m.Click(g::ConfirmButton);
    EXPECT_TRUE(m.IsOpen());
    // Raising levels 5 and up to 5 removes the fall. No message box is answered this time, as the
    // row must be accepted.
    for (int level = 4; level <= kMaxLevel; ++level) m.Type(g::ValueEdit(level), "5");
    m.Click(g::ConfirmButton);  // 0, 3, 3, 5, 5, ...
    EXPECT_FALSE(m.IsOpen());
  });
  // The handler above takes the first row, so the remaining six are queued after it.
  for (int row = 1; row < kMagicRows; ++row) NextRow(Rising(0, 0));
  Run([&](Driver& d) {
    d.Click(e::HasMagicCheck);
    // Row 1 keeps the defaults "1" to "1"; the others follow it one value each.
    for (int row = 1; row < kMagicRows; ++row) {
      d.Select(e::RowMaxLists[row], row);
      d.Select(e::RowMinLists[row], row);
    }
    d.Click(e::GenerateButton);
    // Index 4 is level 5. The second half needs this 5 as its locked value, so the test stops here
    // if it was not stored.
    ASSERT_EQ(editor.fields.magicRows[0][0][4], 5);

    // Again by specialization: the first seven as they are, then the second specialization's
    // first row, whose level 5 is locked at 5 and whose level 6 is typed as 4.
    d.Click(e::BySpecializationCheck);
    NextRow(editor.fields.magicRows[0][0]);
    for (int row = 1; row < kMagicRows; ++row) NextRow(Rising(0, 0));
    backend.OnDialog(ids::magic::Dialog, [&](Driver& m) {
      EXPECT_EQ(m.Text(g::ValueEdit(5)), "5");
      EXPECT_FALSE(m.Enabled(g::ValueEdit(5)));
      // The fall lies between the locked 5 at level 5 and the typed 4 at level 6, so the check has
      // to span the border between locked and open fields.
      for (int level = 6; level <= kMaxLevel; ++level) m.Type(g::ValueEdit(level), "4");
      backend.AnswerMessageBox();
      m.Click(g::ConfirmButton);
      EXPECT_EQ(Describe(backend.messages().back()), falls);
      EXPECT_TRUE(m.IsOpen());
      m.PressEscape();
    });
    d.Click(e::GenerateButton);
  });
  EXPECT_EQ(editor.fields.magicRows[0][0][3], 5);
  // Escape gives up the row entirely: not even the five locked levels are copied into the second
  // specialization.
  EXPECT_EQ(editor.fields.magicRows[1][0], MagicRow{});
  // Two refusals in the first run and one in the second.
  EXPECT_EQ(backend.messages().size(), 3u);
}

}  // namespace
}  // namespace quelmar::classeditortest
