/*
 * Pins the byte layout of a race file and what a read does to the slot it fills. ExtractRace turns
 * a table slot and a name into bytes, and ReadRaceBody takes them back through a ByteReader. A
 * body is a 16-byte version field, the name behind its length, 30 integers, the size code, the
 * perception kind with its value if it has one, and the notes behind their length. Tests either
 * pass bytes straight from writer to reader or patch them at a computed offset first. A read that
 * fails must leave the slot exactly as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>

#include "races/RaceFile.h"
#include "support/ByteHelpers.h"

namespace quelmar {
namespace {

using namespace std::string_literals;
using Status = RaceReadResult::Status;

// The s suffix keeps the zero bytes, which a plain C string would end at: 13 characters and 3
// zeros fill the 16-byte field.
const std::string kVersionBytes = "Quelmar v 1.4\0\0\0"s;
// kBuiltinRaceNotes as stored.
const std::string kBuiltinNotesBytes = "Zdroj: Altar\r\nOfici\xE1lna rasa DrD"s;

// The name goes into the file as given here, even where the custom race in the table has a
// different one.
std::string Extracted(const RaceTable& table, int slot, std::string_view name) {
  return BytesOrFail(ExtractRace(table, slot, name));
}

// Byte offsets in a body whose name is `nameBytes` long.
std::size_t SizeCodeOffset(std::size_t nameBytes) {
  // The version takes 16 bytes and the name's length 4. The 30 integers are 10 range ends, 5
  // corrections, the movement, 10 alignments and 4 body measures. A 6-byte name puts the size code
  // at 146. Count bytes as stored in Windows-1250, not in UTF-8.
  return 16 + 4 + nameBytes + 30 * 4;
}

// A slot filled with recognisable content. Comparing with a second copy after a refused read shows
// even a partial write.
RaceRules EarlierCustomRace() {
  RaceRules race = BuiltinRaces()[6];
  race.name = "Ork";
  race.notes = "z minulej hry";
  return race;
}

// The whole layout once, with literal values: Barbar's Obratnosť and Odolnosť differ, so a
// mix-up of the file's attribute order shows.
TEST(RaceFileTest, BarbarIsWrittenFieldByFieldInFileOrder) {
  // Each text follows its own byte count, 6 for the name. The perception value 5 is there only
  // because kind 0 calls for one.
  const std::string expected =
      kVersionBytes + Ints({6}) + "Barbar" +
      Ints({10, 15, 11, 16, 8, 13, 6, 11, 1, 16}) +  // ranges: Sila, Odolnosť, Obratnosť, ...
      Ints({1, 1, -1, 0, -2}) +                      // corrections in the same order
      Ints({12}) + Ints({0, 1, 1, 2, 2, 2, 3, 3, 4, 4}) + Ints({165, 220, 1500, 2800}) +
      Ints({2}) +     // size "B"
      Ints({0, 5}) +  // objects +5
      Ints({static_cast<std::int32_t>(kBuiltinNotesBytes.size())}) + kBuiltinNotesBytes;
  EXPECT_EQ(Extracted(RaceTable{}, 1, "Barbar"), expected);
}

// One slot for all races in turn, so a field that a read fails to set (the other perception
// bonus, say) carries over and shows.
TEST(RaceFileTest, EveryBuiltinRaceReadsBackAsItselfAndStopsAfterTheNotes) {
  RaceTable table;
  for (int slot = 0; slot < kBuiltinRaceCount; ++slot) {
    const RaceRules& builtin = BuiltinRaces()[slot];
    SCOPED_TRACE(builtin.name);
    // The extra integer marks the end of the body. A read that stops too early or too late would
    // not find it next, or would leave bytes over.
    const std::string input = Extracted(table, slot, builtin.name) + Ints({0x2A2A2A2A});
    ByteReader reader(input);
    ASSERT_TRUE(ReadRaceBody(reader, table.custom()).ok());
    RaceRules expected = builtin;
    // The file carries the common notes for every built-in race, so they replace whatever the
    // table entry holds before the comparison.
    expected.notes = std::string(kBuiltinRaceNotes);
    EXPECT_EQ(table.custom(), expected);
    EXPECT_EQ(reader.Int32(), 0x2A2A2A2A);
    EXPECT_EQ(reader.remaining(), 0u);
  }
}

TEST(RaceFileTest, CustomRaceKeepsItsNotesAndAnUnknownSizeLeavesTheSizeAlone) {
  RaceTable source;
  source.custom() = EarlierCustomRace();
  source.custom().sizeClass = std::string(kUnsetSizeClass);
  source.custom().notes = "Vlastná rasa\r\nčíslo 2";
  const std::string bytes = Extracted(source, kCustomRaceSlot, "Škriatok");
  // The offset takes 8 bytes for the name, since Š is one byte in the file although it takes two
  // in UTF-8.
  EXPECT_EQ(IntAt(bytes, SizeCodeOffset(8)), kUnknownSizeCode);

  RaceTable fresh;
  ByteReader reader(bytes);
  ASSERT_TRUE(ReadRaceBody(reader, fresh.custom()).ok());
  RaceRules expected = source.custom();
  expected.name = "Škriatok";
  // Equal in the size too, because a fresh slot starts out unset and the unknown code does not
  // touch it.
  EXPECT_EQ(fresh.custom(), expected);
  EXPECT_EQ(fresh.custom().sizeClass, "X");

  RaceTable loaded;
  loaded.custom().sizeClass = "C";
  // The first reader has already moved to the end, so the same bytes need a new one.
  ByteReader again(bytes);
  ASSERT_TRUE(ReadRaceBody(again, loaded.custom()).ok());
  EXPECT_EQ(loaded.custom().sizeClass, "C");

  // Empty notes are a bare zero length.
  source.custom().notes.clear();
  const std::string bare = Extracted(source, kCustomRaceSlot, "");
  EXPECT_EQ(bare.substr(bare.size() - 4), Ints({0}));
}

TEST(RaceFileTest, AnUnknownPerceptionKindReadsNoValueAndClearsBothBonuses) {
  // Človek has no bonus, so his body ends in kind 2 and the notes; make the kind 7.
  std::string bytes = Extracted(RaceTable{}, 0, "Človek");
  // The kind follows the 4-byte size code. Kind 2 has no value behind it, so changing only the
  // number to 7 leaves the notes where a reader without a value expects them.
  PutInt(bytes, SizeCodeOffset(6) + 4, 7);
  RaceTable table;
  // Starts with a bonus, so that clearing it can be seen.
  table.custom() = BuiltinRaces()[1];  // objects +5
  ByteReader reader(bytes);
  ASSERT_TRUE(ReadRaceBody(reader, table.custom()).ok());
  EXPECT_EQ(table.custom().perceptionBonusObjects, 0);
  EXPECT_EQ(table.custom().perceptionBonusMechanisms, 0);
  // Had the reader taken a value for the unknown kind, it would have consumed the length of the
  // notes and lost the text.
  EXPECT_EQ(table.custom().notes, kBuiltinRaceNotes);
}

TEST(RaceFileTest, AWrongVersionIsReportedWithItsTextAndLeavesTheSlot) {
  // Each field is exactly 16 bytes. The reported text ends at the first zero byte, or after all 16
  // when there is none, and is converted from Windows-1250: byte E8 comes back as č.
  const struct {
    std::string field;
    std::string text;
  } cases[] = {
      {"Quelmar v 1.3\0\0\0"s, "Quelmar v 1.3"},
      {"Quelmar v 1.4 b\0"s, "Quelmar v 1.4 b"},
      {"Verzia \xE8\x69sla\0\0\0\0"s, "Verzia čisla"},
      {"ABCDEFGHIJKLMNOP"s, "ABCDEFGHIJKLMNOP"},  // no zero byte at all
  };
  const std::string valid = Extracted(RaceTable{}, 3, "Elf");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Everything behind the version field stays valid, so only the version can be the reason for
    // the refusal.
    const std::string bytes = c.field + valid.substr(16);
    RaceRules slot = EarlierCustomRace();
    ByteReader reader(bytes);
    const RaceReadResult result = ReadRaceBody(reader, slot);
    EXPECT_EQ(result.status, Status::WrongVersion);
    EXPECT_EQ(result.versionText, c.text);
    EXPECT_EQ(slot, EarlierCustomRace());
  }
}

TEST(RaceFileTest, ABodyCutShortAnywhereIsDamagedAndLeavesTheSlot) {
  // Kind 0 with its value and non-empty notes: every field kind is present.
  const std::string bytes = Extracted(RaceTable{}, 4, "Trpaslík");
  // Tries each proper prefix, from nothing at all to one byte short. A cut inside the version
  // field counts as damage too, not as a wrong version.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    RaceRules slot = EarlierCustomRace();
    ByteReader reader(std::string_view(bytes).substr(0, length));
    EXPECT_EQ(ReadRaceBody(reader, slot).status, Status::Damaged) << "cut at " << length;
    EXPECT_EQ(slot, EarlierCustomRace()) << "cut at " << length;
  }
}

TEST(RaceFileTest, ImpossibleTextLengthsAreDamaged) {
  const std::string valid = Extracted(RaceTable{}, 5, "Kuduk");
  const std::size_t nameLength = 16;
  // The notes end the file, so their length stands 4 bytes before their first byte, counted from
  // the back.
  const std::size_t notesLength = valid.size() - kBuiltinNotesBytes.size() - 4;
  // The last case is the tightest: one byte more than the file still has.
  const struct {
    std::size_t offset;
    std::int32_t value;
  } cases[] = {
      {nameLength, 0x7FFFFFFF},
      {nameLength, -1},
      {notesLength, 0x7FFFFFFF},
      {notesLength, -5},
      {notesLength, static_cast<std::int32_t>(kBuiltinNotesBytes.size()) + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset << " length " << c.value);
    std::string bytes = valid;
    PutInt(bytes, c.offset, c.value);
    RaceRules slot = EarlierCustomRace();
    ByteReader reader(bytes);
    EXPECT_EQ(ReadRaceBody(reader, slot).status, Status::Damaged);
    EXPECT_EQ(slot, EarlierCustomRace());
  }
}

// Every bounded field at each end of race_envelope: just inside loads and lands in the slot,
// just outside is damaged and leaves the slot. Barbar has kind 0, so a perception value is there.
TEST(RaceFileTest, EveryValueIsLoadedJustInsideTheEnvelopeAndRefusedJustOutside) {
  namespace e = race_envelope;
  const std::string valid = Extracted(RaceTable{}, 1, "Barbar");
  const std::size_t fields = 16 + 4 + 6;  // the first integer after the name
  const struct {
    const char* what;
    // Counts in steps of 4 bytes from offset 26. Numbers 30 and 31 are the size code and the kind,
    // which makes the perception value number 32.
    int field;  // integers after the name
    FieldBounds bounds;
    std::function<int(const RaceRules&)> read;
  } cases[] = {
      {"Sila minimum", 0, e::kAttributeBound,
       [](const RaceRules& r) { return r.attributeMin[Strength]; }},
      {"Obratnosť maximum", 5, e::kAttributeBound,
       [](const RaceRules& r) { return r.attributeMax[Dexterity]; }},
      {"Charizma maximum", 9, e::kAttributeBound,
       [](const RaceRules& r) { return r.attributeMax[Charisma]; }},
      {"Sila correction", 10, e::kCorrection,
       [](const RaceRules& r) { return r.attributeCorrection[Strength]; }},
      {"Charizma correction", 14, e::kCorrection,
       [](const RaceRules& r) { return r.attributeCorrection[Charisma]; }},
      {"movement", 15, e::kMovement, [](const RaceRules& r) { return r.baseMovement; }},
      {"alignment for 1", 16, e::kAlignmentCode,
       [](const RaceRules& r) { return r.alignmentByRoll[0]; }},
      {"alignment for 10", 25, e::kAlignmentCode,
       [](const RaceRules& r) { return r.alignmentByRoll[9]; }},
      {"height minimum", 26, e::kHeight, [](const RaceRules& r) { return r.heightMin; }},
      {"height maximum", 27, e::kHeight, [](const RaceRules& r) { return r.heightMax; }},
      {"weight minimum", 28, e::kWeight, [](const RaceRules& r) { return r.weightMin; }},
      {"weight maximum", 29, e::kWeight, [](const RaceRules& r) { return r.weightMax; }},
      {"perception bonus", 32, e::kPerceptionBonus,
       [](const RaceRules& r) { return r.perceptionBonusObjects; }},
  };
  for (const auto& c : cases) {
    // Worked out in 64 bits, so stepping one past a bound cannot overflow the arithmetic.
    const std::int64_t values[] = {c.bounds.min, c.bounds.max, std::int64_t{c.bounds.min} - 1,
                                   std::int64_t{c.bounds.max} + 1};
    for (const std::int64_t value : values) {
      SCOPED_TRACE(testing::Message() << c.what << " " << value);
      // The expected outcome comes from the bounds themselves, so the test follows when the
      // envelope is changed.
      const bool inside = c.bounds.Holds(value);
      std::string bytes = valid;
      PutInt(bytes, fields + 4 * c.field, static_cast<std::int32_t>(value));
      RaceRules slot = EarlierCustomRace();
      ByteReader reader(bytes);
      const RaceReadResult result = ReadRaceBody(reader, slot);
      if (inside) {
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(c.read(slot), value);
      } else {
        EXPECT_EQ(result.status, Status::Damaged);
        EXPECT_EQ(slot, EarlierCustomRace());
      }
    }
  }
}

// The top bit of Človek's Sila minimum flipped made it -2147483642, which overflowed the rules.
TEST(RaceFileTest, ATopBitFlippedInAValueIsDamaged) {
  std::string bytes = Extracted(RaceTable{}, 0, "Človek");
  // Integers are stored with the lowest byte first. The one at 26 ends with byte 29, whose top bit
  // is the sign, so 6 becomes 6 - 2147483648 = -2147483642.
  bytes[29] = static_cast<char>(bytes[29] ^ 0x80);
  ASSERT_EQ(IntAt(bytes, 26), -2147483642);
  RaceRules slot = EarlierCustomRace();
  ByteReader reader(bytes);
  EXPECT_EQ(ReadRaceBody(reader, slot).status, Status::Damaged);
  EXPECT_EQ(slot, EarlierCustomRace());
}

// What a user may type into a file by hand beyond the editor's lists still loads.
TEST(RaceFileTest, HandMadeValuesBeyondTheEditorsListsLoad) {
  RaceTable table;
  table.custom() = BuiltinRaces()[0];
  table.custom().baseMovement = 25;
  table.custom().attributeCorrection[Dexterity] = 9;
  // The reader checks each value against its own bounds and does not compare the two ends of a
  // range. That comparison belongs to the editor's rules, so 16-6 and 210-165 must load.
  table.custom().attributeMin[Strength] = 16;  // above its maximum
  table.custom().attributeMax[Strength] = 6;
  table.custom().heightMin = 210;
  table.custom().heightMax = 165;
  table.custom().sizeClass = std::string(kUnsetSizeClass);  // written as an unknown code
  const std::string bytes = Extracted(table, kCustomRaceSlot, "Ručná");
  RaceRules slot;
  ByteReader reader(bytes);
  ASSERT_TRUE(ReadRaceBody(reader, slot).ok());
  RaceRules expected = table.custom();
  expected.name = "Ručná";
  // The size matches because the unknown code leaves the new slot's unset size in place.
  EXPECT_EQ(slot, expected);
}

TEST(RaceFileTest, TextsLongerThanTheEnvelopeAreRefusedByReaderAndWriter) {
  const struct {
    const char* what;
    std::size_t limit;
    bool isName;
  } cases[] = {
      {"name", race_envelope::kNameBytes, true},
      {"notes", race_envelope::kNotesBytes, false},
  };
  for (const auto& c : cases) {
    // The limit itself must still pass; one byte more is the smallest length to refuse.
    for (const std::size_t length : {c.limit, c.limit + 1}) {
      SCOPED_TRACE(testing::Message() << c.what << " of " << length << " bytes");
      // The letter a is a single byte in Windows-1250, so the character count equals the stored
      // length.
      const std::string text(length, 'a');
      RaceTable table;
      table.custom() = BuiltinRaces()[2];
      // The other text stays short, so the refusal can only come from the one being tested.
      table.custom().notes = c.isName ? "" : text;
      const auto written = ExtractRace(table, kCustomRaceSlot, c.isName ? text : "Hobit");
      const bool fits = length <= c.limit;
      ASSERT_EQ(std::holds_alternative<std::string>(written), fits);
      if (!fits) {
        // Tells a text over the limit apart from one that cannot be converted.
        EXPECT_TRUE(std::get<RaceWriteError>(written).tooLong);
        continue;
      }
      RaceRules slot = EarlierCustomRace();
      {
        ByteReader reader(std::get<std::string>(written));
        ASSERT_TRUE(ReadRaceBody(reader, slot).ok());
      }
      // One more byte in the stored text, and a length to match: the reader refuses it.
      std::string longer = std::get<std::string>(written);
      // The name's length comes right after the 16-byte version. For the notes, step back from the
      // end over the text and its 4-byte length.
      const std::size_t at = c.isName ? 16 : longer.size() - length - 4;
      // With length and text in agreement the file is whole, so the limit is the only thing left
      // to refuse it.
      PutInt(longer, at, static_cast<std::int32_t>(length + 1));
      longer.insert(at + 4, "a");
      slot = EarlierCustomRace();
      ByteReader reader(longer);
      EXPECT_EQ(ReadRaceBody(reader, slot).status, Status::Damaged);
      EXPECT_EQ(slot, EarlierCustomRace());
    }
  }
}

TEST(RaceFileTest, ATextWithoutAWindows1250FormWritesNothing) {
  const struct {
    std::string name;
    std::string notes;
    // The error hands back the whole text as it was passed in, not just the character that failed.
    std::string refused;
  } cases[] = {
      {"Ø-elf", "日", "Ø-elf"},  // the first text that fails is named
      {"Elf", "poznámka 日", "poznámka 日"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    RaceTable table;
    table.custom() = EarlierCustomRace();
    table.custom().notes = c.notes;
    const auto result = ExtractRace(table, kCustomRaceSlot, c.name);
    // Fatal, because std::get on the other alternative would throw.
    ASSERT_TRUE(std::holds_alternative<RaceWriteError>(result));
    EXPECT_EQ(std::get<RaceWriteError>(result).text, c.refused);
  }
}

}  // namespace
}  // namespace quelmar
