// Any bytes as a race body. A refused body leaves the slot as it was; an accepted one, written
// and read again into the slot as it was, is the same race, and writing that gives the same
// bytes again.

#include "FuzzSupport.h"
#include "races/RaceFile.h"

using namespace quelmar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsBytes(data, size);
  // The untouched custom slot, and one a race was loaded into before.
  for (const RaceRules& start : {RaceRules{}, BuiltinRaces()[6]}) {
    RaceRules slot = start;
    ByteReader reader(input);
    if (!ReadRaceBody(reader, slot).ok()) {
      FUZZ_CHECK(slot == start);
      continue;
    }
    ByteWriter writer;
    WriteRaceBody(writer, slot, slot.name, slot.notes);
    FUZZ_CHECK(writer.ok());

    RaceRules again = start;
    ByteReader second(writer.bytes());
    FUZZ_CHECK(ReadRaceBody(second, again).ok());
    FUZZ_CHECK(second.remaining() == 0);
    FUZZ_CHECK(again == slot);

    ByteWriter rewritten;
    WriteRaceBody(rewritten, again, again.name, again.notes);
    FUZZ_CHECK(rewritten.bytes() == writer.bytes());
  }
  return 0;
}
