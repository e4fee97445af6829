// The language of the texts: how the start chooses it and how the user sets it for the next.
#include "app/Language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "MainWindowFixture.h"
#include "app/MainDialog.h"
#include "app/RecentHeroes.h"

namespace {

// Checks how the program settles on Slovak, Czech or English, and how a choice made in the menu
// reaches the next start. Tables of cases first drive the choosing and parsing functions through
// lambdas that stand in for environment variables, so the results do not depend on the machine's
// own settings. Real files then cover reading and placing the setting. The menu tests run the main
// window with a language and a setting path put in before it starts, pick entries, and compare the
// marks, the messages and the bytes on disk.
TEST(LanguageTest, TheSavedChoiceThenTheEnvironmentThenTheSystemElseSlovak) {
  using Environment = std::map<std::string, std::string>;
  // Rows list the inputs from strongest to weakest: a saved code, the environment, the system's
  // locale. A variable that names a locale settles the matter even when it is not one of ours:
  // LANG=C with system en_US gives sk, not en. An empty LANG counts as unset, so system cs_CZ
  // gives cs. The unknown saved code xx is passed over and LANG decides.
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
      // The explicit optional is needed because nullopt and a plain string have no common type for
      // the conditional. A variable set to an empty string stays distinct from a missing one here.
      return it == c.environment.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    std::string described;
    for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
    EXPECT_EQ(quelmar::ChooseLanguage(c.saved, environment, c.system), c.language)
        << c.saved.value_or("-") << " " << described << c.system;
  }
}

}  // namespace

// The setting as the next start reads it, and the choice in the menu that writes it.
namespace quelmar::apptest {
namespace {

TEST(LanguageSetting, OnlyACodeOfOursCountsAndADamagedFileIsNoChoice) {
  // One line ending, LF or CRLF, may follow the code, or none; case, spaces and extra lines are
  // not forgiven. The length 3 keeps the zero byte in the string, which would otherwise end as the
  // valid "en". The byte order mark is a separate literal because its last hex escape would
  // swallow the following e.
  const struct {
    std::string bytes;
    std::optional<std::string> language;
  } cases[] = {
      {"cs\n", "cs"}, {"en", "en"}, {"sk\r\n", "sk"},
      // Anything else leaves it to the environment: a hand edit, a truncated or a foreign file.
      {"", std::nullopt}, {"\n", std::nullopt}, {"de\n", std::nullopt}, {"cs_CZ\n", std::nullopt},
      {"CS\n", std::nullopt}, {" en\n", std::nullopt}, {"en\n\n", std::nullopt},
      {"c", std::nullopt}, {std::string("en\0", 3), std::nullopt}, {"\xEF\xBB\xBF" "en\n", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseLanguageSetting(c.bytes), c.language) << c.bytes;
  // What the writer produces must be accepted by the parser, for each code the menu offers.
  for (std::string_view code : {"sk", "cs", "en"}) {
    EXPECT_EQ(ParseLanguageSetting(LanguageSettingBytes(code)), std::string(code));
  }

  const fs::path folder = fixtures::FreshTestFolder();
  EXPECT_EQ(ReadLanguageSetting(U8(folder / "missing")), std::nullopt);
  // A folder in the file's place, and a file far too big to be ours.
  fs::create_directories(folder / "folder");
  EXPECT_EQ(ReadLanguageSetting(U8(folder / "folder")), std::nullopt);
  // The first line alone would be a valid choice, so this fails if the reader looks only at the
  // start of an oversized file.
  WriteFile(folder / "big", "en\n" + std::string(1 << 20, 'x'));
  EXPECT_EQ(ReadLanguageSetting(U8(folder / "big")), std::nullopt);
  // A good file in the same folder shows that the refusals above come from the files, not from the
  // place.
  WriteFile(folder / "language", "cs\n");
  EXPECT_EQ(ReadLanguageSetting(U8(folder / "language")), "cs");
}

TEST(LanguageSetting, LivesBesideTheRecentHeroes) {
  // Each variable names the same absolute folder, whichever the system reads.
  const std::string folder = U8(fs::current_path());
  auto environment = [folder](const char*) -> std::optional<std::string> { return folder; };
  const std::string recent = RecentHeroesFile(environment).value();
  const std::string language = LanguageSettingFile(environment).value();
  EXPECT_EQ(U8Path(language).parent_path(), U8Path(recent).parent_path());
  EXPECT_EQ(U8Path(language).filename(), fs::path("language"));
  // With no variable set there is no folder to build on, so no path is returned.
  EXPECT_EQ(LanguageSettingFile([](const char*) { return std::nullopt; }), std::nullopt);
}

class LanguageMenuTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    settingFile = fs::current_path() / "config" / "quelmar" / "language";
    // The lambda reads both members when it is called, not here, so a test may still change the
    // running language before Run.
    beforeStart = [this](MainDialog& main) {
      main.language = running;
      main.languageFile = U8(settingFile);
    };
  }

