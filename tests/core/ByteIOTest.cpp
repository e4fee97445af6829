/*
 * Pins the byte layout that ByteWriter produces and ByteReader takes apart: a 16-byte version
 * field, little-endian 32-bit integers, and texts stored as a length followed by Windows-1250
 * bytes. Writer tests compare exact bytes, a round trip reads fields back in the order written,
 * and hand-built inputs cover limits and damage. A failure on either side is remembered, so a
 * caller can make a series of calls and look at ok() once at the end. Reading depends on order,
 * because every successful read moves one shared position.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/ByteIO.h"

namespace quelmar {
namespace {

using namespace std::string_literals;

// Thirteen characters and three zeros fill the 16 bytes. The s suffix keeps the zeros, which a
// conversion from a plain literal would drop.
const std::string kVersionBytes = "Quelmar v 1.4\0\0\0"s;

TEST(ByteWriterTest, LaysOutFieldsLittleEndianWithWindows1250Texts) {
  ByteWriter writer;
  writer.VersionField();
  writer.Int32(-2);
  writer.Int32(0x01020304);
  writer.Text("Človek");
  writer.Text("");
  ASSERT_TRUE(writer.ok());
  // -2 is stored in two's complement. "Č" takes one byte in Windows-1250, so the length is 6, not
  // the 7 bytes of its UTF-8 form; an empty text is just its zero length.
  EXPECT_EQ(writer.bytes(), kVersionBytes + "\xFE\xFF\xFF\xFF"s + "\x04\x03\x02\x01"s +
                                "\x06\x00\x00\x00\xC8lovek"s + "\x00\x00\x00\x00"s);
}

TEST(ByteWriterTest, KeepsTheFirstTextWithoutAWindows1250Form) {
  ByteWriter writer;
  writer.Text("Elf");
  writer.Text("Bjørn");
  // A second failing text must not replace the first, and the encodable "Kroll" after it must not
  // clear the failure.
  writer.Text("日本");
  writer.Text("Kroll");
  EXPECT_FALSE(writer.ok());
  EXPECT_EQ(writer.failedText(), "Bjørn");
}

TEST(ByteReaderTest, ReadsBackWhatTheWriterWrote) {
  ByteWriter writer;
  writer.VersionField();
  // The extremes check that the sign bit survives in both directions.
  writer.Int32(std::numeric_limits<std::int32_t>::min());
  writer.Int32(std::numeric_limits<std::int32_t>::max());
  writer.Text("Zdroj: Altar\r\nOficiálna rasa DrD");
  writer.Text("");
  writer.Int32(7);

  ByteReader reader(writer.bytes());
  const VersionInfo version = reader.VersionField();
  EXPECT_TRUE(version.matches);
  EXPECT_EQ(version.text, "Quelmar v 1.4");
  EXPECT_EQ(version.raw, kVersionBytes);
  EXPECT_EQ(reader.position(), 16u);
  EXPECT_EQ(reader.Int32(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(reader.Int32(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(reader.Text(), "Zdroj: Altar\r\nOficiálna rasa DrD");
  EXPECT_EQ(reader.Text(), "");
  EXPECT_EQ(reader.remaining(), 4u);
  EXPECT_EQ(reader.Int32(), 7);
  EXPECT_TRUE(reader.ok());
  EXPECT_EQ(reader.remaining(), 0u);
}

TEST(ByteReaderTest, ATextMayFillTheRestExactly) {
  // The length 3 equals the bytes left, the largest value that may pass. Byte 0x81 has no
  // Windows-1250 character and comes back as U+0081.
  const std::string input = "\x03\x00\x00\x00\x8A\xE8\x81"s;
  ByteReader reader(input);
  EXPECT_EQ(reader.Text(), "Šč\u0081");
  EXPECT_TRUE(reader.ok());
}

TEST(ByteReaderTest, DamagedInputFailsAndTheFailureSticks) {
  struct Case {
    const char* what;
    std::string input;
  };
  // Literals are split after the length because a hex escape swallows all hex digits that follow:
  // "\xFF" and "abcd" in one literal would be a single escape.
  const Case cases[] = {
      {"integer cut short", "\x05\x00\x00"s},
      {"negative text length",
       "\xFF\xFF\xFF\xFF"s
       "abcdabcd"},
      {"text longer than the rest",
       "\x05\x00\x00\x00"s
       "abcd"},
      {"huge text length",
       "\xFF\xFF\xFF\x7F"s
       "abcdabcd"},
      {"text length cut short", "\x01\x00"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ByteReader reader(c.input);
    // Fewer than four bytes cannot hold an integer, so these cases fail in Int32 itself; the
    // longer ones have a readable length and fail on its value.
    if (c.input.size() < 4) {
      EXPECT_EQ(reader.Int32(), 0);
    } else {
      EXPECT_EQ(reader.Text(), "");
    }
    EXPECT_FALSE(reader.ok());
    // A failed text gives back its four length bytes too: the position returns to where the read
    // began.
    EXPECT_EQ(reader.position(), 0u);
    // Enough bytes remain for an integer, yet nothing more is read.
    EXPECT_EQ(reader.Int32(), 0);
    EXPECT_EQ(reader.Text(), "");
    EXPECT_FALSE(reader.VersionField().matches);
    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(reader.position(), 0u);
  }
}

TEST(ByteReaderTest, AParserCanRejectAValueThroughTheSameFailure) {
  const std::string input = "\x09\x00\x00\x00\x01\x00\x00\x00"s;
  ByteReader reader(input);
  // The value 9 is read without trouble and rejected by the caller; the 1 behind it must then come
  // back as 0.
  if (reader.Int32() > 4) reader.Fail();
  EXPECT_EQ(reader.Int32(), 0);
  EXPECT_FALSE(reader.ok());
}

TEST(ByteReaderTest, ComparesTheVersionFieldAsAZeroTerminatedText) {
  struct Case {
    std::string field;
    bool matches;
    std::string text;
  };
  // Only the bytes before the first zero count: "XY" behind it is ignored, while "1.45" is no
  // match although it begins with the expected text. Without a zero, all 16 bytes are the text.
  const Case cases[] = {
      {kVersionBytes, true, "Quelmar v 1.4"},
      {"Quelmar v 1.4\0XY"s, true, "Quelmar v 1.4"},
      {"Quelmar v 1.3\0\0\0"s, false, "Quelmar v 1.3"},
      {"Quelmar v 1.45\0\0"s, false, "Quelmar v 1.45"},
      {"Quelmar v\0 1.4\0\0"s, false, "Quelmar v"},
      {"Quelmar v 1.4 XYZ"s.substr(0, 16), false, "Quelmar v 1.4 XY"},
      {"Verzia \xE8\xEDslo\0\0\0\0"s, false, "Verzia číslo"},
      {std::string(16, '\0'), false, ""},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.field.size(), 16u);
    // 0x2A is 42. Reading it shows that a version mismatch is no failure and still consumes
    // exactly 16 bytes.
    const std::string input = c.field + "\x2A\x00\x00\x00"s;
    ByteReader reader(input);
    const VersionInfo version = reader.VersionField();
    EXPECT_EQ(version.matches, c.matches) << c.text;
    EXPECT_EQ(version.text, c.text);
    EXPECT_EQ(version.raw, c.field);
    EXPECT_EQ(reader.Int32(), 42) << c.text;
    EXPECT_TRUE(reader.ok());
  }
}

TEST(ByteReaderTest, AShortVersionFieldFails) {
  ByteReader reader("Quelmar v 1.4");
  const VersionInfo version = reader.VersionField();
  EXPECT_FALSE(version.matches);
  // Only 13 of the 16 bytes exist; the text is still reported although the read fails.
  EXPECT_EQ(version.text, "Quelmar v 1.4");
  EXPECT_FALSE(reader.ok());
}

TEST(ByteReaderTest, AnEmbeddedBodyIsReadFromTheSharedPosition) {
  ByteWriter writer;
  writer.VersionField();
  writer.Text("Hrdina");
  writer.VersionField();
  writer.Int32(5);
  writer.Int32(1);

  ByteReader reader(writer.bytes());
  reader.VersionField();
  reader.Text();
  // Takes the reader by reference, so the outer code goes on after the body, at the 1; a copy
  // would leave the outer position at the inner version field.
  auto readBody = [](ByteReader& body) { return body.VersionField().matches ? body.Int32() : -1; };
  EXPECT_EQ(readBody(reader), 5);
  EXPECT_EQ(reader.Int32(), 1);
  EXPECT_TRUE(reader.ok());
}

}  // namespace
}  // namespace quelmar
