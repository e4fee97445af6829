#pragma once
// Dialog 162: one row of a class's magic-energy table, the values of levels 1 to 36. The
// class editor fills it, names it and decides whether the first five levels are locked.

#include <string>

#include "classes/ClassRules.h"
#include "toolkit/Dialog.h"

namespace quelmar {

class MagicEnergyDialog : public tk::Dialog {
 public:
  MagicEnergyDialog();

  bool OnInitDialog() override;
  void DoDataExchange(tk::DataExchange& dx) override;
  void OnConfirmMagicEnergy();

  MagicRow values{};           // read by the caller only after the OK result
  std::string title;           // the caption while it is open
  bool lockFirstFive = false;  // levels 1 to 5 shown but not editable
};

}  // namespace quelmar
