// A whole first use in the real window: generate, raise to level 6 through the real
// specialization dialog, load a race file through the real open dialog.

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>

#include "GuiHarness.h"
#include "app/MainDialog.h"
#include "app/Questions.h"
#include "core/Vocabulary.h"
#include "dialogs/EntryDialogTemplates.h"
#include "races/RaceFile.h"
#include "resources/ResourceIds.h"
#include "sheet/CharacterSheet.h"
#include "support/TestFiles.h"

namespace {

using namespace quelmar;
using tk::wx::FromWx;
namespace m = ids::main;

// Drives the program's real window through queued steps: each test fills a gui::Script with
// clicks, keys, waits and checks, and nothing happens on screen until Run(script) plays them in
// order. The steps act on widgets, then compare what the widgets show with the program's own
// state, mostly state.hero. Because a click takes effect later, an action is followed by a wait
// for its result before the next step relies on it. Helpers such as EnterInTheName only append to
// the script they are given, so their place among the calls fixes when their steps run.
class GenerationGui : public gui::ProgramTest {
 protected:
  GenerationGui() : ProgramTest(5) {}

  // Enter in the name field, as a person ends typing a name.
  void EnterInTheName(gui::Script& script) {
    // The click alone does not prove that the field has the focus yet. Enter sent too early would
    // go to another control, so the step waits for the focus and then for idle.
    script.Do([&] { gui::ClickWindow(Widget(m::NameEdit)); })
        .WaitFor("the name field to have the focus",
                 [&] { return wxWindow::FindFocus() == Widget(m::NameEdit); })
        .WaitUntilIdle()
        .PressKeyIn(dialog, WXK_RETURN);
  }
};

// Follows one hero from level 1 to level 6 and compares the sheet in the window at both ends with
// one built afresh from the state.
TEST_F(GenerationGui, GenerateAndRaiseToSixChoosingTheSecondSpecialization) {
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] { gui::ChooseInList(Widget(m::ClassList), Warrior); })
      .WaitFor("Válečník chosen", [&] { return dialog.ListSelection(m::ClassList) == Warrior; })
      .WaitFor("the list closed", [&] { return !gui::IsListOpen(Widget(m::ClassList)); })
      .Do([&] { gui::ClickWindow(Widget(m::GenerateButton)); })
      .WaitFor("a level-1 hero", [&] { return state.hero.level == 1; })
      .Do([&] {
        // Both sides are in the form the edit control shows, so only a real difference in the
        // sheet fails here.
        EXPECT_EQ(SheetInWidget(),
                  gui::AsShownInEdit(BuildCharacterSheet(state.hero, state.classes)));
        // Level 1 is the lowest a hero can stand at, so only raising is offered.
        EXPECT_TRUE(Widget(m::RaiseLevelButton)->IsEnabled());
        EXPECT_FALSE(Widget(m::LowerLevelButton)->IsEnabled());
      });
  // Leaves the specialization dialog open; the next step reads its list at once.
  RaiseToTheSpecialization(script);
  script
      .Do([&] {
        auto* list = static_cast<wxChoice*>(backend.ControlWindow(
            dialog.dialogs().specializationDialog, ids::specialization::ChoiceList));
        // A failed ASSERT leaves only this lambda, which keeps the lines below from reading or
        // choosing items that are not there.
        ASSERT_EQ(list->GetCount(), 2u);
        EXPECT_EQ(FromWx(list->GetString(0)), "Bojovník");
        EXPECT_EQ(list->GetSelection(), 0);
        backend.SaveScreenshot(dialog.dialogs().specializationDialog,
                               gui::ArtifactPath("specialization-dialog.png"));
        gui::ExpectLaidOutAsTemplate(backend, dialog.dialogs().specializationDialog);
        // Item 0 is already selected, so taking item 1 shows that the choice itself reaches the
        // hero and not just the preselected entry.
        gui::ChooseInList(list, 1);
      })
      .WaitFor("Šermiar chosen in the list",
               [&] {
                 // Confirming before the dialog has noted the new selection could still hand over
                 // item 0.
                 return dialog.dialogs().specializationDialog.ListSelection(
                            ids::specialization::ChoiceList) == 1;
               })
      .Do([&] {
        gui::ClickWindow(backend.ControlWindow(dialog.dialogs().specializationDialog, tk::kIdOk));
      })
      .WaitFor(
          "level 6",
          [&] { return state.hero.level == 6 && !dialog.dialogs().specializationDialog.IsOpen(); })
      .WaitUntilShown(dialog)
      .Do([&] {
        EXPECT_EQ(state.hero.specialization, "Šermiar");
        std::string sheet = SheetInWidget();
        // The line break in the searched text pins the end of the line: "Šermiar" with anything
        // after it would not match.
        EXPECT_NE(sheet.find("Povolanie: Válečník - Šermiar\n"), std::string::npos) << sheet;
        EXPECT_NE(sheet.find("Úroveň: 6 / 7400\n"), std::string::npos) << sheet;
        EXPECT_EQ(sheet, gui::AsShownInEdit(BuildCharacterSheet(state.hero, state.classes)));
        backend.SaveScreenshot(dialog, gui::ArtifactPath("main-window-level-6.png"));
      })
      .EndWithEscape(dialog, true);
  Run(script);
}

