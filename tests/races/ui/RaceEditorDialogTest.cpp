// The race editor's fields: defaults, the perception lists, the prompts of the take-over and
// the keys.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RaceEditorFixture.h"

namespace quelmar::editortest {
namespace {

TEST_F(RaceEditorTest, EachOpeningShowsTheDefaultsAndUlozWritesThemAsNovaRasa) {
  std::vector<std::string> defaults;
  Run([&](Driver& d) {
    defaults = Shown(d.dialog());
    EXPECT_EQ(d.Text(r::NameEdit), "nova rasa");
    EXPECT_EQ(d.SelectedText(r::MinLists[Strength]), "od 1");
    EXPECT_EQ(d.SelectedText(r::MaxLists[Charisma]), "do 1");
    EXPECT_EQ(d.SelectedText(r::CorrectionLists[Dexterity]), "-7");
    EXPECT_EQ(d.SelectedText(r::MovementList), "1");
    EXPECT_EQ(d.SelectedText(r::PerceptionKindList), "Objekty");
    EXPECT_EQ(d.SelectedText(r::PerceptionValueList), "+1");
    EXPECT_TRUE(d.Enabled(r::PerceptionValueList));
    EXPECT_EQ(d.SelectedText(r::SizeList), "A0");
    EXPECT_EQ(d.SelectedText(r::AlignmentLists[9]), "ZkD");
    EXPECT_EQ(d.Text(r::HeightMinEdit), "20");
    EXPECT_EQ(d.Text(r::HeightMaxEdit), "20");
    EXPECT_EQ(d.Text(r::WeightMinEdit), "100");
    EXPECT_EQ(d.Text(r::WeightMaxEdit), "100");
    EXPECT_EQ(d.Text(r::NotesEdit), "");
    // Changed and cancelled: the next opening forgets it.
    d.Type(r::NameEdit, "Ork");
    d.Select(r::MovementList, 10);
    d.Select(r::PerceptionKindList, PerceptionNone);
    d.Click(tk::kIdCancel);
  });
  const fs::path saved = folder / "nova rasa.race";
  EXPECT_EQ(Run([&](Driver& d) {
              EXPECT_EQ(Shown(d.dialog()), defaults);
              Save(d, saved);
              EXPECT_FALSE(d.IsOpen());
            }),
            tk::kIdOk);
  ASSERT_EQ(backend.fileDialogs().size(), 1u);
  const tk::FileDialogRequest& request = backend.fileDialogs()[0].request;
  EXPECT_FALSE(request.open);
  EXPECT_EQ(request.filter, "Súbor s rasou (*.race)|*.race||");
  EXPECT_EQ(request.defaultExtension, "race");
  EXPECT_EQ(request.proposedName, "nova rasa");
  EXPECT_TRUE(request.overwritePrompt);
  EXPECT_EQ(fixtures::ReadBytes(saved), fixtures::GoldenFile("nova-rasa.race.fields"));
  // Saved races are forgotten as well.
  Run([&](Driver& d) { EXPECT_EQ(Shown(d.dialog()), defaults); });
}

TEST_F(RaceEditorTest, NicDisablesTheValueListAndKeepsItsSelectionUntilObjektyAgain) {
  const fs::path human = File("clovek.race", FileOf(BuiltinRaces()[Human]));
  Run([&](Driver& d) {
    d.Select(r::PerceptionValueList, 2);
    d.Select(r::PerceptionKindList, PerceptionNone);
    EXPECT_FALSE(d.Enabled(r::PerceptionValueList));
    EXPECT_EQ(d.SelectedText(r::PerceptionValueList), "+3");
    d.Select(r::PerceptionKindList, PerceptionObjects);
    EXPECT_TRUE(d.Enabled(r::PerceptionValueList));
    EXPECT_EQ(d.SelectedText(r::PerceptionValueList), "+3");

    // A race without a bonus, loaded, does the same.
    d.Select(r::PerceptionValueList, 3);
    Load(d, human);
    EXPECT_EQ(d.SelectedText(r::PerceptionKindList), "nič");
    EXPECT_FALSE(d.Enabled(r::PerceptionValueList));
    EXPECT_EQ(d.SelectedText(r::PerceptionValueList), "+4");
    d.Select(r::PerceptionKindList, PerceptionObjects);
    EXPECT_TRUE(d.Enabled(r::PerceptionValueList));
    EXPECT_EQ(d.SelectedText(r::PerceptionValueList), "+4");
  });
}

// The take-over checks name, weight maximum, weight minimum, height maximum, height minimum in
// this order; each refusal puts the focus into its edit and nothing is saved.
TEST_F(RaceEditorTest, TakingTheFieldsOverPromptsInOrderWithTheFocusInTheField) {
  struct Step {
    int edit;
    std::string bad;
    std::string good;
    std::string prompt;
  };
  const std::vector<Step> steps = {
      {r::NameEdit, "trinásťznakov", "dvanásťznako", tk::PromptMaxChars(12)},
      {r::WeightMaxEdit, "400001", "400000", tk::PromptIntegerRange(100, 400000)},
      {r::WeightMinEdit, "99", "100", tk::PromptIntegerRange(100, 400000)},
      {r::HeightMaxEdit, "5001", "5000", tk::PromptIntegerRange(20, 5000)},
      {r::HeightMinEdit, "19", "20", tk::PromptIntegerRange(20, 5000)},
  };
  Run([&](Driver& d) {
    for (const Step& s : steps) d.dialog().SetControlText(s.edit, s.bad);
    for (const Step& s : steps) {
      SCOPED_TRACE(s.prompt + " for " + s.bad);
      const std::size_t before = backend.messages().size();
      backend.AnswerMessageBox();
      // The click leaves the edit fixed last, so its focus loss may be what checks first.
      d.Click(r::SaveButton);
      EXPECT_TRUE(d.IsOpen());
      EXPECT_EQ(d.dialog().FocusId(), s.edit);
      ASSERT_EQ(backend.messages().size(), before + 1);
      EXPECT_EQ(Describe(backend.messages().back()), PromptBox(s.prompt));
      d.dialog().SetControlText(s.edit, s.good);
    }

    // The edits take digits only, and an empty one is no number.
    d.Type(r::HeightMinEdit, "abc");
    EXPECT_EQ(d.Text(r::HeightMinEdit), "");
    backend.AnswerMessageBox();
    d.Focus(r::NameEdit);
    EXPECT_EQ(Describe(backend.messages().back()), PromptBox(tk::PromptInteger()));
    EXPECT_EQ(d.dialog().FocusId(), r::HeightMinEdit);
    d.dialog().SetControlText(r::HeightMinEdit, "20");

    // The fields are good now: the rules of the race come next. Sila 1-1 wants a constant body.
    backend.AnswerMessageBox();
    d.Click(r::SaveButton);
    EXPECT_EQ(Describe(backend.messages().back()),
              WarningBox("Pri konštantnej sile, musí byť konštantná aj výška/váha"));
    EXPECT_TRUE(d.IsOpen());
  });
  EXPECT_TRUE(backend.fileDialogs().empty());
}

// Leaving a height or weight edit checks the ranges at once: one prompt, the focus back in the
// edit, and the prompt's own focus changes start no second one.
TEST_F(RaceEditorTest, LeavingAnOutOfRangeEditPromptsOnce) {
  Run([&](Driver& d) {
    d.Type(r::HeightMinEdit, "19");
    backend.AnswerMessageBox();
    d.Focus(r::HeightMaxEdit);
    EXPECT_EQ(Messages(), std::vector<std::string>{PromptBox(tk::PromptIntegerRange(20, 5000))});
    EXPECT_EQ(d.dialog().FocusId(), r::HeightMinEdit);

    // A click elsewhere is a new leave: one more prompt, and the click does not save.
    backend.AnswerMessageBox();
    d.Click(r::SaveButton);
    EXPECT_EQ(backend.messages().size(), 2u);
    EXPECT_EQ(d.dialog().FocusId(), r::HeightMinEdit);

    d.Type(r::HeightMinEdit, "20");
    d.Focus(r::WeightMinEdit);
    d.Focus(r::NameEdit);
    EXPECT_EQ(backend.messages().size(), 2u);
  });
}

// Enter in the notes starts a new line there; elsewhere it presses the default button "Ulož".
TEST_F(RaceEditorTest, EnterInTheNotesDoesNotSave) {
  const fs::path target = folder / "nova rasa.race";
  EXPECT_EQ(Run([&](Driver& d) {
              d.Type(r::NotesEdit, "prvý riadok");
              d.PressEnter();
              EXPECT_TRUE(d.IsOpen());
              EXPECT_TRUE(backend.fileDialogs().empty());
              d.Focus(r::NameEdit);
              backend.AnswerFileDialog(target.string());
              d.PressEnter();
              EXPECT_FALSE(d.IsOpen());
            }),
            tk::kIdOk);
  EXPECT_TRUE(fs::exists(target));
}

// The template's lists hold what the conversions expect.
TEST_F(RaceEditorTest, TheListsOfferTheItemsTheFieldsCount) {
  Run([&](Driver& d) {
    const auto sizes = d.Items(r::SizeList);
    EXPECT_EQ(sizes, std::vector<std::string>(kSizeClassCodes.begin(), kSizeClassCodes.end()));
    const auto corrections = d.Items(r::CorrectionLists[Charisma]);
    ASSERT_EQ(corrections.size(), 15u);
    EXPECT_EQ(corrections.front(), "-7");
    EXPECT_EQ(corrections[7], "0");
    EXPECT_EQ(corrections.back(), "+7");
    EXPECT_EQ(d.Items(r::MinLists[Dexterity]).back(), "od 21");
    EXPECT_EQ(d.Items(r::MaxLists[Dexterity]).size(), 21u);
    EXPECT_EQ(d.Items(r::MovementList).back(), "19");
    EXPECT_EQ(d.Items(r::PerceptionKindList),
              (std::vector<std::string>{"Objekty", "Mechanizmy", "nič"}));
    EXPECT_EQ(d.Items(r::PerceptionValueList),
              (std::vector<std::string>{"+1", "+2", "+3", "+4", "+5"}));
    EXPECT_EQ(d.Items(r::AlignmentLists[4]),
              (std::vector<std::string>{"ZkD", "ZmD", "N", "ZmZ", "ZkZ"}));
  });
}

}  // namespace
}  // namespace quelmar::editortest
