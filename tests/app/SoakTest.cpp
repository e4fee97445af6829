// A long random run of user actions on the main window, with every rule of its controls,
// the sheet, the level and the rule tables checked after each action.
//   QUELMAR_SOAK_ACTIONS (10000 by default; `make soak` runs 1000000), QUELMAR_SOAK_SEED.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "SoakBackend.h"
#include "SoakFiles.h"
#include "WindowRules.h"
#include "app/MainDialog.h"
#include "classes/ClassFile.h"
#include "classes/ui/ClassEditorTemplate.h"
#include "core/FileIO.h"
#include "core/Vocabulary.h"
#include "races/RaceFile.h"
#include "races/RaceSelection.h"
#include "races/ui/RaceEditorTemplate.h"

namespace quelmar::apptest {
namespace {

using namespace std::string_literals;

// An unset or empty variable gives the fallback. strtoul stops at the first character that is no
// digit, so "12x" gives 12 and "abc" gives 0, which as a count runs no action.
unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoul(text, nullptr, 10) : fallback;
}

// Names a user might type: ordinary, empty, blank, long, and one with no Windows-1250 form.
const std::vector<std::string> kTypedNames = {
    "Boris", "Anna", "Ján Ďurčo", "", "  ", std::string(300, 'x'), "日本", "Žofia"};

// Each action does its thing and says what exactly it did, for the report of a failure.
struct Action {
  const char* name;
  // The chance of being picked, relative to the sum of all weights.
  int weight;
  std::function<std::string(Driver&)> run;
};

// Drives the main window through the backend's script and holds its state against what was
// recorded before. Soak picks the actions, Perform runs one and has its files checked,
// FollowChoices updates what the lists should show, and Check tests the rules that hold at any
// time. The first failure ends the run.
class SoakTest : public MainWindowTest {
 protected:
  // Only references are stored: `figures_` is declared after `files` and does not exist yet at
  // this point.
  SoakTest() : soak(random), files(soak, figures_) {}

  void SetUp() override {
    MainWindowTest::SetUp();
    const fs::path scratch = fs::current_path();
    soak.saveFolder = scratch / U8Path("výstup");
    fs::create_directories(soak.saveFolder);
    // A plain file stands where the save dialogs expect a folder. No path below it can be created,
    // whatever rights the user running the test has.
    WriteFile(scratch / U8Path("súbor"), "nie priečinok");
    soak.unwritable = scratch / U8Path("súbor");
    // Copied before any action, so that Check can tell whether one of them changed the built-in
    // tables.
    for (int slot = 0; slot < kBuiltinRaceCount; ++slot) builtinRaces_.push_back(state.races[slot]);
    for (int slot = 0; slot < kBuiltinClassCount; ++slot) {
      builtinClasses_.push_back(state.classes[slot]);
    }
  }

