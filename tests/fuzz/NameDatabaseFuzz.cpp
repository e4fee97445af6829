// Any bytes as a name database. Every name read lies within the longest length counted and
// holds none of the characters that end a name; written out again as a plain database of the
// two sections, the names read back the same and count the same.

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/Cp1250.h"
#include "names/NameDatabase.h"

using namespace quelmar;

namespace {

// Inputs are small; a section of more names is only checked this far.
constexpr int kNamesChecked = 16;

struct Section {
  NameCount count;
  std::vector<std::string> names;  // Windows-1250, as the file would hold them
};

Section ReadSection(std::string_view bytes, std::string_view tag) {
  Section section{CountNamesIn(bytes, kNameSeparator, tag), {}};
  FUZZ_CHECK(section.count.count >= 1);
  const int checked = std::min(section.count.count, kNamesChecked);
  for (int number = 1; number <= checked; ++number) {
    const std::optional<std::string> name =
        Utf8ToCp1250(ReadNameIn(bytes, number, kNameSeparator, tag));
    FUZZ_CHECK(name.has_value());
    FUZZ_CHECK(static_cast<int>(name->size()) <= section.count.longest);
    FUZZ_CHECK(name->find_first_of(",%\n\t\xFF") == std::string::npos);
    section.names.push_back(*name);
  }
  return section;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) list += (i ? "," : "") + names[i];
  return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsBytes(data, size);
  const Section male = ReadSection(input, kMaleNamesTag);
  const Section female = ReadSection(input, kFemaleNamesTag);

  // A tab after the tag is no part of the first name, and the next "%" ends a section.
  const std::string plain = "%" + std::string(kMaleNamesTag) + "\t" + Joined(male.names) + "%" +
                            std::string(kFemaleNamesTag) + "\t" + Joined(female.names);
  for (const Section* section : {&male, &female}) {
    const std::string_view tag = section == &male ? kMaleNamesTag : kFemaleNamesTag;
    const Section again = ReadSection(plain, tag);
    if (section->count.count <= kNamesChecked) {
      FUZZ_CHECK(again.count.count == section->count.count);
    }
    FUZZ_CHECK(again.names == section->names);
  }
  return 0;
}
