// The class editor: its defaults, the magic box, saving, loading and what each refuses.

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

// Takes one snapshot of the controls per stage and compares the snapshots, so a control that
// changes unexpectedly is caught even when no line here names it.
TEST_F(ClassEditorTest, EachOpeningShowsTheDefaultsAndTheMagicBoxEnablesItsControls) {
  std::vector<std::string> defaults;
  Run([&](Driver& d) {
    // Kept outside the lambda because the second opening below is compared with it, after this one
    // was changed and cancelled.
    defaults = Shown(d.dialog());
    EXPECT_EQ(d.Text(e::NameEdit), "nove povolanie");
    EXPECT_EQ(d.Text(e::FirstSpecializationEdit), "specializacia 1");
    EXPECT_EQ(d.Text(e::SecondSpecializationEdit), "specializacia 2");
    EXPECT_EQ(d.SelectedText(e::DieList), "k6");
    EXPECT_EQ(d.SelectedText(e::AddendList), "-5");
    EXPECT_EQ(d.SelectedText(e::GainList), "1");
    EXPECT_EQ(d.SelectedText(e::MainAttributeLists[1]), "Sila");
    EXPECT_EQ(d.SelectedText(e::MainMaxLists[1]), "1");
    EXPECT_EQ(d.SelectedText(e::MagicAttributeList), "Sila");
    EXPECT_EQ(d.SelectedText(e::RowMaxLists[6]), "1");
    EXPECT_EQ(d.Text(e::ExperienceEdit(36)), "0");
    EXPECT_EQ(d.Text(e::NotesEdit), "");
    EXPECT_FALSE(d.Checked(e::HasMagicCheck));
    EXPECT_FALSE(d.Checked(e::BySpecializationCheck));

    // The baseline with the box unticked. It is compared entry by entry with the ticked state,
    // then as a whole once the box is unticked again.
    const std::vector<std::string> others = Shown(d.dialog());
    for (const int id : kMagicControls) EXPECT_FALSE(d.Enabled(id)) << id;
    d.Click(e::HasMagicCheck);
    for (const int id : kMagicControls) EXPECT_TRUE(d.Enabled(id)) << id;
    // Nothing else changed its state.
    std::vector<std::string> now = Shown(d.dialog());
    // The loop above proves that the listed controls react; this count proves that no other does.
    // With 17 ids in kMagicControls the total must be 18, so an extra control enabled by the box
    // would fail here.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < now.size(); ++i) differing += now[i] != others[i];
    EXPECT_EQ(differing, kMagicControls.size() + 1);  // and the box itself
    d.Click(e::HasMagicCheck);
    EXPECT_EQ(Shown(d.dialog()), others);

    // Changed, ticked and cancelled: the next opening forgets it.
    TypeValidClass(d, true);
    d.Click(e::BySpecializationCheck);
    d.Click(tk::kIdCancel);
  });
  Run([&](Driver& d) { EXPECT_EQ(Shown(d.dialog()), defaults); });
  // The cancelled input must be gone from the editor's own fields too, not just from the controls.
  EXPECT_EQ(editor.fields, ClassEditorFields{});
}

