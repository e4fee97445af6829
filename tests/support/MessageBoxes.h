#pragma once
// One line per message box, so a test compares text, caption, icon and buttons at once.

#include <string>

#include "toolkit/Services.h"

namespace quelmar::fixtures {

inline std::string Describe(const tk::MessageBoxRequest& box) {
  return box.text + " | " + box.caption + " | icon " + std::to_string(static_cast<int>(box.icon)) +
         " | buttons " + std::to_string(static_cast<int>(box.buttons));
}

inline std::string Describe(std::string text, std::string caption, tk::MessageIcon icon,
                            tk::MessageButtons buttons) {
  return Describe(tk::MessageBoxRequest{std::move(text), std::move(caption), icon, buttons});
}

}  // namespace quelmar::fixtures
