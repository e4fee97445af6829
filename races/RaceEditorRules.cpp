/*
 * Converts a race to and from the list positions and edit values of the race editor, and decides
 * whether it may be saved. FieldsFromRace marks a value its list lacks with -1; RaceSaveRefusal
 * must find no such mark and no broken rule before RaceEditorFileBytes turns the fields into file
 * bytes, because the conversion back does not check them itself.
 */
#include "races/RaceEditorRules.h"

#include <algorithm>

namespace quelmar {
namespace {

// The texts of the rules; those of each attribute indexed by Attribute.
constexpr std::string_view kNoName = "Každá rasa musí mať názov";
constexpr std::array<std::string_view, kAttributeCount> kMinAboveMax = {
    "Minimálna sila je väčšia ako maximálna", "Minimálna obratnosť je väčšia ako maximálna",
    "Minimálna odolnosť je väčšia ako maximálna", "Minimálna inteligencia je väčšia ako maximálna",
    "Minimálna charizma je väčšia ako maximálna"};
constexpr std::string_view kAlignmentOrder =
    "Presvedčenie sa udáva od najlepšieho (ZkD) po najhoršie (ZkZ)";
constexpr std::string_view kWeightMinAboveMax = "Minimálna váha je väčšia ako maximálna";
constexpr std::string_view kHeightMinAboveMax = "Minimálna výška je väčšia ako maximálna";
constexpr std::string_view kWidthNotFives = "Rozdiel max a min musí byť násobok 5-tich";
constexpr std::string_view kBodyNotFives = "Veľkost výšky/váhy, musí byť delitelná 5-timi";
constexpr std::string_view kConstantStrength =
    "Pri konštantnej sile, musí byť konštantná aj výška/váha";
constexpr std::string_view kConstantConstitution =
    "Pri konštantnej sile, musí byť konštantná aj váha";

// The index of `value` in a list whose item i stands for i + offset; -1 when no item does.
int IndexOf(int value, int offset, int count) {
  // Widened first, so that no int value can overflow the subtraction. Attribute 6 with offset 1
  // gives position 5, correction -7 with offset -7 gives 0, and movement 25 in a list of 19 gives
  // -1.
  const long long index = static_cast<long long>(value) - offset;
  return index >= 0 && index < count ? static_cast<int>(index) : -1;
}

bool MultipleOfFive(int value) {
  return value % 5 == 0;
}

}  // namespace

// Only the first message is returned, so the order of the checks decides what the user sees.
// Minimum against maximum comes before the multiples of five, so those differences are never
// negative here.
std::optional<std::string_view> FirstBrokenRaceRule(const RaceEditorFields& f) {
  if (f.name.empty()) return kNoName;
  for (const int a : kFileAttributeOrder) {
    if (f.minIndex[a] > f.maxIndex[a]) return kMinAboveMax[a];
  }
  for (size_t row = 0; row + 1 < f.alignmentIndex.size(); ++row) {
    // Equal neighbours are allowed; only a step back towards a better alignment breaks the rule.
    if (f.alignmentIndex[row] > f.alignmentIndex[row + 1]) return kAlignmentOrder;
  }
  if (f.weightMin > f.weightMax) return kWeightMinAboveMax;
  if (f.heightMin > f.heightMax) return kHeightMinAboveMax;
  for (const int a : kFileAttributeOrder) {
    // Positions can stand in for values, as both lists start at 1: a range of 6 to 16 is held as 5
    // and 15, and the difference is 10 either way.
    if (!MultipleOfFive(f.maxIndex[a] - f.minIndex[a])) return kWidthNotFives;
  }
  for (const int value : {f.weightMin, f.heightMin, f.heightMax, f.weightMax}) {
    if (!MultipleOfFive(value)) return kBodyNotFives;
  }
  // A fixed strength asks for both weight and height to be fixed, a fixed constitution only for
  // the weight.
  const bool constantBody = f.weightMin == f.weightMax && f.heightMin == f.heightMax;
  if (f.minIndex[Strength] == f.maxIndex[Strength] && !constantBody) return kConstantStrength;
  if (f.minIndex[Constitution] == f.maxIndex[Constitution] && f.weightMin != f.weightMax) {
    return kConstantConstitution;
  }
  return std::nullopt;
}

std::optional<std::string> FirstListWithoutSelection(const RaceEditorFields& f) {
  for (int a = 0; a < kAttributeCount; ++a) {
    const std::string attribute(kAttributeLabels[a]);
    if (f.minIndex[a] < 0) return attribute + " od";
    if (f.maxIndex[a] < 0) return attribute + " do";
  }
  for (int a = 0; a < kAttributeCount; ++a) {
    if (f.correctionIndex[a] < 0) return "Oprava: " + std::string(kAttributeLabels[a]);
  }
  if (f.sizeIndex < 0) return "Veľkosť postavy";
  if (f.movementIndex < 0) return "Základná pohyblivosť";
  if (f.perceptionKind < 0) return "Bonus k postrehu na";
  // With no perception bonus the value list is not written to the file, so an empty selection
  // there does not block saving.
  if (PerceptionValueApplies(f) && f.perceptionValueIndex < 0) return "vo výške";
  for (size_t row = 0; row < f.alignmentIndex.size(); ++row) {
    // Rows count from 0 but rolls from 1, so row 0 is reported as roll 1.
    if (f.alignmentIndex[row] < 0) return "Presvedčenie pri hode " + std::to_string(row + 1);
  }
  return std::nullopt;
}

std::string ListWithoutSelectionMessage(const std::string& label) {
  return "V zozname \"" + label +
         "\" nie je vybraná žiadna položka (načítaný súbor obsahoval hodnotu, ktorú zoznam "
         "neponúka). Vyber položku a ulož znova, rasa sa neuložila.";
}

RaceEditorFields FieldsFromRace(const RaceRules& race, const RaceEditorFields& current) {
  RaceEditorFields f;
  f.name = race.name;
  for (int a = 0; a < kAttributeCount; ++a) {
    f.minIndex[a] = IndexOf(race.attributeMin[a], 1, kEditorAttributeValues);
    f.maxIndex[a] = IndexOf(race.attributeMax[a], 1, kEditorAttributeValues);
    f.correctionIndex[a] =
        IndexOf(race.attributeCorrection[a], -kEditorCorrectionOffset, kEditorCorrectionItems);
  }
  f.movementIndex = IndexOf(race.baseMovement, 1, kEditorMovementItems);
  for (size_t row = 0; row < f.alignmentIndex.size(); ++row) {
    f.alignmentIndex[row] = IndexOf(race.alignmentByRoll[row], 0, kAlignmentCount);
  }
  f.heightMin = race.heightMin;
  f.heightMax = race.heightMax;
  f.weightMin = race.weightMin;
  f.weightMax = race.weightMax;
  const auto size = std::find(kSizeClassCodes.begin(), kSizeClassCodes.end(), race.sizeClass);
  // The custom slot's initial "X" is not among the codes and ends up as -1, so the user has to
  // pick a size before saving.
  f.sizeIndex =
      size == kSizeClassCodes.end() ? -1 : static_cast<int>(size - kSizeClassCodes.begin());
  // The editor shows one kind of bonus, and objects win if a race has both. A non-zero bonus
  // outside 1 to 5, such as -2, keeps its kind but leaves the value list at -1.
  if (race.perceptionBonusObjects != 0) {
    f.perceptionKind = PerceptionObjects;
    f.perceptionValueIndex = IndexOf(race.perceptionBonusObjects, 1, kEditorPerceptionValues);
  } else if (race.perceptionBonusMechanisms != 0) {
    f.perceptionKind = PerceptionMechanisms;
    f.perceptionValueIndex = IndexOf(race.perceptionBonusMechanisms, 1, kEditorPerceptionValues);
  } else {
    f.perceptionKind = PerceptionNone;
    f.perceptionValueIndex = current.perceptionValueIndex;
  }
  f.notes = race.notes;
  return f;
}

// Undoes the offsets of FieldsFromRace: position 5 becomes attribute 6, and correction position 0
// becomes -7. A -1 would pass through as a plausible number, such as attribute 0, which is why
// selections must be checked first.
RaceRules RaceFromFields(const RaceEditorFields& f) {
  RaceRules race;
  race.name = f.name;
  for (int a = 0; a < kAttributeCount; ++a) {
    race.attributeMin[a] = f.minIndex[a] + 1;
    race.attributeMax[a] = f.maxIndex[a] + 1;
    race.attributeCorrection[a] = f.correctionIndex[a] - kEditorCorrectionOffset;
  }
  race.baseMovement = f.movementIndex + 1;
  race.alignmentByRoll = f.alignmentIndex;
  race.heightMin = f.heightMin;
  race.heightMax = f.heightMax;
  race.weightMin = f.weightMin;
  race.weightMax = f.weightMax;
  // Unlike the sums above, at() throws std::out_of_range for a position of -1.
  race.sizeClass = std::string(kSizeClassCodes.at(f.sizeIndex));
  const int bonus = f.perceptionValueIndex + 1;
  // The kind not chosen is set to 0, so the race never carries two bonuses.
  race.perceptionBonusObjects = f.perceptionKind == PerceptionObjects ? bonus : 0;
  race.perceptionBonusMechanisms = f.perceptionKind == PerceptionMechanisms ? bonus : 0;
  race.notes = f.notes;
  return race;
}

std::variant<std::string, UnencodableText> RaceEditorFileBytes(const RaceEditorFields& fields) {
  const RaceRules race = RaceFromFields(fields);
  ByteWriter writer;
  WriteRaceBody(writer, race, race.name, race.notes);
  if (!writer.ok()) return *writer.failure();
  return writer.bytes();
}

std::optional<std::string> RaceSaveRefusal(const RaceEditorFields& fields) {
  // Selections go first because -1 can satisfy the rules by accident: a minimum at -1 and a
  // maximum at 4 differ by five and would pass.
  if (auto label = FirstListWithoutSelection(fields)) return ListWithoutSelectionMessage(*label);
  if (auto broken = FirstBrokenRaceRule(fields)) return std::string(*broken);
  return std::nullopt;
}

}  // namespace quelmar
