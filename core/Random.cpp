/*
 * Seeds the engine and folds its draws into dice values.
 */
#include "core/Random.h"

#include <ctime>

namespace quelmar {

void Random::SeedFromClock() {
  Seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

int Random::RandomBelow(int n) {
  if (n < 1) n = 1;
  std::uniform_int_distribution<int> draw(0, kDrawValues - 1);
  // With n = 6, a draw of 32767 gives 1.
  return draw(engine_) % n;
}

}  // namespace quelmar
