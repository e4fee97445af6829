// Making the widgets of a dialog window: where each control stands in pixels, and the widget
// of each kind of control.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/math.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "toolkit/wx/DialogWindow.h"
#include "toolkit/wx/Look.h"
#include "toolkit/wx/WxText.h"

// On Windows wxMulDivInt32 is MulDiv, which wx leaves to <windows.h> to declare.
#ifdef __WINDOWS__
#include <wx/msw/wrapwin.h>
#endif

namespace tk::wx {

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
wxRect DialogWindow::CentredInHeight(int bestHeight, const wxRect& rect) const {
  int height = std::min(rect.height, bestHeight);
  return wxRect(rect.x, rect.y + (rect.height - height) / 2, rect.width, height);
}

// Check boxes and radio buttons are measured only once their states are applied: GTK loads the
// images of the check mark and the radio dot for the states it measures, and measuring them as
// made would load images of states they leave at once.
// Those with a text of one line are as tall as the first of their kind: the window's font
// beside the mark; only that one is asked.
void DialogWindow::FitCheckMarks() {
  const auto& controls = dialog_.Controls();
  int radioHeight = 0;
  int checkHeight = 0;
  for (size_t i = 0; i < controls.size(); ++i) {
    const ControlKind kind = controls[i].kind();
    if (kind != ControlKind::RadioButton && kind != ControlKind::CheckBox) continue;
    // The size they were made with is their minimum, which would keep them from shrinking.
    widgets_[i]->SetMinSize(wxDefaultSize);
    const std::string& text = controls[i].text;
    const bool oneLine = !text.empty() && text.find('\n') == std::string::npos;
    int& kept = kind == ControlKind::RadioButton ? radioHeight : checkHeight;
    const int height = oneLine && kept > 0 ? kept : widgets_[i]->GetBestSize().y;
    if (oneLine) kept = height;
    widgets_[i]->SetSize(CentredInHeight(height, PixelRect(controls[i].control->rect)));
  }
}

void DialogWindow::BuildControls() {
  const auto& controls = dialog_.Controls();
  widgets_.assign(controls.size(), nullptr);
  listItems_.assign(controls.size(), {});
  // Group boxes first, so they lie below the controls they frame.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < controls.size(); ++i) {
      bool group = controls[i].kind() == ControlKind::GroupBox;
      if ((pass == 0) != group) continue;
      widgets_[i] = CreateWidget(controls[i]);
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
      return new wxStaticBox(panel_, wxID_ANY, GroupBoxCaption(text), rect.GetPosition(),
                             rect.GetSize());
    case ControlKind::StaticText: {
      long style = wxST_NO_AUTORESIZE;
      if (c.align == TextAlign::Right) style |= wxALIGN_RIGHT;
      if (c.align == TextAlign::Center) style |= wxALIGN_CENTRE_HORIZONTAL;
      auto* label =
          new wxStaticText(panel_, wxID_ANY, text, rect.GetPosition(), rect.GetSize(), style);
      FitLabel(*label, rect.width);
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

}  // namespace tk::wx
