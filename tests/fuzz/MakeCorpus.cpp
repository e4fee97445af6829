// Writes the seed corpus of the fuzz targets: the extracted built-in races and classes, every
// pair of them for the generation target, heroes made from them, and the shipped name
// databases, two lists of recent heroes, recovery copies of a few of the heroes.  make fuzz-corpus runs it as: fuzz_corpus <source folder>
// <corpus folder>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "app/Recovery.h"
#include "character/Advancement.h"
#include "character/Generation.h"
#include "classes/ClassFile.h"
#include "herofile/HeroFile.h"
#include "races/RaceFile.h"

using namespace quelmar;
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

template <typename Error>
std::string Bytes(std::variant<std::string, Error> result) {
  return std::get<std::string>(std::move(result));
}

std::string HeroBytes(int raceSlot, int classSlot, int level, GameState& state) {
  LevelOneChoices choices;
  choices.name = "Semienko";
  choices.raceIndex = raceSlot;
  choices.classIndex = classSlot;
  choices.genderIndex = level % 2;
  choices.attributes =
      RollAttributes(state.races[raceSlot], state.classes[classSlot], false, 0, state.random);
  GenerateLevelOneHero(state, choices);
  while (state.hero.level < level) {
    RaiseHeroLevel(state.hero, state.classes, {}, nullptr, state.random);
  }
  return Bytes(WriteHeroFile(state.hero, state.heroRace, state.heroClass));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_corpus <source folder> <corpus folder>\n");
    return 2;
  }
  const fs::path source = argv[1];
  const fs::path corpus = argv[2];
  const RaceTable races;
  const ClassTable classes;
  std::string raceBytes[kBuiltinRaceCount];
  std::string classBytes[kBuiltinClassCount];
  for (int r = 0; r < kBuiltinRaceCount; ++r) {
    raceBytes[r] = Bytes(ExtractRace(races, r, kBuiltinRaceNames[r]));
    Write(corpus / "race_body" / ("race-" + std::to_string(r)), raceBytes[r]);
  }
  for (int c = 0; c < kBuiltinClassCount; ++c) {
    classBytes[c] = Bytes(ExtractClass(classes, c, kBuiltinClassNames[c]));
    Write(corpus / "class_body" / ("class-" + std::to_string(c)), classBytes[c]);
  }
  for (int r = 0; r < kBuiltinRaceCount; ++r) {
    for (int c = 0; c < kBuiltinClassCount; ++c) {
      Write(corpus / "generation" / ("race-" + std::to_string(r) + "-class-" + std::to_string(c)),
            raceBytes[r] + classBytes[c]);
    }
  }

  GameState state;
  state.random.Seed(1);
  int hero = 0;
  for (int c = 0; c < kBuiltinClassCount; ++c) {
    for (const int level : {1, 6, 36}) {
      Write(corpus / "hero_file" / ("hero-" + std::to_string(hero++)),
            HeroBytes(c % kBuiltinRaceCount, c, level, state));
    }
  }
  // A hero of a custom race and class carries both bodies.
  ByteReader race(raceBytes[4]);
  ReadRaceBody(race, state.races.custom());
  ByteReader rules(classBytes[1]);
  ReadClassBody(rules, state.classes.custom());
  for (const int level : {1, 7}) {
    const std::string bytes = HeroBytes(kCustomRaceSlot, kCustomClassSlot, level, state);
    Write(corpus / "hero_file" / ("hero-" + std::to_string(hero++)), bytes);
    // A new hero has no path yet; an opened one keeps its own.
    Write(corpus / "recovery" / ("custom-" + std::to_string(level)),
          RecoveryBytes({level == 1 ? "" : "/home/hrac/Semienko.hero", bytes}));
  }
  Write(corpus / "recovery" / "level-6", RecoveryBytes({"/home/hrac/hrdina.hero",
                                                        HeroBytes(1, Ranger, 6, state)}));

  for (const auto& entry : fs::directory_iterator(source / "data")) {
    if (entry.path().extension() == ".name") {
      fs::create_directories(corpus / "name_database");
      fs::copy_file(entry.path(), corpus / "name_database" / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    }
  }

  // A list as the program writes it, and one as a hand edit might leave it.
  Write(corpus / "recent_heroes" / "two",
        "/home/hrac/hrdinovia/Boris.hero\n/home/hrac/Anna.hero\n");
  Write(
      corpus / "recent_heroes" / "messy",
      "/a/1.hero\r\n\nrel.hero\n/a/1.hero\n/a/2.hero\n/a/3.hero\n/a/4.hero\n/a/5.hero\n/a/6.hero\n"
      "/a/7.hero");
  return 0;
}
