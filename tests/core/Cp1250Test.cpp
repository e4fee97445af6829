/*
 * Checks the conversion between UTF-8 and Windows code page 1250 against the converter of the
 * system the tests run on. Iconv hides the platform's converter behind one signature and gives
 * nullopt for input it refuses, so it serves as the reference for both directions. The five bytes
 * without a meaning in the code page are held apart by IsUndefined, because there the library and
 * the reference differ on purpose.
 */
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Cp1250.h"

namespace quelmar {
namespace {

// The system's converter; none when it refuses the input.
#ifdef _WIN32
// Windows' own code page 1250 table, through UTF-16.
std::optional<std::string> Iconv(const char* to, const char* from, const std::string& input) {
  const bool decode = std::string(from) == "CP1250";
  EXPECT_TRUE(decode ? std::string(to) == "UTF-8" : std::string(to) == "CP1250") << from << to;
  const UINT source = decode ? 1250 : CP_UTF8;
  const UINT target = decode ? CP_UTF8 : 1250;
  // UTF-16 needs at most one unit per input byte. The extra one keeps the buffer from being empty,
  // since a size of 0 would make the call only report the length it needs.
  std::wstring wide(input.size() + 1, L'\0');
  const int n = ::MultiByteToWideChar(source, MB_ERR_INVALID_CHARS, input.data(),
                                      static_cast<int>(input.size()), wide.data(),
                                      static_cast<int>(wide.size()));
  if (n <= 0 && !input.empty()) return std::nullopt;
  // Code page 1250 leaves five bytes undefined; Windows maps them to the private use area or
  // to the control character of the same value, iconv refuses them.
  for (int i = 0; i < n; ++i) {
    // Defined bytes from 0x80 to 0x9F decode to characters outside this range: 0x80 becomes U+20AC
    // and passes, 0x81 becomes U+0081 and is refused.
    if (decode && wide[i] >= 0x80 && wide[i] < 0xA0) return std::nullopt;
  }
  std::string out(input.size() * 4 + 4, '\0');
  BOOL lossy = FALSE;
  // For UTF-8 the call fails unless the last argument is null, hence the two forms. For code page
  // 1250 the flag forbids lookalike letters and lossy reports a replaced character.
  const int m = ::WideCharToMultiByte(target, target == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS,
                                      wide.data(), n, out.data(), static_cast<int>(out.size()),
                                      nullptr, target == CP_UTF8 ? nullptr : &lossy);
  if ((m <= 0 && n > 0) || lossy) return std::nullopt;
  out.resize(static_cast<std::size_t>(m));
  return out;
}
#else
std::optional<std::string> Iconv(const char* to, const char* from, const std::string& input) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) ADD_FAILURE() << "iconv lacks " << from << "->" << to;
  // iconv takes a pointer to non-const input and moves it along, so it works on a copy.
  std::string in = input;
  std::string out(input.size() * 4 + 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  size_t inLeft = in.size();
  size_t outLeft = out.size();
  const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
  // outLeft counts the bytes not written, so the difference is the length of the result.
  out.resize(out.size() - outLeft);
  return out;
}
#endif

bool IsUndefined(int byte) {
  return byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
}

TEST(Cp1250Test, EveryDefinedByteDecodesAsTheSystemConverterDoes) {
  for (int b = 0; b < 256; ++b) {
    // Built with a length of one, so byte 0 is tested as well.
    const std::string byte(1, static_cast<char>(b));
    const std::optional<std::string> expected = Iconv("UTF-8", "CP1250", byte);
    if (IsUndefined(b)) {
      EXPECT_FALSE(expected) << "byte " << b << " is defined after all";
      continue;
    }
    ASSERT_TRUE(expected) << "byte " << b;
    EXPECT_EQ(Cp1250ToUtf8(byte), *expected) << "byte " << b;
  }
}

TEST(Cp1250Test, UndefinedBytesBecomeControlCharactersOfTheSameValue) {
  EXPECT_EQ(Cp1250ToUtf8("\x81\x83\x88\x90\x98"), "\u0081\u0083\u0088\u0090\u0098");
}

// The undefined bytes are included, so encoding must also take U+0081 back to 0x81.
TEST(Cp1250Test, AllBytesSurviveARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all)), all);
}

TEST(Cp1250Test, EncodesSlovakText) {
  // The expected literal is split after \x8A because the e of "ermiar" is a hex digit and would be
  // read as part of the escape.
  EXPECT_EQ(Utf8ToCp1250("Válečník Šermiar €"),
            "V\xE1le\xE8n\xEDk \x8A"
            "ermiar \x80");
  EXPECT_EQ(Utf8ToCp1250(""), "");
}

TEST(Cp1250Test, RefusesCharactersWithoutAWindows1250Form) {
  for (const std::string text : {"ø", "ñ", "日", "😀", "Elf ø"}) {
    // Confirms first that the sample really has no form, so a badly chosen one is not blamed on
    // the library. In "Elf ø" one such character is enough to refuse the whole text.
    EXPECT_FALSE(Iconv("CP1250", "UTF-8", text)) << text << " is in Windows-1250 after all";
    EXPECT_EQ(Utf8ToCp1250(text), std::nullopt) << text;
  }
}

TEST(Cp1250Test, NamesTheCharactersWithoutAForm) {
  using List = std::vector<std::string>;
  EXPECT_EQ(CharactersWithoutCp1250Form("Čierny Ďuro"), List{});
  // Characters come in order of first appearance and once each: the second Ø adds nothing.
  EXPECT_EQ(CharactersWithoutCp1250Form("Øystein ø 日 Ø 😀"), (List{"Ø", "ø", "日", "😀"}));
  // Both broken bytes, the cut-off \xC3 and the \xFF, are reported as a single U+FFFD.
  EXPECT_EQ(CharactersWithoutCp1250Form("a\xC3(b\xFF"), List{"\uFFFD"});
}

TEST(Cp1250Test, RefusesMalformedUtf8) {
  const char* const cases[] = {
      "\xC3",              // sequence cut short
      "ab\xC4",            // cut short at the end
      "\x80",              // lone continuation byte
      "\xC3\x28",          // lead byte without continuation
      "\xC3\xA9\xA9",      // one continuation too many
      "\xC0\x80",          // overlong zero
      "\xC3\x81\xC1\x81",  // overlong 'A' after a valid character
      "\xE0\x83\xA9",      // overlong 'é', which would otherwise encode
      "\xED\xA0\x80",      // surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xFF",
  };
  for (const char* text : cases) EXPECT_EQ(Utf8ToCp1250(text), std::nullopt) << text;
}

}  // namespace
}  // namespace quelmar
