// WriteFileAtomically on every system, over the steps of core/FileWriteSteps.h that each
// system's folder gives.
#include <optional>
#include <system_error>

#include "core/FileIO.h"
#include "core/FileWriteSteps.h"
#include "core/TemporaryNames.h"

namespace quelmar {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40;  // as Linux allows when it follows links itself

// An editor writes through a link and keeps it; only the last part of the path can be one
// that the rename would replace.
std::optional<fs::path> FollowLinks(fs::path path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    fs::path next = fs::read_symlink(path, error);
    if (error) return std::nullopt;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::nullopt;
}

}  // namespace

WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                const WriteFaults& asked) {
  const WriteFaults& faults = asked.failAt || asked.namedTemporary ? asked : ProcessWriteFaults();
  const std::optional<fs::path> followed = FollowLinks(path);
  if (!followed) return WriteResult::CannotCreateTemporary;
  if (file_write::IsReadOnly(*followed)) return WriteResult::ReadOnly;
  file_write::Target target;
  target.path = *followed;
  target.folder = target.path.parent_path();
  if (target.folder.empty()) target.folder = ".";
  target.stem = temporary_names::Stem(Utf8FromPath(target.path.filename()),
                                      file_write::NameMax(target.folder));
  file_write::RemoveStaleTemporaries(target);
  return file_write::WriteThroughTemporary(target, bytes, faults);
}

}  // namespace quelmar