// The two entry dialogs open from the real buttons, built from their templates, and a
// cancel leaves the program without a hero.
TEST_F(GenerationGui, EntryDialogsOpenFromTheirRadiosAndCancelChangesNothing) {
  struct Case {
    int radio;
    tk::Dialog* entry;
    const char* screenshot;
  };
  // The entries point at the dialogs the main window owns, so the script waits on the very objects
  // that the Generate button opens.
  const Case cases[] = {
      {m::CreationEnteredRollsRadio, &dialog.dialogs().rollEntryDialog, "roll-entry-dialog.png"},
      {m::CreationEnteredAttributesRadio, &dialog.dialogs().attributeEntryDialog,
       "attribute-entry-dialog.png"},
  };
  gui::Script script(backend);
  script.WaitUntilShown(dialog);
  // The loop only queues steps; they run after it has ended. Each lambda therefore keeps its own
  // copy of c, and the second round starts from the main window the first one returned to, still
  // at level 0.
  for (const Case& c : cases) {
    script.Do([&, c] { gui::ClickWindow(Widget(c.radio)); })
        .WaitFor("the radio to be chosen", [&, c] { return dialog.IsChecked(c.radio); })
        .Do([&] { gui::ClickWindow(Widget(m::GenerateButton)); })
        .WaitUntilShown(*c.entry)
        .Do([&, c] {
          backend.SaveScreenshot(*c.entry, gui::ArtifactPath(c.screenshot));
          gui::ExpectLaidOutAsTemplate(backend, *c.entry);
          gui::ClickWindow(backend.ControlWindow(*c.entry, tk::kIdCancel));
        })
        .WaitFor("the entry dialog to close", [&, c] { return !c.entry->IsOpen(); })
        .Do([&] { EXPECT_EQ(state.hero.level, 0); });
  }
  // The flag is false because no hero was made; the tests here that end with a generated hero pass
  // true.
  script.EndWithEscape(dialog, false);
  Run(script);
}

// Writes a race file first, then loads it by typing its path into the open dialog that the custom
// slot of the race list brings up.
TEST_F(GenerationGui, RaceFileLoadsThroughTheOpenDialog) {
  namespace fs = std::filesystem;
  fs::path folder = quelmar::fixtures::FreshTestFolder();
  const std::string path = (folder / "elf.race").string();
  {
    // A table of its own, apart from state.races, so the race can reach the program only through
    // the file. If the extraction gives no bytes, std::get throws and the test fails before the
    // window is used.
    RaceTable table;
    auto bytes = ExtractRace(table, 3, "Lesný elf");
    quelmar::fixtures::WriteBytes(path, std::get<std::string>(bytes));
  }
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] { gui::ChooseInList(Widget(m::RaceList), kCustomRaceSlot); })
      .WaitUntilFileDialogReady()
      .TypeIntoFileDialog(path)
      .Do([] { gui::PressKey(WXK_RETURN); })
      .WaitFor("the open dialog to close", [&] { return !backend.IsFileDialogOpen(); })
      .WaitFor("the race loaded",
               [&] { return dialog.ListItemText(m::RaceList, kCustomRaceSlot) == "Lesný elf ..."; })
      .WaitUntilIdle()
      .Do([&] {
        // Asks the native list itself, after the wait above has asked the dialog. The name "Lesný
        // elf" from the file shows as "Lesný elf ..." in the custom slot, which stays selected.
        auto* list = static_cast<wxChoice*>(Widget(m::RaceList));
        EXPECT_EQ(FromWx(list->GetString(kCustomRaceSlot)), "Lesný elf ...");
        EXPECT_EQ(list->GetSelection(), kCustomRaceSlot);
        EXPECT_EQ(list->GetCount(), 8u);
        // The name alone would not prove that the race's values came along; index 3 is the race
        // extracted above.
        EXPECT_EQ(state.races.custom().heightMin, BuiltinRaces()[3].heightMin);
      })
      .EndWithEscape(dialog, false);
  Run(script);
  // Only after Run, since the program reads the file while the script plays.
  fs::remove_all(folder);
}

