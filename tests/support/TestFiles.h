#pragma once
// The one rule for where tests put their files, and plain byte I/O for fixtures.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

namespace quelmar::fixtures {

// UTF-8 text as a path and back, as the program converts them; a plain std::string would be
// taken in the ANSI code page on Windows.
std::filesystem::path U8Path(std::string_view utf8);
std::string U8(const std::filesystem::path& path);

// Names that are no disk file, made in `folder` where the system makes such things there: on
// Linux a FIFO no one writes to, a link to /dev/zero, a folder and /dev/null; on Windows a
// folder, the NUL device and a named pipe whose server never writes.
std::vector<std::filesystem::path> NoDiskFiles(const std::filesystem::path& folder,
                                               const std::string& extension);

// Gives a file what a replace must carry over (permission bits 0640 on Linux, the hidden
// attribute on Windows), and tells whether it still has it.
void MarkKeptAttributes(const std::filesystem::path& path);
bool HasKeptAttributes(const std::filesystem::path& path);

// Makes a file read-only as its user would (permission bits 0444 on Linux, the read-only
// attribute on Windows) or writable again (0644, no attribute), and tells which it is.
void SetReadOnly(const std::filesystem::path& path, bool readOnly);
bool IsReadOnly(const std::filesystem::path& path);

#ifdef _WIN32
// The short 8.3 form of an existing file's path, as Windows (or Wine) makes it.
std::filesystem::path ShortPathName(const std::filesystem::path& path);
#endif

// Grows a file to `size` bytes without writing them (a hole where the system has them).
void Resize(const std::filesystem::path& path, std::uintmax_t size);

// A size far above every reader's limit for a file made by Resize: 64 GiB of holes where the
// file system keeps them, 64 MiB under Windows, where Wine writes out every byte.
#ifdef _WIN32
inline constexpr std::uintmax_t kFarTooLargeFile = std::uintmax_t{1} << 26;
#else
inline constexpr std::uintmax_t kFarTooLargeFile = std::uintmax_t{1} << 36;
#endif

}  // namespace quelmar::fixtures
