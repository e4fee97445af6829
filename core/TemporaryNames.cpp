/*
 * Builds names for temporary files and recognises them again. Stem gives the part that depends on
 * the target's name and Suffix the part that varies. IsOf accepts an entry only if it is the stem
 * plus a suffix of the right length and letters, so a change to either constant affects which
 * leftovers are found.
 */
#include "core/TemporaryNames.h"

#include <algorithm>
#include <cstdio>

namespace quelmar::temporary_names {
namespace {

constexpr std::string_view kSuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

}  // namespace

std::string Stem(const std::string& name, std::size_t nameMax) {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(name)));
  // Dot, tilde, 16 hash digits, dot and suffix take 25 bytes, so a nameMax of 255 leaves at most
  // 230 for the name's start.
  const std::size_t fixed = 1 + 1 + 16 + 1 + kSuffixLength;
  std::size_t keep = std::min(nameMax > fixed ? nameMax - fixed : 0, name.size());
  // Cut before a whole UTF-8 character, not inside one.
  while (keep > 0 && keep < name.size() &&
         (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
    --keep;
  }
  return "." + name.substr(0, keep) + "~" + hash + ".";
}

bool IsOf(std::string_view entry, std::string_view stem) {
  if (entry.size() != stem.size() + kSuffixLength || !entry.starts_with(stem)) return false;
  return entry.substr(stem.size()).find_first_not_of(kSuffixLetters) == std::string_view::npos;
}

std::string Suffix(std::uint64_t entropy) {
  // Kept between calls, so repeated entropy still gives a different mixed number.
  static std::uint64_t counter = 0;
  // splitmix64's finaliser.
  std::uint64_t x = entropy ^ (++counter * 0x9E3779B97F4A7C15ull);
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  x ^= x >> 31;
  std::string suffix;
  for (std::size_t i = 0; i < kSuffixLength; ++i) {
    // Takes the number apart in base 62, one letter for each remainder.
    suffix += kSuffixLetters[x % kSuffixLetters.size()];
    x /= kSuffixLetters.size();
  }
  return suffix;
}

}  // namespace quelmar::temporary_names
