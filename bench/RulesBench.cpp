// The rule functions a click runs: making a level-one hero by each method, the level changes
// and the sheet text. Every benchmark checks what it made, so the smoke run catches a fault.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "BenchHeroes.h"
#include "character/Advancement.h"
#include "character/GameState.h"
#include "character/Generation.h"
#include "core/Vocabulary.h"
#include "sheet/CharacterSheet.h"

namespace quelmar {
namespace {

// The attributes as each creation method makes them, for the race and class of the choices.
AttributeChoice AttributesBy(CreationMethod method, GameState& state, const LevelOneChoices& c) {
  const RaceRules& race = state.races[c.raceIndex];
  const ClassRules& rules = state.classes[c.classIndex];
  switch (method) {
    case CreationMethod::Random:
      return RollAttributes(race, rules, false, -1, state.random);
    case CreationMethod::EnteredRolls: {
      RollEntries rolls{};
      for (int a = 0; a < kAttributeCount; ++a) {
        for (int i = 0; i < RollCount(race, rules, a); ++i) rolls[a][i] = 1 + (a + i) % 6;
      }
      return AttributesFromRolls(race, rules, rolls, 4, false, -1);
    }
    case CreationMethod::EnteredAttributes:
      return AttributesFromEntries({12, 9, 14, 10, 11}, 2);
  }
  return {};
}

// Every built-in race and class in turn, one hero per iteration.
void LevelOneHero(benchmark::State& bench, CreationMethod method) {
  GameState state;
  state.random.Seed(7);
  LevelOneChoices choices;
  choices.name = "Boris";
  int turn = 0;
  for (auto _ : bench) {
    choices.raceIndex = turn % kBuiltinRaceCount;
    choices.classIndex = turn % kBuiltinClassCount;
    choices.genderIndex = turn % 2;
    ++turn;
    choices.attributes = AttributesBy(method, state, choices);
    GenerateLevelOneHero(state, choices);
    benchmark::DoNotOptimize(state.hero);
  }
  if (state.hero.level != 1) bench.SkipWithError("no level-one hero was made");
}
BENCHMARK_CAPTURE(LevelOneHero, random, CreationMethod::Random)->Name("rules/level_one/random");
BENCHMARK_CAPTURE(LevelOneHero, entered_rolls, CreationMethod::EnteredRolls)
    ->Name("rules/level_one/entered_rolls");
BENCHMARK_CAPTURE(LevelOneHero, entered_attributes, CreationMethod::EnteredAttributes)
    ->Name("rules/level_one/entered_attributes");

// A level-one hero of this class, made by the dice.
GameState StateWithHero(int classSlot) {
  GameState state;
  state.random.Seed(3);
  MakeBenchHero(state, 0, classSlot, "Boris", 1);
  return state;
}

// One iteration raises a Zlodej from 1 to 36 and lowers him back to 1.
void RaiseAndLowerAllLevels(benchmark::State& bench) {
  GameState state = StateWithHero(Thief);
  const LevelUpChoices choices;
  const SpecializationChooser first = [] { return 0; };
  for (auto _ : bench) {
    while (RaiseHeroLevel(state.hero, state.classes, choices, first, state.random) < kMaxLevel) {
    }
    if (state.hero.level != kMaxLevel) break;
    while (LowerHeroLevel(state.hero) > 1) {
    }
  }
  if (state.hero.level != 1) bench.SkipWithError("the hero did not go up to 36 and back");
}
BENCHMARK(RaiseAndLowerAllLevels)->Name("rules/levels_1_to_36_and_back");

void ThiefPerceptionOverAllLevels(benchmark::State& bench) {
  int objects = 0;
  for (auto _ : bench) {
    objects = 0;
    // No DoNotOptimize on the name: GCC 12 at -Os drops the store its "+m,r" operand needs.
    for (const char* specialization : {"Sicco", "Lupič"}) {
      for (int level = 1; level <= kMaxLevel; ++level) {
        objects += ThiefPerceptionGain(level, specialization).objects;
      }
    }
    benchmark::DoNotOptimize(objects);
  }
  if (objects <= 0) bench.SkipWithError("a Zlodej gained nothing");
}
BENCHMARK(ThiefPerceptionOverAllLevels)->Name("rules/thief_perception_all_levels");

void CharacterSheetAtLevel(benchmark::State& bench) {
  const int level = static_cast<int>(bench.range(0));
  GameState state;
  state.random.Seed(3);
  MakeBenchHero(state, 0, Wizard, "Boris", level, 1);
  std::string sheet;
  for (auto _ : bench) {
    sheet = BuildCharacterSheet(state.hero, state.classes);
    benchmark::DoNotOptimize(sheet);
  }
  if (sheet.find(state.hero.name) == std::string::npos) bench.SkipWithError("no sheet");
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * sheet.size()));
}
BENCHMARK(CharacterSheetAtLevel)->Name("rules/character_sheet/level")->Arg(1)->Arg(6)->Arg(36);

}  // namespace
}  // namespace quelmar
