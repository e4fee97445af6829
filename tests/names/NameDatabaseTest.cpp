/*
 * Tests how names are counted, read, drawn and listed, with CountNamesIn and ReadNameIn, which
 * work on bytes in memory, as the yardstick for DrawName, which works on a file. SectionCases is
 * the shared table: one test holds the in-memory pair to it, another writes its bytes to a file
 * and compares DrawName with that pair. For such comparisons two Random objects start alike, one
 * goes to DrawName and the other is turned into a name's number by hand. Tests that rewrite a path
 * either call ForgetNameIndexes before drawing or check that DrawName notices the change by
 * itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileIO.h"
#include "names/NameDatabase.h"
#include "support/TestFiles.h"

namespace quelmar {
namespace {

namespace fs = std::filesystem;

using quelmar::fixtures::WriteBytes;

// As the hero file's name; what the window passes.
constexpr std::size_t kLimit = 4096;

fs::path TestDirectory(std::string_view name) {
  return quelmar::fixtures::FreshTestFolder(name);
}

// Reads the names by number, from 1 up to count. The count has to come from the caller, since a
// number past the last name reads as an empty string and cannot be told from an empty name at the
// end of the list.
std::vector<std::string> ReadAll(std::string_view bytes, std::string_view tag, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(ReadNameIn(bytes, i, kNameSeparator, tag));
  return names;
}

// One section and what reading it must give. A missing section and one of line feeds alone still
// count as one empty name, so names holds at least one entry in each case.
struct SectionCase {
  const char* what;
  std::string_view bytes;
  std::string_view tag;
  // In bytes of the file, not of the UTF-8 result: Al, 0x9E and beta make 7, though Alžbeta takes
  // 8 bytes once read. A 0 marks a section that DrawName must refuse to draw from.
  int longest;
  std::vector<std::string> names;  // UTF-8; their number is the expected count
};

// A hex escape takes in each hex digit that follows it, so the literals are split after 0xFF, 0x9E
// and 0x8A; joined, the b of beta would become part of the number. In the first case the line feed
// is dropped, so Boris and Cyril meet with no comma between them and make one name of 10.
std::vector<SectionCase> SectionCases() {
  return {
      {"a line break does not separate names",
       "%MUZ\nAdam,Boris\nCyril\n%ZENA\nAnna\n",
       "MUZ",
       10,
       {"Adam", "BorisCyril"}},
      {"a comma at the line end continues the list",
       "%MUZ\nAdam,Boris,\nCyril\n%ZENA\nAnna\n",
       "MUZ",
       5,
       {"Adam", "Boris", "Cyril"}},
      {"a blank after a comma belongs to the name",
       "%MUZ\nAdam, Boris\n",
       "MUZ",
       6,
       {"Adam", " Boris"}},
      {"missing section", "%MUZ\nAdam,Boris\n", "ZENA", 0, {""}},
      {"comma before the end of the file adds an empty name",
       "%MUZ\nAdam\n%ZENA\nAnna,Eva,",
       "ZENA",
       4,
       {"Anna", "Eva", ""}},
      {"CR LF reads as one line feed",
       "%MUZ\r\nAdam,\r\nBoris\r\n%ZENA\r\nAnna\r\n",
       "MUZ",
       5,
       {"Adam", "Boris"}},
      {"tabs are skipped", "%ZENA\n\tAnna,\tEva\t\n", "ZENA", 4, {"Anna", "Eva"}},
      {"0xFF is counted but not read",
       "%MUZ\nAd\xFF"
       "am,Eva\n",
       "MUZ",
       5,
       {"Adam", "Eva"}},
      {"lengths are in file characters",
       "%ZENA\nAl\x9E"
       "beta,\x8A"
       "arlota\n",
       "ZENA",
       7,
       {"Alžbeta", "Šarlota"}},
      {"a long word after % is no tag",
       "%MUZMUZMUZ\nXaver,Yorik\n%MUZ\nAdam,Boris\n",
       "MUZ",
       5,
       {"Adam", "Boris"}},
      {"a long word is no match even as the last word", "%ZENAZENAZENA", "ZENA", 0, {""}},
      {"only the first section of a tag counts",
       "%MUZ\nAdam\n%ZENA\nAnna\n%MUZ\nBoris,Cyril\n",
       "MUZ",
       4,
       {"Adam"}},
      {"text before the first % is ignored", "Mena, slovenske,\n%MUZ\nAdam\n", "MUZ", 4, {"Adam"}},
      {"the tag may follow blanks and line breaks",
       "%  \n MUZ\nAdam,Boris\n",
       "MUZ",
       5,
       {"Adam", "Boris"}},
      {"tags are case-sensitive", "%muz\nXaver\n%MUZ\nAdam\n", "MUZ", 4, {"Adam"}},
      {"other tags are ignored", "%DETI\nXaver,Yorik\n%ZENA\nAnna\n", "ZENA", 4, {"Anna"}},
      {"a section of line feeds holds one empty name", "%MUZ\n\n\n%ZENA\nAnna\n", "MUZ", 0, {""}},
      {"a lone CR is part of the name", "%MUZ\r\nAd\ram,\r\r\nEva\r", "MUZ", 5, {"Ad\ram", "\rEva\r"}},
      {"a comma first is an empty name first", "%ZENA\n,Anna", "ZENA", 4, {"", "Anna"}},
  };
}

TEST(NameDatabaseTest, SectionRules) {
  for (const SectionCase& c : SectionCases()) {
    SCOPED_TRACE(c.what);
    // The number comes from the table, not from CountNamesIn, so a wrong count does not change
    // which names are read.
    const int count = static_cast<int>(c.names.size());
    EXPECT_EQ(CountNamesIn(c.bytes, kNameSeparator, c.tag), (NameCount{count, c.longest}));
    EXPECT_EQ(ReadAll(c.bytes, c.tag, count), c.names);
  }
}

TEST(NameDatabaseTest, NumbersBeyondTheSectionReadNothing) {
  constexpr std::string_view kBytes = "%MUZ\nAdam,Boris\n%ZENA\nAnna,Eva,Zora\n";
  // Counting on past %ZENA would make Anna the third name; the end of the section must stop it.
  EXPECT_EQ(ReadNameIn(kBytes, 3, kNameSeparator, "MUZ"), "");
  EXPECT_EQ(ReadNameIn(kBytes, 0, kNameSeparator, "MUZ"), "Adam");
}

// Drawn as counting and reading by number would draw it, with the same one draw; a section
// without a name of one character or a file that cannot be read draws nothing.
TEST(NameDatabaseTest, DrawNameTakesOneDrawFromTheSection) {
  const fs::path dir = TestDirectory("draw");
  const std::string path = (dir / "fixture.name").string();
  constexpr std::string_view kBytes = "%MUZ\nAdam,Boris,Cyril\n%ZENA\n\n";
  WriteBytes(path, kBytes);
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    Random drawn;
    Random expected;
    drawn.Seed(seed);
    expected.Seed(seed);
    // RandomBelow(3) gives 0 to 2 and ReadNameIn numbers from 1, hence the added 1: a draw of 2
    // reads name 3, Cyril.
    const int number = expected.RandomBelow(CountNamesIn(kBytes, kNameSeparator, "MUZ").count) + 1;
    EXPECT_EQ(DrawName(path, "MUZ", drawn, kLimit), ReadNameIn(kBytes, number, kNameSeparator, "MUZ"));
    // Had DrawName taken no draw or two, the generators would be out of step here. One seed could
    // still match by chance, so twenty are tried.
    EXPECT_EQ(drawn.RandomBelow(1000), expected.RandomBelow(1000)) << "one draw, seed " << seed;
  }
  // Goes through three refused draws and is then compared with a new generator, which works
  // because two Random objects that are never seeded start alike.
  Random random;
  for (const char* tag : {"ZENA", "DETI"}) EXPECT_EQ(DrawName(path, tag, random, kLimit), std::nullopt);
  EXPECT_EQ(DrawName((dir / "none.name").string(), "MUZ", random, kLimit), std::nullopt);
  Random untouched;
  EXPECT_EQ(random.RandomBelow(1000), untouched.RandomBelow(1000)) << "nothing to draw, no draw";
}

// Every section rule holds for the draw as for reading by number, which reads the file whole.
TEST(NameDatabaseTest, DrawNameAgreesWithCountingAndReadingByNumber) {
  const std::string path = (TestDirectory("draw_rules") / "rules.name").string();
  for (const SectionCase& c : SectionCases()) {
    SCOPED_TRACE(c.what);
    WriteBytes(path, c.bytes);
    // The cases share one path, so what was noted for the case before is dropped and the draw
    // starts from the new bytes.
    ForgetNameIndexes();
    const int count = CountNamesIn(c.bytes, kNameSeparator, c.tag).count;
    for (std::uint32_t seed = 0; seed < 8; ++seed) {
      Random drawn;
      Random expected;
      drawn.Seed(seed);
      expected.Seed(seed);
      const std::optional<std::string> name = DrawName(path, c.tag, drawn, kLimit);
      // Without a name of at least one character there is nothing to draw. An empty name beside
      // others stays in the draw, though: Anna, Eva and an empty one count 3, and number 3 must
      // come back as an empty string, not as nullopt.
      if (c.longest == 0) {
        EXPECT_EQ(name, std::nullopt);
        continue;
      }
      EXPECT_EQ(name, ReadNameIn(c.bytes, expected.RandomBelow(count) + 1, kNameSeparator, c.tag));
    }
  }
}

// A section larger than one draw can reach, after another as large, read in many pieces with
// CR LF across their edges: each draw still names the name counting and reading by number
// would, and names as short as one letter or as long as a hundred are drawn alike.
TEST(NameDatabaseTest, DrawsFromALargeDatabaseAsFromASmallOne) {
  std::string bytes = "%MUZ\r\n";
  std::map<char, std::vector<std::string>> names;
  // Adds 50000 names and the empty one after the last comma to both the file's bytes and the
  // expected list, about 2.7 MB a section. Odd numbers give the bare letter, even ones a hundred
  // letters with the number behind, so neighbours differ in length and a draw that is off by one
  // shows.
  auto section = [&](char letter) {
    for (int i = 0; i < 50000; ++i) {
      names[letter].push_back(i % 2 ? std::string(1, letter)
                                    : std::string(100, letter) + std::to_string(i));
      // The breaks follow a comma, where they add nothing to a name. As 7 is odd, they come after
      // long and short names in turn.
      bytes += names[letter].back() + (i % 7 == 6 ? ",\r\n" : ",");
    }
    names[letter].push_back("");  // after the last comma
  };
  section('m');
  bytes += "%ZENA\r\n";
  section('z');
  ASSERT_EQ(CountNamesIn(bytes, kNameSeparator, kMaleNamesTag).count, 50001);
  ASSERT_EQ(ReadNameIn(bytes, 50000, kNameSeparator, kFemaleNamesTag), "z");
  const std::string path = (TestDirectory("draw_large") / "large.name").string();
  WriteBytes(path, bytes);
  for (std::string_view tag : {kFemaleNamesTag, kMaleNamesTag}) {
    SCOPED_TRACE(tag);
    ForgetNameIndexes();
    const std::vector<std::string>& inSection = names[tag == kMaleNamesTag ? 'm' : 'z'];
    Random drawn;
    Random expected;
    int shortOnes = 0;
    // The count of short names has a standard deviation of the square root of 4000 x 1/4, about
    // 32, so the check below accepts 1840 to 2160.
    constexpr int kDraws = 4000;
    for (int draw = 0; draw < kDraws; ++draw) {
      const std::optional<std::string> name = DrawName(path, tag, drawn, kLimit);
      const int number = expected.RandomBelow(static_cast<int>(inSection.size()));
      ASSERT_EQ(name, inSection[static_cast<std::size_t>(number)]);
      if (name->size() == 1) ++shortOnes;
    }
    // Half the names are short: a binomial's count, far within five standard deviations.
    EXPECT_NEAR(shortOnes, kDraws / 2, 5 * 32);
  }
}

// The names noted for a file are those of the file as it is now: one rewritten is read again.
TEST(NameDatabaseTest, DrawsFromTheFileAsItIsNow) {
  const fs::path dir = TestDirectory("draw_changed");
  const std::string path = (dir / "changing.name").string();
  WriteBytes(path, "%MUZ\nAdam\n");
  Random random;
  EXPECT_EQ(DrawName(path, "MUZ", random, kLimit), "Adam");
  // ForgetNameIndexes is left out on purpose: DrawName has to see for itself that the file
  // changed. With one name in the section the answer does not depend on the draw.
  WriteBytes(path, "%MUZ\nBohumil\n");
  EXPECT_EQ(DrawName(path, "MUZ", random, kLimit), "Bohumil");
  fs::remove(path);
  EXPECT_EQ(DrawName(path, "MUZ", random, kLimit), std::nullopt);
}

// A name the hero could not be saved with is never drawn: one of the limit's bytes in the file
// is, the line breaks and tabs a text read drops not counted; a section of only longer names
// draws nothing.
TEST(NameDatabaseTest, NamesBeyondTheLimitAreNeverDrawn) {
  const fs::path dir = TestDirectory("limit");
  const std::string path = (dir / "long.name").string();
  const std::string tooLong(kLimit + 1, 'x');
  std::string longest;
  // Each ž is one byte in the file, 0x9E, and two in UTF-8: the 4096 letters fit the limit
  // although the name returned has 8192 bytes.
  for (std::size_t i = 0; i < kLimit; ++i) longest += "ž";
  // The longest name has 4099 bytes between its commas, but the two line feeds and the tab do not
  // count, which leaves 4096. The names of 4097 stand first and last, so passing over them has to
  // work at both ends of the section.
  WriteBytes(path, "%MUZ\n" + tooLong + ",Adam,\n" + std::string(kLimit, '\x9E') + "\t\n," +
                       tooLong + "\n%ZENA\n" + tooLong + "\n");
  std::set<std::string> drawn;
  Random random;
  for (int draw = 0; draw < 100; ++draw) drawn.insert(DrawName(path, "MUZ", random, kLimit).value());
  EXPECT_EQ(drawn, (std::set<std::string>{"Adam", longest}));
  EXPECT_EQ(DrawName(path, "ZENA", random, kLimit), std::nullopt);
}

// A FIFO would block a plain open for ever; none of these is read at all, nor drawn from.
TEST(NameDatabaseTest, WhatCannotBeOpenedOrIsNoRegularFileHoldsNoNames) {
  const fs::path folder = TestDirectory("unreadable");
  std::vector<fs::path> paths = fixtures::NoDiskFiles(folder, "name");
  paths.push_back(folder / "none.name");
  Random random;
  for (const fs::path& path : paths) {
    SCOPED_TRACE(path);
    EXPECT_EQ(ReadFileBytes(path), std::nullopt);
    EXPECT_EQ(DrawName(fixtures::U8(path), "MUZ", random, kLimit), std::nullopt);
  }
  Random untouched;
  EXPECT_EQ(random.RandomBelow(1000), untouched.RandomBelow(1000));
}

std::vector<std::string> Names(const std::vector<NameDatabaseFile>& files) {
  std::vector<std::string> names;
  for (const auto& file : files) names.push_back(file.name);
  return names;
}

TEST(NameDatabaseTest, ListsNameFilesOfTheDataFolderSorted) {
  const fs::path start = TestDirectory("start");
  const fs::path data = start / "data";
  fs::create_directories(data / "folder.name");
  for (const char* name :
       {"zvery.name", "elfske.name", "C.NAME", "poznamky.txt", "stare.name.bak"}) {
    WriteBytes(data / name, "%MUZ\nAdam,Boris\n");
  }
  EXPECT_EQ(StartNameFolder(start.string()), data.string());
  const std::vector<NameDatabaseFile> listed = ListNameDatabases({StartNameFolder(start.string())});
  EXPECT_EQ(Names(listed), (std::vector<std::string>{"C.NAME", "elfske.name", "zvery.name"}));
  // Read by the full path, whatever the working directory.
  EXPECT_EQ(listed[1].path, (data / "elfske.name").string());
  EXPECT_EQ(CountNamesIn(ReadFileBytes(listed[1].path).value_or(""), kNameSeparator, "MUZ"),
            (NameCount{2, 5}));

  EXPECT_TRUE(ListNameDatabases({StartNameFolder(TestDirectory("no_data").string())}).empty());
}

// A name in several folders counts once, from the first; the rest interleave by name.
TEST(NameDatabaseTest, ListsTheUnionOfTheFoldersWithTheFirstFolderWinning) {
  const fs::path root = TestDirectory("folders");
  const fs::path own = root / "own";
  const fs::path user = root / "user";
  fs::create_directories(own);
  fs::create_directories(user);
  WriteBytes(own / "b.name", "%MUZ\nVlastny\n");
  WriteBytes(own / "z.name", "%MUZ\nZ\n");
  WriteBytes(user / "a.name", "%MUZ\nA\n");
  WriteBytes(user / "b.name", "%MUZ\nCudzi\n");
  // The missing folder in the middle is skipped without ending the list. Sorting runs across the
  // folders, so a.name of the last one comes before b.name of the first.
  const std::vector<NameDatabaseFile> listed =
      ListNameDatabases({own.string(), (root / "missing").string(), user.string()});
  EXPECT_EQ(listed, (std::vector<NameDatabaseFile>{{"a.name", (user / "a.name").string()},
                                                   {"b.name", (own / "b.name").string()},
                                                   {"z.name", (own / "z.name").string()}}));
}

TEST(NameDatabaseTest, ListsAtMostOneHundredFilesOfAllFolders) {
  const fs::path root = TestDirectory("many");
  fs::create_directories(root / "one");
  fs::create_directories(root / "two");
  for (int i = 0; i < 105; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "n%03d.name", i);
    WriteBytes(root / (i % 2 == 0 ? "one" : "two") / name, "%MUZ\nAdam\n");
  }
  // The limit applies to the merged and sorted list. Taking all 53 files of the first folder and
  // then 47 of the second would also give 100, but end with n104.name.
  const std::vector<NameDatabaseFile> listed =
      ListNameDatabases({(root / "one").string(), (root / "two").string()});
  ASSERT_EQ(listed.size(), 100u);
  EXPECT_EQ(listed.front().name, "n000.name");
  EXPECT_EQ(listed[1].name, "n001.name");
  EXPECT_EQ(listed.back().name, "n099.name");
}

// Paths of the Linux kind: not absolute on Windows, where the XDG rules do not apply.
#ifndef _WIN32
TEST(NameDatabaseTest, FoldersFollowTheXdgVariablesAndTheirDefaults) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
    std::string installed;
    std::vector<std::string> folders;
  };
  const std::string installed = "/opt/q/share/quelmar/data";
  // The order is part of the rule: the user's folder, the shared ones as the variable lists them,
  // then the installed one. In x::/a the relative x and the empty entry drop out, leaving /a. In
  // the last case /usr/bin/../share and /usr/share are one folder once the dots are resolved, so
  // it is listed once.
  for (const Case& c : {
           Case{"defaults",
                {{"HOME", "/home/jan"}},
                installed,
                {"/home/jan/.local/share/quelmar/data", "/usr/local/share/quelmar/data",
                 "/usr/share/quelmar/data", installed}},
           Case{"set variables",
                {{"HOME", "/home/jan"}, {"XDG_DATA_HOME", "/d"}, {"XDG_DATA_DIRS", "/a:/b/"}},
                installed,
                {"/d/quelmar/data", "/a/quelmar/data", "/b/quelmar/data", installed}},
           Case{"empty variables count as unset",
                {{"HOME", "/home/jan"}, {"XDG_DATA_HOME", ""}, {"XDG_DATA_DIRS", ""}},
                "",
                {"/home/jan/.local/share/quelmar/data", "/usr/local/share/quelmar/data",
                 "/usr/share/quelmar/data"}},
           Case{"relative entries are ignored",
                {{"HOME", "/home/jan"}, {"XDG_DATA_HOME", "rel"}, {"XDG_DATA_DIRS", "x::/a"}},
                "",
                {"/home/jan/.local/share/quelmar/data", "/a/quelmar/data"}},
           Case{"no home, and a folder named twice",
                {{"XDG_DATA_DIRS", "/usr/share"}},
                "/usr/bin/../share/quelmar/data",
                {"/usr/share/quelmar/data"}},
       }) {
    SCOPED_TRACE(c.what);
    // Reads the case's map, not the environment of the test's process. A variable set to nothing
    // comes back as an empty string and an unset one as nullopt, so treating both alike is up to
    // NameDatabaseFolders.
    auto lookup = [&c](const char* name) -> std::optional<std::string> {
      auto it = c.environment.find(name);
      return it == c.environment.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    EXPECT_EQ(NameDatabaseFolders(lookup, c.installed, FolderConvention::Xdg), c.folders);
  }
}

#endif

// Beside the program first, then the user's roaming folder; no XDG variable counts there.
TEST(NameDatabaseTest, FoldersOnWindowsAreBesideTheProgramThenInAppData) {
#ifdef _WIN32
  // The convention is an argument, so the Windows rules are tested on other systems too. The paths
  // must then be absolute for the system at hand, or APPDATA would be ignored as relative.
  const std::string root = "C:\\";
  const std::string sep = "\\";
#else
  const std::string root = "/";
  const std::string sep = "/";
#endif
  const std::string installed = root + "Program Files" + sep + "Quelmar" + sep + "data";
  const std::string appData = root + "Users" + sep + "Ján" + sep + "AppData" + sep + "Roaming";
  struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
    std::string installed;
    std::vector<std::string> folders;
  };
  for (const Case& c : {
           Case{"both",
                {{"APPDATA", appData}, {"XDG_DATA_HOME", root + "x"}, {"HOME", root + "h"}},
                installed,
                {installed, appData + sep + "Quelmar" + sep + "data"}},
           Case{"no APPDATA, or an empty one", {{"APPDATA", ""}}, installed, {installed}},
           Case{"a relative APPDATA is ignored", {{"APPDATA", "Roaming"}}, "", {}},
       }) {
    SCOPED_TRACE(c.what);
    auto lookup = [&c](const char* name) -> std::optional<std::string> {
      auto it = c.environment.find(name);
      return it == c.environment.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    EXPECT_EQ(NameDatabaseFolders(lookup, c.installed, FolderConvention::Windows), c.folders);
  }
}

TEST(NameDatabaseTest, ShippedDatabasesAreWellFormed) {
  const std::vector<std::string> listed =
      Names(ListNameDatabases({StartNameFolder(QUELMAR_SOURCE_DIR)}));
  for (const char* file : {"slovenske.name", "vymyslene.name"}) {
    EXPECT_NE(std::find(listed.begin(), listed.end(), file), listed.end()) << file;
    const std::string bytes =
        ReadFileBytes(std::string(QUELMAR_SOURCE_DIR) + "/data/" + file).value_or("");
    for (std::string_view tag : {kMaleNamesTag, kFemaleNamesTag}) {
      SCOPED_TRACE(std::string(file) + " " + std::string(tag));
      const NameCount count = CountNamesIn(bytes, kNameSeparator, tag);
      EXPECT_GE(count.count, 60);
      for (const std::string& name : ReadAll(bytes, tag, count.count)) {
        ASSERT_FALSE(name.empty());
        // A blank after a comma is kept as part of the name, so one typed into the file shows up
        // here.
        EXPECT_NE(name.front(), ' ') << name;
        EXPECT_NE(name.back(), ' ') << name;
        // Unsigned, as the UTF-8 bytes of letters such as š are above 0x7F and would be negative
        // in a signed char. A lone CR, which reading keeps in the name, is caught here.
        for (unsigned char c : name) EXPECT_GE(c, 0x20) << name;
      }
    }
  }
}

}  // namespace
}  // namespace quelmar
