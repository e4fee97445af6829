// Atomic writes against a crash at any moment, long target names and symbolic links.

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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
using fixtures::U8;
using fixtures::U8Path;
using fixtures::WriteBytes;

std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(U8(entry.path().filename()));
  return names;
}

#ifdef _WIN32
constexpr int kKills = 20;  // a process start under Wine costs a good part of a second

// Windows has no fork: the child is this program again, running only the loop below, told the
// target and the mode through its environment, and telling through an event when it saves.
class SavingChild {
 public:
  SavingChild(const fs::path& target, bool named) {
    const std::wstring event = L"quelmar-saving-" + std::to_wstring(::GetCurrentProcessId());
    started_ = ::CreateEventW(nullptr, TRUE, FALSE, event.c_str());
    ::SetEnvironmentVariableW(L"QUELMAR_SAVE_TARGET", target.c_str());
    ::SetEnvironmentVariableW(L"QUELMAR_SAVE_NAMED", named ? L"1" : L"0");
    ::SetEnvironmentVariableW(L"QUELMAR_SAVE_EVENT", event.c_str());
    wchar_t self[MAX_PATH];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring line = L"\"" + std::wstring(self) +
                        L"\" --gtest_also_run_disabled_tests "
                        L"--gtest_filter=FileWriteTest.DISABLED_SavingChild";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ok_ = ::CreateProcessW(self, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &process_);
    if (ok_) ok_ = ::WaitForSingleObject(started_, 30000) == WAIT_OBJECT_0;
  }
  ~SavingChild() {
    if (process_.hProcess) {
      ::CloseHandle(process_.hProcess);
      ::CloseHandle(process_.hThread);
    }
    if (started_) ::CloseHandle(started_);
  }
  bool Started() const { return ok_; }
  // As a crash or a power cut ends it: no chance to clean up.
  bool Kill() {
    return ::TerminateProcess(process_.hProcess, 9) &&
           ::WaitForSingleObject(process_.hProcess, 30000) == WAIT_OBJECT_0;
  }

 private:
  HANDLE started_ = nullptr;
  PROCESS_INFORMATION process_{};
  bool ok_ = false;
};

TEST(FileWriteTest, DISABLED_SavingChild) {
  const wchar_t* target = ::_wgetenv(L"QUELMAR_SAVE_TARGET");
  ASSERT_NE(target, nullptr);
  const WriteFaults mode{.namedTemporary = std::wstring(::_wgetenv(L"QUELMAR_SAVE_NAMED")) == L"1"};
  const HANDLE started = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, ::_wgetenv(L"QUELMAR_SAVE_EVENT"));
  const std::string first(300000, 'A');
  const std::string second(200000, 'B');
  for (unsigned i = 0;; ++i) {
    WriteFileAtomically(target, i % 2 ? first : second, mode);
    if (i == 0) ::SetEvent(started);
  }
}
#else
constexpr int kKills = 60;
#endif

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
    const fs::path target = folder / U8Path(c.name);
    const WriteFaults mode{.namedTemporary = c.named};
    ASSERT_EQ(WriteFileAtomically(target, first, mode), WriteResult::Ok);
    int leftBehind = 0;
    for (int trial = 0; trial < kKills; ++trial) {
      SCOPED_TRACE("trial " + std::to_string(trial));
#ifdef _WIN32
      SavingChild child(target, c.named);
      ASSERT_TRUE(child.Started());
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<int>(0, 15000)(random)));
      ASSERT_TRUE(child.Kill());
#else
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
#endif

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
    std::cout << c.what << ": " << leftBehind << " of " << kKills
              << " kills left a temporary behind\n";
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
        EXPECT_EQ(WriteFileAtomically(folder / U8Path(name), "prvý", mode), WriteResult::Ok);
        EXPECT_EQ(WriteFileAtomically(folder / U8Path(name), "druhý", mode), WriteResult::Ok);
        EXPECT_EQ(ReadBytes(folder / U8Path(name)), "druhý");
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
      const fs::path real = folder / U8Path(c.real);
      if (c.realExists) {
        WriteBytes(real, "starý");
        fixtures::MarkKeptAttributes(real);
      }
      for (auto [link, to] : c.links) {
        fs::path linkTo = U8Path(to);
        if (to.starts_with("<folder>")) linkTo = folder / U8Path(to.substr(9));
        std::error_code error;
        fs::create_symlink(linkTo.make_preferred(), folder / U8Path(link), error);
        // Windows lets only administrators and developer mode make links.
        if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
      }
      const std::set<std::string> before = Entries(folder);

      EXPECT_EQ(WriteFileAtomically(folder / "hrdina.hero", "nový obsah",
                                    WriteFaults{.namedTemporary = named}),
                WriteResult::Ok);

      EXPECT_EQ(ReadBytes(real), "nový obsah");
      if (c.realExists) {
        EXPECT_TRUE(fixtures::HasKeptAttributes(real));
      }
      for (auto [link, to] : c.links) {
        EXPECT_TRUE(fs::is_symlink(folder / U8Path(link))) << link;
      }
      EXPECT_EQ(Entries(folder), before);
      EXPECT_EQ(Entries(folder / "pod").size(), c.real.starts_with("pod/") ? 1u : 0u);
    }
  }
}

TEST(FileWriteTest, ALinkThatLeadsInACircleIsRefusedAndStays) {
  const fs::path folder = fixtures::FreshTestFolder();
  std::error_code error;
  fs::create_symlink("b.hero", folder / "a.hero", error);
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
  fs::create_symlink("a.hero", folder / "b.hero");
  EXPECT_EQ(WriteFileAtomically(folder / "a.hero", "obsah"), WriteResult::CannotCreateTemporary);
  EXPECT_EQ(fs::read_symlink(folder / "a.hero"), "b.hero");
  EXPECT_EQ(Entries(folder), (std::set<std::string>{"a.hero", "b.hero"}));
}

}  // namespace
}  // namespace quelmar
