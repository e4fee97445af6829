// Any bytes as a hero file. A refused file changes nothing; an accepted one, written and read
// again, is the same hero with the same embedded race and class, and writing that gives the same
// bytes again. An accepted hero is then opened as the main window opens it, its sheet built, and
// raised to level 36 and lowered to 1, so its values go through every rule. And a hero opened,
// taken through any level changes (drawn from the input read backwards) and saved opens again:
// no level change leaves what the reader accepts.

#include <climits>
#include <string>

#include "FuzzSupport.h"
#include "character/Advancement.h"
#include "herofile/HeroFile.h"
#include "sheet/CharacterSheet.h"

using namespace quelmar;

namespace {

bool Same(const HeroFile& a, const HeroFile& b) {
  return a.hero == b.hero && a.race == b.race && a.classRules == b.classRules;
}

HeroFile StartingFile() {
  return {Hero{}, BuiltinRaces()[2], BuiltinClasses()[Wizard]};
}

// Open, level changes as a person at the window could make them, save, open again.
void SavedAfterLevelChangesOpensAgain(std::string_view input, const HeroFile& file) {
  GameState state;
  TakeOpenedHero(state, file);
  const std::string backwards(input.rbegin(), input.rend());
  fuzz::Choices choose(backwards);
  const LevelUpMethod methods[] = {LevelUpMethod::Normal, LevelUpMethod::EnteredRoll,
                                   LevelUpMethod::Custom};
  for (int changes = choose.Below(80); changes > 0; --changes) {
    if (choose.Below(4) == 0) {
      LowerHeroLevel(state.hero);
      continue;
    }
    const LevelUpChoices choices{methods[choose.Below(3)], choose.Below(10), choose.Below(31)};
    const int specialization = choose.Below(2);
    RaiseHeroLevel(
        state.hero, state.classes, choices, [specialization] { return specialization; },
        state.random);
  }
  const auto saved = WriteHeroFile(state.hero, state.heroRace, state.heroClass);
  FUZZ_CHECK(std::holds_alternative<std::string>(saved));
  HeroFile reopened = StartingFile();
  ByteReader reader(std::get<std::string>(saved));
  FUZZ_CHECK(ReadHeroFile(reader, reopened).ok());
  FUZZ_CHECK(reopened.hero.level == state.hero.level);
  FUZZ_CHECK(reopened.hero.hitPoints == state.hero.hitPoints);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HeroFile file = StartingFile();
  ByteReader reader(fuzz::AsBytes(data, size));
  if (!ReadHeroFile(reader, file).ok()) {
    FUZZ_CHECK(Same(file, StartingFile()));
    return 0;
  }

  const auto written = WriteHeroFile(file.hero, file.race, file.classRules);
  FUZZ_CHECK(std::holds_alternative<std::string>(written));
  const std::string& bytes = std::get<std::string>(written);
  HeroFile again = StartingFile();
  ByteReader second(bytes);
  FUZZ_CHECK(ReadHeroFile(second, again).ok());
  FUZZ_CHECK(Same(again, file));
  const auto rewritten = WriteHeroFile(again.hero, again.race, again.classRules);
  FUZZ_CHECK(std::holds_alternative<std::string>(rewritten));
  FUZZ_CHECK(std::get<std::string>(rewritten) == bytes);

  SavedAfterLevelChangesOpensAgain(fuzz::AsBytes(data, size), file);

  GameState state;
  TakeOpenedHero(state, std::move(file));
  Hero& hero = state.hero;
  FUZZ_CHECK(!BuildCharacterSheet(hero, state.classes).empty());
  const Hero opened = hero;
  const LevelUpChoices choices{LevelUpMethod::Normal, 0, 0};
  while (hero.level < kMaxLevel) {
    RaiseHeroLevel(hero, state.classes, choices, nullptr, state.random);
    FUZZ_CHECK(hero.hitPoints[hero.level] != INT_MIN && hero.hitPoints[hero.level] != INT_MAX);
  }
  BuildCharacterSheet(hero, state.classes);
  while (hero.level > opened.level) LowerHeroLevel(hero);
  FUZZ_CHECK(hero.perceptionObjects == opened.perceptionObjects);
  FUZZ_CHECK(hero.perceptionMechanisms == opened.perceptionMechanisms);
  return 0;
}
