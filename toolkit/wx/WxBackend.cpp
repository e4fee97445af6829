#include "toolkit/wx/WxBackend.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/fontenum.h>
#include <wx/frame.h>
#include <wx/iconbndl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wx.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "toolkit/FileFilter.h"

namespace tk::wx {
namespace {

wxString ToWx(const std::string& text) {
  return wxString::FromUTF8(text.data(), text.size());
}

std::string CrLfToLf(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

std::string LfToCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

bool IsMultiLine(ControlKind kind) {
  return kind == ControlKind::MultiLineEdit || kind == ControlKind::ReadOnlyMultiLineEdit;
}

// GTK's default padding makes buttons, lists and edits taller than the rectangles dialog
// templates give them; the program's layout wants them to fit.
void InstallCompactStyle() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  static const char* css =
      "button { padding: 0px 4px; min-height: 0px; min-width: 0px; }\n"
      "combobox button, combobox box { padding-top: 0px; padding-bottom: 0px; min-height: 0px; }\n"
      "combobox arrow { min-height: 10px; min-width: 10px; }\n"
      "entry { padding-top: 0px; padding-bottom: 0px; min-height: 0px; }\n"
      "checkbutton, radiobutton { padding: 0px; margin: 0px; min-height: 0px; }\n"
      "checkbutton label, radiobutton label { padding: 0px; margin: 0px; min-height: 0px; }\n"
      "checkbutton check, radiobutton radio { min-width: 12px; min-height: 12px; "
      "margin: 0px 4px 0px 0px; padding: 0px; }\n";
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css, -1, nullptr);
  if (GdkScreen* screen = gdk_screen_get_default()) {
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  }
  g_object_unref(provider);
}

// "MS Sans Serif" of the templates becomes a sans-serif of similar widths where there is one,
// else the platform's sans-serif. A point larger: GTK's widgets need more room than the
// classic ones did.
wxFont TemplateFont(const DialogTemplate& dialog) {
  wxFontInfo info(dialog.fontPoints + 1);
  static const bool haveLiberation = wxFontEnumerator::IsValidFacename("Liberation Sans");
  if (haveLiberation) {
    info.FaceName("Liberation Sans");
  } else {
    info.Family(wxFONTFAMILY_SWISS);
  }
  return wxFont(info);
}

}  // namespace

std::string FromWx(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return std::string(utf8.data(), utf8.length());
}

