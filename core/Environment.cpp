// What core/Environment.h promises on every system, over the calls of the system's own folder.
#include "core/Environment.h"

#include "utf8/Utf8.h"

namespace quelmar {

std::optional<std::filesystem::path> AbsoluteFolder(const EnvironmentLookup& environment,
                                                    const char* variable) {
  std::optional<std::string> value = environment(variable);
  if (!value || value->empty()) return std::nullopt;
  std::filesystem::path folder = PathFromUtf8(*value);
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

}  // namespace quelmar
