#pragma once
// Which of the program's languages its texts are shown in.

#include <optional>
#include <string>
#include <string_view>

#include "app/RecentHeroes.h"

namespace quelmar {

// The program's languages, its own first: Slovak is the source of every text.
inline constexpr std::string_view kSourceLanguage = "sk";

// "cs" or "en" where the first language the user names is Czech or English, else "sk": a
// saved choice first, then the environment as gettext reads it (LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG), then the system's own (`system`, as "cs_CZ"; empty where none).
std::string ChooseLanguage(const std::optional<std::string>& saved,
                           const EnvironmentVariable& environment, const std::string& system);

}  // namespace quelmar