  // The entries' marks in menu order, as "-*-".
  static std::string Marks(Driver& d) {
    std::string marks;
    for (int command : {ids::cmd::LanguageSlovak, ids::cmd::LanguageCzech,
                        ids::cmd::LanguageEnglish}) {
      // An entry that reports no mark state counts as unmarked, so the result stays three
      // characters long.
      marks += d.dialog().MenuBar()->HasRadioMark(command).value_or(false) ? '*' : '-';
    }
    return marks;
  }

  std::string running = "sk";
  fs::path settingFile;
};

TEST_F(LanguageMenuTest, TheChoiceIsKeptForTheNextStartAndSaysSo) {
  Run(3, [&](Driver& d) {
    const tk::MenuPtr tools = d.dialog().MenuBar()->SubMenu(1);
    ASSERT_EQ(tools->Count(), 5);
    EXPECT_EQ(tools->ItemText(4), "Jazyk");
    const tk::MenuPtr languages = tools->SubMenu(4);
    ASSERT_EQ(languages->Count(), 3);
    EXPECT_EQ(languages->ItemText(0), "Slovenčina");
    EXPECT_EQ(languages->ItemText(1), "Čeština");
    EXPECT_EQ(languages->ItemText(2), "English");
    EXPECT_EQ(Marks(d), "*--");

    backend.AnswerMessageBox();
    // The mark moves to the language of the next start, while the message still comes in Slovak,
    // the one running.
    d.Menu(ids::cmd::LanguageEnglish);
    EXPECT_EQ(Marks(d), "--*");
    EXPECT_EQ(fixtures::ReadBytes(settingFile), "en\n");
    ASSERT_EQ(backend.messages().size(), 1u);
    EXPECT_EQ(Describe(backend.messages().back()),
              Describe("Zvolený jazyk sa použije pri ďalšom spustení programu.",
                       fixtures::kProgramCaption, tk::MessageIcon::None, tk::MessageButtons::Ok));

    // The marked one again changes nothing; back to the language shown needs no word.
    d.Menu(ids::cmd::LanguageEnglish);
    // Slovak is already running, so no message box appears, yet the file is rewritten to replace
    // the earlier "en".
    d.Menu(ids::cmd::LanguageSlovak);
    EXPECT_EQ(Marks(d), "*--");
    EXPECT_EQ(fixtures::ReadBytes(settingFile), "sk\n");
    EXPECT_EQ(backend.messages().size(), 1u);
  });
  EXPECT_EQ(ReadLanguageSetting(U8(settingFile)), "sk");
}

TEST_F(LanguageMenuTest, TheLanguageShownIsMarked) {
  running = "cs";
  Run(3, [&](Driver& d) { EXPECT_EQ(Marks(d), "-*-"); });
  // Showing the mark writes nothing; without a choice the file is not created.
  EXPECT_FALSE(fs::exists(settingFile));
}

TEST_F(LanguageMenuTest, AChoiceThatCannotBeKeptIsToldAndTheMarkStays) {
  // A file where the configuration folder should be.
  WriteFile(fs::current_path() / "config", "");
  Run(3, [&](Driver& d) {
    backend.AnswerMessageBox();
    d.Menu(ids::cmd::LanguageCzech);
    // The mark stands for what was kept, so after a failed write it remains on Slovak.
    EXPECT_EQ(Marks(d), "*--");
    ASSERT_EQ(backend.messages().size(), 1u);
    EXPECT_EQ(Describe(backend.messages().back()),
              fixtures::ErrorBox("Voľbu jazyka sa nepodarilo uložiť."));
  });
}

}  // namespace
}  // namespace quelmar::apptest
