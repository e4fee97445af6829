/*
 * Turns integers, texts and the version field into stored bytes and back. Text stores and reads
 * its length through Int32, so both directions share one byte order. In the reader all reads share
 * ok_: once it is false they return without moving position_.
 */
#include "core/ByteIO.h"

#include <algorithm>
#include <limits>

#include "core/Cp1250.h"
#include "core/Vocabulary.h"

namespace quelmar {

void ByteWriter::Int32(std::int32_t value) {
  // Shifting an unsigned copy gives the same bytes on any host: 258 becomes 02 01 00 00 and -1
  // becomes FF FF FF FF.
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes_ += static_cast<char>((bits >> shift) & 0xFF);
}

void ByteWriter::Text(std::string_view text, std::size_t maxBytes) {
  std::optional<std::string> encoded = Utf8ToCp1250(text);
  // The length is stored as a signed 32-bit number, so no maxBytes can raise the limit above that.
  const std::size_t limit =
      std::min(maxBytes, static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
  if (!encoded || encoded->size() > limit) {
    // Only the first failure is kept; has_value() is true when the text could be encoded but was
    // too long.
    if (!failure_) failure_ = UnencodableText{std::string(text), encoded.has_value()};
    return;
  }
  Int32(static_cast<std::int32_t>(encoded->size()));
  bytes_ += *encoded;
}

void ByteWriter::VersionField() {
  std::string field(kVersionFieldSize, '\0');
  field.replace(0, kVersionText.size(), kVersionText);
  bytes_ += field;
}

std::int32_t ByteReader::Int32() {
  if (!ok_ || remaining() < 4) {
    ok_ = false;
    return 0;
  }
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) {
    bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(input_[position_ + i]))
            << (8 * i);
  }
  position_ += 4;
  return static_cast<std::int32_t>(bits);
}

std::int32_t ByteReader::Int32(FieldBounds bounds) {
  const std::size_t start = position_;
  const std::int32_t value = Int32();
  if (!ok_ || !bounds.Holds(value)) {
    ok_ = false;
    // Int32 has already moved past the four bytes, so a value out of bounds needs the step back.
    position_ = start;
    return 0;
  }
  return value;
}

std::string ByteReader::Text(std::size_t maxBytes) {
  const std::size_t start = position_;
  const std::int32_t length = Int32();
  if (!ok_ || length < 0 || static_cast<std::size_t>(length) > remaining() ||
      static_cast<std::size_t>(length) > maxBytes) {
    ok_ = false;
    position_ = start;
    return {};
  }
  const std::string_view bytes = input_.substr(position_, static_cast<std::size_t>(length));
  position_ += bytes.size();
  return Cp1250ToUtf8(bytes);
}

VersionInfo ByteReader::VersionField() {
  VersionInfo info;
  if (!ok_) return info;
  info.raw = std::string(input_.substr(position_, kVersionFieldSize));
  if (info.raw.size() < kVersionFieldSize) {
    ok_ = false;
  } else {
    position_ += kVersionFieldSize;
  }
  // Without a zero byte find gives npos, and substr then takes the whole field.
  const std::string_view stored = std::string_view(info.raw).substr(0, info.raw.find('\0'));
  info.text = Cp1250ToUtf8(stored);
  // The program's title is plain ASCII, so its Windows-1250 form is itself.
  info.matches = ok_ && stored == kVersionText;
  return info;
}

}  // namespace quelmar
