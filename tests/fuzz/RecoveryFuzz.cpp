// Any bytes as a recovery copy. An accepted one is written back as the same bytes; when its
// hero file opens, the hero is taken as the window takes a recovered one, and saved and opened
// again it shows the same sheet, its save written again the same bytes.

#include <optional>
#include <string>
#include <variant>

#include "FuzzSupport.h"
#include "app/Recovery.h"
#include "herofile/HeroFile.h"
#include "sheet/CharacterSheet.h"

using namespace quelmar;

namespace {

// The hero of a file as a fresh window takes it, or false when the file is refused.
bool Open(std::string_view bytes, GameState& state) {
  HeroFile file{{}, state.races.custom(), state.classes.custom()};
  ByteReader reader(bytes);
  if (!ReadHeroFile(reader, file).ok()) return false;
  TakeOpenedHero(state, std::move(file));
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsBytes(data, size);
  const std::optional<RecoveryCopy> copy = ParseRecovery(input);
  if (!copy) return 0;
  FUZZ_CHECK(RecoveryBytes(*copy) == input);

  GameState recovered;
  if (!Open(copy->heroBytes, recovered)) return 0;
  const std::string sheet = BuildCharacterSheet(recovered.hero, recovered.classes);
  const auto saved = WriteHeroFile(recovered.hero, recovered.heroRace, recovered.heroClass);
  FUZZ_CHECK(std::holds_alternative<std::string>(saved));

  GameState reopened;
  FUZZ_CHECK(Open(std::get<std::string>(saved), reopened));
  FUZZ_CHECK(BuildCharacterSheet(reopened.hero, reopened.classes) == sheet);
  const auto again = WriteHeroFile(reopened.hero, reopened.heroRace, reopened.heroClass);
  FUZZ_CHECK(std::holds_alternative<std::string>(again));
  FUZZ_CHECK(std::get<std::string>(again) == std::get<std::string>(saved));
  return 0;
}