  // Runs `count` actions in as many program runs as the restarts make.
  void Soak(unsigned long count, std::uint32_t seed) {
    // Seeded before Make, as the mutants are drawn from this generator too; otherwise the same
    // seed would give other files.
    random.seed(seed);
    files.Make(fs::current_path() / "vstup");
    const std::vector<Action> actions = Actions();
    int total = 0;
    for (const Action& a : actions) total += a.weight;
    unsigned long done = 0;
    // One pass is one program run. `done` counts across the passes, and the files and their pools
    // stay, so a hero saved in one run can be opened in a later one.
    while (done < count && !failed_) {
      // The old window goes before the state it was built on is replaced.
      dialog.reset();
      state = GameState{};
      sheetClasses_ = state.classes;
      heroSeen_ = false;
      raceLags_ = genderLags_ = false;
      ++figures_["program runs"];
      // Has to be set before DoModal, which opens the window that this script drives.
      soak.OnDialog(ids::main::Dialog, [&](Driver& d) {
        // At start-up nothing lags, so the current selections are taken as they are and the -1
        // values play no part.
        FollowChoices(d, false, -1, -1);
        Check(d, "start-up");
        while (done < count && !failed_) {
          // About one pick in 2000. A pick makes 0.9 × 1 + 0.1 × 20.5 = 2.95 actions on average,
          // so a program run lasts some 5900 actions.
          if (soak.Chance(0.0005)) {
            // The program ends, once the unsaved question lets it; the next run starts anew.
            while (d.IsOpen()) d.PressEscape();
            return;
          }
          // The loop below walks the weights. A pick of 15 loses 6 for the name and 8 for
          // "generate", and the 1 left is below the 2 of "Enter in the name".
          int pick = soak.Below(total);
          std::size_t i = 0;
          while (pick >= actions[i].weight) pick -= actions[i++].weight;
          // Now and then the same action many times over, as a user raising a hero far.
          const int repeats = soak.Chance(0.1) ? 1 + soak.Below(40) : 1;
          for (int r = 0; r < repeats && done < count && !failed_; ++r, ++done) {
            Perform(d, actions[i]);
          }
        }
        while (d.IsOpen()) d.PressEscape();
      });
      // The window's own seed comes from the same generator, so it follows from the seed of the
      // soak as well.
      dialog = std::make_unique<MainDialog>(state, static_cast<std::uint32_t>(random()));
      dialog->DoModal();
    }
    std::ostringstream report;
    report << "soak of " << done << " actions, seed " << seed << ":";
    for (const auto& [what, n] : figures_) report << "\n  " << what << ": " << n;
    std::cout << report.str() << "\n";
  }

  // The order matters: copies of the old state first, then StartAction to empty the backend's
  // records, then the action, then the checks. CheckLoads must run before FollowChoices, which
  // needs its verdict on whether a hero was opened.
  void Perform(Driver& d, const Action& action) {
    const BeforeAction before{state.hero, state.races.custom(), state.classes.custom()};
    const Hero& hero = before.hero;
    const std::string sheet = Sheet(d);
    const int raceBefore = d.Selection(m::RaceList);
    const int genderBefore = d.Selection(m::GenderList);
    soak.StartAction();
    std::string done = action.run(d);
    for (const FileDialogMet& met : soak.files) {
      done += met.answer ? " → " + U8(U8Path(met.answer->path).filename()) : " → cancel";
    }
    for (int id : soak.dialogs) done += " [dialog " + std::to_string(id) + "]";
    Remember(done);
    ++figures_["actions"];
    // Another text means the sheet was built anew, from the class tables as they are now. With the
    // text unchanged the older copy is kept, since the tables may have changed without the sheet.
    if (Sheet(d) != sheet) sheetClasses_ = state.classes;
    if (auto wrong = files.CheckLoads(d, state, before); !wrong.empty())
      Fail("a file was opened", wrong);
    if (auto wrong = files.CheckSaves(state, *dialog, Sheet(d)); !wrong.empty())
      Fail("a save", wrong);
    FollowChoices(d, files.heroOpened(), raceBefore, genderBefore);
    if (state.hero != hero && state.hero.level == 1 && hero.level != 1) ++figures_["heroes made"];
    if (state.hero.level == kMaxLevel && hero.level != kMaxLevel) ++figures_["level 36 reached"];
    figures_["messages"] += soak.messages.size();
    Check(d, action.name);
  }

  // What the race and gender choices last set: the height and weight lists, and whether
  // "Upraviť Vlastnosti" is enabled. Opening a hero sets the race and gender lists without
  // running either choice, so both stay as they were until the next choice.
  void FollowChoices(Driver& d, bool heroOpened, int raceBefore, int genderBefore) {
    if (heroOpened) {
      raceLags_ = genderLags_ = true;
      return;
    }
    const int race = d.Selection(m::RaceList);
    const int gender = d.Selection(m::GenderList);
    const bool valid = race >= 0 && race < kRaceSlotCount;
    // Whether the height and weight lists are already those of the selected race.
    const bool listsFollow = valid && d.Items(m::HeightList) == HeightItems(state.races[race]) &&
                             d.Items(m::WeightList) == WeightItems(state.races[race]);
    // The lag ends when another race is selected or the lists match the selected one. The second
    // case also catches choosing the same race again, which leaves the selection as it was.
    if (!raceLags_ || race != raceBefore || listsFollow) {
      raceLags_ = false;
      if (valid) choices_.listRace = state.races[race];
    }
    // The same for gender, with the check box as the sign: it is in step when it is enabled
    // exactly while item 1 is selected.
    if (!genderLags_ || gender != genderBefore ||
        d.Enabled(m::AdjustAttributesCheck) == (gender == 1)) {
      genderLags_ = false;
      choices_.gender = gender;
    }
  }

