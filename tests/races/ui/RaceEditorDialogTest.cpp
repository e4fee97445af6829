// The race editor on its own, scripted as a user would drive it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/FileIO.h"
#include "core/Vocabulary.h"
#include "core/ui/FileFlows.h"
#include "races/RaceFile.h"
#include "races/ui/RaceEditorDialog.h"
#include "resources/ResourceIds.h"
#include "support/ByteHelpers.h"
#include "support/FieldNotation.h"
#include "support/MessageBoxes.h"
#include "support/TestFiles.h"
#include "toolkit/DataExchange.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace quelmar {
namespace {

namespace fs = std::filesystem;
namespace r = ids::raceEditor;
using fixtures::Describe;
using tk::headless::Driver;
using tk::headless::Script;

std::string Warning(const std::string& text) {
  return Describe(text, std::string(kProgramTitle), tk::MessageIcon::Warning,
                  tk::MessageButtons::Ok);
}

std::string Prompt(const std::string& text) {
  return Describe(text, tk::ApplicationName(), tk::MessageIcon::Warning, tk::MessageButtons::Ok);
}

std::string Error(const std::string& text) {
  return Describe(text, std::string(kProgramTitle), tk::MessageIcon::Error, tk::MessageButtons::Ok);
}

// Everything the controls show, so a test sees at once whether anything changed.
std::vector<std::string> Shown(const tk::Dialog& dialog) {
  std::vector<std::string> shown;
  for (const tk::ControlState& c : dialog.Controls()) {
    if (c.id() == tk::kNoId) continue;
    shown.push_back(std::to_string(c.id()) + " \"" + c.text + "\" " + std::to_string(c.selection) +
                    (c.enabled ? "" : " disabled"));
  }
  return shown;
}

std::string FileOf(const RaceRules& race, std::string_view notes = "") {
  ByteWriter writer;
  WriteRaceBody(writer, race, race.name, notes);
  return writer.bytes();
}

class RaceEditorTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_NO_THROW(backend.VerifyAllUsed()); }

  // One opening of the editor; Escape closes it if the script left it open.
  int Run(Script script) {
    backend.OnDialog(ids::kRaceEditorDialog, [script = std::move(script)](Driver& d) {
      script(d);
      if (d.IsOpen()) d.PressEscape();
    });
    return editor.DoModal();
  }

  void Load(Driver& d, const fs::path& file) {
    backend.AnswerFileDialog(file.string());
    d.Click(r::LoadButton);
  }

  // Presses "Ulož" and names `file` in the save dialog.
  void Save(Driver& d, const fs::path& file) {
    backend.AnswerFileDialog(file.string());
    d.Click(r::SaveButton);
  }

  fs::path File(const std::string& name, const std::string& bytes) {
    const fs::path path = folder / name;
    fixtures::WriteBytes(path, bytes);
    return path;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> described;
    for (const auto& box : backend.messages()) described.push_back(Describe(box));
    return described;
  }

  tk::headless::HeadlessBackend backend;
  RaceEditorDialog editor;
  fs::path folder = fixtures::FreshTestFolder();
};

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
    d.Click(tk::IDCANCEL);
  });
  const fs::path saved = folder / "nova rasa.race";
  EXPECT_EQ(Run([&](Driver& d) {
              EXPECT_EQ(Shown(d.dialog()), defaults);
              Save(d, saved);
              EXPECT_FALSE(d.IsOpen());
            }),
            tk::IDOK);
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

