// The race editor in the real window: opened from the menu, filled in with real clicks and
// keys, saved through the real save dialog; the race then loads in the main window and makes a
// hero.

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "GuiHarness.h"
#include "app/MainDialog.h"
#include "core/Vocabulary.h"
#include "races/RaceFile.h"
#include "races/ui/RaceEditorDialog.h"
#include "races/ui/RaceEditorTemplate.h"
#include "resources/ResourceIds.h"
#include "support/TestFiles.h"
#include "toolkit/DataExchange.h"

namespace {

using namespace quelmar;
using tk::wx::FromWx;
namespace fs = std::filesystem;
namespace m = ids::main;
namespace r = ids::raceEditor;

// The fixture reaches the editor in two ways: editor() is the dialog object with its own idea of
// text, selection and focus, while EditorWidget() is the native widget on screen. The tests
// compare both, so a state that never got from one to the other shows up.
class RaceEditorGui : public gui::ProgramTest {
 protected:
  RaceEditorGui() : ProgramTest(9) {}

  RaceEditorDialog& editor() { return dialog.dialogs().editor<RaceEditorDialog>(); }
  wxWindow* EditorWidget(int id) { return backend.ControlWindow(editor(), id); }
  // Reads the native widget, so the answer is what the user sees and not what the dialog object
  // holds. The cast is unchecked: `id` must name a text edit of an editor that is open.
  std::string EditText(int id) {
    return FromWx(static_cast<wxTextCtrl*>(EditorWidget(id))->GetValue());
  }

  // "Nástroje" > "Editor" > "Rás..." with the mouse and the arrow keys.
  void OpenEditor(gui::Script& script) {
    // Down moves into the opened menu and Right into its submenu. Enter waits until the wanted
    // entry is seen highlighted, because a key sent too early would pick whatever entry is current
    // at that moment.
    script.ClickMenuTitle(dialog, 1)
        .Do([] {
          gui::PressKey(WXK_DOWN);
          gui::PressKey(WXK_RIGHT);
        })
        .WaitFor("the entry \"Rás...\" highlighted",
                 [&] { return backend.IsMenuEntryHighlighted(dialog, ids::raceEditor::Command); })
        .Do([] { gui::PressKey(WXK_RETURN); })
        .WaitUntilShown(editor());
  }

