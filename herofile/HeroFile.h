#pragma once
// The .hero file: the one hero, with the bodies of its custom race and class inside, so that it
// opens where their .race and .class files are missing. Reader and writer work on bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "character/GameState.h"
#include "classes/ClassRules.h"
#include "core/ByteIO.h"
#include "core/Hero.h"
#include "races/RaceRules.h"

namespace quelmar {

// File dialog settings of both dialogs of hero files.
inline constexpr std::string_view kHeroFileExtension = "hero";

// Attributes and hit points beyond kHeroValueLimit (core/Hero.h), in either direction, are
// refused.
// The name, the specialization and the alignment are refused beyond this many bytes, by the
// reader and by the writer; the embedded bodies keep to race_envelope and class_envelope.
inline constexpr std::size_t kHeroTextBytes = 4096;

// What a hero file holds.
struct HeroFile {
  Hero hero;              // the stored fields; everything else as in a new Hero
  RaceRules race;         // the embedded race when the hero's race is the custom one
  ClassRules classRules;  // the embedded class when the hero's class is the custom one
};

using HeroWriteError = UnencodableText;

// The bytes of a hero file. `race` and `classRules` are the hero's own copies of the custom race
// and class; each is embedded (with empty notes) only when the hero has it, and the embedded
// class alone decides whether a custom-class hero's magic energy is stored. What is written
// always opens again: attributes and hit points are kept within kHeroValueLimit.
std::variant<std::string, HeroWriteError> WriteHeroFile(const Hero& hero, const RaceRules& race,
                                                        const ClassRules& classRules);

// Reads a whole hero file. `file.race` and `file.classRules` come in as the custom slots are now,
// since an embedded body reads into them as a .race or .class file reads into its slot. A file
// that ends early, holds an impossible length, a slot, gender or level out of range, a value
// beyond kHeroValueLimit or bytes after its end is Damaged; notes of an embedded body are read
// and dropped, as the next save would drop them; an embedded body of a wrong version
// is WrongVersion with embeddedExtension set. `file` changes only when the whole file was good.
BodyReadResult ReadHeroFile(ByteReader& reader, HeroFile& file);

// Makes an opened file the hero of `state`: the embedded race and class into the custom slots,
// the hero with every value the file does not store, and the hero's copies of the custom race
// and class. A hero that came from a file has no race or class file path.
void TakeOpenedHero(GameState& state, HeroFile file);

}  // namespace quelmar
