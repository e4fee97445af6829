// The installed program as a user starts it: from the desktop, in the working directory "/",
// with the files it opens named on its command line. Read through the accessibility bus, as a
// screen reader reads it: its controls are found by the names a screen reader hears.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "AtSpi.h"
#include "Programs.h"
#include "classes/ClassFile.h"
#include "core/ByteIO.h"
#include "core/FileIO.h"
#include "core/Hero.h"
#include "herofile/HeroFile.h"
#include "names/NameDatabase.h"
#include "races/RaceFile.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using a11y::Node;
using a11y::RoleAndName;

// The tree of the install into a temporary DESTDIR that the ctest fixture made.
fs::path Installed(const std::string& relative) {
  return fs::path(QUELMAR_INSTALLED_TREE) / fs::path(QUELMAR_INSTALLED_PREFIX).relative_path() /
         relative;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The names of one gender in a database, as the program reads them.
std::vector<std::string> NamesOf(const fs::path& database, const std::string& gender) {
  const std::string_view tag = gender == "žena" ? quelmar::kFemaleNamesTag : quelmar::kMaleNamesTag;
  const std::optional<std::string> bytes = quelmar::ReadFileBytes(database);
  if (!bytes) return {};
  const int count = quelmar::CountNamesIn(*bytes, quelmar::kNameSeparator, tag).count;
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    names.push_back(quelmar::ReadNameIn(*bytes, i, quelmar::kNameSeparator, tag));
  }
  return names;
}

// Controls by the names a screen reader hears.
Node List(const Node& window, const std::string& name) {
  return window.Find(RoleAndName("combo box", name));
}

Node NameField(const Node& window) {
  return window.Find(RoleAndName("text", "Meno"));
}

class InstalledProgram : public testing::Test {
 protected:
  static void SetUpTestSuite() { a11y::UseTheSessionsAccessibilityBus(); }

  void SetUp() override { scratch_ = quelmar::fixtures::FreshTestFolder(); }

  // Started from "/", with a home of its own; the system's data folders hold no databases of
  // ours unless a Quelmar package of the same version is installed.
  programs::Launch Launch(std::vector<std::string> arguments) const {
    return {Installed("bin/quelmar"),
            std::move(arguments),
            "/",
            {{"XDG_DATA_HOME", (scratch_ / "home").string()},
             {"XDG_CONFIG_HOME", (scratch_ / "config").string()},
             {"XDG_DATA_DIRS", "/usr/share"},
             {"LANG", "C.UTF-8"}}};
  }

  // The program started, its stderr kept in the scratch folder.
  programs::Running Start(std::vector<std::string> arguments, const std::string& what) const {
    return programs::Running(Launch(std::move(arguments)), scratch_ / (what + ".stderr"));
  }

  // The program on the bus; a program that has ended is not waited for.
  static Node ApplicationOf(programs::Running& program) {
    return a11y::WaitForApplication(program.pid(), std::chrono::seconds(30),
                                    [&] { return program.Ended(); });
  }

  // The application's main window, once it is up.
  static Node MainWindow(const Node& application, programs::Running& program) {
    return a11y::WaitFor(
        [&] {
          // The program's caption, or the hero's file's name with it once one is open.
          return application.Find([](const Node& n) {
            const std::string name = n.Name();
            const std::string suffix = " \u2013 Quelmar";
            return n.Role() == "frame" &&
                   (name == "Quelmar v 1.4" ||
                    (name.size() > suffix.size() &&
                     name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0));
          });
        },
        std::chrono::seconds(20), [&] { return program.Ended(); });
  }

  const fs::path& scratch() const { return scratch_; }

 private:
  fs::path scratch_;
};

TEST_F(InstalledProgram, StartedFromTheRootItListsEveryDatabaseAndDrawsAName) {
  fs::create_directories(scratch() / "home" / "quelmar" / "data");
  quelmar::fixtures::WriteBytes(scratch() / "home" / "quelmar" / "data" / "tvoje.name",
                                "%MUZ\nTvoj\n%ZENA\nTvoja\n");
  programs::Running program = Start({}, "start");
  const Node application = ApplicationOf(program);
  ASSERT_TRUE(application) << "not on the accessibility bus; " << program.Report();
  const Node window = MainWindow(application, program);
  ASSERT_TRUE(window) << "no main window; " << program.Report();

  const Node menu = window.Find(RoleAndName("menu", "Databázy mien"));
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu.ItemNames(),
            (std::vector<std::string>{"slovenske.name", "tvoje.name", "vymyslene.name"}));
  ASSERT_FALSE(menu.Children().empty());
  EXPECT_TRUE(menu.Children().front().Checked());

  const std::string gender = List(window, "Pohlavie").SelectedItem();
  const std::string name = NameField(window).Text();
  EXPECT_FALSE(name.empty());
  EXPECT_TRUE(Contains(NamesOf(Installed("share/quelmar/data/slovenske.name"), gender), name))
      << gender << " " << name;
}

