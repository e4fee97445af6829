/*
 * Stores one recovery copy per running program as a pair of files with a common stem, a
 * ".recovery" and a ".lock", and finds the pairs whose lock is free. Keep takes the lock once and
 * then rewrites the copy; Drop deletes the copy and only then lets the lock go. That order on both
 * ends is what lets TakeOrphans treat a copy with a free lock as abandoned. RecoveryBytes and
 * ParseRecovery define the content, which the store itself handles as opaque bytes.
 */
#include "app/Recovery.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <system_error>

#include "core/FileIO.h"

namespace quelmar {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagic = "QUELMAR RECOVERY 1\n";
constexpr std::string_view kCopyExtension = ".recovery";
constexpr std::string_view kLockExtension = ".lock";
// Far above any path a system names; a longer one is no copy of ours.
constexpr std::size_t kMaxPathBytes = 64 * 1024;

// Must give the name Keep builds from the stem: "hero-1f.recovery" belongs to "hero-1f.lock".
fs::path LockFor(const fs::path& copy) {
  fs::path lock = copy;
  lock.replace_extension(PathFromUtf8(kLockExtension));
  return lock;
}

// Unique among the programs that share the folder: no two draw the same, and a program
// started after a power cut never takes the name of one that ran before.
std::string DrawStem() {
  std::random_device device;
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  // A seed sequence keeps 32 bits of each value, so the clock goes in as two halves.
  std::seed_seq seed{device(), device(), static_cast<unsigned>(now),
                     static_cast<unsigned>(static_cast<unsigned long long>(now) >> 32)};
  std::mt19937_64 random(seed);
  constexpr char kDigits[] = "0123456789abcdef";
  std::string stem = "hero-";
  std::uint64_t bits = random();
  // Sixteen digits of four bits use up the whole 64-bit number, lowest digit first.
  for (int i = 0; i < 16; ++i, bits >>= 4) stem += kDigits[bits & 0xF];
  return stem;
}

}  // namespace

std::optional<std::string> RecoveryFolder(const EnvironmentLookup& environment) {
  const std::optional<fs::path> folder = StateFolder(environment);
  if (!folder) return std::nullopt;
  return Utf8FromPath(*folder);
}

// The length before the path marks where it ends, so nothing needs escaping: the path "/a/b" is
// written as "4\n/a/b", with the hero bytes right behind.
std::string RecoveryBytes(const RecoveryCopy& copy) {
  std::string bytes(kMagic);
  bytes += std::to_string(copy.path.size());
  bytes += '\n';
  bytes += copy.path;
  bytes += copy.heroBytes;
  return bytes;
}

std::optional<RecoveryCopy> ParseRecovery(std::string_view bytes) {
  if (bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  bytes.remove_prefix(kMagic.size());
  const std::size_t end = bytes.find('\n');
  // Five digits are enough for 65536, the longest path allowed, and keep the sum below from
  // overflowing.
  if (end == std::string_view::npos || end == 0 || end > 5) return std::nullopt;
  std::size_t length = 0;
  for (char c : bytes.substr(0, end)) {
    if (c < '0' || c > '9') return std::nullopt;
    length = length * 10 + static_cast<std::size_t>(c - '0');
  }
  // One way to write each length: no leading zero.
  if (end > 1 && bytes[0] == '0') return std::nullopt;
  bytes.remove_prefix(end + 1);
  // A file cut off within the path fails here, which also keeps the split below in range.
  if (length > kMaxPathBytes || length > bytes.size()) return std::nullopt;
  RecoveryCopy copy{std::string(bytes.substr(0, length)), std::string(bytes.substr(length))};
  if (copy.path.find('\0') != std::string::npos) return std::nullopt;
  if (!copy.path.empty() && !PathFromUtf8(copy.path).is_absolute()) return std::nullopt;
  if (copy.heroBytes.empty()) return std::nullopt;
  return copy;
}

RecoveryStore::RecoveryStore(std::string folder) : folder_(PathFromUtf8(folder)) {}

void RecoveryStore::SetFolder(const std::string& folder) {
  // Drop builds the copy's name from the folder, so it has to run before the folder changes.
  Drop();
  folder_ = PathFromUtf8(folder);
}

RecoveryStore::~RecoveryStore() {
  Drop();
}

bool RecoveryStore::Keep(std::string_view bytes) {
  if (!enabled()) return false;
  if (!lock_) {
    std::error_code error;
    fs::create_directories(folder_, error);
    // The stem outlives Drop, so a later Keep uses the same names again.
    if (stem_.empty()) stem_ = DrawStem();
    lock_ = FileLock::TryTake(folder_ / PathFromUtf8(stem_ + std::string(kLockExtension)));
    if (!lock_) return false;
  }
  // The lock is held before the copy exists, so no other program takes it for an orphan.
  return WriteFileAtomically(folder_ / PathFromUtf8(stem_ + std::string(kCopyExtension)), bytes) ==
         WriteResult::Ok;
}

void RecoveryStore::Drop() {
  if (!lock_) return;
  std::error_code error;
  // The copy goes while the lock is still held; released first, the lock could be taken by another
  // program, which would then list this copy as an orphan.
  fs::remove(folder_ / PathFromUtf8(stem_ + std::string(kCopyExtension)), error);
  lock_.reset();
}

// Each returned entry holds its lock, so another program looking meanwhile passes over these
// copies.
std::vector<OrphanCopy> RecoveryStore::TakeOrphans() const {
  std::vector<std::pair<fs::file_time_type, OrphanCopy>> found;
  if (!enabled()) return {};
  std::error_code error;
  // A folder that cannot be opened gives an empty list, and an error partway ends the walk with
  // what was found so far.
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    const fs::path file = it->path();
    if (Utf8FromPath(file.extension()) != kCopyExtension) continue;
    if (!stem_.empty() && Utf8FromPath(file.stem()) == stem_) continue;
    std::optional<FileLock> lock = FileLock::TryTake(LockFor(file));
    if (!lock) continue;
    // Its program may have dropped it while the lock was being taken.
    std::error_code missing;
    const fs::file_time_type time = fs::last_write_time(file, missing);
    if (missing) continue;
    found.emplace_back(time, OrphanCopy{file, std::move(lock)});
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<OrphanCopy> orphans;
  for (auto& [time, orphan] : found) orphans.push_back(std::move(orphan));
  return orphans;
}

void RecoveryStore::Discard(OrphanCopy& orphan) {
  std::error_code error;
  // Deleted under the lock, as in Drop, so no other program can pick the copy up in between.
  fs::remove(orphan.file, error);
  orphan.lock.reset();
}

}  // namespace quelmar
