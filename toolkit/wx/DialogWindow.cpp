#include "toolkit/wx/DialogWindow.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/iconbndl.h>
#include <wx/math.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <utility>

#include "toolkit/AccessibleNames.h"
#include "toolkit/wx/GtkLook.h"
#include "toolkit/wx/MenuMirror.h"
#include "toolkit/wx/WxText.h"

namespace tk::wx {
namespace {
bool IsMultiLine(ControlKind kind) {
  return kind == ControlKind::MultiLineEdit || kind == ControlKind::ReadOnlyMultiLineEdit;
}
}  // namespace

DialogWindow::DialogWindow(Dialog& dialog, wxWindow* parent,
                           std::function<const wxIconBundle*()> icons)
    : dialog_(dialog), icons_(std::move(icons)) {
  const DialogTemplate& t = dialog.Template();
  long style = wxCAPTION;
  if (t.style.systemMenu) style |= wxSYSTEM_MENU | wxCLOSE_BOX;
  if (t.style.minimizeBox) style |= wxMINIMIZE_BOX;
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
  if (frame_) menu_ = std::make_unique<MenuMirror>(*frame_, dialog_);
  const wxPoint corner = ToPixels(wxPoint(t.width, t.height));
  const wxSize client(corner.x, corner.y);
  top_->SetClientSize(client);
  panel_->SetSize(client);
  panel_->Bind(wxEVT_PAINT, &DialogWindow::OnFirstPaint, this);
  top_->CentreOnScreen();
  top_->Bind(wxEVT_CHAR_HOOK, &DialogWindow::OnCharHook, this);
  top_->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    if (event.CanVeto()) event.Veto();
    if (dialog_.IsOpen()) dialog_.UserClose();
  });
  for (size_t i = 0; i < widgets_.size(); ++i) Apply(static_cast<int>(i));
  FitCheckMarks();
  ApplyFocus();
}

DialogWindow::~DialogWindow() {
  *alive_ = false;
  menu_.reset();
  top_->Destroy();
}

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

int DialogWindow::MenuItemId(int command) const {
  return menu_ ? menu_->WxIdOf(command) : wxID_NONE;
}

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

// As wxWindow::ConvertDialogToPixels rounds.
wxPoint DialogWindow::ToPixels(const wxPoint& dialogUnits) const {
  return wxPoint(wxMulDivInt32(dialogUnits.x, dialogUnits_.x, 4),
                 wxMulDivInt32(dialogUnits.y, dialogUnits_.y, 8));
}

// Corners convert one by one, as the platform maps a dialog rectangle, so rectangles that
// touch in dialog units touch in pixels too.
wxRect DialogWindow::PixelRect(const Rect& r) const {
  wxPoint topLeft = ToPixels(wxPoint(r.x, r.y));
  wxPoint bottomRight = ToPixels(wxPoint(r.x + r.width, r.y + r.height));
  return wxRect(topLeft, wxSize(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y));
}

// A check box or radio button is as tall as its content, centred in its rectangle, as the
// classic controls draw their text; neighbours that share a line of dialog units then do not
// overlap.
wxRect DialogWindow::CentredInHeight(wxWindow* widget, const wxRect& rect) const {
  int height = std::min(rect.height, widget->GetBestSize().y);
  return wxRect(rect.x, rect.y + (rect.height - height) / 2, rect.width, height);
}

// Check boxes and radio buttons are measured only once their states are applied: GTK loads the
// images of the check mark and the radio dot for the states it measures, and measuring them as
// made would load images of states they leave at once.
void DialogWindow::FitCheckMarks() {
  const auto& controls = dialog_.Controls();
  for (size_t i = 0; i < controls.size(); ++i) {
    const ControlKind kind = controls[i].kind();
    if (kind != ControlKind::RadioButton && kind != ControlKind::CheckBox) continue;
    // The size they were made with is their minimum, which would keep them from shrinking.
    widgets_[i]->SetMinSize(wxDefaultSize);
    widgets_[i]->SetSize(CentredInHeight(widgets_[i], PixelRect(controls[i].control->rect)));
  }
}

