#include "names/NameDatabase.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>

#include "core/Cp1250.h"
#include "core/FileIO.h"

namespace quelmar {
namespace {

// Longer words after a "%" are never a tag.
constexpr std::size_t kMaxTagLength = 7;
constexpr char kSectionMark = '%';
constexpr char kDroppedByte = '\xFF';

bool IsWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A file as a text-mode read gives it: every CR LF pair becomes one line feed.
std::string AsText(std::string_view raw) {
  std::string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // Only a carriage return right before a line feed is dropped; a lone one stays and counts as a
    // character of a name.
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    text += raw[i];
  }
  return text;
}

// The body of the first section with `tag`; empty when there is none.
std::string_view FindSection(std::string_view text, std::string_view tag) {
  std::size_t pos = 0;
  while ((pos = text.find(kSectionMark, pos)) != std::string_view::npos) {
    ++pos;
    while (pos < text.size() && IsWhitespace(text[pos])) ++pos;
    std::size_t wordEnd = pos;
    while (wordEnd < text.size() && !IsWhitespace(text[wordEnd])) ++wordEnd;
    std::string_view word = text.substr(pos, wordEnd - pos);
    pos = wordEnd;
    // The whole word has to match, so "%MUZI" does not open the section "MUZ", while "% MUZ" does,
    // since whitespace after the mark was skipped.
    if (word.size() <= kMaxTagLength && word == tag) {
      // The next mark ends the body whatever word follows it, so a name cannot contain one.
      std::size_t bodyEnd = text.find(kSectionMark, pos);
      if (bodyEnd == std::string_view::npos) bodyEnd = text.size();
      return text.substr(pos, bodyEnd - pos);
    }
  }
  return {};
}

bool IsLineBreakOrTab(char c) {
  return c == '\n' || c == '\t';
}

// The bytes a name keeps of its text: no line break, no tab, no byte the reader drops.
std::string KeptName(std::string_view text) {
  std::string name;
  for (char c : text) {
    if (!IsLineBreakOrTab(c) && c != kDroppedByte) name += c;
  }
  return name;
}

}  // namespace

// Counts separators and adds one: "Adam,Eva" gives 2 names with a longest of 4, and "Adam,Eva,"
// gives 3, the last one empty. An empty section gives 1 and 0, just as a missing one does.
NameCount CountNamesIn(std::string_view fileBytes, char separator, std::string_view tag) {
  const std::string text = AsText(fileBytes);
  std::string_view body = FindSection(text, tag);
  NameCount result{1, 0};
  int length = 0;
  for (char c : body) {
    if (c == separator) {
      result.longest = std::max(result.longest, length);
      length = 0;
      ++result.count;
    } else if (!IsLineBreakOrTab(c)) {
      ++length;
    }
  }
  // No separator follows the last name, so its length is compared here.
  result.longest = std::max(result.longest, length);
  return result;
}

std::string ReadNameIn(std::string_view fileBytes, int number, char separator,
                       std::string_view tag) {
  const std::string text = AsText(fileBytes);
  std::string_view body = FindSection(text, tag);
  std::size_t pos = 0;
  for (int skipped = 0; skipped < number - 1 && pos < body.size(); ++pos) {
    if (body[pos] == separator) ++skipped;
  }
  const std::string_view rest = body.substr(pos);
  return Cp1250ToUtf8(KeptName(rest.substr(0, rest.find(separator))));
}

namespace {

// A database file read forward in pieces: a draw reads the part of the file up to the names it
// may draw, not the whole.
class Scanner {
 public:
  explicit Scanner(const OpenedFile& file) : file_(file) {}

  // The byte at the position, or -1 at the end of the file.
  int Peek() {
    if (!Fill()) return -1;
    return static_cast<unsigned char>(bytes_[at_]);
  }
  void Skip() { ++at_; }
  // What is read and not yet passed; empty at the end of the file.
  std::string_view Available() {
    Fill();
    return std::string_view(bytes_.data() + at_, size_ - at_);
  }
  void Advance(std::size_t count) { at_ += count; }
  std::uint64_t offset() const { return start_ + at_; }
  bool failed() const { return failed_; }

