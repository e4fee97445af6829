/*
 * Pins the text that BuildCharacterSheet makes from a Hero and a ClassTable. Two heroes are
 * compared as whole sheets, which fixes the order of the lines, the spacing and the CR LF ends; a
 * table of cases then changes a few fields at a time and looks at a single line. The last test
 * builds sheets under the Czech and English catalogues, and the catalogue object has to be alive
 * while a sheet is built, since it supplies the translations. Most heroes start as a fresh
 * LevelOneWarrior, and small helpers cut the finished text into lines or measure its indentation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sheet/CharacterSheet.h"
#include "sheet/SheetFile.h"
#include "support/Catalogue.h"

namespace quelmar {
namespace {

// A warrior of level 1 as generation would leave him; every value is distinct enough that a
// field shown in the wrong place stands out.
Hero LevelOneWarrior() {
  Hero hero;
  hero.name = "Ján Kováč";
  hero.raceSlot = 0;
  // For a built-in slot the sheet takes the name from the slot (slot 0 shows "Človek"), so this
  // text and the one in className must not turn up in the output.
  hero.raceName = "nepoužité";
  hero.classSlot = Warrior;
  hero.className = "nepoužité";
  hero.gender = 0;
  hero.alignment = "ZmD";
  hero.level = 1;
  // The order is Sila, Obratnosť, Odolnosť, Inteligencia, Charizma, and the bonuses and
  // profiPoints follow it too.
  hero.attributes = {16, 12, 15, 10, 8};
  hero.attributeBonuses = {2, 0, 2, 0, -1};
  hero.height = 182;
  hero.weight = 87;
  // The index is the level itself, so element 0 stands for no level.
  hero.hitPoints[1] = 12;
  hero.hitPoints[2] = 99;  // left over from an earlier visit of level 2; never shown
  hero.movement = 17;
  hero.movementBonus = 3;
  hero.carryingCapacity = {420, 840, 1260, 1680};
  hero.sizeClass = "B";
  hero.perceptionObjects = 25;
  hero.perceptionMechanisms = 5;
  hero.profiPoints = {{{80, 0}, {60, 0}, {75, 0}, {50, 0}, {40, 0}}};
  return hero;
}

// At level 1 the hit points are a single number, and a warrior has no "Max. Magenergie" line at
// all. The whole text is compared, so an added, moved or respaced line fails here.
TEST(CharacterSheetTest, LevelOneWarrior) {
  ClassTable classes;
  EXPECT_EQ(BuildCharacterSheet(LevelOneWarrior(), classes),
            "Meno: Ján Kováč\r\n"
            "Rasa: Človek\r\n"
            "Pohlavie: muž\r\n"
            "Povolanie: Válečník\r\n"
            "Úroveň: 1 / 0\r\n"
            "Presvedčenie: ZmD\r\n"
            "Výška: 182 c\r\n"
            "Váha: 87 mn\r\n"
            "Max. Životov: 12\r\n"
            "Sila: 16 / +2\r\n"
            "Obratnosť: 12 / 0\r\n"
            "Odolnosť: 15 / +2\r\n"
            "Inteligencia: 10 / 0\r\n"
            "Charizma: 8 / -1\r\n"
            "Veľkosť postavy: B\r\n"
            "Nosnosť: Žiadne: 420\r\n"
            "         Mierne: 840\r\n"
            "         Stredné: 1260\r\n"
            "         Veľké: 1680\r\n"
            "Pohyblivosť: 17 / +3\r\n"
            "Postreh: Objekty: 25 %\r\n"
            "         Mechanizmy: 5 %\r\n"
            "\r\n"
            "Profibody:\r\n"
            "Sila: 80 / 0\r\n"
            "Obratnost: 60 / 0\r\n"
            "Odolnost: 75 / 0\r\n"
            "Inteligencia: 50 / 0\r\n"
            "Charizma: 40 / 0\r\n");
}

// Covers what the warrior cannot: a specialization after the class name, hit points and magic
// energy listed by level, and second profibody values other than 0.
TEST(CharacterSheetTest, WizardAboveLevelSix) {
  Hero hero;
  hero.name = "Alžbeta";
  hero.raceSlot = 3;
  hero.classSlot = Wizard;
  hero.gender = 1;
  hero.alignment = "N";
  hero.level = 8;
  hero.specialization = "Mág";
  hero.attributes = {9, 14, 10, 18, 16};
  hero.attributeBonuses = {-1, 1, 0, 3, 2};
  hero.height = 165;
  hero.weight = 52;
  // Element 0 is skipped and the list stops at the hero's level: at level 8 the sheet shows 6 to
  // 29, while the 31 of level 9 stays out.
  hero.hitPoints = {0, 6, 9, 13, 16, 21, 24, 26, 29, 31};
  hero.magicEnergy[0] = {0, 8, 12, 17, 22, 26, 31, 37, 42, 48};
  // The second table is filled with values unlike the first, so a sheet that read the wrong table
  // for a wizard would show 1, 2, 3 in place of 8, 12, 17.
  hero.magicEnergy[1] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  hero.movement = 11;
  hero.movementBonus = 0;
  hero.carryingCapacity = {330, 660, 990, 1320};
  hero.sizeClass = "B";
  hero.perceptionObjects = 30;
  hero.perceptionMechanisms = 10;
  hero.profiPoints = {{{45, 36}, {70, 56}, {50, 40}, {90, 72}, {80, 64}}};
  ClassTable classes;
  EXPECT_EQ(BuildCharacterSheet(hero, classes),
            "Meno: Alžbeta\r\n"
            "Rasa: Elf\r\n"
            "Pohlavie: žena\r\n"
            "Povolanie: Kúzelník - Mág\r\n"
            "Úroveň: 8 / 45000\r\n"
            "Presvedčenie: N\r\n"
            "Výška: 165 c\r\n"
            "Váha: 52 mn\r\n"
            "Max. Životov: 6, 9, 13, 16, 21, 24, 26, 29\r\n"
            "Max. Magenergie: 8, 12, 17, 22, 26, 31, 37, 42\r\n"
            "Sila: 9 / -1\r\n"
            "Obratnosť: 14 / +1\r\n"
            "Odolnosť: 10 / 0\r\n"
            "Inteligencia: 18 / +3\r\n"
            "Charizma: 16 / +2\r\n"
            "Veľkosť postavy: B\r\n"
            "Nosnosť: Žiadne: 330\r\n"
            "         Mierne: 660\r\n"
            "         Stredné: 990\r\n"
            "         Veľké: 1320\r\n"
            "Pohyblivosť: 11 / 0\r\n"
            "Postreh: Objekty: 30 %\r\n"
            "         Mechanizmy: 10 %\r\n"
            "\r\n"
            "Profibody:\r\n"
            "Sila: 45 / 36\r\n"
            "Obratnost: 70 / 56\r\n"
            "Odolnost: 50 / 40\r\n"
            "Inteligencia: 90 / 72\r\n"
            "Charizma: 80 / 64\r\n");
}

// The one line of `sheet` that starts with `prefix`, or none.
std::optional<std::string> LineStarting(const std::string& sheet, std::string_view prefix) {
  std::size_t start = 0;
  while (start < sheet.size()) {
    std::size_t end = sheet.find("\r\n", start);
    // A last line without CR LF runs to the end of the text. `start` then lands past the size,
    // which ends the loop.
    if (end == std::string::npos) end = sheet.size();
    std::string_view line(sheet.data() + start, end - start);
    // The first match wins. This matters for "Sila: ", which starts both the attribute line and a
    // later line under "Profibody:"; the cases mean the attribute. The view points into `sheet`,
    // so a copy is returned.
    if (line.starts_with(prefix)) return std::string(line);
    start = end + 2;
  }
  return std::nullopt;
}

// `setup` runs on a warrior whose level tables are already filled, and may change the class table
// as well as the hero. A case therefore sets only the fields its line depends on.
struct LineCase {
  const char* what;
  std::function<void(Hero&, ClassTable&)> setup;
  const char* prefix;
  std::optional<std::string> expected;  // none: no such line
};

TEST(CharacterSheetTest, LineVariants) {
  const std::vector<LineCase> cases = {
      {"specialization kept at level 5 is not shown",
       [](Hero& h, ClassTable&) {
         // This case and the next differ only in the level, and so fix the limit: the hero may
         // hold a specialization earlier, but it is printed from level 6 on.
         h.classSlot = Ranger;
         h.level = 5;
         h.specialization = "Druid";
       },
       "Povolanie", "Povolanie: Hraničiar"},
      {"specialization shown from level 6",
       [](Hero& h, ClassTable&) {
         h.classSlot = Ranger;
         h.level = 6;
         h.specialization = "Druid";
       },
       "Povolanie", "Povolanie: Hraničiar - Druid"},
      {"alchemist's magic ends at level 9",
       [](Hero& h, ClassTable&) {
         // Level 12 lies beyond the limit on purpose: nine values appear, not twelve. The wizard
         // case below uses the same level to show that the limit is not a general one.
         h.classSlot = Alchemist;
         h.level = 12;
         h.specialization = "Pyrofor";
       },
       "Max. Magenergie", "Max. Magenergie: 10, 20, 30, 40, 50, 60, 70, 80, 90"},
      {"wizard shows every level",
       [](Hero& h, ClassTable&) {
         h.classSlot = Wizard;
         h.level = 12;
         h.specialization = "Mág";
       },
       "Max. Magenergie", "Max. Magenergie: 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120"},
      {"druid reads the first table",
       [](Hero& h, ClassTable&) {
         // The last digit tells which table was read: the first holds level * 10 and the second
         // level * 10 + 1, so level 7 ends in 70 here and in 71 for Chodec.
         h.classSlot = Ranger;
         h.level = 7;
         h.specialization = "Druid";
       },
       "Max. Magenergie", "Max. Magenergie: 10, 20, 30, 40, 50, 60, 70"},
      {"chodec reads the second table",
       [](Hero& h, ClassTable&) {
         h.classSlot = Ranger;
         h.level = 7;
         h.specialization = "Chodec";
       },
       "Max. Magenergie", "Max. Magenergie: 11, 21, 31, 41, 51, 61, 71"},
      {"ranger without specialization reads the second table",
       [](Hero& h, ClassTable&) {
         h.classSlot = Ranger;
         h.level = 3;
       },
       "Max. Magenergie", "Max. Magenergie: 11, 21, 31"},
      {"warrior has no magic", [](Hero& h, ClassTable&) { h.classSlot = Warrior; },
       "Max. Magenergie", std::nullopt},
      {"thief has no magic", [](Hero& h, ClassTable&) { h.classSlot = Thief; }, "Max. Magenergie",
       std::nullopt},
      {"custom class without magic",
       [](Hero& h, ClassTable& c) {
         h.classSlot = CustomClass;
         h.customHasMagic = 0;
         c.custom().hasMagicEnergy = 1;  // the hero's copy decides, not the slot
       },
       "Max. Magenergie", std::nullopt},
      {"custom class, first specialization",
       [](Hero& h, ClassTable&) {
         h.classSlot = CustomClass;
         h.customHasMagic = 1;
         // The position of the hero's specialization in this pair picks the table: "Mních" comes
         // first and reads the first table, "Kňaz" comes second and reads the second.
         h.customSpecializations = {"Mních", "Kňaz"};
         h.level = 6;
         h.specialization = "Mních";
       },
       "Max. Magenergie", "Max. Magenergie: 10, 20, 30, 40, 50, 60"},
      {"custom class, second specialization",
       [](Hero& h, ClassTable&) {
         h.classSlot = CustomClass;
         h.customHasMagic = 1;
         h.customSpecializations = {"Mních", "Kňaz"};
         h.level = 6;
         h.specialization = "Kňaz";
       },
       "Max. Magenergie", "Max. Magenergie: 11, 21, 31, 41, 51, 61"},
      {"positive bonus", [](Hero& h, ClassTable&) { h.attributeBonuses[Strength] = 2; },
       "Sila: ", "Sila: 16 / +2"},
      {"zero bonus", [](Hero& h, ClassTable&) { h.attributeBonuses[Strength] = 0; },
       "Sila: ", "Sila: 16 / 0"},
      {"negative bonus", [](Hero& h, ClassTable&) { h.attributeBonuses[Strength] = -1; },
       "Sila: ", "Sila: 16 / -1"},
      {"negative movement bonus",
       [](Hero& h, ClassTable&) {
         h.movement = 9;
         h.movementBonus = -1;
       },
       "Pohyblivosť", "Pohyblivosť: 9 / -1"},
      {"custom race shows the hero's copy of its name",
       [](Hero& h, ClassTable&) {
         // Three names compete here, and only customRaceName may show: raceName is ignored, and so
         // is the custom slot's built-in counterpart.
         h.raceSlot = kCustomRaceSlot;
         h.raceName = "Iná rasa";
         h.customRaceName = "Vlkolak";
       },
       "Rasa", "Rasa: Vlkolak"},
      {"custom class shows the name now in the slot",
       [](Hero& h, ClassTable& c) {
         // Unlike a custom race, a custom class is named from the ClassTable, so renaming the slot
         // changes the sheet of a hero made earlier; the hero's own className is ignored.
         h.classSlot = CustomClass;
         h.className = "Starý názov";
         c.custom().name = "Paladin";
       },
       "Povolanie", "Povolanie: Paladin"},
      {"custom class experience comes from the slot",
       [](Hero& h, ClassTable& c) {
         h.classSlot = CustomClass;
         h.level = 3;
         // The experience list counts from 0 while levels count from 1: level 3 reads element 2,
         // which is 777.
         c.custom().experience = {0, 400, 777};
       },
       "Úroveň", "Úroveň: 3 / 777"},
      {"built-in experience by level",
       [](Hero& h, ClassTable&) {
         h.classSlot = Thief;
         h.level = 36;
         h.specialization = "Sicco";
       },
       "Úroveň", "Úroveň: 36 / 1604000"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    Hero hero = LevelOneWarrior();
    // Filled before `setup` so that a case can still overwrite any value. Each level gets its own
    // numbers, which makes a list that is shifted or cut at the wrong level visible.
    for (int level = 1; level <= kMaxLevel; ++level) {
      hero.hitPoints[level] = level;
      hero.magicEnergy[0][level] = level * 10;
      hero.magicEnergy[1][level] = level * 10 + 1;
    }
    // A new table for each case keeps a renamed custom class or changed experience from reaching
    // the next one.
    ClassTable classes;
    c.setup(hero, classes);
    // Both sides are optional, so a case that expects none passes only if no line starts with the
    // prefix.
    EXPECT_EQ(LineStarting(BuildCharacterSheet(hero, classes), c.prefix), c.expected);
  }
}

// The lines of a sheet, without their CR LF.
std::vector<std::string> Lines(const std::string& sheet) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < sheet.size();) {
    const std::size_t end = sheet.find("\r\n", start);
    // Without a further CR LF `end` is npos, and substr cuts the huge length down to the rest of
    // the text. Blank lines are kept as empty strings, and a closing CR LF adds no extra line:
    // "a\r\n\r\nb\r\n" gives "a", "" and "b".
    lines.push_back(sheet.substr(start, end - start));
    start = end == std::string::npos ? sheet.size() : end + 2;
  }
  return lines;
}

// Where a sub-label starts on its line, in characters.
std::size_t SubLabelColumn(const std::string& line) {
  std::size_t column = 0;
  // On a block's first line the sub-label follows the first ": "; on a further line, which begins
  // with spaces, it is simply the first character that is no space, and this value goes unused.
  const std::size_t start = line.find_first_not_of(' ', line.find(": ") + 2);
  const std::size_t at = line.starts_with(' ') ? line.find_first_not_of(' ') : start;
  for (std::size_t i = 0; i < at; ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. "Nosnosť: " takes
    // 10 bytes but 9 columns, matching the 9 spaces in front of "Mierne".
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
  }
  return column;
}

// In Czech and English the labels and the built-in names of race, class, specialization,
// gender and alignment follow the language; what a file named (a custom race's or class's
// name, an alignment that is no code of the rules) and the hero's name stay as they are.
TEST(CharacterSheetTest, FollowsTheLanguageButNotTheNamesOfFiles) {
  struct Case {
    const char* language;
    std::vector<std::string> builtin;  // lines of a Hraničiar of level 7, Chodec
    std::vector<std::string> custom;   // lines of a hero of a custom race and class
    const char* foreign;               // letters no text of the language has
  };
  const Case cases[] = {
      {"cs",
       {"Jméno: Ján Kováč", "Rasa: Člověk", "Pohlaví: muž", "Povolání: Hraničář - Chodec",
        "Přesvědčení: ZmD", "Síla: 16 / +2", "Obratnost: 12 / 0", "Velikost postavy: B",
        "Nosnost: Žádné: 420", "Postřeh: Objekty: 25 %"},
       {"Rasa: Človek", "Povolání: Válečník - Mág", "Přesvědčení: Zlý"},
       "äĺľôŕÄĹĽÔŔ"},
      {"en",
       {"Name: Ján Kováč", "Race: Human", "Gender: male", "Class: Ranger - Wayfarer",
        "Alignment: CG", "Strength: 16 / +2", "Dexterity: 12 / 0", "Size: B",
        "Carrying capacity: None: 420", "Perception: Objects: 25 %", "Proficiency points:"},
       {"Race: Človek", "Class: Válečník - Mág", "Alignment: Zlý"},
       "áäčďéěíĺľňóôŕřšťúůýžÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Installed for one pass of the loop and taken out again at its end, so it has to come before
    // every sheet and every _() below.
    const fixtures::Catalogue catalogue(c.language);
    Hero builtin = LevelOneWarrior();
    builtin.classSlot = Ranger;
    builtin.level = 7;
    builtin.specialization = "Chodec";
    ClassTable classes;
    const std::string sheet = BuildCharacterSheet(builtin, classes);
    const std::vector<std::string> lines = Lines(sheet);
    for (const std::string& expected : c.builtin) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    }
    // Nothing left in Slovak but the hero's name.
    for (std::size_t i = 1; i < lines.size(); ++i) {
      // Every letter in `foreign` takes two bytes in UTF-8, so the loop moves on by two. A letter
      // of another length added to the list would throw the steps out.
      for (std::string_view letter = c.foreign; !letter.empty(); letter.remove_prefix(2)) {
        EXPECT_EQ(lines[i].find(letter.substr(0, 2)), std::string::npos) << lines[i];
      }
    }
    // A block's further lines stand under its first sub-label, however long the label is.
    for (const char* block : {"Žiadne", "Objekty"}) {
      const auto head = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        // _() goes through the same catalogue as the sheet, so the Slovak key finds the translated
        // sub-label. The ": " in front demands a label before it, which only the first line of a
        // block has.
        return line.find(": " + _(block) + ": ") != std::string::npos;
      });
      // ASSERT, because the next statement dereferences `head` and the line after it.
      ASSERT_NE(head, lines.end()) << block;
      // English is the telling case: "Carrying capacity: " is 19 characters wide against 9 for
      // "Nosnosť: ", so a fixed indent of 9 spaces would fail.
      EXPECT_EQ(SubLabelColumn(*(head + 1)), SubLabelColumn(*head)) << *(head + 1);
    }
    // The export writes what the reader sees; every Czech letter has its Windows-1250 byte.
    EXPECT_TRUE(std::holds_alternative<std::string>(SheetFileBytes(sheet)));

    // Names a file holds, even those of built-ins, are never taken for the program's words.
    Hero custom = LevelOneWarrior();
    custom.raceSlot = kCustomRaceSlot;
    // The catalogue has a translation for this very word, as "Race: Human" above shows, so the
    // name survives only if a custom race's name is never looked up. The class and specialization
    // names below are chosen for the same reason.
    custom.customRaceName = "Človek";
    custom.classSlot = CustomClass;
    custom.customSpecializations = {"Mág", "Kňaz"};
    // The lowest level at which the specialization is printed; below it "Mág" would be missing
    // from the expected class line.
    custom.level = 6;
    custom.specialization = "Mág";
    // This is no alignment code, so it has to pass through unchanged, whereas "ZmD" becomes "CG"
    // in English.
    custom.alignment = "Zlý";
    // The table is shared with the built-in hero above, whose sheet is already a finished string,
    // so the change cannot reach it.
    classes.custom().name = "Válečník";
    const std::vector<std::string> customLines = Lines(BuildCharacterSheet(custom, classes));
    for (const std::string& expected : c.custom) {
      EXPECT_NE(std::find(customLines.begin(), customLines.end(), expected), customLines.end())
          << expected;
    }
  }
}

}  // namespace
}  // namespace quelmar
