/*
 * Writes class records to bytes with ExtractClass, reads them back with ReadClassBody and compares
 * records, sizes and single integers. Many tests take the file of one known class, spoil one field
 * at an offset worked out by hand and expect the reader to refuse it. Those offsets depend on the
 * byte lengths of the texts in TwoTableClass, so the texts and the constants must change together.
 * Input that should be refused is usually read into a slot holding a built-in class, which must
 * still equal that class afterwards, because a failed read may not leave a half-loaded record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>

#include "classes/ClassFile.h"
#include "support/ByteHelpers.h"

namespace quelmar {
namespace {

using namespace std::string_literals;
using Status = ClassReadResult::Status;

// The name argument is what lands in the file's name field, so a caller that wants the record back
// unchanged has to pass the record's own name.
std::string Extracted(const ClassTable& table, int slot, std::string_view name) {
  return BytesOrFail(ExtractClass(table, slot, name));
}

// A custom class with two tables. Its texts are 5, 9 and 7 bytes in Windows-1250 and its notes
// 10, which the offsets below rely on.
ClassRules TwoTableClass() {
  // Attributes that are not set here stay at their defaults, and the round trip expects exactly
  // those defaults back after a read.
  ClassRules rules;
  rules.name = "Mnich";
  rules.specializationNames = {"Pustovník", "Kazateľ"};
  rules.mainAttributes = {Charisma, Dexterity};
  rules.attributeMin[Charisma] = 10;
  rules.attributeMax[Charisma] = 20;
  rules.attributeMin[Dexterity] = 5;
  // Equal bounds are legal. The file holds both of them one lower, as 4 and 4.
  rules.attributeMax[Dexterity] = 5;
  rules.hitDieSides = 6;
  rules.hitPointAddend = -2;
  rules.fixedHitPointGain = 3;
  // Gives 0 at index 0 and 122500 at index 35, so the first and the last level are easy to tell
  // apart.
  for (int level = 0; level < kMaxLevel; ++level) rules.experience[level] = 100 * level * level;
  rules.hasMagicEnergy = 1;
  rules.magicBySpecialization = 2;  // any non-zero value means two tables, and is kept
  rules.magicAttribute = Charisma;
  for (int row = 0; row < kMagicRows; ++row) {
    // The rows join without a gap: 3-4, 5-6 and so on up to 15-16. No bound occurs twice, so a
    // swapped pair or a shifted row shows up in a comparison.
    rules.magicRangeMin[row] = 3 + 2 * row;
    rules.magicRangeMax[row] = 4 + 2 * row;
    for (int level = 0; level < kMaxLevel; ++level) {
      // Level stays below 100 and the first table ends at 635, so no two cells share a number. Row
      // 2 at level index 5 is 205 here and 1205 in the second table, which exposes a mixed-up row,
      // level or table.
      rules.magicEnergyTable[0][row][level] = 100 * row + level;
      rules.magicEnergyTable[1][row][level] = 1000 + 100 * row + level;
    }
  }
  rules.notes = "Čítaj ma\r\n";
  return rules;
}
// The version field takes 16 bytes, then each text takes a 4-byte length and its bytes: 4 + 5, 4 +
// 9 and 4 + 7. The addend therefore starts at byte 49.
constexpr std::size_t kTwoTableAddendCode = 16 + 9 + 13 + 11;
// Steps over the addend, the die and the gain, four bytes each, to byte 61.
constexpr std::size_t kTwoTableFirstMain = kTwoTableAddendCode + 12;
// A main attribute is three integers, its index, its maximum and its minimum, so the second one
// starts at byte 73.
constexpr std::size_t kTwoTableSecondMain = kTwoTableFirstMain + 12;
// The notes close the file as a length and 10 bytes. This is counted from the end, so it holds
// whatever comes before the notes.
constexpr std::size_t kTwoTableNotesTail = 4 + 10;

std::string TwoTableFile() {
  ClassTable table;
  table.custom() = TwoTableClass();
  return Extracted(table, kCustomClassSlot, "Mnich");
}

TEST(ClassFileTest, WarriorIsWrittenWithTheFileCodes) {
  const std::string bytes = Extracted(ClassTable{}, Warrior, "Válečník");
  ASSERT_EQ(bytes.size(), 276u);
  // The three texts have 8, 8 and 7 bytes, since an accented letter is a single byte in
  // Windows-1250. With their lengths and the version, the codes start at byte 51.
  const std::size_t codes = 16 + 12 + 12 + 11;
  // Addend, die, gain; then Sila and Odolnosť, each with maximum − 1 before minimum − 1.
  const std::int32_t expected[] = {5, 1, 1, Strength, 17, 12, Constitution, 17, 12};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    // Counting starts at 5 because the version and the three texts are the first four fields.
    EXPECT_EQ(IntAt(bytes, codes + 4 * i), expected[i]) << "field " << 5 + i;
  }
  // Skips the nine integers checked above and the 36 experience values, which puts the flag at
  // byte 231.
  EXPECT_EQ(IntAt(bytes, codes + 36 + 4 * kMaxLevel), 0);  // no magic energy
  // The last 41 bytes are the length 37 and the notes. The built-in record has empty notes, so the
  // writer supplies this text; 0xE1 is the letter á in Windows-1250.
  EXPECT_EQ(bytes.substr(bytes.size() - 41),
            Ints({37}) + "Zdroj: Altar\r\nOfici\xE1lne povolanie DrD"s);
}

// The magic section of each built-in class: how many tables by the size, and for the Kúzelník
// the row bounds as attribute values, lower bound first, then the attribute.
TEST(ClassFileTest, BuiltinClassesCarryTheirMagicSections) {
  // 216 bytes are common to every class: 16 for the version, 16 for four text lengths, 36 for hit
  // points and main attributes, 144 for experience and 4 for the magic flag. One table adds 1072
  // bytes: a second flag, 7 × 36 integers, 14 row bounds and the attribute. A second table adds
  // 1008 more, which gives 1288 and 2296.
  const struct {
    int slot;
    std::size_t size;
  } cases[] = {
      {Warrior, 216 + 8 + 8 + 7 + 37},     {Ranger, 2296 + 9 + 5 + 6 + 37},
      {Alchemist, 1288 + 10 + 6 + 7 + 37}, {Wizard, 1288 + 8 + 7 + 3 + 37},
      {Thief, 216 + 6 + 5 + 5 + 37},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(kBuiltinClassNames[c.slot]);
    EXPECT_EQ(Extracted(ClassTable{}, c.slot, kBuiltinClassNames[c.slot]).size(), c.size);
  }

  const std::string wizard = Extracted(ClassTable{}, Wizard, "Kúzelník");
  // Counted back from the end: 41 bytes of notes, 4 for the magic attribute and 56 for the bounds.
  const std::size_t bounds = wizard.size() - 41 - 4 - 14 * 4;
  for (int i = 0; i < 14; ++i) EXPECT_EQ(IntAt(wizard, bounds + 4 * i), 8 + i);
  EXPECT_EQ(IntAt(wizard, bounds + 56), Intelligence);
}

TEST(ClassFileTest, EveryBuiltinClassReadsBackAsItself) {
  for (int slot = 0; slot < kBuiltinClassCount; ++slot) {
    const ClassRules& builtin = BuiltinClasses()[slot];
    SCOPED_TRACE(builtin.name);
    const std::string bytes = Extracted(ClassTable{}, slot, builtin.name);
    ClassTable table;
    ByteReader reader(bytes);
    // A class without magic energy does not write the magic fields, so for the Warrior and the
    // Thief the comparison below also needs a fresh custom slot to start with the magic values
    // those records have.
    ASSERT_TRUE(ReadClassBody(reader, table.custom()).ok());
    ClassRules expected = builtin;
    expected.notes = std::string(kBuiltinClassNotes);
    EXPECT_EQ(table.custom(), expected);
  }
}

TEST(ClassFileTest, CustomClassTravelsThroughItsCodesAndStopsAfterTheNotes) {
  const std::string bytes = TwoTableFile();
  ASSERT_EQ(bytes.size(), 2296u + 5 + 9 + 7 + 10);
  // The record's -2, 6 and 3 become codes: the addend is stored 5 higher as 3, the six-sided die
  // as 0 and the gain one lower as 2.
  EXPECT_EQ(IntAt(bytes, kTwoTableAddendCode), 3);
  EXPECT_EQ(IntAt(bytes, kTwoTableAddendCode + 4), 0);
  EXPECT_EQ(IntAt(bytes, kTwoTableAddendCode + 8), 2);

  // The reader has to stop right after the notes, so this extra integer must still be the next one
  // to read, with nothing behind it.
  const std::string input = bytes + Ints({0x2A2A2A2A});
  ClassTable table;
  ByteReader reader(input);
  ASSERT_TRUE(ReadClassBody(reader, table.custom()).ok());
  EXPECT_EQ(table.custom(), TwoTableClass());
  EXPECT_EQ(reader.Int32(), 0x2A2A2A2A);
  EXPECT_EQ(reader.remaining(), 0u);
}

TEST(ClassFileTest, MagicFieldsTheFileLeavesOutKeepTheirValues) {
  const ClassRules earlier = TwoTableClass();
  const auto loadOver = [&](int slot) {
    const std::string bytes = Extracted(ClassTable{}, slot, kBuiltinClassNames[slot]);
    // Each load starts from a new copy, so the Warrior's load cannot affect what the Wizard's load
    // finds.
    ClassRules rules = earlier;
    ByteReader reader(bytes);
    EXPECT_TRUE(ReadClassBody(reader, rules).ok());
    return rules;
  };

  // No magic energy: everything after the flag stays, but no main attribute of the earlier
  // class does.
  ClassRules expected = BuiltinClasses()[Warrior];
  expected.notes = std::string(kBuiltinClassNotes);
  // The two-table flag comes after the magic flag and is left out with the rest, so the earlier 2
  // survives although hasMagicEnergy becomes 0.
  expected.magicBySpecialization = earlier.magicBySpecialization;
  expected.magicAttribute = earlier.magicAttribute;
  expected.magicRangeMin = earlier.magicRangeMin;
  expected.magicRangeMax = earlier.magicRangeMax;
  expected.magicEnergyTable = earlier.magicEnergyTable;
  EXPECT_EQ(loadOver(Warrior), expected);

  // One table: the second stays.
  expected = BuiltinClasses()[Wizard];
  expected.notes = std::string(kBuiltinClassNotes);
  // Here the file does hold the two-table flag, so the earlier 2 gives way to 0, yet the second
  // table is not cleared.
  expected.magicEnergyTable[1] = earlier.magicEnergyTable[1];
  EXPECT_EQ(loadOver(Wizard), expected);
}

TEST(ClassFileTest, AWrongVersionIsReportedWithItsTextAndLeavesTheSlot) {
  // Each field is exactly 16 bytes. The s suffix keeps the zero bytes, which a plain literal would
  // lose on conversion to a string. The reported text ends at the first zero byte, or after 16
  // bytes if there is none.
  const struct {
    std::string field;
    std::string text;
  } cases[] = {
      {"Quelmar v 1.3\0\0\0"s, "Quelmar v 1.3"},
      {"Quelmar v 1.4 b\0"s, "Quelmar v 1.4 b"},
      {"ABCDEFGHIJKLMNOP"s, "ABCDEFGHIJKLMNOP"},  // no zero byte at all
  };
  const std::string valid = TwoTableFile();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The rest of the file stays valid, so the version alone decides the result.
    const std::string bytes = c.field + valid.substr(16);
    ClassRules slot = BuiltinClasses()[Thief];
    ByteReader reader(bytes);
    const ClassReadResult result = ReadClassBody(reader, slot);
    EXPECT_EQ(result.status, Status::WrongVersion);
    EXPECT_EQ(result.versionText, c.text);
    EXPECT_EQ(slot, BuiltinClasses()[Thief]);
  }
}

TEST(ClassFileTest, ABodyCutShortAnywhereIsDamagedAndLeavesTheSlot) {
  const std::string bytes = TwoTableFile();
  // Stops one byte short of the whole file, which would load. Lengths below 16 cut the version
  // field itself, and even these must count as damaged rather than as a wrong version.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    ClassRules slot = BuiltinClasses()[Ranger];
    ByteReader reader(std::string_view(bytes).substr(0, length));
    EXPECT_EQ(ReadClassBody(reader, slot).status, Status::Damaged) << "cut at " << length;
    EXPECT_EQ(slot, BuiltinClasses()[Ranger]) << "cut at " << length;
  }
}

TEST(ClassFileTest, ImpossibleLengthsAndAttributeIndicesAreDamaged) {
  const std::string valid = TwoTableFile();
  const std::size_t notes = valid.size() - kTwoTableNotesTail;
  // A length can be far larger than the file, negative, or just one too large: 11 asks for a byte
  // more than the 10 that are left. The magic attribute is the integer right before the notes
  // length.
  const struct {
    const char* what;
    std::size_t offset;
    std::int32_t value;
  } cases[] = {
      {"name length", 16, 0x7FFFFFFF},
      {"second specialization length", 16 + 9 + 13, -1},
      {"notes length", notes, 0x7FFFFFFF},
      {"notes length", notes, 11},
      {"first main attribute", kTwoTableFirstMain, 7},
      {"second main attribute", kTwoTableSecondMain, 7},
      {"second main attribute", kTwoTableSecondMain, -1},
      {"magic attribute", notes - 4, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << " " << c.value);
    std::string bytes = valid;
    PutInt(bytes, c.offset, c.value);
    ClassRules slot = BuiltinClasses()[Ranger];
    ByteReader reader(bytes);
    EXPECT_EQ(ReadClassBody(reader, slot).status, Status::Damaged);
    EXPECT_EQ(slot, BuiltinClasses()[Ranger]);
  }
}

// Every bounded field at each end of class_envelope, in the record's values (the file holds
// some as codes): just inside loads and lands in the slot, just outside is damaged and leaves
// the slot.
TEST(ClassFileTest, EveryValueIsLoadedJustInsideTheEnvelopeAndRefusedJustOutside) {
  namespace e = class_envelope;
  const std::string valid = TwoTableFile();
  // The offsets go on from the second main attribute: experience at 85, the first table at 237
  // after 144 bytes of experience and two flags, the second table at 1245 and the row bounds at
  // 2253.
  constexpr std::size_t kExperience = kTwoTableSecondMain + 12;
  constexpr std::size_t kFirstTable = kExperience + 4 * kMaxLevel + 8;
  constexpr std::size_t kSecondTable = kFirstTable + 4 * kMagicRows * kMaxLevel;
  constexpr std::size_t kRowBounds = kSecondTable + 4 * kMagicRows * kMaxLevel;
  // Lower and upper bounds alternate, so row 6's upper bound is 6 × 8 + 4 = 52 bytes in. The last
  // cell of the second table lies 4 bytes before the bounds.
  const struct {
    const char* what;
    std::size_t offset;
    int codeBelowValue;  // the file stores value − this
    FieldBounds bounds;
    std::function<int(const ClassRules&)> read;
  } cases[] = {
      {"addend", kTwoTableAddendCode, -5, e::kHitPointAddend,
       [](const ClassRules& r) { return r.hitPointAddend; }},
      {"fixed gain", kTwoTableAddendCode + 8, 1, e::kFixedHitPointGain,
       [](const ClassRules& r) { return r.fixedHitPointGain; }},
      {"first main maximum", kTwoTableFirstMain + 4, 1, e::kAttributeBound,
       [](const ClassRules& r) { return r.attributeMax[Charisma]; }},
      {"second main minimum", kTwoTableSecondMain + 8, 1, e::kAttributeBound,
       [](const ClassRules& r) { return r.attributeMin[Dexterity]; }},
      {"experience of level 1", kExperience, 0, e::kExperience,
       [](const ClassRules& r) { return r.experience[0]; }},
      {"experience of level 36", kExperience + 4 * 35, 0, e::kExperience,
       [](const ClassRules& r) { return r.experience[35]; }},
      {"first table, row 0 level 1", kFirstTable, 0, e::kMagicEnergy,
       [](const ClassRules& r) { return r.magicEnergyTable[0][0][0]; }},
      {"second table, row 6 level 36", kRowBounds - 4, 0, e::kMagicEnergy,
       [](const ClassRules& r) { return r.magicEnergyTable[1][6][35]; }},
      {"row 0 lower bound", kRowBounds, 0, e::kMagicRangeBound,
       [](const ClassRules& r) { return r.magicRangeMin[0]; }},
      {"row 6 upper bound", kRowBounds + 52, 0, e::kMagicRangeBound,
       [](const ClassRules& r) { return r.magicRangeMax[6]; }},
  };
  for (const auto& c : cases) {
    // Uses 64 bits because a bound may lie at the end of the int range, where one step further
    // would overflow.
    const std::int64_t values[] = {c.bounds.min, c.bounds.max, std::int64_t{c.bounds.min} - 1,
                                   std::int64_t{c.bounds.max} + 1};
    for (const std::int64_t value : values) {
      // Turns the record's value into the file's code: an addend of 2 becomes 2 + 5 = 7, a gain of
      // 2 becomes 1.
      const std::int64_t code = value - c.codeBelowValue;
      if (code < INT32_MIN || code > INT32_MAX) continue;  // no file can hold it anyway
      SCOPED_TRACE(testing::Message() << c.what << " " << value);
      std::string bytes = valid;
      PutInt(bytes, c.offset, static_cast<std::int32_t>(code));
      ClassRules slot = BuiltinClasses()[Ranger];
      ByteReader reader(bytes);
      const ClassReadResult result = ReadClassBody(reader, slot);
      if (c.bounds.Holds(value)) {
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(c.read(slot), value);
      } else {
        EXPECT_EQ(result.status, Status::Damaged);
        EXPECT_EQ(slot, BuiltinClasses()[Ranger]);
      }
    }
  }
}

// A code whose top bit is set would have wrapped into a plausible value before.
TEST(ClassFileTest, CodesAtTheIntegerEndsAreDamaged) {
  // Decoding moves these codes by a few units, and INT32_MIN - 5 for the addend or INT32_MAX + 1
  // for the gain no longer fits into 32 bits. The range check must not depend on such a sum.
  for (const std::size_t offset :
       {kTwoTableAddendCode, kTwoTableAddendCode + 8, kTwoTableFirstMain + 4}) {
    for (const std::int32_t code : {INT32_MIN, INT32_MAX}) {
      std::string bytes = TwoTableFile();
      PutInt(bytes, offset, code);
      ClassRules slot;
      ByteReader reader(bytes);
      EXPECT_EQ(ReadClassBody(reader, slot).status, Status::Damaged) << offset << " " << code;
    }
  }
}

TEST(ClassFileTest, TextsLongerThanTheEnvelopeAreRefusedByReaderAndWriter) {
  const std::size_t nameLimit = class_envelope::kNameBytes;
  const std::size_t notesLimit = class_envelope::kNotesBytes;
  const struct {
    const char* what;
    std::size_t limit;
    std::function<void(ClassRules&, const std::string&)> put;
  } cases[] = {
      {"name", nameLimit, [](ClassRules& r, const std::string& t) { r.name = t; }},
      {"second specialization", nameLimit,
       [](ClassRules& r, const std::string& t) { r.specializationNames[1] = t; }},
      {"notes", notesLimit, [](ClassRules& r, const std::string& t) { r.notes = t; }},
  };
  for (const auto& c : cases) {
    for (const std::size_t length : {c.limit, c.limit + 1}) {
      SCOPED_TRACE(testing::Message() << c.what << " of " << length << " bytes");
      // The letter a takes one byte in Windows-1250, so the count of letters is also the count of
      // bytes the limit applies to.
      const std::string text(length, 'a');
      ClassTable table;
      table.custom() = TwoTableClass();
      c.put(table.custom(), text);
      // Passes the record's current name, because a fixed name here would keep the over-long one
      // out of the file.
      const auto written = ExtractClass(table, kCustomClassSlot, table.custom().name);
      if (length > c.limit) {
        ASSERT_TRUE(std::holds_alternative<ClassWriteError>(written));
        EXPECT_TRUE(std::get<ClassWriteError>(written).tooLong);
        continue;
      }
      const std::string& bytes = std::get<std::string>(written);
      ClassRules slot;
      ByteReader reader(bytes);
      ASSERT_TRUE(ReadClassBody(reader, slot).ok());
      // The same text one byte longer, with a length to match: the reader refuses it.
      const std::size_t at = bytes.find(text) - 4;
      std::string longer = bytes;
      PutInt(longer, at, static_cast<std::int32_t>(length + 1));
      // The new byte goes in right after the length, which has grown by one as well. The fields
      // behind it still line up, so the exceeded limit is the one thing wrong with the file.
      longer.insert(at + 4, "a");
      ClassRules untouched = BuiltinClasses()[Wizard];
      ByteReader again(longer);
      EXPECT_EQ(ReadClassBody(again, untouched).status, Status::Damaged);
      EXPECT_EQ(untouched, BuiltinClasses()[Wizard]);
    }
  }
}

TEST(ClassFileTest, ATextWithoutAWindows1250FormWritesNothing) {
  ClassTable table;
  table.custom() = TwoTableClass();
  table.custom().specializationNames[1] = "Mních 日";
  const auto result = ExtractClass(table, kCustomClassSlot, "Mnich");
  ASSERT_TRUE(std::holds_alternative<ClassWriteError>(result));
  // The error carries the whole text, although its last character is the one without a
  // Windows-1250 form.
  EXPECT_EQ(std::get<ClassWriteError>(result).text, "Mních 日");
}

}  // namespace
}  // namespace quelmar
