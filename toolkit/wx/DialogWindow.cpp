#include "toolkit/wx/DialogWindow.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/iconbndl.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <utility>

#include "toolkit/AccessibleNames.h"
#include "toolkit/wx/Look.h"
#include "toolkit/wx/MenuMirror.h"
#include "toolkit/wx/WxText.h"

// On Windows wxMulDivInt32 is MulDiv, which wx leaves to <windows.h> to declare.
#ifdef __WINDOWS__
#include <wx/msw/wrapwin.h>
#endif
#include <wx/math.h>

namespace tk::wx {
namespace {

// Files dropped from a file manager go to the dialog as the system named them.
class FileDrop : public wxFileDropTarget {
 public:
  explicit FileDrop(Dialog& dialog) : dialog_(dialog) {}
  bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override {
    // A copy of its own for the queued call, which runs after `names` is gone.
    std::vector<std::string> paths;
    for (const wxString& name : names) paths.push_back(FromWx(name));
    // After the drop is done, as the handler may open modal dialogs.
    wxTheApp->CallAfter([&dialog = dialog_, paths] { dialog.UserDropFiles(paths); });
    return true;
  }

 private:
  Dialog& dialog_;
};

}  // namespace

wxRect WorkAreaFor(const wxWindow& window) {
  return wxDisplay(window.GetParent() ? window.GetParent() : &window).GetClientArea();
}

DialogWindow::DialogWindow(Dialog& dialog, wxWindow* parent,
                           std::function<const wxIconBundle*()> icons)
    : dialog_(dialog), icons_(std::move(icons)) {
  const DialogTemplate& t = dialog.Template();
  long style = wxCAPTION;
  if (t.style.systemMenu) style |= wxSYSTEM_MENU | wxCLOSE_BOX;
  if (t.style.minimizeBox) style |= wxMINIMIZE_BOX;
  if (t.style.resizable) style |= wxRESIZE_BORDER | wxMAXIMIZE_BOX;
  if (t.menu) {
    frame_ = new wxFrame(nullptr, wxID_ANY, ToWx(dialog.Caption()), wxDefaultPosition,
                         wxDefaultSize, style);
    top_ = frame_;
  } else {
    modal_ = new wxDialog(parent, wxID_ANY, ToWx(dialog.Caption()), wxDefaultPosition,
                          wxDefaultSize, style);
    top_ = modal_;
  }
  panel_ = new wxPanel(top_, wxID_ANY);
  panel_->SetFont(TemplateFont(t));
  top_->SetFont(panel_->GetFont());
  // wx measures its font anew for every conversion of a custom-font window; once is enough.
  dialogUnits_ = panel_->ConvertDialogToPixels(wxSize(4, 8));
  BuildControls();
  if (frame_) {
    menu_ = std::make_unique<MenuMirror>(*frame_, dialog_, [this](int command) {
      // As a key's action: a shortcut's command comes inside the key's own event.
      LaterUserAction([this, command] { dialog_.UserMenuCommand(command); });
    });
  }
  const wxPoint corner = ToPixels(wxPoint(t.width, t.height));
  const wxSize client(corner.x, corner.y);
  top_->SetClientSize(client);
  panel_->SetSize(client);
  // Asked for once, for the size and the place.
  const wxRect area = WorkAreaFor(*top_);
  if (t.style.resizable) MakeResizable(client, area);
  panel_->Bind(wxEVT_PAINT, &DialogWindow::OnFirstPaint, this);
  CentreIn(area);
  TakeKeysFirst(top_, [this, alive = alive_](int key) { return *alive && OnKey(key); });
  top_->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    if (event.CanVeto()) event.Veto();
    if (dialog_.IsOpen()) dialog_.UserClose();
  });
  for (size_t i = 0; i < widgets_.size(); ++i) Apply(static_cast<int>(i));
  FitCheckMarks();
  ApplyFocus();
}

// Over the window and every control, but the edits a person types into keep their own drops
// of text.
void DialogWindow::AcceptDroppedFiles() {
  // A wx window owns and deletes its drop target, so each one gets a FileDrop of its own.
  panel_->SetDropTarget(new FileDrop(dialog_));
  for (wxWindow* widget : widgets_) {
    auto* edit = dynamic_cast<wxTextCtrl*>(widget);
    if (widget && (!edit || !edit->IsEditable())) widget->SetDropTarget(new FileDrop(dialog_));
  }
}

// As wx centres a window on its screen, without asking for the work area again.
void DialogWindow::CentreIn(const wxRect& area) {
  wxRect rect = top_->GetRect().CentreIn(area);
  // Both corners moved onto the screen, the top left first.
  rect.Offset(std::max(area.GetLeft() - rect.GetLeft(), 0),
              std::max(area.GetTop() - rect.GetTop(), 0));
  rect.Offset(std::min(area.GetRight() - rect.GetRight(), 0),
              std::min(area.GetBottom() - rect.GetBottom(), 0));
  top_->SetSize(rect, wxSIZE_ALLOW_MINUS_ONE);
}

