// What the process gets from the system: its arguments, its environment, the user's folders.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "core/Environment.h"
#include "utf8/Utf8.h"

namespace quelmar {
namespace {

EnvironmentLookup Lookup(std::map<std::string, std::string> values) {
  return [values](const char* name) -> std::optional<std::string> {
    auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
  };
}

std::optional<std::string> Utf8(const std::optional<std::filesystem::path>& folder) {
  return folder ? std::optional<std::string>(Utf8FromPath(*folder)) : std::nullopt;
}

#ifdef _WIN32
// The environment comes as UTF-8 from its UTF-16 form; a user folder outside the ANSI code
// page must come back as the same UTF-8.
TEST(Environment, TheProcessEnvironmentComesAsUtf8WhateverItsLetters) {
  ASSERT_EQ(::_wputenv_s(L"QUELMAR_TEST_FOLDER", L"C:\\Users\\\u010Eurko \u0141\u00F3d\u017A"), 0);
  EXPECT_EQ(ProcessEnvironment("QUELMAR_TEST_FOLDER"), "C:\\Users\\Ďurko Łódź");
  EXPECT_EQ(ProcessEnvironment("QUELMAR_TEST_UNSET"), std::nullopt);
}

TEST(Environment, TheUsersFoldersAreItsApplicationData) {
  const auto environment = Lookup({{"APPDATA", "C:\\Users\\Ďurko Łódź\\AppData\\Roaming"},
                                   {"LOCALAPPDATA", "C:\\U\\L"},
                                   {"XDG_CONFIG_HOME", "C:\\x"},
                                   {"HOME", "C:\\h"}});
  EXPECT_EQ(Utf8(ConfigFolder(environment)), "C:\\Users\\Ďurko Łódź\\AppData\\Roaming\\Quelmar");
  EXPECT_EQ(Utf8(StateFolder(environment)), "C:\\U\\L\\Quelmar");
  // The roaming folder is no place for the state, nor a relative one for anything.
  EXPECT_EQ(StateFolder(Lookup({{"APPDATA", "C:\\U\\R"}})), std::nullopt);
  EXPECT_EQ(ConfigFolder(Lookup({{"APPDATA", "Roaming"}})), std::nullopt);
  EXPECT_EQ(NativeFolderConvention(), FolderConvention::Windows);
}
#else
TEST(Environment, TheProcessEnvironmentAndArgumentsAreTheBytesGiven) {
  ASSERT_EQ(::setenv("QUELMAR_TEST_FOLDER", "/home/\xC4\x8Euro/\xFF", 1), 0);
  EXPECT_EQ(ProcessEnvironment("QUELMAR_TEST_FOLDER"), "/home/\xC4\x8Euro/\xFF");
  EXPECT_EQ(ProcessEnvironment("QUELMAR_TEST_UNSET"), std::nullopt);
  char program[] = "quelmar";
  char file[] = "h\xFF.hero";
  char option[] = "--help";
  char* argv[] = {program, file, option, nullptr};
  EXPECT_EQ(ProgramArguments(3, argv), (std::vector<std::string>{"h\xFF.hero", "--help"}));
}

TEST(Environment, TheUsersFoldersFollowTheXdgVariablesThenHome) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::optional<std::string> config, state;
  } cases[] = {
      {{{"XDG_CONFIG_HOME", "/c"}, {"XDG_STATE_HOME", "/s"}, {"HOME", "/h"}},
       "/c/quelmar",
       "/s/quelmar"},
      // Relative or empty, a variable counts as unset.
      {{{"XDG_CONFIG_HOME", "rel"}, {"XDG_STATE_HOME", ""}, {"HOME", "/h"}},
       "/h/.config/quelmar",
       "/h/.local/state/quelmar"},
      {{{"APPDATA", "/a"}, {"LOCALAPPDATA", "/l"}}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8(ConfigFolder(Lookup(c.environment))), c.config);
    EXPECT_EQ(Utf8(StateFolder(Lookup(c.environment))), c.state);
  }
  EXPECT_EQ(NativeFolderConvention(), FolderConvention::Xdg);
}
#endif

}  // namespace
}  // namespace quelmar
