// The main of a fuzz target built without libFuzzer: runs every file of the folders and files
// given once. With --damage it also runs every prefix of each file and every one-byte change to
// 00, FF, or the byte with its lowest or highest bit flipped, as a damaged disk would give them.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

void Run(const std::string& bytes) {
  // A copy of its own, so a read past the end is caught by a sanitizer build.
  const std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
  LLVMFuzzerTestOneInput(input.data(), input.size());
}

std::size_t RunDamaged(std::string bytes) {
  std::size_t runs = 0;
  for (std::size_t length = 0; length < bytes.size(); ++length, ++runs) {
    Run(bytes.substr(0, length));
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char original = bytes[i];
    for (const char changed :
         {'\x00', '\xFF', static_cast<char>(original ^ 0x01), static_cast<char>(original ^ 0x80)}) {
      if (changed == original) continue;
      bytes[i] = changed;
      Run(bytes);
      ++runs;
    }
    bytes[i] = original;
  }
  return runs;
}

}  // namespace

int main(int argc, char** argv) {
  bool damage = false;
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--damage") {
      damage = true;
    } else if (fs::is_directory(argument)) {
      for (const auto& entry : fs::directory_iterator(argument)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
    } else {
      files.emplace_back(argument);
    }
  }
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::fprintf(stderr, "no inputs given\n");
    return 1;
  }
  std::size_t runs = 0;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", file.string().c_str());
      return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Run(bytes);
    ++runs;
    if (damage) runs += RunDamaged(bytes);
  }
  std::printf("%zu inputs from %zu files, no property broken\n", runs, files.size());
  return 0;
}
