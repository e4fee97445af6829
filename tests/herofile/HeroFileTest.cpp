/*
 * Checks the hero file format byte for byte, in both directions. Expected files are put together
 * by hand from small integer and text helpers, compared with what WriteHeroFile produces, and read
 * back with ReadHeroFile into slots filled beforehand, so that a field touched or left alone by
 * mistake shows. The damaged files are made by patching single fields of these golden files at
 * computed offsets, so a change of layout has to be followed in the helpers and the offsets
 * together. The last tests take heroes through generation, raising, saving and opening, and repeat
 * the writing under other languages.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "character/Advancement.h"
#include "character/Generation.h"
#include "herofile/HeroFile.h"
#include "support/ByteHelpers.h"
#include "support/Catalogue.h"

namespace quelmar {
namespace {

using namespace std::string_literals;
using Status = BodyReadResult::Status;

// The s suffix keeps the three zeros, which a plain literal would lose when turned into a string.
// 13 characters and 3 zeros fill the 16-byte version field.
const std::string kVersionBytes = "Quelmar v 1.4\0\0\0"s;

// A text field from its Windows-1250 bytes.
std::string Text(const std::string& cp1250) {
  // The length counts Windows-1250 bytes and no terminator follows: "Boris" takes 4 + 5 = 9 bytes.
  return Ints({static_cast<std::int32_t>(cp1250.size())}) + cp1250;
}

std::string IntsOf(const std::vector<int>& values) {
  std::string bytes;
  for (const int value : values) bytes += Ints({value});
  return bytes;
}

// Values that a writer would not invent: derived fields and file paths are never stored.
Hero WithUnstoredNoise(Hero hero) {
  // The golden bytes are made without these values, so a writer that stored one of them would fail
  // the comparison. The hero is a copy, so the caller's stays as it was.
  hero.raceName = "nepoužité";
  hero.className = "nepoužité";
  hero.attributeBonuses = {9, 9, 9, 9, 9};
  hero.movement = 99;
  hero.carryingCapacity = {1, 2, 3, 4};
  hero.sizeClass = "E";
  hero.perceptionObjects = 77;
  hero.profiPoints[0] = {5, 6};
  return hero;
}

// What a file keeps of a hero.
Hero StoredFieldsOf(const Hero& hero, bool withMagic) {
  // Starting from a default Hero means that whatever is not copied here is expected to come back
  // at its default. A specialization counts from level 6 on, so the "Bojovník" of the level 5
  // warrior is expected to be gone.
  Hero stored;
  stored.name = hero.name;
  stored.raceSlot = hero.raceSlot;
  stored.classSlot = hero.classSlot;
  stored.gender = hero.gender;
  stored.level = hero.level;
  if (hero.level >= 6) stored.specialization = hero.specialization;
  stored.alignment = hero.alignment;
  stored.height = hero.height;
  stored.weight = hero.weight;
  stored.hitPoints = hero.hitPoints;
  if (withMagic) stored.magicEnergy = hero.magicEnergy;
  stored.attributes = hero.attributes;
  return stored;
}

// Hit points are filled for every level and not just up to the hero's own, because the file stores
// the whole array. Level 1 gets 11 and level 36 gets 46; index 0 stays 0.
Hero BaseHero(int raceSlot, int classSlot, int level) {
  Hero hero;
  hero.name = "Boris";
  hero.raceSlot = raceSlot;
  hero.classSlot = classSlot;
  hero.gender = 0;
  hero.level = level;
  hero.alignment = "ZmD";
  hero.height = 182;
  hero.weight = 1942;
  for (int level = 1; level <= kMaxLevel; ++level) hero.hitPoints[level] = 10 + level;
  // Sila 16, Obratnosť 12, Odolnosť 15, Inteligencia 10, Charizma 8: Obratnosť and Odolnosť
  // differ, so the file order shows.
  hero.attributes = {16, 12, 15, 10, 8};
  return hero;
}

// Mirrors the values BaseHero sets, so the two must change together. The leading 0 is the entry at
// index 0, which makes 37 integers.
std::string HitPointBytes() {
  std::vector<int> values = {0};
  for (int level = 1; level <= kMaxLevel; ++level) values.push_back(10 + level);
  return IntsOf(values);
}

// In memory the order is Sila, Obratnosť, Odolnosť; the file puts Odolnosť second. So 16, 12, 15
// is stored as 16, 15, 12.
const std::string kAttributeBytes = Ints({16, 15, 12, 10, 8});

// The first specialization gets 1 to 36 and the second 101 to 136, so swapping the two would show.
void FillMagic(Hero& hero) {
  for (int s = 0; s < 2; ++s) {
    for (int level = 1; level <= kMaxLevel; ++level) hero.magicEnergy[s][level] = 100 * s + level;
  }
}

// Each specialization has its own entry for index 0, so this is 2 × 37 = 74 integers, the count
// that kAttributes relies on.
std::string MagicBytes() {
  std::vector<int> values;
  for (int s = 0; s < 2; ++s) {
    values.push_back(0);
    for (int level = 1; level <= kMaxLevel; ++level) values.push_back(100 * s + level);
  }
  return IntsOf(values);
}

// The custom race "Ork" and its embedded body as the race layout lays it out.
RaceRules Ork() {
  // The attribute arrays are in memory order, so the correction -1 belongs to Obratnosť and the 1
  // after it to Odolnosť.
  RaceRules race;
  race.name = "Ork";
  race.attributeMin = {12, 8, 11, 3, 2};
  race.attributeMax = {17, 13, 16, 8, 7};
  race.attributeCorrection = {2, -1, 1, -2, -3};
  race.baseMovement = 11;
  race.alignmentByRoll = {4, 4, 3, 3, 3, 2, 2, 1, 1, 0};
  race.heightMin = 150;
  race.heightMax = 190;
  race.weightMin = 1200;
  race.weightMax = 2600;
  race.sizeClass = "C";
  race.perceptionBonusMechanisms = 2;
  race.notes = "z lesa";  // never embedded
  return race;
}

// The limits are stored as pairs, minimum then maximum, one attribute after the other in file
// order: 12, 17 for Sila, then 11, 16 for Odolnosť. The corrections follow the same order, so 2,
// -1, 1 becomes 2, 1, -1. The whole body is 159 bytes long.
const std::string kOrkBody = kVersionBytes + Text("Ork") +
                             Ints({12, 17, 11, 16, 8, 13, 3, 8, 2, 7}) +  // Sila, Odolnosť, ...
                             Ints({2, 1, -1, -2, -3}) + Ints({11}) +
                             Ints({4, 4, 3, 3, 3, 2, 2, 1, 1, 0}) + Ints({150, 190, 1200, 2600}) +
                             Ints({3}) +     // size "C"
                             Ints({1, 2}) +  // mechanisms +2
                             Ints({0});      // no notes

// The custom class "Mních" (k6, addend -2, gain 3, main attributes Inteligencia 13-18 and
// Charizma 12-17) with magic energy by specialization, or without any.
ClassRules Monk(bool magic) {
  ClassRules rules;
  rules.name = "Mních";
  rules.specializationNames = {"Asket", "Mystik"};
  rules.mainAttributes = {Intelligence, Charisma};
  rules.attributeMin[Intelligence] = 13;
  rules.attributeMax[Intelligence] = 18;
  rules.attributeMin[Charisma] = 12;
  rules.attributeMax[Charisma] = 17;
  rules.hitDieSides = 6;
  rules.hitPointAddend = -2;
  rules.fixedHitPointGain = 3;
  for (int l = 0; l < kMaxLevel; ++l) rules.experience[l] = 1000 * l;
  rules.magicAttribute = Intelligence;
  for (int row = 0; row < kMagicRows; ++row) {
    rules.magicRangeMin[row] = 8 + 2 * row;
    rules.magicRangeMax[row] = 9 + 2 * row;
    for (int s = 0; s < 2; ++s) {
      for (int l = 0; l < kMaxLevel; ++l) {
        // Every cell gets its own number, so a mix-up of the indices shows: specialization 1, row
        // 2, index 3 gives 1000 + 200 + 4 = 1204.
        rules.magicEnergyTable[s][row][l] = 1000 * s + 100 * row + l + 1;
      }
    }
  }
  // Without magic the section is left out; the values stay in the record, as a slot keeps them.
  rules.hasMagicEnergy = magic ? 1 : 0;
  rules.magicBySpecialization = 1;
  rules.notes = "z kláštora";  // never embedded
  return rules;
}

std::string MonkBody(bool magic) {
  // The name's literal is split after \xED because the "c" that follows is a hexadecimal digit and
  // would be read as part of the escape. Limits are stored less 1: Inteligencia, index 3, with 13
  // to 18 becomes 3, 17, 12.
  std::string body = kVersionBytes +
                     Text(
                         "Mn\xED"
                         "ch") +
                     Text("Asket") + Text("Mystik") + Ints({3, 0, 2}) +  // addend -2, k6, gain 3
                     Ints({3, 17, 12}) + Ints({4, 16, 11});  // maximum, then minimum, less 1
  std::vector<int> experience;
  for (int l = 0; l < kMaxLevel; ++l) experience.push_back(1000 * l);
  body += IntsOf(experience);
  // Without magic energy a single 0 stands for the whole section, and the second 0 is the length
  // of the empty notes. The flag for specializations, the tables, the ranges and the attribute are
  // all left out.
  if (!magic) return body + Ints({0}) + Ints({0});
  // The two flags say that there is magic energy and that it differs by specialization. With the
  // second one set, both tables follow, 2 × 7 × 36 = 504 integers.
  body += Ints({1, 1});
  std::vector<int> tables;
  for (int s = 0; s < 2; ++s) {
    for (int row = 0; row < kMagicRows; ++row) {
      for (int l = 0; l < kMaxLevel; ++l) tables.push_back(1000 * s + 100 * row + l + 1);
    }
  }
  body += IntsOf(tables);
  // These are the ranges of the seven rows as pairs of minimum and maximum, from 8, 9 for the
  // first row to 20, 21 for the last.
  body += Ints({8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
  // The 3 is the magic attribute, Inteligencia; the 0 is the length of the notes.
  return body + Ints({3}) + Ints({0});
}

// The race and the class are what the writer is handed, even for a hero who uses neither.
// withMagic says whether the magic energy in hero is expected in bytes.
struct Golden {
  const char* what;
  Hero hero;
  RaceRules race;
  ClassRules classRules;
  bool withMagic;
  std::string bytes;
};

// The order of the entries matters: the offsets further down belong to entry 1, and CustomGolden
// takes entry 2.
std::vector<Golden> GoldenFiles() {
  std::vector<Golden> files;

  // No specialization below level 6, no magic energy for a Válečník.
  Hero warrior = BaseHero(0, Warrior, 5);
  warrior.specialization = "Bojovník";  // not stored below level 6
  files.push_back({"Človek Válečník of level 5", warrior, RaceRules{}, ClassRules{}, false,
                   kVersionBytes + Text("Boris") + Ints({0}) + Ints({Warrior}) + Ints({0, 5}) +
                       Text("ZmD") + Ints({182, 1942}) + HitPointBytes() + kAttributeBytes});

  // Level 6 is the lowest level with a stored specialization. Its text goes between the level and
  // the alignment, and the magic energy between the hit points and the attributes.
  Hero ranger = BaseHero(3, Ranger, 6);
  ranger.gender = 1;
  ranger.specialization = "Druid";
  FillMagic(ranger);
  files.push_back({"Elf Hraničiar of level 6", ranger, RaceRules{}, ClassRules{}, true,
                   kVersionBytes + Text("Boris") + Ints({3}) + Ints({Ranger}) + Ints({1, 6}) +
                       Text("Druid") + Text("ZmD") + Ints({182, 1942}) + HitPointBytes() +
                       MagicBytes() + kAttributeBytes});

  Hero custom = BaseHero(kCustomRaceSlot, CustomClass, 7);
  custom.name = "Ďuro";
  custom.specialization = "Asket";
  custom.alignment = "N";
  FillMagic(custom);
  // An embedded body comes directly after the slot number that calls for it: 7 and then the race,
  // 5 and then the class.
  files.push_back({"custom race and class with magic energy", custom, Ork(), Monk(true), true,
                   kVersionBytes + Text("\xCFuro") + Ints({7}) + kOrkBody + Ints({5}) +
                       MonkBody(true) + Ints({0, 7}) + Text("Asket") + Text("N") +
                       Ints({182, 1942}) + HitPointBytes() + MagicBytes() + kAttributeBytes});

  // The hero has magic-energy values left in memory; without magic they are not stored.
  Hero plain = BaseHero(4, CustomClass, 2);
  FillMagic(plain);
  // The writer is given Ork although slot 4 is a built-in race; the expected bytes have no race
  // body, so it must go by the slot and not by the record it gets.
  files.push_back({"custom class without magic energy", plain, Ork(), Monk(false), false,
                   kVersionBytes + Text("Boris") + Ints({4}) + Ints({5}) + MonkBody(false) +
                       Ints({0, 2}) + Text("ZmD") + Ints({182, 1942}) + HitPointBytes() +
                       kAttributeBytes});
  return files;
}

TEST(HeroFileTest, GoldenFilesAreWrittenFieldByFieldAndReadBack) {
  for (const Golden& g : GoldenFiles()) {
    SCOPED_TRACE(g.what);
    EXPECT_EQ(BytesOrFail(WriteHeroFile(WithUnstoredNoise(g.hero), g.race, g.classRules)), g.bytes);

    // Slots that held something else before, so a field the reader leaves alone shows.
    HeroFile file{Hero{}, BuiltinRaces()[6], BuiltinClasses()[Wizard]};
    ByteReader reader(g.bytes);
    ASSERT_TRUE(ReadHeroFile(reader, file).ok());
    EXPECT_EQ(file.hero, StoredFieldsOf(g.hero, g.withMagic));
    // A custom race comes back complete but for its notes. For a built-in one the file has no
    // body, and the slot must keep the race it held before.
    if (g.hero.raceSlot == kCustomRaceSlot) {
      RaceRules expected = g.race;
      expected.notes.clear();
      EXPECT_EQ(file.race, expected);
    } else {
      EXPECT_EQ(file.race, BuiltinRaces()[6]);
    }
    if (g.hero.classSlot == kCustomClassSlot) {
      ClassRules expected = g.classRules;
      expected.notes.clear();
      if (!g.withMagic) {
        // A body without magic energy leaves the slot's magic fields as they were.
        const ClassRules& before = BuiltinClasses()[Wizard];
        expected.magicBySpecialization = before.magicBySpecialization;
        expected.magicAttribute = before.magicAttribute;
        expected.magicRangeMin = before.magicRangeMin;
        expected.magicRangeMax = before.magicRangeMax;
        expected.magicEnergyTable = before.magicEnergyTable;
      }
      EXPECT_EQ(file.classRules, expected);
    } else {
      EXPECT_EQ(file.classRules, BuiltinClasses()[Wizard]);
    }
  }
}

// The entry is copied into a static, so the reference stays valid after the vector is gone and the
// golden files are built once for all callers.
const Golden& CustomGolden() {
  static const Golden golden = GoldenFiles()[2];
  return golden;
}

// A file refused in any way leaves what it was to be read into exactly as it was.
void ExpectRefused(const std::string& bytes, Status status, const std::string& trace) {
  SCOPED_TRACE(trace);
  // The target is filled so that even a partly applied read shows. The custom golden file embeds
  // this same race and class, but without notes, so the notes set here would disappear if the
  // reader overwrote them.
  HeroFile file{BaseHero(1, Thief, 3), Ork(), Monk(true)};
  const HeroFile before = file;
  ByteReader reader(bytes);
  EXPECT_EQ(ReadHeroFile(reader, file).status, status);
  EXPECT_EQ(file.hero, before.hero);
  EXPECT_EQ(file.race, before.race);
  EXPECT_EQ(file.classRules, before.classRules);
}

TEST(HeroFileTest, AFileCutShortAnywhereIsDamaged) {
  const std::string& bytes = CustomGolden().bytes;
  // Starts with an empty file and ends one byte short of the complete one, so cuts inside an
  // integer, a text and an embedded body are all covered.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    ExpectRefused(bytes.substr(0, length), Status::Damaged, "cut at " + std::to_string(length));
  }
}

// Offsets in the Elf Hraničiar's file (name "Boris", specialization "Druid").
constexpr std::size_t kName = 16;
// The name takes 4 bytes for its length and 5 for "Boris", so the race is at 16 + 9 = 25. Each
// later offset builds on the one before it.
constexpr std::size_t kRace = kName + 4 + 5;
constexpr std::size_t kClass = kRace + 4;
constexpr std::size_t kGender = kClass + 4;
constexpr std::size_t kLevel = kGender + 4;
constexpr std::size_t kSpecialization = kLevel + 4;
constexpr std::size_t kAlignment = kSpecialization + 4 + 5;
// After the length and the three letters of "ZmD" come height and weight, 8 bytes together, which
// gives 50 + 15 = 65.
constexpr std::size_t kHitPoints = kAlignment + 4 + 3 + 8;
// The hit points are 37 integers and the magic energy 74, so the attributes begin at 65 + 148 +
// 296 = 509.
constexpr std::size_t kAttributes = kHitPoints + 37 * 4 + 74 * 4;

TEST(HeroFileTest, ImpossibleLengthsAndValuesOutOfRangeAreDamaged) {
  const std::string valid = GoldenFiles()[1].bytes;
  // Ties the offsets to the real file: five attributes of 4 bytes end it at 529. If the golden
  // file changed, the cases would otherwise patch the wrong fields unnoticed.
  ASSERT_EQ(kAttributes + 20, valid.size());
  struct Case {
    const char* what;
    std::size_t offset;
    std::int32_t value;
  };
  // For the name one byte past the end, 529 - 16 - 3 = 510 is claimed where 509 bytes follow the
  // length. Hit points are tried at levels 6 and 36. The lowest int has a case of its own because
  // it has no positive counterpart, so a check that negates the value would overflow.
  const std::vector<Case> cases = {
      {"name longer than the file", kName, 0x7FFFFFFF},
      {"name one byte past the end", kName, static_cast<std::int32_t>(valid.size() - kName - 3)},
      {"negative name length", kName, -1},
      {"race -1", kRace, -1},
      {"race 8", kRace, 8},
      {"class -1", kClass, -1},
      {"class 6", kClass, 6},
      {"gender -1", kGender, -1},
      {"gender 2", kGender, 2},
      {"level 0", kLevel, 0},
      {"level 37", kLevel, 37},
      {"specialization longer than the file", kSpecialization, 0x7FFFFFFF},
      {"negative alignment length", kAlignment, -4},
      {"hit points above the limit", kHitPoints + 4 * 6, kHeroValueLimit + 1},
      {"hit points below the limit", kHitPoints + 4 * 36, -kHeroValueLimit - 1},
      {"Sila above the limit", kAttributes, kHeroValueLimit + 1},
      {"Charizma below the limit", kAttributes + 16, -kHeroValueLimit - 1},
      {"Obratnosť at the lowest int", kAttributes + 8, INT32_MIN},
  };
  for (const Case& c : cases) {
    // Each case patches a fresh copy, so a refusal can come from that one value alone.
    std::string bytes = valid;
    PutInt(bytes, c.offset, c.value);
    ExpectRefused(bytes, Status::Damaged, c.what);
  }
  // The s suffix is needed here too: a plain "\0" would append nothing, and the file would be
  // valid.
  ExpectRefused(valid + "\0"s, Status::Damaged, "a byte after the attributes");
  ExpectRefused(valid + Ints({0}), Status::Damaged, "an integer after the attributes");

  // Just inside the limits, and the first and last slot and level, are fine.
  std::string edge = valid;
  PutInt(edge, kAttributes, kHeroValueLimit);
  // The second integer of the attributes is Odolnosť, which is why Constitution is expected to
  // hold it below.
  PutInt(edge, kAttributes + 4, -kHeroValueLimit);
  PutInt(edge, kHitPoints + 4, kHeroValueLimit);
  HeroFile file{};
  ByteReader reader(edge);
  ASSERT_TRUE(ReadHeroFile(reader, file).ok());
  EXPECT_EQ(file.hero.attributes[Strength], kHeroValueLimit);
  EXPECT_EQ(file.hero.attributes[Constitution], -kHeroValueLimit);
  EXPECT_EQ(file.hero.hitPoints[1], kHeroValueLimit);
}

TEST(HeroFileTest, AWrongVersionNamesTheBodyItBelongsTo) {
  const std::string& valid = CustomGolden().bytes;
  // Version, name length, the four bytes of "Ďuro" and the race slot put the race body at 28. The
  // class body follows it and the class slot: 28 + 159 + 4 = 191.
  const std::size_t raceBody = 16 + 4 + 4 + 4;
  const std::size_t classBody = raceBody + kOrkBody.size() + 4;
  struct Case {
    const char* what;
    std::size_t offset;
    std::string field;
    std::string text;
    std::string_view embedded;
  };
  // The version text ends at the first zero, or after all 16 bytes when there is none, as with
  // "Quelmar v 1.4abc". An empty last member means the hero file's own version and not that of an
  // embedded body.
  const std::vector<Case> cases = {
      {"the hero file's own", 0, "Quelmar v 1.3\0\0\0"s, "Quelmar v 1.3", ""},
      {"without a zero byte", 0, "Quelmar v 1.4abc", "Quelmar v 1.4abc", ""},
      {"the embedded race", raceBody, "Rasa v 2\0\0\0\0\0\0\0\0"s, "Rasa v 2", "race"},
      {"the embedded class", classBody, "Quelmar v 1.5\0\0\0"s, "Quelmar v 1.5", "class"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = valid;
    // Each replacement is as long as the field, so everything behind it stays in place and the
    // version is the only difference.
    bytes.replace(c.offset, kVersionFieldSize, c.field);
    HeroFile file{BaseHero(1, Thief, 3), Ork(), Monk(false)};
    const HeroFile before = file;
    ByteReader reader(bytes);
    const BodyReadResult result = ReadHeroFile(reader, file);
    EXPECT_EQ(result.status, Status::WrongVersion);
    EXPECT_EQ(result.versionText, c.text);
    EXPECT_EQ(result.embeddedExtension, c.embedded);
    EXPECT_EQ(file.hero, before.hero);
    EXPECT_EQ(file.race, before.race);
    EXPECT_EQ(file.classRules, before.classRules);
  }
}

// An embedded body is refused by its own reader's rules too.
TEST(HeroFileTest, ADamagedEmbeddedBodyIsDamaged) {
  const std::size_t raceBody = 16 + 4 + 4 + 4;
  const std::size_t classBody = raceBody + kOrkBody.size() + 4;
  // Behind the class's version come three texts, with 4-byte lengths and 5, 5 and 6 bytes, and
  // then three integers for the hit points: 191 + 56 = 247.
  const std::size_t firstMainAttribute = classBody + 16 + 4 * 3 + 5 + 5 + 6 + 4 * 3;
  std::string bytes = CustomGolden().bytes;
  ASSERT_EQ(IntAt(bytes, firstMainAttribute), Intelligence);
  // The attributes are numbered 0 to 4, so 5 is the first value past the end.
  PutInt(bytes, firstMainAttribute, 5);
  ExpectRefused(bytes, Status::Damaged, "main attribute 5");

  bytes = CustomGolden().bytes;
  PutInt(bytes, raceBody + 16, 0x10000);  // the race's name length
  ExpectRefused(bytes, Status::Damaged, "race name past the end");
}

// A hand-made file may give an embedded race or class notes: it opens as without them, and the
// next save writes none.
TEST(HeroFileTest, NotesOfAnEmbeddedBodyOpenAndAreDropped) {
  const Golden& golden = CustomGolden();
  const std::size_t raceBody = 16 + 4 + 4 + 4;
  const std::size_t classBody = raceBody + kOrkBody.size() + 4;
  // The race body ends with the length of its notes, and the class slot stands between it and the
  // class body, so the length is 8 bytes before the latter.
  const std::size_t raceNotes = classBody - 4 - 4;
  const std::size_t classNotes = classBody + MonkBody(true).size() - 4;
  for (const std::size_t notes : {classNotes, raceNotes}) {  // the later one first
    SCOPED_TRACE(notes == raceNotes ? "race notes" : "class notes");
    std::string bytes = golden.bytes;
    ASSERT_EQ(IntAt(bytes, notes), 0);
    // The length and the text must be changed together: 6 for the six bytes of "z lesa", inserted
    // directly behind it. Everything after them moves back by 6.
    PutInt(bytes, notes, 6);
    bytes.insert(notes + 4, "z lesa");
    HeroFile file{BaseHero(1, Thief, 3), Ork(), Monk(true)};
    ByteReader reader(bytes);
    ASSERT_TRUE(ReadHeroFile(reader, file).ok());
    RaceRules race = golden.race;
    ClassRules classRules = golden.classRules;
    race.notes.clear();
    classRules.notes.clear();
    // At level 7 and with magic energy, every field set in this hero is stored, so it can be
    // compared without StoredFieldsOf.
    EXPECT_EQ(file.hero, golden.hero);
    EXPECT_EQ(file.race, race);
    EXPECT_EQ(file.classRules, classRules);
    const auto written = WriteHeroFile(file.hero, file.race, file.classRules);
    ASSERT_TRUE(std::holds_alternative<std::string>(written));
    EXPECT_EQ(std::get<std::string>(written), golden.bytes);
  }
}

// Heroes as the rules make them: generated, raised with real dice and specializations, saved,
// and opened into a fresh run. Every value the file does not store comes back the same.
TEST(HeroFileTest, OpenedHeroesEqualTheSavedOnes) {
  for (int raceSlot = 0; raceSlot < kBuiltinRaceCount; ++raceSlot) {
    for (int classSlot = 0; classSlot < kBuiltinClassCount; ++classSlot) {
      // These are the first level, the one where a specialization is chosen, one beyond it and the
      // highest.
      for (const int level : {1, 6, 10, 36}) {
        for (const int chosen : {0, 1}) {
          SCOPED_TRACE(testing::Message() << "race " << raceSlot << " class " << classSlot
                                          << " level " << level << " specialization " << chosen);
          GameState saved;
          // A fixed seed for each combination makes a failure repeatable: race 2, class 3 and
          // level 10 use 240.
          saved.random.Seed(static_cast<std::uint32_t>(raceSlot * 100 + classSlot * 10 + level));
          LevelOneChoices choices;
          choices.name = "Boris";
          choices.raceIndex = raceSlot;
          choices.classIndex = classSlot;
          choices.genderIndex = chosen;
          choices.attributes = RollAttributes(saved.races[raceSlot], saved.classes[classSlot],
                                              false, 0, saved.random);
          GenerateLevelOneHero(saved, choices);
          while (saved.hero.level < level) {
            RaiseHeroLevel(
                saved.hero, saved.classes, {}, [&] { return chosen; }, saved.random);
          }
          // Up and down again leaves nothing behind that the file could not bring back.
          if (level > 1 && level < kMaxLevel) {
            RaiseHeroLevel(
                saved.hero, saved.classes, {}, [&] { return chosen; }, saved.random);
            LowerHeroLevel(saved.hero);
          }
          const std::string bytes =
              BytesOrFail(WriteHeroFile(saved.hero, saved.heroRace, saved.heroClass));

          GameState opened;
          // The reader leaves alone what the file does not contain, so the custom slots are passed
          // in and a hero of a built-in race and class hands them back unchanged.
          HeroFile file{{}, opened.races.custom(), opened.classes.custom()};
          ByteReader reader(bytes);
          ASSERT_TRUE(ReadHeroFile(reader, file).ok());
          TakeOpenedHero(opened, std::move(file));
          // The comparison covers the whole hero, so it also depends on TakeOpenedHero working out
          // the derived values, such as movement, that the reader does not supply.
          EXPECT_EQ(opened.hero, saved.hero);
        }
      }
    }
  }
}

// A hero of the custom race and class carries them along: opened where neither file exists,
// the slots hold them, the hero's copies agree, and it saves again to the same bytes.
TEST(HeroFileTest, ACustomHeroBringsItsRaceAndClassAndSavesAgainTheSame) {
  GameState saved;
  saved.races.custom() = Ork();
  saved.classes.custom() = Monk(true);
  LevelOneChoices choices;
  choices.name = "Ďuro";
  choices.raceIndex = kCustomRaceSlot;
  choices.classIndex = CustomClass;
  choices.attributes = {{14, 12, 13, 16, 15}, 2};
  GenerateLevelOneHero(saved, choices);
  while (saved.hero.level < 7) {
    // The answer 1 picks the second name of the class, "Mystik", which is checked after opening.
    RaiseHeroLevel(
        saved.hero, saved.classes, {}, [] { return 1; }, saved.random);
  }
  // Loading other files afterwards changes neither what the hero is nor what it saves.
  saved.races.custom() = BuiltinRaces()[2];
  saved.classes.custom() = Monk(false);
  // The hero's own copies are written, not the slots, which hold another race and a class without
  // magic by now.
  const std::string bytes = BytesOrFail(WriteHeroFile(saved.hero, saved.heroRace, saved.heroClass));

  GameState opened;
  // The slot starts with a different race, so finding Ork there later proves that opening replaced
  // it.
  opened.races.custom() = BuiltinRaces()[5];
  HeroFile file{{}, opened.races.custom(), opened.classes.custom()};
  ByteReader reader(bytes);
  ASSERT_TRUE(ReadHeroFile(reader, file).ok());
  TakeOpenedHero(opened, std::move(file));

  RaceRules race = Ork();
  race.notes.clear();
  ClassRules classRules = Monk(true);
  classRules.notes.clear();
  EXPECT_EQ(opened.races.custom(), race);
  EXPECT_EQ(opened.classes.custom(), classRules);
  EXPECT_EQ(opened.heroRace, race);
  EXPECT_EQ(opened.heroClass, classRules);
  Hero expected = saved.hero;
  EXPECT_EQ(opened.hero, expected);
  EXPECT_EQ(opened.hero.specialization, "Mystik");
  EXPECT_EQ(BytesOrFail(WriteHeroFile(opened.hero, opened.heroRace, opened.heroClass)), bytes);
}

TEST(HeroFileTest, ATextWithoutAWindows1250FormWritesNothing) {
  Hero hero = BaseHero(0, Warrior, 1);
  // Windows-1250 has the "ř" but not the last character. The error is expected to carry the whole
  // text and not just the character that failed.
  hero.name = "Bořivoj 日";
  const auto result = WriteHeroFile(hero, RaceRules{}, ClassRules{});
  ASSERT_TRUE(std::holds_alternative<HeroWriteError>(result));
  EXPECT_EQ(std::get<HeroWriteError>(result).text, "Bořivoj 日");
}

TEST(HeroFileTest, TextsLongerThanTheLimitAreRefusedByWriterAndReader) {
  for (const std::size_t length : {kHeroTextBytes, kHeroTextBytes + 1}) {
    SCOPED_TRACE(length);
    // From level 6 on the specialization is stored; at a lower level the long text would not reach
    // the file and nothing would be refused.
    Hero hero = BaseHero(0, Warrior, 7);
    hero.specialization = std::string(length, 's');
    const auto written = WriteHeroFile(hero, RaceRules{}, ClassRules{});
    if (length > kHeroTextBytes) {
      ASSERT_TRUE(std::holds_alternative<HeroWriteError>(written));
      EXPECT_TRUE(std::get<HeroWriteError>(written).tooLong);
      continue;
    }
    const std::string& bytes = std::get<std::string>(written);
    HeroFile file{};
    {
      ByteReader reader(bytes);
      ASSERT_TRUE(ReadHeroFile(reader, file).ok());
    }
    // One byte more in the stored text, with a length to match.
    const std::size_t at = bytes.find(hero.specialization) - 4;
    std::string longer = bytes;
    // The length stands 4 bytes before the text. It is raised along with the text, so the file
    // stays consistent and the limit is the one rule it breaks.
    PutInt(longer, at, static_cast<std::int32_t>(length + 1));
    longer.insert(at + 4, "s");
    ExpectRefused(longer, Status::Damaged, "specialization one byte too long");
  }
}

// The program's words never reach a file: whatever the language, a hero generated and raised
// alike saves to the same bytes, and the golden heroes to theirs.
TEST(HeroFileTest, TheBytesAreTheSameInEveryLanguage) {
  // The seed is the same on each call, so the dice fall alike and a difference in the bytes can
  // come only from the language.
  auto generated = [] {
    GameState state;
    state.random.Seed(36);
    LevelOneChoices choices;
    choices.name = "Boris";
    choices.raceIndex = Dwarf;
    choices.classIndex = Ranger;
    choices.genderIndex = 1;
    choices.attributes =
        RollAttributes(state.races[Dwarf], state.classes[Ranger], false, 0, state.random);
    GenerateLevelOneHero(state, choices);
    while (state.hero.level < 7) {
      RaiseHeroLevel(
          state.hero, state.classes, {}, [] { return 1; }, state.random);
    }
    return BytesOrFail(WriteHeroFile(state.hero, state.heroRace, state.heroClass));
  };
  // Taken before a catalogue is loaded, this is the reference for the other languages.
  const std::string slovak = generated();
  for (const char* language : {"cs", "en"}) {
    SCOPED_TRACE(language);
    // Declared inside the loop, so each language's catalogue is gone before the next one is made.
    const fixtures::Catalogue catalogue(language);
    EXPECT_EQ(generated(), slovak);
    for (const Golden& g : GoldenFiles()) {
      EXPECT_EQ(BytesOrFail(WriteHeroFile(g.hero, g.race, g.classRules)), g.bytes) << g.what;
    }
  }
}

}  // namespace
}  // namespace quelmar