TEST_F(RaceEditorTest, ARaceLoadedAndSavedAgainKeepsItsBytes) {
  RaceRules race = BuiltinRaces()[Kuduk];  // mechanisms +5, corrections of both signs
  race.name = "Škriatok";
  const std::string bytes = FileOf(race, "Vlastná rasa\r\ndruhý riadok");
  const fs::path source = File("skriatok.race", bytes);
  const fs::path copy = folder / "kopia.race";
  Run([&](Driver& d) {
    Load(d, source);
    EXPECT_EQ(d.Text(r::NameEdit), "Škriatok");
    EXPECT_EQ(d.SelectedText(r::PerceptionKindList), "Mechanizmy");
    EXPECT_EQ(d.SelectedText(r::CorrectionLists[Strength]), "-3");
    EXPECT_EQ(d.Text(r::WeightMaxEdit), "1500");
    Save(d, copy);
  });
  EXPECT_EQ(backend.fileDialogs()[0].request.open, true);
  EXPECT_TRUE(backend.fileDialogs()[0].request.fileMustExist);
  EXPECT_EQ(backend.fileDialogs()[1].request.proposedName, "Škriatok");
  EXPECT_EQ(fixtures::ReadBytes(copy), bytes);
  EXPECT_EQ(editor.racePath, source.string());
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
      EXPECT_EQ(Describe(backend.messages().back()), Prompt(s.prompt));
      d.dialog().SetControlText(s.edit, s.good);
    }

    // The edits take digits only, and an empty one is no number.
    d.Type(r::HeightMinEdit, "abc");
    EXPECT_EQ(d.Text(r::HeightMinEdit), "");
    backend.AnswerMessageBox();
    d.Focus(r::NameEdit);
    EXPECT_EQ(Describe(backend.messages().back()), Prompt(tk::PromptInteger()));
    EXPECT_EQ(d.dialog().FocusId(), r::HeightMinEdit);
    d.dialog().SetControlText(r::HeightMinEdit, "20");

    // The fields are good now: the rules of the race come next. Sila 1-1 wants a constant body.
    backend.AnswerMessageBox();
    d.Click(r::SaveButton);
    EXPECT_EQ(Describe(backend.messages().back()),
              Warning("Pri konštantnej sile, musí byť konštantná aj výška/váha"));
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
    EXPECT_EQ(Messages(), std::vector<std::string>{Prompt(tk::PromptIntegerRange(20, 5000))});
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

// A file the main window would refuse is refused here with the same message, and the editor
// keeps every field as the user left it.
TEST_F(RaceEditorTest, DamagedFilesAndWrongVersionsChangeNoField) {
  using namespace std::string_literals;
  const std::string good = FileOf(BuiltinRaces()[Kroll], "poznámky");
  struct Case {
    const char* what;
    std::string bytes;
    bool wrongVersion;
  };
  const std::vector<Case> cases = {
      {"empty", "", false},
      {"cut in the version field", good.substr(0, 10), false},
      {"cut inside the name", good.substr(0, 22), false},
      {"cut inside the ranges", good.substr(0, 16 + 4 + 5 + 17), false},
      {"cut before the perception value", good.substr(0, good.size() - 4 - 8 - 4), false},
      {"cut inside the notes", good.substr(0, good.size() - 3), false},
      {"a name longer than the file", good.substr(0, 16) + Ints({1000}) + "Kroll", false},
      {"older version", "Quelmar v 1.3\0\0\0"s + good.substr(16), true},
  };
  Run([&](Driver& d) {
    d.Type(r::NameEdit, "Môj škriatok");
    d.Select(r::MovementList, 7);
    d.Select(r::PerceptionKindList, PerceptionMechanisms);
    d.Type(r::NotesEdit, "riadok\r\nďalší");
    const std::vector<std::string> before = Shown(d.dialog());
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      const fs::path file = File("zla.race", c.bytes);
      backend.AnswerMessageBox();
      Load(d, file);
      EXPECT_EQ(Describe(backend.messages().back()),
                Error(c.wrongVersion ? "Nesprávna verzia rasy: Quelmar v 1.3"
                                     : DamagedFileMessage(file.string(), "s rasou")));
      EXPECT_EQ(Shown(d.dialog()), before);
    }
    // Cancelling the open dialog changes nothing either.
    backend.CancelFileDialog();
    d.Click(r::LoadButton);
    EXPECT_EQ(Shown(d.dialog()), before);
  });
}

