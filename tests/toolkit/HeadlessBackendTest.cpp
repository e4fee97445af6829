/*
 * Checks the scripted backend that lets dialogs run in tests without a screen. A test queues
 * scripts for dialog ids and answers for message boxes and file dialogs, then calls DoModal or the
 * box functions, which consume them; the backend records what was shown. An interaction with
 * nothing prepared throws, and VerifyAllUsed throws when something prepared is left over. Two
 * small dialogs, one opened by a button of the other, cover nesting, and the last tests cover
 * swapping backends and ending the process.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/TestFiles.h"
#include "toolkit/DataExchange.h"
#include "toolkit/Dialog.h"
#include "toolkit/TemplateBuilders.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace {

using namespace tk;
using tk::headless::Driver;
using tk::headless::HeadlessBackend;
using tk::headless::ProcessExited;
using tk::headless::UnexpectedInteraction;
using tk::testing::Control;
using tk::testing::Radio;

// The tests look for the dialog ids as the text \"800\" and \"801\" in the error messages, so a
// change here must reach those strings too.
enum : int { kOuterId = 800, kInnerId = 801, kValue = 10, kOpenInner = 11, kExit = 12 };

// Both dialogs get the same control ids; a driver call such as Type(kValue, ...) acts on the
// dialog whose script is running.
DialogTemplate MakeTemplate(int id, std::string caption) {
  DialogTemplate t;
  t.id = id;
  t.caption = std::move(caption);
  t.controls = {Control(kValue, ControlKind::Edit), Control(kOpenInner, ControlKind::PushButton),
                Control(kExit, ControlKind::PushButton), Control(kIdOk, ControlKind::DefPushButton),
                Control(kIdCancel, ControlKind::PushButton)};
  return t;
}

const DialogTemplate& OuterTemplate() {
  static const DialogTemplate t = MakeTemplate(kOuterId, "Vonkajší");
  return t;
}
const DialogTemplate& InnerTemplate() {
  static const DialogTemplate t = MakeTemplate(kInnerId, "Vnútorný");
  return t;
}

class ValueDialog : public Dialog {
 public:
  explicit ValueDialog(const DialogTemplate& t) : Dialog(t) {}
  void DoDataExchange(DataExchange& dx) override { DDX_Text(dx, kValue, value); }
  int value = 0;
};

// Owns a second dialog that one of its buttons shows, the way the editors own theirs.
class OuterDialog : public ValueDialog {
 public:
  OuterDialog() : ValueDialog(OuterTemplate()) {
    Bind(kOpenInner, Event::Click, [this] {
      // DoModal returns once the inner dialog has closed. The value must then be pushed into the
      // outer edit, or pressing OK would read the old text back over it.
      innerResult = inner.DoModal();
      value = inner.value;
      MembersToControls();
    });
    // Under the headless backend this surfaces as a ProcessExited exception instead of ending the
    // test program.
    Bind(kExit, Event::Click, [] { ExitProcess(3); });
  }
  ValueDialog inner{InnerTemplate()};
  int innerResult = 0;
};

// Returns the message of the expected exception. Other exception types pass through to the test,
// and no exception at all is recorded as a failure with an empty text returned.
std::string WhatThrows(const std::function<void()>& action) {
  try {
    action();
  } catch (const UnexpectedInteraction& e) {
    return e.what();
  }
  ADD_FAILURE() << "no UnexpectedInteraction";
  return {};
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class HeadlessBackendTest : public ::testing::Test {
 protected:
  // Comes before the dialog so that it is constructed first and destroyed last.
  HeadlessBackend ui;
  OuterDialog dialog;
};

TEST_F(HeadlessBackendTest, ScriptsOfOneDialogRunInOrderAndMembersOutliveARun) {
  // Both scripts are queued before the first opening. OK in the first run stores 7 in the member,
  // the second run starts by showing it, and Escape discards the typed 8, so 7 remains.
  ui.OnDialog(kOuterId, [](Driver& d) {
    d.Type(kValue, "7");
    d.Click(kIdOk);
  });
  ui.OnDialog(kOuterId, [](Driver& d) {
    EXPECT_EQ(d.Text(kValue), "7");
    d.Type(kValue, "8");
    d.PressEscape();
  });
  EXPECT_EQ(dialog.DoModal(), kIdOk);
  EXPECT_EQ(dialog.DoModal(), kIdCancel);
  EXPECT_EQ(dialog.value, 7);
  EXPECT_EQ(ui.dialogsShown(), (std::vector<int>{kOuterId, kOuterId}));
  EXPECT_NO_THROW(ui.VerifyAllUsed());
}

TEST_F(HeadlessBackendTest, NestedModalRunsItsOwnScript) {
  ui.OnDialog(kOuterId, [](Driver& d) {
    // The click returns only after the nested dialog has run its whole script and the button's
    // handler has copied the value, so the next line can already expect \"42\".
    d.Click(kOpenInner);
    EXPECT_EQ(d.Text(kValue), "42");
    d.Click(kIdOk);
  });
  ui.OnDialog(kInnerId, [](Driver& d) {
    d.Type(kValue, "42");
    // Enter acts as the default button, here OK, so the typed text reaches the inner member.
    d.PressEnter();
  });
  EXPECT_EQ(dialog.DoModal(), kIdOk);
  EXPECT_EQ(dialog.innerResult, kIdOk);
  EXPECT_EQ(dialog.value, 42);
  EXPECT_EQ(ui.dialogsShown(), (std::vector<int>{kOuterId, kInnerId}));
}

TEST_F(HeadlessBackendTest, UnpreparedInteractionsFailWithAClearMessage) {
  std::string modal = WhatThrows([&] { dialog.DoModal(); });
  EXPECT_TRUE(Contains(modal, "800")) << modal;
  EXPECT_TRUE(Contains(modal, "Vonkajší")) << modal;

  // The same from inside a running dialog: the nested one was not expected.
  ui.OnDialog(kOuterId, [](Driver& d) { d.Click(kOpenInner); });
  std::string nested = WhatThrows([&] { dialog.DoModal(); });
  EXPECT_TRUE(Contains(nested, "801")) << nested;
  // The exception travels out through the button's handler and DoModal; the outer dialog has to be
  // closed by then, as the test opens it again below.
  EXPECT_FALSE(dialog.IsOpen());

  std::string message = WhatThrows([] { MessageBox("Nezadal si meno"); });
  EXPECT_TRUE(Contains(message, "Nezadal si meno")) << message;

  std::string file = WhatThrows(
      [&] { FileDialog({.open = false, .filter = "Súbor s triedou (*.class)|*.class||"}); });
  EXPECT_TRUE(Contains(file, "save")) << file;
  EXPECT_TRUE(Contains(file, "*.class")) << file;

  std::string control = WhatThrows([&] {
    // No control of the template has the id 99.
    ui.OnDialog(kOuterId, [](Driver& d) { d.Click(99); });
    dialog.DoModal();
  });
  EXPECT_TRUE(Contains(control, "99")) << control;
}

TEST_F(HeadlessBackendTest, ScriptThatLeavesItsDialogOpenFails) {
  ui.OnDialog(kOuterId, [](Driver& d) { d.Type(kValue, "5"); });
  std::string open = WhatThrows([&] { dialog.DoModal(); });
  EXPECT_TRUE(Contains(open, "800")) << open;
  EXPECT_TRUE(Contains(open, "open")) << open;

  // The dialog can be shown again afterwards.
  ui.OnDialog(kOuterId, [](Driver& d) { d.Close(); });
  EXPECT_EQ(dialog.DoModal(), kIdCancel);
}

TEST_F(HeadlessBackendTest, MessageBoxesAndFileDialogsAreRecordedAndAnswered) {
  // Answers are handed out in the order they were queued: No goes to the question, and the
  // default, OK, to the plain box.
  ui.AnswerMessageBox(kIdNo);
  ui.AnswerMessageBox();
  EXPECT_EQ(MessageBox("Nahradiť hrdinu?", std::string("Quelmar v 1.4"), MessageIcon::Question,
                       MessageButtons::YesNo),
            kIdNo);
  EXPECT_EQ(MessageBox("Nezadal si meno"), kIdOk);
  ASSERT_EQ(ui.messages().size(), 2u);
  EXPECT_EQ(ui.messages()[0].text, "Nahradiť hrdinu?");
  EXPECT_EQ(ui.messages()[0].caption, "Quelmar v 1.4");
  EXPECT_EQ(ui.messages()[0].icon, MessageIcon::Question);
  EXPECT_EQ(ui.messages()[0].buttons, MessageButtons::YesNo);
  // The second box gave a text alone, so it takes the application name as caption and no icon.
  EXPECT_EQ(ui.messages()[1].caption, ApplicationName());
  EXPECT_EQ(ui.messages()[1].icon, MessageIcon::None);

  const std::string elf = (quelmar::fixtures::FreshTestFolder() / "Elf.race").string();
  // The request demands an existing file, so an empty one is made before its path is given as the
  // answer.
  quelmar::fixtures::WriteBytes(elf, "");
  const FileDialogRequest request{.filter = "Súbor s rasou (*.race)|*.race||",
                                  .defaultExtension = "race",
                                  .fileMustExist = true};
  ui.AnswerFileDialog(elf);
  EXPECT_EQ(FileDialog(request), elf);
  ASSERT_EQ(ui.fileDialogs().size(), 1u);
  // The request never set this field; opening is the default.
  EXPECT_TRUE(ui.fileDialogs()[0].request.open);
  EXPECT_TRUE(ui.fileDialogs()[0].request.fileMustExist);
  EXPECT_EQ(ui.fileDialogs()[0].request.filter, request.filter);
}

TEST_F(HeadlessBackendTest, UnusedPreparationsAreReported) {
  ui.OnDialog(kInnerId, [](Driver& d) { d.Close(); });
  EXPECT_TRUE(Contains(WhatThrows([&] { ui.VerifyAllUsed(); }), "801"));
  // Uses up the script, which the failed check had left in the queue. Each leftover is consumed
  // before the next is queued, so each throw has a single cause.
  ValueDialog(InnerTemplate()).DoModal();
  ui.AnswerMessageBox();
  EXPECT_THROW(ui.VerifyAllUsed(), UnexpectedInteraction);
  MessageBox("x");
  ui.CancelFileDialog();
  EXPECT_THROW(ui.VerifyAllUsed(), UnexpectedInteraction);
}

// A backend installed for a while (a test inside a test) puts back the one it replaced.
TEST_F(HeadlessBackendTest, ABackendPutsBackTheOneItReplaced) {
  {
    HeadlessBackend inner;
    EXPECT_EQ(&CurrentBackend(), &inner);
  }
  EXPECT_EQ(&CurrentBackend(), &ui);
  // SetBackend returns the backend it replaces. With none installed, asking for the current one
  // throws, and the last line reinstalls the fixture's backend before teardown.
  EXPECT_EQ(SetBackend(nullptr), &ui);
  EXPECT_THROW(CurrentBackend(), std::logic_error);
  EXPECT_EQ(SetBackend(&ui), nullptr);
}

TEST_F(HeadlessBackendTest, ExitProcessEndsTheRunWithItsStatus) {
  ui.OnDialog(kOuterId, [](Driver& d) { d.Click(kExit); });
  // The exception must cross the handler, the script and DoModal with its status intact, and still
  // leave the dialog closed.
  try {
    dialog.DoModal();
    ADD_FAILURE() << "the process did not exit";
  } catch (const ProcessExited& exited) {
    EXPECT_EQ(exited.status, 3);
  }
  EXPECT_FALSE(dialog.IsOpen());
}

}  // namespace