// Escape pressed on the keyboard as soon as an entry dialog or the specialization dialog is
// up closes it, whatever control has the focus there.
TEST_F(GenerationGui, EscapeOnTheKeyboardClosesEachDialogRightAfterItOpens) {
  const struct {
    int radio;
    tk::Dialog* entry;
  } entries[] = {
      {m::CreationEnteredRollsRadio, &dialog.dialogs().rollEntryDialog},
      {m::CreationEnteredAttributesRadio, &dialog.dialogs().attributeEntryDialog},
  };
  gui::Script script(backend);
  script.WaitUntilShown(dialog);
  // No click comes between the dialog showing and Escape, as a click would move the focus and no
  // longer test the state the dialog opens in.
  for (const auto& c : entries) {
    script.Do([&, c] { gui::ClickWindow(Widget(c.radio)); })
        .WaitFor("the radio to be chosen", [&, c] { return dialog.IsChecked(c.radio); })
        .Do([&] { gui::ClickWindow(Widget(m::GenerateButton)); })
        .WaitUntilShown(*c.entry)
        .PressKeyIn(*c.entry, WXK_ESCAPE)
        .WaitFor("Escape to close the entry dialog", [&, c] { return !c.entry->IsOpen(); })
        .Do([&] { EXPECT_EQ(state.hero.level, 0); });
  }
  // The loop leaves the typed-in attributes chosen, and Generate would open that dialog again.
  // Random creation makes the hero without one.
  script.Do([&] { gui::ClickWindow(Widget(m::CreationRandomRadio)); })
      .WaitFor("random creation", [&] { return dialog.IsChecked(m::CreationRandomRadio); })
      .Do([&] { gui::ClickWindow(Widget(m::GenerateButton)); })
      .WaitFor("a level-1 hero", [&] { return state.hero.level == 1; });
  RaiseToTheSpecialization(script);
  // Escape does not undo the raise: the entry dialogs leave level 0 behind, but here the hero must
  // stand at level 6 once the dialog is gone.
  script.PressKeyIn(dialog.dialogs().specializationDialog, WXK_ESCAPE)
      .WaitFor(
          "Escape to close the specialization dialog",
          [&] { return !dialog.dialogs().specializationDialog.IsOpen() && state.hero.level == 6; })
      .EndWithEscape(dialog, true);
  Run(script);
}

// What Enter in the name field opens waits for its answer: the question before a hero above
// level 1 is replaced, whose Nie keeps the hero, and the dialog of the typed-in attributes.
TEST_F(GenerationGui, EnterInTheNameAsksBeforeReplacingAHeroAboveLevelOne) {
  // One raise is enough: level 2 is the first level at which the question is due.
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] { gui::ClickWindow(Widget(m::GenerateButton)); })
      .WaitFor("a level-1 hero", [&] { return state.hero.level == 1; })
      .Do([&] { gui::ClickWindow(Widget(m::RaiseLevelButton)); })
      .WaitFor("level 2", [&] { return state.hero.level == 2; });
  EnterInTheName(script);
  script.WaitUntilMessageBoxReady()
      .Do([&] {
        auto* box = static_cast<wxMessageDialog*>(backend.MessageBoxWindow());
        // Compared with the program's own function, so this checks which question came up and not
        // its exact wording.
        EXPECT_EQ(FromWx(box->GetMessage()), ReplaceQuestion());
        EXPECT_EQ(FromWx(box->GetLabel()), "Quelmar v 1.4");
      })
      .ClickMessageBoxButton(gui::Answer::No)
      .WaitFor("the question gone", [&] { return backend.MessageBoxWindow() == nullptr; })
      .WaitUntilShown(dialog)
      .Do([&] { EXPECT_EQ(state.hero.level, 2); })
      .EndWithEscape(dialog, true);
  Run(script);
}