// A hand-made file may hold values no list offers: they show as a list without a selection,
// and "Ulož" names that list instead of writing an undefined value.
TEST_F(RaceEditorTest, ValuesOutsideTheListsAreShownWithoutSelectionAndNeverSaved) {
  struct Case {
    const char* what;
    std::function<void(RaceRules&)> change;
    int list;
    std::string label;
    int fix;                                // the position chosen afterwards
    std::function<void(RaceRules&)> fixed;  // what the saved race holds then
  };
  const std::vector<Case> cases = {
      {"movement 25", [](RaceRules& race) { race.baseMovement = 25; }, r::MovementList,
       "Základná pohyblivosť", 10, [](RaceRules& race) { race.baseMovement = 11; }},
      {"correction +9 of Inteligencia",
       [](RaceRules& race) { race.attributeCorrection[Intelligence] = 9; },
       r::CorrectionLists[Intelligence], "Oprava: Inteligencia", 14,
       [](RaceRules& race) { race.attributeCorrection[Intelligence] = 7; }},
      {"objects +7", [](RaceRules& race) { race.perceptionBonusObjects = 7; },
       r::PerceptionValueList, "vo výške", 4, [](RaceRules&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaceRules race = BuiltinRaces()[Dwarf];
    c.change(race);
    const fs::path source = File("rucna.race", FileOf(race));
    const fs::path target = folder / "ulozena.race";
    fs::remove(target);
    Run([&](Driver& d) {
      Load(d, source);
      EXPECT_EQ(d.Selection(c.list), -1);
      backend.AnswerMessageBox();
      d.Click(r::SaveButton);
      EXPECT_EQ(Describe(backend.messages().back()), Warning(ListWithoutSelectionMessage(c.label)));
      EXPECT_TRUE(d.IsOpen());
      EXPECT_FALSE(fs::exists(target));

      d.Select(c.list, c.fix);
      Save(d, target);
      EXPECT_FALSE(d.IsOpen());
    });
    RaceRules expected = BuiltinRaces()[Dwarf];
    c.fixed(expected);
    EXPECT_EQ(fixtures::ReadBytes(target), FileOf(expected));
  }
  // One open and one save dialog per case: the refused saves asked for no file.
  EXPECT_EQ(backend.fileDialogs().size(), 2 * cases.size());
}

TEST_F(RaceEditorTest, BrokenRulesAndFailedWritesAreToldAndTheDialogStaysOpen) {
  const fs::path existing = File("stara.race", "stary obsah");
  Run([&](Driver& d) {
    // Alignment rows ZkD, ZmD, ZkD.
    d.Select(r::AlignmentLists[1], 1);
    backend.AnswerMessageBox();
    d.Click(r::SaveButton);
    EXPECT_EQ(Describe(backend.messages().back()),
              Warning("Presvedčenie sa udáva od najlepšieho (ZkD) po najhoršie (ZkZ)"));
    EXPECT_TRUE(backend.fileDialogs().empty());
    d.Select(r::AlignmentLists[1], 0);

    // A name without a Windows-1250 form: told, nothing written.
    d.Type(r::NameEdit, "Ωmega");
    backend.AnswerMessageBox(tk::IDYES);  // to replace the existing file
    backend.AnswerMessageBox();
    Save(d, existing);
    EXPECT_EQ(Describe(backend.messages().back()), Error(UnencodableTextMessage("Ωmega")));
    EXPECT_EQ(fixtures::ReadBytes(existing), "stary obsah");

    // A folder that does not exist.
    d.Type(r::NameEdit, "Ork");
    const fs::path nowhere = folder / "niet" / "ork.race";
    backend.AnswerMessageBox();
    Save(d, nowhere);
    EXPECT_EQ(Describe(backend.messages().back()), Error(WriteFailedMessage(nowhere.string())));

    // A cancelled save dialog: nothing at all.
    backend.CancelFileDialog();
    d.Click(r::SaveButton);
    EXPECT_EQ(backend.messages().size(), 4u);
    EXPECT_TRUE(d.IsOpen());
    EXPECT_EQ(d.Text(r::NameEdit), "Ork");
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
            tk::IDOK);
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
}  // namespace quelmar