void DialogWindow::BuildControls() {
  const auto& controls = dialog_.Controls();
  widgets_.assign(controls.size(), nullptr);
  // Group boxes first, so they lie below the controls they frame.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < controls.size(); ++i) {
      bool group = controls[i].kind() == ControlKind::GroupBox;
      if ((pass == 0) != group) continue;
      widgets_[i] = CreateWidget(controls[i]);
      SetAccessibleName(widgets_[i], AccessibleName(dialog_.Template(), i));
    }
  }
}

wxWindow* DialogWindow::CreateWidget(const ControlState& state) {
  const ControlTemplate& c = *state.control;
  const int id = c.id;
  wxRect rect = PixelRect(c.rect);
  wxString text = ToWx(state.text);
  switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
      // Exact fit: the rectangle decides the size, not GTK's default button size.
      auto* button =
          new wxButton(panel_, wxID_ANY, text, rect.GetPosition(), rect.GetSize(), wxBU_EXACTFIT);
      if (c.kind == ControlKind::DefPushButton) button->SetDefault();
      button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { dialog_.UserClick(id); });
      BindFocus(button, id);
      return button;
    }
    case ControlKind::RadioButton: {
      // Fitted to its height by FitCheckMarks.
      auto* radio = new wxRadioButton(panel_, wxID_ANY, text, rect.GetPosition(), rect.GetSize(),
                                      c.groupStart ? wxRB_GROUP : 0);
      radio->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) {
        if (!dialog_.IsChecked(id)) dialog_.UserClick(id);
      });
      BindFocus(radio, id);
      return radio;
    }
    case ControlKind::CheckBox: {
      auto* check = new wxCheckBox(panel_, wxID_ANY, text, rect.GetPosition(), rect.GetSize());
      check->Bind(wxEVT_CHECKBOX, [this, id, check](wxCommandEvent&) {
        if (check->GetValue() != dialog_.IsChecked(id)) dialog_.UserClick(id);
      });
      BindFocus(check, id);
      return check;
    }
    case ControlKind::DropDownList: {
      // The template's height is that of the opened list; closed it takes the standard one,
      // which is the same for every list of the window, so only the first one is measured.
      const int height = closedListHeight_ > 0 ? closedListHeight_ : -1;
      auto* choice = new wxChoice(panel_, wxID_ANY, rect.GetPosition(), wxSize(rect.width, height));
      MeasureShownItemOnly(choice);
      if (closedListHeight_ == 0) closedListHeight_ = ClosedListHeight(*choice);
      choice->SetSize(wxSize(rect.width, closedListHeight_));
      choice->Bind(wxEVT_CHOICE, [this, id, choice](wxCommandEvent&) {
        if (!drawn_) return;  // it holds only the shown item yet
        dialog_.UserSelect(id, choice->GetSelection());
        // A refused or redirected choice shows what the model holds.
        ControlChanged(dialog_.IndexOf(id));
      });
      BindFocus(choice, id);
      return choice;
    }
    case ControlKind::Edit:
    case ControlKind::DigitsEdit:
    case ControlKind::MultiLineEdit:
    case ControlKind::ReadOnlyMultiLineEdit: {
      long style = 0;
      if (IsMultiLine(c.kind)) style |= wxTE_MULTILINE | wxVSCROLL;
      if (c.kind == ControlKind::ReadOnlyMultiLineEdit) style |= wxTE_READONLY;
      if (c.kind == ControlKind::MultiLineEdit) style |= wxTE_PROCESS_ENTER;
      auto* edit = new wxTextCtrl(panel_, wxID_ANY, wxEmptyString, rect.GetPosition(),
                                  rect.GetSize(), style);
      if (c.kind == ControlKind::DigitsEdit) {
        edit->Bind(wxEVT_CHAR, [](wxKeyEvent& event) {
          int key = event.GetKeyCode();
          if (key >= 32 && key < WXK_DELETE && (key < '0' || key > '9')) return;
          event.Skip();
        });
      }
      edit->Bind(wxEVT_TEXT, [this, id, edit](wxCommandEvent&) {
        if (applying_) return;
        std::string value = FromWx(edit->GetValue());
        if (IsMultiLine(dialog_.State(id).kind())) value = LfToCrLf(value);
        dialog_.UserEditText(id, value);
      });
      BindFocus(edit, id);
      return edit;
    }
    case ControlKind::GroupBox:
      return new wxStaticBox(panel_, wxID_ANY, text, rect.GetPosition(), rect.GetSize());
    case ControlKind::StaticText: {
      long style = wxST_NO_AUTORESIZE;
      if (c.align == TextAlign::Right) style |= wxALIGN_RIGHT;
      if (c.align == TextAlign::Center) style |= wxALIGN_CENTRE_HORIZONTAL;
      auto* label =
          new wxStaticText(panel_, wxID_ANY, text, rect.GetPosition(), rect.GetSize(), style);
      label->Wrap(rect.width);
      return label;
    }
  }
  return nullptr;
}

