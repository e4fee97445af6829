/*
 * Holds the rule data of the five built-in classes and assembles it, on first use, into one
 * ClassRules per class. Constant tables give experience and magic energy by level, with index 0
 * for level 1. MakeClass fills in names, hit-point rule and experience, SetMainAttribute then sets
 * the two attribute ranges, and the three classes with magic energy also get their row bounds and
 * tables. The finished array lives for the rest of the run and is handed out read-only.
 */
#include <string>
#include <utility>

#include "classes/ClassRules.h"

namespace quelmar {
namespace {

// Experience of levels 1 to 36. The uneven steps (Kúzelník and Zlodej at 25 and 26) are meant.
constexpr std::array<int, kMaxLevel> kWarriorExperience = {
    0,       450,     900,     1825,    3675,    7400,    15000,   30000,   55000,
    83000,   114000,  148000,  185000,  225000,  268000,  314000,  362000,  412000,
    464000,  518000,  574000,  632000,  692000,  754000,  818000,  884000,  951000,
    1019000, 1088000, 1158000, 1229000, 1301000, 1374000, 1448000, 1523000, 1599000};
// From level 8 on each value lies 2500 above the Warrior's, from 32500 against 30000 to 1601500
// against 1599000. Changing the upper levels of one table alone breaks that distance.
constexpr std::array<int, kMaxLevel> kRangerExperience = {
    0,       525,     1050,    2075,    4125,    8225,    16350,   32500,   57500,
    85500,   116500,  150500,  187500,  227500,  270500,  316500,  364500,  414500,
    466500,  520500,  576500,  634500,  694500,  756500,  820500,  886500,  953500,
    1021500, 1090500, 1160500, 1231500, 1303500, 1376500, 1450500, 1525500, 1601500};
// The distance to the Warrior's table is 7500 from level 8 on, as in 37500 against 30000.
constexpr std::array<int, kMaxLevel> kAlchemistExperience = {
    0,       575,     1150,    2300,    4650,    9325,    18700,   37500,   62500,
    90500,   121500,  155500,  192500,  232500,  275500,  321500,  369500,  419500,
    471500,  525500,  581500,  639500,  699500,  761500,  825500,  891500,  958500,
    1026500, 1095500, 1165500, 1236500, 1308500, 1381500, 1455500, 1530500, 1606500};
// From level 8 on these lie 15000 above the Warrior's, except at level 25, where 843000 is 25000
// above 818000. The step into level 25 is therefore 74000 and the next one 56000.
constexpr std::array<int, kMaxLevel> kWizardExperience = {
    0,       610,     1250,    2575,    5250,    10750,   22000,   45000,   70000,
    98000,   129000,  163000,  200000,  240000,  283000,  329000,  377000,  427000,
    479000,  533000,  589000,  647000,  707000,  769000,  843000,  899000,  966000,
    1034000, 1103000, 1173000, 1244000, 1316000, 1389000, 1463000, 1538000, 1614000};
// 5000 above the Warrior's from level 8 on, except at level 25, where 833000 is 15000 above.
constexpr std::array<int, kMaxLevel> kThiefExperience = {
    0,       325,     730,     1575,    3450,    7450,    16150,   35000,   60000,
    88000,   119000,  153000,  190000,  230000,  273000,  319000,  367000,  417000,
    469000,  523000,  579000,  637000,  697000,  759000,  833000,  889000,  956000,
    1024000, 1093000, 1163000, 1234000, 1306000, 1379000, 1453000, 1528000, 1604000};

// Maximum magic energy, one row per line, levels 1 to 36; the trailing comment gives the row's
// attribute values. Rows 1-5 lie evenly between row 0 and row 6, rounded and never falling from
// level to level. The Hraničiar's row 6 follows the shape of his row 0 up to 284 (Druid) and 153
// (Chodec); both specializations share levels 1-5, since the choice between them is made on
// reaching level 6.
// clang-format off
constexpr MagicTable kRangerDruidMagic = {{
    {  0,   3,   6,  10,  12,  18,  22,  26,  30,  35,  40,  46,  50,  56,  62,  66,  72,  79,  85,  91,  98, 105, 112, 120, 127, 135, 143, 152, 160, 169, 177, 186, 195, 205, 214, 224},  // 6-7
    {  0,   3,   6,  11,  13,  19,  23,  27,  31,  37,  42,  48,  52,  59,  65,  69,  75,  83,  89,  95, 102, 110, 117, 125, 133, 141, 149, 159, 167, 177, 185, 194, 204, 214, 224, 234},  // 8-9
    {  0,   3,   7,  11,  13,  20,  24,  28,  33,  38,  44,  50,  54,  61,  68,  72,  78,  86,  93,  99, 107, 114, 122, 131, 138, 147, 156, 166, 174, 184, 193, 203, 212, 223, 233, 244},  // 10-11
    {  0,   4,   7,  12,  14,  21,  25,  30,  34,  40,  46,  52,  57,  64,  71,  75,  82,  90,  97, 103, 111, 119, 127, 136, 144, 153, 162, 173, 182, 192, 201, 211, 221, 233, 243, 254},  // 12-13
    {  0,   4,   7,  12,  14,  21,  26,  31,  35,  41,  47,  54,  59,  66,  73,  78,  85,  93, 100, 107, 115, 124, 132, 141, 150, 159, 168, 179, 189, 199, 208, 219, 230, 242, 252, 264},  // 14-15
    {  0,   4,   8,  13,  15,  22,  27,  32,  37,  43,  49,  56,  61,  69,  76,  81,  88,  97, 104, 111, 120, 128, 137, 147, 155, 165, 175, 186, 196, 207, 216, 228, 238, 251, 262, 274},  // 16-17
    {  0,   4,   8,  13,  15,  23,  28,  33,  38,  44,  51,  58,  63,  71,  79,  84,  91, 100, 108, 115, 124, 133, 142, 152, 161, 171, 181, 193, 203, 214, 224, 236, 247, 260, 271, 284},  // 18-19
}};

// The first five columns must stay equal to the table above: the hero's energy is worked out for
// both specializations at generation, before one is chosen. They part at level 6, where
// Intelligence 12 gives 17 here and 21 there.
constexpr MagicTable kRangerChodecMagic = {{
    {  0,   3,   6,  10,  12,  15,  18,  21,  24,  27,  31,  34,  37,  40,  44,  46,  49,  53,  56,  60,  64,  67,  71,  74,  78,  81,  85,  89,  93,  96, 101, 104, 109, 112, 116, 121},  // 6-7
    {  0,   3,   6,  11,  13,  16,  19,  22,  25,  28,  32,  36,  39,  42,  46,  48,  51,  55,  59,  63,  67,  70,  74,  77,  82,  85,  89,  93,  97, 100, 106, 109, 114, 117, 121, 126},  // 8-9
    {  0,   3,   7,  11,  13,  16,  20,  23,  26,  29,  34,  37,  40,  44,  48,  50,  53,  58,  61,  65,  70,  73,  77,  81,  85,  88,  92,  97, 101, 104, 110, 113, 119, 122, 126, 132},  // 10-11
    {  0,   4,   7,  12,  14,  17,  21,  24,  27,  31,  35,  39,  42,  46,  50,  52,  56,  60,  64,  68,  73,  76,  81,  84,  89,  92,  96, 101, 106, 109, 115, 118, 124, 127, 132, 137},  // 12-13
    {  0,   4,   7,  12,  14,  18,  21,  25,  28,  32,  36,  40,  44,  47,  52,  54,  58,  62,  66,  71,  75,  79,  84,  87,  92,  95, 100, 105, 110, 113, 119, 123, 128, 132, 137, 142},  // 14-15
    {  0,   4,   8,  13,  15,  18,  22,  26,  29,  33,  38,  42,  45,  49,  54,  56,  60,  65,  69,  73,  78,  82,  87,  91,  96,  99, 103, 109, 114, 117, 124, 127, 133, 137, 142, 148},  // 16-17
    {  0,   4,   8,  13,  15,  19,  23,  27,  30,  34,  39,  43,  47,  51,  56,  58,  62,  67,  71,  76,  81,  85,  90,  94,  99, 102, 107, 113, 118, 121, 128, 132, 138, 142, 147, 153},  // 18-19
}};

// The last column shows how the middle rows come about: from 136 to 312 is 176, a sixth of that is
// about 29.33, and the rows between hold 165, 195, 224, 253 and 283. A change to row 0 or row 6
// means working these out again.
constexpr MagicTable kWizardMagic = {{
    {  7,  10,  12,  14,  17,  19,  21,  24,  26,  27,  29,  30,  33,  36,  39,  43,  46,  50,  53,  57,  61,  65,  69,  73,  78,  82,  87,  92,  97, 103, 107, 113, 118, 124, 130, 136},  // 8-9
    {  7,  11,  13,  16,  19,  22,  25,  28,  31,  33,  35,  37,  40,  44,  48,  52,  56,  61,  65,  69,  74,  79,  84,  89,  95, 100, 106, 112, 118, 125, 130, 137, 144, 151, 158, 165},  // 10-11
    {  8,  11,  15,  18,  22,  25,  28,  32,  35,  38,  41,  43,  48,  52,  56,  62,  66,  71,  76,  82,  88,  93,  99, 105, 112, 118, 125, 132, 139, 147, 154, 162, 169, 178, 186, 195},  // 12-13
    {  8,  12,  16,  20,  24,  28,  32,  36,  40,  44,  47,  50,  55,  60,  65,  71,  76,  82,  88,  94, 101, 107, 114, 121, 129, 136, 144, 152, 160, 169, 177, 186, 195, 205, 214, 224},  // 14-15
    {  8,  13,  17,  22,  26,  31,  36,  40,  45,  49,  53,  57,  62,  68,  74,  80,  86,  93, 100, 106, 114, 121, 129, 137, 146, 154, 163, 172, 181, 191, 200, 210, 221, 232, 242, 253},  // 16-17
    {  9,  13,  19,  24,  29,  34,  39,  44,  49,  55,  59,  63,  70,  76,  82,  90,  96, 103, 111, 119, 128, 135, 144, 153, 163, 172, 182, 192, 202, 213, 224, 235, 246, 259, 270, 283},  // 18-19
    {  9,  14,  20,  26,  31,  37,  43,  48,  54,  60,  65,  70,  77,  84,  91,  99, 106, 114, 123, 131, 141, 149, 159, 169, 180, 190, 201, 212, 223, 235, 247, 259, 272, 286, 298, 312},  // 20-21
}};
// clang-format on

// The Alchymista's magic energy ends at level 9.
constexpr MagicRow UpToLevelNine(const std::array<int, 9>& values) {
  MagicRow row{};
  // -1 marks "no magic energy"; cells left at 0 would instead read as a maximum of 0 from level 10
  // on.
  row.fill(-1);
  for (int level = 0; level < 9; ++level) row[level] = values[level];
  return row;
}

// Row 3 stands for the single value 14, so the rows after it begin at odd values, and SetMagicRows
// must be given the same bounds. Dexterity 14 at level 9 gives 600.
constexpr MagicTable kAlchemistMagic = {{
    UpToLevelNine({7, 15, 31, 62, 126, 184, 256, 360, 490}),  // 8-9
    UpToLevelNine({7, 16, 35, 70, 131, 201, 280, 394, 525}),  // 10-11
    UpToLevelNine({8, 17, 38, 76, 142, 218, 303, 426, 568}),  // 12-13
    UpToLevelNine({8, 18, 40, 80, 150, 230, 320, 450, 600}),  // 14
    UpToLevelNine({8, 19, 42, 84, 158, 242, 337, 474, 632}),  // 15-16
    UpToLevelNine({9, 20, 45, 90, 169, 259, 360, 506, 675}),  // 17-18
    UpToLevelNine({9, 21, 49, 98, 184, 276, 384, 540, 710}),  // 19-20
}};

// Index 0 is the first main attribute, the one rolled first.
void SetMainAttribute(ClassRules& rules, int index, Attribute attribute, int min, int max) {
  // Both bounds have to be set, or IsClassRange sends the attribute back to the race's range. They
  // are stored without any race correction, which AttributeRangeFor supplies later.
  rules.mainAttributes[index] = attribute;
  rules.attributeMin[attribute] = min;
  rules.attributeMax[attribute] = max;
}

ClassRules MakeClass(int slot, int hitDieSides, int hitPointAddend, int fixedHitPointGain,
                     const std::array<int, kMaxLevel>& experience) {
  // The slot picks the names, so it must be the class's own constant. Magic fields and attribute
  // ranges keep their ClassRules defaults until the helpers below set them.
  ClassRules rules;
  rules.name = std::string(kBuiltinClassNames[slot]);
  rules.specializationNames = {std::string(kBuiltinSpecializationNames[slot][0]),
                               std::string(kBuiltinSpecializationNames[slot][1])};
  rules.hitDieSides = hitDieSides;
  rules.hitPointAddend = hitPointAddend;
  rules.fixedHitPointGain = fixedHitPointGain;
  rules.experience = experience;
  return rules;
}

// The attribute that picks the magic-energy row, and the bounds of rows 0 to 6.
void SetMagicRows(ClassRules& rules, Attribute attribute, const std::array<int, kMagicRows>& min,
                  const std::array<int, kMagicRows>& max) {
  // The bounds must rise without gaps, because MagicEnergyAt gives values below the first row to
  // row 0 and unmatched ones above it to row 6. With the Wizard's bounds, 7 uses row 0 and 22 uses
  // row 6. The energy table itself is assigned separately.
  rules.hasMagicEnergy = 1;
  rules.magicAttribute = attribute;
  rules.magicRangeMin = min;
  rules.magicRangeMax = max;
}

std::array<ClassRules, kBuiltinClassCount> MakeBuiltinClasses() {
  // The main ranges here and below are 5 wide, such as 13-18, so RollCount gives one die for each
  // of them.
  ClassRules warrior = MakeClass(Warrior, 10, 0, 2, kWarriorExperience);
  SetMainAttribute(warrior, 0, Strength, 13, 18);
  SetMainAttribute(warrior, 1, Constitution, 13, 18);

  ClassRules ranger = MakeClass(Ranger, 6, +2, 2, kRangerExperience);
  SetMainAttribute(ranger, 0, Strength, 11, 16);
  SetMainAttribute(ranger, 1, Intelligence, 12, 17);
  SetMagicRows(ranger, Intelligence, {6, 8, 10, 12, 14, 16, 18}, {7, 9, 11, 13, 15, 17, 19});
  ranger.magicBySpecialization = 1;
  // The order must follow specializationNames: MagicEnergyAt takes table 0 for the first name and
  // table 1 for any other.
  ranger.magicEnergyTable = {kRangerDruidMagic, kRangerChodecMagic};

  ClassRules alchemist = MakeClass(Alchemist, 6, +1, 1, kAlchemistExperience);
  SetMainAttribute(alchemist, 0, Dexterity, 13, 18);
  SetMainAttribute(alchemist, 1, Constitution, 12, 17);
  SetMagicRows(alchemist, Dexterity, {8, 10, 12, 14, 15, 17, 19}, {9, 11, 13, 14, 16, 18, 20});
  // One table is enough, since MagicEnergyAt does not split this slot by specialization and stays
  // on index 0. The same holds for the Wizard.
  alchemist.magicEnergyTable[0] = kAlchemistMagic;

  ClassRules wizard = MakeClass(Wizard, 6, 0, 1, kWizardExperience);
  SetMainAttribute(wizard, 0, Intelligence, 14, 19);
  SetMainAttribute(wizard, 1, Charisma, 13, 18);
  SetMagicRows(wizard, Intelligence, {8, 10, 12, 14, 16, 18, 20}, {9, 11, 13, 15, 17, 19, 21});
  wizard.magicEnergyTable[0] = kWizardMagic;

  ClassRules thief = MakeClass(Thief, 6, 0, 1, kThiefExperience);
  SetMainAttribute(thief, 0, Dexterity, 14, 19);
  SetMainAttribute(thief, 1, Charisma, 12, 17);

  // The order has to match the slot numbers, because the same index also selects a class's entry
  // in kBuiltinClassNames.
  return {warrior, ranger, alchemist, wizard, thief};
}

}  // namespace

const std::array<ClassRules, kBuiltinClassCount>& BuiltinClasses() {
  // A function-local static is built once, on the first call, even if several threads arrive
  // together, and stays until the program ends, so callers may keep the reference.
  static const std::array<ClassRules, kBuiltinClassCount> classes = MakeBuiltinClasses();
  return classes;
}

}  // namespace quelmar
