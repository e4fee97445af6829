/*
 * Moves values between a dialog's members and its controls, in the direction the DataExchange
 * carries, and checks them on the way back. Each DDX call notes its control before anything can
 * fail; a DDV check names no control, so it must directly follow the DDX call of its value for the
 * focus to land there.
 */
#include "toolkit/DataExchange.h"

#include <charconv>
#include <limits>

#include "i18n/Translate.h"
#include "toolkit/Dialog.h"

namespace tk {
namespace {

// Accepts blanks around the number and one leading plus. from_chars knows no plus, so it is cut
// off, and a digit must follow: "+5" gives 5, but "+-5" is refused. Trailing characters and values
// outside int give no result.
std::optional<int> ParseInteger(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  size_t end = text.find_last_not_of(" \t");
  if (begin == std::string::npos) return std::nullopt;
  std::string_view digits(text.data() + begin, end - begin + 1);
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  }
  long long value = 0;
  auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// Counts characters, not bytes, by skipping continuation bytes (10xxxxxx): "Ďuro" has five bytes
// and counts as 4.
int Utf8Length(const std::string& text) {
  int count = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

std::string PromptInteger() {
  return _("Zadajte celé číslo.");
}

std::string PromptIntegerRange(int minValue, int maxValue) {
  return i18n::Format(_("Zadajte celé číslo od %s do %s."),
                      {std::to_string(minValue), std::to_string(maxValue)});
}

std::string PromptMaxChars(int count) {
  return i18n::Format(_("Zadajte najviac %s znakov."), {std::to_string(count)});
}

void DDX_Text(DataExchange& dx, int id, std::string& value) {
  dx.lastControl = id;
  if (dx.saving()) {
    value = dx.dialog().ControlText(id);
  } else {
    dx.dialog().SetControlText(id, value);
  }
}

void DDX_Text(DataExchange& dx, int id, int& value) {
  dx.lastControl = id;
  if (dx.saving()) {
    auto parsed = ParseInteger(dx.dialog().ControlText(id));
    if (!parsed) dx.Fail(PromptInteger());
    // Fail never returns, so `parsed` holds a value here, and a refused text leaves the member as
    // it was.
    value = *parsed;
  } else {
    dx.dialog().SetControlText(id, std::to_string(value));
  }
}

void DDX_CBIndex(DataExchange& dx, int id, int& index) {
  dx.lastControl = id;
  if (dx.saving()) {
    index = dx.dialog().ListSelection(id);
  } else {
    dx.dialog().ListSetSelection(id, index);
  }
}

void DDV_MaxChars(DataExchange& dx, const std::string& value, int count) {
  if (dx.saving() && Utf8Length(value) > count) dx.Fail(PromptMaxChars(count));
}

void DDV_MinMaxInt(DataExchange& dx, int value, int minValue, int maxValue) {
  if (dx.saving() && (value < minValue || value > maxValue)) {
    dx.Fail(PromptIntegerRange(minValue, maxValue));
  }
}

}  // namespace tk
