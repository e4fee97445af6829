// libFuzzer target: any bytes as a race body, a class body and both in a row, as a hero file
// holds them. Nothing may crash, and a refused body leaves the slot as it was.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "classes/ClassFile.h"
#include "races/RaceFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  quelmar::RaceRules race;
  quelmar::ClassRules rules;
  {
    quelmar::ByteReader reader(bytes);
    const quelmar::RaceRules before = race;
    if (!quelmar::ReadRaceBody(reader, race).ok() && !(race == before)) std::abort();
  }
  {
    quelmar::ByteReader reader(bytes);
    const quelmar::ClassRules before = rules;
    if (!quelmar::ReadClassBody(reader, rules).ok() && !(rules == before)) std::abort();
  }
  {
    quelmar::ByteReader reader(bytes);
    if (quelmar::ReadRaceBody(reader, race).ok()) quelmar::ReadClassBody(reader, rules);
  }
  return 0;
}
