#pragma once
// Golden files of the formats spelled field by field (see tests/data/README.md), so tests check
// our readers and writers against bytes that neither of them produced.

#include <string>
#include <string_view>

namespace quelmar::fixtures {

// The bytes the notation spells; a malformed line fails the running test.
std::string BytesFromNotation(std::string_view notation);

// The bytes of tests/data/<name>.
std::string GoldenFile(std::string_view name);

}  // namespace quelmar::fixtures
