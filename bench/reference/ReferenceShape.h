#pragma once
// What the bare reference window holds: as many controls of each kind as the main window and a
// menu bar of the same size. The start-up benchmark checks these against the main window's
// template, so the floor it measures against cannot drift away from the real window.

namespace bench {

struct WindowShape {
  int pushButtons = 0;  // the first one is the default button
  int radioButtons = 0;
  int checkBoxes = 0;
  int dropDownLists = 0;
  int edits = 0;
  int multiLineEdits = 0;  // read-only
  int groupBoxes = 0;
  int staticTexts = 0;
  int menuTitles = 0;
  int menuCommands = 0;  // without the name-database entries, which depend on data/
  bool operator==(const WindowShape&) const = default;
};

inline constexpr WindowShape kReferenceShape{
    .pushButtons = 8,
    .radioButtons = 6,
    .checkBoxes = 3,
    .dropDownLists = 8,
    .edits = 1,
    .multiLineEdits = 1,
    .groupBoxes = 7,
    .staticTexts = 0,
    .menuTitles = 3,
    .menuCommands = 17,
};

}  // namespace bench