// The standard height of a closed drop-down list: its own, or the text with a little room
// around it where that is more.
int DialogWindow::ClosedListHeight(const wxChoice& list) const {
  return std::max(list.GetBestSize().y, panel_->GetCharHeight() + 8);
}

void DialogWindow::BindFocus(wxWindow* widget, int id) {
  widget->Bind(wxEVT_SET_FOCUS, [this, id](wxFocusEvent& event) {
    event.Skip();
    if (applying_) return;
    // After the focus has settled, so a handler's message box does not run inside GTK's
    // focus change.
    Later([this, id] {
      if (!ended_ && dialog_.IsOpen() && dialog_.FocusId() != id) dialog_.UserFocus(id);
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
    case ControlKind::GroupBox:
      if (FromWx(widget->GetLabel()) != state.text) widget->SetLabel(ToWx(state.text));
      break;
    case ControlKind::StaticText:
      if (FromWx(widget->GetLabel()) != state.text) {
        widget->SetLabel(ToWx(state.text));
        static_cast<wxStaticText*>(widget)->Wrap(widget->GetSize().x);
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
      bool same = static_cast<int>(choice->GetCount()) == static_cast<int>(items->size());
      for (size_t i = 0; same && i < items->size(); ++i) {
        same = FromWx(choice->GetString(static_cast<unsigned>(i))) == (*items)[i];
      }
      if (!same) {
        choice->Clear();
        for (const auto& item : *items) choice->Append(ToWx(item));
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
  // What the first drawing does not show waits for it: the hidden items of the lists, and the
  // icons, which would have to be decoded and handed to the window manager.
  Later([this] {
    drawn_ = true;
    const auto& controls = dialog_.Controls();
    for (size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].kind() == ControlKind::DropDownList) Apply(static_cast<int>(i));
    }
    const wxIconBundle* icons = icons_ ? icons_() : nullptr;
    if (icons) top_->SetIcons(*icons);
  });
}

void DialogWindow::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_ESCAPE) {
    dialog_.UserPressEscape();
    return;
  }
  if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
    wxWindow* focus = wxWindow::FindFocus();
    int focusId = kNoId;
    for (size_t i = 0; i < widgets_.size(); ++i) {
      if (widgets_[i] == focus) focusId = dialog_.Controls()[i].id();
    }
    if (focusId != kNoId && dialog_.State(focusId).kind() == ControlKind::MultiLineEdit) {
      event.Skip();
      return;
    }
    if (focusId != kNoId && focusId != dialog_.FocusId()) dialog_.UserFocus(focusId);
    dialog_.UserPressEnter();
    return;
  }
  event.Skip();
}

}  // namespace tk::wx
