#pragma once
// Moving values between a dialog's members and its controls, in the order its
// DoDataExchange binds them, with the checks that refuse bad input.

#include <string>

#include "toolkit/Template.h"

namespace tk {

class Dialog;

class DataExchange {
 public:
  DataExchange(Dialog& dialog, bool saveAndValidate) : dialog_(dialog), saving_(saveAndValidate) {}
  bool saving() const { return saving_; }
  Dialog& dialog() { return dialog_; }

  // Shows the prompt, puts the focus into the control bound last and stops the exchange.
  [[noreturn]] void Fail(const std::string& prompt);

  int lastControl = kNoId;

 private:
  Dialog& dialog_;
  bool saving_;
};

void DDX_Text(DataExchange& dx, int id, std::string& value);
void DDX_Text(DataExchange& dx, int id, int& value);
void DDX_CBIndex(DataExchange& dx, int id, int& index);  // -1: no selection
void DDV_MaxChars(DataExchange& dx, const std::string& value, int count);
void DDV_MinMaxInt(DataExchange& dx, int value, int minValue, int maxValue);

// The prompts of the checks above.
std::string PromptInteger();
std::string PromptIntegerRange(int minValue, int maxValue);
std::string PromptMaxChars(int count);

}  // namespace tk
