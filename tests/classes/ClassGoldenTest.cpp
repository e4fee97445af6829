#include <gtest/gtest.h>

#include <string>

#include "classes/ClassFile.h"
#include "support/ByteHelpers.h"
#include "support/FieldNotation.h"

namespace quelmar {
namespace {

// A class without magic energy ends with the notes right after the flag 0.
TEST(ClassGoldenTest, WarriorMatchesItsHandWrittenFile) {
  const std::string golden = fixtures::GoldenFile("valecnik.class.fields");
  ASSERT_EQ(golden.size(), 276u);
  ClassTable table;
  EXPECT_EQ(BytesOrFail(ExtractClass(table, Warrior, table[Warrior].name)), golden);

  ByteReader reader(golden);
  ClassRules read;
  ASSERT_TRUE(ReadClassBody(reader, read).ok());
  EXPECT_EQ(reader.remaining(), 0u);
  ClassRules expected = table[Warrior];
  expected.notes = std::string(kBuiltinClassNotes);
  EXPECT_EQ(read, expected);
}

}  // namespace
}  // namespace quelmar
