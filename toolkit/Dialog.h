#pragma once
// The base of every dialog. It owns the state of the open dialog's controls (the model the
// program sets and reads), runs the data exchange, and routes what the user does to the
// handlers bound to a control or command. Backends show the model; they never own it.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/DataExchange.h"
#include "toolkit/Menu.h"
#include "toolkit/Services.h"
#include "toolkit/Template.h"

namespace tk {

enum class Event { Click, SelectionChange, FocusLoss };

struct ControlState {
  const ControlTemplate* control = nullptr;
  int id() const { return control->id; }
  ControlKind kind() const { return control->kind; }

  bool enabled = true;
  bool shown = true;
  bool checked = false;
  std::string text;  // CR LF line ends in multi-line edits, as the program writes them
  std::vector<std::string> items;
  int selection = -1;
  int radioGroup = -1;  // index of the first radio of its group
};

// What a backend that shows the dialog learns about changes of the model.
class DialogView {
 public:
  virtual ~DialogView() = default;
  virtual void ControlChanged(int index) = 0;  // index into Dialog::Controls()
  virtual void CaptionChanged() = 0;
  virtual void FocusChanged() = 0;
};

class Dialog {
 public:
  explicit Dialog(const DialogTemplate& dialogTemplate);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // --- Modal run --------------------------------------------------------------------------
  int DoModal();
  void EndDialog(int result);
  // The data exchange each way: the controls taken over into the members, checked (false
  // when a check refused a field, whose prompt has been shown), or the members moved into the
  // controls.
  bool ControlsToMembers();
  void MembersToControls();

  virtual bool OnInitDialog();  // the base moves the members into the controls
  virtual void DoDataExchange(DataExchange&) {}
  virtual void OnOK();      // the base takes the controls over and ends with kIdOk
  virtual void OnCancel();  // the base ends with kIdCancel

  // --- Routing -----------------------------------------------------------------------------
  void Bind(int id, Event event, std::function<void()> handler);

  // --- Controls ----------------------------------------------------------------------------
  void EnableControl(int id, bool enable);
  bool IsControlEnabled(int id) const;
  void ShowControl(int id, bool show);
  bool IsControlShown(int id) const;
  void SetCheck(int id, bool checked);
  bool IsChecked(int id) const;
  // Checks `id` and clears the other radio buttons with ids from first to last.
  void CheckRadioButton(int first, int last, int id);

  void ListReset(int id);
  void ListAppend(int id, std::string text);
  void ListDelete(int id, int index);
  std::string ListItemText(int id, int index) const;
  int ListSelection(int id) const;
  void ListSetSelection(int id, int index);  // -1 clears it

  void SetControlText(int id, std::string text);
  std::string ControlText(int id) const;

  void SetFocus(int id);
  int FocusId() const { return focus_; }

  void SetCaption(std::string caption);
  const std::string& Caption() const { return caption_; }

  // The caption of the prompts that refuse what was typed into an edit; without one they carry
  // the application's name.
  void SetPromptCaption(std::string caption) { promptCaption_ = std::move(caption); }
  const std::optional<std::string>& PromptCaption() const { return promptCaption_; }

  // The size of a resizable dialog, in dialog units: where it is to start, set before its run
  // (the backend keeps it within the screen), and as the user has made it since. None: the
  // template's, as far as the screen has room.
  void SetWindowSize(std::optional<Size> size) { windowSize_ = size; }
  const std::optional<Size>& WindowSize() const { return windowSize_; }

  void SetIcon(int iconId) { iconId_ = iconId; }
  int IconId() const { return iconId_; }

  // The dialog's menu bar (from its template); null when it has none.
  const MenuPtr& MenuBar() const { return menuBar_; }
  void EnableMenuCommand(int command, bool enable);

  // --- What a person does ------------------------------------------------------------------
  // Backends call these for real input and test scripts for scripted input, so handlers run
  // the same way in both.
  void UserClick(int id);
  void UserSelect(int id, int index);
  void UserEditText(int id, std::string text);
  void UserFocus(int id);
  void UserPressEnter();
  void UserPressEscape();
  void UserClose();
  void UserMenuCommand(int command);
  // Files dropped onto the window, named as the system gave them.
  void UserDropFiles(const std::vector<std::string>& paths);

  // The window takes dropped files only once a handler is set, before it is shown.
  void SetFileDropHandler(std::function<void(const std::vector<std::string>&)> handler) {
    filesDropped_ = std::move(handler);
  }
  bool AcceptsDroppedFiles() const { return static_cast<bool>(filesDropped_); }

  // --- The model, as backends show it and tests read it -----------------------------------
  const DialogTemplate& Template() const { return template_; }
  const std::vector<ControlState>& Controls() const { return controls_; }
  const ControlState& State(int id) const;
  int IndexOf(int id) const;  // -1 when the dialog has no such control
  bool IsOpen() const { return open_; }

 protected:
  // Commands that no Bind routes (the default window procedure's turn); true when handled.
  virtual bool OnUnroutedCommand(int /*command*/) { return false; }

 private:
  // What only a backend does to a dialog, through tk::DialogBackendAccess (toolkit/Backend.h).
  friend class DialogBackendAccess;
  void SetView(DialogView* view) { view_ = view; }
  // A backend starts a run with a fresh model from the template, before OnInitDialog.
  void BeginRun() {
    ResetModel();
    open_ = true;
  }
  void MarkClosed() { open_ = false; }

  bool Exchange(bool saveAndValidate);
  void ResetModel();
  ControlState& Mutable(int id);
  void Changed(int id);
  bool Route(int id, Event event);
  // What a click on a push button does: its handler, or the base OK and cancel handling.
  void Command(int id);

  struct Route_ {
    int id;
    Event event;
    std::function<void()> handler;
  };

  const DialogTemplate& template_;
  std::vector<ControlState> controls_;
  std::vector<Route_> routes_;
  std::function<void(const std::vector<std::string>&)> filesDropped_;
  MenuPtr menuBar_;
  std::string caption_;
  std::optional<std::string> promptCaption_;
  std::optional<Size> windowSize_;
  int focus_ = kNoId;
  int iconId_ = 0;
  bool open_ = false;
  DialogView* view_ = nullptr;
};

}  // namespace tk
