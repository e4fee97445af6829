#pragma once
// Which of the program's languages its texts are shown in.

#include <optional>
#include <string>
#include <string_view>

#include "core/Environment.h"

namespace quelmar {

// The program's languages, its own first: Slovak is the source of every text.
inline constexpr std::string_view kSourceLanguage = "sk";

// "cs" or "en" where the first language the user names is Czech or English, else "sk": a
// saved choice first, then the environment as gettext reads it (LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG), then the system's own (`system`, as "cs_CZ"; empty where none).
std::string ChooseLanguage(const std::optional<std::string>& saved,
                           const EnvironmentLookup& environment, const std::string& system);

// The user's choice for the next start, kept in the configuration folder beside the recent
// heroes ("language"); none when the environment names no such folder.
std::optional<std::string> LanguageSettingFile(const EnvironmentLookup& environment);

// "sk", "cs" or "en" where that is all the bytes say (a line end may follow); none for
// anything else, so a damaged setting leaves the choice to the environment.
std::optional<std::string> ParseLanguageSetting(std::string_view bytes);
std::string LanguageSettingBytes(std::string_view language);

// The choice the file holds; none where it is missing, unreadable or damaged.
std::optional<std::string> ReadLanguageSetting(const std::string& file);

}  // namespace quelmar
