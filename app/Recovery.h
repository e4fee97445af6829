#pragma once
// The recovery copy of an unsaved hero: the hero file as a save would write it and the path
// the hero belongs to, kept in the user's state folder until a save, an open or a "Nie" lets it
// go, so that a kill, a lost display or a power cut costs at most the last change. Each
// running program keeps its own copy under a lock of its own; a copy whose lock can be taken
// belongs to a program that has ended, and the next start offers it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Environment.h"
#include "core/FileLock.h"

namespace quelmar {

struct RecoveryCopy {
  std::string path;       // the file the hero was opened from or saved to; empty for a new one
  std::string heroBytes;  // a whole hero file
};

// The user's state folder (StateFolder); none when the environment names no such folder.
std::optional<std::string> RecoveryFolder(const EnvironmentLookup& environment);

std::string RecoveryBytes(const RecoveryCopy& copy);
// None for anything a recovery copy never holds; the hero bytes are the hero file reader's.
std::optional<RecoveryCopy> ParseRecovery(std::string_view bytes);

// A copy that no running program holds, locked by this one until it is dropped.
struct OrphanCopy {
  std::filesystem::path file;
  std::optional<FileLock> lock;
};

class RecoveryStore {
 public:
  // An empty folder keeps nothing.
  explicit RecoveryStore(std::string folder = {});
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;
  // A clean end leaves no copy.
  ~RecoveryStore();
  // Before the first Keep.
  void SetFolder(const std::string& folder);

  bool enabled() const { return !folder_.empty(); }
  // This program's copy, replaced atomically; false when it could not be written.
  bool Keep(std::string_view bytes);
  // This program's copy, if any, is gone.
  void Drop();

  // The copies of programs that have ended, newest first.
  std::vector<OrphanCopy> TakeOrphans() const;
  // Removes an orphan's copy and its lock.
  static void Discard(OrphanCopy& orphan);

 private:
  std::filesystem::path folder_;
  std::string stem_;  // this program's own, drawn at the first Keep
  std::optional<FileLock> lock_;
};

}  // namespace quelmar
