/*
 * Builds a tree of menus from a template, edits it and searches it by command id. An item holds
 * its popup through a shared pointer, while the popup points back to its menu with a plain pointer
 * that InsertPopup sets and Clear resets. Searches run down the tree, depth first; changes are
 * reported upwards through Changed, so a listener on the menu bar also hears of a change deep in a
 * popup.
 */
#include "toolkit/Menu.h"

#include <algorithm>

namespace tk {

MenuPtr Menu::FromTemplate(const MenuTemplate& menu) {
  // A std::function rather than auto, because the lambda calls itself for nested popups.
  std::function<void(Menu&, const std::vector<MenuItemTemplate>&)> fill =
      [&](Menu& target, const std::vector<MenuItemTemplate>& items) {
        for (const auto& item : items) {
          switch (item.kind) {
            case MenuItemTemplate::Kind::Command:
              target.AppendCommand(item.command, item.text);
              target.items_.back().enabled = !item.greyed;
              target.items_.back().shortcut = item.shortcut;
              break;
            case MenuItemTemplate::Kind::Separator:
              target.AppendSeparator();
              break;
            case MenuItemTemplate::Kind::Popup: {
              auto popup = CreatePopup();
              // Filled before it is attached: the popup has no parent yet, so its own appends do
              // not climb, and the target counts one structural change for the whole popup.
              fill(*popup, item.children);
              target.AppendPopup(popup, item.text);
              target.items_.back().accessKey = item.accessKey;
              break;
            }
          }
        }
      };
  auto root = CreatePopup();
  fill(*root, menu.items);
  return root;
}

void Menu::AppendCommand(int command, std::string text) {
  items_.push_back(
      Item{MenuItemTemplate::Kind::Command, std::move(text), command, true, false, {}, {}, {}});
  Changed(true);
}

void Menu::AppendSeparator() {
  items_.push_back(Item{MenuItemTemplate::Kind::Separator, {}, 0, true, false, {}, {}, {}});
  Changed(true);
}

void Menu::AppendPopup(MenuPtr popup, std::string text) {
  InsertPopup(Count(), std::move(popup), std::move(text));
}

void Menu::InsertPopup(int position, MenuPtr popup, std::string text) {
  // The popup must not be null. It reports to one parent only, the menu it was last inserted into.
  popup->parent_ = this;
  // Positions outside the menu are pulled to its ends: with 4 items, -3 inserts at 0 and 9 at 4.
  const auto at = items_.begin() + std::clamp(position, 0, Count());
  items_.insert(
      at, Item{MenuItemTemplate::Kind::Popup, std::move(text), -1, true, false, popup, {}, {}});
  Changed(true);
}

void Menu::Clear() {
  for (auto& item : items_) {
    // Someone else may still hold the popup, and its later changes must not climb into this menu.
    if (item.popup) item.popup->parent_ = nullptr;
  }
  items_.clear();
  Changed(true);
}

int Menu::ItemId(int position) const {
  if (position < 0 || position >= Count()) return -1;
  return items_[position].command;
}

std::string Menu::ItemText(int position) const {
  if (position < 0 || position >= Count()) return {};
  return items_[position].text;
}

MenuPtr Menu::SubMenu(int position) const {
  if (position < 0 || position >= Count()) return nullptr;
  return items_[position].popup;
}

Menu::Item* Menu::FindCommand(int command) {
  return const_cast<Item*>(static_cast<const Menu*>(this)->FindCommand(command));
}

const Menu::Item* Menu::FindCommand(int command) const {
  for (const auto& item : items_) {
    // The kind is checked as well because separators carry 0 and popups -1 in the same field. Of
    // duplicate ids the first one met wins.
    if (item.kind == MenuItemTemplate::Kind::Command && item.command == command) return &item;
    if (item.popup) {
      if (const Item* found = item.popup->FindCommand(command)) return found;
    }
  }
  return nullptr;
}

// Walks as FindCommand does but returns the menu that directly holds the command, so that
// CheckRadioItem can reach its neighbours.
Menu* Menu::FindMenuOf(int command) {
  for (auto& item : items_) {
    if (item.kind == MenuItemTemplate::Kind::Command && item.command == command) return this;
    if (item.popup) {
      if (Menu* found = item.popup->FindMenuOf(command)) return found;
    }
  }
  return nullptr;
}

bool Menu::EnableCommand(int command, bool enable) {
  Item* item = FindCommand(command);
  if (!item) return false;
  if (item->enabled != enable) {
    item->enabled = enable;
    Changed();
  }
  return true;
}

std::optional<bool> Menu::IsCommandEnabled(int command) const {
  const Item* item = FindCommand(command);
  if (!item) return std::nullopt;
  return item->enabled;
}

bool Menu::CheckRadioItem(int first, int last, int command) {
  Menu* menu = FindMenuOf(command);
  if (!menu) return false;
  // With first 10, last 12 and command 11, items 10 and 12 lose the mark, 11 gets it and 20 keeps
  // what it had. The command is marked even if its id lies outside the range.
  for (auto& item : menu->items_) {
    if (item.kind != MenuItemTemplate::Kind::Command) continue;
    if (item.command == command) {
      item.radioMark = true;
    } else if (item.command >= first && item.command <= last) {
      item.radioMark = false;
    }
  }
  Changed();
  return true;
}

std::optional<bool> Menu::HasRadioMark(int command) const {
  const Item* item = FindCommand(command);
  if (!item) return std::nullopt;
  return item->radioMark;
}

void Menu::ForEachCommand(const std::function<void(const Item&)>& visit) const {
  for (const auto& item : items_) {
    if (item.kind == MenuItemTemplate::Kind::Command) visit(item);
    if (item.popup) item.popup->ForEachCommand(visit);
  }
}

void Menu::Changed(bool structural) {
  for (Menu* menu = this; menu; menu = menu->parent_) {
    // Raised before this menu's callback runs, so the callback already reads the new number.
    if (structural) ++menu->structureRevision_;
    if (menu->onChanged) menu->onChanged();
  }
}

}  // namespace tk
