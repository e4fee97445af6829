/*
 * Tests the rules by which the class editor accepts, converts and saves a class, without opening a
 * window. Most tests start from `ValidClass`, change one thing in its `ClassEditorFields` and
 * compare the refusal text, where `nullopt` means accepted. The fields hold list positions, not
 * the numbers shown, so the expectations move between the two: position 12 shows "13", and -1
 * means nothing is selected. `MagicChoice` travels apart from the fields and decides how much of
 * the magic section is checked and written. The last tests cover conversion from and to
 * `ClassRules`, the exact bytes of the file, and the language of the texts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "classes/ClassEditorRules.h"
#include "classes/ClassFile.h"
#include "support/ByteHelpers.h"
#include "support/Catalogue.h"
#include "support/FieldNotation.h"

namespace quelmar {
namespace {

// The first flag says whether the class has magic energy, the second whether each specialization
// has a table of its own. With one table both specializations share it.
constexpr MagicChoice kNoMagic{false, false};
constexpr MagicChoice kOneTable{true, false};
constexpr MagicChoice kTwoTables{true, true};

// Rows "6"-"7", "8"-"9", ... "18"-"19" as positions.
void SetUnbrokenRows(ClassEditorFields& f) {
  // Each row starts one position after the end of the row before: row 0 ends at 6, row 1 starts at
  // 7. That is what the check for gaps and overlaps asks for.
  for (int row = 0; row < kMagicRows; ++row) {
    f.rowMinPositions[row] = 5 + 2 * row;
    f.rowMaxPositions[row] = 6 + 2 * row;
  }
}

// A class that passes every check with two tables of magic energy.
ClassEditorFields ValidClass() {
  // The name and both specializations keep the defaults of the fields, which are filled in and
  // differ from each other, so the text checks pass.
  ClassEditorFields f;
  f.mainAttributePositions = {Strength, Intelligence};
  f.mainMinPositions = {12, 10};  // "13", "11"
  f.mainMaxPositions = {17, 15};  // "18", "16"
  // 0, 100, 200 and so on up to 3500. Equal neighbours would be refused, so the step must not be
  // zero.
  for (int level = 0; level < kMaxLevel; ++level) f.experienceValues[level] = 100 * level;
  f.magicAttributePosition = Intelligence;
  SetUnbrokenRows(f);
  // Both tables are filled whatever choice a test makes later; the choice alone decides which of
  // them count.
  for (int s = 0; s < 2; ++s) {
    for (int row = 0; row < kMagicRows; ++row) {
      for (int level = 0; level < kMaxLevel; ++level) {
        // Grows by one from level to level, so no row falls. Row 6 of the first table runs from 60
        // to 95.
        f.magicRows[s][row][level] = 100 * s + 10 * row + level;
      }
    }
  }
  return f;
}

TEST(ClassEditorRulesTest, ValidClassPassesWithEitherMagicChoice) {
  for (const MagicChoice magic : {kNoMagic, kOneTable, kTwoTables}) {
    EXPECT_EQ(ClassSaveRefusal(ValidClass(), magic), std::nullopt);
  }
  // Takes no magic choice, as generating rows looks at the row bounds in any case.
  EXPECT_EQ(MagicRowsRefusal(ValidClass()), std::nullopt);
}

// Each case breaks one thing of the valid class, so its own message must come.
TEST(ClassEditorRulesTest, EachCheckFailsAloneWithItsText) {
  const std::string kTwo = "Každé povolanie musí mať  dve špecializácie";
  const std::string kWidth = "Rozdiel max a min základných vlastností musí byť násobok 5-tich";
  const std::string kMaxBelowMin = "Maximálna základná vlastnosť je menšia ako minimálna";
  const std::string kExperience = "Skúsenosti musia s rastúcimi úrovnami stúpať";
  const std::string kFalls = "Magenergia nesmie s rastúcou urovňou klesať";
  struct Case {
    const char* what;
    std::function<void(ClassEditorFields&)> change;
    std::string message;
  };
  // Worked from the values of `ValidClass`: a first maximum at 16 over a minimum at 12 is 4 wide,
  // a second at 16 over 10 is 6 wide. Row 1 cut to end at 5 leaves position 6 out before row 2
  // starts at 7. Experience 1 at level 36 is under 3400 at level 35. In the magic tables 0 follows
  // 94 at the last level, and 200 at level 2 is followed by 102.
  const std::vector<Case> cases = {
      {"no name", [](auto& f) { f.name.clear(); }, "Každé povolanie musí mať názov"},
      {"no first specialization", [](auto& f) { f.firstSpecialization.clear(); }, kTwo},
      {"no second specialization", [](auto& f) { f.secondSpecialization.clear(); }, kTwo},
      {"equal specializations", [](auto& f) { f.secondSpecialization = "specializacia 1"; },
       "Špecializácie musia byt od seba rôzne"},
      {"one main attribute twice", [](auto& f) { f.mainAttributePositions[1] = Strength; },
       "Každé povolanie musí mať dve RôZNE základné vlastnosti"},
      {"first maximum below minimum", [](auto& f) { f.mainMaxPositions[0] = 7; }, kMaxBelowMin},
      {"second maximum below minimum", [](auto& f) { f.mainMinPositions[1] = 20; }, kMaxBelowMin},
      {"first width 4", [](auto& f) { f.mainMaxPositions[0] = 16; }, kWidth},
      {"second width 6", [](auto& f) { f.mainMaxPositions[1] = 16; }, kWidth},
      {"level 2 equal to level 1", [](auto& f) { f.experienceValues[1] = 0; }, kExperience},
      {"level 36 below level 35", [](auto& f) { f.experienceValues[35] = 1; }, kExperience},
      {"row 4 upside down", [](auto& f) { std::swap(f.rowMinPositions[3], f.rowMaxPositions[3]); },
       "Maximály rozsah pre magenergiu je menší ako minimály"},
      {"row 6 reaches into row 7", [](auto& f) { f.rowMaxPositions[5] = f.rowMinPositions[6]; },
       "Nasledujuci rozsah pre magenergiu zacína menšou či rovnakou hodnotou ako predchadzajuci "
       "končí"},
      {"a gap after row 1", [](auto& f) { f.rowMaxPositions[0] = f.rowMinPositions[0]; },
       "Rozsahy magenergie sú nekonzistentne. Cize spolu netvoria jeden interval (rozmendzie). "
       "Niekde sa nachadza diera."},
      {"first specialization's row 7 falls at level 36", [](auto& f) { f.magicRows[0][6][35] = 0; },
       kFalls},
      {"second specialization's row 1 falls at level 2",
       [](auto& f) { f.magicRows[1][0][1] = 200; }, kFalls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew for every case, so that one change cannot hide or cause the refusal of another.
    ClassEditorFields f = ValidClass();
    c.change(f);
    // With two tables, because the last case breaks only the second one.
    EXPECT_EQ(ClassSaveRefusal(f, kTwoTables), c.message);
  }
}

TEST(ClassEditorRulesTest, DefaultsAreRefusedForTheAttributesThenForTheExperience) {
  // The defaults pass the text checks but name the same attribute twice, so that refusal comes
  // first.
  ClassEditorFields f;
  EXPECT_EQ(ClassSaveRefusal(f, kNoMagic),
            "Každé povolanie musí mať dve RôZNE základné vlastnosti");
  // With the attributes apart, the widths pass as well, and the experience, which does not rise
  // yet, is the next to be refused.
  f.mainAttributePositions[1] = Dexterity;
  EXPECT_EQ(ClassSaveRefusal(f, kNoMagic), "Skúsenosti musia s rastúcimi úrovnami stúpať");
}

TEST(ClassEditorRulesTest, MainAttributeWidthsOfFivePassAndSpecializationsDifferByCase) {
  struct Bounds {
    int min;  // as the lists show them
    int max;
    bool passes;
  };
  // The widths are 5, 0, 20, 4 and 24. Zero is a multiple of five, so a minimum equal to its
  // maximum passes.
  for (const Bounds b : {Bounds{13, 18, true}, Bounds{11, 11, true}, Bounds{1, 21, true},
                         Bounds{13, 17, false}, Bounds{1, 25, false}}) {
    SCOPED_TRACE(std::to_string(b.min) + " to " + std::to_string(b.max));
    ClassEditorFields f = ValidClass();
    // Only the second attribute is changed; the first keeps its width of 5, so the outcome depends
    // on these bounds alone.
    f.mainMinPositions[1] = NumberPosition(b.min);
    f.mainMaxPositions[1] = NumberPosition(b.max);
    EXPECT_EQ(ClassSaveRefusal(f, kNoMagic).has_value(), !b.passes);
  }
  ClassEditorFields f = ValidClass();
  // The comparison is exact, so a different capital is enough to make two names.
  f.firstSpecialization = "Druid";
  f.secondSpecialization = "druid";
  EXPECT_EQ(ClassSaveRefusal(f, kTwoTables), std::nullopt);
}

// Only the rows the file will hold count: the second table only by specialization, and
// nothing of the magic controls without magic energy.
TEST(ClassEditorRulesTest, MagicControlsCountOnlyWhenTheFileHoldsThem) {
  ClassEditorFields f = ValidClass();
  // Level 21 of row 4 in the second table drops below the level before it. With one shared table
  // that row is not written, so it is not checked either.
  f.magicRows[1][3][20] = -5;
  EXPECT_EQ(ClassSaveRefusal(f, kOneTable), std::nullopt);
  EXPECT_TRUE(ClassSaveRefusal(f, kTwoTables).has_value());

  // Breaks the first table, the row bounds and the attribute list together. Any of these would be
  // refused with magic energy, so passing shows that none is looked at without it.
  f.magicRows[0][0][1] = -5;
  f.rowMinPositions = {-1, 24, 0, 0, 0, 0, 0};
  f.rowMaxPositions = {3, 2, 1, 0, 0, 0, 0};
  f.magicAttributePosition = -1;
  EXPECT_EQ(ClassSaveRefusal(f, kNoMagic), std::nullopt);
}

// "1"-"7" then "8"-"9" and so on pass; the row checks of saving and of "Generuj" are the same
// but say it in their own words.
TEST(ClassEditorRulesTest, RowBoundsRefusedInOrderWithTheTextsOfSavingAndOfGenerating) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> rows;  // as the lists show them
    std::optional<std::string> onSave;
    std::optional<std::string> onGenerate;
  };
  const std::string reversed = "Maximály rozsah pre magenergiu je menší ako minimály";
  // A row must start at the number after the end of the last: 7 then 8 passes, 7 then 9 leaves out
  // 8, and 7 then 7 overlaps. One number is enough for a row, as 10 to 10. Rows that all read 1 to
  // 1 are told as an overlap, since each starts where the one before ends.
  const std::vector<Case> cases = {
      {"unbroken", {{1, 7}, {8, 9}, {10, 10}, {11, 12}, {13, 14}, {15, 20}, {21, 25}}, {}, {}},
      {"gap",
       {{1, 7}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}, {19, 20}},
       "Rozsahy magenergie sú nekonzistentne. Cize spolu netvoria jeden interval (rozmendzie). "
       "Niekde sa nachadza diera.",
       "Rozsahy sú nekonzistentne. Cize spolu netvoria jeden interval (rozmendzie). Niekde sa "
       "nachadza diera."},
      {"overlap",
       {{1, 7}, {7, 9}, {10, 11}, {12, 13}, {14, 15}, {16, 17}, {18, 19}},
       "Nasledujuci rozsah pre magenergiu zacína menšou či rovnakou hodnotou ako predchadzajuci "
       "končí",
       "Nasledujuci rozsah zacína menšou či rovnakou hodnotou ako predchadzajuci končí"},
      // Each check looks at every row before the next check starts.
      {"overlap in row 1, upside down in row 7",
       {{1, 8}, {7, 9}, {10, 11}, {12, 13}, {14, 15}, {16, 17}, {19, 18}},
       reversed,
       reversed},
      {"the defaults: every row 1 to 1",
       {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
       "Nasledujuci rozsah pre magenergiu zacína menšou či rovnakou hodnotou ako predchadzajuci "
       "končí",
       "Nasledujuci rozsah zacína menšou či rovnakou hodnotou ako predchadzajuci končí"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClassEditorFields f = ValidClass();
    for (int row = 0; row < kMagicRows; ++row) {
      // The table is written in the numbers the lists show, so each goes through `NumberPosition`
      // first: 7 becomes position 6.
      f.rowMinPositions[row] = NumberPosition(c.rows[row].first);
      f.rowMaxPositions[row] = NumberPosition(c.rows[row].second);
    }
    // Saving needs a choice with magic energy, or the rows would not be checked at all.
    EXPECT_EQ(ClassSaveRefusal(f, kOneTable), c.onSave);
    EXPECT_EQ(MagicRowsRefusal(f), c.onGenerate);
  }
}

// A loaded code that no item shows leaves its list without a selection; the list is named
// before any other check, and the magic lists only count with magic energy.
TEST(ClassEditorRulesTest, ListWithoutSelectionIsNamedBeforeAnyCheck) {
  struct Case {
    const char* label;
    std::function<void(ClassEditorFields&)> change;
    // True for a list of the magic section, which counts only when the class has magic energy.
    bool magicList;
  };
  // Position -1 stands for no selection. The labels count from 1 while the arrays count from 0, so
  // `rowMinPositions[4]` is the row named "5.".
  const std::vector<Case> cases = {
      {"Prírastok životov (oprava)", [](auto& f) { f.addendPosition = -1; }, false},
      {"po 9.", [](auto& f) { f.gainPosition = -1; }, false},
      {"2. hlavná vlastnosť, do", [](auto& f) { f.mainMaxPositions[1] = -1; }, false},
      {"Závisý od", [](auto& f) { f.magicAttributePosition = -1; }, true},
      {"Magenergia 5., od", [](auto& f) { f.rowMinPositions[4] = -1; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ClassEditorFields f = ValidClass();
    f.name.clear();  // would be refused first otherwise
    c.change(f);
    const std::string start = std::string("V zozname \"") + c.label + "\" nie je vybraná";
    const auto onSave = ClassSaveRefusal(f, kTwoTables);
    ASSERT_TRUE(onSave.has_value());
    // With 0 as its last argument `rfind` tries only the very start of the text, so this tests for
    // a prefix.
    EXPECT_EQ(onSave->rfind(start, 0), 0u) << *onSave;
    EXPECT_NE(onSave->find("povolanie sa zatiaľ neuložilo"), std::string::npos) << *onSave;
    // One comparison for both kinds of list. Without magic energy an empty magic list is skipped
    // and the cleared name is refused, so the sides are equal; any other list is still named
    // first, and they are not.
    EXPECT_EQ(ClassSaveRefusal(f, kNoMagic) == "Každé povolanie musí mať názov", c.magicList);
    // Generating looks at the magic lists alone, so the other cases have nothing to ask of it.
    if (c.magicList) {
      const auto onGenerate = MagicRowsRefusal(f);
      ASSERT_TRUE(onGenerate.has_value());
      EXPECT_EQ(onGenerate->rfind(start, 0), 0u) << *onGenerate;
    }
  }
}

TEST(ClassEditorRulesTest, RowFallsOnlyWhenALevelIsAboveTheNext) {
  // All zeros: levels that stay equal do not count as a fall.
  MagicRow row{};
  EXPECT_FALSE(RowFalls(row));
  for (int level = 0; level < kMaxLevel; ++level) row[level] = 2 * level;
  // Replaces the 2 and 4 set by the loop, giving two equal levels inside a rising row.
  row[1] = row[2] = 3;  // 0, 3, 3, 6, ...
  EXPECT_FALSE(RowFalls(row));
  row[2] = 2;  // 0, 3, 2, ...
  EXPECT_TRUE(RowFalls(row));

  // Levels without a value, as the Alchymista's from level 10.
  MagicRow alchemist = BuiltinClasses()[Alchemist].magicEnergyTable[0][0];
  // Pins the data the next check relies on. The -1 at level 10 comes after real values, so the end
  // of the table reads as a fall like any other.
  ASSERT_EQ(alchemist[9], -1);
  EXPECT_TRUE(RowFalls(alchemist));
}

TEST(ClassEditorRulesTest, CaptionShowsTheBoundsAsTheListsDo) {
  // The row number is passed as shown, counting from 1, while the bounds are positions and gain
  // one: 11 and 12 read as 12 and 13. The first text is put in front unchanged, so an empty one
  // adds nothing.
  EXPECT_EQ(MagicRowCaption("", 1, "Sila", 0, 0), "1/7: Sila: od 1 do 1");
  EXPECT_EQ(MagicRowCaption("Druid: ", 3, "Inteligencia", 11, 12),
            "Druid: 3/7: Inteligencia: od 12 do 13");
}

// The editor shows a class in positions and gives back the same class.
TEST(ClassEditorRulesTest, BuiltinClassesConvertToFieldsAndBack) {
  for (int slot = 0; slot < kBuiltinClassCount; ++slot) {
    SCOPED_TRACE(slot);
    const ClassRules& rules = BuiltinClasses()[slot];
    const ClassEditorFields fields = FieldsFromClass(rules);
    // The choice has to be worked out from the class and handed over, since the fields do not
    // carry it; without it the magic section could not be rebuilt as it was.
    EXPECT_EQ(ClassFromFields(fields, MagicChoiceOf(rules)), rules);
  }
  // The Hraničiar's rows as the lists show them: 6-7 at positions 5 and 6, and so on.
  const ClassEditorFields ranger = FieldsFromClass(BuiltinClasses()[Ranger]);
  EXPECT_EQ(ranger.rowMinPositions, (std::array<int, kMagicRows>{5, 7, 9, 11, 13, 15, 17}));
  EXPECT_EQ(ranger.rowMaxPositions, (std::array<int, kMagicRows>{6, 8, 10, 12, 14, 16, 18}));
  // Shown as 11 and 12: each position is one below its number.
  EXPECT_EQ(ranger.mainMinPositions, (std::array<int, 2>{10, 11}));
  EXPECT_EQ(ranger.diePosition, 0);
  EXPECT_EQ(ranger.addendPosition, 7);  // "+2"
  EXPECT_EQ(ranger.gainPosition, 1);    // "2"
}

TEST(ClassEditorRulesTest, ValuesOutsideTheListsLeaveThemWithoutASelection) {
  ClassRules rules = BuiltinClasses()[Wizard];
  // Each value changed here lies just outside its list: the gain starts at 1, and attributes and
  // row bounds run from 1 to 25, so 0 and 26 have no item.
  rules.hitPointAddend = 6;
  rules.fixedHitPointGain = 0;
  rules.attributeMax[Charisma] = 26;
  rules.magicRangeMin[0] = 0;
  rules.magicRangeMax[6] = 26;
  const ClassEditorFields f = FieldsFromClass(rules);
  EXPECT_EQ(f.addendPosition, -1);
  EXPECT_EQ(f.gainPosition, -1);
  // Charisma is the second main attribute of this class, so its maximum lands at index 1. The
  // minimum beside it is untouched and still converts.
  EXPECT_EQ(f.mainMaxPositions[1], -1);
  EXPECT_EQ(f.mainMinPositions[1], 12);
  EXPECT_EQ(f.rowMinPositions[0], -1);
  EXPECT_EQ(f.rowMaxPositions[6], -1);
  // The bounds that were not changed keep their selection: position 8 shows "9".
  EXPECT_EQ(f.rowMaxPositions[0], 8);
}

// The field-by-field account of the file: positions as codes, the row bounds as values.
std::string ExpectedFile(const ClassEditorFields& f, MagicChoice magic) {
  std::string notation = "version\ntext \"Mních\"\ntext \"Asket\"\ntext \"Mystik\"\n";
  // Three codes in the order addend, die, gain. They are positions, so "-2" is written as 3 and
  // "3" as 2.
  notation += "i32 3 0 2\n";    // addend "-2", die "k6", gain "3"
  // Attribute, then maximum, then minimum: the maximum goes first in the file, unlike the order in
  // which the fields are set.
  notation += "i32 4 15 10\n";  // Charizma, maximum "16", minimum "11"
  notation += "i32 1 4 4\n";    // Obratnosť "5" to "5"
  notation += "i32";
  for (int level = 0; level < kMaxLevel; ++level) notation += " " + std::to_string(level * level);
  notation += "\n";
  // Without magic energy a single 0 takes the place of the whole section, and the notes follow at
  // once.
  if (!magic.hasMagic) return notation + "i32 0\ntext \"Čítaj ma\\r\\n\"\n";
  // The first number says that there is magic energy, the second whether two tables follow.
  notation += magic.bySpecialization ? "i32 1 1\n" : "i32 1 0\n";
  for (int s = 0; s < (magic.bySpecialization ? 2 : 1); ++s) {
    for (int row = 0; row < kMagicRows; ++row) {
      // Writes the first level's value 36 times, which describes the row only because the test
      // fills each row with one value.
      notation += "i32*36 " + std::to_string(f.magicRows[s][row][0]) + "\n";
    }
  }
  // The minimum and maximum of each of the seven rows, as the numbers shown: row 0 at positions 2
  // and 3 gives 3 and 4, row 6 at 14 and 15 gives 15 and 16.
  notation += "i32 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n";
  // The magic attribute comes after the bounds, as code 4 for Charisma, and the notes close the
  // file.
  notation += "i32 4\ntext \"Čítaj ma\\r\\n\"\n";
  return notation;
}

TEST(ClassEditorRulesTest, FileHoldsTheMagicSectionOnlyAsChosen) {
  ClassEditorFields f;
  f.name = "Mních";
  f.firstSpecialization = "Asket";
  f.secondSpecialization = "Mystik";
  f.addendPosition = 3;
  f.gainPosition = 2;
  // Out of their usual order and apart from the values around them, so that fields swapped in the
  // file would show.
  f.mainAttributePositions = {Charisma, Dexterity};
  f.mainMinPositions = {10, 4};
  f.mainMaxPositions = {15, 4};
  for (int level = 0; level < kMaxLevel; ++level) f.experienceValues[level] = level * level;
  f.magicAttributePosition = Charisma;
  for (int row = 0; row < kMagicRows; ++row) {
    f.rowMinPositions[row] = 2 + 2 * row;
    f.rowMaxPositions[row] = 3 + 2 * row;
    // One value per row and a different range per table, 10 to 16 and 20 to 26, so a row or table
    // in the wrong place changes the bytes.
    f.magicRows[0][row].fill(10 + row);
    f.magicRows[1][row].fill(20 + row);
  }
  f.notes = "Čítaj ma\r\n";
  for (const MagicChoice magic : {kNoMagic, kOneTable, kTwoTables}) {
    SCOPED_TRACE(std::to_string(magic.hasMagic) + std::to_string(magic.bySpecialization));
    // Built from the written account and not by the function under test, so the two can disagree.
    const std::string golden = fixtures::BytesFromNotation(ExpectedFile(f, magic));
    EXPECT_EQ(BytesOrFail(ClassEditorFileBytes(f, magic)), golden);
  }
}

TEST(ClassEditorRulesTest, TextsNoFileCanHoldAreRefused) {
  ClassEditorFields f = ValidClass();
  // A snowman, which the encoding of the file has no code for.
  f.notes = "\u2603";
  auto refused = ClassEditorFileBytes(f, kTwoTables);
  // Fatal, because `std::get` throws when the result holds bytes instead.
  ASSERT_TRUE(std::holds_alternative<UnencodableText>(refused));
  EXPECT_EQ(std::get<UnencodableText>(refused).text, "\u2603");

  f = ValidClass();
  // One character over the limit and all of them plain letters, so only the length can be the
  // reason, which `tooLong` then reports.
  f.name.assign(class_envelope::kNameBytes + 1, 'a');
  refused = ClassEditorFileBytes(f, kNoMagic);
  ASSERT_TRUE(std::holds_alternative<UnencodableText>(refused));
  EXPECT_TRUE(std::get<UnencodableText>(refused).tooLong);
}

// The checks' texts, the labels they name and the row dialog's caption are the language's;
// what the editor saves is not.
TEST(ClassEditorRulesTest, TheTextsFollowTheLanguageAFilesBytesDoNot) {
  struct Case {
    const char* language;
    const char* noName;
    const char* rowRefusalStart;
    const char* caption;
  };
  const Case cases[] = {
      {"sk", "Každé povolanie musí mať názov", "V zozname \"Magenergia 3., od\" nie je",
       "Druid: 3/7: Inteligencia: od 12 do 13"},
      {"cs", "Každé povolání musí mít název", "V seznamu \"Magenergie 3., od\" není",
       "Druid: 3/7: Inteligence: od 12 do 13"},
      {"en", "Every class must have a name",
       "No item is selected in the list \"Magic energy 3, from\":",
       "Druid: 3/7: Intelligence: from 12 to 13"},
  };
  // Made before any catalogue: its placeholders are the Slovak ones.
  const ClassEditorFields valid = ValidClass();
  // The reference for every language below, taken from the same fields before one is chosen.
  const std::string bytes = BytesOrFail(ClassEditorFileBytes(valid, kTwoTables));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const fixtures::Catalogue catalogue(c.language);
    // Made after the catalogue, so that its placeholder texts are those of the language under
    // test.
    ClassEditorFields unnamed = ValidClass();
    unnamed.name.clear();
    EXPECT_EQ(ClassSaveRefusal(unnamed, kNoMagic), c.noName);
    ClassEditorFields unselected = ValidClass();
    // Index 2 is the third row, hence the 3 in the label each language expects.
    unselected.rowMinPositions[2] = -1;
    EXPECT_TRUE(MagicRowsRefusal(unselected).value_or("").starts_with(c.rowRefusalStart))
        << MagicRowsRefusal(unselected).value_or("");
    // The dialog hands over the attribute as its list shows it, in the language already.
    EXPECT_EQ(MagicRowCaption("Druid: ", 3, _(kAttributeLabels[Intelligence]), 11, 12), c.caption);
    // Uses the fields made before the loop; fresh ones would carry placeholders of another
    // language and differ for that reason.
    EXPECT_EQ(BytesOrFail(ClassEditorFileBytes(valid, kTwoTables)), bytes);
  }
}

}  // namespace
}  // namespace quelmar
