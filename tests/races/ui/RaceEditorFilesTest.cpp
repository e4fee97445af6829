// The race editor's "Načítaj" and "Ulož": round trips, refused files, values no list offers
// and failed saves.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RaceEditorFixture.h"

namespace quelmar::editortest {
namespace {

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
                ErrorBox(c.wrongVersion ? "Nesprávna verzia rasy: Quelmar v 1.3"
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
      EXPECT_EQ(Describe(backend.messages().back()),
                WarningBox(ListWithoutSelectionMessage(c.label)));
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
              WarningBox("Presvedčenie sa udáva od najlepšieho (ZkD) po najhoršie (ZkZ)"));
    EXPECT_TRUE(backend.fileDialogs().empty());
    d.Select(r::AlignmentLists[1], 0);

    // A name without a Windows-1250 form: told, nothing written.
    d.Type(r::NameEdit, "Ωmega");
    backend.AnswerMessageBox(tk::kIdYes);  // to replace the existing file
    backend.AnswerMessageBox();
    Save(d, existing);
    EXPECT_EQ(Describe(backend.messages().back()), ErrorBox(UnencodableTextMessage("Ωmega")));
    EXPECT_EQ(fixtures::ReadBytes(existing), "stary obsah");

    // A folder that does not exist.
    d.Type(r::NameEdit, "Ork");
    const fs::path nowhere = folder / "niet" / "ork.race";
    backend.AnswerMessageBox();
    Save(d, nowhere);
    EXPECT_EQ(Describe(backend.messages().back()), ErrorBox(WriteFailedMessage(nowhere.string())));

    // A cancelled save dialog: nothing at all.
    backend.CancelFileDialog();
    d.Click(r::SaveButton);
    EXPECT_EQ(backend.messages().size(), 4u);
    EXPECT_TRUE(d.IsOpen());
    EXPECT_EQ(d.Text(r::NameEdit), "Ork");
  });
}

}  // namespace
}  // namespace quelmar::editortest
