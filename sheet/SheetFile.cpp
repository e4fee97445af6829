#include "sheet/SheetFile.h"

#include <optional>

#include "core/Cp1250.h"

namespace quelmar {

std::variant<std::string, UnencodableText> SheetFileBytes(std::string_view sheet) {
  std::optional<std::string> bytes = Utf8ToCp1250(sheet);
  if (bytes) return *std::move(bytes);
  // The whole sheet would make a poor message; its offending line tells the user enough.
  std::size_t start = 0;
  while (start < sheet.size()) {
    std::size_t end = sheet.find("\r\n", start);
    if (end == std::string_view::npos) end = sheet.size();
    const std::string_view line = sheet.substr(start, end - start);
    if (!Utf8ToCp1250(line)) return UnencodableText{std::string(line)};
    start = end + 2;
  }
  return UnencodableText{std::string(sheet)};
}

}  // namespace quelmar
