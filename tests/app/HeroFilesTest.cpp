// Hero files through the main window: what is saved opens again as it was, with its own custom
// race and class, and the question and cancel change nothing.

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "HeroFilesFixture.h"
#include "app/Questions.h"
#include "core/FileIO.h"
#include "dialogs/EntryDialogTemplates.h"
#include "herofile/HeroFile.h"

namespace quelmar::apptest {
namespace {

std::string ReadAll(const fs::path& path) {
  return ReadFileBytes(path).value_or("<unreadable>");
}

// What the window showed when a hero was saved.
struct Saved {
  fs::path path;
  Hero hero;
  std::string sheet;
  std::vector<std::string> rollItems;
};

TEST_F(HeroFilesTest, EveryBuiltinHeroOpensAsSavedAtLevelsOneSixAndThirtySix) {
  for (int race = 0; race < kBuiltinRaceCount; ++race) {
    for (int klass = 0; klass < kBuiltinClassCount; ++klass) {
      SCOPED_TRACE(std::string(kBuiltinRaceNames[race]) + " " +
                   std::string(kBuiltinClassNames[klass]));
      EscapeNextSpecialization();
      const std::size_t told = backend.messages().size();
      Run(static_cast<std::uint32_t>(10 * race + klass), [&](Driver& d) {
        const std::string gender = (race + klass) % 2 == 0 ? "muž" : "žena";
        Choose(d, std::string(kBuiltinRaceNames[race]), std::string(kBuiltinClassNames[klass]),
               gender);
        Generate(d);
        std::vector<Saved> saved;
        for (const int level : {1, 6, 36}) {
          GoToLevel(d, level);
          const fs::path path = Scratch() / (std::to_string(race) + std::to_string(klass) +
                                             "-uroven" + std::to_string(level) + ".hero");
          Save(d, path);
          saved.push_back({path, state.hero, Sheet(d), d.Items(m::HitPointRollList)});
        }

        // Another hero in between, of another race and class.
        backend.AnswerMessageBox(tk::kIdYes);
        Choose(d, std::string(kBuiltinRaceNames[(race + 3) % kBuiltinRaceCount]),
               std::string(kBuiltinClassNames[(klass + 2) % kBuiltinClassCount]));
        Generate(d, "Cyril");

        for (const Saved& s : saved) {
          const int level = s.hero.level;
          SCOPED_TRACE("level " + std::to_string(level));
          Open(d, s.path);
          EXPECT_EQ(state.hero, s.hero);
          EXPECT_EQ(Sheet(d), s.sheet);
          EXPECT_EQ(d.Text(m::NameEdit), "Boris");
          EXPECT_EQ(d.Selection(m::RaceList), race);
          EXPECT_EQ(d.Selection(m::ClassList), klass);
          EXPECT_EQ(d.SelectedText(m::GenderList), gender);
          EXPECT_EQ(d.Enabled(m::RaiseLevelButton), level < kMaxLevel);
          EXPECT_EQ(d.Enabled(m::LowerLevelButton), level > 1);
          EXPECT_EQ(d.Items(m::HitPointRollList), s.rollItems);
        }
      });
      // The questions before the generation and the three opens, nothing else.
      EXPECT_EQ(backend.messages().size(), told + 4);
    }
  }
}

TEST_F(HeroFilesTest, AZlodejOfLevelTenKeepsHisPerception) {
  backend.OnDialog(ids::specialization::Dialog, [](Driver& s) {
    s.SelectText(ids::specialization::ChoiceList, "Sicco");
    s.Click(tk::kIdOk);
  });
  Run(21u, [&](Driver& d) {
    Choose(d, "Kuduk", "Zlodej");
    Generate(d);
    GoToLevel(d, 10);
    const Hero before = state.hero;
    const std::string sheet = Sheet(d);
    Save(d, Scratch() / "zlodej.hero");

    backend.AnswerMessageBox(tk::kIdYes);
    Choose(d, "Človek", "Zlodej");
    Generate(d, "Cyril");
    ASSERT_NE(state.hero.perceptionObjects, before.perceptionObjects);

    Open(d, Scratch() / "zlodej.hero");
    EXPECT_EQ(state.hero.specialization, "Sicco");
    EXPECT_EQ(state.hero.perceptionObjects, before.perceptionObjects);
    EXPECT_EQ(state.hero.perceptionMechanisms, before.perceptionMechanisms);
    EXPECT_EQ(Sheet(d), sheet);
  });
}

// Below level 6 the file keeps no specialization, so a hero lowered from 6 shows the magic
// energy it reopens with, even where a hand-made file gives the two tables other early values.
TEST_F(HeroFilesTest, AHraniciarLoweredFromSixReopensWithTheMagicEnergyItShowed) {
  backend.OnDialog(ids::specialization::Dialog, [](Driver& s) {
    s.SelectText(ids::specialization::ChoiceList, "Druid");
    s.Click(tk::kIdOk);
  });
  const fs::path handMade = Scratch() / "hranicar.hero";
  const fs::path saved = Scratch() / "hranicar-5.hero";
  Run(5u, [&](Driver& d) {
    Choose(d, "Človek", "Hraničiar");
    Generate(d);
    Hero hero = state.hero;
    hero.magicEnergy[0][1] = hero.magicEnergy[1][1] + 7;
    WriteFile(handMade, std::get<std::string>(WriteHeroFile(hero, state.heroRace, state.heroClass)));
    Open(d, handMade);
    GoToLevel(d, 6);
    ASSERT_EQ(state.hero.specialization, "Druid");
    d.Click(m::LowerLevelButton);
    ASSERT_EQ(state.hero.level, 5);
    const std::string sheet = Sheet(d);
    Save(d, saved);
    Open(d, saved);
    EXPECT_EQ(Sheet(d), sheet);
  });
}

// The hero keeps its own copies of the race and class it was made with: the save needs neither
// file, and the file opens with both where neither exists any more.
TEST_F(HeroFilesTest, ACustomHeroSavesWithoutItsFilesAndOpensWithItsOwnRaceAndClass) {
  const fs::path raceFile = Scratch() / "ork.race";
  const fs::path classFile = Scratch() / "mnich.class";
  const fs::path otherRace = Scratch() / "skriatok.race";
  WriteFile(raceFile, RaceBytes(OrkRules(), "Ork", kRaceNotes));
  WriteFile(classFile, ClassBytes(MonkRules(), "Mních", kClassNotes));
  WriteFile(otherRace, RaceBytes(BuiltinRaces()[Hobbit], "Škriatok", "iné poznámky"));
  backend.OnDialog(ids::specialization::Dialog, [](Driver& s) {
    s.SelectText(ids::specialization::ChoiceList, "Mystik");
    s.Click(tk::kIdOk);
  });
  Run(8u, [&](Driver& d) {
    LoadRace(d, raceFile);
    LoadClass(d, classFile);
    Generate(d);
    GoToLevel(d, 7);
    const Hero made = state.hero;
    const std::string sheet = Sheet(d);
    Save(d, Scratch() / "prvy.hero");

    // Since the generation the race file is gone and the class file holds another class.
    fs::remove(raceFile);
    ClassRules changed = BuiltinClasses()[Thief];
    changed.specializationNames = {"Iný", "Ďalší"};
    WriteFile(classFile, ClassBytes(changed, "Mních II", kClassNotes));
    Save(d, Scratch() / "druhy.hero");
    EXPECT_TRUE(backend.messages().empty());
    EXPECT_EQ(ReadAll(Scratch() / "druhy.hero"), ReadAll(Scratch() / "prvy.hero"));

    // Other files in the slots change neither what is saved nor what is opened.
    LoadRace(d, otherRace);
    LoadClass(d, classFile);
    ASSERT_EQ(d.Items(m::RaceList).back(), "Škriatok ...");
    ASSERT_EQ(d.Items(m::ClassList).back(), "Mních II ...");
    Save(d, Scratch() / "stvrty.hero");
    EXPECT_EQ(ReadAll(Scratch() / "stvrty.hero"), ReadAll(Scratch() / "prvy.hero"));
    backend.AnswerMessageBox(tk::kIdYes);
    Generate(d, "Cyril");

    Open(d, Scratch() / "prvy.hero");
    EXPECT_EQ(d.Items(m::RaceList).back(), "Ork ...");
    EXPECT_EQ(d.Items(m::RaceList).size(), 8u);
    EXPECT_EQ(d.Items(m::ClassList).back(), "Mních ...");
    EXPECT_EQ(d.Selection(m::RaceList), kCustomRaceSlot);
    EXPECT_EQ(d.Selection(m::ClassList), kCustomClassSlot);
    EXPECT_EQ(state.races.custom().notes, "");
    EXPECT_EQ(state.classes.custom().notes, "");
    EXPECT_EQ(state.races.custom().heightMin, OrkRules().heightMin);
    EXPECT_EQ(state.classes.custom().specializationNames, MonkRules().specializationNames);
    Hero expected = made;
    EXPECT_EQ(state.hero, expected);
    EXPECT_EQ(Sheet(d), sheet);

    // A hero that came from a file saves again, to the same bytes, and opens again the same.
    Save(d, Scratch() / "treti.hero");
    EXPECT_EQ(ReadAll(Scratch() / "treti.hero"), ReadAll(Scratch() / "prvy.hero"));
    backend.AnswerMessageBox(tk::kIdYes);
    d.Select(m::RaceList, Elf);
    Generate(d, "Cyril");
    Open(d, Scratch() / "treti.hero");
    EXPECT_EQ(state.hero, expected);
    EXPECT_EQ(Sheet(d), sheet);
  });
  // Only the questions: no save needed the files.
  for (const auto& box : backend.messages()) EXPECT_EQ(box.icon, tk::MessageIcon::Question);
}

TEST_F(HeroFilesTest, BeforeTheFirstHeroAnOpenAsksNothingAndEnablesTheHeroCommands) {
  const fs::path file = Scratch() / "hrdina.hero";
  EscapeNextSpecialization();
  Run(3u, [&](Driver& d) {
    Choose(d, "Elf", "Kúzelník");
    Generate(d);
    GoToLevel(d, 6);
    Save(d, file);
  });
  const Hero saved = state.hero;
  const std::size_t told = backend.messages().size();
  Run(4u, [&](Driver& d) {
    ASSERT_FALSE(MenuEnabled(d, ids::cmd::SaveHero));
    const std::vector<std::string> heights = d.Items(m::HeightList);
    Open(d, file);
    EXPECT_EQ(backend.messages().size(), told);
    EXPECT_EQ(state.hero, saved);
    EXPECT_TRUE(MenuEnabled(d, ids::cmd::SaveHero));
    EXPECT_TRUE(MenuEnabled(d, ids::cmd::ExportTxt));
    EXPECT_FALSE(MenuEnabled(d, ids::cmd::ExportXls));
    for (int id : {m::RaiseLevelButton, m::LowerLevelButton, m::LevelUpNormalRadio,
                   m::LevelUpEnteredRollRadio, m::LevelUpCustomRadio}) {
      EXPECT_TRUE(d.Enabled(id)) << id;
    }
    // Opening runs no race selection: the height list is still the start-up race's.
    EXPECT_EQ(d.Items(m::HeightList), heights);
    d.Click(m::RaiseLevelButton);
    EXPECT_EQ(state.hero.level, 7);
  });
}

TEST_F(HeroFilesTest, NoToTheQuestionACancelOrAMissingFileChangeNothing) {
  const std::string question = Describe(ReplaceQuestion(), "Quelmar v 1.4",
                                        tk::MessageIcon::Question, tk::MessageButtons::YesNo);
  Run(6u, [&](Driver& d) {
    // No hero yet: no question, and a cancel leaves the level-up controls as start-up did.
    Look before = LookAt(d);
    backend.CancelFileDialog();
    d.Menu(ids::cmd::OpenHero);
    EXPECT_TRUE(backend.messages().empty());
    EXPECT_EQ(LookAt(d), before);

    Choose(d, "Barbar", "Hraničiar");
    Generate(d);
    before = LookAt(d);
    backend.AnswerMessageBox(tk::kIdNo);
    d.Menu(ids::cmd::OpenHero);
    ASSERT_EQ(backend.messages().size(), 1u);
    EXPECT_EQ(Describe(backend.messages().back()), question);
    EXPECT_EQ(backend.fileDialogs().size(), 1u);
    EXPECT_EQ(LookAt(d), before);

    backend.AnswerMessageBox(tk::kIdYes);
    backend.CancelFileDialog();
    d.Menu(ids::cmd::OpenHero);
    EXPECT_EQ(LookAt(d), before);

    // A missing file is told by the open dialog, which asks again; a cancel then.
    backend.AnswerMessageBox(tk::kIdYes);
    backend.AnswerFileDialog((Scratch() / "nie je.hero").string());
    backend.AnswerMessageBox(tk::kIdOk);
    backend.CancelFileDialog();
    d.Menu(ids::cmd::OpenHero);
    EXPECT_EQ(backend.messages().size(), 4u);
    EXPECT_EQ(backend.messages().back().text,
              "Súbor \"nie je.hero\" neexistuje. Skontrolujte názov a skúste znova.");
    EXPECT_EQ(LookAt(d), before);

    const auto& dialogs = backend.fileDialogs();
    const tk::FileDialogRequest& request = dialogs[dialogs.size() - 2].request;
    EXPECT_TRUE(request.open);
    EXPECT_TRUE(request.fileMustExist);
    EXPECT_EQ(request.filter, "Súbor s postavou (*.hero)|*.hero||");
    EXPECT_EQ(request.defaultExtension, "hero");
    EXPECT_EQ(request.proposedName, "");
    EXPECT_EQ(dialogs.back().request.proposedName, "nie je.hero");
    EXPECT_EQ(dialogs.back().request.folder, Scratch().string());
  });
}

// What the program computes, shows and writes of its own is the same bytes in every locale:
// decimal commas (de_DE) and the dotted i (tr_TR) change nothing.
TEST_F(HeroFilesTest, SheetExportAndEveryFileFormatAreTheSameInEveryLocale) {
  struct Output {
    std::string sheet, hero, text, race, klass;
    bool operator==(const Output&) const = default;
  };
#ifdef _WIN32
  // The C library's names for them; Windows has no UTF-8 locales of this kind.
  const char* const locales[] = {"C", "Slovak_Slovakia.1250", "Czech_Czechia.1250",
                                 "German_Germany.1252", "Turkish_Turkey.1254"};
#else
  const char* const locales[] = {"C", "sk_SK.UTF-8", "cs_CZ.UTF-8", "de_DE.UTF-8", "tr_TR.UTF-8"};
#endif
  const std::string before = std::setlocale(LC_ALL, nullptr);
  std::optional<Output> inC;
  for (const char* name : locales) {
    SCOPED_TRACE(name);
    if (!std::setlocale(LC_ALL, name)) {
      ADD_FAILURE() << name << " is not generated (scripts/install-deps.sh makes it)";
      continue;
    }
    const fs::path folder = Scratch() / name;
    fs::create_directories(folder);
    EscapeNextSpecialization();
    Output out;
    Run(11u, [&](Driver& d) {
      Choose(d, "Trpaslík", "Kúzelník", "žena");
      Generate(d, "Iveta");
      GoToLevel(d, 12);
      out.sheet = Sheet(d);
      Save(d, folder / "Iveta.hero");
      Export(d, folder / "Iveta.txt");
      backend.AnswerFileDialog((folder / "r.race").string());
      d.Menu(ids::cmd::ExtractRace);
      backend.AnswerFileDialog((folder / "c.class").string());
      d.Menu(ids::cmd::ExtractClass);
    });
    out.hero = ReadAll(folder / "Iveta.hero");
    out.text = ReadAll(folder / "Iveta.txt");
    out.race = ReadAll(folder / "r.race");
    out.klass = ReadAll(folder / "c.class");
    if (!inC) {
      for (const std::string* bytes : {&out.hero, &out.text, &out.race, &out.klass}) {
        EXPECT_NE(*bytes, "<unreadable>");
      }
      EXPECT_NE(out.sheet.find("Iveta"), std::string::npos);
      inC = out;
    } else {
      EXPECT_EQ(out.sheet, inC->sheet);
      EXPECT_TRUE(out == *inC) << "a file differs from the one written under C";
    }
  }
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace quelmar::apptest