// Starts at the size the dialog asks for, else the template's, as far as the screen it opens on
// has room, but never below the smallest size; from then on the growing control takes up what
// the window gains or loses.
void DialogWindow::MakeResizable(const wxSize& templateClient, const wxRect& area) {
  const DialogTemplate& t = dialog_.Template();
  templateClient_ = templateClient;
  const wxPoint least = ToPixels(wxPoint(t.minimumWidth > 0 ? t.minimumWidth : t.width, t.height));
  const wxSize minimum(std::min(least.x, templateClient.x), templateClient.y);
  wxSize wanted = templateClient;
  if (const auto& kept = dialog_.WindowSize()) {
    const wxPoint pixels = ToPixels(wxPoint(kept->width, kept->height));
    wanted = wxSize(pixels.x, pixels.y);
  }
  const wxSize frame = top_->GetSize() - top_->GetClientSize();
  wanted.DecTo(area.GetSize() - frame);
  wanted.IncTo(minimum);
  top_->SetMinClientSize(minimum);
  top_->SetClientSize(wanted);
  panel_->SetSize(wanted);
  FitGrowingControl(wanted);
  // The frame hands its one child its whole client area.
  panel_->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    const wxSize size = panel_->GetSize();
    FitGrowingControl(size);
    dialog_.SetWindowSize(Size{wxMulDivInt32(size.x, 4, dialogUnits_.x),
                               wxMulDivInt32(size.y, 8, dialogUnits_.y)});
  });
}

void DialogWindow::FitGrowingControl(const wxSize& client) {
  const int index = dialog_.IndexOf(dialog_.Template().growingControl);
  wxWindow* widget = WidgetAt(index);
  if (!widget) return;
  wxRect rect = PixelRect(dialog_.Controls()[index].control->rect);
  rect.width = std::max(1, rect.width + client.x - templateClient_.x);
  rect.height = std::max(1, rect.height + client.y - templateClient_.y);
  if (widget->GetRect() != rect) widget->SetSize(rect);
}

// The flag is cleared first, so that queued calls and the key handler do nothing from here on. The
// menu mirror goes while the frame it unbinds from still exists. Destroy comes last and may put
// off the real deletion.
DialogWindow::~DialogWindow() {
  *alive_ = false;
  menu_.reset();
  top_->Destroy();
}

// ShowModal brings its own event loop; a frame has none, so one is run here. loop_ points to it
// only while it runs, which is how End reaches it.
void DialogWindow::Run() {
  if (modal_) {
    modal_->ShowModal();
    return;
  }
  frame_->Show();
  wxGUIEventLoop loop;
  loop_ = &loop;
  loop.Run();
  loop_ = nullptr;
}

// ended_ is set first, so that focus and key events still arriving while the loop winds down are
// ignored.
void DialogWindow::End(int result) {
  ended_ = true;
  if (modal_) {
    modal_->EndModal(result);
  } else if (loop_) {
    loop_->Exit(result);
  }
}

wxWindow* DialogWindow::WidgetAt(int index) const {
  return index < 0 || index >= static_cast<int>(widgets_.size()) ? nullptr : widgets_[index];
}

// Apply indexes without a check, so the range is tested here.
void DialogWindow::ControlChanged(int index) {
  if (index >= 0 && index < static_cast<int>(widgets_.size())) Apply(index);
}

void DialogWindow::CaptionChanged() {
  top_->SetTitle(ToWx(dialog_.Caption()));
}

template <typename Action>
void DialogWindow::Later(Action action) {
  top_->CallAfter([alive = alive_, action] {
    if (*alive) action();
  });
}

template <typename Action>
void DialogWindow::LaterUserAction(Action action) {
  Later([this, action] {
    if (actionRunning_) return;
    actionRunning_ = true;
    action();
    actionRunning_ = false;
  });
}

bool DialogWindow::HoldsFocus(const wxWindow* widget) {
  wxWindow* focus = wxWindow::FindFocus();
  // A multi-line edit is a text view inside the widget wx gives us.
  return widget && focus && (widget == focus || widget->IsDescendant(focus));
}

void DialogWindow::BindFocus(wxWindow* widget, int id) {
  widget->Bind(wxEVT_SET_FOCUS, [this, id, widget](wxFocusEvent& event) {
    event.Skip();
    if (applying_) return;
    // After the focus has settled, so a handler's message box does not run inside GTK's
    // focus change. A focus that has moved on by then is left alone: the program may have
    // put it back into a refused edit after the system, as the prompt closed, had handed it
    // to the control that held it before the prompt (which would refuse the edit again).
    Later([this, id, widget] {
      if (!ended_ && dialog_.IsOpen() && dialog_.FocusId() != id && HoldsFocus(widget)) {
        dialog_.UserFocus(id);
      }
    });
  });
}

