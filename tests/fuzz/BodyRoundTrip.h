#pragma once
// What the race and the class body share as a property: a refused body leaves the slot as it
// was; an accepted one, written and read again into the slot as it was, is the same, and
// writing that gives the same bytes again.

#include <string_view>

#include "FuzzSupport.h"
#include "core/ByteIO.h"

namespace quelmar::fuzz {

template <class Rules, class Read, class Write>
void CheckBodyRoundTrip(std::string_view input, const Rules& start, Read read, Write write) {
  Rules slot = start;
  ByteReader reader(input);
  if (!read(reader, slot).ok()) {
    FUZZ_CHECK(slot == start);
    return;
  }
  ByteWriter writer;
  write(writer, slot, slot.name, slot.notes);
  FUZZ_CHECK(writer.ok());

  Rules again = start;
  ByteReader second(writer.bytes());
  FUZZ_CHECK(read(second, again).ok());
  FUZZ_CHECK(second.remaining() == 0);
  FUZZ_CHECK(again == slot);

  ByteWriter rewritten;
  write(rewritten, again, again.name, again.notes);
  FUZZ_CHECK(rewritten.bytes() == writer.bytes());
}

}  // namespace quelmar::fuzz
