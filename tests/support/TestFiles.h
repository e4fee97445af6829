#pragma once
// The one rule for where tests put their files, and plain byte I/O for fixtures.

#include <filesystem>
#include <string>
#include <string_view>

namespace quelmar::fixtures {

// An empty folder of its own for the running test: under $QUELMAR_TEST_TMP (set by ctest to
// the build folder) or the system temporary folder, named after the suite, the test and `tag`.
// Emptied when it exists, so a test starts from nothing and its files stay for a look after.
std::filesystem::path FreshTestFolder(std::string_view tag = "");

// Writes the bytes as they are: fixtures are Windows-1250 already.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
// The whole file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

}  // namespace quelmar::fixtures
