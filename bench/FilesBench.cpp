// What the file formats cost: the race and class bodies, a hero file, the Windows-1250
// conversion of a sheet and a large name database.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "BenchHeroes.h"
#include "NameFiles.h"
#include "character/GameState.h"
#include "classes/ClassFile.h"
#include "core/ByteIO.h"
#include "core/Cp1250.h"
#include "core/FileIO.h"
#include "core/Random.h"
#include "herofile/HeroFile.h"
#include "names/NameDatabase.h"
#include "pdf/PdfDocument.h"
#include "printout/SheetLayout.h"
#include "races/RaceFile.h"
#include "sheet/CharacterSheet.h"

namespace quelmar {
namespace {

// Serializes each built-in race once, so ReadBuiltinRaces can time the parsing alone. The bodies
// keep the order of BuiltinRaces(), which the check at that benchmark's end relies on.
std::vector<std::string> BuiltinRaceBodies() {
  std::vector<std::string> bodies;
  for (const RaceRules& race : BuiltinRaces()) {
    ByteWriter writer;
    WriteRaceBody(writer, race, race.name, kBuiltinRaceNotes);
    bodies.push_back(writer.bytes());
  }
  return bodies;
}

// The class counterpart of BuiltinRaceBodies; the order of BuiltinClasses() is kept, as
// ReadBuiltinClasses compares its result with the last entry.
std::vector<std::string> BuiltinClassBodies() {
  std::vector<std::string> bodies;
  for (const ClassRules& rules : BuiltinClasses()) {
    ByteWriter writer;
    WriteClassBody(writer, rules, rules.name, kBuiltinClassNotes);
    bodies.push_back(writer.bytes());
  }
  return bodies;
}

// One iteration writes the bodies of all seven built-in races.
void WriteBuiltinRaces(benchmark::State& bench) {
  std::size_t bytes = 0;
  for (auto _ : bench) {
    // Starts again from zero in each iteration, so after the loop it holds the size of one pass,
    // which SetBytesProcessed then multiplies by the iterations.
    bytes = 0;
    for (const RaceRules& race : BuiltinRaces()) {
      ByteWriter writer;
      WriteRaceBody(writer, race, race.name, kBuiltinRaceNotes);
      // A writer that is not ok counts as 0 bytes.
      bytes += writer.ok() ? writer.bytes().size() : 0;
      benchmark::DoNotOptimize(writer.bytes().data());
    }
  }
  if (bytes == 0) bench.SkipWithError("nothing written");
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * bytes));
}
BENCHMARK(WriteBuiltinRaces)->Name("files/race_bodies/write_all_builtin");

void ReadBuiltinRaces(benchmark::State& bench) {
  const std::vector<std::string> bodies = BuiltinRaceBodies();
  RaceTable table;
  bool ok = true;
  for (auto _ : bench) {
    for (const std::string& body : bodies) {
      ByteReader reader(body);
      // The read stands before "&& ok": the other way round, one failed body would short-circuit
      // every later read and the loop would time nothing.
      ok = ReadRaceBody(reader, table.custom()).ok() && ok;
      benchmark::DoNotOptimize(table.custom());
    }
  }
  // Every body is read into the same custom slot, so what remains is the last one, and its name
  // must be that of the last built-in race. `ok` covers the bodies before it.
  if (!ok || table.custom().name != BuiltinRaces().back().name) bench.SkipWithError("unread");
}
BENCHMARK(ReadBuiltinRaces)->Name("files/race_bodies/read_all_builtin");

// Works as WriteBuiltinRaces does: a new writer for each body, and `bytes` holding the size of a
// single pass.
void WriteBuiltinClasses(benchmark::State& bench) {
  std::size_t bytes = 0;
  for (auto _ : bench) {
    bytes = 0;
    for (const ClassRules& rules : BuiltinClasses()) {
      ByteWriter writer;
      WriteClassBody(writer, rules, rules.name, kBuiltinClassNotes);
      bytes += writer.ok() ? writer.bytes().size() : 0;
      benchmark::DoNotOptimize(writer.bytes().data());
    }
  }
  if (bytes == 0) bench.SkipWithError("nothing written");
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * bytes));
}
BENCHMARK(WriteBuiltinClasses)->Name("files/class_bodies/write_all_builtin");

