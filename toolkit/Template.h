#pragma once
// Dialog and menu templates: what a window is made of, as data. Positions and sizes are in
// dialog units, which every backend converts through the dialog's font.

#include <string>
#include <vector>

namespace tk {

enum class ControlKind {
  PushButton,
  DefPushButton,
  RadioButton,
  CheckBox,
  DropDownList,
  Edit,        // one line
  DigitsEdit,  // one line, digits only
  ReadOnlyMultiLineEdit,
  MultiLineEdit,  // Enter starts a new line
  GroupBox,
  StaticText,
};

enum class TextAlign { Left, Right, Center };

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

inline constexpr int kNoId = -1;  // static texts and group boxes nobody addresses

struct ControlTemplate {
  int id = kNoId;
  ControlKind kind = ControlKind::StaticText;
  std::string text;
  Rect rect;
  std::vector<std::string> items;  // initial items of a drop-down list
  bool groupStart = false;         // first radio button of its group
  bool disabled = false;           // disabled when the dialog opens
  TextAlign align = TextAlign::Left;
  // What a screen reader calls it, where the label or group box it belongs to does not say it
  // (toolkit/AccessibleNames.h); empty for that default.
  std::string accessibleName;
};

struct MenuItemTemplate {
  enum class Kind { Command, Separator, Popup };
  Kind kind = Kind::Command;
  std::string text;
  int command = 0;
  bool greyed = false;
  std::vector<MenuItemTemplate> children;  // of a popup
  std::string shortcut{};   // of a command: "Ctrl+O", shown beside the text and taken anywhere
  std::string accessKey{};  // a letter of the text that, with Alt, opens a popup of the bar
};

struct MenuTemplate {
  int id = 0;
  std::vector<MenuItemTemplate> items;  // the popups of the menu bar
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct DialogStyle {
  bool modalFrame = true;
  bool systemMenu = true;  // carries the close box
  bool minimizeBox = false;
  // The user may resize it (and maximize it); the growing control takes what it gains or
  // loses, down to the smallest width, and every other control keeps its place.
  bool resizable = false;
};

struct DialogTemplate {
  int id = 0;
  std::string caption;
  int width = 0;
  int height = 0;
  std::string fontName = "MS Sans Serif";
  int fontPoints = 8;
  DialogStyle style;
  const MenuTemplate* menu = nullptr;  // no menu bar when null
  std::vector<ControlTemplate> controls;
  // Of a resizable dialog: the control that grows with it, and the smallest width it allows
  // (0: its width); it never becomes lower than its height.
  int growingControl = kNoId;
  int minimumWidth = 0;

  const ControlTemplate* Find(int controlId) const;
};

}  // namespace tk
