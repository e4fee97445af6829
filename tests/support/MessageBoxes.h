#pragma once
// One line per message box, so a test compares text, caption, icon and buttons at once.

#include <string>

#include "toolkit/Backend.h"

namespace quelmar::fixtures {

inline std::string Describe(const tk::MessageBoxRequest& box) {
  return box.text + " | " + box.caption + " | icon " + std::to_string(static_cast<int>(box.icon)) +
         " | buttons " + std::to_string(static_cast<int>(box.buttons));
}

inline std::string Describe(std::string text, std::string caption, tk::MessageIcon icon,
                            tk::MessageButtons buttons) {
  return Describe(tk::MessageBoxRequest{
      .text = std::move(text), .caption = std::move(caption), .icon = icon, .buttons = buttons});
}

}  // namespace quelmar::fixtures
