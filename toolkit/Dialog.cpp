/*
 * Holds the state of a dialog's controls and turns what a person does into changes of it. Setters
 * change the state and tell the view, if one is attached; the User methods first check that the
 * dialog is open and, for controls, that they are enabled and shown, and then run bound handlers
 * where the action has an event. A backend drives each run: BeginRun rebuilds the state, and
 * EndDialog closes it and hands over the result.
 */
#include "toolkit/Dialog.h"

#include <stdexcept>

#include "toolkit/Backend.h"

namespace tk {
namespace {

// Thrown by DataExchange::Fail to leave DoDataExchange at the refused control.
struct ExchangeStopped {};

bool IsEdit(ControlKind kind) {
  return kind == ControlKind::Edit || kind == ControlKind::DigitsEdit ||
         kind == ControlKind::MultiLineEdit || kind == ControlKind::ReadOnlyMultiLineEdit;
}

}  // namespace

// The prompt comes first, then the focus, which may run the focus-loss handler of the edit being
// left. The throw skips the rest of DoDataExchange, so members bound earlier already hold new
// values and later ones keep their old ones.
void DataExchange::Fail(const std::string& prompt) {
  MessageBox(prompt, dialog_.PromptCaption(), MessageIcon::Warning, MessageButtons::Ok);
  if (lastControl != kNoId) dialog_.SetFocus(lastControl);
  throw ExchangeStopped{};
}

Dialog::Dialog(const DialogTemplate& dialogTemplate) : template_(dialogTemplate) {
  ResetModel();
}

Dialog::~Dialog() = default;

// Rebuilds everything the template describes, so nothing set on the controls or menu in an earlier
// run survives. Bound handlers, the prompt caption and the window size are kept. Each state points
// into the template, which must outlive the dialog.
void Dialog::ResetModel() {
  controls_.clear();
  controls_.reserve(template_.controls.size());
  int group = -1;
  for (const auto& control : template_.controls) {
    ControlState state;
    state.control = &control;
    state.text = control.text;
    state.items = control.items;
    state.enabled = !control.disabled;
    if (control.kind == ControlKind::RadioButton) {
      // The group is the index of its first radio button, taken before the push. With a check box
      // at 0 and radios at 1, 2 and 3, where 1 and 3 start groups, the groups are 1, 1 and 3.
      if (control.groupStart || group < 0) group = static_cast<int>(controls_.size());
      state.radioGroup = group;
    }
    controls_.push_back(std::move(state));
  }
  caption_ = template_.caption;
  focus_ = kNoId;
  menuBar_ = template_.menu ? Menu::FromTemplate(*template_.menu) : nullptr;
}

int Dialog::DoModal() {
  if (open_) throw std::logic_error("dialog is already open");
  return CurrentBackend().RunModal(*this);
}

void Dialog::EndDialog(int result) {
  if (!open_) return;
  // Cleared before the backend is told, so a second EndDialog does nothing and the first result
  // stands.
  open_ = false;
  CurrentBackend().EndModal(*this, result);
}

void DialogBackendAccess::BeginRun(Dialog& dialog) {
  dialog.BeginRun();
}
void DialogBackendAccess::SetView(Dialog& dialog, DialogView* view) {
  dialog.SetView(view);
}
void DialogBackendAccess::MarkClosed(Dialog& dialog) {
  dialog.MarkClosed();
}

bool Dialog::ControlsToMembers() { return Exchange(true); }

void Dialog::MembersToControls() { Exchange(false); }

// Only a refused check is turned into false; other exceptions pass through to the caller.
bool Dialog::Exchange(bool saveAndValidate) {
  DataExchange dx(*this, saveAndValidate);
  try {
    DoDataExchange(dx);
  } catch (const ExchangeStopped&) {
    return false;
  }
  return true;
}

bool Dialog::OnInitDialog() {
  MembersToControls();
  return true;
}

void Dialog::OnOK() {
  if (!ControlsToMembers()) return;
  EndDialog(kIdOk);
}

void Dialog::OnCancel() {
  EndDialog(kIdCancel);
}

void Dialog::Bind(int id, Event event, std::function<void()> handler) {
  routes_.push_back(Route_{id, event, std::move(handler)});
}

// Only the first handler bound to this id and event runs, so a later Bind for the same pair has no
// effect. True means that a handler ran, not that it succeeded.
bool Dialog::Route(int id, Event event) {
  for (const auto& route : routes_) {
    if (route.id == id && route.event == event) {
      route.handler();
      return true;
    }
  }
  return false;
}

int Dialog::IndexOf(int id) const {
  // kNoId stands for no control, so it must never match one, even if a template entry carries it.
  if (id == kNoId) return -1;
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i].id() == id) return static_cast<int>(i);
  }
  return -1;
}

