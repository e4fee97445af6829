/*
 * Builds a native wx menu bar from the dialog's menu model and sends the chosen entries back as
 * the program's command numbers. Build makes the whole bar, fills the map from wx ids to commands
 * and hooks Sync to the model's change callback. Sync then updates entries in place, or queues
 * another Build when that is not enough. OnMenu reads the same map, so the map has to match the
 * bar on the frame.
 */
#include "toolkit/wx/MenuMirror.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include <string>
#include <utility>

#include "toolkit/wx/WxText.h"

namespace tk::wx {
namespace {

// wx reads '&' as the mark of an access key and a tab as the start of a shortcut.
wxString Label(const std::string& text, const std::string& accessKey, const std::string& shortcut) {
  // With access key "B", the text "A & B" becomes "A && &B": a literal ampersand is doubled, and
  // only the first match of the key is marked.
  std::string label;
  bool marked = accessKey.empty();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!marked && text.compare(i, accessKey.size(), accessKey) == 0) {
      label += '&';
      marked = true;
    }
    if (text[i] == '&') label += '&';
    label += text[i] == '\t' ? ' ' : text[i];
  }
  if (!shortcut.empty()) label += "\t" + shortcut;
  return ToWx(label);
}

}  // namespace

MenuMirror::MenuMirror(wxFrame& frame, Dialog& dialog, std::function<void(int command)> onCommand)
    : frame_(frame), dialog_(dialog), onCommand_(std::move(onCommand)) {
  Build();
  frame_.Bind(wxEVT_MENU, &MenuMirror::OnMenu, this);
}

// A queued rebuild may outlive this object; it holds its own share of alive_ and returns when it
// finds false there.
MenuMirror::~MenuMirror() {
  *alive_ = false;
  frame_.Unbind(wxEVT_MENU, &MenuMirror::OnMenu, this);
  if (dialog_.MenuBar()) dialog_.MenuBar()->onChanged = nullptr;
}

int MenuMirror::WxIdOf(int command) const {
  // The map is keyed by wx id, so finding a command is a scan that returns the first match.
  for (const auto& [wxId, cmd] : commands_) {
    if (cmd == command) return wxId;
  }
  return wxID_NONE;
}

void MenuMirror::OnMenu(wxCommandEvent& event) {
  auto command = commands_.find(event.GetId());
  if (command != commands_.end()) onCommand_(command->second);
}

void MenuMirror::Build() {
  const MenuPtr& menu = dialog_.MenuBar();
  auto* bar = new wxMenuBar();
  // BuildMenu takes new ids for every entry, so those of the previous bar must go first.
  commands_.clear();
  for (int i = 0; i < menu->Count(); ++i) {
    if (MenuPtr popup = menu->SubMenu(i)) {
      bar->Append(BuildMenu(*popup), Label(menu->ItemText(i), menu->At(i).accessKey, {}));
    }
  }
  // The old bar is deleted only after the frame has let go of it; on the first build it is null.
  wxMenuBar* old = frame_.GetMenuBar();
  frame_.SetMenuBar(bar);
  delete old;
  builtRevision_ = menu->StructureRevision();
  menu->onChanged = [this] { Sync(); };
}

wxMenu* MenuMirror::BuildMenu(const Menu& menu) {
  auto* result = new wxMenu();
  bool radio = false;
  // One marked item makes every command of this menu a radio entry; submenus decide for
  // themselves.
  for (int i = 0; i < menu.Count(); ++i) radio = radio || menu.At(i).radioMark;
  for (int i = 0; i < menu.Count(); ++i) {
    const Menu::Item& item = menu.At(i);
    switch (item.kind) {
      case MenuItemTemplate::Kind::Separator:
        result->AppendSeparator();
        break;
      case MenuItemTemplate::Kind::Popup:
        result->AppendSubMenu(BuildMenu(*item.popup), Label(item.text, item.accessKey, {}));
        break;
      case MenuItemTemplate::Kind::Command: {
        // wx keeps window and menu ids below 32767; the program's commands go up to 32826.
        int wxId = wxWindow::NewControlId();
        commands_[wxId] = item.command;
        wxMenuItem* entry = result->Append(wxId, Label(item.text, {}, item.shortcut), wxEmptyString,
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
void MenuMirror::Sync() {
  wxMenuBar* bar = frame_.GetMenuBar();
  bool rebuild = dialog_.MenuBar()->StructureRevision() != builtRevision_;
  dialog_.MenuBar()->ForEachCommand([&](const Menu::Item& item) {
    int wxId = WxIdOf(item.command);
    wxMenuItem* entry = wxId == wxID_NONE ? nullptr : bar->FindItem(wxId);
    if (!entry) {
      rebuild = true;
      return;
    }
    if (entry->IsEnabled() != item.enabled) entry->Enable(item.enabled);
    // Checking one radio entry clears the others of its group, so no entry is unchecked here.
    if (item.radioMark && entry->IsCheckable() && !entry->IsChecked()) entry->Check(true);
    // An entry's kind is fixed when it is appended, so a mark on a plain entry needs a new bar.
    if (item.radioMark && !entry->IsCheckable()) rebuild = true;
  });
  // Several changes before the queued call runs share one rebuild, which reads the model as it is
  // by then.
  if (rebuild && !rebuildPending_) {
    rebuildPending_ = true;
    frame_.CallAfter([this, alive = alive_] {
      if (!*alive) return;
      rebuildPending_ = false;
      Build();
    });
  }
}

}  // namespace tk::wx
