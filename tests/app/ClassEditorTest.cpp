// The class editor from the main window: every built-in class goes from extraction through the
// editor and back, and a class composed in the editor makes heroes with its magic energy.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MainWindowFixture.h"
#include "classes/ClassEditorRules.h"
#include "classes/ClassFile.h"
#include "classes/ui/ClassEditorDialog.h"
#include "classes/ui/ClassEditorTemplate.h"
#include "support/TestFiles.h"

namespace quelmar::apptest {
namespace {

namespace e = ids::classEditor;
namespace g = ids::magic;

class ClassEditorTest : public MainWindowTest {
 protected:
  void LoadClass(Driver& d, const fs::path& file) {
    if (d.Selection(m::ClassList) == kCustomClassSlot) d.Select(m::ClassList, 0);
    backend.AnswerFileDialog(file.string());
    d.Select(m::ClassList, kCustomClassSlot);
  }

  // The next magic-energy dialog gets `row` typed into its open levels and is confirmed.
  void TypeNextRow(const MagicRow& row) {
    backend.OnDialog(ids::magic::Dialog, [row](Driver& m) {
      for (int level = 1; level <= kMaxLevel; ++level) {
        if (m.Enabled(g::ValueEdit(level))) {
          m.Type(g::ValueEdit(level), std::to_string(row[level - 1]));
        }
      }
      m.Click(g::ConfirmButton);
    });
  }
};

// Extraction writes the row bounds as attribute values and the editor reads and writes them so,
// so every class the editor accepts comes back byte for byte. The Alchymista's rows end in -1
// from level 10, which the editor takes for a fall.
TEST_F(ClassEditorTest, EveryExtractedBuiltinClassSavedByTheEditorKeepsItsBytes) {
  const fs::path folder = fixtures::FreshTestFolder();
  Run(3u, [&](Driver& d) {
    for (int slot = 0; slot < kBuiltinClassCount; ++slot) {
      const ClassRules& builtin = BuiltinClasses()[slot];
      SCOPED_TRACE(builtin.name);
      const fs::path extracted = folder / ("extrahovane-" + std::to_string(slot) + ".class");
      const fs::path edited = folder / ("upravene-" + std::to_string(slot) + ".class");
      d.Select(m::ClassList, slot);
      backend.AnswerFileDialog(extracted.string());
      d.Menu(ids::cmd::ExtractClass);

      backend.OnDialog(ids::classEditor::Dialog, [&](Driver& editor) {
        backend.AnswerFileDialog(extracted.string());
        editor.Click(e::LoadButton);
        EXPECT_EQ(editor.Text(e::NameEdit), builtin.name);
        if (slot == Alchemist) {
          backend.AnswerMessageBox();
          editor.Click(e::SaveButton);
          EXPECT_EQ(Describe(backend.messages().back()),
                    Describe(kFallingRowMessage, "Quelmar v 1.4", tk::MessageIcon::Warning,
                             tk::MessageButtons::Ok));
          EXPECT_TRUE(editor.IsOpen());
          editor.Click(tk::kIdCancel);
          return;
        }
        backend.AnswerFileDialog(edited.string());
        editor.Click(e::SaveButton);
        EXPECT_FALSE(editor.IsOpen());
      });
      d.Menu(ids::classEditor::Command);
      if (slot == Alchemist) {
        EXPECT_FALSE(fs::exists(edited));
      } else {
        EXPECT_EQ(fixtures::ReadBytes(edited), fixtures::ReadBytes(extracted));
      }
    }
  });
}

// The editor leaves the class table alone; loaded from its file, the class gives every hero the
// row the editor showed for the hero's attribute value, at every level.
TEST_F(ClassEditorTest, AClassComposedInTheEditorGivesHeroesTheRowsItShowed) {
  const fs::path file = fixtures::FreshTestFolder() / "Mních.class";
  // Rows "1"-"7", "8"-"9", ... "16"-"17", "18"-"25": every value has its row.
  const std::pair<int, int> bounds[kMagicRows] = {{1, 7},   {8, 9},   {10, 11}, {12, 13},
                                                  {14, 15}, {16, 17}, {18, 25}};
  for (int s = 0; s < 2; ++s) {
    for (int row = 0; row < kMagicRows; ++row) {
      MagicRow values{};
      for (int level = 0; level < kMaxLevel; ++level) {
        values[level] = 1000 * s + 100 * row + (row + 1) * level;
      }
      TypeNextRow(values);
    }
  }
  Run(8u, [&](Driver& d) {
    const ClassRules before = state.classes.custom();
    backend.OnDialog(ids::classEditor::Dialog, [&](Driver& editor) {
      editor.Type(e::NameEdit, "Mních");
      editor.Type(e::FirstSpecializationEdit, "Asket");
      editor.Type(e::SecondSpecializationEdit, "Mystik");
      editor.SelectText(e::MainAttributeLists[0], "Sila");
      editor.SelectText(e::MainMinLists[0], "10");
      editor.SelectText(e::MainMaxLists[0], "20");
      editor.SelectText(e::MainAttributeLists[1], "Charizma");
      editor.SelectText(e::DieList, "k10");
      for (int level = 1; level <= kMaxLevel; ++level) {
        editor.Type(e::ExperienceEdit(level), std::to_string(500 * (level - 1)));
      }
      editor.Click(e::HasMagicCheck);
      editor.Click(e::BySpecializationCheck);
      editor.SelectText(e::MagicAttributeList, "Inteligencia");
      for (int row = 0; row < kMagicRows; ++row) {
        editor.Select(e::RowMaxLists[row], bounds[row].second - 1);
        editor.Select(e::RowMinLists[row], bounds[row].first - 1);
      }
      editor.Click(e::GenerateButton);
      backend.AnswerFileDialog(file.string());
      editor.Click(e::SaveButton);
      EXPECT_FALSE(editor.IsOpen());
    });
    d.Menu(ids::classEditor::Command);
    EXPECT_EQ(state.classes.custom(), before);
    const ClassEditorFields& shown = dialog->dialogs().editor<ClassEditorDialog>().fields;

    LoadClass(d, file);
    const ClassRules& loaded = state.classes.custom();
    ASSERT_EQ(loaded.name, "Mních");
    for (int row = 0; row < kMagicRows; ++row) {
      EXPECT_EQ(loaded.magicRangeMin[row], bounds[row].first) << row;
      EXPECT_EQ(loaded.magicRangeMax[row], bounds[row].second) << row;
    }

    std::set<int> rowsSeen;
    for (int hero = 0; hero < 30 && rowsSeen.size() < 4; ++hero) {
      Generate(d);
      ASSERT_EQ(state.hero.level, 1);
      const int value = state.hero.attributes[Intelligence];
      int row = 0;
      while (row + 1 < kMagicRows && value > bounds[row].second) ++row;
      ASSERT_GE(value, bounds[row].first);
      ASSERT_LE(value, bounds[row].second);
      rowsSeen.insert(row);
      for (int s = 0; s < 2; ++s) {
        for (int level = 1; level <= kMaxLevel; ++level) {
          ASSERT_EQ(state.hero.magicEnergy[s][level], shown.magicRows[s][row][level - 1])
              << "Inteligencia " << value << ", specialization " << s << ", level " << level;
        }
      }
    }
    EXPECT_GE(rowsSeen.size(), 3u);
    // Levels 1 to 5 of the second specialization came from the first.
    EXPECT_EQ(shown.magicRows[1][3][4], shown.magicRows[0][3][4]);
    EXPECT_EQ(shown.magicRows[1][3][5], 1000 + 300 + 4 * 5);
  });
}

}  // namespace
}  // namespace quelmar::apptest