// Throws for an unknown id, so a mistyped id in a dialog's code shows up at once instead of being
// ignored.
const ControlState& Dialog::State(int id) const {
  int index = IndexOf(id);
  if (index < 0) {
    throw std::out_of_range("dialog " + std::to_string(template_.id) + " has no control " +
                            std::to_string(id));
  }
  return controls_[index];
}

ControlState& Dialog::Mutable(int id) {
  return const_cast<ControlState&>(State(id));
}

void Dialog::Changed(int id) {
  if (view_) view_->ControlChanged(IndexOf(id));
}

void Dialog::EnableControl(int id, bool enable) {
  auto& state = Mutable(id);
  // Returning early on an equal value spares the view needless updates; the other setters with
  // this check do the same.
  if (state.enabled == enable) return;
  state.enabled = enable;
  Changed(id);
}

bool Dialog::IsControlEnabled(int id) const {
  return State(id).enabled;
}

void Dialog::ShowControl(int id, bool show) {
  auto& state = Mutable(id);
  if (state.shown == show) return;
  state.shown = show;
  Changed(id);
}

bool Dialog::IsControlShown(int id) const {
  return State(id).shown;
}

void Dialog::SetCheck(int id, bool checked) {
  auto& state = Mutable(id);
  if (state.checked == checked) return;
  state.checked = checked;
  Changed(id);
}

bool Dialog::IsChecked(int id) const {
  return State(id).checked;
}

// Picks controls by id, not by group or position. An `id` outside the range clears them all.
void Dialog::CheckRadioButton(int first, int last, int id) {
  for (auto& state : controls_) {
    if (state.id() >= first && state.id() <= last) SetCheck(state.id(), state.id() == id);
  }
}

void Dialog::ListReset(int id) {
  auto& state = Mutable(id);
  state.items.clear();
  state.selection = -1;
  Changed(id);
}

void Dialog::ListAppend(int id, std::string text) {
  Mutable(id).items.push_back(std::move(text));
  Changed(id);
}

void Dialog::ListDelete(int id, int index) {
  auto& state = Mutable(id);
  if (index < 0 || index >= static_cast<int>(state.items.size())) return;
  state.items.erase(state.items.begin() + index);
  // Keeps the selection on the same item: with 3 selected, deleting 1 moves it to 2. Deleting the
  // selected item leaves none.
  if (state.selection == index) {
    state.selection = -1;
  } else if (state.selection > index) {
    --state.selection;
  }
  Changed(id);
}

std::string Dialog::ListItemText(int id, int index) const {
  const auto& items = State(id).items;
  if (index < 0 || index >= static_cast<int>(items.size())) return {};
  return items[index];
}

int Dialog::ListSelection(int id) const {
  return State(id).selection;
}

void Dialog::ListSetSelection(int id, int index) {
  auto& state = Mutable(id);
  // Any index that fits no item clears the selection: in a list of three, 3 becomes -1.
  if (index < -1 || index >= static_cast<int>(state.items.size())) index = -1;
  if (state.selection == index) return;
  state.selection = index;
  Changed(id);
}

void Dialog::SetControlText(int id, std::string text) {
  auto& state = Mutable(id);
  if (state.text == text) return;
  state.text = std::move(text);
  Changed(id);
}

std::string Dialog::ControlText(int id) const {
  return State(id).text;
}

void Dialog::SetFocus(int id) {
  if (focus_ == id) return;
  int previous = focus_;
  // The new focus is stored before the handler runs, so a handler that calls SetFocus to go back
  // has the last word. UserClick relies on this to notice a refusal.
  focus_ = id;
  if (view_) view_->FocusChanged();
  // Losing the focus is what an edit reports; the handler may move the focus again.
  if (previous != kNoId && IndexOf(previous) >= 0 && IsEdit(State(previous).kind())) {
    Route(previous, Event::FocusLoss);
  }
}

void Dialog::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (view_) view_->CaptionChanged();
}

void Dialog::EnableMenuCommand(int command, bool enable) {
  if (menuBar_) menuBar_->EnableCommand(command, enable);
}

// --- What a person does ---------------------------------------------------------------------

