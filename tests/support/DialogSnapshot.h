#pragma once
// Everything the controls of a dialog show, one line each, so a test sees at once whether
// anything changed.

#include <string>
#include <vector>

#include "toolkit/Dialog.h"

namespace quelmar::fixtures {

inline std::vector<std::string> Shown(const tk::Dialog& dialog) {
  std::vector<std::string> shown;
  for (const tk::ControlState& c : dialog.Controls()) {
    if (c.id() == tk::kNoId) continue;
    shown.push_back(std::to_string(c.id()) + " \"" + c.text + "\" " + std::to_string(c.selection) +
                    (c.checked ? " checked" : "") + (c.enabled ? "" : " disabled"));
  }
  return shown;
}

}  // namespace quelmar::fixtures
