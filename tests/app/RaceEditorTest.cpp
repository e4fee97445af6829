// The race editor from the main window: every built-in race goes from extraction through the
// editor back into the race table, and a race composed in the editor makes a hero.

#include <gtest/gtest.h>

#include <string>

#include "MainWindowFixture.h"
#include "races/RaceFile.h"
#include "races/ui/RaceEditorTemplate.h"
#include "support/TestFiles.h"

namespace quelmar::apptest {
namespace {

namespace r = ids::raceEditor;

class RaceEditorTest : public MainWindowTest {
 protected:
  // Picks the custom entry and answers its open dialog with `file`.
  void LoadRace(Driver& d, const fs::path& file) {
    // Moves off the custom entry first, so that picking it is a change of selection even when a
    // loaded race is already shown.
    if (d.Selection(m::RaceList) == kCustomRaceSlot) d.Select(m::RaceList, 0);
    backend.AnswerFileDialog(file.string());
    d.Select(m::RaceList, kCustomRaceSlot);
  }

  // Opens the editor from the menu, loads `from` into it and saves it as `to`.
  void ThroughTheEditor(Driver& d, const fs::path& from, const fs::path& to) {
    // The handler runs inside the menu command below, while `from` and `to` are still alive, so
    // capturing them by reference is enough. Each file answer is queued just before the button
    // that asks for it.
    backend.OnDialog(ids::raceEditor::Dialog, [&](Driver& e) {
      backend.AnswerFileDialog(from.string());
      e.Click(r::LoadButton);
      backend.AnswerFileDialog(to.string());
      e.Click(r::SaveButton);
      // A successful save closes the editor, so no key is needed to leave it.
      EXPECT_FALSE(e.IsOpen());
    });
    d.Menu(ids::raceEditor::Command);
  }
};

TEST_F(RaceEditorTest, EveryExtractedBuiltinRaceSavedByTheEditorLoadsAsTheSameRules) {
  const fs::path folder = fixtures::FreshTestFolder();
  Run(3u, [&](Driver& d) {
    for (int slot = 0; slot < kBuiltinRaceCount; ++slot) {
      const RaceRules& builtin = BuiltinRaces()[slot];
      SCOPED_TRACE(builtin.name);
      const fs::path extracted = folder / ("extrahovana-" + std::to_string(slot) + ".race");
      const fs::path edited = folder / ("upravena-" + std::to_string(slot) + ".race");
      // Extraction works on the race selected in the window, so the slot has to be chosen before
      // the command.
      d.Select(m::RaceList, slot);
      backend.AnswerFileDialog(extracted.string());
      d.Menu(ids::cmd::ExtractRace);

      ThroughTheEditor(d, extracted, edited);
      // Byte for byte: loading and saving without an edit must not change the file.
      EXPECT_EQ(fixtures::ReadBytes(edited), fixtures::ReadBytes(extracted));

      LoadRace(d, edited);
      ASSERT_EQ(d.SelectedText(m::RaceList), builtin.name + " ...");
      // The built-in rules differ from the loaded ones in their notes, which extraction writes
      // into the file, so the copy gets those before the comparison.
      RaceRules expected = builtin;
      expected.notes = std::string(kBuiltinRaceNotes);
      EXPECT_EQ(state.races.custom(), expected);
    }
  });
}

// The editor leaves the race table alone: what it saves arrives only through a file.
TEST_F(RaceEditorTest, ARaceComposedInTheEditorMakesAHeroOnceLoaded) {
  const fs::path file = fixtures::FreshTestFolder() / "Ork.race";
  Run(8u, [&](Driver& d) {
    // A copy, not a reference, as it has to keep the state from before the editor opened.
    const RaceRules before = state.races.custom();
    backend.OnDialog(ids::raceEditor::Dialog, [&](Driver& e) {
      e.Type(r::NameEdit, "Ork");
      // Select takes positions, not values. The attribute lists start at 1, so position 9 means 10
      // and 19 means 20.
      e.Select(r::MinLists[Strength], 9);  // Sila 10-20
      e.Select(r::MaxLists[Strength], 19);
      e.Select(r::MinLists[Constitution], 11);  // Odolnosť 12-17
      e.Select(r::MaxLists[Constitution], 16);
      // The corrections start below zero: position 9 is +2, so position 7 is 0.
      e.Select(r::CorrectionLists[Strength], 9);  // +2
      e.Select(r::MovementList, 10);
      e.Select(r::PerceptionKindList, PerceptionMechanisms);
      e.Select(r::PerceptionValueList, 2);
      // Position 3 is "C", as the size classes start with "A0".
      e.Select(r::SizeList, 3);
      for (int row = 5; row < 10; ++row) e.Select(r::AlignmentLists[row], 3);
      e.Type(r::HeightMinEdit, "150");
      e.Type(r::HeightMaxEdit, "200");
      e.Type(r::WeightMinEdit, "1500");
      e.Type(r::WeightMaxEdit, "3000");
      backend.AnswerFileDialog(file.string());
      e.Click(r::SaveButton);
    });
    d.Menu(ids::raceEditor::Command);
    EXPECT_EQ(state.races.custom(), before);
    // Shows that the editor did open, so the unchanged table above is no accident of a skipped
    // dialog.
    EXPECT_EQ(backend.dialogsShown().back(), ids::raceEditor::Dialog);

    LoadRace(d, file);
    const RaceRules& ork = state.races.custom();
    EXPECT_EQ(ork.name, "Ork");
    EXPECT_EQ(ork.attributeMin[Strength], 10);
    EXPECT_EQ(ork.attributeMax[Constitution], 17);
    EXPECT_EQ(ork.attributeCorrection[Strength], 2);
    EXPECT_EQ(ork.baseMovement, 11);
    EXPECT_EQ(ork.perceptionBonusMechanisms, 3);
    EXPECT_EQ(ork.sizeClass, "C");
    EXPECT_EQ(ork.alignmentByRoll[9], 3);
    // The ends of the main window's lists come from the typed limits, with the unit added to each
    // number.
    EXPECT_EQ(d.Items(m::HeightList).front(), "150 c");
    EXPECT_EQ(d.Items(m::WeightList).back(), "3000 mn");

    Generate(d);
    ASSERT_EQ(state.hero.level, 1);
    EXPECT_EQ(state.hero.raceName, "Ork");
    // The height is drawn at random, so only its limits can be checked.
    EXPECT_GE(state.hero.height, 150);
    EXPECT_LE(state.hero.height, 200);
    EXPECT_EQ(state.hero.sizeClass, "C");
    EXPECT_NE(Sheet(d).find("\r\nRasa: Ork\r\n"), std::string::npos) << Sheet(d);
  });
}

}  // namespace
}  // namespace quelmar::apptest
