// The command line as a file manager, a menu entry and a person at a terminal write it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FileKinds.h"
#include "support/Catalogue.h"

namespace quelmar {
namespace {

using Action = CommandLine::Action;

// A lone "-" is taken as a file name, while "--" ends the options, so the word after it is a file
// even when it starts with a dash. Help wins over an unknown option that stands before it and
// leaves no complaint. A refusal still reports the first file: "-v a.race" gives Refuse with file
// "a.race", and of two files the second is named in the complaint.
TEST(CommandLineTest, WordsGiveTheirAction) {
  struct Case {
    std::vector<std::string> words;
    Action action;
    std::string file;
    std::string complaint;
  };
  for (const Case& c : std::vector<Case>{
           {{}, Action::Run, "", ""},
           {{"Hrdina.hero"}, Action::Run, "Hrdina.hero", ""},
           {{"-"}, Action::Run, "-", ""},
           {{"--", "-zvláštny.race"}, Action::Run, "-zvláštny.race", ""},
           {{"--version"}, Action::Version, "", ""},
           {{"-h"}, Action::Help, "", ""},
           {{"--farba", "--help"}, Action::Help, "", ""},
           {{"--farba"}, Action::Refuse, "", "Neznáma voľba: --farba"},
           {{"-v", "a.race"}, Action::Refuse, "a.race", "Neznáma voľba: -v"},
           {{"a.race", "b.class"},
            Action::Refuse,
            "a.race",
            "Otvoriť sa dá iba jeden súbor, navyše je: b.class"},
       }) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    const CommandLine line = ParseCommandLine(c.words);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.file, c.file);
    EXPECT_EQ(line.complaint, c.complaint);
  }
}

TEST(CommandLineTest, UsageNamesTheVersionAndEveryOption) {
  const std::string usage = UsageText("1.4");
  // rfind with start position 0 can match at index 0 alone, so this checks that the text begins
  // with the program name and the version passed in; a mismatch gives npos.
  EXPECT_EQ(usage.rfind("Quelmar 1.4: ", 0), 0u) << usage;
  for (const char* part :
       {"Použitie: quelmar [-h] [--version] [SÚBOR]\n", "-h, --help", "--version "}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
}

// The help text and the refusal of a file of no kind list the kinds from their table; in each
// language they read as the whole sentences the translators wrote.
TEST(CommandLineTest, TheKindsOpenedAreListedInEveryLanguage) {
  struct Case {
    const char* language;
    const char* helpLine;
    const char* unknownKind;
  };
  for (const Case& c : {
           Case{"sk", "SÚBOR sa otvorí po štarte: hrdina (.hero), rasa (.race) alebo povolanie "
                      "(.class).\n",
                "Súbor \"x.txt\" nie je súbor s postavou (.hero), s rasou (.race) ani s "
                "povolaním (.class). Nič sa nezmenilo."},
           Case{"cs", "SOUBOR se otevře po startu: hrdina (.hero), rasa (.race) nebo povolání "
                      "(.class).\n",
                "Soubor \"x.txt\" není soubor s postavou (.hero), s rasou (.race) ani s "
                "povoláním (.class). Nic se nezměnilo."},
           Case{"en", "FILE is opened after the start: a hero (.hero), race (.race) or class "
                      "(.class).\n",
                "The file \"x.txt\" is not a hero (.hero), race (.race) or class (.class) file. "
                "Nothing has changed."},
       }) {
    SCOPED_TRACE(c.language);
    // The catalogue has to exist before the texts are asked for and lives to the end of the
    // iteration, so each row is read in its own language.
    const fixtures::Catalogue catalogue(c.language);
    const std::string usage = UsageText("1.4");
    EXPECT_NE(usage.find(c.helpLine), std::string::npos) << usage;
    // The refusal is compared whole, with the file name in its quotes, whereas the help line above
    // is searched for within the longer usage text.
    EXPECT_EQ(UnknownKindMessage("x.txt"), c.unknownKind);
  }
}

}  // namespace
}  // namespace quelmar
