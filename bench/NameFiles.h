#pragma once
// A name database of a million names for the benchmarks, written once into the benchmarks'
// temporary folder.

#include <string>

namespace bench {

inline constexpr int kMillionNamesPerSection = 500000;

// The folder whose data/ holds the million names beside the shipped databases, listed first
// (so the program draws from it at start); the second folder's data/ holds only the shipped
// ones.
struct NameFolders {
  std::string withMillion;
  std::string withoutMillion;
  std::string millionFile;
};
const NameFolders& MillionNameFolders();

}  // namespace bench
