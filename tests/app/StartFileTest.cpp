// A file named on the command line, opened by the main window at the end of its start-up.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "core/ByteIO.h"
#include "races/RaceSelection.h"

namespace quelmar::apptest {
namespace {

// The runs of one test share this seed, so their start-up draws come out alike and a difference
// between them must come from the start file. The hero test moves off it on purpose.
constexpr std::uint32_t kSeed = 5;

class StartFileTest : public MainWindowTest {
 protected:
  // The race and class the start-up draws with kSeed, when no file is named.
  std::pair<std::string, std::string> DrawnChoice() {
    // Filled inside the callback, because the lists can be read only through the driver while the
    // window is open. A test has to call this before it sets `beforeStart`, or the run would open
    // a file too.
    std::pair<std::string, std::string> choice;
    Run(kSeed, [&](Driver& d) {
      choice = {d.SelectedText(m::RaceList), d.SelectedText(m::ClassList)};
    });
    return choice;
  }
};

TEST_F(StartFileTest, RaceAndClassFilesOpenAsIfPickedFromTheList) {
  struct Case {
    const char* what;
    std::string argument;  // as typed, relative to the start directory
    std::string bytes;
    int list;
    int slot;
    std::string item;
  };
  fs::create_directories("vlastne");
  ClassRules ranger = BuiltinClasses()[1];
  ranger.specializationNames = {"Asket", "Mystik"};
  for (const Case& c : {
           Case{"race", "Ork.race", RaceBytes(BuiltinRaces()[4], "Ork"), m::RaceList,
                kCustomRaceSlot, "Ork ..."},
           Case{"class in a folder, extension in capitals", "vlastne/Mních.CLASS",
                ClassBytes(ranger, "Mních"), m::ClassList, kCustomClassSlot, "Mních ..."},
       }) {
    SCOPED_TRACE(c.what);
    WriteFile(U8Path(c.argument), c.bytes);
    // Set again in each round and run by the `Run` below, so the reference to `c` is still good
    // when the hook uses it.
    beforeStart = [&](MainDialog& main) { main.settings().startFile = c.argument; };
    Run(kSeed, [&](Driver& d) {
      // Success is silent. The list of messages grows over the whole test, so an empty list here
      // also covers the rounds before.
      EXPECT_TRUE(backend.messages().empty());
      EXPECT_EQ(d.Selection(c.list), c.slot);
      EXPECT_EQ(d.SelectedText(c.list), c.item);
      if (c.list == m::RaceList) {
        EXPECT_EQ(d.Items(m::HeightList), HeightItems(state.races.custom()));
      }
      // The hero made next is of the opened race or class.
      Generate(d);
      // The list shows the custom entry with " ..." behind its name while the hero carries the
      // bare name: "Ork" in the hero, "Ork ..." in the list.
      const std::string made = c.list == m::RaceList ? state.hero.raceName : state.hero.className;
      EXPECT_EQ(made + " ...", c.item);
    });
  }
}

// As "Otvoriť..." opens it, without the question: no hero exists yet.
TEST_F(StartFileTest, HeroFileOpensTheHeroAsTheMenuWould) {
  Run(kSeed, [&](Driver& d) {
    Generate(d, "Boris");
    // Raised once to level 2, since a hero just generated has level 1 and could not be told from a
    // loaded one by its level.
    d.Click(m::RaiseLevelButton);
    // The answer is queued first because the file dialog opens, and must be answered, within the
    // menu command itself.
    backend.AnswerFileDialog((fs::current_path() / "Boris.hero").string());
    d.Menu(ids::cmd::SaveHero);
  });
  // A copy, as the second run works on the same `state`; without it the attributes would be
  // compared with themselves.
  const Hero saved = state.hero;
  ASSERT_EQ(saved.level, 2);
  beforeStart = [&](MainDialog& main) { main.settings().startFile = "Boris.hero"; };
  // With another seed the start-up draws differ, so an equal name, level and attributes can come
  // only from the file.
  Run(kSeed + 1, [&](Driver& d) {
    EXPECT_TRUE(backend.messages().empty());
    EXPECT_EQ(state.hero.name, "Boris");
    EXPECT_EQ(state.hero.level, 2);
    EXPECT_EQ(state.hero.attributes, saved.attributes);
    EXPECT_EQ(d.Text(m::NameEdit), "Boris");
    EXPECT_EQ(Sheet(d), ExpectedSheet());
    EXPECT_TRUE(MenuEnabled(d, ids::cmd::SaveHero));
    EXPECT_TRUE(d.Enabled(m::LowerLevelButton));
  });
}

// The message the menu would give (or one for a file the menu could not have offered), and
// then the window as the start-up left it.
TEST_F(StartFileTest, UnusableFilesAreToldAndTheProgramStartsAsWithoutThem) {
  struct Case {
    const char* what;
    std::string argument;
    std::optional<std::string> bytes;  // none: no such file
    std::string message;               // "%" stands for the file's full path
  };
  const std::string race = RaceBytes(BuiltinRaces()[4], "Ork");
  const std::string klass = ClassBytes(BuiltinClasses()[0], "Rytier");
  // Taken while `beforeStart` is still unset: this is the plain start that each failed one must
  // match.
  const auto drawn = DrawnChoice();
  // The byte strings give their length because a literal would otherwise end at its first zero:
  // "Quelmar v 1.3" has 13 characters and three zeros fill it to 16. The hero case adds one byte
  // after such a field, 17 in all, and stops there.
  for (const Case& c : {
           Case{"damaged race", "Zlá.race", race.substr(0, 40),
                "Súbor \"%\" je poškodený alebo to nie je súbor s rasou. Nič sa nezmenilo."},
           Case{"class of another version", "Staré.class",
                std::string(klass).replace(0, kVersionFieldSize,
                                           std::string("Quelmar v 1.3\0\0\0", 16)),
                "Nesprávna verzia povolania: Quelmar v 1.3"},
           Case{"hero file that ends early", "Zlý.hero", std::string("Quelmar v 1.4\0\0\0\5", 17),
                "Súbor \"%\" je poškodený alebo to nie je súbor s postavou. Nič sa nezmenilo."},
           Case{"missing race", "Nie je.race", std::nullopt,
                "Súbor \"%\" sa nepodarilo otvoriť. Nič sa nezmenilo."},
           Case{"folder named like a class", "priecinok.class", std::nullopt,
                "\"%\" nie je súbor, ale priečinok, rúra alebo zariadenie. Nič sa nezmenilo."},
           Case{"file of another kind", "denník.txt", "text",
                "Súbor \"%\" nie je súbor s postavou (.hero), s rasou (.race) ani s povolaním "
                "(.class). Nič sa nezmenilo."},
       }) {
    SCOPED_TRACE(c.what);
    if (c.bytes) WriteFile(U8Path(c.argument), *c.bytes);
    // Made into a `std::string` first, as `==` on two `const char*` would compare addresses and
    // not text.
    if (std::string(c.what) == "folder named like a class")
      fs::create_directories(U8Path(c.argument));
    std::string message = c.message;
    // The path is known only at run time, so it is put in here. The message about the version has
    // no "%" and stays as written.
    if (auto at = message.find('%'); at != std::string::npos) {
      message.replace(at, 1, U8(fs::current_path() / U8Path(c.argument)));
    }
    beforeStart = [&](MainDialog& main) { main.settings().startFile = c.argument; };
    // The box opens during the start-up, before the callback below gets control, so its answer has
    // to be waiting already.
    backend.AnswerMessageBox(tk::kIdOk);
    // Messages of earlier rounds are still in the list, so each round counts from here and expects
    // exactly one more.
    const std::size_t told = backend.messages().size();
    Run(kSeed, [&](Driver& d) {
      // Fatal on failure, because `back()` below needs a list that is not empty.
      ASSERT_EQ(backend.messages().size(), told + 1);
      EXPECT_EQ(Describe(backend.messages().back()),
                Describe(message, "Quelmar v 1.4", tk::MessageIcon::Error, tk::MessageButtons::Ok));
      EXPECT_EQ(d.SelectedText(m::RaceList), drawn.first);
      EXPECT_EQ(d.SelectedText(m::ClassList), drawn.second);
      // Opening a race or class would have put its name in this last entry, as "Ork ..." above;
      // the old text shows that nothing was taken over.
      EXPECT_EQ(d.Items(m::RaceList).back(), "<zo suboru...>");
      EXPECT_EQ(d.Items(m::ClassList).back(), "<zo suboru...>");
      // Equal to a default-made value, so no part of a damaged file was left behind in the custom
      // slot.
      EXPECT_EQ(state.races.custom(), RaceRules{});
      EXPECT_EQ(state.classes.custom(), ClassRules{});
      Generate(d);
      EXPECT_EQ(state.hero.level, 1);
    });
  }
}

}  // namespace
}  // namespace quelmar::apptest
