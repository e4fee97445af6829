#pragma once
// The backend of the tests: no windows. A dialog's run calls OnInitDialog and then the script
// the test registered for that dialog; the script acts as a person would, through the same
// routing as real input. Message boxes and file dialogs are recorded and answered from queues.
// Anything the test did not prepare for fails loudly.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/Dialog.h"

namespace tk::headless {

// Raised for a modal, message box or file dialog that the test did not expect.
class UnexpectedInteraction : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised by ExitProcess so a test can see the program end without ending the test process.
struct ProcessExited {
  int status;
};

// What a script can do to the dialog it runs in, by the control ids of its template.
class Driver {
 public:
  explicit Driver(Dialog& dialog) : dialog_(dialog) {}
  Dialog& dialog() { return dialog_; }

  void Click(int id) {
    Require(id, "click");
    dialog_.UserClick(id);
  }
  void Select(int id, int index);
  void SelectText(int id, const std::string& item);  // picks the item with that text
  void Type(int id, const std::string& text);        // focus the edit, then type over its text
  void Focus(int id) {
    Require(id, "focus");
    dialog_.UserFocus(id);
  }
  void PressEnter() { dialog_.UserPressEnter(); }
  void PressEscape() { dialog_.UserPressEscape(); }
  void Close() { dialog_.UserClose(); }
  void Menu(int command);
  void DropFiles(const std::vector<std::string>& paths) { dialog_.UserDropFiles(paths); }

  std::string Text(int id) const { return dialog_.ControlText(id); }
  bool Enabled(int id) const { return dialog_.IsControlEnabled(id); }
  bool Shown(int id) const { return dialog_.IsControlShown(id); }
  bool Checked(int id) const { return dialog_.IsChecked(id); }
  int Selection(int id) const { return dialog_.ListSelection(id); }
  std::vector<std::string> Items(int id) const { return dialog_.State(id).items; }
  std::string SelectedText(int id) const;
  bool IsOpen() const { return dialog_.IsOpen(); }

 private:
  void Require(int id, const char* action) const;
  Dialog& dialog_;
};

using Script = std::function<void(Driver&)>;

// A print preview asked for: its title and its page as laid out on A4 and on Letter.
struct PrintRecord {
  std::string title;
  page::Page a4;
  page::Page letter;
};

struct FileDialogRecord {
  FileDialogRequest request;
  std::optional<std::string> answer;
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();  // installs itself as the current backend until destroyed
  ~HeadlessBackend() override;

  // The next showing of dialog templateId runs this script. Scripts of one id run in order.
  void OnDialog(int templateId, Script script);
  // The next message box is answered with this button (kIdOk, kIdYes, kIdNo).
  void AnswerMessageBox(int button = kIdOk);
  // The next file dialog is answered with a path (chosen as a person would type it) or cancel.
  void AnswerFileDialog(std::string path);
  void CancelFileDialog();
  // The next print preview is allowed; it is recorded and closed at once.
  void ExpectPrint();

  const std::vector<MessageBoxRequest>& messages() const { return messages_; }
  const std::vector<FileDialogRecord>& fileDialogs() const { return fileDialogs_; }
  const std::vector<PrintRecord>& prints() const { return prints_; }
  std::vector<int> dialogsShown() const { return shown_; }
  const std::vector<std::string>& recentDocuments() const { return recentDocuments_; }
  // Fails when a prepared answer or script was not used.
  void VerifyAllUsed() const;

  int RunModal(Dialog& dialog) override;
  void EndModal(Dialog& dialog, int result) override;
  int ShowMessageBox(const MessageBoxRequest& request) override;
  std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) override;
  void ShowPrintPreview(const PrintRequest& request) override;
  void ExitProcess(int status) override;
  void AddRecentDocument(const std::string& path) override { recentDocuments_.push_back(path); }
  // Posted actions wait for RunPosted, as they would wait for the event to end.
  void Post(std::function<void()> action) override { posted_.push_back(std::move(action)); }
  void RunPosted();
  std::size_t postedCount() const { return posted_.size(); }
  void SetEndingHandlers(EndingHandlers handlers) override { ending_ = std::move(handlers); }
  const EndingHandlers& endingHandlers() const { return ending_; }

  std::string DocumentsFolder() override { return documentsFolder; }

  // What DocumentsFolder answers; none by default.
  std::string documentsFolder;

 private:
  std::map<int, std::deque<Script>> scripts_;
  std::deque<int> messageAnswers_;
  std::deque<std::optional<std::string>> fileAnswers_;
  std::vector<MessageBoxRequest> messages_;
  std::vector<FileDialogRecord> fileDialogs_;
  int printsExpected_ = 0;
  std::vector<PrintRecord> prints_;
  std::vector<int> shown_;
  std::vector<std::string> recentDocuments_;
  std::map<const Dialog*, int> results_;
  std::deque<std::function<void()>> posted_;
  EndingHandlers ending_;
  Backend* previous_ = nullptr;
};

}  // namespace tk::headless
