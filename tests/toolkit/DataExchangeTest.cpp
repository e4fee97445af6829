/*
 * Checks how a dialog's edits and list move into its members and back, and what happens when an
 * edit's text is refused. One small dialog binds four fields in a fixed order, and the tests set
 * control texts or members, run the exchange in one direction and compare the other side. The
 * headless backend stands in for the screen: it records the prompts, and a test must prepare an
 * answer before an exchange that is expected to prompt, because an unprepared prompt throws.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/DataExchange.h"
#include "toolkit/Dialog.h"
#include "toolkit/TemplateBuilders.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace {

using namespace tk;
using tk::headless::HeadlessBackend;
using tk::testing::Control;
using tk::testing::Radio;

enum : int { kName = 10, kCount = 11, kChoice = 12, kAge = 13 };

const DialogTemplate& ExchangeTemplate() {
  // Built on the first call and kept until the program ends, so the returned reference outlives
  // the dialogs made from it.
  static const DialogTemplate dialog = [] {
    DialogTemplate t;
    t.id = 500;
    t.caption = "Výmena";
    t.controls = {
        Control(kName, ControlKind::Edit),
        Control(kCount, ControlKind::Edit),
        Control(kChoice, ControlKind::DropDownList, {"prvý", "druhý", "tretí"}),
        Control(kAge, ControlKind::Edit),
        Control(kIdOk, ControlKind::DefPushButton),
    };
    return t;
  }();
  return dialog;
}

// Bound in this order: name (at most 5 characters), count (1 to 20), choice, age.
class ExchangeDialog : public Dialog {
 public:
  ExchangeDialog() : Dialog(ExchangeTemplate()) {}

  void DoDataExchange(DataExchange& dx) override {
    // The same list serves both directions. A limit check is handed the member, so it has to
    // follow the line that fills that member, and the order of the lines decides which of several
    // bad edits is reported.
    DDX_Text(dx, kName, name);
    DDV_MaxChars(dx, name, 5);
    DDX_Text(dx, kCount, count);
    DDV_MinMaxInt(dx, count, 1, 20);
    DDX_CBIndex(dx, kChoice, choice);
    DDX_Text(dx, kAge, age);
  }

  // Control texts that all pass, so one field at a time can be made to fail.
  void FillValid() {
    SetControlText(kName, "Bea");
    SetControlText(kCount, "7");
    ListSetSelection(kChoice, 2);
    SetControlText(kAge, "40");
  }

  // These differ from the values in FillValid (\"Bea\", 7, 2, 40), so a test can tell a member
  // that was taken over from one left alone.
  std::string name = "Ábel";
  int count = 5;
  int choice = 1;
  int age = 30;
};

class DataExchangeTest : public ::testing::Test {
 protected:
  // Declared before the dialog, so the backend is installed before the dialog is built and removed
  // after it is gone.
  HeadlessBackend ui;
  ExchangeDialog dialog;
};

TEST_F(DataExchangeTest, MovingMembersIntoControlsNeverFails) {
  dialog.name = "príliš dlhé meno";
  dialog.count = 99;
  dialog.age = -3;
  // Starts from a real selection, so the -1 found later shows that the exchange cleared it.
  dialog.ListSetSelection(kChoice, 0);
  dialog.choice = -1;

  // No answer is prepared: any prompt would throw.
  dialog.MembersToControls();
  EXPECT_EQ(dialog.ControlText(kName), "príliš dlhé meno");
  EXPECT_EQ(dialog.ControlText(kCount), "99");
  EXPECT_EQ(dialog.ControlText(kAge), "-3");
  EXPECT_EQ(dialog.ListSelection(kChoice), -1);
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(DataExchangeTest, TakingControlsOverUpdatesEveryMember) {
  dialog.FillValid();
  EXPECT_TRUE(dialog.ControlsToMembers());
  EXPECT_EQ(dialog.name, "Bea");
  EXPECT_EQ(dialog.count, 7);
  EXPECT_EQ(dialog.choice, 2);
  EXPECT_EQ(dialog.age, 40);

  dialog.ListSetSelection(kChoice, -1);
  EXPECT_TRUE(dialog.ControlsToMembers());
  EXPECT_EQ(dialog.choice, -1);
}

TEST_F(DataExchangeTest, IntegerTextIsParsedOrRefused) {
  struct Case {
    std::string text;
    std::optional<int> value;  // none: refused
  };
  // Blanks around the number are accepted, blanks inside it are not. The int limits pass, while
  // 2147483648, one above INT_MAX, is refused.
  const std::vector<Case> cases = {
      {" 12 ", 12},
      {"+3", 3},
      {"-7", -7},
      {"0", 0},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"12a", std::nullopt},
      {"1 2", std::nullopt},
      {"- 7", std::nullopt},
      {"++3", std::nullopt},
      {"99999999999", std::nullopt},
      {"2147483648", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    // An accepted case leaves its own number behind, so the member is reset; FillValid touches the
    // controls alone. With \"12a\" the exchange returns false and age must still be 30, which is
    // what value_or(30) expects.
    dialog.age = 30;
    dialog.FillValid();
    dialog.SetControlText(kAge, c.text);
    if (!c.value) ui.AnswerMessageBox();
    // The backend keeps the messages of earlier cases, so growth is compared, not the total.
    const size_t before = ui.messages().size();

    EXPECT_EQ(dialog.ControlsToMembers(), c.value.has_value());
    EXPECT_EQ(dialog.age, c.value.value_or(30));
    if (!c.value) {
      ASSERT_EQ(ui.messages().size(), before + 1);
      EXPECT_EQ(ui.messages().back().text, PromptInteger());
      EXPECT_EQ(dialog.FocusId(), kAge);
    } else {
      EXPECT_EQ(ui.messages().size(), before);
    }
  }
}

TEST_F(DataExchangeTest, ADoubledSignIsRefused) {
  dialog.FillValid();
  // Dropping the plus and parsing the rest would give -3; the text must be refused with the member
  // still at 30.
  dialog.SetControlText(kAge, "+-3");
  ui.AnswerMessageBox();
  EXPECT_FALSE(dialog.ControlsToMembers());
  EXPECT_EQ(dialog.age, 30);
}

// The prompt of a refused edit, its focus, and where the exchange stops.
TEST_F(DataExchangeTest, FirstRefusedEditStopsTheExchange) {
  const std::string previousName = ApplicationName();
  SetApplicationName("skúška");
  dialog.FillValid();
  dialog.SetControlText(kCount, "21");
  ui.AnswerMessageBox();

  EXPECT_FALSE(dialog.ControlsToMembers());
  // The name is shared by the whole program, so it goes back before the assertions, where a failed
  // ASSERT would leave the test early.
  SetApplicationName(previousName);

  EXPECT_EQ(dialog.name, "Bea");  // bound before the refused edit
  EXPECT_EQ(dialog.choice, 1);    // bound after it
  EXPECT_EQ(dialog.age, 30);
  EXPECT_EQ(dialog.FocusId(), kCount);
  ASSERT_EQ(ui.messages().size(), 1u);
  const auto& prompt = ui.messages()[0];
  EXPECT_EQ(prompt.text, PromptIntegerRange(1, 20));
  EXPECT_EQ(prompt.caption, "skúška");
  EXPECT_EQ(prompt.icon, MessageIcon::Warning);
  EXPECT_EQ(prompt.buttons, MessageButtons::Ok);

  // Only the first of several bad edits is reported.
  dialog.SetControlText(kName, "príliš dlhé");
  dialog.SetControlText(kCount, "x");
  ui.AnswerMessageBox();
  EXPECT_FALSE(dialog.ControlsToMembers());
  ASSERT_EQ(ui.messages().size(), 2u);
  EXPECT_EQ(ui.messages()[1].text, PromptMaxChars(5));
  EXPECT_EQ(dialog.FocusId(), kName);
  EXPECT_EQ(dialog.choice, 1);

  // A dialog that names the caption of its prompts has them carry it.
  dialog.SetPromptCaption("Výmena dát");
  ui.AnswerMessageBox();
  EXPECT_FALSE(dialog.ControlsToMembers());
  ASSERT_EQ(ui.messages().size(), 3u);
  EXPECT_EQ(ui.messages()[2].caption, "Výmena dát");
}

TEST_F(DataExchangeTest, LengthLimitCountsCharactersAndRangeIsInclusive) {
  struct Case {
    std::string name;
    std::string count;
    bool accepted;
  };
  // "ľščťž" is 5 characters in 10 bytes.
  const std::vector<Case> cases = {
      {"abcde", "7", true},   {"abcdef", "7", false}, {"ľščťž", "7", true},
      {"ľščťžý", "7", false}, {"Bea", "1", true},     {"Bea", "20", true},
      {"Bea", "0", false},    {"Bea", "21", false},   {"Bea", "-5", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " / " + c.count);
    dialog.FillValid();
    dialog.SetControlText(kName, c.name);
    dialog.SetControlText(kCount, c.count);
    if (!c.accepted) ui.AnswerMessageBox();
    const size_t before = ui.messages().size();
    EXPECT_EQ(dialog.ControlsToMembers(), c.accepted);
    EXPECT_EQ(ui.messages().size(), before + (c.accepted ? 0 : 1));
  }
}

}  // namespace