// The language chosen in an earlier run is the one it starts in, whatever the environment says;
// a setting it cannot read leaves the choice to the environment.
TEST_F(InstalledProgram, ItStartsInTheLanguageChosenBefore) {
  const struct {
    const char* what;
    std::string setting;
    std::string menu;  // the title of "Jazyk" in that language
    std::string marked;
  } cases[] = {
      {"English chosen", "en\n", "Language", "English"},
      {"a damaged setting", "anglicky\n", "Jazyk", "Slovenčina"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(scratch() / "config" / "quelmar");
    quelmar::fixtures::WriteBytes(scratch() / "config" / "quelmar" / "language", c.setting);
    programs::Launch launch = Launch({});
    launch.environment["LANGUAGE"] = "sk";
    programs::Running program(launch, scratch() / "language.stderr");
    const Node application = ApplicationOf(program);
    ASSERT_TRUE(application) << "not on the accessibility bus; " << program.Report();
    const Node window = MainWindow(application, program);
    ASSERT_TRUE(window) << "no main window; " << program.Report();
    const Node menu = window.Find(RoleAndName("menu", c.menu));
    ASSERT_TRUE(menu) << "no menu " << c.menu;
    EXPECT_EQ(menu.ItemNames(), (std::vector<std::string>{"Slovenčina", "Čeština", "English"}));
    for (const Node& entry : menu.Children()) {
      EXPECT_EQ(entry.Checked(), entry.Name() == c.marked) << entry.Name();
    }
  }
}

// Asked for a text, it prints and ends without a window: no display is needed.
TEST_F(InstalledProgram, OptionsPrintTheirTextAndExit) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    int status;
    std::string out;  // the whole standard output; "*" for the usage
    bool usageOnErr;
  };
  for (const Case& c : {
           Case{"version", {"--version"}, 0, "Quelmar 1.4\n", false},
           Case{"help", {"--help"}, 0, "*", false},
           Case{"short help", {"-h"}, 0, "*", false},
           Case{"unknown option", {"--farba"}, 2, "", true},
           Case{"two files", {"a.race", "b.class"}, 2, "", true},
       }) {
    SCOPED_TRACE(c.what);
    programs::Launch launch = Launch(c.arguments);
    launch.environment["DISPLAY"] = "";
    const programs::Finished finished = programs::RunToEnd(launch, scratch() / c.what);
    EXPECT_EQ(finished.status, c.status) << finished.err;
    const std::string usage = "Použitie: quelmar [-h] [--version] [SÚBOR]";
    if (c.out == "*") {
      EXPECT_NE(finished.out.find(usage), std::string::npos) << finished.out;
      EXPECT_NE(finished.out.find("--version"), std::string::npos) << finished.out;
    } else {
      EXPECT_EQ(finished.out, c.out);
    }
    EXPECT_EQ(finished.err.find(usage) != std::string::npos, c.usageOnErr) << finished.err;
  }
}

// Without a display (as over ssh) the program says so in Slovak and ends with 1, not a signal.
TEST_F(InstalledProgram, WithoutADisplayItSaysWhatIsMissingAndEndsWithOne) {
  for (const bool unset : {true, false}) {
    SCOPED_TRACE(unset ? "DISPLAY empty" : "DISPLAY names no display");
    programs::Launch launch = Launch({});
    launch.environment["DISPLAY"] = unset ? "" : ":9876";
    launch.environment["WAYLAND_DISPLAY"] = "";
    const programs::Finished finished = programs::RunToEnd(launch, scratch() / "no-display");
    EXPECT_EQ(finished.status, 1) << finished.err;
    EXPECT_EQ(finished.err.rfind("quelmar: ", 0), 0u) << finished.err;
    EXPECT_NE(finished.err.find("displej"), std::string::npos) << finished.err;
    EXPECT_NE(finished.err.find("DISPLAY"), std::string::npos) << finished.err;
  }
}

