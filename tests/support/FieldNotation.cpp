/*
 * Builds bytes from lines that each describe a field, appending to one string in the order of the
 * lines. GoldenFile loads such lines from the test data folder and passes them to
 * BytesFromNotation, which picks the field kind by the first word and leaves quoted text to
 * QuotedText and integers to AppendInt. A malformed line adds a non-fatal failure and parsing goes
 * on, so the bytes returned after a failure may be incomplete.
 */
#include "support/FieldNotation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>

#include "core/Cp1250.h"
#include "support/TestFiles.h"

namespace quelmar::fixtures {
namespace {

// Little-endian by hand, so the golden bytes do not come through our ByteWriter.
void AppendInt(std::string& out, std::int64_t value) {
  // Keeps the low 32 bits, so -1 and 4294967295 both give FF FF FF FF; unsigned, the shifts bring
  // in no sign bits.
  const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// The quoted text starting at `line[at]`, escapes undone; false when it is not closed.
bool QuotedText(const std::string& line, std::size_t at, std::string& text) {
  for (std::size_t i = at + 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') return true;
    // A backslash that ends the line escapes nothing and is kept as text; the line then counts as
    // unclosed.
    if (c == '\\' && i + 1 < line.size()) {
      const char e = line[++i];
      text.push_back(e == 'r' ? '\r' : e == 'n' ? '\n' : e);
    } else {
      text.push_back(c);
    }
  }
  return false;
}

}  // namespace

std::string BytesFromNotation(std::string_view notation) {
  std::string out;
  std::istringstream lines{std::string(notation)};
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word[0] == '#') continue;
    if (word == "version") {
      const std::string version = "Quelmar v 1.4";
      // 13 characters and three zero bytes fill the 16-byte field.
      out += version + std::string(16 - version.size(), '\0');
    } else if (word == "text") {
      std::string text;
      const std::size_t quote = line.find('"');
      if (quote == std::string::npos || !QuotedText(line, quote, text)) {
        ADD_FAILURE() << "line " << number << ": unclosed text";
        continue;
      }
      const auto bytes = Utf8ToCp1250(text);
      if (!bytes) ADD_FAILURE() << "line " << number << ": no Windows-1250 form";
      // The length counts converted bytes, not UTF-8 ones: "Ľ" is written as 1, not 2.
      AppendInt(out, static_cast<std::int64_t>(bytes ? bytes->size() : 0));
      if (bytes) out += *bytes;
    } else if (word.rfind("i32", 0) == 0) {
      int repeat = 1;
      // The repeat applies to each value on the line: "i32*2 1 5" gives 1, 1, 5, 5.
      if (word.size() > 4 && word[3] == '*') repeat = std::stoi(word.substr(4));
      std::int64_t value = 0;
      while (words >> value) {
        for (int i = 0; i < repeat; ++i) AppendInt(out, value);
      }
      if (!words.eof()) ADD_FAILURE() << "line " << number << ": not a number";
    } else {
      ADD_FAILURE() << "line " << number << ": unknown field kind " << word;
    }
  }
  return out;
}

std::string GoldenFile(std::string_view name) {
  const std::string path = std::string(QUELMAR_SOURCE_DIR) + "/tests/data/" + std::string(name);
  const std::string notation = ReadBytes(path);
  if (notation.empty()) ADD_FAILURE() << "no golden file " << path;
  return BytesFromNotation(notation);
}

}  // namespace quelmar::fixtures
