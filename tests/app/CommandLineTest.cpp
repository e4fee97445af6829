// The command line as a file manager, a menu entry and a person at a terminal write it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace quelmar {
namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, WordsGiveTheirAction) {
  struct Case {
    std::vector<std::string> words;
    Action action;
    std::string file;
    std::string complaint;
  };
  // The less obvious rows: a lone "-" is a file name, and after "--" a word with a leading dash is
  // one too. "--help" wins even over an unknown option before it. A refusal still reports the
  // file, also when it follows the bad option, and of two files the first is kept and the second
  // named in the complaint.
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
  // Searching backwards from position 0 can match only at the very start of the text.
  EXPECT_EQ(usage.rfind("Quelmar 1.4: ", 0), 0u) << usage;
  // The blank after "--version" tells the option's own entry from the "[--version]" in the usage
  // line.
  for (const char* part :
       {"Použitie: quelmar [-h] [--version] [SÚBOR]\n", "-h, --help", "--version "}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace quelmar
