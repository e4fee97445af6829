// "Súbor" > "Naposledy otvorené" across runs, the desktop's recent documents, and files dropped
// onto the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/Questions.h"
#include "HeroFilesFixture.h"
#include "app/RecentHeroes.h"
#include "core/FileIO.h"

namespace quelmar::apptest {
namespace {

// An absolute path as the system spells it, from its POSIX form.
std::string Abs(std::string posix) {
#ifdef _WIN32
  std::replace(posix.begin(), posix.end(), '/', '\\');
  return "C:" + posix;
#else
  return posix;
#endif
}

TEST(RecentHeroes, TheFileIsReadAsForgivinglyAsItIsWritten) {
  std::vector<std::string> six;
  for (int i = 1; i <= 6; ++i) six.push_back(Abs("/a/" + std::to_string(i) + ".hero"));
  const std::string boris = Abs("/h/Boris.hero");
  const std::string anna = Abs("/h/Anna.hero");
  struct Case {
    std::string bytes;
    std::vector<std::string> paths;
  } cases[] = {
      {"", {}},
      {boris + "\n" + anna + "\n", {boris, anna}},
      // CR LF from a hand edit, no last line end, empty and relative lines, a repeat.
      {boris + "\r\n\nBoris.hero\n" + boris + "\n" + anna, {boris, anna}},
      {RecentHeroesBytes(six) + Abs("/a/7.hero") + "\n", six},
      // Names stay the bytes the file holds, UTF-8 or not.
      {Abs("/h/\xff\xfe.hero") + "\n", {Abs("/h/\xff\xfe.hero")}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseRecentHeroes(c.bytes), c.paths) << c.bytes;
    EXPECT_EQ(ParseRecentHeroes(RecentHeroesBytes(c.paths)), c.paths);
  }
}

TEST(RecentHeroes, ANewHeroGoesFirstAndTheOldestFallsOff) {
  std::vector<std::string> list;
  for (int i = 1; i <= 7; ++i)
    list = WithRecentHero(list, Abs("/h/" + std::to_string(i) + ".hero"));
  std::vector<std::string> newestSix;
  for (int i = 7; i >= 2; --i) newestSix.push_back(Abs("/h/" + std::to_string(i) + ".hero"));
  EXPECT_EQ(list, newestSix);
  list = WithRecentHero(list, Abs("/h/4.hero"));
  EXPECT_EQ(list.front(), Abs("/h/4.hero"));
  EXPECT_EQ(list.size(), 6u);
  // A path no line can hold stays out.
  EXPECT_EQ(WithRecentHero(list, Abs("/h/a\nb.hero")), list);
  EXPECT_EQ(WithoutRecentHero(list, Abs("/h/4.hero")).size(), 5u);
  EXPECT_EQ(RecentHeroEntry(0, Abs("/h/Boris.hero")), "1 Boris.hero (" + Abs("/h") + ")");
  EXPECT_EQ(RecentHeroEntry(0, Abs("/h/Ďurko/Ľubica.hero")),
            "1 Ľubica.hero (" + Abs("/h/Ďurko") + ")");
}

// Whatever the system calls the user's configuration folder (core's tests say what it is).
TEST(RecentHeroes, TheListLivesInTheUsersConfigurationFolder) {
  const std::string folder = fixtures::U8(fs::current_path());  // absolute on every system
  auto environment = [folder](const char*) -> std::optional<std::string> { return folder; };
  EXPECT_EQ(fixtures::U8Path(RecentHeroesFile(environment).value()),
            ConfigFolder(environment).value() / "recent-heroes");
  EXPECT_EQ(RecentHeroesFile([](const char*) { return std::nullopt; }), std::nullopt);
}

class RecentHeroesWindowTest : public HeroFilesTest {
 protected:
  void SetUp() override {
    HeroFilesTest::SetUp();
    listFile = (Scratch() / "config" / "quelmar" / "recent-heroes").string();
    beforeStart = [this](MainDialog& main) { main.recentHeroesFile = listFile; };
  }

  static std::vector<std::string> Entries(Driver& d) {
    std::vector<std::string> texts;
    const tk::MenuPtr popup = d.dialog().MenuBar()->SubMenu(0)->SubMenu(1);
    for (int i = 0; i < popup->Count(); ++i) texts.push_back(popup->ItemText(i));
    return texts;
  }

