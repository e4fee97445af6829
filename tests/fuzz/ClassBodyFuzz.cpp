// Any bytes as a class body, read into the untouched custom slot and into one whose magic
// fields a body without them keeps.

#include "BodyRoundTrip.h"
#include "classes/ClassFile.h"

using namespace quelmar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const ClassRules& start : {ClassRules{}, BuiltinClasses()[Ranger]}) {
    fuzz::CheckBodyRoundTrip(fuzz::AsBytes(data, size), start, ReadClassBody, WriteClassBody);
  }
  return 0;
}
