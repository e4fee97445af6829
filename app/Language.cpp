#include "app/Language.h"

#include "app/RecentHeroes.h"
#include "core/FileIO.h"

namespace quelmar {
namespace {

constexpr std::string_view kSettingFileName = "language";
// Far above "sk\n": a larger file is no setting of ours and is not read.
constexpr std::size_t kSettingMaxBytes = 64;

// "cs_CZ.UTF-8", "cs", "en_GB@euro" -> "cs", "en"; anything else -> none.
std::optional<std::string> Known(std::string_view name) {
  const std::size_t end = name.find_first_of("_.@-");
  const std::string_view code = name.substr(0, end);
  if (code == "cs" || code == "en" || code == "sk") return std::string(code);
  return std::nullopt;
}

}  // namespace

std::string ChooseLanguage(const std::optional<std::string>& saved,
                           const EnvironmentLookup& environment, const std::string& system) {
  if (saved) {
    if (auto known = Known(*saved)) return *known;
  }
  auto value = [&environment](const char* name) {
    std::optional<std::string> text = environment(name);
    return text && !text->empty() ? text : std::nullopt;
  };
  // As gettext: the first set of LC_ALL, LC_MESSAGES and LANG is the locale; LANGUAGE's list,
  // where set, decides alone, except under the C locale, which it does not override.
  std::optional<std::string> locale = value("LC_ALL");
  if (!locale) locale = value("LC_MESSAGES");
  if (!locale) locale = value("LANG");
  const bool cLocale = locale && (*locale == "C" || *locale == "POSIX" || locale->rfind("C.", 0) == 0);
  if (!cLocale) {
    if (auto list = value("LANGUAGE")) {
      std::string_view rest = *list;
      while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        if (auto known = Known(rest.substr(0, colon))) return *known;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
      }
      return std::string(kSourceLanguage);
    }
  }
  if (locale) return Known(*locale).value_or(std::string(kSourceLanguage));
  return Known(system).value_or(std::string(kSourceLanguage));
}

std::optional<std::string> LanguageSettingFile(const EnvironmentLookup& environment) {
  return ConfigurationFile(environment, kSettingFileName);
}

std::optional<std::string> ParseLanguageSetting(std::string_view bytes) {
  if (bytes.ends_with('\n')) bytes.remove_suffix(1);
  if (bytes.ends_with('\r')) bytes.remove_suffix(1);
  if (bytes == "sk" || bytes == "cs" || bytes == "en") return std::string(bytes);
  return std::nullopt;
}

std::string LanguageSettingBytes(std::string_view language) {
  return std::string(language) + "\n";
}

std::optional<std::string> ReadLanguageSetting(const std::string& file) {
  const FileRead read = ReadRegularFile(PathFromUtf8(file), 0, kSettingMaxBytes);
  if (read.status != FileRead::Status::Ok) return std::nullopt;
  return ParseLanguageSetting(read.bytes);
}

}  // namespace quelmar
