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
#include "WindowRules.h"
#include "app/MainDialog.h"
#include "classes/ClassFile.h"
#include "core/FileIO.h"
#include "core/Vocabulary.h"
#include "races/RaceFile.h"

namespace quelmar::apptest {
namespace {

using namespace std::string_literals;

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
  int weight;
  std::function<std::string(Driver&)> run;
};

class SoakTest : public MainWindowTest {
 protected:
  SoakTest() : soak(random) {}

  void SetUp() override {
    MainWindowTest::SetUp();
    const fs::path scratch = fs::current_path();
    soak.saveFolder = scratch / "výstup";
    fs::create_directories(soak.saveFolder);
    WriteFile(scratch / "súbor", "nie priečinok");
    soak.unwritable = scratch / "súbor";
    for (int slot = 0; slot < kBuiltinRaceCount; ++slot) builtinRaces_.push_back(state.races[slot]);
    for (int slot = 0; slot < kBuiltinClassCount; ++slot) {
      builtinClasses_.push_back(state.classes[slot]);
    }
  }

  // Good files of each kind, and damaged ones cut from them or with a wrong version.
  void MakeFixtures(const fs::path& folder) {
    fs::create_directories(folder);
    std::vector<std::string> races = {RaceBytes(BuiltinRaces()[Elf], "Lesný elf", "z lesa"),
                                      RaceBytes(BuiltinRaces()[Kroll], "Obor", "")};
    RaceRules odd = BuiltinRaces()[Hobbit];
    odd.name = "Škriatok";
    odd.heightMin = 100;
    odd.heightMax = 100;
    odd.weightMin = 1050;
    odd.weightMax = 2075;
    races.push_back(RaceBytes(odd, odd.name, "ručne"));
    ClassRules ranger = BuiltinClasses()[Ranger];
    ranger.specializationNames = {"Asket", "Mystik"};
    ClassRules warrior = BuiltinClasses()[Warrior];
    warrior.specializationNames = {"Rytier", "Žoldnier"};
    warrior.hitDieSides = 6;
    warrior.hitPointAddend = -5;
    std::vector<std::string> classes = {ClassBytes(ranger, "Mních", "pokojný"),
                                        ClassBytes(warrior, "Strážca", "")};
    const auto offer = [&](const std::vector<std::string>& goods, const std::string& extension) {
      auto& pool = soak.openable[extension];
      int n = 0;
      const auto put = [&](const std::string& bytes, Offered kind) {
        const fs::path path = folder / ("f" + std::to_string(n++) + "." + extension);
        WriteFile(path, bytes);
        pool.push_back({path.string(), kind});
      };
      for (const std::string& good : goods) {
        put(good, Offered::Good);
        put(good.substr(0, good.size() / 2), Offered::Damaged);
        put(good.substr(0, good.size() - 1), Offered::Damaged);
        put(std::string(good).replace(0, kVersionFieldSize, "Quelmar v 1.3\0\0\0"s),
            Offered::Damaged);
        for (int k = 0; k < 10; ++k) put(Mutant(good), Offered::Mutant);
      }
      put("", Offered::Damaged);
      put(std::string(kVersionFieldSize, '\0'), Offered::Damaged);
      const fs::path fifo = folder / ("rúra." + extension);
      ::mkfifo(fifo.c_str(), 0600);
      pool.push_back({fifo.string(), Offered::NotAFile});
      const fs::path device = folder / ("nuly." + extension);
      fs::create_symlink("/dev/zero", device);
      pool.push_back({device.string(), Offered::NotAFile});
    };
    offer(races, std::string(kRaceFileExtension));
    offer(classes, std::string(kClassFileExtension));
  }

  // One to three bytes after the version field set to 00 or FF or with a bit flipped.
  std::string Mutant(std::string bytes) {
    for (int changes = 1 + soak.Below(3); changes > 0; --changes) {
      char& b =
          bytes[kVersionFieldSize + soak.Below(static_cast<int>(bytes.size() - kVersionFieldSize))];
      const int how = soak.Below(4);
      b = how == 0 ? '\0' : how == 1 ? '\xFF' : static_cast<char>(b ^ (how == 2 ? 0x01 : 0x80));
    }
    return bytes;
  }