// One shown dialog: its top-level window, the widgets of its controls and its menu bar.
class DialogWindow : public DialogView {
 public:
  DialogWindow(WxBackend& backend, Dialog& dialog, wxWindow* parent)
      : backend_(backend), dialog_(dialog) {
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
    BuildControls();
    if (frame_) BuildMenuBar();
    wxSize client = panel_->ConvertDialogToPixels(wxSize(t.width, t.height));
    top_->SetClientSize(client);
    panel_->SetSize(client);
    if (dialog.IconId() != 0) {
      auto icon = backend_.icons_.find(dialog.IconId());
      if (icon != backend_.icons_.end()) top_->SetIcons(*icon->second);
    }
    top_->CentreOnScreen();
    top_->Bind(wxEVT_CHAR_HOOK, &DialogWindow::OnCharHook, this);
    top_->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
      if (event.CanVeto()) event.Veto();
      if (dialog_.IsOpen()) dialog_.UserClose();
    });
    if (frame_) {
      frame_->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        auto command = menuCommands_.find(event.GetId());
        if (command != menuCommands_.end()) dialog_.UserMenuCommand(command->second);
      });
    }
    for (size_t i = 0; i < widgets_.size(); ++i) Apply(static_cast<int>(i));
    ApplyFocus();
  }

  ~DialogWindow() override {
    *alive_ = false;
    if (dialog_.MenuBar()) dialog_.MenuBar()->onChanged = nullptr;
    top_->Destroy();
  }

  int Run() {
    if (modal_) {
      modal_->Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { NotifyShown(); });
      return modal_->ShowModal();
    }
    frame_->Show();
    wxGUIEventLoop loop;
    loop_ = &loop;
    Later([this] { NotifyShown(); });
    int result = loop.Run();
    loop_ = nullptr;
    return result;
  }

  void End(int result) {
    ended_ = true;
    if (modal_) {
      modal_->EndModal(result);
    } else if (loop_) {
      loop_->Exit(result);
    }
  }

  wxTopLevelWindow* top() const { return top_; }
  wxWindow* Widget(int controlId) const {
    int index = dialog_.IndexOf(controlId);
    return index < 0 ? nullptr : widgets_[index];
  }
  wxWindow* WidgetAt(int index) const {
    return index < 0 || index >= static_cast<int>(widgets_.size()) ? nullptr : widgets_[index];
  }
  int MenuItemId(int command) const {
    for (const auto& [wxId, cmd] : menuCommands_) {
      if (cmd == command) return wxId;
    }
    return wxID_NONE;
  }
  Dialog& dialog() const { return dialog_; }

  // --- DialogView -------------------------------------------------------------------------
  void ControlChanged(int index) override {
    if (index >= 0 && index < static_cast<int>(widgets_.size())) Apply(index);
  }
  void CaptionChanged() override { top_->SetTitle(ToWx(dialog_.Caption())); }
  void FocusChanged() override { ApplyFocus(); }

 private:
  // Runs once the current event is done, unless this window is gone by then: its widgets
  // are destroyed later than this object.
  template <typename Action>
  void Later(Action action) {
    top_->CallAfter([alive = alive_, action] {
      if (*alive) action();
    });
  }

  void NotifyShown() {
    if (shownNotified_) return;
    shownNotified_ = true;
    if (backend_.onShown) backend_.onShown(dialog_);
  }

  // Corners convert one by one, as the platform maps a dialog rectangle, so rectangles that
  // touch in dialog units touch in pixels too.
  wxRect PixelRect(const Rect& r) const {
    wxPoint topLeft = panel_->ConvertDialogToPixels(wxPoint(r.x, r.y));
    wxPoint bottomRight = panel_->ConvertDialogToPixels(wxPoint(r.x + r.width, r.y + r.height));
    return wxRect(topLeft, wxSize(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y));
  }

  // A check box or radio button is as tall as its content, centred in its rectangle, as the
  // classic controls draw their text; neighbours that share a line of dialog units then do not
  // overlap.
  wxRect CentredInHeight(wxWindow* widget, const wxRect& rect) const {
    int height = std::min(rect.height, widget->GetBestSize().y);
    return wxRect(rect.x, rect.y + (rect.height - height) / 2, rect.width, height);
  }

  void BuildControls() {
    const auto& controls = dialog_.Controls();
    widgets_.assign(controls.size(), nullptr);
    // Group boxes first, so they lie below the controls they frame.
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 0; i < controls.size(); ++i) {
        bool group = controls[i].kind() == ControlKind::GroupBox;
        if ((pass == 0) != group) continue;
        widgets_[i] = CreateWidget(controls[i]);
      }
    }
  }

  wxWindow* CreateWidget(const ControlState& state) {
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
        // Made at its natural size first: a size given here would become its minimum.
        auto* radio = new wxRadioButton(panel_, wxID_ANY, text, rect.GetPosition(), wxDefaultSize,
                                        c.groupStart ? wxRB_GROUP : 0);
        radio->SetSize(CentredInHeight(radio, rect));
        radio->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) {
          if (!dialog_.IsChecked(id)) dialog_.UserClick(id);
        });
        BindFocus(radio, id);
        return radio;
      }
      case ControlKind::CheckBox: {
        auto* check = new wxCheckBox(panel_, wxID_ANY, text, rect.GetPosition(), wxDefaultSize);
        check->SetSize(CentredInHeight(check, rect));
        check->Bind(wxEVT_CHECKBOX, [this, id, check](wxCommandEvent&) {
          if (check->GetValue() != dialog_.IsChecked(id)) dialog_.UserClick(id);
        });
        BindFocus(check, id);
        return check;
      }
      case ControlKind::DropDownList: {
        // The template's height is that of the opened list; closed it takes the standard one.
        auto* choice = new wxChoice(panel_, wxID_ANY, rect.GetPosition(), wxSize(rect.width, -1));
        choice->SetSize(wxSize(rect.width, std::max(choice->GetBestSize().y, ClosedListHeight())));
        choice->Bind(wxEVT_CHOICE, [this, id, choice](wxCommandEvent&) {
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

  // The standard height of a closed drop-down list: the text with a little room around it.
  int ClosedListHeight() const { return panel_->GetCharHeight() + 8; }

  void BindFocus(wxWindow* widget, int id) {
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

  void Apply(int index) {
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
        auto* choice = static_cast<wxChoice*>(widget);
        bool same = static_cast<int>(choice->GetCount()) == static_cast<int>(state.items.size());
        for (size_t i = 0; same && i < state.items.size(); ++i) {
          same = FromWx(choice->GetString(static_cast<unsigned>(i))) == state.items[i];
        }
        if (!same) {
          choice->Clear();
          for (const auto& item : state.items) choice->Append(ToWx(item));
        }
        int selection = state.selection < 0 ? wxNOT_FOUND : state.selection;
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

  void ApplyFocus() {
    int id = dialog_.FocusId();
    if (id == kNoId) return;
    wxWindow* widget = Widget(id);
    if (widget && wxWindow::FindFocus() != widget) {
      applying_ = true;
      widget->SetFocus();
      applying_ = false;
    }
  }

  void OnCharHook(wxKeyEvent& event) {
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

  // --- Menu bar ----------------------------------------------------------------------------
  void BuildMenuBar() {
    const MenuPtr& menu = dialog_.MenuBar();
    auto* bar = new wxMenuBar();
    menuCommands_.clear();
    for (int i = 0; i < menu->Count(); ++i) {
      if (MenuPtr popup = menu->SubMenu(i)) bar->Append(BuildMenu(*popup), ToWx(menu->ItemText(i)));
    }
    wxMenuBar* old = frame_->GetMenuBar();
    frame_->SetMenuBar(bar);
    delete old;
    menu->onChanged = [this] { SyncMenu(); };
  }

  wxMenu* BuildMenu(const Menu& menu) {
    auto* result = new wxMenu();
    bool radio = false;
    for (int i = 0; i < menu.Count(); ++i) radio = radio || menu.At(i).radioMark;
    for (int i = 0; i < menu.Count(); ++i) {
      const Menu::Item& item = menu.At(i);
      switch (item.kind) {
        case MenuItemTemplate::Kind::Separator:
          result->AppendSeparator();
          break;
        case MenuItemTemplate::Kind::Popup:
          result->AppendSubMenu(BuildMenu(*item.popup), ToWx(item.text));
          break;
        case MenuItemTemplate::Kind::Command: {
          // wx keeps window and menu ids below 32767; the program's commands go up to 32826.
          int wxId = wxWindow::NewControlId();
          menuCommands_[wxId] = item.command;
          wxMenuItem* entry = result->Append(wxId, ToWx(item.text), wxEmptyString,
                                             radio ? wxITEM_RADIO : wxITEM_NORMAL);
          if (radio && item.radioMark) entry->Check(true);
          entry->Enable(item.enabled);
          break;
        }
      }
    }
    return result;
  }

  // Enable states and radio marks change in place; a changed structure rebuilds the bar once
  // the current event is done with it.
  void SyncMenu() {
    wxMenuBar* bar = frame_->GetMenuBar();
    bool rebuild = false;
    dialog_.MenuBar()->ForEachCommand([&](const Menu::Item& item) {
      int wxId = MenuItemId(item.command);
      wxMenuItem* entry = wxId == wxID_NONE ? nullptr : bar->FindItem(wxId);
      if (!entry) {
        rebuild = true;
        return;
      }
      if (entry->IsEnabled() != item.enabled) entry->Enable(item.enabled);
      if (item.radioMark && entry->IsCheckable() && !entry->IsChecked()) entry->Check(true);
      if (item.radioMark && !entry->IsCheckable()) rebuild = true;
    });
    if (rebuild && !rebuildPending_) {
      rebuildPending_ = true;
      Later([this] {
        rebuildPending_ = false;
        BuildMenuBar();
      });
    }
  }

  WxBackend& backend_;
  Dialog& dialog_;
  wxTopLevelWindow* top_ = nullptr;
  wxFrame* frame_ = nullptr;
  wxDialog* modal_ = nullptr;
  wxPanel* panel_ = nullptr;
  std::vector<wxWindow*> widgets_;
  std::map<int, int> menuCommands_;  // wx id -> command
  wxGUIEventLoop* loop_ = nullptr;
  bool applying_ = false;
  bool ended_ = false;
  bool shownNotified_ = false;
  bool rebuildPending_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

WxBackend::WxBackend() {
  static const bool imageHandlers = (wxInitAllImageHandlers(), true);
  (void)imageHandlers;
  SetBackend(this);
}

WxBackend::~WxBackend() {
  SetBackend(nullptr);
}

void WxBackend::RegisterIcon(int iconId, const std::vector<std::string_view>& pngs) {
  auto bundle = std::make_unique<wxIconBundle>();
  for (std::string_view png : pngs) {
    wxMemoryInputStream stream(png.data(), png.size());
    wxImage image(stream, wxBITMAP_TYPE_PNG);
    if (!image.IsOk()) continue;
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(image));
    bundle->AddIcon(icon);
  }
  icons_[iconId] = std::move(bundle);
}

wxWindow* WxBackend::TopWindow() const {
  return stack_.empty() ? nullptr : stack_.back()->top();
}

Dialog* WxBackend::TopDialog() const {
  return stack_.empty() ? nullptr : &stack_.back()->dialog();
}

wxTopLevelWindow* WxBackend::WindowOf(const Dialog& dialog) const {
  for (auto* window : stack_) {
    if (&window->dialog() == &dialog) return window->top();
  }
  return nullptr;
}

wxWindow* WxBackend::ControlWindow(const Dialog& dialog, int controlId) const {
  for (auto* window : stack_) {
    if (&window->dialog() == &dialog) return window->Widget(controlId);
  }
  return nullptr;
}

wxWindow* WxBackend::ControlWindowAt(const Dialog& dialog, int index) const {
  for (auto* window : stack_) {
    if (&window->dialog() == &dialog) return window->WidgetAt(index);
  }
  return nullptr;
}

int WxBackend::MenuItemId(const Dialog& dialog, int command) const {
  for (auto* window : stack_) {
    if (&window->dialog() == &dialog) return window->MenuItemId(command);
  }
  return -1;
}

namespace {
std::optional<Rect> ScreenRectOf(GtkWidget* widget) {
  if (!widget || !gtk_widget_get_mapped(widget)) return std::nullopt;
  GdkWindow* window = gtk_widget_get_window(widget);
  if (!window) return std::nullopt;
  int originX = 0;
  int originY = 0;
  gdk_window_get_origin(window, &originX, &originY);
  GtkAllocation allocation;
  gtk_widget_get_allocation(widget, &allocation);
  if (gtk_widget_get_has_window(widget)) {
    // A widget with its own window is allocated in its parent's coordinates.
    int x = 0;
    int y = 0;
    gdk_window_get_position(window, &x, &y);
    originX -= x;
    originY -= y;
  }
  return Rect{originX + allocation.x, originY + allocation.y, allocation.width, allocation.height};
}
}  // namespace

std::optional<Rect> WxBackend::MenuTitleOnScreen(const Dialog& dialog, int position) const {
  auto* frame = dynamic_cast<wxFrame*>(WindowOf(dialog));
  if (!frame || !frame->GetMenuBar()) return std::nullopt;
  GtkWidget* bar = frame->GetMenuBar()->GetHandle();
  GList* children = gtk_container_get_children(GTK_CONTAINER(bar));
  GtkWidget* item = static_cast<GtkWidget*>(g_list_nth_data(children, position));
  g_list_free(children);
  return ScreenRectOf(item);
}

std::optional<Rect> WxBackend::MenuEntryOnScreen(const Dialog& dialog, int command) const {
  auto* frame = dynamic_cast<wxFrame*>(WindowOf(dialog));
  int wxId = MenuItemId(dialog, command);
  if (!frame || !frame->GetMenuBar() || wxId == wxID_NONE) return std::nullopt;
  wxMenuItem* entry = frame->GetMenuBar()->FindItem(wxId);
  return entry ? ScreenRectOf(entry->GetMenuItem()) : std::nullopt;
}

bool WxBackend::SaveScreenshot(const Dialog& dialog, const std::string& path) const {
  wxTopLevelWindow* window = WindowOf(dialog);
  if (!window) return false;
  // The window draws itself into an image, menu bar included, as it draws on screen.
  GtkWidget* widget = window->GetHandle();
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  gtk_widget_draw(widget, cairo);
  cairo_destroy(cairo);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

int WxBackend::RunModal(Dialog& dialog) {
  InstallCompactStyle();
  pendingResults_[&dialog] = IDCANCEL;
  dialog.BeginRun();
  dialog.OnInitDialog();  // on the model, before any window exists
  int result = pendingResults_[&dialog];
  if (dialog.IsOpen()) {
    DialogWindow* window = new DialogWindow(*this, dialog, TopWindow());
    stack_.push_back(window);
    dialog.SetView(window);
    window->Run();
    dialog.SetView(nullptr);
    stack_.pop_back();
    delete window;
    result = pendingResults_[&dialog];
  }
  dialog.MarkClosed();
  pendingResults_.erase(&dialog);
  return result;
}

void WxBackend::EndModal(Dialog& dialog, int result) {
  pendingResults_[&dialog] = result;
  for (auto* window : stack_) {
    if (&window->dialog() == &dialog) window->End(result);
  }
}

int WxBackend::ShowMessageBox(const MessageBoxRequest& request) {
  long style = request.buttons == MessageButtons::YesNo ? wxYES_NO : wxOK;
  switch (request.icon) {
    case MessageIcon::Error:
      style |= wxICON_ERROR;
      break;
    case MessageIcon::Warning:
      style |= wxICON_WARNING;
      break;
    case MessageIcon::Question:
      style |= wxICON_QUESTION;
      break;
    case MessageIcon::None:
      style |= wxICON_NONE;
      break;
  }
  wxMessageDialog box(TopWindow(), ToWx(request.text), ToWx(request.caption), style);
  box.SetYesNoLabels(ToWx("Áno"), ToWx("Nie"));
  box.SetOKLabel(ToWx("OK"));
  int answer = box.ShowModal();
  if (answer == wxID_YES) return IDYES;
  if (answer == wxID_NO) return IDNO;
  return IDOK;
}

std::optional<std::string> WxBackend::ShowFileDialog(const FileDialogRequest& request) {
  wxString wildcard;
  for (const auto& entry : ParseFilter(request.filter)) {
    if (!wildcard.empty()) wildcard += "|";
    wildcard += ToWx(entry.title) + "|" + ToWx(entry.pattern);
  }
  const std::string title = request.open ? "Otvoriť" : "Uložiť ako";
  long style = request.open ? wxFD_OPEN : wxFD_SAVE;
  if (request.open && request.fileMustExist) style |= wxFD_FILE_MUST_EXIST;
  std::string proposed = request.proposedName;
  while (true) {
    wxFileDialog dialog(TopWindow(), ToWx(title), wxEmptyString, ToWx(proposed), wildcard, style);
    fileDialogOpen_ = true;
    const int answer = dialog.ShowModal();
    fileDialogOpen_ = false;
    if (answer != wxID_OK) return std::nullopt;
    // GTK leaves a name typed without extension as it is; the extension is ours to add.
    std::string path = WithDefaultExtension(FromWx(dialog.GetPath()), request.defaultExtension);
    if (!request.open && request.overwritePrompt && std::filesystem::exists(path)) {
      std::string name = std::filesystem::path(path).filename().string();
      MessageBoxRequest question{name + " už existuje.\nChcete ho nahradiť?", title,
                                 MessageIcon::Warning, MessageButtons::YesNo};
      if (ShowMessageBox(question) != IDYES) {
        proposed = name;
        continue;
      }
    }
    return path;
  }
}

void WxBackend::ExitProcess(int status) {
  std::exit(status);
}

}  // namespace tk::wx
