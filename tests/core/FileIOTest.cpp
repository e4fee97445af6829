/*
 * Checks whole-file reading and atomic replacement on real files in a folder made fresh for each
 * test. The writing tests compare the result code, the bytes on disk and the folder's listing,
 * because a save must leave no temporary file behind whether it succeeds or fails.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/FileIO.h"
#include "support/TestFiles.h"

namespace quelmar {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class FileIOTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = quelmar::fixtures::FreshTestFolder(); }
  void TearDown() override {
    // TearDown runs even when SetUp failed, and then there is no folder to remove.
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  void Put(const fs::path& path, const std::string& bytes) {
    quelmar::fixtures::WriteBytes(path, bytes);
  }
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      names.insert(fixtures::U8(entry.path().filename()));
    return names;
  }

  fs::path dir_;
  // The s suffix keeps the bytes from the zero on: 13 in all, where a plain C string would end
  // after 11.
  const std::string old_ = "old content\0\xFF"s;
};

TEST_F(FileIOTest, ReadsEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  Put(dir_ / "a.race", all);
  EXPECT_EQ(ReadFileBytes(dir_ / "a.race"), all);
  Put(dir_ / "empty.race", "");
  EXPECT_EQ(ReadFileBytes(dir_ / "empty.race"), "");
}

TEST_F(FileIOTest, ReadingWhatIsNoFileGivesNone) {
  EXPECT_EQ(ReadFileBytes(dir_ / "missing.race"), std::nullopt);
  EXPECT_EQ(ReadFileBytes(dir_), std::nullopt);
}

// The new file takes the old one's place, so the attributes marked here survive only if the save
// carries them over.
TEST_F(FileIOTest, ReplacesTheTargetAndKeepsItsMode) {
  const fs::path target = dir_ / "hero.hero";
  Put(target, old_);
  fixtures::MarkKeptAttributes(target);
  const std::string fresh = "new\0content"s;

  EXPECT_EQ(WriteFileAtomically(target, fresh), WriteResult::Ok);

  EXPECT_EQ(ReadFileBytes(target), fresh);
  EXPECT_TRUE(fixtures::HasKeptAttributes(target));
  EXPECT_EQ(Entries(), std::set<std::string>{"hero.hero"});
}

TEST_F(FileIOTest, CreatesANewTarget) {
  const std::string big(300000, '\x9A');
  EXPECT_EQ(WriteFileAtomically(dir_ / "new.class", big), WriteResult::Ok);
  EXPECT_EQ(ReadFileBytes(dir_ / "new.class"), big);
  EXPECT_EQ(Entries(), std::set<std::string>{"new.class"});
}

// The parent of the target is a file, so the save fails at its first step, before anything is
// replaced.
TEST_F(FileIOTest, ATargetBelowAFileCannotBeCreated) {
  Put(dir_ / "hero.hero", old_);
  EXPECT_EQ(WriteFileAtomically(dir_ / "hero.hero" / "x.hero", "bytes"),
            WriteResult::CannotCreateTemporary);
  EXPECT_EQ(ReadFileBytes(dir_ / "hero.hero"), old_);
  EXPECT_EQ(Entries(), std::set<std::string>{"hero.hero"});
}

// Here the temporary can be made and only the final rename fails, so the listing also proves that
// it was removed again.
TEST_F(FileIOTest, ATargetThatIsAFolderIsNotReplaced) {
  fs::create_directory(dir_ / "hero.hero");
  Put(dir_ / "hero.hero" / "inside", old_);
  EXPECT_EQ(WriteFileAtomically(dir_ / "hero.hero", "bytes"), WriteResult::RenameFailed);
  EXPECT_EQ(ReadFileBytes(dir_ / "hero.hero" / "inside"), old_);
  EXPECT_EQ(Entries(), std::set<std::string>{"hero.hero"});
}

}  // namespace
}  // namespace quelmar
