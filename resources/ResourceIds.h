#pragma once
// Named ids of the dialog templates, their controls, the menu commands and the icon.

#include "toolkit/Services.h"  // tk::kIdOk, tk::kIdCancel

namespace quelmar::ids {

inline constexpr int kIcon = 128;
inline constexpr int kMainDialog = 102;
inline constexpr int kAttributeEntryDialog = 131;
inline constexpr int kRollEntryDialog = 133;
inline constexpr int kMainMenu = 144;
inline constexpr int kAboutDialog = 145;
inline constexpr int kSpecializationDialog = 151;
inline constexpr int kRaceEditorDialog = 152;
inline constexpr int kClassEditorDialog = 156;
inline constexpr int kMagicEnergyDialog = 162;

// The OK and Cancel buttons of every dialog are tk::kIdOk and tk::kIdCancel.

// Main window (dialog 102).
namespace main {
inline constexpr int RaceList = 1007;
inline constexpr int ClassList = 1008;
inline constexpr int NameEdit = 1003;
inline constexpr int SheetEdit = 1017;
inline constexpr int GenerateButton = 1018;
inline constexpr int CreationRandomRadio = 1000;
inline constexpr int CreationEnteredAttributesRadio = 1044;
inline constexpr int CreationEnteredRollsRadio = 1045;
inline constexpr int ManualAlignmentCheck = 1056;
inline constexpr int AlignmentList = 1057;
inline constexpr int ManualHeightWeightCheck = 1059;
inline constexpr int HeightList = 1060;
inline constexpr int WeightList = 1061;
inline constexpr int RaiseLevelButton = 1062;
inline constexpr int LevelUpNormalRadio = 1063;
inline constexpr int LevelUpEnteredRollRadio = 1064;
inline constexpr int LevelUpCustomRadio = 1065;
inline constexpr int HitPointRollList = 1066;
inline constexpr int HitPointGainList = 1067;
inline constexpr int LowerLevelButton = 1109;
inline constexpr int RandomNameButton = 1110;
inline constexpr int GenderList = 1113;
inline constexpr int AdjustAttributesCheck = 1115;
inline constexpr int RandomRaceButton = 1116;
inline constexpr int RandomClassButton = 1117;
inline constexpr int RandomGenderButton = 1118;
inline constexpr int RandomAllButton = 1119;
}  // namespace main

// Menu 144.
namespace cmd {
inline constexpr int Exit = 32805;
inline constexpr int About = 32806;
inline constexpr int ExportTxt = 32815;
inline constexpr int OpenHero = 32817;
inline constexpr int SaveHeroAs = 32818;
// "Uložiť": to the hero's own file, or as "Uložiť ako..." while it has none.
inline constexpr int SaveHero = 32832;
inline constexpr int RaceEditor = 32819;
inline constexpr int ExtractRace = 32820;
inline constexpr int ClassEditor = 32823;
inline constexpr int ExtractClass = 32824;
inline constexpr int ExportXls = 32826;
inline constexpr int Print = 32827;
inline constexpr int ExportPdf = 32828;
// "Nástroje" > "Jazyk": the language of the next start.
inline constexpr int LanguageSlovak = 32829;
inline constexpr int LanguageCzech = 32830;
inline constexpr int LanguageEnglish = 32831;
inline constexpr int NameDatabaseFirst = 5000;
inline constexpr int NameDatabaseLast = 5099;
// "Naposledy otvorené": the entries, newest first, and the one shown while there are none.
inline constexpr int RecentHeroFirst = 5100;
inline constexpr int RecentHeroLast = 5105;
inline constexpr int NoRecentHero = 5106;
}  // namespace cmd

// Roll entry (dialog 133): the roll lists by attribute (Attribute order) and roll 1 to 4.
namespace roll {
inline constexpr int Lists[5][4] = {
    {1029, 1044, 1049, 1054},  // Sila
    {1031, 1046, 1053, 1056},  // Obratnosť
    {1030, 1050, 1045, 1055},  // Odolnosť
    {1032, 1047, 1052, 1058},  // Inteligencia
    {1033, 1048, 1051, 1059},  // Charizma
};
inline constexpr int AlignmentRollList = 1057;
}  // namespace roll

// Attribute entry (dialog 131): the value lists in Attribute order.
namespace attr {
inline constexpr int Lists[5] = {1022, 1024, 1023, 1025, 1026};
inline constexpr int AlignmentList = 1057;
}  // namespace attr

// Specialization choice (dialog 151).
namespace specialization {
inline constexpr int ChoiceList = 1057;
}

// Race editor (dialog 152). Five-value groups in Attribute order; alignment rows for d10
// results 1 to 10.
namespace raceEditor {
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

// Class editor (dialog 156).
namespace classEditor {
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
// The value edit of level 1 to 36.
constexpr int ValueEdit(int level) {
  return 1189 + level;
}
inline constexpr int ConfirmButton = 1228;
}  // namespace magic

}  // namespace quelmar::ids
