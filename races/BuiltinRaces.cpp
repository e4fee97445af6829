/*
 * Supplies the fixed rules of the built-in races as one shared, read-only table. MakeBuiltinRaces
 * builds it from literals, and BuiltinRaces does so once, on its first call, then hands out the
 * same array by reference.
 */
#include "races/RaceRules.h"

namespace quelmar {
namespace {

// Alignment codes by name, so the d10 tables below read like the rule book's.
constexpr int ZkD = 0;
// The numbers matter beyond this file: they are stored as they are in race files and serve as list
// positions in the race editor, and they rise from best to worst, the order the editor's alignment
// rule compares.
constexpr int ZmD = 1;
constexpr int N = 2;
constexpr int ZmZ = 3;
constexpr int ZkZ = 4;

// Five-value groups are in Attribute order: Sila, Obratnosť, Odolnosť, Inteligencia, Charizma.
std::array<RaceRules, kBuiltinRaceCount> MakeBuiltinRaces() {
  // An entry's place in the array is its index, and nothing ties it to the name constant inside,
  // so both must be kept in step. A missing entry would compile and leave an empty race at the
  // end. In `alignmentByRoll` item i belongs to roll i + 1: a Hobbit's roll of 6 reads item 5, N.
  // At most one perception bonus may be non-zero, since a race file stores a single kind, and
  // `sizeClass` has to be one of kSizeClassCodes to get a code of its own there. Empty `notes` are
  // replaced by kBuiltinRaceNotes on extraction.
  return {{
      {.name = std::string(kBuiltinRaceNames[Human]),
       .attributeMin = {6, 9, 9, 10, 2},
       .attributeMax = {16, 14, 14, 15, 17},
       .attributeCorrection = {0, 0, 0, 0, 0},
       .baseMovement = 11,
       .alignmentByRoll = {ZkD, ZkD, ZmD, ZmD, N, N, ZmZ, ZmZ, ZkZ, ZkZ},
       .heightMin = 165,
       .heightMax = 210,
       .weightMin = 1300,
       .weightMax = 2300,
       .sizeClass = "B",
       .perceptionBonusObjects = 0,
       .perceptionBonusMechanisms = 0,
       .notes = {}},
      {.name = std::string(kBuiltinRaceNames[Barbarian]),
       .attributeMin = {10, 8, 11, 6, 1},
       .attributeMax = {15, 13, 16, 11, 16},
       .attributeCorrection = {+1, -1, +1, 0, -2},
       .baseMovement = 12,
       .alignmentByRoll = {ZkD, ZmD, ZmD, N, N, N, ZmZ, ZmZ, ZkZ, ZkZ},
       .heightMin = 165,
       .heightMax = 220,
       .weightMin = 1500,
       .weightMax = 2800,
       .sizeClass = "B",
       .perceptionBonusObjects = 5,
       .perceptionBonusMechanisms = 0,
       .notes = {}},
      {.name = std::string(kBuiltinRaceNames[Hobbit]),
       .attributeMin = {3, 11, 8, 10, 8},
       .attributeMax = {8, 16, 13, 15, 18},
       .attributeCorrection = {-5, +2, 0, -2, +3},
       .baseMovement = 10,
       .alignmentByRoll = {ZkD, ZkD, ZmD, ZmD, ZmD, N, N, ZmZ, ZmZ, ZkZ},
       .heightMin = 70,
       .heightMax = 120,
       .weightMin = 800,
       .weightMax = 1200,
       .sizeClass = "A",
       .perceptionBonusObjects = 0,
       .perceptionBonusMechanisms = 5,
       .notes = {}},
      {.name = std::string(kBuiltinRaceNames[Elf]),
       .attributeMin = {6, 10, 6, 12, 8},
       .attributeMax = {11, 15, 11, 17, 18},
       .attributeCorrection = {0, +1, -4, +2, +2},
       .baseMovement = 12,
       .alignmentByRoll = {ZkD, ZkD, ZkD, ZmD, ZmD, ZmD, N, N, ZmZ, ZmZ},
       .heightMin = 145,
       .heightMax = 180,
       .weightMin = 1000,
       .weightMax = 1700,
       .sizeClass = "B",
       .perceptionBonusObjects = 0,
       .perceptionBonusMechanisms = 5,
       .notes = {}},
      {.name = std::string(kBuiltinRaceNames[Dwarf]),
       .attributeMin = {7, 7, 12, 8, 7},
       .attributeMax = {12, 12, 17, 13, 12},
       .attributeCorrection = {+1, -2, +3, -3, -2},
       .baseMovement = 8,
       .alignmentByRoll = {ZkD, ZkD, ZmD, ZmD, N, N, N, ZmZ, ZmZ, ZkZ},
       .heightMin = 110,
       .heightMax = 140,
       .weightMin = 1100,
       .weightMax = 2000,
       .sizeClass = "A",
       .perceptionBonusObjects = 5,
       .perceptionBonusMechanisms = 0,
       .notes = {}},
      {.name = std::string(kBuiltinRaceNames[Kuduk]),
       .attributeMin = {5, 10, 10, 9, 7},
       .attributeMax = {10, 15, 15, 14, 12},
       .attributeCorrection = {-3, +1, +1, -2, 0},
       .baseMovement = 9,
       .alignmentByRoll = {ZkD, ZkD, ZmD, ZmD, ZmD, N, N, ZmZ, ZmZ, ZkZ},
       .heightMin = 90,
       .heightMax = 130,
       .weightMin = 1000,
       .weightMax = 1500,
       .sizeClass = "A",
       .perceptionBonusObjects = 0,
       .perceptionBonusMechanisms = 5,
       .notes = {}},
      {.name = std::string(kBuiltinRaceNames[Kroll]),
       .attributeMin = {11, 5, 13, 2, 1},
       .attributeMax = {16, 10, 18, 7, 11},
       .attributeCorrection = {+3, -4, +3, -6, -5},
       .baseMovement = 11,
       .alignmentByRoll = {ZmD, ZmD, N, N, N, ZmZ, ZmZ, ZmZ, ZkZ, ZkZ},
       .heightMin = 180,
       .heightMax = 245,
       .weightMin = 2000,
       .weightMax = 4000,
       .sizeClass = "C",
       .perceptionBonusObjects = 5,
       .perceptionBonusMechanisms = 0,
       .notes = {}},
  }};
}

}  // namespace

const std::array<RaceRules, kBuiltinRaceCount>& BuiltinRaces() {
  // A local static is initialised on first use, even with several threads calling, so other static
  // initialisers may call this without depending on the order of source files. The reference stays
  // valid until the program's statics are destroyed.
  static const std::array<RaceRules, kBuiltinRaceCount> races = MakeBuiltinRaces();
  return races;
}

}  // namespace quelmar
