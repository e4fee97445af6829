// The program's text as UTF-8, and files named by it.

#include <gtest/gtest.h>

#include "utf8/Utf8.h"

namespace quelmar {
namespace {

TEST(Utf8Test, MalformedSequencesBecomeReplacementCharactersByteByByte) {
  const std::pair<const char*, const char*> cases[] = {
      {"Čierny Ďuro 😀", "Čierny Ďuro 😀"},
      {"a\xC3(b\xFF", "a\uFFFD(b\uFFFD"},
      {"ab\xC4", "ab\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xC0\x80", "\uFFFD\uFFFD"},            // overlong zero
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(ReplaceMalformedUtf8(text), shown) << text;
}

// A name is the system's bytes where names are bytes; where they are UTF-16, bytes that are no
// UTF-8 stand as U+FFFD instead of stopping the conversion.
TEST(Utf8Test, PathsKeepSlovakLettersAndMalformedBytesNeverThrow) {
  EXPECT_EQ(Utf8FromPath(PathFromUtf8("Ďurko/Ľubica.hero")), "Ďurko/Ľubica.hero");
#ifdef _WIN32
  EXPECT_EQ(Utf8FromPath(PathFromUtf8("h\xFF\xC3.hero")), "h\uFFFD\uFFFD.hero");
#else
  EXPECT_EQ(Utf8FromPath(PathFromUtf8("h\xFF\xC3.hero")), "h\xFF\xC3.hero");
#endif
}

}  // namespace
}  // namespace quelmar