  // To the next `c` at or after the position; false when there is none.
  bool SkipTo(char c) {
    while (Fill()) {
      const void* found = std::memchr(bytes_.data() + at_, c, size_ - at_);
      if (found) {
        at_ = static_cast<std::size_t>(static_cast<const char*>(found) - bytes_.data());
        return true;
      }
      at_ = size_;
    }
    return false;
  }

 private:
  static constexpr std::size_t kPieceBytes = std::size_t{128} << 10;

  // Makes the byte at the position readable; false at the end or on a read error.
  bool Fill() {
    if (at_ < size_) return true;
    if (failed_ || start_ + size_ >= file_.size()) return false;
    start_ += size_;
    at_ = 0;
    bytes_.resize(kPieceBytes);
    const std::optional<std::size_t> read = file_.ReadAt(start_, bytes_.data(), kPieceBytes);
    size_ = read.value_or(0);
    failed_ = !read;
    return size_ > 0;
  }

  const OpenedFile& file_;
  std::string bytes_;
  std::size_t size_ = 0;     // of bytes_, what the last read gave
  std::uint64_t start_ = 0;  // the file offset of bytes_[0]
  std::size_t at_ = 0;
  bool failed_ = false;
};

// A name's length as CountNamesIn counts it, and the bytes it keeps as read.
struct NameSize {
  int length = 0;
  std::size_t kept = 0;
};
NameSize SizeOf(std::string_view raw) {
  const std::string text = AsText(raw);
  const auto length =
      std::count_if(text.begin(), text.end(), [](char c) { return !IsLineBreakOrTab(c); });
  return {static_cast<int>(length), KeptName(text).size()};
}

// The positions in `run` of each name's end, a separator or a section mark, in order, while
// `visit(position)` returns true; eight bytes at a time, as names are short.
template <typename Visit>
std::size_t ForEachNameEnd(std::string_view run, Visit&& visit) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7Fu;
  // 0x80 in each byte of `word` that equals `c`, nothing elsewhere.
  auto bytesEqual = [](std::uint64_t word, char c) {
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
    return ~(((x & kLow) + kLow) | x | kLow);
  };
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= run.size(); i += 8) {
      std::uint64_t word;
      std::memcpy(&word, run.data() + i, 8);
      for (std::uint64_t ends = bytesEqual(word, kNameSeparator) | bytesEqual(word, kSectionMark);
           ends; ends &= ends - 1) {
        const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(ends)) / 8;
        if (!visit(at)) return at;
      }
    }
  }
  for (; i < run.size(); ++i) {
    if ((run[i] == kNameSeparator || run[i] == kSectionMark) && !visit(i)) return i;
  }
  return run.size();
}

// Where in the file the names of a section that can be drawn lie. One draw takes one of
// Random::kDrawValues values, so only that many of the names are ever drawn: the rest of a
// larger section is never read.
struct SectionIndex {
  struct Range {
    std::uint32_t start, end;  // the name's bytes in the file, as they are there
  };
  std::vector<Range> names;  // the names that fit, in file order, at most kDrawValues
  bool anyLetter = false;    // whether one of them has a length above 0
  bool readFailed = false;
};

