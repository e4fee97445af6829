#pragma once
// The layouts of the entry dialogs (EntryDialogTemplates.cpp) and the ids of their controls.

#include "toolkit/Services.h"  // tk::kIdOk, tk::kIdCancel
#include "toolkit/Template.h"

namespace quelmar {

namespace ids {

// Roll entry (dialog 133): the roll lists by attribute (Attribute order) and roll 1 to 4.
namespace roll {
inline constexpr int Dialog = 133;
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
inline constexpr int Dialog = 131;
inline constexpr int Lists[5] = {1022, 1024, 1023, 1025, 1026};
inline constexpr int AlignmentList = 1057;
}  // namespace attr

// Specialization choice (dialog 151).
namespace specialization {
inline constexpr int Dialog = 151;
inline constexpr int ChoiceList = 1057;
}  // namespace specialization

}  // namespace ids

const tk::DialogTemplate& RollEntryDialogTemplate();
const tk::DialogTemplate& AttributeEntryDialogTemplate();
const tk::DialogTemplate& SpecializationDialogTemplate();

}  // namespace quelmar
