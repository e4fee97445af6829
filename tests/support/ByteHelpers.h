#pragma once
// Reading and patching little-endian integers in file fixtures, and extracted bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "core/ByteIO.h"

namespace quelmar {

inline std::string Ints(std::initializer_list<std::int32_t> values) {
  ByteWriter writer;
  for (const std::int32_t value : values) writer.Int32(value);
  return writer.bytes();
}

inline std::int32_t IntAt(const std::string& bytes, std::size_t offset) {
  ByteReader reader(std::string_view(bytes).substr(offset, 4));
  return reader.Int32();
}

inline void PutInt(std::string& bytes, std::size_t offset, std::int32_t value) {
  bytes.replace(offset, 4, Ints({value}));
}

// The bytes of an extraction; a refused text fails the test.
inline std::string BytesOrFail(std::variant<std::string, UnencodableText> result) {
  if (const auto* error = std::get_if<UnencodableText>(&result)) {
    ADD_FAILURE() << "extraction refused " << error->text;
    return {};
  }
  return std::get<std::string>(std::move(result));
}

}  // namespace quelmar
