/*
 * Converts a race to and from the positions of the editor's lists and decides whether it may be
 * saved. FieldsFromRace marks a value that no list item stands for with -1. RaceSaveRefusal turns
 * such a -1 into a message before the range rules look at the fields, and RaceFromFields relies on
 * that check having passed. RaceEditorFileBytes goes through RaceFromFields and does not check
 * again, so the caller has to ask for a refusal first.
 */
#include "races/RaceEditorRules.h"

#include <algorithm>

#include "i18n/Translate.h"

namespace quelmar {
namespace {

// The index of `value` in a list whose item i stands for i + offset; -1 when no item does.
int IndexOf(int value, int offset, int count) {
  // Widened before the subtraction so an extreme value cannot overflow. With offset 1 and count
  // 21, the value 21 gives position 20, while 22 gives 21 and therefore -1.
  const long long index = static_cast<long long>(value) - offset;
  return index >= 0 && index < count ? static_cast<int>(index) : -1;
}

bool MultipleOfFive(int value) {
  // Zero counts as a multiple, so a range with equal ends passes.
  return value % 5 == 0;
}

// The texts of the rules; those of each attribute indexed by Attribute.
constexpr std::string_view kNoName = N_("Každá rasa musí mať názov");
constexpr std::array<std::string_view, kAttributeCount> kMinAboveMax = {
    N_("Minimálna sila je väčšia ako maximálna"), N_("Minimálna obratnosť je väčšia ako maximálna"),
    N_("Minimálna odolnosť je väčšia ako maximálna"),
    N_("Minimálna inteligencia je väčšia ako maximálna"),
    N_("Minimálna charizma je väčšia ako maximálna")};
constexpr std::string_view kAlignmentOrder =
    N_("Presvedčenie sa udáva od najlepšieho (ZkD) po najhoršie (ZkZ)");
constexpr std::string_view kWeightMinAboveMax = N_("Minimálna váha je väčšia ako maximálna");
constexpr std::string_view kHeightMinAboveMax = N_("Minimálna výška je väčšia ako maximálna");
constexpr std::string_view kWidthNotFives = N_("Rozdiel max a min musí byť násobok 5-tich");
constexpr std::string_view kBodyNotFives = N_("Veľkost výšky/váhy, musí byť delitelná 5-timi");
constexpr std::string_view kConstantStrength =
    N_("Pri konštantnej sile, musí byť konštantná aj výška/váha");
constexpr std::string_view kConstantConstitution =
    // TRANSLATORS: the check is of a constant Odolnosť, but the text has always named Sila.
    N_("Pri konštantnej sile, musí byť konštantná aj váha");

// The broken rule of the fields, untranslated; none when they keep every rule.
std::optional<std::string_view> BrokenRule(const RaceEditorFields& f) {
  if (f.name.empty()) return kNoName;
  // The walk order decides which attribute is reported when several ranges are reversed.
  for (const int a : kFileAttributeOrder) {
    if (f.minIndex[a] > f.maxIndex[a]) return kMinAboveMax[a];
  }
  // Neighbours may be equal but must not fall: codes 0, 0, 1 pass, while 2 followed by 1 is
  // refused.
  for (size_t row = 0; row + 1 < f.alignmentIndex.size(); ++row) {
    if (f.alignmentIndex[row] > f.alignmentIndex[row + 1]) return kAlignmentOrder;
  }
  if (f.weightMin > f.weightMax) return kWeightMinAboveMax;
  if (f.heightMin > f.heightMax) return kHeightMinAboveMax;
  for (const int a : kFileAttributeOrder) {
    // Both positions lie one below their values, so their difference is the width itself: 6 to 16
    // is 15 - 5 = 10 and passes, 6 to 15 is 9 and does not.
    if (!MultipleOfFive(f.maxIndex[a] - f.minIndex[a])) return kWidthNotFives;
  }
  // Here the ends count, not the width: 163 to 178 is refused although it is 15 wide.
  for (const int value : {f.weightMin, f.heightMin, f.heightMax, f.weightMax}) {
    if (!MultipleOfFive(value)) return kBodyNotFives;
  }
  // A constant strength needs both height and weight fixed; a constant constitution, checked after
  // it, needs only the weight.
  const bool constantBody = f.weightMin == f.weightMax && f.heightMin == f.heightMax;
  if (f.minIndex[Strength] == f.maxIndex[Strength] && !constantBody) return kConstantStrength;
  if (f.minIndex[Constitution] == f.maxIndex[Constitution] && f.weightMin != f.weightMax) {
    return kConstantConstitution;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FirstBrokenRaceRule(const RaceEditorFields& fields) {
  // The rule texts are only marked for translation above; the lookup happens here, on each call.
  if (auto broken = BrokenRule(fields)) return _(*broken);
  return std::nullopt;
}

std::optional<std::string> FirstListWithoutSelection(const RaceEditorFields& f) {
  for (int a = 0; a < kAttributeCount; ++a) {
    const std::string attribute = _(kAttributeLabels[a]);
    // TRANSLATORS: the list of an attribute's lowest value, e.g. "Sila od".
    if (f.minIndex[a] < 0) return i18n::Format(_("%s od"), {attribute});
    // TRANSLATORS: the list of an attribute's highest value, e.g. "Sila do".
    if (f.maxIndex[a] < 0) return i18n::Format(_("%s do"), {attribute});
  }
  // A separate loop, so a missing bound of any attribute is named before a missing correction.
  for (int a = 0; a < kAttributeCount; ++a) {
    // TRANSLATORS: the list of the race's correction of an attribute, e.g. "Oprava: Sila".
    if (f.correctionIndex[a] < 0) return i18n::Format(_("Oprava: %s"), {_(kAttributeLabels[a])});
  }
  if (f.sizeIndex < 0) return _("Veľkosť postavy");
  if (f.movementIndex < 0) return _("Základná pohyblivosť");
  // Must precede the value list's check, because PerceptionValueApplies is also true for a kind of
  // -1.
  if (f.perceptionKind < 0) return _("Bonus k postrehu na");
  // TRANSLATORS: the list of the perception bonus's amount, after "Bonus k postrehu na".
  if (PerceptionValueApplies(f) && f.perceptionValueIndex < 0) return _("vo výške");
  for (size_t row = 0; row < f.alignmentIndex.size(); ++row) {
    if (f.alignmentIndex[row] < 0) {
      // TRANSLATORS: the list of the alignment for one result of a d10 roll, 1 to 10.
      return i18n::Format(_("Presvedčenie pri hode %s"), {std::to_string(row + 1)});
    }
  }
  return std::nullopt;
}

std::string ListWithoutSelectionMessage(const std::string& label) {
  return i18n::Format(_("V zozname \"%s\" nie je vybraná žiadna položka (načítaný súbor obsahoval "
                        "hodnotu, ktorú zoznam neponúka). Vyber položku a ulož znova, rasa sa "
                        "neuložila."),
                      {label});
}

RaceEditorFields FieldsFromRace(const RaceRules& race, const RaceEditorFields& current) {
  RaceEditorFields f;
  f.name = race.name;
  for (int a = 0; a < kAttributeCount; ++a) {
    f.minIndex[a] = IndexOf(race.attributeMin[a], 1, kEditorAttributeValues);
    f.maxIndex[a] = IndexOf(race.attributeMax[a], 1, kEditorAttributeValues);
    // The negated offset moves -7 to position 0 and +7 to 14; a hand-made +9 gives 16, outside the
    // 15 items, and so -1.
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
  // A class outside the six codes, such as the unset "X", becomes -1, and a save is then refused
  // with the name of the size list.
  const auto size = std::find(kSizeClassCodes.begin(), kSizeClassCodes.end(), race.sizeClass);
  f.sizeIndex =
      size == kSizeClassCodes.end() ? -1 : static_cast<int>(size - kSizeClassCodes.begin());
  // Compared with zero rather than tested for being positive: a bonus of -3 still selects its kind
  // and leaves just the value list without a selection.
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

RaceRules RaceFromFields(const RaceEditorFields& f) {
  RaceRules race;
  race.name = f.name;
  for (int a = 0; a < kAttributeCount; ++a) {
    // The reverse of IndexOf. A position of -1 would quietly become the value 0 here, so missing
    // selections must be caught beforehand.
    race.attributeMin[a] = f.minIndex[a] + 1;
    race.attributeMax[a] = f.maxIndex[a] + 1;
    race.attributeCorrection[a] = f.correctionIndex[a] - kEditorCorrectionOffset;
  }
  race.baseMovement = f.movementIndex + 1;
  // Copied without a shift, since an alignment's position is its code.
  race.alignmentByRoll = f.alignmentIndex;
  race.heightMin = f.heightMin;
  race.heightMax = f.heightMax;
  race.weightMin = f.weightMin;
  race.weightMax = f.weightMax;
  // Unlike the sums above, at() throws std::out_of_range for a position of -1.
  race.sizeClass = std::string(kSizeClassCodes.at(f.sizeIndex));
  // Position 0 stands for +1. With PerceptionNone neither bonus takes this number, so a leftover
  // position in the value list has no effect on the race.
  const int bonus = f.perceptionValueIndex + 1;
  race.perceptionBonusObjects = f.perceptionKind == PerceptionObjects ? bonus : 0;
  race.perceptionBonusMechanisms = f.perceptionKind == PerceptionMechanisms ? bonus : 0;
  race.notes = f.notes;
  return race;
}

std::variant<std::string, UnencodableText> RaceEditorFileBytes(const RaceEditorFields& fields) {
  const RaceRules race = RaceFromFields(fields);
  ByteWriter writer;
  WriteRaceBody(writer, race, race.name, race.notes);
  // Asked before the bytes are taken, so a text that cannot be written yields the failure and not
  // a file body.
  if (!writer.ok()) return *writer.failure();
  return writer.bytes();
}

std::optional<std::string> RaceSaveRefusal(const RaceEditorFields& fields) {
  // The lists go first because the rules can miss a -1: a minimum at -1 and a maximum at 4 are 5
  // apart and pass, yet the race would get a minimum of 0.
  if (auto label = FirstListWithoutSelection(fields)) return ListWithoutSelectionMessage(*label);
  if (auto broken = FirstBrokenRaceRule(fields)) return broken;
  return std::nullopt;
}

}  // namespace quelmar
