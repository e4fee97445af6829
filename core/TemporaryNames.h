#pragma once
// The names of a save's temporary files, the same on every system, so that a sweep on one
// finds what a crash on the other left: "." + the start of the target's name + "~" + a hash of
// the whole name + "." + a random suffix. Short enough for any name the folder allows,
// recognisable as that target's, and still telling a person whose they are. For the system's
// file calls only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quelmar::temporary_names {

// The name up to its suffix, for a folder whose names may be `nameMax` bytes long.
std::string Stem(const std::string& name, std::size_t nameMax);
// Whether a folder entry is a temporary of the target of this stem.
bool IsOf(std::string_view entry, std::string_view stem);
// A suffix of letters and digits from what the system gives (the time, the process); a counter
// makes each of one process differ, and O_EXCL or CREATE_NEW catches the rare collision.
std::string Suffix(std::uint64_t entropy);

}  // namespace quelmar::temporary_names
