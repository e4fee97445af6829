// The files of the flow the Windows GUI test drives under Wine (tests/windows/gui-flow.sh),
// made here through the same window with the same input: both must write the bytes of
// tests/windows/expected, so what Windows writes is what Linux writes.

#include <gtest/gtest.h>

#include <string>

#include "HeroFilesFixture.h"
#include "classes/ui/ClassEditorTemplate.h"
#include "core/FileIO.h"
#include "dialogs/EntryDialogTemplates.h"
#include "races/ui/RaceEditorTemplate.h"

namespace quelmar::apptest {
namespace {

// Read from the source tree, apart from the scratch folder the flow writes to.
std::string Expected(const std::string& name) {
  return ReadFileBytes(fs::path(QUELMAR_SOURCE_DIR) / "tests" / "windows" / "expected" / name)
      .value_or("<missing>");
}

TEST_F(HeroFilesTest, TheWindowsGuiFlowWritesTheExpectedBytes) {
  namespace e = ids::classEditor;
  const fs::path hero = Scratch() / "boromir.hero";
  backend.OnDialog(ids::attr::Dialog, [](Driver& a) {
    const int values[kAttributeCount] = {12, 13, 14, 10, 11};
    // The lists begin at 1, so a value sits one position lower: 12 is chosen at position 11.
    for (int row = 0; row < kAttributeCount; ++row)
      a.Select(ids::attr::Lists[row], values[row] - 1);
    a.Select(ids::attr::AlignmentList, 2);
    a.Click(tk::kIdOk);
  });
  backend.OnDialog(ids::specialization::Dialog, [](Driver& s) {
    s.Select(ids::specialization::ChoiceList, 1);
    s.Click(tk::kIdOk);
  });
  backend.OnDialog(ids::raceEditor::Dialog, [&](Driver& r) {
    // Queued just before the click, which opens the file dialog and uses up the answer.
    backend.AnswerFileDialog((Scratch() / "nova.race").string());
    r.Click(ids::raceEditor::SaveButton);
  });
  backend.OnDialog(ids::classEditor::Dialog, [&](Driver& c) {
    // Two different attributes, as a class with the same one twice is refused on saving.
    c.Select(e::MainAttributeLists[0], 0);
    c.Select(e::MainAttributeLists[1], 1);
    // Rises from 0 at level 1 to 35000 at level 36; saving refuses experience that does not rise
    // at each level.
    for (int level = 1; level <= 36; ++level) {
      c.Type(e::ExperienceEdit(level), std::to_string((level - 1) * 1000));
    }
    backend.AnswerFileDialog((Scratch() / "nove.class").string());
    c.Click(e::SaveButton);
  });
  Run(1, [&](Driver& d) {
    Choose(d, "Človek", "Válečník");
    d.Click(m::CreationEnteredAttributesRadio);
    Generate(d, "Boromir");
    // The order matters: this radio is enabled only once a hero exists, and the gain list only
    // once custom level-up is chosen.
    d.Click(m::LevelUpCustomRadio);
    d.Select(m::HitPointGainList, 5);
    GoToLevel(d, 6);
    Save(d, hero);
    // Opened again before the export, so the text file is made from the hero as read back from
    // disk.
    Open(d, hero);
    Export(d, Scratch() / "boromir.txt");
    d.Menu(ids::raceEditor::Command);
    d.Menu(ids::classEditor::Command);
  });
  for (const char* name : {"boromir.hero", "boromir.txt", "nova.race", "nove.class"}) {
    EXPECT_EQ(ReadFileBytes(Scratch() / name).value_or("<missing>"), Expected(name)) << name;
  }
}

}  // namespace
}  // namespace quelmar::apptest
