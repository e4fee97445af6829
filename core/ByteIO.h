#pragma once
// Reader and writer of the fields that the .race, .class and .hero files are built from:
// signed 32-bit little-endian integers, length-prefixed Windows-1250 texts and the 16-byte
// version field. Both work in memory; the file itself goes through core/FileIO.h.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace quelmar {

inline constexpr std::size_t kVersionFieldSize = 16;
// The longest text any field may hold, in bytes; fields of names allow far less.
inline constexpr std::size_t kMaxTextBytes = std::size_t{1} << 20;

// A version field as read.
struct VersionInfo {
  std::string text;      // UTF-8; the field's bytes up to the first zero byte
  std::string raw;       // the field's bytes exactly as stored (fewer than 16 if the input ended)
  bool matches = false;  // the field holds the program's version text
};

// How reading one file body (a race, a class, a hero) went.
struct BodyReadResult {
  enum class Status {
    Ok,
    WrongVersion,  // versionText holds the version text found
    Damaged,       // the body ends early or holds an impossible length, code or index
  };
  BodyReadResult(Status status = Status::Ok, std::string versionText = {})
      : status(status), versionText(std::move(versionText)) {}

  Status status = Status::Ok;
  std::string versionText;  // UTF-8, at most 16 characters
  // A file that embeds bodies of other kinds (a hero file with its race and class) names the
  // body whose version was wrong by the extension of that body's own files ("race", "class"),
  // so the user reads that body's message; empty when the version of the file itself was wrong.
  std::string_view embeddedExtension;

  bool ok() const { return status == Status::Ok; }
};

// A text that no file can hold: it has no Windows-1250 form, or it is longer than its field
// allows (tooLong). No bytes exist then.
struct UnencodableText {
  std::string text;  // UTF-8, as given
  bool tooLong = false;
};

// The values a field of a file may hold, both ends included.
struct FieldBounds {
  std::int32_t min;
  std::int32_t max;
  constexpr bool Holds(std::int64_t value) const { return min <= value && value <= max; }
};

class ByteWriter {
 public:
  void Int32(std::int32_t value);
  // Takes UTF-8. A text without a Windows-1250 form, or one whose form is longer than
  // maxBytes, writes nothing and makes the writer fail; the caller is then expected to write no
  // file at all.
  void Text(std::string_view text, std::size_t maxBytes = kMaxTextBytes);
  void VersionField();

  bool ok() const { return !failure_.has_value(); }
  // The first text that could not be written, and why.
  const std::optional<UnencodableText>& failure() const { return failure_; }
  std::optional<std::string> failedText() const {
    return failure_ ? std::optional<std::string>(failure_->text) : std::nullopt;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::optional<UnencodableText> failure_;
};

// Reads fields from the whole input in order. The first failure (the input ends, a negative
// text length, a length beyond the end) sticks: the failing read and every later one yield 0
// or an empty text and leave the position where it was, so a parser can read a whole body and
// check ok() once. Parsers of embedded bodies take the reader by reference and go on from its
// position.
class ByteReader {
 public:
  // The reader only views the input; keep the bytes alive while reading.
  explicit ByteReader(std::string_view input) : input_(input) {}
  // Rejects a temporary string at compile time; it would be gone before the first read.
  template <typename T>
  ByteReader(T&&) requires std::same_as<std::remove_cv_t<T>, std::string>
  = delete;

  std::int32_t Int32();
  // A value outside `bounds` fails the reader like a short read.
  std::int32_t Int32(FieldBounds bounds);
  // UTF-8. A stored length above maxBytes fails the reader before any byte is taken.
  std::string Text(std::size_t maxBytes = kMaxTextBytes);
  VersionInfo VersionField();

  // Lets a parser reject a value it has read (an index out of range, say) the same way.
  void Fail() { ok_ = false; }

  bool ok() const { return ok_; }
  std::size_t position() const { return position_; }
  std::size_t remaining() const { return input_.size() - position_; }

 private:
  std::string_view input_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

}  // namespace quelmar
