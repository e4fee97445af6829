/*
 * Drives one dialog through scripted headless input and checks which handlers run, in what order,
 * and what the dialog holds afterwards. A modal test queues a script for the template's id,
 * DoModal runs that script against the fixture's dialog, and the handlers append to a log that is
 * compared once the dialog has closed. The list and control-state tests call the dialog directly
 * without showing it. The log and the exchanged number belong to the dialog object and outlast a
 * run, so loops that show it again clear the log first.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "toolkit/DataExchange.h"
#include "toolkit/Dialog.h"
#include "toolkit/TemplateBuilders.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace {

using namespace tk;
using tk::headless::Driver;
using tk::headless::HeadlessBackend;
using tk::testing::Control;
using tk::testing::Radio;
using Log = std::vector<std::string>;

// The expected logs spell radio ids as numbers, so renumbering breaks them: "radio 24" is
// kRadioB2. The four radio ids must also stay consecutive, because CheckRadioButton is given the
// range kRadioA1 to kRadioB2.
enum : int {
  kEdit = 10,
  kNumber = 11,
  kNotes = 12,
  kList = 13,
  kCheck = 20,
  kRadioA1 = 21,
  kRadioA2 = 22,
  kRadioB1 = 23,
  kRadioB2 = 24,
  kButton = 30,
  kDefault = 31,
  kStartsDisabled = 32,
};

// Built once on first use and returned by reference, so the fixture's id lookup and the dialog
// work from the same object. The true passed to Radio starts a new group: A1 and A2 form one, B1
// and B2 the other.
const DialogTemplate& RoutingTemplate() {
  static const DialogTemplate dialog = [] {
    DialogTemplate t;
    t.id = 600;
    t.caption = "Smerovanie";
    t.controls = {
        Control(kEdit, ControlKind::Edit),
        Control(kNumber, ControlKind::Edit),
        Control(kNotes, ControlKind::MultiLineEdit),
        Control(kList, ControlKind::DropDownList, {"jeden", "dva", "tri"}),
        Control(kCheck, ControlKind::CheckBox),
        Radio(kRadioA1, true),
        Radio(kRadioA2, false),
        Radio(kRadioB1, true),
        Radio(kRadioB2, false),
        Control(kButton, ControlKind::PushButton),
        Control(kDefault, ControlKind::DefPushButton),
        Control(kIdOk, ControlKind::PushButton),
        Control(kIdCancel, ControlKind::PushButton),
        Control(kStartsDisabled, ControlKind::PushButton),
    };
    // Disables whichever control is last in the list, so kStartsDisabled has to stay at the end; a
    // control added after it would be disabled in its place.
    t.controls.back().disabled = true;
    return t;
  }();
  return dialog;
}

// Every handler writes what it saw into the log; OK and Cancel are left to the base.
class RoutingDialog : public Dialog {
 public:
  RoutingDialog() : Dialog(RoutingTemplate()) {
    Bind(kList, Event::SelectionChange,
         [this] { log.push_back("list " + std::to_string(ListSelection(kList))); });
    Bind(kCheck, Event::Click,
         [this] { log.push_back(std::string("check ") + (IsChecked(kCheck) ? "on" : "off")); });
    // The id is captured by value because the handlers run long after the loop variable is gone.
    for (int radio : {kRadioA1, kRadioA2, kRadioB1, kRadioB2}) {
      Bind(radio, Event::Click, [this, radio] { log.push_back("radio " + std::to_string(radio)); });
    }
    Bind(kButton, Event::Click, [this] { log.push_back("button"); });
    Bind(kDefault, Event::Click, [this] { log.push_back("default"); });
    // Only kEdit reports losing the focus. Tests that want a log free of focus entries type into
    // kNumber instead.
    Bind(kEdit, Event::FocusLoss, [this] { log.push_back("edit left"); });
  }

  // The text is turned into number first and the range is checked second, so the check sees the
  // new value. With 12 in the field the limit of 9 fails and OK does not end the dialog.
  void DoDataExchange(DataExchange& dx) override {
    DDX_Text(dx, kNumber, number);
    DDV_MinMaxInt(dx, number, 0, 9);
  }
  // Logs first, then lets the base end the dialog; without the base call the scripts that finish
  // with Escape would leave it open.
  void OnCancel() override {
    log.push_back("cancel");
    Dialog::OnCancel();
  }

  Log log;
  // The starting 0 is also what the field shows when the dialog opens.
  int number = 0;
};

class DialogTest : public ::testing::Test {
 protected:
  // Queues one script and shows the dialog once. A showing uses up its script, so a second showing
  // needs a second call.
  int Run(headless::Script script) {
    ui.OnDialog(RoutingTemplate().id, std::move(script));
    return dialog.DoModal();
  }

  // Declared before the dialog, so the backend is in place when the dialog is constructed and is
  // destroyed after it.
  HeadlessBackend ui;
  RoutingDialog dialog;
};

// The list starts with no selection (-1), so choosing 1 is a change and choosing it again is not.
// The program's move to 0 adds no entry, and the step from 0 to 2 is reported again.
TEST_F(DialogTest, SelectionChangeFiresOnlyWhenTheItemChanges) {
  Run([](Driver& d) {
    d.Select(kList, 1);
    d.Select(kList, 1);
    d.dialog().ListSetSelection(kList, 0);  // the program's own change is not reported
    d.Select(kList, 2);
    d.PressEscape();
  });
  EXPECT_EQ(dialog.log, (Log{"list 1", "list 2", "cancel"}));
}

TEST_F(DialogTest, ClicksToggleCheckBoxesAndKeepRadioGroupsExclusive) {
  Run([](Driver& d) {
    d.Click(kCheck);
    d.Click(kCheck);
    // The second group is changed first, so that the clicks in the first group would reveal a mark
    // cleared across groups.
    d.Click(kRadioB2);
    d.Click(kRadioA1);
    d.Click(kRadioA2);
    EXPECT_FALSE(d.Checked(kRadioA1));
    EXPECT_TRUE(d.Checked(kRadioA2));
    EXPECT_FALSE(d.Checked(kRadioB1));
    EXPECT_TRUE(d.Checked(kRadioB2));  // the other group keeps its choice
    d.Click(kButton);
    d.PressEscape();
  });
  EXPECT_EQ(dialog.log,
            (Log{"check on", "check off", "radio 24", "radio 21", "radio 22", "button", "cancel"}));
}

TEST_F(DialogTest, EnterRunsTheDefaultButtonUnlessFocusSaysOtherwise) {
  Run([](Driver& d) {
    // Typing also moves the focus into kNumber, which is what makes the next Enter come from a
    // one-line edit.
    d.Type(kNumber, "3");
    d.PressEnter();  // from a one-line edit
    d.Focus(kNotes);
    d.PressEnter();  // a new line in the multi-line edit
    d.Focus(kButton);
    d.PressEnter();  // the focused push button
    // Disabled only now, because the first Enter above needs the button working. The log therefore
    // holds a single "default".
    d.dialog().EnableControl(kDefault, false);
    d.Focus(kNumber);
    d.PressEnter();  // a disabled default button does nothing
    EXPECT_TRUE(d.IsOpen());
    d.PressEscape();
  });
  EXPECT_EQ(dialog.log, (Log{"default", "button", "cancel"}));
}

TEST_F(DialogTest, EnterLeavesTheFocusInTheEdit) {
  Run([](Driver& d) {
    d.Type(kEdit, "meno");
    d.PressEnter();
    // Checked while the dialog is still open. The log confirms it from the other side: had the
    // default button taken the focus, "edit left" would appear.
    EXPECT_EQ(d.dialog().FocusId(), kEdit);
    d.PressEscape();
  });
  EXPECT_EQ(dialog.log, (Log{"default", "cancel"}));
}

TEST_F(DialogTest, EscapeAndCloseBoxCancelWithoutTakingOver) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Escape");
    dialog.log.clear();
    const int result = Run([closeBox](Driver& d) {
      d.Type(kNumber, "7");
      closeBox ? d.Close() : d.PressEscape();
    });
    EXPECT_EQ(result, kIdCancel);
    // The field held 7 when the dialog was cancelled, but cancelling does not copy fields into
    // members.
    EXPECT_EQ(dialog.number, 0);
    EXPECT_EQ(dialog.log, (Log{"cancel"}));
  }
}

TEST_F(DialogTest, OkEndsOnlyWhenTheExchangeSucceeds) {
  // Prepared before the run because the rejected 12 raises one message box, and a box without a
  // queued answer throws.
  ui.AnswerMessageBox();
  const int result = Run([this](Driver& d) {
    d.Type(kNumber, "12");
    d.Click(kIdOk);
    EXPECT_TRUE(d.IsOpen());
    // After the failed check the focus is on the field to correct, not on the OK button that was
    // clicked.
    EXPECT_EQ(d.dialog().FocusId(), kNumber);
    // ASSERT leaves only the script here, not the test; it keeps the next line from indexing an
    // empty list.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, PromptIntegerRange(0, 9));
    d.Type(kNumber, "7");
    d.Click(kIdOk);
  });
  EXPECT_EQ(result, kIdOk);
  EXPECT_EQ(dialog.number, 7);
  // OK does not pass through OnCancel, so not even "cancel" is logged.
  EXPECT_TRUE(dialog.log.empty());
}

// The first "edit left" comes from the move to kNumber, the second from the click on the button.
// Retyping in the edit and focusing kNumber twice add nothing, since the focus does not move.
TEST_F(DialogTest, FocusLossOfAnEditFiresWhenTheFocusMovesElsewhere) {
  Run([](Driver& d) {
    d.Type(kEdit, "a");
    d.Type(kEdit, "ab");  // still there
    d.Focus(kNumber);
    d.Focus(kNumber);
    d.Focus(kEdit);
    d.Click(kButton);  // the edit reports before the click is handled
    d.PressEscape();
  });
  EXPECT_EQ(dialog.log, (Log{"edit left", "edit left", "button", "cancel"}));
}

TEST_F(DialogTest, DisabledOrHiddenControlsIgnoreInput) {
  for (bool hide : {false, true}) {
    SCOPED_TRACE(hide ? "hidden" : "disabled");
    dialog.log.clear();
    Run([hide](Driver& d) {
      // Hides the fixture's member of the same name; the script captures no this and reaches the
      // dialog through the driver.
      Dialog& dialog = d.dialog();
      const int others[] = {kList, kCheck, kRadioA2, kButton, kEdit, kDefault};
      for (int id : others) hide ? dialog.ShowControl(id, false) : dialog.EnableControl(id, false);
      // kNumber is the one edit left usable. With the focus there, Enter would run kDefault if
      // that button could still be reached.
      d.Focus(kNumber);
      d.Click(kStartsDisabled);
      d.Select(kList, 1);
      d.Click(kCheck);
      d.Click(kRadioA2);
      d.Click(kButton);
      d.PressEnter();  // the default button is out of reach too
      EXPECT_EQ(d.Selection(kList), -1);
      EXPECT_FALSE(d.Checked(kCheck));
      EXPECT_FALSE(d.Checked(kRadioA2));
      EXPECT_EQ(dialog.FocusId(), kNumber);
      d.PressEscape();
    });
    EXPECT_EQ(dialog.log, (Log{"cancel"}));
  }
}

TEST_F(DialogTest, DisabledOrHiddenEditTakesNeitherTextNorFocus) {
  for (bool hide : {false, true}) {
    SCOPED_TRACE(hide ? "hidden" : "disabled");
    dialog.log.clear();
    Run([hide](Driver& d) {
      hide ? d.dialog().ShowControl(kNumber, false) : d.dialog().EnableControl(kNumber, false);
      d.Type(kEdit, "a");
      d.Type(kNumber, "5");
      // The "0" was written by the exchange when the dialog opened, so the typed 5 never arrived.
      EXPECT_EQ(d.Text(kNumber), "0");
      // The focus is still where typing "a" put it, which is also why the log has no "edit left".
      EXPECT_EQ(d.dialog().FocusId(), kEdit);
      d.PressEscape();
    });
    EXPECT_EQ(dialog.log, (Log{"cancel"}));
  }
}

// Runs on a dialog that is never shown, so the list calls have to work outside DoModal as well.
// The empty log at the end shows that changes made by the program reach no handler.
TEST_F(DialogTest, ListOperations) {
  using Items = std::vector<std::string>;
  auto items = [this] { return dialog.State(kList).items; };
  EXPECT_EQ(items(), (Items{"jeden", "dva", "tri"}));  // from the template
  dialog.ListReset(kList);
  EXPECT_EQ(items(), Items{});
  for (const char* item : {"a", "b", "c", "d"}) dialog.ListAppend(kList, item);
  EXPECT_EQ(items(), (Items{"a", "b", "c", "d"}));
  EXPECT_EQ(dialog.ListItemText(kList, 3), "d");
  // An index equal to the item count gives an empty string instead of failing.
  EXPECT_EQ(dialog.ListItemText(kList, 4), "");

  dialog.ListSetSelection(kList, 2);
  // The selection follows its item: "c" was at 2 and moves to 1 once "a" is gone.
  dialog.ListDelete(kList, 0);  // before the selection
  EXPECT_EQ(dialog.ListSelection(kList), 1);
  EXPECT_EQ(dialog.ListItemText(kList, 1), "c");
  dialog.ListDelete(kList, 2);  // after it
  EXPECT_EQ(dialog.ListSelection(kList), 1);
  // Deleting the selected item clears the selection; it does not pass to a neighbour.
  dialog.ListDelete(kList, 1);  // the selected item
  EXPECT_EQ(dialog.ListSelection(kList), -1);
  EXPECT_EQ(items(), Items{"b"});

  dialog.ListSetSelection(kList, 0);
  dialog.ListSetSelection(kList, -1);
  EXPECT_EQ(dialog.ListSelection(kList), -1);
  // Selects again so that the reset has a selection to clear.
  dialog.ListSetSelection(kList, 0);
  dialog.ListReset(kList);
  EXPECT_EQ(dialog.ListSelection(kList), -1);
  EXPECT_TRUE(dialog.log.empty());
}

TEST_F(DialogTest, ControlStatesAndCaption) {
  EXPECT_FALSE(dialog.IsControlEnabled(kStartsDisabled));
  dialog.EnableControl(kStartsDisabled, true);
  EXPECT_TRUE(dialog.IsControlEnabled(kStartsDisabled));
  dialog.ShowControl(kButton, false);
  EXPECT_FALSE(dialog.IsControlShown(kButton));
  // kCheck is 20, directly below the radio range that starts at 21, so it would show a range that
  // reaches one too far.
  dialog.SetCheck(kCheck, true);
  EXPECT_TRUE(dialog.IsChecked(kCheck));

  // Across both radio groups: only the one named stays checked.
  dialog.SetCheck(kRadioA1, true);
  dialog.SetCheck(kRadioB1, true);
  dialog.CheckRadioButton(kRadioA1, kRadioB2, kRadioB2);
  for (int radio : {kRadioA1, kRadioA2, kRadioB1}) EXPECT_FALSE(dialog.IsChecked(radio)) << radio;
  EXPECT_TRUE(dialog.IsChecked(kRadioB2));
  EXPECT_TRUE(dialog.IsChecked(kCheck));  // outside the range

  EXPECT_EQ(dialog.Caption(), "Smerovanie");
  dialog.SetCaption("Rasa: Elf");
  EXPECT_EQ(dialog.Caption(), "Rasa: Elf");
  EXPECT_TRUE(dialog.log.empty());
}

}  // namespace
