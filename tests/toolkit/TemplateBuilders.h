#pragma once
// Small dialog templates for the toolkit's own tests: a control of a kind, with items.

#include <string>
#include <utility>
#include <vector>

#include "toolkit/Template.h"

namespace tk::testing {

inline ControlTemplate Control(int id, ControlKind kind, std::vector<std::string> items = {}) {
  ControlTemplate control;
  control.id = id;
  control.kind = kind;
  control.items = std::move(items);
  return control;
}

inline ControlTemplate Radio(int id, bool groupStart) {
  ControlTemplate control = Control(id, ControlKind::RadioButton);
  control.groupStart = groupStart;
  return control;
}

}  // namespace tk::testing
