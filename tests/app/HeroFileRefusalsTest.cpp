// Hero files and the text export when something is wrong: damaged files change nothing, failed
// writes keep the old file, texts without a Windows-1250 form write nothing; and the export.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeroFilesFixture.h"
#include "core/Cp1250.h"
#include "core/FileIO.h"
#include "support/ByteHelpers.h"
#include "support/FileSizeLimit.h"

namespace quelmar::apptest {
namespace {

using namespace std::string_literals;
using fixtures::FileSizeLimit;

std::string ReadAll(const fs::path& path) {
  return ReadFileBytes(path).value_or("<unreadable>");
}

// Checks what the error boxes here have in common; the text differs from case to case and is left
// to the caller.
void ExpectError(const tk::MessageBoxRequest& box) {
  EXPECT_EQ(box.caption, "Quelmar v 1.4");
  EXPECT_EQ(box.icon, tk::MessageIcon::Error);
  EXPECT_EQ(box.buttons, tk::MessageButtons::Ok);
}

class HeroFileRefusalsTest : public HeroFilesTest {
 protected:
  // Makes and saves a Hraničiar-like custom class hero of the custom race, name "Boris", at
  // level 7, and returns the file's bytes.
  std::string SaveCustomHero(Driver& d, const fs::path& file) {
    // Race and class are loaded before the hero is generated, so that the hero is made from them
    // and its file carries both in full.
    LoadRace(d, Scratch() / "ork.race");
    LoadClass(d, Scratch() / "mnich.class");
    Generate(d);
    GoToLevel(d, 7);
    Save(d, file);
    // The bytes come from the disk, so the tests damage what the program really wrote.
    return ReadAll(file);
  }