TEST_F(ClassEditorTest, UlozRefusesTheDefaultsAndSavesAValidClassUnderItsName) {
  const fs::path target = folder / "Mních.class";
  ClassEditorFields typed;
  EXPECT_EQ(Run([&](Driver& d) {
              // The answer is queued before the click, because the box is raised and answered
              // while the click is still being handled.
              backend.AnswerMessageBox();
              d.Click(e::SaveButton);
              EXPECT_EQ(Describe(backend.messages().back()),
                        WarningBox("Každé povolanie musí mať dve RôZNE základné vlastnosti"));
              // The rules are checked before a file name is asked for, so a refused class never
              // gets as far as the file dialog.
              EXPECT_TRUE(backend.fileDialogs().empty());
              TypeValidClass(d, false);
              d.Type(e::NotesEdit, "prvý\r\ndruhý");
              Save(d, target);
              EXPECT_FALSE(d.IsOpen());
              // Copied after the dialog has closed, so the checks below see the values the
              // successful save left in the fields.
              typed = editor.fields;
            }),
            tk::kIdOk);
  ASSERT_EQ(backend.fileDialogs().size(), 1u);
  const tk::FileDialogRequest& request = backend.fileDialogs()[0].request;
  EXPECT_FALSE(request.open);
  EXPECT_EQ(request.filter, "Súbor s povolaním (*.class)|*.class||");
  EXPECT_EQ(request.defaultExtension, "class");
  EXPECT_EQ(request.proposedName, "Mních");
  EXPECT_TRUE(request.overwritePrompt);

  // Without magic energy the notes follow the flag 0.
  const std::string bytes = fixtures::ReadBytes(target);
  // The added numbers are text lengths in the file's one-byte encoding: "Mních" 5, "Asket" 5,
  // "Mystik" 6, and the notes 4 + 2 + 5 = 11 with their line break.
  EXPECT_EQ(bytes.size(), 216u + 5 + 5 + 6 + 11);
  // The tail is 19 bytes: the flag 0 and the length 11 as two 4-byte integers, then the 11 bytes
  // of notes, where each "ý" is the single byte FD.
  EXPECT_EQ(bytes.substr(bytes.size() - 19), Ints({0, 11}) + "prv\xFD\r\ndruh\xFD");
  EXPECT_EQ(typed.notes, "prvý\r\ndruhý");
  // The fields hold list positions, not the numbers shown: "11" stands at position 10, and the
  // second minimum was never touched, so it stays at 0.
  EXPECT_EQ(typed.mainMinPositions, (std::array<int, 2>{10, 0}));
}

// Saved with both tables and loaded again, the editor shows every field as it was.
TEST_F(ClassEditorTest, AClassSavedAndLoadedAgainShowsEveryFieldAsSaved) {
  const fs::path target = folder / "mnich.class";
  std::vector<std::string> saved;
  ClassEditorFields savedFields;
  // Queues an answer for each row of both tables, 14 in all, before the generate button opens the
  // first dialog. Each row gets its own start and step, so swapped rows or tables would show up.
  for (int row = 0; row < 2 * kMagicRows; ++row) NextRow(Rising(row, row + 1));
  Run([&](Driver& d) {
    TypeValidClass(d, true);
    d.Click(e::BySpecializationCheck);
    d.SelectText(e::DieList, "k10");
    d.SelectText(e::AddendList, "+3");
    d.SelectText(e::GainList, "4");
    d.Type(e::NotesEdit, "pozn\u00e1mka");
    d.Click(e::GenerateButton);
    saved = Shown(d.dialog());
    Save(d, target);
    savedFields = editor.fields;
  });
  Run([&](Driver& d) {
    Load(d, target);
    EXPECT_EQ(Shown(d.dialog()), saved);
    EXPECT_EQ(editor.fields, savedFields);
  });
  // Index 1 is the load; index 0 was the save in the first run.
  EXPECT_TRUE(backend.fileDialogs()[1].request.open);
  EXPECT_TRUE(backend.fileDialogs()[1].request.fileMustExist);
  // The second specialization's rows start with the first's levels 1 to 5.
  EXPECT_EQ(savedFields.magicRows[1][2][4], savedFields.magicRows[0][2][4]);
  // Row 2 of the second table is the tenth dialog, counted 9 from zero, so level 6 holds 9 + 10 *
  // 5 = 59. Level 5 would have been 49 if typed, but it holds the first table's 2 + 3 * 4 = 14,
  // because only enabled levels are typed over.
  EXPECT_EQ(savedFields.magicRows[1][2][5], Rising(9, 10)[5]);
}

