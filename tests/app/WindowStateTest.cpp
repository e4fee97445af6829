// The main window's size is kept for the next start, and a file of anything else is ignored.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MainWindowFixture.h"
#include "app/WindowState.h"
#include "core/FileIO.h"

namespace quelmar::apptest {
namespace {

TEST(WindowSizeTest, OnlyTwoPositiveNumbersAndALineEndAreASize) {
  struct Case {
    std::string bytes;
    std::optional<tk::Size> size;
  };
  // The form is strict: one space, two positive numbers, then a line end with or without a
  // carriage return. Size is limited too: 99999999999 does not fit 32 bits, while 20001 does and
  // is still refused.
  const Case cases[] = {
      {"600 250\n", tk::Size{600, 250}},
      {"600 250\r\n", tk::Size{600, 250}},
      {"600 250", std::nullopt},
      {"600\n", std::nullopt},
      {"600  250\n", std::nullopt},
      {"-600 250\n", std::nullopt},
      {"600 0\n", std::nullopt},
      {"600 250 1\n", std::nullopt},
      {"99999999999 250\n", std::nullopt},
      {"20001 250\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseWindowSize(c.bytes), c.size) << c.bytes;
  }
  EXPECT_EQ(ParseWindowSize(WindowSizeBytes({617, 300})), (tk::Size{617, 300}));
}

TEST_F(MainWindowTest, TheWindowStartsAtTheSizeItHadWhenTheProgramLastEnded) {
  const fs::path kept = fs::current_path() / "config" / "window-size";
  // The hook stays set for all three runs, so each start reads the file that the end of the run
  // before it wrote.
  beforeStart = [&](MainDialog& window) { window.settings().windowSizeFile = U8(kept); };
  Run(1u, [](Driver& d) {
    EXPECT_EQ(d.dialog().WindowSize(), std::nullopt);
    // As the backend records the user's resizing.
    d.dialog().SetWindowSize(tk::Size{700, 260});
  });
  // Read only after `Run` has returned, since the size is written as the program ends.
  EXPECT_EQ(ReadFileBytes(kept), "700 260\n");
  Run(2u, [](Driver& d) { EXPECT_EQ(d.dialog().WindowSize(), (tk::Size{700, 260})); });

  // Replaces the good size, so a start that ignores the file has none to fall back on.
  WriteFile(kept, "nonsense");
  Run(3u, [](Driver& d) { EXPECT_EQ(d.dialog().WindowSize(), std::nullopt); });
}

}  // namespace
}  // namespace quelmar::apptest
