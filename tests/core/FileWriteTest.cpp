// Atomic writes against a crash at any moment, long target names and symbolic links.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/FileIO.h"
#include "support/TestFiles.h"

namespace quelmar {
namespace {

namespace fs = std::filesystem;
using fixtures::ReadBytes;
using fixtures::WriteBytes;

std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// A name of exactly `bytes` bytes: `unit` repeated, the rest filled with 'x', ending in ".race".
std::string NameOf(std::size_t bytes, const std::string& unit) {
  std::string name;
  while (name.size() + unit.size() + 5 <= bytes) name += unit;
  name.append(bytes - 5 - name.size(), 'x');
  return name + ".race";
}

// A child process saves two contents by turns until it is killed at a random moment; the
// target must hold one of them whole, and the next save must leave nothing else in the folder.
TEST(FileWriteTest, AKilledSaveLeavesTheOldOrTheNewFileAndTheNextSaveSweepsUp) {
  struct Case {
    const char* what;
    bool named;
    std::string name;
  };
  // Different sizes, so a file cut short or mixed from both would show.
  const std::string first(300000, 'A');
  const std::string second(200000, 'B');
  std::mt19937 random(20240611u);
  for (const Case& c : {Case{"unnamed temporaries", false, "Elf.race"},
                        Case{"named temporaries, longest name", true, NameOf(255, "č")}}) {
    SCOPED_TRACE(c.what);
    const fs::path folder = fixtures::FreshTestFolder(c.named ? "named" : "unnamed");
    const fs::path target = folder / c.name;
    const WriteFaults mode{.namedTemporary = c.named};
    ASSERT_EQ(WriteFileAtomically(target, first, mode), WriteResult::Ok);
    int leftBehind = 0;
    for (int trial = 0; trial < 60; ++trial) {
      SCOPED_TRACE("trial " + std::to_string(trial));
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        for (unsigned i = 0;; ++i) WriteFileAtomically(target, i % 2 ? first : second, mode);
      }
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<int>(0, 15000)(random)));
      ::kill(child, SIGKILL);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status));

      const std::string found = ReadBytes(target);
      EXPECT_TRUE(found == first || found == second) << "target holds " << found.size() << " bytes";
      if (Entries(folder).size() > 1) ++leftBehind;
      ASSERT_EQ(WriteFileAtomically(target, first, mode), WriteResult::Ok);
      EXPECT_EQ(Entries(folder), std::set<std::string>{c.name});
    }
    // Named temporaries live through most of a save, so kills must have left some to sweep.
    if (c.named) {
      EXPECT_GT(leftBehind, 0);
    }
    std::cout << c.what << ": " << leftBehind << " of 60 kills left a temporary behind\n";
  }
}

TEST(FileWriteTest, NamesUpToTheLongestTheFolderAllowsAreSaved) {
  const fs::path folder = fixtures::FreshTestFolder();
  for (const std::size_t bytes : {248u, 251u, 254u, 255u}) {
    for (const std::string unit : {"a", "č", "€"}) {
      for (const bool named : {false, true}) {
        const std::string name = NameOf(bytes, unit);
        SCOPED_TRACE(std::to_string(bytes) + " bytes of " + unit + (named ? ", named" : ""));
        ASSERT_EQ(name.size(), bytes);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const WriteFaults mode{.namedTemporary = named};
        EXPECT_EQ(WriteFileAtomically(folder / name, "prvý", mode), WriteResult::Ok);
        EXPECT_EQ(WriteFileAtomically(folder / name, "druhý", mode), WriteResult::Ok);
        EXPECT_EQ(ReadBytes(folder / name), "druhý");
        EXPECT_EQ(Entries(folder), std::set<std::string>{name});
      }
    }
  }
}

// As an editor does: the file the link points to gets the new content and the link stays.
TEST(FileWriteTest, SavingOntoASymbolicLinkWritesTheFileItPointsTo) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // link name -> what it holds
    std::string real;                                        // the file the save must reach
    bool realExists;
  };
  const std::vector<Case> cases = {
      {"relative link in the folder", {{"hrdina.hero", "skutočný.hero"}}, "skutočný.hero", true},
      {"link into a subfolder", {{"hrdina.hero", "pod/skutočný.hero"}}, "pod/skutočný.hero", true},
      {"link to a link",
       {{"hrdina.hero", "druhý.hero"}, {"druhý.hero", "pod/skutočný.hero"}},
       "pod/skutočný.hero",
       true},
      {"absolute link", {{"hrdina.hero", "<folder>/pod/skutočný.hero"}}, "pod/skutočný.hero", true},
      {"dangling link", {{"hrdina.hero", "pod/nový.hero"}}, "pod/nový.hero", false},
  };
  for (const bool named : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (named ? ", named" : ""));
      const fs::path folder = fixtures::FreshTestFolder(named ? "named" : "unnamed");
      fs::create_directories(folder / "pod");
      if (c.realExists) {
        WriteBytes(folder / c.real, "starý");
        ASSERT_EQ(::chmod((folder / c.real).c_str(), 0604), 0);
      }
      for (auto [link, to] : c.links) {
        if (to.starts_with("<folder>")) to = folder.string() + to.substr(8);
        fs::create_symlink(to, folder / link);
      }
      const std::set<std::string> before = Entries(folder);

      EXPECT_EQ(WriteFileAtomically(folder / "hrdina.hero", "nový obsah",
                                    WriteFaults{.namedTemporary = named}),
                WriteResult::Ok);

      EXPECT_EQ(ReadBytes(folder / c.real), "nový obsah");
      if (c.realExists) {
        EXPECT_EQ(fs::status(folder / c.real).permissions(), fs::perms(0604));
      }
      for (auto [link, to] : c.links) {
        EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
      }
      EXPECT_EQ(Entries(folder), before);
      EXPECT_EQ(Entries(folder / "pod").size(), c.real.starts_with("pod/") ? 1u : 0u);
    }
  }
}

TEST(FileWriteTest, ALinkThatLeadsInACircleIsRefusedAndStays) {
  const fs::path folder = fixtures::FreshTestFolder();
  fs::create_symlink("b.hero", folder / "a.hero");
  fs::create_symlink("a.hero", folder / "b.hero");
  EXPECT_EQ(WriteFileAtomically(folder / "a.hero", "obsah"), WriteResult::CannotCreateTemporary);
  EXPECT_EQ(fs::read_symlink(folder / "a.hero"), "b.hero");
  EXPECT_EQ(Entries(folder), (std::set<std::string>{"a.hero", "b.hero"}));
}

}  // namespace
}  // namespace quelmar
