/*
 * Writes sound and broken files to disk and offers them to the open dialogs through the backend's
 * pools, then judges after an action what its file dialogs led to. Loads are checked by parsing
 * the answered file again and comparing the result with the program's state; saves by computing
 * the expected bytes and reading the file back. Both checks use the dialogs and messages the
 * backend gathered since its last StartAction. A saved file that reads back joins the pool, and
 * for a hero the sheet is kept by path, so a later load can be held against it.
 */
#include "SoakFiles.h"

#include <optional>
#include <variant>

#include "core/FileIO.h"
#include "herofile/HeroFile.h"
#include "sheet/SheetFile.h"

namespace quelmar::apptest {

namespace {

using namespace std::string_literals;

// Extensions without the dot, since these strings are also the keys of `openable`; the dot is
// added where a file name is built.
const std::string kRace(kRaceFileExtension);
const std::string kClass(kClassFileExtension);
const std::string kHero(kHeroFileExtension);
const std::string kText(kTextFileExtension);
const std::string kPdf = "pdf";

// Only a cancel passes without a message, and a missing file, told by the dialog itself.
bool Silent(const std::optional<FileChoice>& answer) {
  return !answer || answer->kind == Offered::Missing;
}

// The bytes of an offered file that may read whole; none for what cannot.
std::optional<std::string> Readable(const std::optional<FileChoice>& answer) {
  // Judged by kind before the disk is touched, so a folder, FIFO or device is not opened here. A
  // Mutant may or may not parse, so its bytes are handed out and the reader decides.
  if (!answer || (answer->kind != Offered::Good && answer->kind != Offered::Mutant)) return {};
  return ReadFileBytes(fixtures::U8Path(answer->path));
}

}  // namespace

// Messages of the last action, the question before a hero is replaced left out.
bool SoakFiles::Told() const {
  for (const tk::MessageBoxRequest& box : soak_.messages) {
    if (box.buttons == tk::MessageButtons::Ok) return true;
  }
  return false;
}

// Must run before the other methods, as Offer writes into `folder_`. The mutants draw from the
// backend's generator, so that has to be seeded first for a run to be repeatable.
void SoakFiles::Make(const fs::path& folder) {
  folder_ = folder;
  fs::create_directories(folder);
  RaceRules odd = BuiltinRaces()[Hobbit];
  odd.name = "Škriatok";
  // Equal bounds make a range of one single height, the narrowest a race can have.
  odd.heightMin = 100;
  odd.heightMax = 100;
  odd.weightMin = 1050;
  odd.weightMax = 2075;
  ClassRules ranger = BuiltinClasses()[Ranger];
  ranger.specializationNames = {"Asket", "Mystik"};
  ClassRules warrior = BuiltinClasses()[Warrior];
  warrior.specializationNames = {"Rytier", "Žoldnier"};
  warrior.hitDieSides = 6;
  warrior.hitPointAddend = -5;
  // One good file puts 14 entries in the pool: itself, three damaged copies and ten mutants. The
  // three races give 42 race entries, the two classes below 28.
  for (const std::string& good :
       {RaceBytes(BuiltinRaces()[Elf], "Lesný elf", "z lesa"),
        RaceBytes(BuiltinRaces()[Kroll], "Obor", ""), RaceBytes(odd, odd.name, "ručne")}) {
    Offer(kRace, good, Offered::Good);
    OfferDamaged(kRace, good);
  }
  for (const std::string& good :
       {ClassBytes(ranger, "Mních", "pokojný"), ClassBytes(warrior, "Strážca", "")}) {
    Offer(kClass, good, Offered::Good);
    OfferDamaged(kClass, good);
  }
  // Hero files come from the heroes the soak saves.
  for (const std::string& extension : {kRace, kClass, kHero}) {
    // An empty file, then one that ends right after a zeroed version field. Heroes get these too,
    // so their pool holds nothing good until the first hero is saved.
    Offer(extension, "", Offered::Damaged);
    Offer(extension, std::string(kVersionFieldSize, '\0'), Offered::Damaged);
    for (const fs::path& path : fixtures::NoDiskFiles(folder, extension)) {
      // The dialog layer gives a name without the extension the default one ("/dev/null"
      // becomes "/dev/null.race"), which names a missing file, not this one.
      if (path.extension() != "." + extension) continue;
      soak_.openable[extension].push_back({fixtures::U8(path), Offered::NotAFile});
    }
  }
}

// `made_` counts across all extensions and later calls, so no name comes twice: the first good
// race is f0.race, its 13 spoiled copies f1 to f13, and the next good race f14.race.
void SoakFiles::Offer(const std::string& extension, const std::string& bytes, Offered kind) {
  const fs::path path = folder_ / ("f" + std::to_string(made_++) + "." + extension);
  WriteFile(path, bytes);
  soak_.openable[extension].push_back({fixtures::U8(path), kind});
}

// `good` must be longer than the version field: Mutant picks a byte after it, and Below needs at
// least one to choose from.
void SoakFiles::OfferDamaged(const std::string& extension, const std::string& good) {
  Offer(extension, good.substr(0, good.size() / 2), Offered::Damaged);
  Offer(extension, good.substr(0, good.size() - 1), Offered::Damaged);
  // The s suffix makes a string of 16 characters, 13 visible and three NULs. As a plain C string
  // it would end at the first NUL and the replacement would be three bytes shorter.
  Offer(extension, std::string(good).replace(0, kVersionFieldSize, "Quelmar v 1.3\0\0\0"s),
        Offered::Damaged);
  for (int k = 0; k < 10; ++k) Offer(extension, Mutant(good), Offered::Mutant);
}

// One to three bytes after the version field set to 00 or FF or with a bit flipped.
std::string SoakFiles::Mutant(std::string bytes) {
  // The same byte may be picked twice, and a 00 may be set to 00 again, so a mutant can equal the
  // good file. That is why its kind promises neither success nor refusal.
  for (int changes = 1 + soak_.Below(3); changes > 0; --changes) {
    char& b =
        bytes[kVersionFieldSize + soak_.Below(static_cast<int>(bytes.size() - kVersionFieldSize))];
    const int how = soak_.Below(4);
    // The flipped bit is the lowest or the highest: 0x41 becomes 0x40 for `how` 2 and 0xC1 for 3.
    b = how == 0 ? '\0' : how == 1 ? '\xFF' : static_cast<char>(b ^ (how == 2 ? 0x01 : 0x80));
  }
  return bytes;
}

// What the program wrote, it must read again, so it joins what the open dialogs offer.
void SoakFiles::Remember(const std::string& extension, const FileChoice& saved) {
  // Save dialogs reuse six names per extension, so the same path comes back often. Without the
  // search it would be added at each save and crowd out the other files.
  auto& pool = soak_.openable[extension];
  for (const FileChoice& c : pool) {
    if (c.path == saved.path) return;
  }
  pool.push_back(saved);
}

std::vector<std::string> SoakFiles::CheckLoads(Driver& d, const GameState& state,
                                               const BeforeAction& before) {
  std::vector<std::string> wrong;
  // A later dialog for the same extension overwrites the earlier answer, so what counts is the
  // last one. Loads made inside an editor are left out by the owner test.
  std::map<std::string, std::optional<FileChoice>> asked;  // by extension
  for (const FileDialogMet& met : soak_.files) {
    if (met.request.open && met.owner == ids::main::Dialog) {
      asked[met.request.defaultExtension] = met.answer;
    }
  }
  // A missing file is told by the open dialog itself, which then asks again.
  std::map<std::string, bool> missingMet;  // by extension
  for (const FileDialogMet& met : soak_.files) {
    if (met.request.open && met.answer && met.answer->kind == Offered::Missing) {
      missingMet[met.request.defaultExtension] = true;
    }
  }
  // Reports both a message that should not have come and one that is lacking. After a missing file
  // and then a cancel, the last answer alone would be silent, but `missingMet` makes a message
  // required.
  const auto told = [&](const std::optional<FileChoice>& answer, const std::string& kind) {
    const bool silent = Silent(answer) && !missingMet[kind == "hero"   ? kHero
                                                      : kind == "race" ? kRace
                                                                       : kClass];
    if (Told() == silent) {
      wrong.push_back("a refused " + kind + " file " + (silent ? "was told" : "was not told"));
    }
  };

  // A hero file brings its custom race and class along.
  RaceRules race = before.customRace;
  ClassRules klass = before.customClass;
  heroOpened_ = false;
  if (auto it = asked.find(kHero); it != asked.end()) {
    HeroFile file{{}, race, klass};
    const auto bytes = Readable(it->second);
    const std::string held = bytes.value_or("");
    ByteReader reader(held);
    // An answer that cannot be read leaves `held` empty; testing `bytes` first keeps that empty
    // text from being parsed as a file.
    if (bytes && ReadHeroFile(reader, file).ok()) {
      heroOpened_ = true;
      if (file.hero.raceSlot == kCustomRaceSlot) race = file.race;
      if (file.hero.classSlot == kCustomClassSlot) klass = file.classRules;
      if (state.hero.name != file.hero.name || state.hero.level != file.hero.level) {
        wrong.push_back("the opened hero is not the file's");
      }
      if (d.Selection(m::RaceList) != file.hero.raceSlot ||
          d.Selection(m::ClassList) != file.hero.classSlot) {
        wrong.push_back("the opened hero's race and class are not chosen");
      }
      // Keyed by path, so only heroes saved during this soak have an entry. Bytes were read, so
      // there is an answer and `it->second` can be dereferenced.
      auto saved = savedSheets_.find(it->second->path);
      if (saved != savedSheets_.end() && d.Text(m::SheetEdit) != saved->second) {
        wrong.push_back("a hero opened again shows another sheet than when it was saved");
      }
      ++figures_["hero files opened"];
    } else {
      if (it->second && it->second->kind == Offered::Good) {
        wrong.push_back("a good hero file does not read: " + it->second->path);
      }
      if (!(state.hero == before.hero)) wrong.push_back("a refused hero file changed the hero");
      told(it->second, "hero");
      ++figures_["hero files refused or cancelled"];
    }
  }

  // One check for both tables: `now` is the custom slot after the action, `expectedBefore` what it
  // must still hold unless a file was taken. With no dialog for the extension, any change of the
  // slot is an error.
  const auto check = [&](const std::string& extension, auto read, const auto& expectedBefore,
                         const auto& now, int list, int slot, const std::string& kind) {
    auto it = asked.find(extension);
    if (it == asked.end()) {
      if (!(now == expectedBefore)) wrong.push_back("the custom " + kind + " changed unasked");
      return;
    }
    // Read over a copy of the old value, so whatever the reader does not set is expected to stay
    // as it was.
    auto expected = expectedBefore;
    const auto bytes = Readable(it->second);
    const std::string held = bytes.value_or("");
    ByteReader reader(held);
    if (bytes && read(reader, expected).ok()) {
      if (!(now == expected)) wrong.push_back("the custom " + kind + " is not the file's");
      // The custom entry is the last in its list and shows the loaded name followed by " ...".
      if (d.Selection(list) != slot || d.Items(list).back() != now.name + " ...") {
        wrong.push_back("the loaded " + kind + " is not the chosen item");
      }
      ++figures_[kind + " files loaded"];
      return;
    }
    if (it->second && it->second->kind == Offered::Good) {
      wrong.push_back("a good " + kind + " file does not read: " + it->second->path);
    }
    if (!(now == expectedBefore)) wrong.push_back("a refused " + kind + " file changed the slot");
    // After a refusal or a cancel the list must stand on its first item, not on the one chosen
    // before.
    if (d.Selection(list) != 0) wrong.push_back("a refused " + kind + " stays selected");
    told(it->second, kind);
    ++figures_[kind + " files refused or cancelled"];
  };
  check(kRace, ReadRaceBody, race, state.races.custom(), m::RaceList, kCustomRaceSlot, "race");
  check(kClass, ReadClassBody, klass, state.classes.custom(), m::ClassList, kCustomClassSlot,
        "class");
  return wrong;
}

std::vector<std::string> SoakFiles::CheckSaves(const GameState& state, const MainDialog& dialog,
                                               const std::string& sheet) {
  std::vector<std::string> wrong;
  for (std::size_t i = 0; i < soak_.files.size(); ++i) {
    const FileDialogMet& met = soak_.files[i];
    if (met.request.open || !met.answer) continue;
    // A save dialog that came again was turned down at the replace question: not written.
    if (i + 1 < soak_.files.size() && !soak_.files[i + 1].request.open &&
        soak_.files[i + 1].owner == met.owner) {
      continue;
    }
    const std::string& extension = met.request.defaultExtension;
    const std::string& path = met.answer->path;
    if (met.answer->kind != Offered::Good) {
      if (!Told()) wrong.push_back("a failed save was not told");
      ++figures_["saves refused"];
      continue;
    }
    const bool byMain = met.owner == ids::main::Dialog;
    // Either the exact bytes the file must hold, or UnencodableText when there are none to compare
    // with.
    std::variant<std::string, UnencodableText> expected;
    if (extension == kRace && byMain) {
      expected =
          ExtractRace(state.races, dialog.ListSelection(ids::main::RaceList), state.hero.raceName);
    } else if (extension == kClass && byMain) {
      expected = ExtractClass(state.classes, dialog.ListSelection(ids::main::ClassList),
                              state.hero.className);
    } else if (extension == kHero) {
      expected = WriteHeroFile(state.hero, state.heroRace, state.heroClass);
    } else if (extension == kText) {
      expected = SheetFileBytes(sheet);
    } else {
      expected = UnencodableText{};  // what an editor saves is only read back below
    }
    const auto written = ReadFileBytes(fixtures::U8Path(path));
    if (extension == kPdf) {
      // Its bytes carry the time it was made; what it says is the PDF tests' concern.
      if (!written || written->rfind("%PDF-", 0) != 0) wrong.push_back("no PDF in " + path);
      ++figures_[".pdf files saved"];
      continue;
    }
    const auto* bytes = std::get_if<std::string>(&expected);
    // No file content is looked at here: an older save may lie at the same path and says nothing
    // about this one.
    if (bytes == nullptr && byMain) {
      if (!Told()) wrong.push_back("a text that cannot be saved was not told");
      continue;
    }
    // An empty optional differs from any string, so a file that was not written at all is reported
    // here too.
    if (bytes != nullptr && written != *bytes) {
      wrong.push_back("the saved file does not hold what was saved: " + path);
      continue;
    }
    if (!written) continue;  // an editor refused to write its text
    ByteReader reader(*written);
    bool reads = true;
    if (extension == kRace) {
      RaceRules rules;
      reads = ReadRaceBody(reader, rules).ok();
    } else if (extension == kClass) {
      ClassRules rules;
      reads = ReadClassBody(reader, rules).ok();
    } else if (extension == kHero) {
      HeroFile file;
      reads = ReadHeroFile(reader, file).ok();
    }
    if (!reads) {
      wrong.push_back("a file the program saved does not read: " + path);
      continue;
    }
    ++figures_["." + extension + " files saved by dialog " + std::to_string(met.owner)];
    // Text files are not opened by the program again, so they stay out of the pool; the byte
    // comparison above was their whole check.
    if (extension == kText) continue;
    Remember(extension, *met.answer);
    if (extension == kHero) {
      // Opened again, the hero's sheet takes the class from the embedded copy.
      ClassTable classes;
      classes.custom() = state.heroClass;
      // Overwritten at each save to the path, so the entry belongs to the hero now in the file.
      savedSheets_[path] = BuildCharacterSheet(state.hero, classes);
      // Stops after the first 20 saved heroes, at 13 copies each, so a long soak adds at most 260
      // such files.
      if (heroFilesDamaged_++ < 20) OfferDamaged(kHero, *written);
    }
  }
  return wrong;
}

}  // namespace quelmar::apptest