  std::string listFile;
};

TEST_F(RecentHeroesWindowTest, HeroesSavedAndOpenedAreOfferedInTheNextRun) {
  const fs::path boris = Scratch() / "Boris.hero";
  const fs::path anna = Scratch() / "Anna.hero";
  Run(3, [&](Driver& d) {
    EXPECT_EQ(Entries(d), std::vector<std::string>{"Zatiaľ žiadne"});
    EXPECT_FALSE(MenuEnabled(d, ids::cmd::NoRecentHero));
    Generate(d, "Boris");
    Save(d, boris);
    Generate(d, "Anna");
    Save(d, anna);
    Open(d, boris);
    EXPECT_EQ(Entries(d), (std::vector<std::string>{"1 Boris.hero (" + Scratch().string() + ")",
                                                    "2 Anna.hero (" + Scratch().string() + ")"}));
  });
  EXPECT_EQ(fixtures::ReadBytes(listFile), boris.string() + "\n" + anna.string() + "\n");
  EXPECT_EQ(backend.recentDocuments(),
            (std::vector<std::string>{boris.string(), anna.string(), boris.string()}));

  const Hero anna_saved = [&] {
    Hero hero;
    Run(4, [&](Driver& d) {
      // The second entry, as the menu would take it: no hero yet, so nothing is asked.
      d.Menu(ids::cmd::RecentHeroFirst + 1);
      hero = state.hero;
      EXPECT_EQ(d.Text(m::NameEdit), "Anna");
      // A hero above level 0 is replaced only after the question, as "Otvoriť..." asks it.
      backend.AnswerMessageBox(tk::kIdNo);
      d.Menu(ids::cmd::RecentHeroFirst + 1);
      EXPECT_EQ(Entries(d).front(), "1 Anna.hero (" + Scratch().string() + ")");
    });
    return hero;
  }();
  EXPECT_EQ(anna_saved.name, "Anna");
  EXPECT_EQ(backend.messages().back().text, ReplaceQuestion());
}

TEST_F(RecentHeroesWindowTest, AHeroThatIsGoneIsToldAndLeavesTheList) {
  const fs::path gone = Scratch() / "Gone.hero";
  fs::create_directories(fs::path(listFile).parent_path());
  fixtures::WriteBytes(listFile, gone.string() + "\n");
  Run(3, [&](Driver& d) {
    backend.AnswerMessageBox();
    d.Menu(ids::cmd::RecentHeroFirst);
    EXPECT_EQ(Describe(backend.messages().back()),
              fixtures::ErrorBox("Súbor \"" + gone.string() +
                                 "\" už neexistuje, preto je odstránený zo zoznamu naposledy "
                                 "otvorených."));
    EXPECT_EQ(Entries(d), std::vector<std::string>{"Zatiaľ žiadne"});
    EXPECT_EQ(state.hero.level, 0);
  });
  EXPECT_EQ(fixtures::ReadBytes(listFile), "");
}

// A list grown past what any file of the program may be (by another program, say) still names
// its heroes in its first lines; the next save keeps them.
TEST_F(RecentHeroesWindowTest, AListBeyondTheReadingLimitKeepsTheHeroesOfItsFirstLines) {
  const std::string boris = (Scratch() / "Boris.hero").string();
  const std::string anna = (Scratch() / "Anna.hero").string();
  const fs::path cyril = Scratch() / "Cyril.hero";
  fs::create_directories(fs::path(listFile).parent_path());
  fixtures::WriteBytes(listFile, boris + "\n" + anna + "\n");
  fixtures::Resize(listFile, kMaxReadBytes + 1);
  Run(3, [&](Driver& d) {
    EXPECT_EQ(Entries(d), (std::vector<std::string>{"1 Boris.hero (" + Scratch().string() + ")",
                                                    "2 Anna.hero (" + Scratch().string() + ")"}));
    Generate(d, "Cyril");
    Save(d, cyril);
  });
  EXPECT_EQ(fixtures::ReadBytes(listFile), cyril.string() + "\n" + boris + "\n" + anna + "\n");
}

#ifdef _WIN32
// Older launchers hand over the short 8.3 name, whose extension is no kind of ours: it opens
// as the file it names, which is listed once, by its long name.
TEST_F(RecentHeroesWindowTest, AHeroNamedByItsShortNameOpensAndIsListedOnceByItsLongName) {
  const fs::path hero = Scratch() / fixtures::U8Path("Môj hrdina.hero");
  Run(3, [&](Driver& d) {
    Generate(d, "Boris");
    GoToLevel(d, 2);
    Save(d, hero);
    const std::string shortName = fixtures::U8(fixtures::ShortPathName(hero));
    ASSERT_NE(fixtures::U8Path(shortName).extension(), ".hero") << shortName;
    d.Click(m::RaiseLevelButton);
    backend.AnswerMessageBox(tk::kIdYes);  // replaces the hero of level 3
    d.DropFiles({shortName});
    EXPECT_EQ(backend.messages().back().text, ReplaceQuestion());
    EXPECT_EQ(state.hero.level, 2);
    EXPECT_EQ(Entries(d), std::vector<std::string>{"1 Môj hrdina.hero (" + Scratch().string() + ")"});
  });
  EXPECT_EQ(fixtures::ReadBytes(listFile), fixtures::U8(hero) + "\n");
}
#endif

// A dropped file opens as one named on the command line; of several, only the first.
TEST_F(RecentHeroesWindowTest, DroppedFilesOpenAsTheCommandLineOpensThem) {
  const fs::path boris = Scratch() / "Boris.hero";
  const fs::path ork = Scratch() / "Ork.race";
  WriteFile(ork, RaceBytes(OrkRules(), "Ork"));
  Run(3, [&](Driver& d) {
    Generate(d, "Boris");
    GoToLevel(d, 3);
    Save(d, boris);
    backend.AnswerMessageBox(tk::kIdYes);
    Generate(d, "Anna");
    const Hero anna = state.hero;
    backend.AnswerMessageBox(tk::kIdNo);  // keeps Anna
    d.DropFiles({boris.string()});
    EXPECT_EQ(state.hero, anna);

    backend.AnswerMessageBox();            // only the first of two
    backend.AnswerMessageBox(tk::kIdYes);  // replaces Anna
    d.DropFiles({boris.string(), ork.string()});
    EXPECT_EQ(backend.messages()[backend.messages().size() - 2].text,
              "Otvára sa iba prvý z pustených súborov, \"" + boris.string() +
                  "\"; ostatné (1) zostali neotvorené.");
    EXPECT_EQ(state.hero.name, "Boris");
    EXPECT_EQ(state.hero.level, 3);

    d.DropFiles({ork.string()});
    EXPECT_EQ(d.SelectedText(m::RaceList), "Ork ...");
  });
}

}  // namespace
}  // namespace quelmar::apptest
