// The real windows in another language than Slovak (this program's, QUELMAR_GUI_LANGUAGE):
// what they show is the catalogue's translation of each Slovak text, looked up here by that
// text, and differs from it. Every window leaves a screenshot named by the language.

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/prntbase.h>

#include <string>
#include <string_view>
#include <tuple>

#include "GuiHarness.h"
#include "app/MainDialog.h"
#include "app/Questions.h"
#include "classes/ui/ClassEditorDialog.h"
#include "classes/ui/ClassEditorTemplate.h"
#include "i18n/Translate.h"
#include "races/ui/RaceEditorDialog.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"

namespace {

using namespace quelmar;
using tk::wx::FromWx;
namespace m = ids::main;

// The language goes in front so that runs in different languages leave separate files: with the
// macro set to "cs", the about box is saved under "cs-about-box.png".
std::string Screenshot(const std::string& what) {
  return gui::ArtifactPath(std::string(QUELMAR_GUI_LANGUAGE) + "-" + what + ".png");
}

// The translation of a Slovak text that every other language words differently, which a
// window in this language must show instead.
std::string Translated(std::string_view slovak) {
  // A lookup that gives the Slovak text back counts as a missing translation. The check is
  // non-fatal, so the caller still gets a text to compare with the widget and the rest of the
  // script goes on.
  const std::string shown = _(slovak);
  EXPECT_NE(shown, slovak) << "not translated";
  return shown;
}

// The helpers that take a script only append steps to it; nothing happens on screen until
// Run(script). Whatever a step refers to must therefore still exist at that point.
class LanguageGui : public gui::ProgramTest {
 protected:
  LanguageGui() : ProgramTest(13) {}

  // GetLabel keeps the "&" mnemonic marks, which the Slovak texts compared with it do not have, so
  // they are taken out first.
  std::string Label(int id) const {
    return FromWx(wxControl::RemoveMnemonics(Widget(id)->GetLabel()));
  }
  wxWindow* In(const tk::Dialog& d, int id) const { return backend.ControlWindow(d, id); }

  // Looked at, photographed and checked against its template; then closed by `button`.
  void LookAtAndClose(gui::Script& script, const tk::Dialog& d, std::string_view caption,
                      const std::string& name, int button) {
    // The step copies caption, name and button, because it runs after this method has returned.
    // The dialog is held by reference and must outlive the script, as must the characters behind
    // caption; the callers pass literals. Waiting for the main window at the end lets the next
    // step begin with a menu or a button there.
    script.WaitUntilShown(d)
        .Do([=, this, &d] {
          // This uses _() and not Translated(), so a caption that reads the same in both languages
          // passes.
          EXPECT_EQ(FromWx(backend.WindowOf(d)->GetTitle()), _(caption));
          backend.SaveScreenshot(d, Screenshot(name));
          gui::ExpectLaidOutAsTemplate(backend, d);
          gui::ClickWindow(In(d, button));
        })
        .WaitFor(name + " to close", [&d] { return !d.IsOpen(); })
        .WaitUntilShown(dialog);
  }

