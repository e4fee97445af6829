#pragma once
// What the class editor knows without a window: its fields as list positions, the checks a
// class must pass before it is saved, the checks of the magic-energy row bounds, the caption of
// one row's dialog, and the conversion between the fields and a class record.
//
// Lists hold positions. For the lists of numbers "1" to "25" the value is the position + 1;
// the other positions are the codes of the class file. The row bounds are the exception: the
// file holds them as attribute values, so they convert like the main-attribute bounds do.

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "classes/ClassRules.h"
#include "core/ByteIO.h"
#include "i18n/Translate.h"

namespace quelmar {

inline constexpr int kNumberItemCount = 25;  // "1" to "25"

// The editor's fields with the values every showing starts from.
struct ClassEditorFields {
  // What the editor starts with: a placeholder in the language shown, the user's once saved.
  std::string name = _("nove povolanie");
  std::string firstSpecialization = _("specializacia 1");
  std::string secondSpecialization = _("specializacia 2");
  int diePosition = 0;                          // "k6", "k10"
  int addendPosition = 0;                       // "-5" to "+5"
  int gainPosition = 0;                         // "1" to "4"
  std::array<int, 2> mainAttributePositions{};  // Attribute indices
  std::array<int, 2> mainMinPositions{};
  std::array<int, 2> mainMaxPositions{};
  std::array<int, kMaxLevel> experienceValues{};
  int magicAttributePosition = 0;
  std::array<int, kMagicRows> rowMinPositions{};
  std::array<int, kMagicRows> rowMaxPositions{};
  std::array<MagicTable, 2> magicRows{};  // by specialization, row, level
  std::string notes;

  bool operator==(const ClassEditorFields&) const = default;
};

// The two check boxes, which live in the window only.
struct MagicChoice {
  bool hasMagic = false;          // "Má magenergiu"
  bool bySpecialization = false;  // "Rôznu u specializácií"
  bool operator==(const MagicChoice&) const = default;
};

// The first reason not to save the class, or none. A list left without a selection (a loaded
// code outside its items) comes first, named by its label; then the editor's eleven checks in
// their order. Without magic energy nothing of the magic controls is examined.
std::optional<std::string> ClassSaveRefusal(const ClassEditorFields& fields, MagicChoice magic);

// The row bounds as "Generuj" examines them before the rows are typed: a list without a
// selection, then the order, overlap and gap checks with their own texts.
std::optional<std::string> MagicRowsRefusal(const ClassEditorFields& fields);

// Level L's value above level L + 1's: a row that falls. The message is the source text, shown
// through _().
bool RowFalls(const MagicRow& row);
inline constexpr const char* kFallingRowMessage = N_("Magenergia nesmie s rastúcou urovňou klesať");

// The caption of one row's magic-energy dialog, with the bounds as the lists show them.
std::string MagicRowCaption(const std::string& prefix, int rowNumber,
                            const std::string& attributeLabel, int lowerPosition,
                            int upperPosition);

// A position of a list of numbers and the value it shows. A value outside the list gives -1,
// no selection.
int NumberValue(int position);
int NumberPosition(int value);

// The class the fields describe, in the record's own terms (values, not positions).
ClassRules ClassFromFields(const ClassEditorFields& fields, MagicChoice magic);
// The fields that show `rules`; codes outside their lists become -1.
ClassEditorFields FieldsFromClass(const ClassRules& rules);
MagicChoice MagicChoiceOf(const ClassRules& rules);

// The .class file of the fields: the magic section only with magic energy, the second table
// only when the rows differ by specialization. Fails on a text without a Windows-1250 form.
std::variant<std::string, UnencodableText> ClassEditorFileBytes(const ClassEditorFields& fields,
                                                                MagicChoice magic);

}  // namespace quelmar