  // The files are written once the base class has done its own set-up.
  void SetUp() override {
    HeroFilesTest::SetUp();
    WriteFile(Scratch() / "ork.race", RaceBytes(OrkRules(), "Ork", kRaceNotes));
    WriteFile(Scratch() / "mnich.class", ClassBytes(MonkRules(), "Mních", kClassNotes));
  }
};

// Offsets in the custom hero's file: name "Boris", then the race, its body, the class, its body.
struct Layout {
  // A version field of 16 bytes, a name length of 4 and the five letters of "Boris" put the race
  // at 25 and its body at 29. Each offset builds on the one before it, and members are initialized
  // in the order they are declared, so they must not be rearranged.
  std::size_t race = 16 + 4 + 5;
  std::size_t raceBody = race + 4;
  // The size is that of a race file without notes, although the race was loaded from a file with
  // them: the body inside the hero file leaves them out. The same goes for the class.
  std::size_t klass = raceBody + RaceBytes(OrkRules(), "Ork").size();
  std::size_t classBody = klass + 4;
  std::size_t gender = classBody + ClassBytes(MonkRules(), "Mních").size();
  std::size_t level = gender + 4;
  std::size_t specialization = level + 4;
};

TEST_F(HeroFileRefusalsTest, DamagedFilesAreToldAndLeaveTheOpenedHeroAndTheWindowAsTheyWere) {
  const Layout at;
  EscapeNextSpecialization();
  Run(9u, [&](Driver& d) {
    const std::string good = SaveCustomHero(d, Scratch() / "dobry.hero");
    // Proves the offsets against the real file before anything is patched. If the layout changed,
    // the patches would hit other fields and could be refused for the wrong reason.
    ASSERT_EQ(IntAt(good, at.race), kCustomRaceSlot);
    ASSERT_EQ(IntAt(good, at.klass), kCustomClassSlot);
    ASSERT_EQ(IntAt(good, at.level), 7);
    // Another hero, then the saved one opened again.
    backend.AnswerMessageBox(tk::kIdYes);
    Generate(d, "Cyril");
    Open(d, Scratch() / "dobry.hero");
    ASSERT_EQ(state.hero.name, "Boris");
    // What every damaged file must leave untouched: taken once here and compared after each case.
    const Look before = LookAt(d);

    struct Case {
      std::string what;
      std::string bytes;
      std::string told;  // the whole message; empty: the damaged-file message naming the file
    };
    std::vector<Case> cases;
    // Every shorter length from 0 up to one byte less than the whole; the full length is left out
    // because that file is good.
    for (std::size_t length = 0; length < good.size(); ++length) {
      cases.push_back({"cut at " + std::to_string(length), good.substr(0, length), ""});
    }
    // Works on a copy of the good bytes, so each case has exactly one thing wrong with it.
    const auto patched = [&](std::size_t offset, std::int32_t value) {
      std::string bytes = good;
      PutInt(bytes, offset, value);
      return bytes;
    };
    // The field must fill all 16 bytes, or the rest of the file would shift. "Rasa 2", a zero and
    // nine x make 16, and the message must stop at the zero.
    const auto versioned = [&](std::size_t offset, const std::string& field) {
      std::string bytes = good;
      return bytes.replace(offset, kVersionFieldSize, field);
    };
    // A name length equal to the size of the file cannot fit, as 20 bytes of it lie before the
    // name. The length 0x7FFFFFFF is the largest a signed 32-bit number holds, so adding it to an
    // offset in that type would overflow. The Charizma case changes the last four bytes.
    const std::vector<Case> patches = {
        {"name past the end", patched(16, static_cast<std::int32_t>(good.size())), ""},
        {"negative name length", patched(16, -2), ""},
        {"specialization past the end", patched(at.specialization, 0x7FFFFFFF), ""},
        {"race 8", patched(at.race, 8), ""},
        {"class 6", patched(at.klass, 6), ""},
        {"gender 2", patched(at.gender, 2), ""},
        {"level 0", patched(at.level, 0), ""},
        {"level 37", patched(at.level, 37), ""},
        {"Charizma beyond the limit", patched(good.size() - 4, 1'000'001), ""},
        {"a byte after the end", good + "\x01", ""},
        {"hero of another version", versioned(0, "Quelmar v 1.3\0\0\0"s),
         "Nesprávna verzia hrdinu: Quelmar v 1.3"},
        {"embedded race of another version",
         versioned(at.raceBody, "Rasa 2\0"s + std::string(9, 'x')),
         "Nesprávna verzia rasy: Rasa 2"},
        {"embedded class of another version", versioned(at.classBody, "Quelmar v 2.0\0\0\0"s),
         "Nesprávna verzia povolania: Quelmar v 2.0"},
    };
    cases.insert(cases.end(), patches.begin(), patches.end());

    const fs::path bad = Scratch() / "zly.hero";
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      WriteFile(bad, c.bytes);
      // The answers follow the order of the questions: the one asked before opening, the file
      // dialog, then the error.
      backend.AnswerMessageBox(tk::kIdYes);
      backend.AnswerFileDialog(bad.string());
      backend.AnswerMessageBox(tk::kIdOk);
      d.Menu(ids::cmd::OpenHero);
      const tk::MessageBoxRequest& box = backend.messages().back();
      if (c.told.empty()) {
        EXPECT_EQ(box.text, "Súbor \"" + bad.string() +
                                "\" je poškodený alebo to nie je súbor s postavou. Nič sa "
                                "nezmenilo.");
      } else {
        EXPECT_EQ(box.text, c.told);
      }
      ExpectError(box);
      // Fatal on purpose: once one file has changed the window, the cases after it would all fail
      // for the same reason.
      ASSERT_EQ(LookAt(d), before);
    }
  });
}

// A write that fails part-way, or cannot start, leaves what was there; the user is told.
TEST_F(HeroFileRefusalsTest, FailedWritesAreToldAndLeaveTheFolderAsItWas) {
  struct Case {
    const char* what;
    const char* file;
    bool limitFileSize;  // else the target lies below a regular file
    bool exportText;
  };
  const std::vector<Case> cases = {
      {"hero over an existing file, write failing part-way", "stary.hero", true, false},
      {"text over an existing file, write failing part-way", "stary.txt", true, true},
      {"hero below a regular file", "obycajny/novy.hero", false, false},
      {"text below a regular file", "obycajny/novy.txt", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = Scratch() / "ciel";
    // Built anew for each case with the same three files, so one case cannot hide what another
    // left behind.
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteFile(folder / "stary.hero", "pôvodný hrdina");
    WriteFile(folder / "stary.txt", "pôvodný text\r\n");
    WriteFile(folder / "obycajny", "nie priečinok");
    const auto entries = FolderEntries(folder);
    const fs::path target = folder / c.file;
    Run(5u, [&](Driver& d) {
      Generate(d);
      // Over an existing file, the question to replace it comes first.
      const bool existing = fs::exists(target);
      if (existing) backend.AnswerMessageBox(tk::kIdYes);
      // With a file to replace, the question comes before the error, so one box more is expected
      // than without.
      const std::size_t told = backend.messages().size() + (existing ? 1 : 0);
      backend.AnswerMessageBox(tk::kIdOk);
      {
        // Optional, so that only the cases that ask for it run under the limit; it ends with this
        // block, before the results are read.
        std::optional<FileSizeLimit> limit;
        if (c.limitFileSize) limit.emplace();
        c.exportText ? Export(d, target) : Save(d, target);
      }
      ASSERT_EQ(backend.messages().size(), told + 1);
      const tk::MessageBoxRequest& box = backend.messages().back();
      EXPECT_NE(box.text.find(target.string()), std::string::npos) << box.text;
      ExpectError(box);
    });
    // Catches both a temporary file left behind and an old file that has gone.
    EXPECT_EQ(FolderEntries(folder), entries);
    EXPECT_EQ(ReadAll(folder / "stary.hero"), "pôvodný hrdina");
    EXPECT_EQ(ReadAll(folder / "stary.txt"), "pôvodný text\r\n");
  }
}

TEST_F(HeroFileRefusalsTest, ANameWithoutAWindows1250FormIsRefusedWithItsCharacters) {
  const fs::path hero = Scratch() / "stary.hero";
  const fs::path text = Scratch() / "stary.txt";
  WriteFile(hero, "pôvodný hrdina");
  WriteFile(text, "pôvodný text");
  Run(5u, [&](Driver& d) {
    // Neither Ø nor 日 exists in Windows-1250, so both have to be listed, in the order they appear
    // in the name.
    Generate(d, "Øystein 日");
    // The answers go in pairs for the two existing files: Yes to replacing, then OK to the
    // refusal. The third file is new, so it needs only the OK.
    backend.AnswerMessageBox(tk::kIdYes);
    backend.AnswerMessageBox(tk::kIdOk);
    Save(d, hero);
    backend.AnswerMessageBox(tk::kIdYes);
    backend.AnswerMessageBox(tk::kIdOk);
    Export(d, text);
    backend.AnswerMessageBox(tk::kIdOk);
    Save(d, Scratch() / "novy.hero");
  });
  // Each existing file was asked about first.
  ASSERT_EQ(backend.messages().size(), 5u);
  EXPECT_EQ(backend.messages()[0].text, "stary.hero už existuje.\nChcete ho nahradiť?");
  EXPECT_EQ(backend.messages()[1].text,
            "Text \"Øystein 日\" obsahuje znaky, ktoré sa do súboru nedajú uložiť (Ø, 日). Súbor "
            "sa nezapísal.");
  EXPECT_EQ(backend.messages()[2].text, "stary.txt už existuje.\nChcete ho nahradiť?");
  // The export quotes the whole line of the sheet, "Meno: " included, where the hero file quoted
  // the bare name.
  EXPECT_EQ(backend.messages()[3].text,
            "Text \"Meno: Øystein 日\" obsahuje znaky, ktoré sa do súboru nedajú uložiť (Ø, 日). "
            "Súbor sa nezapísal.");
  // Messages 0 and 2 are the questions about replacing, so only the other three are errors.
  for (std::size_t i : {1, 3, 4}) ExpectError(backend.messages()[i]);
  EXPECT_EQ(ReadAll(hero), "pôvodný hrdina");
  EXPECT_EQ(ReadAll(text), "pôvodný text");
  // The refusal comes without creating the new file, not even an empty one.
  EXPECT_FALSE(fs::exists(Scratch() / "novy.hero"));
}

// The export is the sheet as it stands, proposed under the hero's name, not the name field's.
TEST_F(HeroFileRefusalsTest, TheExportHoldsTheSheetInWindows1250UnderTheHerosName) {
  const fs::path text = Scratch() / "Boris.txt";
  std::string sheet;
  Run(12u, [&](Driver& d) {
    Choose(d, "Trpaslík", "Válečník");
    Generate(d, "Boris Čierny");
    // The name field is changed after the hero was made, so a proposal taken from the field would
    // read "Cyril".
    d.Type(m::NameEdit, "Cyril");
    // Read before the export, so the file is compared with the sheet the user saw.
    sheet = Sheet(d);
    Export(d, text);
    Save(d, Scratch() / "Boris.hero");
    for (const auto& record : backend.fileDialogs()) {
      const tk::FileDialogRequest& request = record.request;
      EXPECT_FALSE(request.open);
      EXPECT_TRUE(request.overwritePrompt);
      EXPECT_EQ(request.proposedName, "Boris Čierny");
    }
    // The export ran first and the save second, so their requests are 0 and 1.
    EXPECT_EQ(backend.fileDialogs()[0].request.filter, "Text Files (*.txt)|*.txt||");
    EXPECT_EQ(backend.fileDialogs()[0].request.defaultExtension, "txt");
    EXPECT_EQ(backend.fileDialogs()[1].request.filter, "Súbor s postavou (*.hero)|*.hero||");
    EXPECT_EQ(backend.fileDialogs()[1].request.defaultExtension, "hero");
  });
  EXPECT_TRUE(backend.messages().empty());
  const std::string bytes = ReadAll(text);
  // The conversion gives an empty optional if a character has no form; comparing optionals makes
  // that a plain mismatch.
  EXPECT_EQ(std::optional<std::string>(bytes), Utf8ToCp1250(sheet));
  // "Meno: Boris \xC8ierny" is the name in Windows-1250; every line ends in CR LF.
  EXPECT_EQ(bytes.rfind("Meno: Boris \xC8ierny\r\nRasa: Trpasl\xEDk\r\n", 0), 0u) << bytes;
  // Both directions are checked, so a line feed without a carriage return is caught and so is the
  // reverse.
  std::size_t lines = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == '\n') {
      ++lines;
      EXPECT_TRUE(at > 0 && bytes[at - 1] == '\r') << "line " << lines;
    } else if (bytes[at] == '\r') {
      EXPECT_TRUE(at + 1 < bytes.size() && bytes[at + 1] == '\n') << "line " << lines;
    }
  }
  EXPECT_EQ(lines, 29u);
  // The line shows five times the attribute: a charisma of 12 would read "60 / 0". The leading
  // line break makes sure the text is a whole line and not the tail of a longer one.
  const std::string last =
      "\r\nCharizma: " + std::to_string(state.hero.attributes[Charisma] * 5) + " / 0\r\n";
  EXPECT_EQ(bytes.substr(bytes.size() - last.size()), last);
}

}  // namespace
}  // namespace quelmar::apptest
