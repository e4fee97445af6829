/*
 * Turns a hero into the bytes of a .hero file and back, and installs an opened hero in the game
 * state. Writer and reader walk the same fields in the same order, so a change to one needs the
 * same change in the other. No marker announces the optional parts: whether an embedded body, the
 * specialization or the magic energy follows is worked out from fields stored before it. The
 * reader fills a scratch HeroFile and hands it over only at the very end; TakeOpenedHero then
 * stores the embedded bodies first, since the hero's remaining values are taken from them.
 */
#include "herofile/HeroFile.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "character/Restore.h"
#include "classes/ClassFile.h"
#include "races/RaceFile.h"

namespace quelmar {
namespace {

constexpr int kSpecializationLevel = 6;

// Writer and reader both ask this, so it must answer the same on both sides. For the custom class
// the answer comes from the class body stored earlier in the same file.
bool HasMagicEnergy(int classSlot, const ClassRules& customClass) {
  if (classSlot == Ranger || classSlot == Alchemist || classSlot == Wizard) return true;
  return classSlot == CustomClass && customClass.hasMagicEnergy != 0;
}

// Reads a value and fails the reader when it lies outside first..last.
int ReadWithin(ByteReader& reader, int first, int last) {
  // An out-of-range value is still returned, so the callers test reader.ok() before they start on
  // an embedded body because of it.
  const std::int32_t value = reader.Int32();
  if (value < first || value > last) reader.Fail();
  return value;
}

// The rules keep to the limit; this keeps a hero from elsewhere (a test, a future rule) from
// becoming a file that no longer opens.
int WithinLimit(int value) {
  return std::clamp(value, -kHeroValueLimit, kHeroValueLimit);
}

int ReadHeroValue(ByteReader& reader) {
  return ReadWithin(reader, -kHeroValueLimit, kHeroValueLimit);
}

BodyReadResult Damaged() {
  return {BodyReadResult::Status::Damaged};
}

// A refused embedded body: its wrong version is told as that body's own.
BodyReadResult EmbeddedFailure(BodyReadResult result, std::string_view extension) {
  if (result.status == BodyReadResult::Status::WrongVersion) {
    result.embeddedExtension = extension;
  }
  return result;
}

}  // namespace

std::variant<std::string, HeroWriteError> WriteHeroFile(const Hero& hero, const RaceRules& race,
                                                        const ClassRules& classRules) {
  ByteWriter writer;
  writer.VersionField();
  writer.Text(hero.name, kHeroTextBytes);
  writer.Int32(hero.raceSlot);
  if (hero.raceSlot == kCustomRaceSlot) WriteRaceBody(writer, race, race.name, "");
  writer.Int32(hero.classSlot);
  if (hero.classSlot == kCustomClassSlot) {
    WriteClassBody(writer, classRules, classRules.name, "");
  }
  writer.Int32(hero.gender);
  writer.Int32(hero.level);
  // A hero of level 5 goes straight from level to alignment, one of level 6 has the specialization
  // between them; the reader makes the same test.
  if (hero.level >= kSpecializationLevel) writer.Text(hero.specialization, kHeroTextBytes);
  writer.Text(hero.alignment, kHeroTextBytes);
  writer.Int32(hero.height);
  writer.Int32(hero.weight);
  for (const int value : hero.hitPoints) writer.Int32(WithinLimit(value));
  if (HasMagicEnergy(hero.classSlot, classRules)) {
    for (const auto& table : hero.magicEnergy) {
      for (const int value : table) writer.Int32(value);
    }
  }
  // The loop variable is an index into hero.attributes, so the order in the file does not depend
  // on the order in memory.
  for (const int a : kFileAttributeOrder) writer.Int32(WithinLimit(hero.attributes[a]));
  // A text that fails does not stop the writing above; the writer is asked once here, and its
  // failure is returned in place of the bytes.
  if (!writer.ok()) return *writer.failure();
  return writer.bytes();
}

BodyReadResult ReadHeroFile(ByteReader& reader, HeroFile& file) {
  const VersionInfo version = reader.VersionField();
  // Asked before the version is compared, so a field that cannot be read counts as damage and not
  // as a wrong version.
  if (!reader.ok()) return Damaged();
  if (!version.matches) return {BodyReadResult::Status::WrongVersion, version.text};

  HeroFile read{Hero{}, file.race, file.classRules};
  Hero& hero = read.hero;
  hero.name = reader.Text(kHeroTextBytes);
  hero.raceSlot = ReadWithin(reader, 0, kRaceSlotCount - 1);
  if (reader.ok() && hero.raceSlot == kCustomRaceSlot) {
    const BodyReadResult body = ReadRaceBody(reader, read.race);
    if (!body.ok()) return EmbeddedFailure(body, kRaceFileExtension);
    // A hand-made file may carry notes; the hero has nowhere to keep them.
    read.race.notes.clear();
  }
  hero.classSlot = ReadWithin(reader, 0, kClassSlotCount - 1);
  if (reader.ok() && hero.classSlot == kCustomClassSlot) {
    const BodyReadResult body = ReadClassBody(reader, read.classRules);
    if (!body.ok()) return EmbeddedFailure(body, kClassFileExtension);
    read.classRules.notes.clear();
  }
  hero.gender = ReadWithin(reader, 0, 1);
  hero.level = ReadWithin(reader, 1, kMaxLevel);
  if (hero.level >= kSpecializationLevel) hero.specialization = reader.Text(kHeroTextBytes);
  hero.alignment = reader.Text(kHeroTextBytes);
  hero.height = reader.Int32();
  hero.weight = reader.Int32();
  for (int& value : hero.hitPoints) value = ReadHeroValue(reader);
  // Shown only; no rule computes with them.
  if (HasMagicEnergy(hero.classSlot, read.classRules)) {
    for (auto& table : hero.magicEnergy) {
      for (int& value : table) value = reader.Int32();
    }
  }
  for (const int a : kFileAttributeOrder) hero.attributes[a] = ReadHeroValue(reader);
  // The plain fields are not checked one by one; a failure among them stays in the reader until
  // this test.
  if (!reader.ok() || reader.remaining() != 0) return Damaged();

  file = std::move(read);
  return {};
}

void TakeOpenedHero(GameState& state, HeroFile file) {
  Hero& hero = file.hero;
  // A slot is replaced only when the hero uses it. Otherwise it keeps its present rules, and the
  // hero's copies below are taken from those.
  if (hero.raceSlot == kCustomRaceSlot) state.races.custom() = std::move(file.race);
  if (hero.classSlot == kCustomClassSlot) state.classes.custom() = std::move(file.classRules);

  // The copies generation takes, now from what the file brought.
  const RaceRules& race = state.races.custom();
  const ClassRules& classRules = state.classes.custom();
  hero.customRaceName = race.name;
  hero.customSpecializations = classRules.specializationNames;
  hero.customHasMagic = classRules.hasMagicEnergy;
  hero.customMagicBySpecialization = classRules.magicBySpecialization;
  state.heroRace = race;
  state.heroClass = classRules;

  // Needs the custom copies set above. It must also come before the move, since hero refers into
  // `file` and is spent afterwards.
  RestoreDerivedValues(hero, state.races, state.classes);
  state.hero = std::move(hero);
}

}  // namespace quelmar