  // Clicks into an edit and types `typed` over what it holds; the edit then shows `shown`.
  void TypeInto(gui::Script& script, int id, const std::string& typed, std::string shown = {}) {
    // An empty `shown` means "the same as typed". A different text is passed when the edit filters
    // its input, as with "1x-9" that shows as "19".
    if (shown.empty()) shown = typed;
    // The steps run after this function has returned, so the parameters are captured by copy. What
    // `&` still captures here is `this`, and the fixture outlives the script.
    script.Do([&, id] { gui::ClickWindow(EditorWidget(id)); })
        .WaitFor("the edit to have the focus",
                 [&, id] { return wxWindow::FindFocus() == EditorWidget(id); })
        .WaitUntilIdle()
        .Do([&, id, typed] {
          // Backspace erases to the left, so the caret goes to the end first. The number of
          // presses is taken from the text at the moment the step runs: an edit holding "19" gets
          // two.
          gui::PressKey(WXK_END);
          for (size_t i = EditText(id).size(); i > 0; --i) gui::PressKey(WXK_BACK);
          gui::TypeText(typed);
        })
        .WaitFor("the edit to show " + shown, [&, id, shown] { return EditText(id) == shown; });
  }
};

// Opens the editor, checks its title, layout and labels in a single step while it is on screen,
// then cancels it. The screenshot is taken before the layout checks, so a picture exists even when
// they fail.
TEST_F(RaceEditorGui, OpensFromTheMenuLaidOutAsItsTemplate) {
  gui::Script script(backend);
  script.WaitUntilShown(dialog);
  OpenEditor(script);
  script
      .Do([&] {
        EXPECT_EQ(FromWx(backend.WindowOf(editor())->GetTitle()), "Vytváranie Rasy");
        backend.SaveScreenshot(editor(), gui::ArtifactPath("race-editor.png"));
        gui::ExpectLaidOutAsTemplate(backend, editor());
        // Every label shows on one line.
        for (size_t i = 0; i < editor().Controls().size(); ++i) {
          // The index in Controls() is also the index ControlWindowAt() takes, so labels are found
          // by position and need no id of their own.
          const tk::ControlState& c = editor().Controls()[i];
          if (c.kind() != tk::ControlKind::StaticText) continue;
          wxWindow* label = backend.ControlWindowAt(editor(), static_cast<int>(i));
          // Compares the width the text needs, measured by the label itself, with the width the
          // label has. A wider text would wrap or be cut off.
          EXPECT_LE(label->GetTextExtent(wxString::FromUTF8(c.text)).x, label->GetSize().x)
              << c.text;
        }
        gui::ClickWindow(EditorWidget(tk::kIdCancel));
      })
      .WaitFor("the editor to close", [&] { return !editor().IsOpen(); })
      .EndWithEscape(dialog, false);
  // Everything above was only queued; the clicks and checks happen inside this call. The script
  // and all it captures by reference must therefore live until it returns.
  Run(script);
}

// Counts the message boxes that come up while the script watches.
class MessageBoxWatch {
 public:
  explicit MessageBoxWatch(const gui::TestBackend& backend) : backend_(backend) {}
  // Counts only the change from "no box" to "box", so one box seen in many polls counts once: the
  // sightings no, yes, yes, no, yes give 2. It notices only what is up at the moment of a call, so
  // it has to be called again and again from a wait's condition.
  void Look() {
    const bool up = backend_.OnScreen().messageBox != nullptr;
    if (up && !up_) ++count_;
    up_ = up;
  }
  int count() const { return count_; }
  // Waits for the prompt of the refused height, checks it, and takes it with Enter.
  void AnswerHeightPrompt(gui::Script& script) {
    // The first wait calls Look(), which counts the box. The last wait doesn't, so `up_` stays
    // true after the box has closed until a later Look() lowers it. Let Watch() follow each
    // prompt, or the next one is not counted as new.
    script
        .WaitFor("the range prompt",
                 [this] {
                   Look();
                   return backend_.OnScreen().messageBox != nullptr;
                 })
        .WaitUntilMessageBoxReady()
        .Do([this] {
          // The prompt must name the limits 20 and 5000, and Enter must be enough to close it. The
          // message box pointer is fetched again in this step, since it is valid only while the
          // box is up.
          auto* box = static_cast<wxMessageDialog*>(backend_.OnScreen().messageBox);
          EXPECT_EQ(FromWx(box->GetMessage()), tk::PromptIntegerRange(20, 5000));
          EXPECT_EQ(FromWx(box->GetLabel()), "Quelmar v 1.4");
          gui::PressKey(WXK_RETURN);
        })
        .WaitFor("the prompt to close",
                 [this] { return backend_.OnScreen().messageBox == nullptr; });
  }
  // Watches for `milliseconds`.
  void Watch(gui::Script& script, int milliseconds) {
    // The deadline is shared by two steps that run after this function has returned, so it lives
    // on the heap and both lambdas own it. It is set when the first step runs; computed here, it
    // would be counted from the time of queueing and could be over before the watch begins.
    auto until = std::make_shared<std::chrono::steady_clock::time_point>();
    script.Do([until, milliseconds] {
      *until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    });
    // Each poll looks for a box before it compares the time, so even the last poll can still count
    // one. The wait ends by time alone; whether the count is right is checked by the step that
    // follows.
    script.WaitFor("a quiet moment", [this, until] {
      Look();
      return std::chrono::steady_clock::now() >= *until;
    });
  }

