#pragma once
// The layouts of the class editor and its magic-energy row (ClassEditorTemplate.cpp) and
// the ids of their controls.

#include "toolkit/Services.h"  // tk::kIdOk, tk::kIdCancel
#include "toolkit/Template.h"

namespace quelmar {

namespace ids {

// Class editor (dialog 156).
namespace classEditor {
inline constexpr int Dialog = 156;
// Its command in the main window's "Nástroje" > "Editor".
inline constexpr int Command = 32823;
inline constexpr int NameEdit = 1120;
inline constexpr int FirstSpecializationEdit = 1158;
inline constexpr int SecondSpecializationEdit = 1159;
inline constexpr int DieList = 1175;
inline constexpr int AddendList = 1176;
inline constexpr int GainList = 1229;
// By main attribute, first and second.
inline constexpr int MainAttributeLists[2] = {1177, 1178};
inline constexpr int MainMinLists[2] = {1179, 1181};
inline constexpr int MainMaxLists[2] = {1180, 1182};
// The experience edit of level 1 to 36.
constexpr int ExperienceEdit(int level) {
  return level <= 7 ? 1166 + level : 1121 + level;
}
inline constexpr int HasMagicCheck = 1183;
inline constexpr int BySpecializationCheck = 1231;
inline constexpr int MagicAttributeList = 1165;
// The bounds of magic-energy rows 1 to 7 (element 0 is row 1).
inline constexpr int RowMinLists[7] = {1188, 1068, 1069, 1070, 1071, 1072, 1074};
inline constexpr int RowMaxLists[7] = {1189, 1114, 1115, 1116, 1117, 1118, 1119};
inline constexpr int NotesEdit = 1230;
inline constexpr int LoadButton = 1184;
inline constexpr int SaveButton = 1185;
inline constexpr int GenerateButton = 1227;
}  // namespace classEditor

// Magic-energy row (dialog 162).
namespace magic {
inline constexpr int Dialog = 162;
// The value edit of level 1 to 36.
constexpr int ValueEdit(int level) {
  return 1189 + level;
}
inline constexpr int ConfirmButton = 1228;
}  // namespace magic

}  // namespace ids

const tk::DialogTemplate& ClassEditorDialogTemplate();
const tk::DialogTemplate& MagicEnergyDialogTemplate();

}  // namespace quelmar
