#pragma once
// The dialogs in which the user brings dice rolled at the table or attribute values into a
// level-one generation, and picks the specialization on reaching level 6.

#include <array>
#include <string>

#include "character/GameState.h"
#include "character/Generation.h"
#include "toolkit/Dialog.h"

namespace quelmar {

// Dialog 133: the six-sided rolls each attribute asks for and a ten-sided alignment roll.
// Forgets its entries at every opening.
class RollEntryDialog : public tk::Dialog {
 public:
  RollEntryDialog();

  // The race and class of the generation in progress decide how many rolls are asked.
  void Prepare(const RaceRules& race, const ClassRules& rules, bool manualAlignment);

  bool OnInitDialog() override;
  void DoDataExchange(tk::DataExchange& dx) override;
  void OnOK() override;

  RollEntries rollEntries{};  // list indices: 0 = "nic", 1-6 = the roll
  int alignmentRoll = 0;      // d10 list index: the roll minus one

 private:
  std::array<int, kAttributeCount> rollCount_{};
  bool manualAlignment_ = true;
};

// Dialog 131: the five attribute values and the alignment, typed in directly. Keeps its
// choices from one opening to the next.
class AttributeEntryDialog : public tk::Dialog {
 public:
  AttributeEntryDialog();
  void DoDataExchange(tk::DataExchange& dx) override;

  std::array<int, kAttributeCount> enteredAttributes{};  // list indices: the value minus one
  int enteredAlignment = 0;
};

// Dialog 151: the two specializations of the hero's class, the first preselected.
class SpecializationDialog : public tk::Dialog {
 public:
  explicit SpecializationDialog(const GameState& state);
  bool OnInitDialog() override;
  void DoDataExchange(tk::DataExchange& dx) override;

  int choiceIndex = 0;

 private:
  const GameState& state_;
};

// "Niesu zadané všetky vlastnosti!(N. hod <attribute>)" for a missing roll.
std::string MissingRollMessage(int attribute, int roll);

}  // namespace quelmar