void DialogWindow::Apply(int index) {
  wxWindow* widget = widgets_[index];
  if (!widget) return;
  const ControlState& state = dialog_.Controls()[index];
  applying_ = true;
  if (widget->IsEnabled() != state.enabled) widget->Enable(state.enabled);
  if (widget->IsShown() != state.shown) widget->Show(state.shown);
  switch (state.kind()) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
      if (FromWx(widget->GetLabel()) != state.text) widget->SetLabel(ToWx(state.text));
      break;
    case ControlKind::GroupBox: {
      const wxString caption = GroupBoxCaption(ToWx(state.text));
      if (widget->GetLabel() != caption) widget->SetLabel(caption);
      break;
    }
    case ControlKind::StaticText:
      if (FromWx(widget->GetLabel()) != state.text) {
        widget->SetLabel(ToWx(state.text));
        FitLabel(*static_cast<wxStaticText*>(widget), widget->GetSize().x);
      }
      break;
    case ControlKind::RadioButton: {
      auto* radio = static_cast<wxRadioButton*>(widget);
      if (FromWx(radio->GetLabel()) != state.text) radio->SetLabel(ToWx(state.text));
      if (state.checked && !radio->GetValue()) radio->SetValue(true);
      break;
    }
    case ControlKind::CheckBox: {
      auto* check = static_cast<wxCheckBox*>(widget);
      if (FromWx(check->GetLabel()) != state.text) check->SetLabel(ToWx(state.text));
      if (check->GetValue() != state.checked) check->SetValue(state.checked);
      break;
    }
    case ControlKind::DropDownList: {
      // Until the window has first drawn, a list holds only the item it shows: GTK makes a
      // menu entry for every item, and the others are not seen before the list opens.
      std::vector<std::string> shownItem;
      const std::vector<std::string>* items = &state.items;
      int selection = state.selection;
      if (!drawn_) {
        if (selection >= 0 && selection < static_cast<int>(items->size())) {
          shownItem.push_back((*items)[selection]);
        }
        items = &shownItem;
        selection = shownItem.empty() ? -1 : 0;
      }
      auto* choice = static_cast<wxChoice*>(widget);
      std::vector<std::string>& held = listItems_[index];
      if (*items != held) {
        // A list filled item by item gets only the new one each time.
        const bool extended = items->size() > held.size() &&
                              std::equal(held.begin(), held.end(), items->begin());
        if (!extended) {
          choice->Clear();
          held.clear();
        }
        for (size_t i = held.size(); i < items->size(); ++i) choice->Append(ToWx((*items)[i]));
        held = *items;
      }
      if (selection < 0) selection = wxNOT_FOUND;
      if (choice->GetSelection() != selection) choice->SetSelection(selection);
      break;
    }
    case ControlKind::Edit:
    case ControlKind::DigitsEdit:
    case ControlKind::MultiLineEdit:
    case ControlKind::ReadOnlyMultiLineEdit: {
      auto* edit = static_cast<wxTextCtrl*>(widget);
      std::string shown = IsMultiLine(state.kind()) ? CrLfToLf(state.text) : state.text;
      if (FromWx(edit->GetValue()) != shown) edit->ChangeValue(ToWx(shown));
      break;
    }
  }
  applying_ = false;
}

void DialogWindow::ApplyFocus() {
  int id = dialog_.FocusId();
  if (id == kNoId) return;
  wxWindow* widget = WidgetAt(dialog_.IndexOf(id));
  if (widget && wxWindow::FindFocus() != widget) {
    applying_ = true;
    widget->SetFocus();
    applying_ = false;
  }
}

void DialogWindow::OnFirstPaint(wxPaintEvent& event) {
  wxPaintDC dc(panel_);
  event.Skip();
  panel_->Unbind(wxEVT_PAINT, &DialogWindow::OnFirstPaint, this);
  // What the first drawing does not show waits for it: the hidden items of the lists, the
  // screen readers' names, whose accessible objects GTK makes on the first ask, the icons,
  // which would have to be decoded and handed to the window manager, and the targets of
  // dropped files, which Windows registers with the shell control by control.
  Later([this] {
    drawn_ = true;
    if (dialog_.AcceptsDroppedFiles()) AcceptDroppedFiles();
    const auto& controls = dialog_.Controls();
    for (size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].kind() == ControlKind::DropDownList) Apply(static_cast<int>(i));
      SetAccessibleName(widgets_[i], AccessibleName(dialog_.Template(), i));
    }
    const wxIconBundle* icons = icons_ ? icons_() : nullptr;
    if (icons) top_->SetIcons(*icons);
  });
}

// The key is taken now and acted on once its event is done: Windows hands it over from inside
// a keyboard hook, where the key is still the next message, and a message box or dialog opened
// there would take it as its own answer. The focus changes that came before the key are the
// model's by then, since they reach it the same way.
bool DialogWindow::OnKey(int key) {
  if (ended_ || !dialog_.IsOpen()) return false;
  if (key == WXK_ESCAPE) {
    LaterUserAction([this] { dialog_.UserPressEscape(); });
    return true;
  }
  for (size_t i = 0; i < widgets_.size(); ++i) {
    if (HoldsFocus(widgets_[i]) && dialog_.Controls()[i].kind() == ControlKind::MultiLineEdit) {
      return false;  // the edit takes a new line
    }
  }
  LaterUserAction([this] { dialog_.UserPressEnter(); });
  return true;
}

}  // namespace tk::wx