// A file named on the command line, as a double click in a file manager names it.
TEST_F(InstalledProgram, FilesNamedOnTheCommandLineOpenAsFromTheLists) {
  struct Case {
    const char* what;
    std::string file;
    std::optional<std::string> bytes;  // none: no such file
    std::string list;                  // the list the file goes to
    std::string shown;                 // the item then chosen, or a piece of the message
    std::string name = "";             // the name field then, when it is known
  };
  quelmar::Hero hero;
  hero.name = "Testovací Hrdina";
  hero.raceSlot = 3;  // Elf
  hero.classSlot = 0;
  hero.level = 3;
  hero.alignment = "ZmD";
  hero.height = 165;
  hero.weight = 1300;
  for (int level = 1; level <= quelmar::kMaxLevel; ++level) hero.hitPoints[level] = 8 + level;
  hero.attributes = {12, 14, 11, 13, 10};
  const auto heroBytes = quelmar::WriteHeroFile(hero, {}, {});
  ASSERT_TRUE(std::holds_alternative<std::string>(heroBytes));
  quelmar::ByteWriter race;
  quelmar::WriteRaceBody(race, quelmar::BuiltinRaces()[4], "Ork", "");
  quelmar::ByteWriter klass;
  quelmar::WriteClassBody(klass, quelmar::BuiltinClasses()[0], "Mních", "");
  for (const Case& c : {
           Case{"hero", "Hrdina.hero", std::get<std::string>(heroBytes), "Rasa", "Elf",
                "Testovací Hrdina"},
           // "č" in Windows-1250, no UTF-8: wx, given the name, warned in English.
           Case{"hero named in other bytes than UTF-8", "Hrdina \xE8.hero",
                std::get<std::string>(heroBytes), "Rasa", "Elf", "Testovací Hrdina"},
           Case{"race", "Ork.race", race.bytes(), "Rasa", "Ork ..."},
           Case{"class with a Slovak name", "Mních.class", klass.bytes(), "Povolanie", "Mních ..."},
           Case{"damaged race", "Zlá.race", race.bytes().substr(0, 30), "Rasa",
                "je poškodený alebo to nie je súbor s rasou"},
           Case{"missing class", "Nie je.class", std::nullopt, "Povolanie",
                "sa nepodarilo otvoriť"},
       }) {
    SCOPED_TRACE(c.what);
    const fs::path file = scratch() / c.file;
    if (c.bytes) quelmar::fixtures::WriteBytes(file, *c.bytes);
    programs::Running program = Start({file.string()}, c.what);
    const Node application = ApplicationOf(program);
    ASSERT_TRUE(application) << "not on the accessibility bus; " << program.Report();
    // Those told of are missing or too short to be whole.
    if (!c.bytes || c.bytes->size() < 40) {
      // The message comes before the main window; the program starts once it is read.
      const Node alert = a11y::WaitFor(
          [&] { return application.Find([](const Node& n) { return n.Role() == "alert"; }); });
      ASSERT_TRUE(alert) << "no message";
      const Node text = alert.Find([&](const Node& n) {
        return n.Role() == "label" && n.Name().find(c.shown) != std::string::npos;
      });
      EXPECT_TRUE(text) << "the message does not say \"" << c.shown << "\"";
      EXPECT_NE(text.Name().find(file.string()), std::string::npos) << text.Name();
      alert.Find(RoleAndName("push button", "OK")).Press();
      const Node window = MainWindow(application, program);
      ASSERT_TRUE(window) << "no main window after the message; " << program.Report();
      // The items a closed list does not show are filled in once the window has drawn.
      const Node list = a11y::WaitFor([&] {
        const Node found = List(window, c.list);
        if (!found || found.Children().empty()) return Node();
        return Contains(found.Children().front().ItemNames(), "<zo suboru...>") ? found : Node();
      });
      EXPECT_TRUE(list) << "no list " << c.list << " offering \"<zo suboru...>\"";
    } else {
      const Node window = MainWindow(application, program);
      ASSERT_TRUE(window) << "no main window; " << program.Report();
      EXPECT_EQ(List(window, c.list).SelectedItem(), c.shown);
      if (!c.name.empty()) {
        EXPECT_EQ(NameField(window).Text(), c.name);
      }
    }
  }
}

}  // namespace
