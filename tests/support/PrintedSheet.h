#pragma once
// What the tests of the printed sheet share: heroes of every class and level, and the words of
// the text sheet that the page must hold. Header-only; a test that includes it links
// quelmar_character and quelmar_sheet.

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "character/Advancement.h"
#include "character/GameState.h"
#include "character/Generation.h"
#include "sheet/CharacterSheet.h"

namespace quelmar::fixtures {

// A hero made by the dice with this seed, of the human race, raised to `level`; the second
// specialization is chosen at level 6, so the longer names are on the page too.
inline void MakeHero(GameState& state, int classSlot, int level, std::uint32_t seed = 7,
                     std::string name = "Ľudmila Ťažká-Šťastná") {
  state.random.Seed(seed);
  LevelOneChoices choices;
  choices.name = std::move(name);
  choices.raceIndex = Human;
  choices.classIndex = classSlot;
  choices.attributes =
      RollAttributes(state.races[Human], state.classes[classSlot], false, -1, state.random);
  GenerateLevelOneHero(state, choices);
  while (state.hero.level < level) {
    RaiseHeroLevel(state.hero, state.classes, {}, [] { return 1; }, state.random);
  }
}

// Whitespace-separated words, with "/" and "," taken for spaces.
inline std::set<std::string> Words(std::string_view text) {
  std::string spaced(text);
  for (char& c : spaced) {
    if (c == '/' || c == ',') c = ' ';
  }
  std::istringstream in(spaced);
  std::set<std::string> words;
  for (std::string word; in >> word;) words.insert(word);
  return words;
}

// The words of every value of the text sheet: what follows the last ": " of each line.
inline std::set<std::string> SheetValueWords(const std::string& sheet) {
  std::set<std::string> words;
  std::istringstream lines(sheet);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto colon = line.rfind(": ");
    if (colon == std::string::npos) continue;
    for (const std::string& word : Words(std::string_view(line).substr(colon + 2))) {
      words.insert(word);
    }
  }
  return words;
}

}  // namespace quelmar::fixtures
