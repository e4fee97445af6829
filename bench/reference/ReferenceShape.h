#pragma once
// What the bare reference window holds: as many controls of each kind as the main window, in
// the states the main window starts with (ticked, set, greyed: each state is a theme image of
// its own to load), and a menu bar of the same size. The start-up benchmark checks these
// against the main window's template and its first state, so the floor it measures against
// cannot drift away from the real window.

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
  // At start: one radio button set in each group, the rest clear.
  int radioGroups = 0;
  int checkedCheckBoxes = 0;  // the first ones
  // Greyed at start: the last ones of their kind (the radio buttons of the last group), but
  // the check boxes' first ones, ticked as the main window's greyed one is.
  int disabledPushButtons = 0;
  int disabledRadioButtons = 0;
  int disabledCheckBoxes = 0;
  int disabledDropDownLists = 0;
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
    .radioGroups = 2,
    .checkedCheckBoxes = 2,
    .disabledPushButtons = 2,
    .disabledRadioButtons = 3,
    .disabledCheckBoxes = 1,
    .disabledDropDownLists = 4,
};

}  // namespace bench
