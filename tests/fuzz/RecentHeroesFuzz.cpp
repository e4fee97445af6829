// Any bytes as the list of recent heroes: what is read is at most six absolute paths, once
// each, and writing it and reading it again gives the same list.

#include <cstdlib>
#include <set>

#include "FuzzSupport.h"
#include "app/RecentHeroes.h"

using namespace quelmar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> paths = ParseRecentHeroes(fuzz::AsBytes(data, size));
  if (paths.size() > kRecentHeroCount) std::abort();
  if (std::set<std::string>(paths.begin(), paths.end()).size() != paths.size()) std::abort();
  if (ParseRecentHeroes(RecentHeroesBytes(paths)) != paths) std::abort();
  for (const std::string& path : paths) {
    if (WithRecentHero(paths, path).front() != path) std::abort();
  }
  return 0;
}
