#pragma once
// The small fixed vocabulary every subsystem shares: attributes, alignments, genders,
// race and class slots, creation and level-up methods.

#include <array>
#include <string>
#include <string_view>

namespace quelmar {

enum Attribute : int {
  Strength = 0,
  Dexterity = 1,
  Constitution = 2,
  Intelligence = 3,
  Charisma = 4,
};
inline constexpr int kAttributeCount = 5;
inline constexpr std::array<std::string_view, kAttributeCount> kAttributeLabels = {
    "Sila", "Obratnosť", "Odolnosť", "Inteligencia", "Charizma"};

// Race and hero files store five-value groups as Sila, Odolnosť, Obratnosť, Inteligencia,
// Charizma; element i of this array is the Attribute stored at file position i.
inline constexpr std::array<int, kAttributeCount> kFileAttributeOrder = {
    Strength, Constitution, Dexterity, Intelligence, Charisma};

inline constexpr int kAlignmentCount = 5;
inline constexpr std::array<std::string_view, kAlignmentCount> kAlignmentCodes = {"ZkD", "ZmD", "N",
                                                                                  "ZmZ", "ZkZ"};

inline constexpr std::array<std::string_view, 2> kGenderNames = {"muž", "žena"};

inline constexpr int kBuiltinRaceCount = 7;
inline constexpr int kRaceSlotCount = 8;
inline constexpr int kCustomRaceSlot = 7;
enum RaceSlot : int {
  Human = 0,
  Barbarian = 1,
  Hobbit = 2,
  Elf = 3,
  Dwarf = 4,
  Kuduk = 5,
  Kroll = 6,
  CustomRace = 7
};
inline constexpr std::array<std::string_view, kBuiltinRaceCount> kBuiltinRaceNames = {
    "Človek", "Barbar", "Hobit", "Elf", "Trpaslík", "Kuduk", "Kroll"};

inline constexpr int kBuiltinClassCount = 5;
inline constexpr int kClassSlotCount = 6;
inline constexpr int kCustomClassSlot = 5;
enum ClassSlot : int {
  Warrior = 0,
  Ranger = 1,
  Alchemist = 2,
  Wizard = 3,
  Thief = 4,
  CustomClass = 5
};
inline constexpr std::array<std::string_view, kBuiltinClassCount> kBuiltinClassNames = {
    "Válečník", "Hraničiar", "Alchymista", "Kúzelník", "Zlodej"};

// The two specializations each built-in class offers at level 6, in the order of its rules.
inline constexpr std::array<std::array<std::string_view, 2>, kBuiltinClassCount>
    kBuiltinSpecializationNames = {{{"Bojovník", "Šermiar"},
                                    {"Druid", "Chodec"},
                                    {"Theurg", "Pyrofor"},
                                    {"Čarodej", "Mág"},
                                    {"Lupič", "Sicco"}}};

// The item that stands for the custom slot in the race and class lists until a file is loaded.
inline constexpr std::string_view kFromFileItem = "<zo suboru...>";

inline constexpr int kMaxLevel = 36;

enum class CreationMethod : int { Random = 0, EnteredRolls = 3, EnteredAttributes = 4 };
enum class LevelUpMethod : int { Normal = 0, EnteredRoll = 4, Custom = 3 };

// Caption of every message box that names one, and the text at the head of every file.
inline constexpr std::string_view kProgramTitle = "Quelmar v 1.4";

// Asked before a hero above level 1 is generated anew, or any hero is replaced by an open.
inline constexpr std::string_view kReplaceQuestion =
    "Stávajúca postava bude prepísaná.\nSkutočne chcete pokračovat?";

// Asked when the program is to end with a hero that has changed since it was last saved.
inline std::string UnsavedHeroQuestion(const std::string& name) {
  return "Hrdina " + name + " nie je uložený. Uložiť ho pred ukončením?";
}

}  // namespace quelmar