  // Every rule the window's state must follow, whatever happened before.
  void Check(Driver& d, const std::string& after) {
    std::vector<std::string> wrong;
    const auto expect = [&](bool ok, const std::string& what) {
      if (!ok) wrong.push_back(what);
    };
    const bool exists = state.hero.level != 0;
    heroSeen_ = heroSeen_ || exists;
    // `heroSeen_` was just raised if a hero exists, so this fails only when there was one earlier
    // in this program run and the level is 0 now.
    expect(exists == heroSeen_, "the hero went away");
    for (std::string& broken : BrokenWindowRules(d, state, sheetClasses_, choices_)) {
      wrong.push_back(std::move(broken));
    }
    for (int slot = 0; slot < kBuiltinRaceCount; ++slot) {
      expect(state.races[slot] == builtinRaces_[slot], "built-in race " + std::to_string(slot));
    }
    for (int slot = 0; slot < kBuiltinClassCount; ++slot) {
      expect(state.classes[slot] == builtinClasses_[slot],
             "built-in class " + std::to_string(slot));
    }
    if (!wrong.empty()) Fail(after, wrong);
  }

  void Fail(const std::string& after, const std::vector<std::string>& wrong) {
    // ADD_FAILURE does not stop the test, so this flag ends both loops in Soak. The rest of the
    // current Perform still runs and may report more.
    failed_ = true;
    std::ostringstream text;
    text << "after " << after << " (action " << figures_["actions"] << "):";
    for (const std::string& w : wrong) text << "\n  " << w;
    for (const tk::MessageBoxRequest& box : soak.messages) text << "\n  told: " << box.text;
    for (const FileDialogMet& met : soak.files) {
      // The kind is printed as its number in Offered: 0 Good, 1 Damaged, 2 Missing, 3 NotAFile, 4
      // Mutant.
      text << "\n  file dialog of " << met.owner << ": "
           << (met.answer ? met.answer->path + " (" +
                                std::to_string(static_cast<int>(met.answer->kind)) + ")"
                          : "cancel");
    }
    text << "\nlevel " << state.hero.level << ", recent actions:";
    for (const std::string& r : recent_) text << " " << r << ";";
    ADD_FAILURE() << text.str();
  }

