// The name databases through the main window: choosing one in the menu and drawing names.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MainWindowFixture.h"

namespace quelmar::apptest {
namespace {

constexpr int kFirstDatabase = ids::cmd::NameDatabaseFirst;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

class NamesTest : public MainWindowTest {};

tk::MenuPtr DatabaseMenu(Driver& d) {
  return d.dialog().MenuBar()->SubMenu(1)->SubMenu(2);
}

TEST_F(NamesTest, ChosenDatabaseGetsTheMarkAndTheNextDraws) {
  Run(4u, [&](Driver& d) {
    d.Type(m::NameEdit, "Pôvodné");
    d.Menu(kFirstDatabase + 1);
    const tk::MenuPtr names = DatabaseMenu(d);
    EXPECT_EQ(names->HasRadioMark(kFirstDatabase), false);
    EXPECT_EQ(names->HasRadioMark(kFirstDatabase + 1), true);
    EXPECT_EQ(d.Text(m::NameEdit), "Pôvodné");  // used only at the next draw

    d.SelectText(m::GenderList, "muž");
    d.Click(m::RandomNameButton);
    EXPECT_EQ(d.Text(m::NameEdit), "Dusan");
    d.SelectText(m::GenderList, "žena");
    d.Click(m::RandomNameButton);
    EXPECT_EQ(d.Text(m::NameEdit), "Dana");

    d.Menu(kFirstDatabase);
    EXPECT_EQ(names->HasRadioMark(kFirstDatabase), true);
    EXPECT_EQ(names->HasRadioMark(kFirstDatabase + 1), false);
    d.Click(m::RandomNameButton);
    EXPECT_TRUE(Contains(kFemaleNames, d.Text(m::NameEdit))) << d.Text(m::NameEdit);
  });
}

// Nothing to draw from: the name field keeps what the user typed.
TEST_F(NamesTest, DrawingWithoutNamesOfTheGenderKeepsTheName) {
  struct Case {
    const char* what;
    int database;
    std::function<void()> afterStart;
  };
  WriteFile("data/gama.name", "%MUZ\nKarol,Jozef\n");
  // The female-less file does serve men.
  Run(4u, [&](Driver& d) {
    d.Menu(kFirstDatabase + 2);
    d.SelectText(m::GenderList, "muž");
    d.Click(m::RandomNameButton);
    EXPECT_TRUE(Contains({"Karol", "Jozef"}, d.Text(m::NameEdit))) << d.Text(m::NameEdit);
  });
  for (const Case& c : {
           Case{"file without a female section", kFirstDatabase + 2, [] {}},
           Case{"file removed after start", kFirstDatabase + 1,
                [] { fs::remove("data/beta.name"); }},
       }) {
    SCOPED_TRACE(c.what);
    Run(4u, [&](Driver& d) {
      d.Menu(c.database);
      c.afterStart();
      d.SelectText(m::GenderList, "žena");
      d.Type(m::NameEdit, "Pôvodné");
      d.Click(m::RandomNameButton);
      EXPECT_EQ(d.Text(m::NameEdit), "Pôvodné");
    });
  }
}

// A file dialog may leave the working directory elsewhere; one that holds a data folder of
// its own shows which folder was read.
TEST_F(NamesTest, DrawingAfterTheWorkingDirectoryMovedReadsTheStartFolder) {
  const fs::path start = fs::current_path();
  const fs::path elsewhere = start / "inde";
  fs::create_directories(elsewhere / "data");
  WriteFile(elsewhere / "data" / "alfa.name", "%MUZ\nCudzí\n%ZENA\nCudzia\n");
  Run(4u, [&](Driver& d) {
    for (const char* gender : {"muž", "žena"}) {
      SCOPED_TRACE(gender);
      d.SelectText(m::GenderList, gender);
      d.Type(m::NameEdit, "Pôvodné");
      fs::current_path(elsewhere);
      d.Click(m::RandomNameButton);
      const auto& expected = std::string(gender) == "muž" ? kMaleNames : kFemaleNames;
      EXPECT_TRUE(Contains(expected, d.Text(m::NameEdit))) << d.Text(m::NameEdit);
      EXPECT_EQ(fs::current_path(), start);
    }
  });
}

// The user's and the installed folders join the start folder's databases in one sorted menu;
// a name in two folders comes from the first, and every entry is read by its own path.
TEST_F(NamesTest, MenuJoinsTheFoldersSortedAndEachEntryReadsItsOwnFile) {
  const fs::path user = fs::current_path() / "user";
  const fs::path installed = fs::current_path() / "installed";
  fs::create_directories(user);
  fs::create_directories(installed);
  WriteFile(user / "aaa.name", "%MUZ\nUlrich\n%ZENA\nUrsula\n");
  WriteFile(user / "beta.name", "%MUZ\nCudzi\n%ZENA\nCudzia\n");
  WriteFile(installed / "gama.name", "%MUZ\nGabriel\n%ZENA\nGita\n");
  beforeStart = [&](MainDialog& main) {
    main.settings().nameDatabaseFolders = {user.string(), (fs::current_path() / "none").string(),
                                           installed.string()};
  };
  Run(4u, [&](Driver& d) {
    const tk::MenuPtr names = DatabaseMenu(d);
    ASSERT_EQ(names->Count(), 4);
    EXPECT_EQ(names->ItemText(0), "aaa.name");
    EXPECT_EQ(names->ItemText(1), "alfa.name");
    EXPECT_EQ(names->ItemText(2), "beta.name");
    EXPECT_EQ(names->ItemText(3), "gama.name");
    EXPECT_EQ(names->HasRadioMark(kFirstDatabase), true);
    d.SelectText(m::GenderList, "muž");
    // Out of the start directory, as a file dialog may leave it.
    for (const auto& [entry, name] :
         std::vector<std::pair<int, std::string>>{{0, "Ulrich"}, {2, "Dusan"}, {3, "Gabriel"}}) {
      fs::current_path(installed);
      d.Menu(kFirstDatabase + entry);
      d.Click(m::RandomNameButton);
      EXPECT_EQ(d.Text(m::NameEdit), name);
    }
  });
}

// The gender is drawn before the name, so the name always belongs to the gender shown.
TEST_F(NamesTest, GenerateAllDrawsTheNameOfTheGenderDrawn) {
  Run(4u, [&](Driver& d) {
    int men = 0;
    int women = 0;
    for (int i = 0; i < 40; ++i) {
      d.Click(m::RandomAllButton);
      const bool man = d.SelectedText(m::GenderList) == "muž";
      (man ? men : women)++;
      EXPECT_TRUE(Contains(man ? kMaleNames : kFemaleNames, d.Text(m::NameEdit)))
          << "click " << i << ": " << d.SelectedText(m::GenderList) << " " << d.Text(m::NameEdit);
    }
    EXPECT_GT(men, 0);
    EXPECT_GT(women, 0);
  });
}

}  // namespace
}  // namespace quelmar::apptest
