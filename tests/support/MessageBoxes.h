#pragma once
// One line per message box, so a test compares text, caption, icon and buttons at once.

#include <string>

#include "core/Vocabulary.h"
#include "toolkit/Backend.h"
#include "toolkit/Services.h"

namespace quelmar::fixtures {

// The program's caption in Slovak, its source language.
inline constexpr const char* kProgramCaption = "Quelmar v 1.4";

inline std::string Describe(const tk::MessageBoxRequest& box) {
  return box.text + " | " + box.caption + " | icon " + std::to_string(static_cast<int>(box.icon)) +
         " | buttons " + std::to_string(static_cast<int>(box.buttons));
}

inline std::string Describe(std::string text, std::string caption, tk::MessageIcon icon,
                            tk::MessageButtons buttons) {
  return Describe(tk::MessageBoxRequest{
      .text = std::move(text), .caption = std::move(caption), .icon = icon, .buttons = buttons});
}

// The program's own boxes and the prompts of its dialogs' refused edits carry its title.
inline std::string ErrorBox(const std::string& text) {
  return Describe(text, kProgramCaption, tk::MessageIcon::Error, tk::MessageButtons::Ok);
}

inline std::string WarningBox(const std::string& text) {
  return Describe(text, kProgramCaption, tk::MessageIcon::Warning,
                  tk::MessageButtons::Ok);
}

inline std::string PromptBox(const std::string& text) {
  return Describe(text, kProgramCaption, tk::MessageIcon::Warning,
                  tk::MessageButtons::Ok);
}

}  // namespace quelmar::fixtures
