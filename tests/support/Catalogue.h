#pragma once
// A language's real catalogue, as the build compiles it (build/po/<language>.mo), installed as
// the lookup of every _() while the object lives; so a test sees a text as the program shows it
// in that language. Header-only; a test that includes it needs the target `catalogues` built.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "i18n/Translate.h"

namespace quelmar::fixtures {

class Catalogue {
 public:
  // "sk" installs none: the sources' own texts show.
  explicit Catalogue(const std::string& language) {
    if (language != "sk") Read(std::string(QUELMAR_BUILD_DIR) + "/po/" + language + ".mo");
    previous_ = i18n::SetLookup(
        [this](std::string_view context, std::string_view source) -> const std::string* {
          std::string key(source);
          if (!context.empty()) key = std::string(context) + '\x04' + key;
          const auto found = entries_.find(key);
          return found == entries_.end() ? nullptr : &found->second;
        });
  }
  ~Catalogue() { i18n::SetLookup(std::move(previous_)); }
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

 private:
  // The GNU .mo layout: a count, then two tables of (length, offset) for the originals and the
  // translations, in the writer's byte order, which the magic number tells.
  void Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    bool swapped = false;
    auto word = [&bytes, &swapped](std::size_t at) -> std::uint32_t {
      if (at + 4 > bytes.size()) return 0;
      std::uint32_t value = 0;
      for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + (swapped ? 3 - i : i)]);
        value |= std::uint32_t{byte} << (8 * i);
      }
      return value;
    };
    if (word(0) != 0x950412de) swapped = true;
    ASSERT_EQ(word(0), 0x950412deu) << "no catalogue at " << path;
    const std::uint32_t count = word(8), originals = word(12), translations = word(16);
    auto text = [&](std::uint32_t table, std::uint32_t i) {
      const std::uint32_t length = word(table + 8 * i), offset = word(table + 8 * i + 4);
      return offset + length <= bytes.size() ? bytes.substr(offset, length) : std::string();
    };
    for (std::uint32_t i = 0; i < count; ++i) {
      std::string source = text(originals, i);
      if (!source.empty()) entries_[std::move(source)] = text(translations, i);
    }
    ASSERT_GT(entries_.size(), 0u) << path;
  }

  std::map<std::string, std::string, std::less<>> entries_;
  i18n::Lookup previous_;
};

}  // namespace quelmar::fixtures
