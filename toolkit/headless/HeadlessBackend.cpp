/*
 * Runs dialogs without windows by taking prepared scripts and answers from queues, in the order
 * they were queued. A test constructs the backend, which installs itself, queues what it expects,
 * runs the program code and then calls VerifyAllUsed to find leftovers. RunModal hands the dialog
 * to a script through a Driver, which turns script calls into the dialog's user input methods. An
 * interaction with nothing queued for it throws, and what did happen is kept in lists for the test
 * to inspect.
 */
#include "toolkit/headless/HeadlessBackend.h"

namespace tk::headless {

void Driver::Require(int id, const char* action) const {
  if (dialog_.IndexOf(id) < 0) {
    throw UnexpectedInteraction("script tried to " + std::string(action) + " control " +
                                std::to_string(id) + ", which dialog " +
                                std::to_string(dialog_.Template().id) + " does not have");
  }
}

void Driver::Select(int id, int index) {
  Require(id, "select in");
  dialog_.UserSelect(id, index);
}

void Driver::SelectText(int id, const std::string& item) {
  Require(id, "select in");
  const auto& items = dialog_.State(id).items;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == item) {
      dialog_.UserSelect(id, static_cast<int>(i));
      return;
    }
  }
  throw UnexpectedInteraction("list " + std::to_string(id) + " has no item \"" + item + "\"");
}

void Driver::Type(int id, const std::string& text) {
  Require(id, "type into");
  dialog_.UserFocus(id);
  dialog_.UserEditText(id, text);
}

void Driver::Menu(int command) {
  // This asks whether the optional holds a value, not what the value is: a greyed command passes
  // and goes on to the dialog, and only an unknown one throws.
  if (!dialog_.MenuBar() || !dialog_.MenuBar()->IsCommandEnabled(command)) {
    throw UnexpectedInteraction("dialog " + std::to_string(dialog_.Template().id) +
                                " has no menu command " + std::to_string(command));
  }
  dialog_.UserMenuCommand(command);
}

std::string Driver::SelectedText(int id) const {
  return dialog_.ListItemText(id, dialog_.ListSelection(id));
}

HeadlessBackend::HeadlessBackend() {
  previous_ = SetBackend(this);
}

// SetBackend returns the backend it displaces, which is how this learns who was current. If that
// was another one, the second call reinstates it.
HeadlessBackend::~HeadlessBackend() {
  // Puts back what this one replaced, unless another has replaced it meanwhile.
  if (Backend* current = SetBackend(previous_); current != this) SetBackend(current);
}

void HeadlessBackend::OnDialog(int templateId, Script script) {
  scripts_[templateId].push_back(std::move(script));
}

void HeadlessBackend::AnswerMessageBox(int button) {
  messageAnswers_.push_back(button);
}

void HeadlessBackend::AnswerFileDialog(std::string path) {
  fileAnswers_.push_back(std::move(path));
}

void HeadlessBackend::CancelFileDialog() {
  // An empty optional in the queue means cancel, which differs from an empty queue, where the
  // dialog counts as unexpected.
  fileAnswers_.push_back(std::nullopt);
}

void HeadlessBackend::ExpectPrint() {
  ++printsExpected_;
}

void HeadlessBackend::VerifyAllUsed() const {
  for (const auto& [id, queue] : scripts_) {
    // A queue whose scripts have all run stays in the map, so being empty, not being absent, is
    // what counts as used.
    if (!queue.empty()) {
      throw UnexpectedInteraction("dialog " + std::to_string(id) + " was never shown");
    }
  }
  if (!messageAnswers_.empty()) throw UnexpectedInteraction("a prepared message box never came");
  if (!fileAnswers_.empty()) throw UnexpectedInteraction("a prepared file dialog never came");
  if (printsExpected_ > 0) throw UnexpectedInteraction("an expected print preview never came");
}

int HeadlessBackend::RunModal(Dialog& dialog) {
  const int id = dialog.Template().id;
  auto& queue = scripts_[id];
  if (queue.empty()) {
    throw UnexpectedInteraction("dialog " + std::to_string(id) + " (\"" +
                                dialog.Template().caption +
                                "\") opened, but no script expected it");
  }
  // Taken off the queue before it runs, so that if the script makes the same dialog open again,
  // the inner run gets the next script.
  Script script = std::move(queue.front());
  queue.pop_front();
  shown_.push_back(id);

  // Set before OnInitDialog, which may already end the dialog; EndModal overwrites it with the
  // real result.
  results_[&dialog] = kIdCancel;
  DialogBackendAccess::SetView(dialog, nullptr);
  DialogBackendAccess::BeginRun(dialog);
  // Marks the dialog closed however this function is left, also when the script throws.
  struct Closing {
    Dialog& dialog;
    ~Closing() { DialogBackendAccess::MarkClosed(dialog); }
  } closing{dialog};
  dialog.OnInitDialog();
  // A dialog that ended itself in OnInitDialog uses up its script without running it.
  if (dialog.IsOpen()) {
    Driver driver(dialog);
    script(driver);
  }
  if (dialog.IsOpen()) {
    throw UnexpectedInteraction("the script of dialog " + std::to_string(id) +
                                " ended with the dialog still open");
  }
  int result = results_[&dialog];
  results_.erase(&dialog);
  return result;
}

void HeadlessBackend::EndModal(Dialog& dialog, int result) {
  results_[&dialog] = result;
}

int HeadlessBackend::ShowMessageBox(const MessageBoxRequest& request) {
  // Recorded before the check, so even an unexpected box shows up in messages().
  messages_.push_back(request);
  if (messageAnswers_.empty()) {
    throw UnexpectedInteraction("unexpected message box \"" + request.text + "\" (caption \"" +
                                request.caption + "\")");
  }
  int answer = messageAnswers_.front();
  messageAnswers_.pop_front();
  return answer;
}

std::optional<std::string> HeadlessBackend::ShowFileDialog(const FileDialogRequest& request) {
  if (fileAnswers_.empty()) {
    throw UnexpectedInteraction(std::string("unexpected ") + (request.open ? "open" : "save") +
                                " file dialog (filter \"" + request.filter + "\")");
  }
  // One answer serves one showing. When tk::FileDialog asks again after a missing file, the test
  // needs a file answer, a message answer and then a second file answer.
  auto answer = fileAnswers_.front();
  fileAnswers_.pop_front();
  fileDialogs_.push_back({request, answer});
  return answer;
}

void HeadlessBackend::ShowPrintPreview(const PrintRequest& request) {
  if (printsExpected_ == 0) {
    throw UnexpectedInteraction("unexpected print preview \"" + request.title + "\"");
  }
  --printsExpected_;
  // Both papers are laid out at once, before this returns, so the record holds finished pages and
  // does not keep the request's function.
  prints_.push_back({request.title, request.layOut(page::Paper::A4),
                     request.layOut(page::Paper::Letter)});
}

void HeadlessBackend::RunPosted() {
  while (!posted_.empty()) {
    // Removed before it is called, so an action that throws is not run again, and actions it posts
    // itself run later in this same loop.
    std::function<void()> action = std::move(posted_.front());
    posted_.pop_front();
    action();
  }
}

void HeadlessBackend::ExitProcess(int status) {
  // Throwing keeps the caller from running on past the exit, as a real end of the process would.
  throw ProcessExited{status};
}

}  // namespace tk::headless