  // "Nástroje" > "Editor" > an editor.
  void OpenEditor(gui::Script& script, int command) {
    // The editors' entries are in a submenu and have no place on screen until it is open. Down
    // moves to the submenu's entry and Right opens it; then ChooseMenuEntry can find the command.
    script.ClickMenuTitle(dialog, 1)
        .Do([] {
          gui::PressKey(WXK_DOWN);
          gui::PressKey(WXK_RIGHT);
        })
        .ChooseMenuEntry(dialog, command, "the editor's entry");
  }
};

TEST_F(LanguageGui, TheMainWindowAndItsQuestionSpeakTheLanguage) {
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] {
        // WindowOf returns a wxTopLevelWindow, which has no menu bar, hence the cast to the frame.
        wxFrame* frame = static_cast<wxFrame*>(backend.WindowOf(dialog));
        EXPECT_EQ(FromWx(frame->GetTitle()), "Quelmar v 1.4");
        const struct {
          std::string_view title;
          std::string accessKey;
        } titles[] = {{"Súbor", C_("access key of Súbor", "S")},
                      {"Nástroje", C_("access key of Nástroje", "N")},
                      {"Nápoveda", C_("access key of Nápoveda", "v")}};
        wxMenuBar* bar = frame->GetMenuBar();
        for (int i = 0; i < 3; ++i) {
          const std::string title = _(titles[i].title);
          EXPECT_EQ(FromWx(bar->GetMenuLabelText(i)), title);
          // GetMenuLabel keeps the mark that GetMenuLabelText strips. In Slovak "Nápoveda" with
          // the key "v" would be "Nápo&veda", and the search is for "&v"; a key that does not
          // occur in the translated title fails here.
          EXPECT_NE(FromWx(bar->GetMenuLabel(i)).find("&" + titles[i].accessKey),
                    std::string::npos)
              << FromWx(bar->GetMenuLabel(i));
        }
        EXPECT_EQ(Label(m::RaiseLevelButton), Translated("Zvýš úroveň"));
        EXPECT_EQ(Label(m::CreationEnteredRollsRadio), Translated("Zadať hody"));
        EXPECT_EQ(Label(m::ManualAlignmentCheck), Translated("Ručne zadať presvedčenie"));
        auto* races = static_cast<wxChoice*>(Widget(m::RaceList));
        EXPECT_EQ(FromWx(races->GetString(0)), Translated("Človek"));
        // The slot for a custom race has its own entry in the list, labelled with an invitation to
        // load a file instead of a race name.
        EXPECT_EQ(FromWx(races->GetString(kCustomRaceSlot)), Translated(resources::kFromFileItem));
        backend.SaveScreenshot(dialog, Screenshot("main-window"));
        gui::ExpectLaidOutAsTemplate(backend, dialog);
        // A generated hero is unsaved, and that is what makes Escape bring up the question below.
        gui::ClickWindow(Widget(m::GenerateButton));
      })
      .WaitFor("a hero", [&] { return state.hero.level == 1; })
      .WaitUntilShown(dialog)
      .PressKeyIn(dialog, WXK_ESCAPE)
      .WaitUntilMessageBoxReady()
      .Do([&] {
        wxWindow* box = backend.MessageBoxWindow();
        // A box that lacks the button gives an empty text and fails the comparison, where reading
        // the empty optional directly would be undefined.
        EXPECT_EQ(gui::ButtonLabel(box, gui::Answer::Yes).value_or(""), Translated("Áno"));
        EXPECT_EQ(gui::ButtonLabel(box, gui::Answer::No).value_or(""), Translated("Nie"));
        EXPECT_EQ(gui::ButtonLabel(box, gui::Answer::Cancel).value_or(""), Translated("Zrušiť"));
        gui::SaveScreenshot(box, Screenshot("unsaved-hero-question"));
      })
      .ClickMessageBoxButton(gui::Answer::No);
  Run(script);
  // Answering No closes the program's window without saving the hero.
  EXPECT_FALSE(dialog.IsOpen());
}

