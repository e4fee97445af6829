#include "app/WindowState.h"

#include <charconv>

#include "core/FileIO.h"
#include "resources/Templates.h"

namespace quelmar {

std::string MainWindowTitle(bool hasHero, const std::string& heroPath,
                            const std::string& heroName, bool unsaved) {
  if (!hasHero) return resources::ProgramCaption();
  // Through UTF-8 on both sides: Windows would read a plain string in its ANSI code page.
  std::string document =
      heroPath.empty() ? heroName : Utf8FromPath(PathFromUtf8(heroPath).filename());
  std::string title = document.empty() ? std::string("Quelmar") : document + " \u2013 Quelmar";
  return unsaved ? "*" + title : title;
}

namespace {
// Wider than any screen, so a damaged file cannot ask for a window wx cannot make.
constexpr int kLargestSide = 20000;
}  // namespace

std::optional<tk::Size> ParseWindowSize(std::string_view bytes) {
  if (bytes.empty() || bytes.back() != '\n') return std::nullopt;
  bytes.remove_suffix(1);
  if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
  tk::Size size;
  const char* end = bytes.data() + bytes.size();
  auto [afterWidth, widthError] = std::from_chars(bytes.data(), end, size.width);
  if (widthError != std::errc() || afterWidth == end || *afterWidth != ' ') return std::nullopt;
  auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, size.height);
  if (heightError != std::errc() || afterHeight != end) return std::nullopt;
  if (size.width <= 0 || size.height <= 0 || size.width > kLargestSide ||
      size.height > kLargestSide) {
    return std::nullopt;
  }
  return size;
}

std::string WindowSizeBytes(const tk::Size& size) {
  return std::to_string(size.width) + " " + std::to_string(size.height) + "\n";
}

}  // namespace quelmar