// The order of the exchange puts the prompt at level 10 before level 2; no handler goes on
// after a refused number.
TEST_F(ClassEditorTest, ARefusedNumberStopsEveryHandler) {
  Run([&](Driver& d) {
    TypeValidClass(d, true);
    // Level 1 gets a value of its own to show how far the exchange came; levels 2 and 10 are both
    // blank, so the focus tells which was reached first.
    d.Type(e::ExperienceEdit(1), "5");
    d.Type(e::ExperienceEdit(2), "");
    d.Type(e::ExperienceEdit(10), "");
    // Loading is included because it also reads the controls first, and so stops before its file
    // dialog.
    for (const int button : {e::SaveButton, e::GenerateButton, e::LoadButton}) {
      SCOPED_TRACE(button);
      backend.AnswerMessageBox();
      d.Click(button);
      EXPECT_EQ(Describe(backend.messages().back()), PromptBox(tk::PromptInteger()));
      EXPECT_EQ(d.dialog().FocusId(), e::ExperienceEdit(10));
      EXPECT_TRUE(d.IsOpen());
    }
    EXPECT_EQ(backend.messages().size(), 3u);
    EXPECT_TRUE(backend.fileDialogs().empty());
    EXPECT_EQ(editor.fields.experienceValues[0], 5);  // exchanged before the refused edit
    EXPECT_EQ(editor.fields.experienceValues[1], 0);  // not reached
    // "Mních" was typed, yet the field keeps its default: the name had not been exchanged when
    // level 10 was refused. A refused exchange therefore leaves the fields partly updated.
    EXPECT_EQ(editor.fields.name, "nove povolanie");
  });

  // In the magic-energy dialog: the prompt, the dialog stays open, the row stays as it was.
  backend.OnDialog(ids::magic::Dialog, [&](Driver& m) {
    m.Type(g::ValueEdit(3), "");
    backend.AnswerMessageBox();
    m.Click(g::ConfirmButton);
    EXPECT_TRUE(m.IsOpen());
    EXPECT_EQ(m.dialog().FocusId(), g::ValueEdit(3));
    EXPECT_EQ(Describe(backend.messages().back()), PromptBox(tk::PromptInteger()));
    // The refusal left the dialog open, so the script has to close it itself; cancelling also
    // ensures that nothing is stored in the row.
    m.PressEscape();
  });
  Run([&](Driver& d) {
    d.Click(e::HasMagicCheck);
    TypeRowBounds(d);
    d.Click(e::GenerateButton);
    EXPECT_EQ(editor.fields.magicRows[0][0], MagicRow{});
  });
}

// A file the main window would refuse is refused here with the same message; the editor keeps
// every field as the user left it.
TEST_F(ClassEditorTest, DamagedFilesAndWrongVersionsChangeNoField) {
  using namespace std::string_literals;
  const std::string good = FileOf(BuiltinClasses()[Wizard], "poznámky");
  struct Case {
    const char* what;
    std::string bytes;
    bool wrongVersion;
  };
  // The literal with the older version needs its `s` suffix to keep the three zero bytes: 13
  // characters and 3 zeros replace exactly the first 16 bytes of the good file.
  const std::vector<Case> cases = {
      {"empty", "", false},
      {"cut inside the experience", good.substr(0, 120), false},
      {"cut inside the table", good.substr(0, 700), false},
      {"cut inside the notes", good.substr(0, good.size() - 2), false},
      {"magic attribute 5",
       [&] {
         std::string bytes = good;
         // Counted back from the end: 8 bytes of notes ("poznámky" in the one-byte encoding), 4
         // for their length and 4 for the attribute itself. Other notes would need another offset.
         PutInt(bytes, good.size() - 4 - 8 - 4, 5);
         return bytes;
       }(),
       false},
      {"older version", "Quelmar v 1.3\0\0\0"s + good.substr(16), true},
  };
  Run([&](Driver& d) {
    TypeValidClass(d, true);
    d.Type(e::NotesEdit, "riadok\r\nďalší");
    const std::vector<std::string> before = Shown(d.dialog());
    const ClassEditorFields fields = editor.fields;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      const fs::path file = File("zle.class", c.bytes);
      backend.AnswerMessageBox();
      Load(d, file);
      EXPECT_EQ(Describe(backend.messages().back()),
                ErrorBox(c.wrongVersion ? "Nesprávna verzia povolania: Quelmar v 1.3"
                                        : DamagedFileMessage(file.string(), "s povolaním")));
      EXPECT_EQ(Shown(d.dialog()), before);
      // The generated rows have no controls in this dialog, so the snapshot can't cover them. The
      // other fields are not compared, since the load button exchanges the typed controls into
      // them before it reads a file.
      EXPECT_EQ(editor.fields.magicRows, fields.magicRows);
    }
    backend.CancelFileDialog();
    d.Click(e::LoadButton);
    EXPECT_EQ(Shown(d.dialog()), before);
  });
}