// Every window the program opens, in turn, each as its template lays it out.
TEST_F(LanguageGui, EveryWindowInTheLanguage) {
  namespace e = ids::classEditor;
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .ClickMenuTitle(dialog, 2)
      .ChooseMenuEntry(dialog, ids::cmd::About, "the About entry");
  LookAtAndClose(script, dialog.dialogs().aboutDialog, "O Programe", "about-box", tk::kIdOk);

  for (const auto& [radio, entry, name] :
       {std::tuple<int, tk::Dialog*, std::string>{
            m::CreationEnteredRollsRadio, &dialog.dialogs().rollEntryDialog, "roll-entry-dialog"},
        {m::CreationEnteredAttributesRadio, &dialog.dialogs().attributeEntryDialog,
         "attribute-entry-dialog"}}) {
    // The radio is copied into the steps because the loop's variables are gone when they run.
    // Generate has to wait for the tick, since the chosen radio decides which dialog it opens.
    script.Do([&, radio = radio] { gui::ClickWindow(Widget(radio)); })
        .WaitFor("the radio chosen", [&, radio = radio] { return dialog.IsChecked(radio); })
        .Do([&] { gui::ClickWindow(Widget(m::GenerateButton)); });
    LookAtAndClose(script, *entry, "Vlastnosti", name, tk::kIdCancel);
  }

  OpenEditor(script, ids::raceEditor::Command);
  LookAtAndClose(script, dialog.dialogs().editor<RaceEditorDialog>(), "Vytváranie Rasy",
                 "race-editor", tk::kIdCancel);

  // The magic energy rows are set as a loaded class would set them, so that the first
  // magic-energy dialog opens at once.
  ClassEditorDialog& classes = dialog.dialogs().editor<ClassEditorDialog>();
  OpenEditor(script, ids::classEditor::Command);
  // LookAtAndClose does not fit here: the magic-energy dialog has to be opened from this editor
  // before it is closed.
  script.WaitUntilShown(classes)
      .Do([&] {
        EXPECT_EQ(FromWx(backend.WindowOf(classes)->GetTitle()),
                  Translated("Vytvaranie Povolania"));
        backend.SaveScreenshot(classes, Screenshot("class-editor"));
        gui::ExpectLaidOutAsTemplate(backend, classes);
        gui::ClickWindow(In(classes, e::HasMagicCheck));
      })
      .WaitFor("magic energy ticked", [&] { return classes.IsChecked(e::HasMagicCheck); })
      .Do([&] {
        classes.ListSetSelection(e::MagicAttributeList, Intelligence);
        for (int row = 0; row < 7; ++row) {
          classes.ListSetSelection(e::RowMinLists[row], row);
          // The rows take consecutive list positions without a gap or an overlap: row 3 runs from
          // position 3 to 3, and the last one, row 6, from 6 to 24.
          classes.ListSetSelection(e::RowMaxLists[row], row < 6 ? row : 24);
        }
      })
      .WaitUntilShown(classes)
      .Do([&] { gui::ClickWindow(In(classes, e::GenerateButton)); })
      .WaitUntilShown(classes.magicEnergyDialog)
      .Do([&] {
        backend.SaveScreenshot(classes.magicEnergyDialog, Screenshot("magic-energy-dialog"));
        gui::ExpectLaidOutAsTemplate(backend, classes.magicEnergyDialog);
        gui::ClickWindow(In(classes.magicEnergyDialog, tk::kIdCancel));
      })
      .WaitFor("the magic-energy dialog to close",
               [&] { return !classes.magicEnergyDialog.IsOpen(); })
      .WaitUntilShown(classes)
      .Do([&] { gui::ClickWindow(In(classes, tk::kIdCancel)); })
      .WaitFor("the class editor to close", [&] { return !classes.IsOpen(); })
      .WaitUntilShown(dialog);

  // The loop above left the radio for entered attributes chosen, so Generate would open that entry
  // dialog again instead of making a hero.
  script.Do([&] { gui::ClickWindow(Widget(m::CreationRandomRadio)); })
      .WaitFor("random creation", [&] { return dialog.IsChecked(m::CreationRandomRadio); })
      .Do([&] { gui::ClickWindow(Widget(m::GenerateButton)); })
      .WaitFor("a hero", [&] { return state.hero.level == 1; });
  RaiseToTheSpecialization(script);
  LookAtAndClose(script, dialog.dialogs().specializationDialog, "Špecializácia",
                 "specialization-dialog", tk::kIdOk);

  // The current hero is not saved, so the open command asks first, and Yes leads on to the file
  // dialog.
  script.Do([&] { backend.SaveScreenshot(dialog, Screenshot("main-window-level-6")); })
      .ClickMenuTitle(dialog, 0)
      .ChooseMenuEntry(dialog, ids::cmd::OpenHero, "the open entry")
      .WaitUntilMessageBoxReady()
      .Do([&] {
        EXPECT_EQ(FromWx(static_cast<wxTopLevelWindow*>(backend.MessageBoxWindow())->GetTitle()),
                  "Quelmar v 1.4");
        gui::SaveScreenshot(backend.MessageBoxWindow(), Screenshot("replace-question"));
      })
      .ClickMessageBoxButton(gui::Answer::Yes)
      .WaitUntilFileDialogReady()
      .Do([&] {
        wxWindow* files = backend.FileDialogWindow();
        // The labels' access keys are GTK's underscores, which ButtonLabel leaves out.
        std::string open = Translated("_Otvoriť");
        // The underscore is part of the catalogue's key, so it can be taken out only after the
        // lookup: a translation "_Open" becomes "Open".
        std::erase(open, '_');
        EXPECT_EQ(gui::ButtonLabel(files, gui::Answer::Accept).value_or(""), open);
        gui::SaveScreenshot(files, Screenshot("open-dialog"));
        // Escape leaves without choosing a file, so the hero stays and can be printed next.
        gui::PressKey(WXK_ESCAPE);
      })
      .WaitFor("the open dialog to close", [&] { return !backend.IsFileDialogOpen(); })
      .WaitUntilShown(dialog)
      .ClickMenuTitle(dialog, 0)
      .ChooseMenuEntry(dialog, ids::cmd::Print, "the print entry")
      .WaitUntilDrawn("the print preview",
                      [&]() -> wxWindow* { return backend.OnScreen().printPreview; })
      .Do([&] {
        wxFrame* preview = backend.OnScreen().printPreview;
        // The name is filled in after the lookup, because the catalogue knows the text with its
        // "%s". A translation that lost the placeholder would fail here.
        EXPECT_EQ(FromWx(preview->GetTitle()),
                  i18n::Format(Translated("Ukážka tlače - %s"), {state.hero.name}));
        gui::SaveScreenshot(preview, Screenshot("print-preview"));
        // The preview is a wx window without a dialog template, so its close button is found by
        // the standard wx id.
        gui::ClickWindow(preview->FindWindow(wxID_PREVIEW_CLOSE));
      })
      .WaitFor("the preview to close", [&] { return backend.OnScreen().printPreview == nullptr; })
      .EndWithEscape(dialog, true);
  // The steps hold references to locals such as classes, so they are run while these are still in
  // scope.
  Run(script);
}

}  // namespace
