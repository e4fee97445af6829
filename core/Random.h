#pragma once
// The one pseudo-random source behind every die of the program.

#include <cstdint>
#include <random>

namespace quelmar {

class Random {
 public:
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  void SeedFromClock();

  // How many values one draw has: RandomBelow(n) for any n of at least this many is the draw
  // itself.
  static constexpr int kDrawValues = 32768;

  // A value from 0 to n - 1: a draw of 0..32767 taken modulo n. An n below 1 (only a damaged
  // rule table can ask for one) is treated as 1.
  int RandomBelow(int n);

 private:
  std::mt19937 engine_{0};
};

}  // namespace quelmar