void ReadBuiltinClasses(benchmark::State& bench) {
  // Prepared before the loop, so no writing is counted in the reading time.
  const std::vector<std::string> bodies = BuiltinClassBodies();
  ClassTable table;
  bool ok = true;
  for (auto _ : bench) {
    for (const std::string& body : bodies) {
      ByteReader reader(body);
      // Read first and combined with `ok` after, so a failure is remembered without skipping the
      // remaining reads.
      ok = ReadClassBody(reader, table.custom()).ok() && ok;
      benchmark::DoNotOptimize(table.custom());
    }
  }
  // The one custom slot ends up with the last body read, hence the comparison with the last
  // built-in class.
  if (!ok || table.custom().name != BuiltinClasses().back().name) bench.SkipWithError("unread");
}
BENCHMARK(ReadBuiltinClasses)->Name("files/class_bodies/read_all_builtin");

// A level-12 hero of a custom race and a custom class with magic energy, the largest hero
// file there is.
GameState HeroOfCustomRaceAndClass() {
  GameState state;
  // The fixed seed gives the write and the read benchmark the same hero in each run, so their
  // figures can be compared.
  state.random.Seed(4);
  // The custom race and class are copies of built-in ones under new names. Both slots must be
  // filled before MakeBenchHero, which is told to use them by their slot numbers.
  state.races.custom() = BuiltinRaces()[Elf];
  state.races.custom().name = "Vlkodlak";
  state.classes.custom() = BuiltinClasses()[Wizard];
  state.classes.custom().name = "Šaman";
  MakeBenchHero(state, kCustomRaceSlot, kCustomClassSlot, "Ľudovít", 12);
  return state;
}

void WriteHeroWithCustomRaceAndClass(benchmark::State& bench) {
  const GameState state = HeroOfCustomRaceAndClass();
  std::size_t bytes = 0;
  for (auto _ : bench) {
    auto file = WriteHeroFile(state.hero, state.heroRace, state.heroClass);
    // Alternative 0 of the variant holds the file's bytes; any other result counts as 0 and ends
    // in the error below.
    bytes = file.index() == 0 ? std::get<0>(file).size() : 0;
    benchmark::DoNotOptimize(file);
  }
  if (bytes == 0) bench.SkipWithError("nothing written");
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * bytes));
}
BENCHMARK(WriteHeroWithCustomRaceAndClass)->Name("files/hero_custom_race_and_class/write");

void ReadHeroWithCustomRaceAndClass(benchmark::State& bench) {
  const GameState state = HeroOfCustomRaceAndClass();
  // The file is written once, outside the timed loop; only the reader and the parsing are timed.
  const auto written = WriteHeroFile(state.hero, state.heroRace, state.heroClass);
  const std::string bytes = written.index() == 0 ? std::get<0>(written) : std::string();
  HeroFile file;
  bool ok = true;
  for (auto _ : bench) {
    // A new reader for each iteration, so that each one parses the whole file from its first byte.
    ByteReader reader(bytes);
    ok = ReadHeroFile(reader, file).ok() && ok;
    benchmark::DoNotOptimize(file);
  }
  // Spot checks from the hero and from the custom class: the level, and a name with a letter
  // outside ASCII, which must return as the same UTF-8.
  if (!ok || file.hero.level != 12 || file.classRules.name != "Šaman") {
    bench.SkipWithError("the hero did not come back");
  }
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * bytes.size()));
}
BENCHMARK(ReadHeroWithCustomRaceAndClass)->Name("files/hero_custom_race_and_class/read");

// The sheet of a level-36 Čarodej, the longest the program shows.
std::string LongSheet() {
  GameState state;
  // Seeded, so both conversion benchmarks work on the same text.
  state.random.Seed(9);
  MakeBenchHero(state, 0, Wizard, "Ľudovít Šťastný", kMaxLevel);
  return BuildCharacterSheet(state.hero, state.classes);
}

