#pragma once
// What the fuzz targets share: a failed property check ends the run as a sanitizer report
// does, so libFuzzer keeps the input, and the choices a target takes from its input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)

namespace quelmar::fuzz {

// Small numbers drawn from the bytes left over after the file bodies; zeros once they run out,
// so every input means something.
class Choices {
 public:
  explicit Choices(std::string_view bytes) : bytes_(bytes) {}
  // 0 to count - 1.
  int Below(int count) {
    if (count <= 1) return 0;
    const auto byte = position_ < bytes_.size() ? static_cast<unsigned char>(bytes_[position_]) : 0;
    ++position_;
    return byte % count;
  }
  bool Flag() { return Below(2) == 1; }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

inline std::string_view AsBytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace quelmar::fuzz
