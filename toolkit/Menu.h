#pragma once
// A menu as the program sees it: the menu bar of a dialog, its popups and the popups the
// program builds at run time. Backends only mirror it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Template.h"

namespace tk {

class Menu;
using MenuPtr = std::shared_ptr<Menu>;

class Menu {
 public:
  struct Item {
    MenuItemTemplate::Kind kind = MenuItemTemplate::Kind::Command;
    std::string text;
    int command = 0;  // 0 for separators, -1 for popups
    bool enabled = true;
    bool radioMark = false;
    MenuPtr popup;
    std::string shortcut;  // as MenuItemTemplate's
    std::string accessKey;
  };

  static MenuPtr CreatePopup() { return std::make_shared<Menu>(); }
  static MenuPtr FromTemplate(const MenuTemplate& menu);

  void AppendCommand(int command, std::string text);
  void AppendSeparator();
  void AppendPopup(MenuPtr popup, std::string text);
  // Before the item at `position` (at the end when there is none).
  void InsertPopup(int position, MenuPtr popup, std::string text);
  // Removes every item; for popups the program fills anew, as a list of recent files.
  void Clear();
  // Counts the changes of the items' number and order in this menu and every popup below it,
  // so that a backend knows when to build its mirror anew.
  unsigned StructureRevision() const { return structureRevision_; }

  int Count() const { return static_cast<int>(items_.size()); }
  const Item& At(int position) const { return items_.at(position); }
  // The command id at a position: 0 for a separator, -1 for a popup or a position outside.
  int ItemId(int position) const;
  std::string ItemText(int position) const;
  MenuPtr SubMenu(int position) const;

  // These search this menu and every popup below it; false when the command is not there.
  bool EnableCommand(int command, bool enable);
  std::optional<bool> IsCommandEnabled(int command) const;
  // Puts the radio mark on `command` and clears it from the other commands with ids from
  // first to last in the same popup.
  bool CheckRadioItem(int first, int last, int command);
  std::optional<bool> HasRadioMark(int command) const;
  // Finds a command by its text path, for tests and the wx backend's input simulation.
  void ForEachCommand(const std::function<void(const Item&)>& visit) const;

  // Set by a backend that shows this menu; told after every change.
  std::function<void()> onChanged;

 private:
  Item* FindCommand(int command);
  const Item* FindCommand(int command) const;
  Menu* FindMenuOf(int command);
  void Changed(bool structural = false);

  std::vector<Item> items_;
  Menu* parent_ = nullptr;
  unsigned structureRevision_ = 0;
};

}  // namespace tk
