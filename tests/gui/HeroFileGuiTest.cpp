// Hero files in the real window: a hero saved through the real save dialog, another generated,
// the first opened again through the real open dialog, and the sheet exported.

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <filesystem>
#include <string>

#include "GuiHarness.h"
#include "app/MainDialog.h"
#include "core/Cp1250.h"
#include "herofile/HeroFile.h"
#include "resources/ResourceIds.h"
#include "sheet/CharacterSheet.h"
#include "support/TestFiles.h"

namespace {

using namespace quelmar;
using tk::wx::FromWx;
namespace fs = std::filesystem;
namespace m = ids::main;

class HeroFileGui : public gui::ProgramTest {
 protected:
  HeroFileGui() : ProgramTest(7) {}

  bool MessageBoxShown() const { return backend.OnScreen().messageBox != nullptr; }

  // Opens "Súbor" with a click on its title.
  void OpenFileMenu(gui::Script& script) { script.ClickMenuTitle(dialog, 0); }

  // Clicks an entry of an open menu once it is on screen.
  void ClickEntry(gui::Script& script, int command, const std::string& what) {
    script.ChooseMenuEntry(dialog, command, "the entry " + what);
  }

  // Types a full path into the file dialog on screen and takes it with Enter. The save dialog
  // shows the proposed name with the extension and selects the part before it, so a person
  // types the name without extension over it.
  void ChooseFile(gui::Script& script, const std::string& path) {
    script.WaitUntilFileDialogReady()
        .TypeIntoFileDialog(path)
        .Do([] { gui::PressKey(WXK_RETURN); })
        .WaitFor("the file dialog to close", [&] { return !backend.IsFileDialogOpen(); });
  }

  // Answers the question before the hero is replaced with its default button, "Áno".
  void AnswerYes(gui::Script& script) {
    script.WaitUntilMessageBoxReady()
        .Do([] { gui::PressKey(WXK_RETURN); })
        .WaitFor("the question to close", [&] { return !MessageBoxShown(); });
  }
};

TEST_F(HeroFileGui, SavedHeroOpensAgainThroughTheRealDialogsAndTheSheetExports) {
  const fs::path folder = quelmar::fixtures::FreshTestFolder();
  const std::string heroPath = (folder / "hrdina.hero").string();
  const std::string textPath = (folder / "hrdina.txt").string();
  Hero saved;
  std::string savedSheet;

  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] { gui::ChooseInList(Widget(m::ClassList), Ranger); })
      .WaitFor("Hraničiar chosen", [&] { return dialog.ListSelection(m::ClassList) == Ranger; })
      .WaitFor("the list closed", [&] { return !gui::IsListOpen(Widget(m::ClassList)); })
      .Do([&] { gui::ClickWindow(Widget(m::GenerateButton)); })
      .WaitFor("a level-1 hero", [&] { return state.hero.level == 1; });
  RaiseToTheSpecialization(script);
  script
      .Do([&] {
        gui::ClickWindow(backend.ControlWindow(dialog.dialogs().specializationDialog, tk::kIdOk));
      })
      .WaitFor(
          "level 6",
          [&] { return state.hero.level == 6 && !dialog.dialogs().specializationDialog.IsOpen(); })
      .Do([&] {
        saved = state.hero;
        savedSheet = BuildCharacterSheet(state.hero, state.classes);
      });

  // "Uložiť ako..." through the real save dialog.
  OpenFileMenu(script);
  ClickEntry(script, ids::cmd::SaveHeroAs, "\"Uložiť ako...\"");
  ChooseFile(script, (folder / "hrdina").string());
  script.WaitFor("the hero file", [&] { return fs::exists(heroPath); });

  // Another hero, of another class, after the question.
  script.Do([&] { gui::ChooseInList(Widget(m::ClassList), Warrior); })
      .WaitFor("Válečník chosen", [&] { return dialog.ListSelection(m::ClassList) == Warrior; })
      .WaitFor("the list closed", [&] { return !gui::IsListOpen(Widget(m::ClassList)); })
      .Do([&] { gui::ClickWindow(Widget(m::GenerateButton)); });
  AnswerYes(script);
  script.WaitFor("a new level-1 Válečník",
                 [&] { return state.hero.level == 1 && state.hero.classSlot == Warrior; });

  // "Otvoriť..." through the real open dialog, after the question.
  OpenFileMenu(script);
  ClickEntry(script, ids::cmd::OpenHero, "\"Otvoriť...\"");
  AnswerYes(script);
  ChooseFile(script, heroPath);
  script.WaitFor("the saved hero", [&] { return state.hero.level == 6; })
      .WaitUntilShown(dialog)
      .Do([&] {
        EXPECT_EQ(state.hero, saved);
        EXPECT_EQ(SheetInWidget(), gui::AsShownInEdit(savedSheet));
        EXPECT_EQ(FromWx(static_cast<wxTextCtrl*>(Widget(m::NameEdit))->GetValue()), saved.name);
        EXPECT_EQ(static_cast<wxChoice*>(Widget(m::ClassList))->GetSelection(), Ranger);
        EXPECT_TRUE(Widget(m::RaiseLevelButton)->IsEnabled());
        EXPECT_TRUE(Widget(m::LowerLevelButton)->IsEnabled());
        backend.SaveScreenshot(dialog, gui::ArtifactPath("main-window-hero-opened.png"));
      });

  // "Export" > "Do TXT...": the submenu opened with the keys, its entry clicked.
  OpenFileMenu(script);
  script.Do([] {
    for (int i = 0; i < 5; ++i) gui::PressKey(WXK_DOWN);
    gui::PressKey(WXK_RIGHT);
  });
  ClickEntry(script, ids::cmd::ExportTxt, "\"Do TXT...\"");
  ChooseFile(script, (folder / "hrdina").string());
  script.WaitFor("the text file", [&] { return fs::exists(textPath); })
      .Do([&] {
        EXPECT_EQ(std::optional<std::string>(quelmar::fixtures::ReadBytes(textPath)),
                  Utf8ToCp1250(savedSheet));
      });

  // A change marks the title; Ctrl+S writes the hero back to its file without a dialog.
  auto title = [&] { return FromWx(backend.WindowOf(dialog)->GetTitle()); };
  script.Do([&] { gui::ClickWindow(Widget(m::LowerLevelButton)); })
      .WaitFor("level 5", [&] { return state.hero.level == 5; })
      .Do([&] { EXPECT_EQ(title(), "*hrdina.hero \u2013 Quelmar"); })
      .WaitUntilIdle()
      .Do([] { gui::PressKey('S', wxMOD_CONTROL); })
      .WaitFor("the hero saved in place", [&] { return !state.heroUnsaved; })
      .Do([&] {
        EXPECT_FALSE(backend.IsFileDialogOpen());
        EXPECT_EQ(title(), "hrdina.hero \u2013 Quelmar");
        EXPECT_EQ(quelmar::fixtures::ReadBytes(heroPath),
                  std::get<std::string>(
                      WriteHeroFile(state.hero, state.heroRace, state.heroClass)));
      })
      .EndWithEscape(dialog, false);
  Run(script);
}

}  // namespace