 private:
  // Held by reference, so the backend must outlive the watch.
  const gui::TestBackend& backend_;
  bool up_ = false;
  int count_ = 0;
};

// Follows one race all the way: typed and chosen in the editor, written to a file, read back into
// the custom slot and used to generate a hero. The checks near the end repeat the values entered
// here, so a change to an input needs the matching change there.
TEST_F(RaceEditorGui, ARaceComposedWithRealInputIsSavedLoadedAndMakesAHero) {
  const fs::path folder = fixtures::FreshTestFolder();
  const std::string path = (folder / "Ork.race").string();
  MessageBoxWatch boxes(backend);
  gui::Script script(backend);
  script.WaitUntilShown(dialog);
  OpenEditor(script);
  TypeInto(script, r::NameEdit, "Ork");
  // The indexes count from zero and are not the values themselves. Strength at 9 and 19 is read
  // back as 10 and 20, Constitution at 11 and 16 as 12 and 17, movement at 10 as 11 and perception
  // at 2 as 3. The correction list starts lower, so its index 9 comes back as 2, and index 3 of
  // the size list comes back as "C".
  const struct {
    int list;
    int index;
  } choices[] = {
      {r::MinLists[Strength], 9},
      {r::MaxLists[Strength], 19},  // Sila 10-20
      {r::MinLists[Constitution], 11},
      {r::MaxLists[Constitution], 16},  // Odolnosť 12-17
      {r::CorrectionLists[Strength], 9},
      {r::MovementList, 10},
      {r::PerceptionKindList, 1},
      {r::PerceptionValueList, 2},
      {r::SizeList, 3},
      {r::AlignmentLists[9], 4},
  };
  for (const auto& c : choices) {
    // `c` is copied because the loop variable is gone when the step runs. A chosen item can be
    // reported while the list is still closing, so the script also waits for the list to be closed
    // and for the toolkit to be idle before it clicks the next one.
    script.Do([&, c] { gui::ChooseInList(EditorWidget(c.list), c.index); })
        .WaitFor("item " + std::to_string(c.index) + " of list " + std::to_string(c.list),
                 [&, c] { return editor().ListSelection(c.list) == c.index; })
        .WaitFor("the list closed", [&, c] { return !gui::IsListOpen(EditorWidget(c.list)); })
        .WaitUntilIdle();
  }
  // The edit takes digits only; an out-of-range height is told once, when the focus leaves it.
  TypeInto(script, r::HeightMinEdit, "1x-9", "19");
  // The 19 in the field is one below the lower limit of 20. The click on the other edit takes the
  // focus away, and that is what brings up the prompt.
  script.Do([&] { gui::ClickWindow(EditorWidget(r::HeightMaxEdit)); });
  boxes.AnswerHeightPrompt(script);
  boxes.Watch(script, 1500);
  // After a second and a half of watching there must still have been just one prompt. The click
  // went to the maximum field, yet both the dialog object and the toolkit must name the minimum
  // field as focused.
  script.Do([&] {
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(editor().FocusId(), r::HeightMinEdit);
    EXPECT_EQ(wxWindow::FindFocus(), EditorWidget(r::HeightMinEdit));
  });
  // TypeInto() erases the refused 19 before it types, so the field ends up with 150 and not 19150.
  // From here on the heights are in range and moving between the fields brings up no further
  // prompt.
  TypeInto(script, r::HeightMinEdit, "150");
  TypeInto(script, r::HeightMaxEdit, "200");
  TypeInto(script, r::WeightMinEdit, "1500");
  TypeInto(script, r::WeightMaxEdit, "3000");
  // Enter in the notes starts a new line and saves nothing.
  TypeInto(script, r::NotesEdit, "prvy");
  // The dialog object keeps the line break as "\r\n", and the wait compares against that form.
  script.Do([] { gui::PressKey(WXK_RETURN); })
      .Do([] { gui::TypeText("druhy"); })
      .WaitFor("two lines of notes",
               [&] { return editor().ControlText(r::NotesEdit) == "prvy\r\ndruhy"; })
      .Do([&] {
        // Enter could also have pressed a default button. That no file dialog is open, the editor
        // is still there and the box count is unchanged shows that the key stayed in the notes.
        EXPECT_FALSE(backend.IsFileDialogOpen());
        EXPECT_TRUE(editor().IsOpen());
        EXPECT_EQ(boxes.count(), 1);
        backend.SaveScreenshot(editor(), gui::ArtifactPath("race-editor-filled.png"));
        gui::ClickWindow(EditorWidget(r::SaveButton));
      })
      .WaitUntilFileDialogReady()
      // The proposed "Ork.race" is there with its name selected; the whole path replaces it.
      .Do([&] { wxUIActionSimulator().Char('a', wxMOD_CONTROL); })
      .TypeIntoFileDialog(path)
      .Do([] { gui::PressKey(WXK_RETURN); })
      .WaitFor("the editor to close", [&] { return !editor().IsOpen(); })
      .Do([&] {
        // The file must exist as soon as the editor has closed, while the custom slot is still
        // unnamed. Choosing that slot in the main window then opens a file dialog, through which
        // the same path is read back.
        EXPECT_TRUE(fs::exists(path));
        EXPECT_EQ(state.races.custom().name, "");  // the editor leaves the table alone
        gui::ChooseInList(Widget(m::RaceList), kCustomRaceSlot);
      })
      .WaitUntilFileDialogReady()
      .TypeIntoFileDialog(path)
      .Do([] { gui::PressKey(WXK_RETURN); })
      .WaitFor("the race loaded",
               [&] { return dialog.ListItemText(m::RaceList, kCustomRaceSlot) == "Ork ..."; })
      .Do([&] {
        // These values come from the file that was read, so they cover writing and reading
        // together.
        const RaceRules& ork = state.races.custom();
        EXPECT_EQ(ork.attributeMin[Strength], 10);
        EXPECT_EQ(ork.attributeMax[Constitution], 17);
        EXPECT_EQ(ork.attributeCorrection[Strength], 2);
        EXPECT_EQ(ork.baseMovement, 11);
        EXPECT_EQ(ork.perceptionBonusMechanisms, 3);
        EXPECT_EQ(ork.sizeClass, "C");
        EXPECT_EQ(ork.alignmentByRoll[9], 4);
        EXPECT_EQ(ork.heightMin, 150);
        EXPECT_EQ(ork.weightMax, 3000);
        EXPECT_EQ(ork.notes, "prvy\r\ndruhy");
        gui::ClickWindow(Widget(m::GenerateButton));
      })
      .WaitFor("a level-1 hero", [&] { return state.hero.level == 1; })
      .Do([&] {
        // The height is random within the race's limits, so it can only be checked as a range,
        // both ends included: 150 to 200.
        EXPECT_EQ(state.hero.raceName, "Ork");
        EXPECT_EQ(state.hero.raceSlot, kCustomRaceSlot);
        EXPECT_GE(state.hero.height, 150);
        EXPECT_LE(state.hero.height, 200);
      })
      .EndWithEscape(dialog, true);
  // The folder is removed only after Run(), because the queued steps write and read the file
  // during that call.
  Run(script);
  fs::remove_all(folder);
}

// A height above the range is told once when Tab leaves its field and once when "Ulož" takes
// it over, and each time the focus is back in the field: the height it had, typed there
// again, lets the race save.
TEST_F(RaceEditorGui, ARefusedHeightIsToldOnceAtEachTakeOverAndKeepsTheFocus) {
  const fs::path folder = fixtures::FreshTestFolder();
  const std::string path = (folder / "nova rasa.race").string();
  MessageBoxWatch boxes(backend);
  gui::Script script(backend);
  script.WaitUntilShown(dialog);
  OpenEditor(script);
  // 5005 is just above the upper limit of 5000. Typing it brings up nothing yet; the value is
  // judged when it is taken over.
  TypeInto(script, r::HeightMaxEdit, "5005");
  // Two ways to have the field taken over: Tab only moves the focus, while the click on the save
  // button asks for the whole race to be saved. Both must lead to the same prompt.
  const std::function<void()> takeOvers[] = {
      [] { gui::PressKey(WXK_TAB); },
      [&] { gui::ClickWindow(EditorWidget(r::SaveButton)); },
  };
  // `take` is both the index of the action and the number of prompts seen before it: Tab expects a
  // count of 1 afterwards, the save button a count of 2. The watch in each round also resets the
  // box state, so that the second prompt counts as new.
  for (int take = 0; take < 2; ++take) {
    script.Do(takeOvers[take]);
    boxes.AnswerHeightPrompt(script);
    boxes.Watch(script, 1500);
    script.Do([&, take] {
      // A refused height must also stop the save, so no file dialog may be open after either
      // action.
      EXPECT_EQ(boxes.count(), take + 1);
      EXPECT_FALSE(backend.IsFileDialogOpen());
      EXPECT_EQ(editor().FocusId(), r::HeightMaxEdit);
      EXPECT_EQ(wxWindow::FindFocus(), EditorWidget(r::HeightMaxEdit));
    });
  }
  script
      .Do([&] {
        // No click comes first, unlike in TypeInto(): the keys reach the field only because the
        // refusal has left the focus there. The wait for "20" would fail if it were elsewhere.
        gui::PressKey(WXK_END);
        for (size_t i = EditText(r::HeightMaxEdit).size(); i > 0; --i) gui::PressKey(WXK_BACK);
        gui::TypeText("20");
      })
      .WaitFor("the height to show 20", [&] { return EditText(r::HeightMaxEdit) == "20"; })
      .Do([&] { gui::ClickWindow(EditorWidget(r::SaveButton)); })
      .WaitUntilFileDialogReady()
      .Do([&] { wxUIActionSimulator().Char('a', wxMOD_CONTROL); })
      .TypeIntoFileDialog(path)
      .Do([] { gui::PressKey(WXK_RETURN); })
      .WaitFor("the editor to close", [&] { return !editor().IsOpen(); })
      .Do([&] {
        // The count is still 2, so the corrected height was accepted without a third prompt: 20 is
        // the lower limit itself and counts as in range.
        EXPECT_TRUE(fs::exists(path));
        EXPECT_EQ(boxes.count(), 2);
      })
      .EndWithEscape(dialog, false);
  Run(script);
  fs::remove_all(folder);
}

}  // namespace
