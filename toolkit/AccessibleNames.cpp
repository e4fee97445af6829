/*
 * Works out a control's spoken name from the dialog template alone, trying the sources in a fixed
 * order and stopping at the first that applies. AccessibleName is the entry; the helpers above it
 * normalise texts and compare rectangles. Labels and group boxes are found purely by their
 * position, so moving a control in a template can change its name.
 */
#include "toolkit/AccessibleNames.h"

#include <algorithm>
#include <vector>

namespace tk {
namespace {

// Runs of blanks as one, none at the ends, and no closing colon: "Sila:" is read "Sila".
std::string Spoken(const std::string& text) {
  std::string spoken;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (!blank) {
      spoken += c;
    } else if (!spoken.empty() && spoken.back() != ' ') {
      spoken += ' ';
    }
  }
  while (!spoken.empty() && (spoken.back() == ' ' || spoken.back() == ':')) spoken.pop_back();
  return spoken;
}

bool HasOwnText(ControlKind kind) {
  switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
    case ControlKind::GroupBox:
    case ControlKind::StaticText:
      return true;
    default:
      return false;
  }
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// The line a control stands on: its first line. A drop-down list's rectangle is that of the
// opened list, and a multi-line edit has its label above it or its group box around it.
Rect LineOf(const ControlTemplate& control) {
  // Taller rectangles are cut to this height: one at y 20 that is 60 high counts as 20 to 34, so
  // labels further down do not match it.
  constexpr int kLineHeight = 14;
  Rect line = control.rect;
  line.height = std::min(line.height, kLineHeight);
  return line;
}

// The spans must overlap, not just touch: a label from 10 to 18 is on the line from 8 to 22, one
// from 0 to 8 is not.
bool SameLine(const Rect& a, const Rect& b) {
  return a.y < b.y + b.height && b.y < a.y + a.height;
}

// The smallest group box that holds the control.
const ControlTemplate* GroupOf(const DialogTemplate& dialog, const ControlTemplate& control) {
  const ControlTemplate* group = nullptr;
  for (const ControlTemplate& candidate : dialog.controls) {
    if (candidate.kind != ControlKind::GroupBox || &candidate == &control) continue;
    if (!Contains(candidate.rect, LineOf(control))) continue;
    // On equal areas the box that comes first in the template stays.
    if (!group ||
        candidate.rect.width * candidate.rect.height < group->rect.width * group->rect.height) {
      group = &candidate;
    }
  }
  return group;
}

}  // namespace

bool IsInteractive(ControlKind kind) {
  return kind != ControlKind::GroupBox && kind != ControlKind::StaticText;
}

std::string AccessibleName(const DialogTemplate& dialog, std::size_t index) {
  const ControlTemplate& control = dialog.controls.at(index);
  if (!control.accessibleName.empty()) return control.accessibleName;
  // An empty text ends the search too: such a control gets an empty name, never a label's.
  if (HasOwnText(control.kind)) return Spoken(control.text);

  const Rect line = LineOf(control);
  std::vector<const ControlTemplate*> labels;
  for (const ControlTemplate& label : dialog.controls) {
    if (label.kind != ControlKind::StaticText || Spoken(label.text).empty()) continue;
    if (SameLine(label.rect, line) && label.rect.x + label.rect.width <= line.x) {
      labels.push_back(&label);
    }
  }
  std::sort(labels.begin(), labels.end(), [](const ControlTemplate* a, const ControlTemplate* b) {
    return a->rect.x < b->rect.x;
  });
  const ControlTemplate* group = GroupOf(dialog, control);
  const std::string groupName = group ? Spoken(group->text) : "";
  if (labels.empty()) return groupName;

  // Of three or more labels only the leftmost and the nearest are read. With a single label both
  // are the same, and the comparison below keeps it from being said twice.
  std::string name = Spoken(labels.front()->text);
  const std::string nearest = Spoken(labels.back()->text);
  if (nearest != name) name += " " + nearest;
  if (group && !groupName.empty() && !Contains(group->rect, labels.front()->rect)) {
    name += ", " + groupName;
  }
  return name;
}

}  // namespace tk