void Dialog::UserClick(int id) {
  if (!open_) return;
  const auto& state = State(id);
  if (!state.enabled || !state.shown) return;
  switch (state.kind()) {
    case ControlKind::CheckBox:
      SetCheck(id, !state.checked);
      break;
    case ControlKind::RadioButton: {
      int group = state.radioGroup;
      // Clears the others of the same group through SetCheck, so the view hears only of buttons
      // that really changed.
      for (auto& other : controls_) {
        if (other.radioGroup == group) SetCheck(other.id(), other.id() == id);
      }
      break;
    }
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
      break;
    default:
      return;  // clicking anything else does not command
  }
  if (state.kind() == ControlKind::PushButton || state.kind() == ControlKind::DefPushButton ||
      state.kind() == ControlKind::CheckBox || state.kind() == ControlKind::RadioButton) {
    SetFocus(id);
    // A focus-loss handler that refused the edit keeps the focus there, and the click is lost.
    if (!open_ || focus_ != id) return;
  }
  Command(id);
}

// A bound handler replaces OnOK or OnCancel entirely, so a handler on kIdOk has to call EndDialog
// itself if the dialog is to close.
void Dialog::Command(int id) {
  if (Route(id, Event::Click)) return;
  if (id == kIdOk) OnOK();
  if (id == kIdCancel) OnCancel();
}

void Dialog::UserSelect(int id, int index) {
  if (!open_) return;
  auto& state = Mutable(id);
  if (!state.enabled || !state.shown) return;
  if (index < 0 || index >= static_cast<int>(state.items.size())) return;
  if (state.selection == index) return;  // a list reports only a change
  // The state and the view are updated first, so the handler already reads the new selection.
  state.selection = index;
  Changed(id);
  Route(id, Event::SelectionChange);
}

void Dialog::UserEditText(int id, std::string text) {
  if (!open_) return;
  auto& state = Mutable(id);
  if (!state.enabled || !state.shown || state.kind() == ControlKind::ReadOnlyMultiLineEdit) return;
  // Drops everything but digits, signs included: "-1a2" becomes "12". Only text a person enters is
  // filtered; SetControlText stores what it is given.
  if (state.kind() == ControlKind::DigitsEdit) {
    std::string digits;
    for (char c : text) {
      if (c >= '0' && c <= '9') digits += c;
    }
    text = std::move(digits);
  }
  if (state.text == text) return;
  state.text = std::move(text);
  Changed(id);
}

void Dialog::UserFocus(int id) {
  if (!open_) return;
  const auto& state = State(id);
  if (!state.enabled || !state.shown) return;
  SetFocus(id);
}

void Dialog::UserPressEnter() {
  if (!open_) return;
  if (focus_ != kNoId) {
    const auto& focused = State(focus_);
    if (focused.kind() == ControlKind::MultiLineEdit) return;  // the edit takes a new line
    // A focused button takes Enter itself, ahead of the default button, with all the checks of a
    // click.
    if (focused.kind() == ControlKind::PushButton || focused.kind() == ControlKind::DefPushButton) {
      UserClick(focus_);
      return;
    }
  }
  // The default button's command runs; the focus stays where the user is typing.
  for (const auto& state : controls_) {
    // The first default button decides alone: if it is disabled or hidden, Enter does nothing and
    // does not fall through to kIdOk.
    if (state.kind() == ControlKind::DefPushButton) {
      if (state.enabled && state.shown) Command(state.id());
      return;
    }
  }
  Command(kIdOk);
}

void Dialog::UserPressEscape() {
  if (!open_) return;
  // Works without a cancel button in the template, since routes are looked up by id and need no
  // control.
  if (!Route(kIdCancel, Event::Click)) OnCancel();
}

void Dialog::UserClose() {
  UserPressEscape();
}

void Dialog::UserMenuCommand(int command) {
  if (!open_ || !menuBar_) return;
  auto enabled = menuBar_->IsCommandEnabled(command);
  // No value means the bar lacks the command; such a command is dropped like a greyed one and
  // never reaches OnUnroutedCommand.
  if (!enabled || !*enabled) return;
  // Menu commands share the Click routes with the controls, so a command and a button with the
  // same id run the same handler.
  if (!Route(command, Event::Click)) OnUnroutedCommand(command);
}

void Dialog::UserDropFiles(const std::vector<std::string>& paths) {
  // The handler can count on at least one path.
  if (open_ && filesDropped_ && !paths.empty()) filesDropped_(paths);
}

}  // namespace tk
