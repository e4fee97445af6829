// Any bytes as a race body, read into the untouched custom slot and into one a race was loaded
// into before.

#include "BodyRoundTrip.h"
#include "races/RaceFile.h"

using namespace quelmar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const RaceRules& start : {RaceRules{}, BuiltinRaces()[6]}) {
    fuzz::CheckBodyRoundTrip(fuzz::AsBytes(data, size), start, ReadRaceBody, WriteRaceBody);
  }
  return 0;
}
