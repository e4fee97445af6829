#pragma once
// The race editor's layout (RaceEditorTemplate.cpp) and the ids of its controls.

#include "toolkit/Services.h"  // tk::kIdOk, tk::kIdCancel
#include "toolkit/Template.h"

namespace quelmar {

namespace ids {

// Race editor (dialog 152). Five-value groups in Attribute order; alignment rows for d10
// results 1 to 10.
namespace raceEditor {
inline constexpr int Dialog = 152;
// Its command in the main window's "Nástroje" > "Editor".
inline constexpr int Command = 32819;
inline constexpr int NameEdit = 1068;
inline constexpr int SaveButton = 1069;
inline constexpr int LoadButton = 1070;
inline constexpr int MinLists[5] = {1089, 1091, 1090, 1092, 1075};
inline constexpr int MaxLists[5] = {1076, 1078, 1077, 1079, 1080};
inline constexpr int CorrectionLists[5] = {1093, 1072, 1071, 1073, 1074};
inline constexpr int PerceptionKindList = 1081;
inline constexpr int PerceptionValueList = 1082;
inline constexpr int SizeList = 1085;
inline constexpr int MovementList = 1086;
inline constexpr int AlignmentLists[10] = {1100, 1101, 1102, 1103, 1104,
                                           1095, 1096, 1097, 1098, 1099};
inline constexpr int HeightMinEdit = 1105;
inline constexpr int HeightMaxEdit = 1106;
inline constexpr int WeightMaxEdit = 1107;
inline constexpr int WeightMinEdit = 1108;
inline constexpr int NotesEdit = 1230;
}  // namespace raceEditor

}  // namespace ids

const tk::DialogTemplate& RaceEditorDialogTemplate();

}  // namespace quelmar