  // Runs `count` actions in as many program runs as the restarts make.
  void Soak(unsigned long count, std::uint32_t seed) {
    random.seed(seed);
    MakeFixtures(fs::current_path() / "vstup");
    const std::vector<Action> actions = Actions();
    int total = 0;
    for (const Action& a : actions) total += a.weight;
    unsigned long done = 0;
    while (done < count && !failed_) {
      dialog.reset();
      state = GameState{};
      sheetClasses_ = state.classes;
      heroSeen_ = false;
      ++figures_["program runs"];
      soak.OnDialog(ids::kMainDialog, [&](Driver& d) {
        Check(d, "start-up");
        while (done < count && !failed_) {
          if (soak.Chance(0.0005)) {
            d.PressEscape();  // the program ends; the next run starts from nothing
            return;
          }
          int pick = soak.Below(total);
          std::size_t i = 0;
          while (pick >= actions[i].weight) pick -= actions[i++].weight;
          // Now and then the same action many times over, as a user raising a hero far.
          const int repeats = soak.Chance(0.1) ? 1 + soak.Below(40) : 1;
          for (int r = 0; r < repeats && done < count && !failed_; ++r, ++done) {
            Perform(d, actions[i]);
          }
        }
        d.PressEscape();
      });
      dialog = std::make_unique<MainDialog>(state, static_cast<std::uint32_t>(random()));
      dialog->DoModal();
    }
    std::ostringstream report;
    report << "soak of " << done << " actions, seed " << seed << ":";
    for (const auto& [what, n] : figures_) report << "\n  " << what << ": " << n;
    std::cout << report.str() << "\n";
  }

  void Perform(Driver& d, const Action& action) {
    const Hero hero = state.hero;
    const RaceRules race = state.races.custom();
    const ClassRules klass = state.classes.custom();
    const std::string sheet = Sheet(d);
    soak.StartAction();
    std::string done = action.run(d);
    for (const FileDialogMet& met : soak.files) {
      done += met.answer ? " → " + fs::path(met.answer->path).filename().string() : " → cancel";
    }
    for (int id : soak.dialogs) done += " [dialog " + std::to_string(id) + "]";
    Remember(done);
    ++figures_["actions"];
    if (Sheet(d) != sheet) sheetClasses_ = state.classes;
    CheckLoads(d, race, klass);
    CheckSaves();
    if (state.hero != hero && state.hero.level == 1 && hero.level != 1) ++figures_["heroes made"];
    if (state.hero.level == kMaxLevel && hero.level != kMaxLevel) ++figures_["level 36 reached"];
    figures_["messages"] += soak.messages.size();
    Check(d, action.name);
  }

