// The class editor in the real window: opened from the menu, filled by typing into its edits
// and ticking its boxes, its rows typed into the real magic-energy dialogs, saved through the
// real save dialog; the class then loaded in the main window and a hero generated from it.

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "GuiHarness.h"
#include "app/MainDialog.h"
#include "classes/ui/ClassEditorDialog.h"
#include "classes/ui/ClassEditorTemplate.h"
#include "resources/ResourceIds.h"
#include "support/TestFiles.h"

namespace {

using namespace quelmar;
using tk::wx::FromWx;
namespace fs = std::filesystem;
namespace m = ids::main;
namespace e = ids::classEditor;
namespace g = ids::magic;

// Rows "1"-"1" to "6"-"6", then "7"-"25": every value has its row, and few keys choose them.
constexpr std::pair<int, int> kBounds[kMagicRows] = {{1, 1}, {2, 2}, {3, 3}, {4, 4},
                                                     {5, 5}, {6, 6}, {7, 25}};

// What the row of specialization s, row `row` gets typed at `level`: rising with the level,
// the second specialization above the first.
int TypedValue(int s, int row, int level) {
  return 1000 * s + 100 * (row + 1) + level;
}

class ClassEditorGui : public gui::ProgramTest {
 protected:
  ClassEditorGui() : ProgramTest(7) {}

  ClassEditorDialog& editor() { return dialog.dialogs().editor<ClassEditorDialog>(); }
  MagicEnergyDialog& magic() { return editor().magicEnergyDialog; }
  wxWindow* In(const tk::Dialog& d, int id) const { return backend.ControlWindow(d, id); }

  // Edits in their tab order: a click into the first, its old text deleted and the new one
  // typed; then Tab to each next one, which selects its text, and the new text typed over it.
  void TypeInto(gui::Script& script, const tk::Dialog& d,
                std::vector<std::pair<int, std::string>> edits) {
    script
        .Do([&d, edits, this] {
          auto* first = static_cast<wxTextCtrl*>(In(d, edits.front().first));
          const std::size_t length = first->GetValue().length();
          gui::ClickWindow(first);
          gui::PressKey(WXK_END);
          for (std::size_t i = 0; i < length; ++i) gui::PressKey(WXK_BACK);
          gui::TypeText(edits.front().second);
          for (std::size_t i = 1; i < edits.size(); ++i) {
            gui::PressKey(WXK_TAB);
            gui::TypeText(edits[i].second);
          }
        })
        .WaitFor("the typed texts in dialog " + std::to_string(d.Template().id), [&d, edits] {
          for (const auto& [id, text] : edits) {
            if (d.ControlText(id) != text) return false;
          }
          return true;
        });
  }

  void Choose(gui::Script& script, const tk::Dialog& d, int id, int index) {
    script.Do([&, id, index] { gui::ChooseInList(In(d, id), index); })
        .WaitFor("item " + std::to_string(index) + " of list " + std::to_string(id),
                 [&, id, index] { return d.ListSelection(id) == index; })
        .WaitFor("the list closed", [&, id] { return !gui::IsListOpen(In(d, id)); });
  }

  void Tick(gui::Script& script, int id) {
    script.Do([&, id] { gui::ClickWindow(In(editor(), id)); })
        .WaitFor("box " + std::to_string(id) + " ticked",
                 [&, id] { return editor().IsChecked(id); });
  }

  // "Nástroje" > "Editor" > "Povolaní...": the title clicked, the submenu opened by the keys,
  // the entry pointed at and taken.
  void OpenEditorFromTheMenu(gui::Script& script) {
    script.ClickMenuTitle(dialog, 1)
        .Do([] {
          gui::PressKey(WXK_DOWN);
          gui::PressKey(WXK_RIGHT);
        })
        .ChooseMenuEntry(dialog, ids::classEditor::Command, "the entry \"Povolaní...\"")
        .WaitUntilShown(editor());
  }

  // Types a full path into the file dialog on screen and takes it with Enter.
  void ChooseFile(gui::Script& script, const std::string& path) {
    script.WaitUntilFileDialogReady()
        .TypeIntoFileDialog(path)
        .Do([] { gui::PressKey(WXK_RETURN); })
        .WaitFor("the file dialog to close", [&] { return !backend.IsFileDialogOpen(); });
  }

  // One magic-energy dialog: the last levels typed (more in the very first), then "Potvrdiť".
  // The editor opens the next one at once, so each is told by its caption.
  void TypeRow(gui::Script& script, int s, int row) {
    const int count = magicShowings_++;
    const std::string caption = std::string(s == 0 ? "Asket: " : "Mystik: ") +
                                std::to_string(row + 1) + "/7: Inteligencia: od " +
                                std::to_string(kBounds[row].first) + " do " +
                                std::to_string(kBounds[row].second);
    const auto showing = [this, caption] {
      return magic().IsOpen() && magic().Caption() == caption && Shown(magic());
    };
    script.WaitFor("the magic-energy dialog \"" + caption + "\"", showing)
        .WaitUntilShown(magic())
        .Do([=, this] {
          EXPECT_EQ(FromWx(backend.WindowOf(magic())->GetTitle()), caption);
          if (count == 0) {
            backend.SaveScreenshot(magic(), gui::ArtifactPath("magic-energy-dialog.png"));
            gui::ExpectLaidOutAsTemplate(backend, magic());
          }
          for (int level = 1; level <= 6; ++level) {
            EXPECT_EQ(In(magic(), g::ValueEdit(level))->IsEnabled(), s == 0 || level > 5) << level;
          }
          if (count == kMagicRows) {
            backend.SaveScreenshot(magic(), gui::ArtifactPath("magic-energy-dialog-locked.png"));
          }
        });
    std::vector<std::pair<int, std::string>> typed;
    for (int level = count == 0 ? 30 : 36; level <= kMaxLevel; ++level) {
      typed.emplace_back(g::ValueEdit(level), std::to_string(TypedValue(s, row, level)));
    }
    TypeInto(script, magic(), typed);
    script.Do([this] { gui::ClickWindow(In(magic(), g::ConfirmButton)); })
        .WaitFor("the magic-energy dialog \"" + caption + "\" to close",
                 [showing] { return !showing(); });
  }