// The same Enter with no hero yet and typed-in attributes chosen: it must lead to the entry
// dialog, with no question before it.
TEST_F(GenerationGui, EnterInTheNameOpensTheDialogOfTypedInAttributes) {
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] { gui::ClickWindow(Widget(m::CreationEnteredAttributesRadio)); })
      .WaitFor("typed-in attributes",
               [&] { return dialog.IsChecked(m::CreationEnteredAttributesRadio); });
  EnterInTheName(script);
  script.WaitUntilShown(dialog.dialogs().attributeEntryDialog)
      .Do([&] {
        EXPECT_EQ(FromWx(backend.WindowOf(dialog.dialogs().attributeEntryDialog)->GetTitle()),
                  "Vlastnosti");
        // Still 0 while the dialog is up, so Enter has not generated a hero behind it.
        EXPECT_EQ(state.hero.level, 0);
      })
      .PressKeyIn(dialog.dialogs().attributeEntryDialog, WXK_ESCAPE)
      .WaitFor("the entry dialog to close",
               [&] { return !dialog.dialogs().attributeEntryDialog.IsOpen(); })
      .Do([&] { EXPECT_EQ(state.hero.level, 0); })
      .EndWithEscape(dialog, false);
  Run(script);
}

// The unsaved hero's question in the real window: its buttons in Slovak, Zrušiť keeps the
// program, Nie ends it.
TEST_F(GenerationGui, EscapeWithAnUnsavedHeroAsksAndZrusitStays) {
  // Presses Escape twice in effect: the first is cancelled and must leave the window open, the
  // second ends the test with the hero still unsaved, hence the true at the end.
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] { gui::ClickWindow(Widget(m::GenerateButton)); })
      .WaitFor("a level-1 hero", [&] { return state.hero.level == 1; })
      .WaitUntilShown(dialog)
      .PressKeyIn(dialog, WXK_ESCAPE)
      .WaitUntilMessageBoxReady()
      .Do([&] {
        wxWindow* box = backend.MessageBoxWindow();
        // A button that is missing gives an empty text, which fails the comparison and lets the
        // other checks go on.
        EXPECT_EQ(gui::ButtonLabel(box, gui::Answer::Yes).value_or(""), "Áno");
        EXPECT_EQ(gui::ButtonLabel(box, gui::Answer::No).value_or(""), "Nie");
        EXPECT_EQ(gui::ButtonLabel(box, gui::Answer::Cancel).value_or(""), "Zrušiť");
        EXPECT_EQ(FromWx(box->GetLabel()), "Quelmar v 1.4");
        // The desktop's own question, over the main window.
        const auto look = gui::LookOf(box);
        // Must hold before look is dereferenced below; an empty optional has no fields to read.
        ASSERT_TRUE(look.has_value()) << "not the desktop's message dialog";
        EXPECT_EQ(look->icon, tk::MessageIcon::Question);
        EXPECT_TRUE(look->dialogHint);
        EXPECT_FALSE(look->resizable);
        EXPECT_TRUE(look->transient);
        gui::SaveScreenshot(box, gui::ArtifactPath("unsaved-hero-question.png"));
      })
      .ClickMessageBoxButton(gui::Answer::Cancel)
      .WaitFor("the question gone", [&] { return backend.MessageBoxWindow() == nullptr; })
      .WaitUntilShown(dialog)
      .Do([&] { EXPECT_TRUE(dialog.IsOpen()); })
      .EndWithEscape(dialog, true);
  Run(script);
}

}  // namespace
