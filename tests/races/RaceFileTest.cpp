#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

#include "races/RaceFile.h"
#include "support/ByteHelpers.h"

namespace quelmar {
namespace {

using namespace std::string_literals;
using Status = RaceReadResult::Status;

const std::string kVersionBytes = "Quelmar v 1.4\0\0\0"s;
// kBuiltinRaceNotes as stored.
const std::string kBuiltinNotesBytes = "Zdroj: Altar\r\nOfici\xE1lna rasa DrD"s;

std::string Extracted(const RaceTable& table, int slot, std::string_view name) {
  return BytesOrFail(ExtractRace(table, slot, name));
}

// Byte offsets in a body whose name is `nameBytes` long.
std::size_t SizeCodeOffset(std::size_t nameBytes) {
  return 16 + 4 + nameBytes + 30 * 4;
}

RaceRules EarlierCustomRace() {
  RaceRules race = BuiltinRaces()[6];
  race.name = "Ork";
  race.notes = "z minulej hry";
  return race;
}

// The whole layout once, with literal values: Barbar's Obratnosť and Odolnosť differ, so a
// mix-up of the file's attribute order shows.
TEST(RaceFileTest, BarbarIsWrittenFieldByFieldInFileOrder) {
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
    const std::string input = Extracted(table, slot, builtin.name) + Ints({0x2A2A2A2A});
    ByteReader reader(input);
    ASSERT_TRUE(ReadRaceBody(reader, table.custom()).ok());
    RaceRules expected = builtin;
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
  EXPECT_EQ(IntAt(bytes, SizeCodeOffset(8)), kUnknownSizeCode);

  RaceTable fresh;
  ByteReader reader(bytes);
  ASSERT_TRUE(ReadRaceBody(reader, fresh.custom()).ok());
  RaceRules expected = source.custom();
  expected.name = "Škriatok";
  EXPECT_EQ(fresh.custom(), expected);
  EXPECT_EQ(fresh.custom().sizeClass, "X");

  RaceTable loaded;
  loaded.custom().sizeClass = "C";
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
  PutInt(bytes, SizeCodeOffset(6) + 4, 7);
  RaceTable table;
  table.custom() = BuiltinRaces()[1];  // objects +5
  ByteReader reader(bytes);
  ASSERT_TRUE(ReadRaceBody(reader, table.custom()).ok());
  EXPECT_EQ(table.custom().perceptionBonusObjects, 0);
  EXPECT_EQ(table.custom().perceptionBonusMechanisms, 0);
  EXPECT_EQ(table.custom().notes, kBuiltinRaceNotes);
}

TEST(RaceFileTest, AWrongVersionIsReportedWithItsTextAndLeavesTheSlot) {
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
  const std::size_t notesLength = valid.size() - kBuiltinNotesBytes.size() - 4;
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

TEST(RaceFileTest, ATextWithoutAWindows1250FormWritesNothing) {
  const struct {
    std::string name;
    std::string notes;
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
    ASSERT_TRUE(std::holds_alternative<RaceWriteError>(result));
    EXPECT_EQ(std::get<RaceWriteError>(result).text, c.refused);
  }
}

}  // namespace
}  // namespace quelmar
