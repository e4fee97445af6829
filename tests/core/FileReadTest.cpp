// Reading looks at a file before it reads it: only regular files, never blocking, and no more
// than the limit.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/FileIO.h"
#include "support/TestFiles.h"

namespace quelmar {
namespace {

namespace fs = std::filesystem;
using Status = FileRead::Status;

class FileReadTest : public ::testing::Test {
 protected:
  fs::path dir_ = fixtures::FreshTestFolder();
};

// A file of `size` bytes that takes no room: `head` and then a hole.
void MakeSparse(const fs::path& path, const std::string& head, std::uintmax_t size) {
  fixtures::WriteBytes(path, head);
  fixtures::Resize(path, size);
}

TEST_F(FileReadTest, FoldersFifosAndDevicesAreRefusedWithoutBlocking) {
  for (const fs::path& path : fixtures::NoDiskFiles(dir_, "class")) {
    SCOPED_TRACE(path);
    // No writer ever writes to the FIFO or pipe: a blocking read would wait here for ever.
    EXPECT_EQ(ReadRegularFile(path, 16).status, Status::NotRegularFile);
    EXPECT_EQ(ReadFileBytes(path), std::nullopt);
  }
  EXPECT_EQ(ReadRegularFile(dir_ / "missing.race").status, Status::CannotOpen);
}

TEST_F(FileReadTest, AFileOverTheLimitIsNotReadPastItsHead) {
  const struct {
    std::size_t size;
    Status status;
    std::size_t bytesRead;
  } cases[] = {{99, Status::Ok, 99}, {100, Status::Ok, 100}, {101, Status::TooLarge, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const fs::path path = dir_ / "a.race";
    fixtures::WriteBytes(path, std::string(c.size, 'x'));
    const FileRead read = ReadRegularFile(path, 16, 100);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.bytes, std::string(c.bytesRead, 'x'));
  }

  // Read whole, 64 GiB would take more memory than the machine has.
  const fs::path huge = dir_ / fixtures::U8Path("obrovský.race");
  const std::string head = "Quelmar v 1.4 + more";
  MakeSparse(huge, head, fixtures::kFarTooLargeFile);
  const FileRead read = ReadRegularFile(huge, 16);
  EXPECT_EQ(read.status, Status::TooLarge);
  EXPECT_EQ(read.bytes, head.substr(0, 16));
  EXPECT_EQ(ReadFileBytes(huge), std::nullopt);
  fs::remove(huge);  // a copy of the build folder would not keep the hole
}

TEST_F(FileReadTest, AFileAtTheLimitIsReadWhole) {
  const fs::path path = dir_ / fixtures::U8Path("plný.class");
  MakeSparse(path, "Quelmar", kMaxReadBytes);
  const std::optional<std::string> bytes = ReadFileBytes(path);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->size(), kMaxReadBytes);
  EXPECT_EQ(bytes->substr(0, 8), std::string("Quelmar\0", 8));
  fs::remove(path);
}

}  // namespace
}  // namespace quelmar
