/*
 * Finds the first control with an id; kNoId never matches, even where controls carry it.
 */
#include "toolkit/Template.h"

namespace tk {

const ControlTemplate* DialogTemplate::Find(int controlId) const {
  for (const auto& control : controls) {
    if (control.id == controlId && controlId != kNoId) return &control;
  }
  return nullptr;
}

}  // namespace tk
