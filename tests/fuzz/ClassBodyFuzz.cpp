// Any bytes as a class body. A refused body leaves the slot as it was; an accepted one, written
// and read again into the slot as it was, is the same class, and writing that gives the same
// bytes again.

#include "FuzzSupport.h"
#include "classes/ClassFile.h"

using namespace quelmar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsBytes(data, size);
  // The untouched custom slot, and one whose magic fields a body without them keeps.
  for (const ClassRules& start : {ClassRules{}, BuiltinClasses()[Ranger]}) {
    ClassRules slot = start;
    ByteReader reader(input);
    if (!ReadClassBody(reader, slot).ok()) {
      FUZZ_CHECK(slot == start);
      continue;
    }
    ByteWriter writer;
    WriteClassBody(writer, slot, slot.name, slot.notes);
    FUZZ_CHECK(writer.ok());

    ClassRules again = start;
    ByteReader second(writer.bytes());
    FUZZ_CHECK(ReadClassBody(second, again).ok());
    FUZZ_CHECK(second.remaining() == 0);
    FUZZ_CHECK(again == slot);

    ByteWriter rewritten;
    WriteClassBody(rewritten, again, again.name, again.notes);
    FUZZ_CHECK(rewritten.bytes() == writer.bytes());
  }
  return 0;
}
