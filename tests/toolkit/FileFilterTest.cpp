/*
 * Checks how a filter string is split into titles and patterns, how a pattern is matched against a
 * file name, and when a default extension is added to a path. The first tests call these functions
 * directly with tables of inputs; the last one goes through FileDialog with a headless backend to
 * show that the extension rule is applied to what the person answered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/FileFilter.h"
#include "toolkit/Services.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace {

using namespace tk;

TEST(FileFilterTest, ParsesTitleAndPatternPairs) {
  auto race = ParseFilter("Súbor s rasou (*.race)|*.race||");
  // The closing "||" ends the list and does not count as another, empty pair.
  ASSERT_EQ(race.size(), 1u);
  EXPECT_EQ(race[0].title, "Súbor s rasou (*.race)");
  EXPECT_EQ(race[0].pattern, "*.race");

  auto two = ParseFilter("Text Files (*.txt)|*.txt|Všetky súbory (*.*)|*.*||");
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].title, "Všetky súbory (*.*)");
  EXPECT_EQ(two[1].pattern, "*.*");
}

// Names in other bytes than UTF-8 are matched on their bytes, as a GTK pattern on the shown
// name would never match them.
TEST(FileFilterTest, PatternsMatchTheNamesBytesInAnyCase) {
  // A semicolon separates alternatives, and one match is enough. "*.race" needs the dot, so plain
  // "race" fails, yet "*.*" accepts "bez" without one. An empty pattern matches nothing.
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.race", "Ork\xE8.race", true},
      {"*.race", "ORK.RACE", true},
      {"*.race", "ork.race.bak", false},
      {"*.race", "race", false},
      {"*.hero;*.race", "a.Race", true},
      {"*.hero;*.race", "a.class", false},
      {"*.*", "bez", true},
      {"*", "\xFF", true},
      {"", "a.race", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesFilterPattern(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

// An extension of any kind is kept, even one that differs from the default, and an empty default
// adds nothing, not even a dot.
TEST(FileFilterTest, DefaultExtensionOnlyForANameWithout) {
  struct Case {
    std::string path;
    std::string extension;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"/hry/Thorin", "hero", "/hry/Thorin.hero"},
      {"/hry/Thorin.txt", "hero", "/hry/Thorin.txt"},
      {"/hry/moje.hry/Thorin", "hero", "/hry/moje.hry/Thorin.hero"},  // a dot in a folder
      {"/hry/moje.hry/Thorin.race", "hero", "/hry/moje.hry/Thorin.race"},
      {"Škriatok", "race", "Škriatok.race"},
      {"/hry/Thorin", "", "/hry/Thorin"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithDefaultExtension(c.path, c.extension), c.expected) << c.path;
  }
}

TEST(FileFilterTest, FileDialogAddsTheDefaultExtensionToTheAnswer) {
  headless::HeadlessBackend ui;
  const FileDialogRequest save{.open = false,
                               .filter = "Súbor s hrdinom (*.hero)|*.hero||",
                               .defaultExtension = "hero",
                               .proposedName = "Thorin",
                               .overwritePrompt = true};

  // The save request asks before replacing and no box answer is queued, so these paths must not
  // exist on the machine running the test.
  ui.AnswerFileDialog("/hry/moje.hry/Thorin");
  EXPECT_EQ(FileDialog(save), "/hry/moje.hry/Thorin.hero");
  // The name keeps ".bak" although the filter lists only "*.hero".
  ui.AnswerFileDialog("/hry/Thorin.bak");
  EXPECT_EQ(FileDialog(save), "/hry/Thorin.bak");
  ui.CancelFileDialog();
  EXPECT_EQ(FileDialog(save), std::nullopt);

  ASSERT_EQ(ui.fileDialogs().size(), 3u);
  // The record holds the raw answer, and the extension appears only in FileDialog's result.
  EXPECT_EQ(ui.fileDialogs()[0].answer, "/hry/moje.hry/Thorin");  // as the person typed it
  EXPECT_EQ(ui.fileDialogs()[0].request.proposedName, "Thorin");
  EXPECT_TRUE(ui.fileDialogs()[0].request.overwritePrompt);
  EXPECT_FALSE(ui.fileDialogs()[0].request.open);
}

}  // namespace
