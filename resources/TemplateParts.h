#pragma once
// Builders of template controls, shared by the files that define the dialog templates: here
// and beside each dialog that has its own (dialogs/, races/ui/, classes/ui/).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/Translate.h"
#include "toolkit/Template.h"

namespace quelmar::resources::parts {

using tk::ControlKind;
using tk::ControlTemplate;
using tk::DialogTemplate;
using tk::kNoId;
using tk::TextAlign;

// Sets only these members; alignment, group start, disabled state and spoken name keep the
// defaults of ControlTemplate until another builder sets them.
inline ControlTemplate Control(int id, ControlKind kind, std::string text, int x, int y, int w,
                               int h, std::vector<std::string> items = {}) {
  ControlTemplate control;
  control.id = id;
  control.kind = kind;
  control.text = std::move(text);
  control.rect = {x, y, w, h};
  control.items = std::move(items);
  return control;
}

inline ControlTemplate Disabled(ControlTemplate control) {
  control.disabled = true;
  return control;
}

inline ControlTemplate Group(std::string text, int x, int y, int w, int h) {
  return Control(kNoId, ControlKind::GroupBox, std::move(text), x, y, w, h);
}

inline ControlTemplate Label(std::string text, int x, int y, int w, int h, TextAlign align) {
  ControlTemplate control = Control(kNoId, ControlKind::StaticText, std::move(text), x, y, w, h);
  control.align = align;
  return control;
}

// Without items the list starts empty. Callers pass an h far above the distance between rows, such
// as 100 for rows 14 apart, so it is not the height of the closed box.
inline ControlTemplate List(int id, int x, int y, int w, int h,
                            std::vector<std::string> items = {}) {
  return Control(id, ControlKind::DropDownList, "", x, y, w, h, std::move(items));
}

inline ControlTemplate Radio(int id, std::string text, int x, int y, int w, int h,
                             bool groupStart) {
  ControlTemplate control = Control(id, ControlKind::RadioButton, std::move(text), x, y, w, h);
  control.groupStart = groupStart;
  return control;
}

// A control whose label or group box does not say what it is (toolkit/AccessibleNames.h).
inline ControlTemplate Named(std::string accessibleName, ControlTemplate control) {
  control.accessibleName = std::move(accessibleName);
  return control;
}

// "1" to "25" and the like.
inline std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> items;
  for (int i = from; i <= to; ++i) items.push_back(std::to_string(i));
  return items;
}

// The vocabulary's words as a list shows them, in the program's language.
template <std::size_t N>
std::vector<std::string> Items(const std::array<std::string_view, N>& names) {
  std::vector<std::string> items;
  for (std::string_view name : names) items.push_back(_(name));
  return items;
}

}  // namespace quelmar::resources::parts