  // Every rule the window's state must follow, whatever happened before.
  void Check(Driver& d, const std::string& after) {
    std::vector<std::string> wrong;
    const auto expect = [&](bool ok, const std::string& what) {
      if (!ok) wrong.push_back(what);
    };
    const bool exists = state.hero.level != 0;
    heroSeen_ = heroSeen_ || exists;
    expect(exists == heroSeen_, "the hero went away");
    for (std::string& broken : BrokenWindowRules(d, state, sheetClasses_)) {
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

  // A file of a kind that reads whole is taken into the custom slot and chosen; anything else
  // leaves the slot as it was, and only a missing file or a cancel passes without a message.
  void CheckLoads(Driver& d, const RaceRules& race, const ClassRules& klass) {
    std::vector<std::string> wrong;
    std::optional<FileChoice> raceFile, classFile;
    bool raceAsked = false, classAsked = false;
    for (const FileDialogMet& met : soak.files) {
      if (!met.request.open || met.owner != ids::kMainDialog) continue;
      if (met.request.defaultExtension == kRaceFileExtension) {
        raceAsked = true;
        raceFile = met.answer;
      } else if (met.request.defaultExtension == kClassFileExtension) {
        classAsked = true;
        classFile = met.answer;
      }
    }
    const auto check = [&](bool asked, const std::optional<FileChoice>& file, auto read,
                           const auto& before, const auto& now, int list, int slot,
                           const std::string& kind) {
      if (!asked) {
        if (!(now == before)) wrong.push_back("the custom " + kind + " changed unasked");
        return;
      }
      auto expected = before;
      bool readable = false;
      if (file && (file->kind == Offered::Good || file->kind == Offered::Mutant)) {
        const std::string bytes = ReadFileBytes(file->path).value_or("");
        ByteReader reader(bytes);
        readable = read(reader, expected).ok();
        if (file->kind == Offered::Good && !readable) {
          wrong.push_back("a good file does not read: " + file->path);
        }
      }
      if (readable) {
        if (!(now == expected)) wrong.push_back("the custom " + kind + " is not the file's");
        if (d.Selection(list) != slot || d.Items(list).back() != now.name + " ...") {
          wrong.push_back("the loaded " + kind + " is not the chosen item");
        }
        ++figures_[kind + " files loaded"];
        return;
      }
      if (!(now == before)) wrong.push_back("a refused " + kind + " file changed the slot");
      if (d.Selection(list) != 0) wrong.push_back("a refused " + kind + " stays selected");
      const bool silent = !file || file->kind == Offered::Missing;
      if (soak.messages.empty() != silent) {
        wrong.push_back("a refused " + kind + " file " + (silent ? "was told" : "was not told"));
      }
      ++figures_[kind + " files refused or cancelled"];
    };
    check(raceAsked, raceFile, ReadRaceBody, race, state.races.custom(), m::RaceList,
          kCustomRaceSlot, "race");
    check(classAsked, classFile, ReadClassBody, klass, state.classes.custom(), m::ClassList,
          kCustomClassSlot, "class");
    if (!wrong.empty()) Fail("a file was chosen", wrong);
  }

  // A save answered with a writable path: an extraction holds the bytes extraction makes now,
  // and whatever the program wrote, it reads again whole. One that could not be written was told.
  void CheckSaves() {
    std::vector<std::string> wrong;
    for (const FileDialogMet& met : soak.files) {
      if (met.request.open || !met.answer) continue;
      const std::string& extension = met.request.defaultExtension;
      if (met.answer->kind != Offered::Good) {
        if (soak.messages.empty()) wrong.push_back("a failed save was not told");
        ++figures_["saves refused"];
        continue;
      }
      const bool race = extension == kRaceFileExtension;
      if (!race && extension != kClassFileExtension) continue;  // later kinds: their own tests
      const auto written = ReadFileBytes(met.answer->path);
      if (met.owner == ids::kMainDialog) {
        const auto expected =
            race ? ExtractRace(state.races, dialog->raceIndex, state.hero.raceName)
                 : ExtractClass(state.classes, dialog->classIndex, state.hero.className);
        const auto* bytes = std::get_if<std::string>(&expected);
        if (bytes == nullptr) {
          if (soak.messages.empty()) wrong.push_back("an unencodable name was not told");
          continue;
        }
        if (written != *bytes) {
          wrong.push_back("the saved file is not what was extracted: " + met.answer->path);
        }
      }
      if (!written) continue;  // an editor refused to write its text
      ByteReader reader(*written);
      RaceRules raceRead;
      ClassRules classRead;
      if (!(race ? ReadRaceBody(reader, raceRead) : ReadClassBody(reader, classRead)).ok()) {
        wrong.push_back("a file the program saved does not read: " + met.answer->path);
        continue;
      }
      ++figures_[met.owner == ids::kMainDialog
                     ? "files extracted"
                     : "files saved by dialog " + std::to_string(met.owner)];
      auto& pool = soak.openable[extension];
      bool known = false;
      for (const FileChoice& c : pool) known = known || c.path == met.answer->path;
      if (!known) pool.push_back(*met.answer);
    }
    if (!wrong.empty()) Fail("a save", wrong);
  }

  void Fail(const std::string& after, const std::vector<std::string>& wrong) {
    failed_ = true;
    std::ostringstream text;
    text << "after " << after << " (action " << figures_["actions"] << "):";
    for (const std::string& w : wrong) text << "\n  " << w;
    for (const tk::MessageBoxRequest& box : soak.messages) text << "\n  told: " << box.text;
    for (const FileDialogMet& met : soak.files) {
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
    return {
        {"type a name", 6,
         [this](Driver& d) {
           const std::string& name = kTypedNames[soak.Below(static_cast<int>(kTypedNames.size()))];
           d.Type(m::NameEdit, name);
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
        {"hero file, export or editor", 2,
         menu({c::OpenHero, c::SaveHero, c::ExportTxt, c::ExportXls, c::RaceEditor,
               c::ClassEditor})},
    };
  }

  std::mt19937 random;
  SoakBackend soak;  // installed over the fixture's backend

 private:
  void Remember(const std::string& what) {
    recent_.push_back(what);
    if (recent_.size() > 30) recent_.pop_front();
  }

  std::vector<RaceRules> builtinRaces_;
  std::vector<ClassRules> builtinClasses_;
  ClassTable sheetClasses_;  // the tables as they were when the sheet was last built
  bool heroSeen_ = false;
  bool failed_ = false;
  std::map<std::string, unsigned long> figures_;
  std::deque<std::string> recent_;
};

TEST_F(SoakTest, RandomUserActionsKeepEveryRuleOfTheWindow) {
  Soak(EnvNumber("QUELMAR_SOAK_ACTIONS", 10000),
       static_cast<std::uint32_t>(EnvNumber("QUELMAR_SOAK_SEED", 1)));
}

}  // namespace
}  // namespace quelmar::apptest