// A file without magic energy leaves the magic fields as they were (and the second table when
// it has one table only); an extracted built-in class shows its own rows.
TEST_F(ClassEditorTest, LoadingReplacesOnlyWhatTheFileHolds) {
  ClassTable table;
  const fs::path warrior = File("valecnik.class", BytesOrFail(ExtractClass(table, Warrior, "V")));
  const fs::path wizard = File("kuzelnik.class", BytesOrFail(ExtractClass(table, Wizard, "K")));
  // These rows must be in place before the first load; without them, rows kept from the user could
  // not be told from empty ones.
  for (int row = 0; row < 2 * kMagicRows; ++row) NextRow(Rising(row, 1));
  Run([&](Driver& d) {
    TypeValidClass(d, true);
    d.Click(e::BySpecializationCheck);
    d.Click(e::GenerateButton);
    const ClassEditorFields typed = editor.fields;

    Load(d, warrior);
    EXPECT_EQ(d.Text(e::NameEdit), "V");
    EXPECT_EQ(d.SelectedText(e::DieList), "k10");
    EXPECT_EQ(d.SelectedText(e::MainMinLists[1]), "13");
    EXPECT_EQ(d.Text(e::ExperienceEdit(36)), "1599000");
    EXPECT_FALSE(d.Checked(e::HasMagicCheck));
    // The box stays ticked although it is disabled, since a file without magic energy says nothing
    // about it.
    EXPECT_TRUE(d.Checked(e::BySpecializationCheck));
    for (const int id : kMagicControls) EXPECT_FALSE(d.Enabled(id)) << id;
    EXPECT_EQ(d.SelectedText(e::MagicAttributeList), "Inteligencia");
    EXPECT_EQ(editor.fields.magicRows, typed.magicRows);
    EXPECT_EQ(editor.fields.rowMinPositions, typed.rowMinPositions);

    Load(d, wizard);
    EXPECT_TRUE(d.Checked(e::HasMagicCheck));
    EXPECT_FALSE(d.Checked(e::BySpecializationCheck));
    EXPECT_TRUE(d.Enabled(e::GenerateButton));
    // Rows 8-9 ... 20-21 as the lists show them.
    EXPECT_EQ(d.SelectedText(e::RowMinLists[0]), "8");
    EXPECT_EQ(d.SelectedText(e::RowMaxLists[0]), "9");
    EXPECT_EQ(d.SelectedText(e::RowMaxLists[6]), "21");
    EXPECT_EQ(d.Text(e::NotesEdit), std::string(kBuiltinClassNotes));
    EXPECT_EQ(editor.fields.magicRows[0], BuiltinClasses()[Wizard].magicEnergyTable[0]);
    // The Wizard's file brings one table, so the second still holds what was generated before
    // either load.
    EXPECT_EQ(editor.fields.magicRows[1], typed.magicRows[1]);
  });
}

