/*
 * Builds two folders of name databases under the benchmarks' temporary folder: both get the
 * shipped files, and one also a large generated file. The first call of MillionNameFolders does
 * all the work, with WriteSection filling the male and then the female section; later calls return
 * the same paths.
 */
#include "NameFiles.h"

#include <filesystem>
#include <fstream>

namespace bench {
namespace {

namespace fs = std::filesystem;

// Windows-1250 syllables, so names run from 2 to 12 bytes as real ones do.
constexpr const char* kSyllables[] = {"Ka", "ro", "l\xED", "na", "Bo", "ris", "\x8Ato", "ef",
                                      "Mi", "ro", "sla", "va", "\x8E" "o", "fia", "Ad", "am"};
constexpr int kSyllableCount = sizeof kSyllables / sizeof kSyllables[0];

void WriteSection(std::ofstream& out, const char* tag, int salt) {
  out << tag << "\r\n";
  for (int i = 0; i < kMillionNamesPerSection; ++i) {
    // The unsigned product wraps, which is well defined, so each run writes the same names. With i
    // = 0 and salt 1, n is 1: two syllables, index 1 "ro", then 1 / 16 = 0 "Ka", giving "roKa".
    unsigned n = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt);
    const int syllables = 1 + static_cast<int>(n % 4);
    for (int s = 0; s < syllables; ++s, n /= kSyllableCount) out << kSyllables[n % kSyllableCount];
    out << (i % 10 == 9 ? ",\r\n" : ",");
  }
  out << "Posledn\xE1\r\n";
}

}  // namespace

const NameFolders& MillionNameFolders() {
  static const NameFolders folders = [] {
    const fs::path root = fs::path(QUELMAR_BENCH_TMP) / "names";
    NameFolders made{(root / "million").string(), (root / "shipped").string(), {}};
    for (const std::string& folder : {made.withMillion, made.withoutMillion}) {
      fs::create_directories(fs::path(folder) / "data");
      for (const char* shipped : {"slovenske.name", "vymyslene.name"}) {
        // Without overwrite_existing, a second run would throw on the copies left by the first.
        fs::copy_file(fs::path(QUELMAR_SOURCE_DIR) / "data" / shipped,
                      fs::path(folder) / "data" / shipped, fs::copy_options::overwrite_existing);
      }
    }
    // "milion" sorts before the shipped names: the database the program starts with.
    const fs::path file = fs::path(made.withMillion) / "data" / "milion.name";
    made.millionFile = file.string();
    std::ofstream out(file, std::ios::binary);
    WriteSection(out, "%MUZ", 1);
    WriteSection(out, "%ZENA", 2);
    return made;
  }();
  return folders;
}

}  // namespace bench