void SheetToCp1250(benchmark::State& bench) {
  const std::string sheet = LongSheet();
  std::optional<std::string> bytes;
  for (auto _ : bench) {
    bytes = Utf8ToCp1250(sheet);
    benchmark::DoNotOptimize(bytes);
  }
  if (!bytes || bytes->empty()) bench.SkipWithError("the sheet has no Windows-1250 form");
  // The rate counts the UTF-8 bytes going in. SheetFromCp1250 counts Windows-1250 bytes, which are
  // fewer for the same sheet: "Š" takes two bytes in UTF-8 and one in Windows-1250. The two rates
  // are therefore not directly comparable.
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * sheet.size()));
}
BENCHMARK(SheetToCp1250)->Name("files/sheet/to_cp1250");

void SheetFromCp1250(benchmark::State& bench) {
  const std::string sheet = LongSheet();
  const std::string bytes = Utf8ToCp1250(sheet).value_or("");
  std::string text;
  for (auto _ : bench) {
    text = Cp1250ToUtf8(bytes);
    benchmark::DoNotOptimize(text);
  }
  // A full round trip: the text must equal the sheet it was converted from, byte for byte.
  if (text != sheet) bench.SkipWithError("the sheet did not come back");
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * bytes.size()));
}
BENCHMARK(SheetFromCp1250)->Name("files/sheet/from_cp1250");

#if QUELMAR_PDF
// What "Do PDF..." costs before the disk: the page laid out and written as PDF, fonts embedded.
void PdfOfLevel36Sheet(benchmark::State& bench) {
  GameState state;
  state.random.Seed(36);
  MakeBenchHero(state, Human, Wizard, "Ľudmila Ťažká", kMaxLevel, 1);
  std::optional<std::string> bytes;
  for (auto _ : bench) {
    // The layout is inside the loop, so its cost is part of each iteration along with the PDF
    // writing.
    bytes = PdfDocumentBytes({LayOutSheet(state.hero, state.classes, page::Paper::A4)},
                             {.title = state.hero.name, .creator = "Quelmar"});
    benchmark::DoNotOptimize(bytes);
  }
  // rfind with position 0 can match only at the very start, so this asks whether the bytes begin
  // with the PDF signature.
  if (!bytes || bytes->rfind("%PDF-", 0) != 0) bench.SkipWithError("no PDF written");
  // SkipWithError does not leave the function, so this line also runs when there are no bytes and
  // must test the optional again.
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * (bytes ? bytes->size() : 0)));
}
BENCHMARK(PdfOfLevel36Sheet)->Name("files/pdf/level_36_sheet")->Unit(benchmark::kMillisecond);
#endif

// 5,000 male names, then 5,000 female ones (Windows-1250, several per line); the female
// section is the one read, as it lies behind the other.
constexpr int kNamesPerSection = 5000;

// The static's initializer writes the file on the first call, and later calls return the same
// path. Callers fetch the path before their loop, which keeps the writing out of the measured
// time.
const std::string& LargeNameDatabase() {
  static const std::string path = [] {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(QUELMAR_BENCH_TMP);
    fs::create_directories(folder);
    const fs::path file = folder / "large.name";
    // Binary mode keeps the bytes and the "\r\n" exactly as written on every platform.
    std::ofstream out(file, std::ios::binary);
    for (const char* tag : {"%MUZ", "%ZENA"}) {
      out << tag << "\r\n";
      for (int i = 0; i < kNamesPerSection; ++i) {
        // 0x8A is "Š", 0xE1 "á".
        out << "\x8A"
            << "t\xE1"
            << "stka" << i << (i % 8 == 7 ? ",\r\n" : ",");
      }
      // The closing name stands alone on its line with no separator after it, and makes each
      // section 5,001 names long.
      out << "Posledn\xE1\r\n";
    }
    // `out` is destroyed as the lambda returns, which flushes and closes the file before a caller
    // can open it.
    return file.string();
  }();
  return path;
}

