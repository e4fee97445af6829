#pragma once
// The race editor's fields as its lists and edits hold them, the rules a race must keep before
// it is saved, and the conversions between list positions and the values of a race.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/ByteIO.h"
#include "core/Vocabulary.h"
#include "i18n/Translate.h"
#include "races/RaceFile.h"
#include "races/RaceRules.h"

namespace quelmar {

// What the editor's lists offer; a value outside them cannot be selected.
inline constexpr int kEditorAttributeValues = 21;  // "od 1" ... "od 21"
inline constexpr int kEditorCorrectionOffset = 7;  // "-7" ... "+7"
inline constexpr int kEditorCorrectionItems = 15;
inline constexpr int kEditorMovementItems = 19;    // "1" ... "19"
inline constexpr int kEditorPerceptionValues = 5;  // "+1" ... "+5"

// The limits of the four edits, which the data exchange enforces.
inline constexpr int kEditorHeightMin = 20;
inline constexpr int kEditorHeightMax = 5000;
inline constexpr int kEditorWeightMin = 100;
inline constexpr int kEditorWeightMax = 400000;
inline constexpr int kEditorNameMaxChars = 12;

// List fields are item positions, -1 for a list without a selection; five-value groups are in
// Attribute order. The initial values are the editor's defaults.
struct RaceEditorFields {
  // A placeholder in the language shown; the user's name once saved.
  std::string name = _("nova rasa");
  std::array<int, kAttributeCount> minIndex{};
  std::array<int, kAttributeCount> maxIndex{};
  std::array<int, kAttributeCount> correctionIndex{};
  int movementIndex = 0;
  int perceptionKind = PerceptionObjects;  // a PerceptionBonusKind, as the list's position
  int perceptionValueIndex = 0;
  int sizeIndex = 0;
  std::array<int, 10> alignmentIndex{};  // d10 results 1 to 10
  int heightMin = kEditorHeightMin;
  int heightMax = kEditorHeightMin;
  int weightMin = kEditorWeightMin;
  int weightMax = kEditorWeightMin;
  std::string notes;

  bool operator==(const RaceEditorFields&) const = default;
};

// The value list means something only for a kind with a bonus.
inline bool PerceptionValueApplies(const RaceEditorFields& fields) {
  return fields.perceptionKind != PerceptionNone;
}

// The text of the first rule the race breaks, in the order the editor checks them; none when
// it keeps them all. Expects every list that counts to have a selection.
std::optional<std::string> FirstBrokenRaceRule(const RaceEditorFields& fields);

// The label of the first list that counts for the file and has no selection (a loaded value
// none of its items holds); none when every such list has one.
std::optional<std::string> FirstListWithoutSelection(const RaceEditorFields& fields);
std::string ListWithoutSelectionMessage(const std::string& label);

// The first reason not to save the race, or none: a list without a selection, then the first
// broken rule.
std::optional<std::string> RaceSaveRefusal(const RaceEditorFields& fields);

// The fields that show `race`. Values outside a list leave it without a selection; a race
// without a perception bonus keeps the value list's position from `current`.
RaceEditorFields FieldsFromRace(const RaceRules& race, const RaceEditorFields& current);

// The race the fields describe; every list that counts must have a selection.
RaceRules RaceFromFields(const RaceEditorFields& fields);

// The bytes of the .race file of the fields, or the text that has no Windows-1250 form.
std::variant<std::string, UnencodableText> RaceEditorFileBytes(const RaceEditorFields& fields);

}  // namespace quelmar