 private:
  int magicShowings_ = 0;
};

TEST_F(ClassEditorGui, ComposedSavedLoadedAndAHeroGeneratedWithItsMagicEnergy) {
  const fs::path folder = quelmar::fixtures::FreshTestFolder();
  const fs::path file = folder / "Mnich.class";

  gui::Script script(backend);
  script.WaitUntilShown(dialog);
  OpenEditorFromTheMenu(script);
  script.Do([&] {
    EXPECT_EQ(FromWx(backend.WindowOf(editor())->GetTitle()), "Vytvaranie Povolania");
    backend.SaveScreenshot(editor(), gui::ArtifactPath("class-editor.png"));
    gui::ExpectLaidOutAsTemplate(backend, editor());
  });

  TypeInto(script, editor(),
           {{e::NameEdit, "Mnich"},
            {e::FirstSpecializationEdit, "Asket"},
            {e::SecondSpecializationEdit, "Mystik"}});
  Choose(script, editor(), e::DieList, 1);
  Choose(script, editor(), e::MainMaxLists[0], 5);  // Sila "1" to "6"
  Choose(script, editor(), e::MainAttributeLists[1], Charisma);
  std::vector<std::pair<int, std::string>> experience;
  for (int level = 2; level <= kMaxLevel; ++level) {
    experience.emplace_back(e::ExperienceEdit(level), std::to_string(level - 1));
  }
  TypeInto(script, editor(), experience);
  Tick(script, e::HasMagicCheck);
  Tick(script, e::BySpecializationCheck);
  Choose(script, editor(), e::MagicAttributeList, Intelligence);
  for (int row = 0; row < kMagicRows; ++row) {
    // Row 1 keeps the lists' "1" to "1".
    if (row == 0) continue;
    Choose(script, editor(), e::RowMaxLists[row], kBounds[row].second - 1);
    Choose(script, editor(), e::RowMinLists[row], kBounds[row].first - 1);
  }
  script.WaitUntilShown(editor()).Do([&] {
    backend.SaveScreenshot(editor(), gui::ArtifactPath("class-editor-filled.png"));
    gui::ClickWindow(In(editor(), e::GenerateButton));
  });
  for (int s = 0; s < 2; ++s) {
    for (int row = 0; row < kMagicRows; ++row) TypeRow(script, s, row);
  }
  script.Do([&] {
    const ClassEditorFields& f = editor().fields;
    EXPECT_EQ(f.magicRows[0][2][35], TypedValue(0, 2, 36));
    EXPECT_EQ(f.magicRows[1][6][35], TypedValue(1, 6, 36));
    EXPECT_EQ(f.magicRows[0][0][29], TypedValue(0, 0, 30));
    gui::ClickWindow(In(editor(), e::SaveButton));
  });
  ChooseFile(script, (folder / "Mnich").string());
  script.WaitFor("the editor to close", [&] { return !editor().IsOpen(); })
      .WaitFor("the class file", [&] { return fs::exists(file); })
      .WaitUntilShown(dialog);

  // The class from its file in the main window, and a hero of it.
  script.Do([&] { gui::ChooseInList(Widget(m::ClassList), kCustomClassSlot); });
  ChooseFile(script, file.string());
  script
      .WaitFor("the class loaded",
               [&] { return dialog.ListItemText(m::ClassList, kCustomClassSlot) == "Mnich ..."; })
      .WaitUntilIdle()
      .Do([&] { gui::ClickWindow(Widget(m::GenerateButton)); })
      .WaitFor("a level-1 hero", [&] { return state.hero.level == 1; })
      .WaitUntilShown(dialog)
      .Do([&] {
        EXPECT_EQ(state.hero.className, "Mnich");
        for (int row = 0; row < kMagicRows; ++row) {
          EXPECT_EQ(state.classes.custom().magicRangeMin[row], kBounds[row].first) << row;
          EXPECT_EQ(state.classes.custom().magicRangeMax[row], kBounds[row].second) << row;
        }
        const int value = state.hero.attributes[Intelligence];
        int row = 0;
        while (row + 1 < kMagicRows && value > kBounds[row].second) ++row;
        const ClassEditorFields& f = editor().fields;
        for (int s = 0; s < 2; ++s) {
          for (int level = 1; level <= kMaxLevel; ++level) {
            EXPECT_EQ(state.hero.magicEnergy[s][level], f.magicRows[s][row][level - 1])
                << "Inteligencia " << value << ", specialization " << s << ", level " << level;
          }
        }
        backend.SaveScreenshot(dialog, gui::ArtifactPath("main-window-class-from-editor.png"));
      })
      .EndWithEscape(dialog, true);
  Run(script);
}

}  // namespace
