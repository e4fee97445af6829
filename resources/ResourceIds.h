#pragma once
// Named ids of the main window, its menu, the About box and the icon.

#include "toolkit/Services.h"  // tk::kIdOk, tk::kIdCancel

namespace quelmar::ids {

inline constexpr int kIcon = 128;

// The OK and Cancel buttons of every dialog are tk::kIdOk and tk::kIdCancel. The ids of a
// dialog that lies beside its handlers are in its own header there (the entry dialogs in
// dialogs/EntryDialogTemplates.h, the editors in races/ui/ and classes/ui/); every dialog's
// namespace names the dialog itself Dialog.

// Main window (dialog 102).
namespace main {
inline constexpr int Dialog = 102;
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

// About box (dialog 145).
namespace about {
inline constexpr int Dialog = 145;
}  // namespace about

// Menu 144. The editors' commands are in their template headers.
namespace cmd {
inline constexpr int Menu = 144;
inline constexpr int Exit = 32805;
inline constexpr int About = 32806;
inline constexpr int ExportTxt = 32815;
inline constexpr int OpenHero = 32817;
inline constexpr int SaveHeroAs = 32818;
// "Uložiť": to the hero's own file, or as "Uložiť ako..." while it has none.
inline constexpr int SaveHero = 32832;
inline constexpr int ExtractRace = 32820;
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

}  // namespace quelmar::ids
