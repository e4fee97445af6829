#pragma once
// Level-one generation as plain rule functions: attribute ranges, the three creation methods,
// the derived values and the assembly of a new level-1 hero. No window code; the handler
// collects the user's choices (and runs the entry dialogs) and then calls these.

#include <array>
#include <string>
#include <string_view>

#include "character/GameState.h"
#include "classes/ClassRules.h"
#include "core/Hero.h"
#include "core/Random.h"
#include "races/RaceRules.h"

namespace quelmar {

// The range an attribute is rolled in for one race and class.
struct AttributeRange {
  int min = 0;
  int max = 0;
  bool isClassRange = false;  // the class sets this attribute's range itself
  int correction = 0;         // the race's correction when isClassRange, otherwise 0
  bool operator==(const AttributeRange&) const = default;
};

// The class sets a range for an attribute when neither of its bounds is -1.
bool IsClassRange(const ClassRules& rules, int attribute);
AttributeRange AttributeRangeFor(const RaceRules& race, const ClassRules& rules, int attribute);
// max - min; 0 for a damaged range whose maximum lies below its minimum.
int RangeWidth(const AttributeRange& range);
// Number of six-sided dice the attribute is rolled with: 1 to 4 for widths 5, 10, 15 and 20,
// none for any other width.
int RollCount(const AttributeRange& range);
int RollCount(const RaceRules& race, const ClassRules& rules, int attribute);

// Five attribute values in Attribute order and an alignment index (0-4 is a code; anything
// else means "no choice" and leaves the hero's alignment as it was).
struct AttributeChoice {
  std::array<int, kAttributeCount> attributes{};
  int alignmentIndex = -1;
  bool operator==(const AttributeChoice&) const = default;
};

// CreationMethod::Random. Five draws in Attribute order, then, only when manualAlignment is
// off, the d10 draw for the race's alignment table; with it on, alignmentIndex is taken.
AttributeChoice RollAttributes(const RaceRules& race, const ClassRules& rules, bool manualAlignment,
                               int alignmentIndex, Random& random);

// Per attribute (Attribute order) the four roll-list indices of the roll entry dialog:
// 0 = "nic" (counts 0), 1-6 = that roll.
using RollEntries = std::array<std::array<int, 4>, kAttributeCount>;

// CreationMethod::EnteredRolls. alignmentRoll is the d10 list index 0-9 (result + 1).
AttributeChoice AttributesFromRolls(const RaceRules& race, const ClassRules& rules,
                                    const RollEntries& rollEntries, int alignmentRoll,
                                    bool manualAlignment, int alignmentIndex);

// CreationMethod::EnteredAttributes. enteredAttributes are list indices 0-24 (value - 1),
// taken unchanged; enteredAlignment is the alignment index.
AttributeChoice AttributesFromEntries(const std::array<int, kAttributeCount>& enteredAttributes,
                                      int enteredAlignment);

// Bonuses, movement, carrying capacity, size class and the level-1 perception values, from the
// hero's attributes.
void ComputeDerivedValues(Hero& hero, const RaceRules& race, int classSlot);

// Highest roll of the class's hit die plus addend plus the Odolnosť bonus, at least 1.
int LevelOneHitPoints(const ClassRules& rules, const Hero& hero);

// Maximum magic energy at a level (1-36) from the class's table, or -1 for none.
int MagicEnergyAt(const ClassRules& rules, int classSlot, std::string_view specialization,
                  int level, const Hero& hero);

void ComputeProfiPoints(Hero& hero, int level);

struct HeightWeight {
  int height = 0;
  int weight = 0;
  bool operator==(const HeightWeight&) const = default;
};

// Height and weight placed within the race's ranges by Sila and Odolnosť.
HeightWeight ComputeHeightWeight(const RaceRules& race, const ClassRules& rules, int classSlot,
                                 const std::array<int, kAttributeCount>& attributes);

// The leading whole number of a height or weight list item ("180 c" gives 180); 0 when the
// text has none (also for an empty text, i.e. no item selected).
int LeadingNumber(std::string_view itemText);

// What the main window hands over once the attributes are settled.
struct LevelOneChoices {
  std::string name;
  int raceIndex = 0;
  int classIndex = 0;
  int genderIndex = 0;
  AttributeChoice attributes;
  bool adjustForGender = true;  // check box "Upraviť Vlastnosti"
  std::string heightItem;       // selected item texts of the manual lists, empty for none
  std::string weightItem;
};

// Replaces state.hero by the new level-1 hero. Only fields that generation sets change: an
// alignment index outside 0-4 keeps the old alignment, hit points above level 1 keep their
// old values, and the magic tables stay untouched for classes without magic energy.
void GenerateLevelOneHero(GameState& state, const LevelOneChoices& choices);

}  // namespace quelmar