// The first section with `tag`, as FindSection finds it in the text, on the file's bytes:
// CR LF differs from a line feed only in blanks, which no tag holds.
SectionIndex IndexSection(const OpenedFile& file, std::string_view tag, std::size_t maxBytes) {
  SectionIndex index;
  Scanner in(file);
  bool found = false;
  while (!found && in.SkipTo(kSectionMark)) {
    in.Skip();
    while (in.Peek() >= 0 && IsWhitespace(static_cast<char>(in.Peek()))) in.Skip();
    std::string word;
    for (int c; (c = in.Peek()) >= 0 && !IsWhitespace(static_cast<char>(c)); in.Skip()) {
      if (word.size() <= kMaxTagLength) word += static_cast<char>(c);
    }
    found = word.size() <= kMaxTagLength && word == tag;
  }
  index.readFailed = in.failed();
  if (!found) return index;

  // Only a name longer in the file than the limit can be beyond it, and the first names tell
  // whether there is a letter at all: only those are read again to be counted.
  std::string raw;
  auto sizeOf = [&](std::uint64_t start, std::uint64_t end) {
    std::optional<std::size_t> read;
    raw.resize(static_cast<std::size_t>(end - start));
    read = file.ReadAt(start, raw.data(), raw.size());
    index.readFailed = index.readFailed || !read;
    return SizeOf(std::string_view(raw).substr(0, read.value_or(0)));
  };
  std::uint64_t start = in.offset();
  // False once a draw can reach no further name.
  auto nameEnds = [&](std::uint64_t end) {
    const bool checked = end - start > maxBytes || !index.anyLetter;
    const NameSize size = checked ? sizeOf(start, end) : NameSize{1, 0};
    if (size.kept <= maxBytes) {
      index.names.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end)});
      index.anyLetter = index.anyLetter || size.length > 0;
    }
    start = end + 1;
    return index.names.size() < static_cast<std::size_t>(Random::kDrawValues) || !index.anyLetter;
  };
  for (bool more = true; more;) {
    const std::string_view run = in.Available();
    const std::uint64_t at = in.offset();
    if (run.empty()) {
      nameEnds(at);
      break;
    }
    const std::size_t stop = ForEachNameEnd(run, [&](std::size_t i) {
      more = nameEnds(at + i) && run[i] == kNameSeparator;
      return more;
    });
    in.Advance(stop);
  }
  index.readFailed = index.readFailed || in.failed();
  return index;
}

// The indexes of the files drawn from, while each is the same size with the same time of
// change: each draw but the first after a change reads the one name it draws.
struct IndexedFile {
  std::string path;
  std::uint64_t size = 0;
  std::int64_t changed = 0;
  std::size_t maxBytes = 0;
  std::vector<std::pair<std::string, SectionIndex>> sections;
};
constexpr std::size_t kIndexedFiles = 4;
std::mutex indexesMutex;
std::vector<IndexedFile> indexes;  // the last used first

const SectionIndex& IndexFor(const std::string& path, const OpenedFile& file, std::string_view tag,
                             std::size_t maxBytes) {
  auto it = std::find_if(indexes.begin(), indexes.end(),
                         [&](const IndexedFile& f) { return f.path == path; });
  if (it != indexes.end() &&
      (it->size != file.size() || it->changed != file.changed() || it->maxBytes != maxBytes)) {
    indexes.erase(it);
    it = indexes.end();
  }
  if (it == indexes.end()) {
    if (indexes.size() >= kIndexedFiles) indexes.pop_back();
    indexes.insert(indexes.begin(), IndexedFile{path, file.size(), file.changed(), maxBytes, {}});
  } else {
    std::rotate(indexes.begin(), it, it + 1);
  }
  IndexedFile& entry = indexes.front();
  for (auto& [sectionTag, section] : entry.sections) {
    if (sectionTag == tag) return section;
  }
  entry.sections.emplace_back(std::string(tag), IndexSection(file, tag, maxBytes));
  return entry.sections.back().second;
}

}  // namespace

std::optional<std::string> DrawName(const std::string& path, std::string_view tag, Random& random,
                                    std::size_t maxBytes) {
  const std::optional<OpenedFile> file = OpenedFile::Open(PathFromUtf8(path));
  if (!file || file->size() > kMaxReadBytes) return std::nullopt;
  std::lock_guard lock(indexesMutex);
  const SectionIndex& index = IndexFor(path, *file, tag, maxBytes);
  if (index.readFailed) {
    indexes.erase(indexes.begin());
    return std::nullopt;
  }
  // A name the hero file could not hold is never offered.
  if (index.names.empty() || !index.anyLetter) return std::nullopt;
  const SectionIndex::Range range = index.names[static_cast<std::size_t>(
      random.RandomBelow(static_cast<int>(index.names.size())))];
  std::string raw(range.end - range.start, '\0');
  if (!file->ReadAt(range.start, raw.data(), raw.size())) return std::nullopt;
  return Cp1250ToUtf8(KeptName(AsText(raw)));
}

void ForgetNameIndexes() {
  std::lock_guard lock(indexesMutex);
  indexes.clear();
}

}  // namespace quelmar
