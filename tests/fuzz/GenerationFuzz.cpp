// Any bytes as a race body followed by a class body (either may be refused; at least one must
// load), the rest choosing what a user would choose. Each accepted race and class is generated
// by all three creation methods, raised to level 36 and lowered to 1 with the level-up methods
// mixed, and its sheet built at every level. Within the envelopes no rule value may reach the
// ends of the int range (where the arithmetic would saturate), the sheet must have a file form,
// a Zlodej must end with his level-one perception, and the hero must save and open again.

#include <climits>
#include <string>

#include "FuzzSupport.h"
#include "character/Advancement.h"
#include "character/Generation.h"
#include "classes/ClassFile.h"
#include "core/Cp1250.h"
#include "herofile/HeroFile.h"
#include "races/RaceFile.h"
#include "races/RaceSelection.h"
#include "sheet/CharacterSheet.h"

using namespace quelmar;

namespace {

bool Inside(int value) {
  return value != INT_MIN && value != INT_MAX;
}

void CheckHero(const Hero& hero) {
  FUZZ_CHECK(hero.level >= 1 && hero.level <= kMaxLevel);
  for (int a = 0; a < kAttributeCount; ++a) {
    FUZZ_CHECK(Inside(hero.attributes[a]) && Inside(hero.attributeBonuses[a]));
    FUZZ_CHECK(Inside(hero.profiPoints[a].base) && Inside(hero.profiPoints[a].byLevel));
  }
  for (int level = 1; level <= hero.level; ++level) FUZZ_CHECK(Inside(hero.hitPoints[level]));
  for (const int load : hero.carryingCapacity) FUZZ_CHECK(Inside(load));
  FUZZ_CHECK(Inside(hero.movement) && Inside(hero.height) && Inside(hero.weight));
  FUZZ_CHECK(Inside(hero.perceptionObjects) && Inside(hero.perceptionMechanisms));
}

// The export writes the sheet in Windows-1250; converting it at every level would cost more
// than all the rules, so only the first and the last level are.
void CheckSheet(const GameState& state) {
  const std::string sheet = BuildCharacterSheet(state.hero, state.classes);
  FUZZ_CHECK(!sheet.empty());
  if (state.hero.level == 1 || state.hero.level == kMaxLevel) {
    FUZZ_CHECK(Utf8ToCp1250(sheet).has_value());
  }
}

AttributeChoice Attributes(GameState& state, const LevelOneChoices& choices, CreationMethod method,
                           fuzz::Choices& pick) {
  const RaceRules& race = state.races[choices.raceIndex];
  const ClassRules& rules = state.classes[choices.classIndex];
  const bool manualAlignment = pick.Flag();
  const int alignment = pick.Below(kAlignmentCount + 1) - 1;  // -1: no item selected
  switch (method) {
    case CreationMethod::Random:
      return RollAttributes(race, rules, manualAlignment, alignment, state.random);
    case CreationMethod::EnteredRolls: {
      RollEntries rolls{};
      for (int a = 0; a < kAttributeCount; ++a) {
        for (int r = 0; r < RollCount(race, rules, a); ++r) rolls[a][r] = 1 + pick.Below(6);
      }
      return AttributesFromRolls(race, rules, rolls, pick.Below(10), manualAlignment, alignment);
    }
    case CreationMethod::EnteredAttributes: {
      std::array<int, kAttributeCount> entered{};
      for (int& value : entered) value = pick.Below(25);
      return AttributesFromEntries(entered, pick.Below(kAlignmentCount));
    }
  }
  return {};
}

void Play(GameState& state, int raceIndex, int classIndex, CreationMethod method,
          fuzz::Choices& pick) {
  LevelOneChoices choices;
  choices.name = "Fuzz";
  choices.raceIndex = raceIndex;
  choices.classIndex = classIndex;
  choices.genderIndex = pick.Below(2);
  choices.adjustForGender = pick.Flag();
  state.settings.manualHeightWeight = pick.Flag();
  if (state.settings.manualHeightWeight) {
    const auto heights = HeightItems(state.races[raceIndex]);
    const auto weights = WeightItems(state.races[raceIndex]);
    if (!heights.empty())
      choices.heightItem = heights[pick.Below(static_cast<int>(heights.size()))];
    if (!weights.empty())
      choices.weightItem = weights[pick.Below(static_cast<int>(weights.size()))];
  }
  choices.attributes = Attributes(state, choices, method, pick);
  GenerateLevelOneHero(state, choices);
  Hero& hero = state.hero;
  CheckHero(hero);
  CheckSheet(state);
  const Hero levelOne = hero;

  const int sides = state.classes[classIndex].hitDieSides;
  while (hero.level < kMaxLevel) {
    LevelUpChoices levelUp;
    switch (pick.Below(3)) {
      case 0:
        levelUp.method = LevelUpMethod::Normal;
        break;
      case 1:  // offered only below level 9
        levelUp.method = hero.level < 9 ? LevelUpMethod::EnteredRoll : LevelUpMethod::Normal;
        levelUp.hitPointRollIndex = pick.Below(sides);
        break;
      default:
        levelUp.method = LevelUpMethod::Custom;
        levelUp.hitPointGainIndex = pick.Below(31);
        break;
    }
    const int chosen = pick.Below(2);
    RaiseHeroLevel(
        hero, state.classes, levelUp, [chosen] { return chosen; }, state.random);
    CheckHero(hero);
    CheckSheet(state);
  }

  const auto saved = WriteHeroFile(hero, state.heroRace, state.heroClass);
  FUZZ_CHECK(std::holds_alternative<std::string>(saved));
  HeroFile file{Hero{}, state.races.custom(), state.classes.custom()};
  ByteReader reader(std::get<std::string>(saved));
  FUZZ_CHECK(ReadHeroFile(reader, file).ok());

  while (hero.level > 1) {
    LowerHeroLevel(hero);
    CheckHero(hero);
    CheckSheet(state);
  }
  FUZZ_CHECK(hero.perceptionObjects == levelOne.perceptionObjects);
  FUZZ_CHECK(hero.perceptionMechanisms == levelOne.perceptionMechanisms);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsBytes(data, size);
  GameState state;
  ByteReader raceReader(input);
  const bool customRace = ReadRaceBody(raceReader, state.races.custom()).ok();
  const std::string_view afterRace = input.substr(customRace ? raceReader.position() : 0);
  ByteReader classReader(afterRace);
  const bool customClass = ReadClassBody(classReader, state.classes.custom()).ok();
  if (!customRace && !customClass) return 0;
  fuzz::Choices pick(afterRace.substr(customClass ? classReader.position() : 0));
  state.random.Seed(static_cast<std::uint32_t>(pick.Below(256)));

  // The custom race with a built-in class, a built-in race with the custom class, or both.
  const int raceIndex = customRace ? kCustomRaceSlot : pick.Below(kBuiltinRaceCount);
  const int classIndex = customClass ? kCustomClassSlot : pick.Below(kBuiltinClassCount);
  for (const CreationMethod method :
       {CreationMethod::Random, CreationMethod::EnteredRolls, CreationMethod::EnteredAttributes}) {
    Play(state, raceIndex, classIndex, method, pick);
  }
  return 0;
}
