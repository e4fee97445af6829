#include "app/Language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(LanguageTest, TheSavedChoiceThenTheEnvironmentThenTheSystemElseSlovak) {
  using Environment = std::map<std::string, std::string>;
  struct Case {
    std::optional<std::string> saved;
    Environment environment;
    std::string system;
    std::string language;
  } cases[] = {
      {std::nullopt, {}, "", "sk"},
      {std::nullopt, {{"LANG", "cs_CZ.UTF-8"}}, "", "cs"},
      {std::nullopt, {{"LANG", "en_US.UTF-8"}}, "", "en"},
      {std::nullopt, {{"LANG", "de_DE.UTF-8"}}, "", "sk"},
      {std::nullopt, {{"LANG", "C"}}, "en_US", "sk"},
      {std::nullopt, {{"LANG", "sk_SK.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, "", "en"},
      {std::nullopt, {{"LC_ALL", "cs_CZ.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, "", "cs"},
      // LANGUAGE's list decides alone, its first language of ours...
      {std::nullopt, {{"LANG", "sk_SK.UTF-8"}, {"LANGUAGE", "de:en_GB:cs"}}, "", "en"},
      {std::nullopt, {{"LANG", "cs_CZ.UTF-8"}, {"LANGUAGE", "de"}}, "", "sk"},
      // ...but not under the C locale.
      {std::nullopt, {{"LC_ALL", "C"}, {"LANGUAGE", "cs"}}, "", "sk"},
      {std::nullopt, {{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, "", "sk"},
      {std::nullopt, {{"LANGUAGE", "cs"}}, "", "cs"},
      {std::nullopt, {{"LANG", ""}}, "cs_CZ", "cs"},
      {std::nullopt, {}, "en_US", "en"},
      {std::string("en"), {{"LANG", "cs_CZ.UTF-8"}}, "", "en"},
      {std::string("sk"), {{"LANGUAGE", "cs"}}, "", "sk"},
      {std::string("xx"), {{"LANG", "cs_CZ.UTF-8"}}, "", "cs"},
  };
  for (const Case& c : cases) {
    auto environment = [&c](const char* name) -> std::optional<std::string> {
      auto it = c.environment.find(name);
      return it == c.environment.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    std::string described;
    for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
    EXPECT_EQ(quelmar::ChooseLanguage(c.saved, environment, c.system), c.language)
        << c.saved.value_or("-") << " " << described << c.system;
  }
}

}  // namespace