  std::vector<Action> Actions() {
    // Disabled controls and greyed entries are used too: they must do nothing.
    const auto click = [this](std::vector<int> ids) {
      // The list is captured by value, because the action runs long after the call that built it
      // has returned.
      return [this, ids](Driver& d) {
        const int id = ids[soak.Below(static_cast<int>(ids.size()))];
        d.Click(id);
        return "click " + std::to_string(id);
      };
    };
    const auto select = [this](std::vector<int> lists) {
      return [this, lists](Driver& d) {
        const int list = lists[soak.Below(static_cast<int>(lists.size()))];
        const int count = static_cast<int>(d.Items(list).size());
        // An empty list selects nothing and is reported as index -1.
        const int index = count > 0 ? soak.Below(count) : -1;
        if (index >= 0) d.Select(list, index);
        return "select " + std::to_string(index) + " in " + std::to_string(list);
      };
    };
    const auto menu = [this](std::vector<int> commands) {
      return [this, commands](Driver& d) {
        const int command = commands[soak.Below(static_cast<int>(commands.size()))];
        d.dialog().UserMenuCommand(command);
        return "menu " + std::to_string(command);
      };
    };
    namespace c = ids::cmd;
    // The weights add up to 84, so "raise" with 14 is one pick in six. It weighs twice as much as
    // "lower", so heroes tend to climb.
    return {
        {"type a name", 6,
         [this](Driver& d) {
           const std::string& name = kTypedNames[soak.Below(static_cast<int>(kTypedNames.size()))];
           d.Type(m::NameEdit, name);
           // Cut to 20 bytes to keep the 300-character name out of the report; the other names are
           // shorter, so no accented letter is split.
           return "type \"" + name.substr(0, 20) + "\"";
         }},
        {"generate", 8, click({m::GenerateButton})},
        {"Enter in the name", 2,
         [](Driver& d) {
           d.Focus(m::NameEdit);
           d.PressEnter();
           return std::string("Enter in the name");
         }},
        {"creation method", 4,
         click({m::CreationRandomRadio, m::CreationEnteredRollsRadio,
                m::CreationEnteredAttributesRadio})},
        {"option box", 4,
         click({m::ManualAlignmentCheck, m::ManualHeightWeightCheck, m::AdjustAttributesCheck})},
        {"alignment, height, weight", 3, select({m::AlignmentList, m::HeightList, m::WeightList})},
        {"race", 5, select({m::RaceList})},
        {"class", 5, select({m::ClassList})},
        {"gender", 2, select({m::GenderList})},
        {"raise", 14, click({m::RaiseLevelButton})},
        {"lower", 7, click({m::LowerLevelButton})},
        {"level-up method", 4,
         click({m::LevelUpNormalRadio, m::LevelUpEnteredRollRadio, m::LevelUpCustomRadio})},
        {"hit-point roll or gain", 3, select({m::HitPointRollList, m::HitPointGainList})},
        {"random button", 5,
         click({m::RandomNameButton, m::RandomRaceButton, m::RandomClassButton,
                m::RandomGenderButton, m::RandomAllButton})},
        {"extract", 3, menu({c::ExtractRace, c::ExtractClass})},
        {"about", 1, menu({c::About})},
        {"name database", 1, menu({c::NameDatabaseFirst, c::NameDatabaseFirst + 1})},
        {"hero file", 3, menu({c::OpenHero, c::SaveHero})},
        {"export", 1, menu({c::ExportTxt, c::ExportPdf, c::ExportXls})},
        {"print", 1, menu({c::Print})},
        {"editor", 2, menu({ids::raceEditor::Command, ids::classEditor::Command})},
    };
  }

  // These three are built in this order: the backend keeps a reference to the generator, and the
  // files one to the backend.
  std::mt19937 random;
  SoakBackend soak;  // installed over the fixture's backend
  SoakFiles files;

 private:
  void Remember(const std::string& what) {
    recent_.push_back(what);
    // Keeps the last 30 actions for the failure report, however long the soak runs.
    if (recent_.size() > 30) recent_.pop_front();
  }

  std::vector<RaceRules> builtinRaces_;
  std::vector<ClassRules> builtinClasses_;
  ClassTable sheetClasses_;  // the tables as they were when the sheet was last built
  LastChoices choices_;
  bool raceLags_ = false;  // the lists are behind the race list, since a hero was opened
  bool genderLags_ = false;
  bool heroSeen_ = false;
  bool failed_ = false;
  // Tallies by description, printed at the end in alphabetical order; "actions" also numbers the
  // action in a failure.
  std::map<std::string, unsigned long> figures_;
  std::deque<std::string> recent_;
};

TEST_F(SoakTest, RandomUserActionsKeepEveryRuleOfTheWindow) {
  Soak(EnvNumber("QUELMAR_SOAK_ACTIONS", 10000),
       static_cast<std::uint32_t>(EnvNumber("QUELMAR_SOAK_SEED", 1)));
}

}  // namespace
}  // namespace quelmar::apptest
