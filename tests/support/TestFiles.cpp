/*
 * Prepares the files that tests work on: a folder per test, raw bytes in and out, and files of
 * special kinds, attributes or sizes. The folder comes first, since the other helpers take paths
 * and do not create parent folders. Many of the system calls are checked with GoogleTest macros,
 * so a setup step that fails marks the running test as failed instead of returning an error.
 */
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace quelmar::fixtures {

namespace fs = std::filesystem;

fs::path FreshTestFolder(std::string_view tag) {
  const char* root = std::getenv("QUELMAR_TEST_TMP");
  // An empty value counts as unset; taken as a path, it would put the folder relative to the
  // working directory.
  fs::path folder = (root != nullptr && *root != '\0') ? fs::path(root) : fs::temp_directory_path();
  // The pointer is null when no test is running, and a fixed folder name then takes the place of
  // suite and test.
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    folder /= std::string(info->test_suite_name());
    folder /= std::string(info->name());
  } else {
    folder /= "quelmar-tests";
  }
  if (!tag.empty()) folder /= std::string(tag);
  // Emptied, not removed: it may be the working folder, which Windows does not let go.
  std::error_code missing;
  // If the folder does not exist yet, the error code keeps the iterator from throwing and the loop
  // runs zero times; the folder is created right after.
  for (const auto& entry : fs::directory_iterator(folder, missing)) fs::remove_all(entry.path());
  fs::create_directories(folder);
  return folder;
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The char8_t string tells the path that its text is UTF-8; plain char would go by the system's
// narrow encoding.
fs::path U8Path(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string U8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::vector<fs::path> NoDiskFiles(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> paths;
  const fs::path directory = folder / U8Path("priečinok." + extension);
  fs::create_directory(directory);
  paths.push_back(directory);
#ifdef _WIN32
  paths.push_back("NUL");
  // Each call its own pipe; the servers live as long as the test program.
  static int made = 0;
  const std::wstring pipe = L"\\\\.\\pipe\\quelmar-" + std::to_wstring(::GetCurrentProcessId()) +
                            L"-" + std::to_wstring(++made) + L"." +
                            std::wstring(extension.begin(), extension.end());
  const HANDLE server = ::CreateNamedPipeW(pipe.c_str(), PIPE_ACCESS_OUTBOUND,
                                           PIPE_TYPE_BYTE | PIPE_NOWAIT, 4, 0, 0, 0, nullptr);
  EXPECT_NE(server, INVALID_HANDLE_VALUE) << "named pipe";
  paths.push_back(fs::path(pipe));
#else
  const fs::path fifo = folder / U8Path("rúra." + extension);
  // mkfifo and create_symlink both fail on a name already taken, so a folder can serve one call
  // per extension.
  EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << fifo;
  paths.push_back(fifo);
  const fs::path zeros = folder / ("nuly." + extension);
  fs::create_symlink("/dev/zero", zeros);
  paths.push_back(zeros);
  paths.push_back("/dev/null");
#endif
  return paths;
}

// A failed ASSERT returns from this function alone; the calling test goes on unless it checks for
// fatal failures.
void MarkKeptAttributes(const fs::path& path) {
#ifdef _WIN32
  ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN)) << path;
#else
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0) << path;
#endif
}

bool HasKeptAttributes(const fs::path& path) {
#ifdef _WIN32
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
#else
  struct stat info;
  // The mask drops the file type bits, so a regular file's 0100640 compares equal to 0640.
  return ::stat(path.c_str(), &info) == 0 && (info.st_mode & 07777) == 0640;
#endif
}

void SetReadOnly(const fs::path& path, bool readOnly) {
#ifdef _WIN32
  // This replaces the whole attribute set, so a hidden mark given earlier is lost.
  ASSERT_TRUE(::SetFileAttributesW(path.c_str(), readOnly ? FILE_ATTRIBUTE_READONLY
                                                          : FILE_ATTRIBUTE_NORMAL))
      << path;
#else
  ASSERT_EQ(::chmod(path.c_str(), readOnly ? 0444 : 0644), 0) << path;
#endif
}

bool IsReadOnly(const fs::path& path) {
#ifdef _WIN32
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
#else
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && (info.st_mode & 07777) == 0444;
#endif
}

#ifdef _WIN32
fs::path ShortPathName(const fs::path& path) {
  std::wstring name(MAX_PATH, L'\0');
  const DWORD length =
      ::GetShortPathNameW(path.c_str(), name.data(), static_cast<DWORD>(name.size()));
  EXPECT_TRUE(length > 0 && length < name.size()) << path;
  // On success the length leaves out the terminator; a buffer too small yields the size needed,
  // and an error yields 0. Both of the latter end in an empty path.
  name.resize(length < name.size() ? length : 0);
  return fs::path(name);
}
#endif

void Resize(const fs::path& path, std::uintmax_t size) {
  std::error_code error;
  fs::resize_file(path, size, error);
  ASSERT_FALSE(error) << path << ": " << error.message();
}

}  // namespace quelmar::fixtures
