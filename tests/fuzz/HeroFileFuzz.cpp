// Any bytes as a hero file. A refused file changes nothing; an accepted one, written and read
// again, is the same hero with the same embedded race and class, and writing that gives the same
// bytes again. An accepted hero is then opened as the main window opens it, its sheet built, and
// raised to level 36 and lowered to 1, so its values go through every rule.

#include <climits>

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
