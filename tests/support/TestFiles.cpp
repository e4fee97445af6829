#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace quelmar::fixtures {

namespace fs = std::filesystem;

fs::path FreshTestFolder(std::string_view tag) {
  const char* root = std::getenv("QUELMAR_TEST_TMP");
  fs::path folder = (root != nullptr && *root != '\0') ? fs::path(root) : fs::temp_directory_path();
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    folder /= std::string(info->test_suite_name());
    folder /= std::string(info->name());
  } else {
    folder /= "quelmar-tests";
  }
  if (!tag.empty()) folder /= std::string(tag);
  fs::remove_all(folder);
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

}  // namespace quelmar::fixtures
