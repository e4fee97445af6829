#include <gtest/gtest.h>

#include <string>

#include "races/RaceFile.h"
#include "support/ByteHelpers.h"
#include "support/FieldNotation.h"

namespace quelmar {
namespace {

struct Golden {
  const char* file;
  int slot;
};

// Extraction writes the golden bytes, and reading them gives the built-in race with the notes
// every extracted race carries.
TEST(RaceGoldenTest, BuiltinRacesMatchTheirHandWrittenFiles) {
  for (const Golden& g :
       {Golden{"clovek.race.fields", Human}, Golden{"kroll.race.fields", Kroll}}) {
    SCOPED_TRACE(g.file);
    const std::string golden = fixtures::GoldenFile(g.file);
    RaceTable table;
    const RaceRules& builtin = table[g.slot];
    EXPECT_EQ(BytesOrFail(ExtractRace(table, g.slot, builtin.name)), golden);

    ByteReader reader(golden);
    RaceRules read;
    ASSERT_TRUE(ReadRaceBody(reader, read).ok());
    EXPECT_EQ(reader.remaining(), 0u);
    RaceRules expected = builtin;
    expected.notes = std::string(kBuiltinRaceNotes);
    EXPECT_EQ(read, expected);
  }
}

}  // namespace
}  // namespace quelmar