// What a draw does: the file read once, its section counted, the drawn name read.
void CountNamesInLargeDatabase(benchmark::State& bench) {
  const std::string& path = LargeNameDatabase();
  NameCount count;
  for (auto _ : bench) {
    count = CountNamesIn(ReadFileBytes(path).value_or(""), kNameSeparator, kFemaleNamesTag);
    benchmark::DoNotOptimize(count);
  }
  // The 5,000 numbered names and the closing "Posledná".
  if (count.count != kNamesPerSection + 1) bench.SkipWithError("wrong count");
}
BENCHMARK(CountNamesInLargeDatabase)->Name("files/names_10000/count");

// The last name is the farthest a draw can have to read.
void ReadLastNameInLargeDatabase(benchmark::State& bench) {
  const std::string& path = LargeNameDatabase();
  std::string name;
  for (auto _ : bench) {
    // Names are numbered from 1, so 5,001 is the closing name. It is stored with the byte 0xE1 and
    // compared below as UTF-8, so the check covers the conversion too.
    name = ReadNameIn(ReadFileBytes(path).value_or(""), kNamesPerSection + 1, kNameSeparator,
                      kFemaleNamesTag);
    benchmark::DoNotOptimize(name);
  }
  if (name != "Posledná") bench.SkipWithError("wrong name");
}
BENCHMARK(ReadLastNameInLargeDatabase)->Name("files/names_10000/read_last");

// Takes the path, not the bytes, so DrawName does its own file access. ForgetNameIndexes is not
// called between iterations, unlike in FirstDrawFromMillionNames.
void DrawNameFromLargeDatabase(benchmark::State& bench) {
  const std::string& path = LargeNameDatabase();
  Random random;
  std::optional<std::string> name;
  for (auto _ : bench) {
    name = DrawName(path, kFemaleNamesTag, random, kHeroTextBytes);
    benchmark::DoNotOptimize(name);
  }
  if (!name) bench.SkipWithError("no name drawn");
}
BENCHMARK(DrawNameFromLargeDatabase)->Name("files/names_10000/draw");

// A million names: the first draw from the file, as at start (the female section lies behind
// the half million male names), and every later one. Goal: 1 ms each.
void FirstDrawFromMillionNames(benchmark::State& bench, std::string_view tag) {
  // The first call writes the million names, so it has to stay ahead of the timed loop.
  const std::string& path = bench::MillionNameFolders().millionFile;
  Random random;
  std::optional<std::string> name;
  for (auto _ : bench) {
    bench.PauseTiming();
    // Dropping the indexes before each draw makes every iteration a first draw; the timer is
    // paused so that the dropping itself is not counted.
    ForgetNameIndexes();
    bench.ResumeTiming();
    name = DrawName(path, tag, random, kHeroTextBytes);
    benchmark::DoNotOptimize(name);
  }
  if (!name || name->empty()) bench.SkipWithError("no name drawn");
  // Only reported beside the result, not enforced. The times are shown in microseconds, so the
  // goal of 1 ms reads as 1000 there.
  bench.counters["goal_ms"] = 1.0;
}
BENCHMARK_CAPTURE(FirstDrawFromMillionNames, male, kMaleNamesTag)
    ->Name("files/names_1000000/first_draw_male")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FirstDrawFromMillionNames, female, kFemaleNamesTag)
    ->Name("files/names_1000000/first_draw_female")
    ->Unit(benchmark::kMicrosecond);

void LaterDrawFromMillionNames(benchmark::State& bench) {
  const std::string& path = bench::MillionNameFolders().millionFile;
  Random random;
  // This untimed draw takes the cost of the first one, with the same file and tag as the loop, so
  // that only later draws are timed.
  std::optional<std::string> name = DrawName(path, kFemaleNamesTag, random, kHeroTextBytes);
  for (auto _ : bench) {
    name = DrawName(path, kFemaleNamesTag, random, kHeroTextBytes);
    benchmark::DoNotOptimize(name);
  }
  if (!name || name->empty()) bench.SkipWithError("no name drawn");
  bench.counters["goal_ms"] = 1.0;
}
BENCHMARK(LaterDrawFromMillionNames)
    ->Name("files/names_1000000/later_draw")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quelmar
