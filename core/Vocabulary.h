#pragma once
// The small fixed vocabulary every subsystem shares: attributes, alignments, genders,
// race and class slots, creation and level-up methods. Its words are the Slovak originals,
// which the files hold where they hold a name; where shown, each is looked up with _().

#include <array>
#include <string>
#include <string_view>

#include "i18n/Translate.h"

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
    N_("Sila"), N_("Obratnosť"), N_("Odolnosť"), N_("Inteligencia"), N_("Charizma")};

// Race and hero files store five-value groups as Sila, Odolnosť, Obratnosť, Inteligencia,
// Charizma; element i of this array is the Attribute stored at file position i.
inline constexpr std::array<int, kAttributeCount> kFileAttributeOrder = {
    Strength, Constitution, Dexterity, Intelligence, Charisma};

inline constexpr int kAlignmentCount = 5;
inline constexpr std::array<std::string_view, kAlignmentCount> kAlignmentCodes = {
    N_("ZkD"), N_("ZmD"), N_("N"), N_("ZmZ"), N_("ZkZ")};

inline constexpr std::array<std::string_view, 2> kGenderNames = {N_("muž"), N_("žena")};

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
    N_("Človek"), N_("Barbar"), N_("Hobit"), N_("Elf"), N_("Trpaslík"), N_("Kuduk"), N_("Kroll")};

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
    N_("Válečník"), N_("Hraničiar"), N_("Alchymista"), N_("Kúzelník"), N_("Zlodej")};

// The two specializations each built-in class offers at level 6, in the order of its rules.
inline constexpr std::array<std::array<std::string_view, 2>, kBuiltinClassCount>
    kBuiltinSpecializationNames = {{{N_("Bojovník"), N_("Šermiar")},
                                    {N_("Druid"), N_("Chodec")},
                                    {N_("Theurg"), N_("Pyrofor")},
                                    {N_("Čarodej"), N_("Mág")},
                                    {N_("Lupič"), N_("Sicco")}}};

inline constexpr int kMaxLevel = 36;

enum class CreationMethod : int { Random = 0, EnteredRolls = 3, EnteredAttributes = 4 };
enum class LevelUpMethod : int { Normal = 0, EnteredRoll = 4, Custom = 3 };

// The text at the head of every file: the format's, the same whatever the language shown.
inline constexpr std::string_view kVersionText = "Quelmar v 1.4";

}  // namespace quelmar