// A hand-made file may hold a code no list offers: the list shows no selection, and "Ulož"
// names it instead of writing -1.
TEST_F(ClassEditorTest, CodesOutsideTheListsAreShownWithoutSelectionAndNeverSaved) {
  ClassRules rules = BuiltinClasses()[Ranger];
  rules.name = "Lovec";
  // Two codes are spoiled, one in a plain list and one in a magic row, to show that each is
  // reported under its own list's name.
  rules.fixedHitPointGain = 7;
  rules.magicRangeMax[2] = 30;
  const fs::path source = File("lovec.class", FileOf(rules));
  const fs::path target = folder / "lovec-2.class";
  Run([&](Driver& d) {
    Load(d, source);
    EXPECT_EQ(d.Selection(e::GainList), -1);
    EXPECT_EQ(d.Selection(e::RowMaxLists[2]), -1);
    backend.AnswerMessageBox();
    d.Click(e::SaveButton);
    EXPECT_NE(backend.messages().back().text.find("V zozname \"po 9.\""), std::string::npos);
    // Position 3 is the value 4, as the list starts at 1. With this list repaired, the next
    // attempt reports the second bad code.
    d.Select(e::GainList, 3);
    backend.AnswerMessageBox();
    d.Click(e::SaveButton);
    EXPECT_NE(backend.messages().back().text.find("\"Magenergia 3., do\""), std::string::npos);
    backend.AnswerMessageBox();
    d.Click(e::GenerateButton);
    EXPECT_NE(backend.messages().back().text.find("\"Magenergia 3., do\""), std::string::npos);
    EXPECT_EQ(backend.messages().back().icon, tk::MessageIcon::Warning);
    // The single file dialog is the one that loaded the class; none of the three refusals opened
    // another.
    EXPECT_EQ(backend.fileDialogs().size(), 1u);
    d.Select(e::RowMaxLists[2], 10);  // "11", as the Hraničiar has it
    Save(d, target);
    EXPECT_FALSE(d.IsOpen());
  });
  // The expected file is the loaded one with just the two repaired codes, so the byte comparison
  // also proves that everything else survived loading and saving.
  rules.fixedHitPointGain = 4;
  rules.magicRangeMax[2] = 11;
  EXPECT_EQ(fixtures::ReadBytes(target), FileOf(rules));
}

TEST_F(ClassEditorTest, TextsNoFileCanHoldAndFailedWritesAreToldAndTheEditorStaysOpen) {
  const fs::path existing = File("stare.class", "stary obsah");
  Run([&](Driver& d) {
    TypeValidClass(d, false);
    d.Type(e::SecondSpecializationEdit, "Ωmega");
    backend.AnswerMessageBox(tk::kIdYes);  // to replace the existing file
    backend.AnswerMessageBox();
    Save(d, existing);
    EXPECT_EQ(Describe(backend.messages().back()), ErrorBox(UnencodableTextMessage("Ωmega")));
    // The old content survives even though replacing it was confirmed, so the text has to be
    // encoded before the file is opened for writing.
    EXPECT_EQ(fixtures::ReadBytes(existing), "stary obsah");

    d.Type(e::SecondSpecializationEdit, "Mystik");
    // The folder "niet" does not exist, so the write must fail. There is no file to replace
    // either, which is why one answer is enough here.
    const fs::path nowhere = folder / "niet" / "mnich.class";
    backend.AnswerMessageBox();
    Save(d, nowhere);
    EXPECT_EQ(Describe(backend.messages().back()), ErrorBox(WriteFailedMessage(nowhere.string())));
    EXPECT_FALSE(fs::exists(nowhere));

    backend.CancelFileDialog();
    d.Click(e::SaveButton);
    // The three are the question about replacing, the unencodable text and the failed write;
    // cancelling the file dialog adds none.
    EXPECT_EQ(backend.messages().size(), 3u);
    EXPECT_TRUE(d.IsOpen());
    EXPECT_EQ(d.Text(e::NameEdit), "Mních");
  });
}

}  // namespace
}  // namespace quelmar::classeditortest
