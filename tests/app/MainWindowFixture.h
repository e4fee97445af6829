#pragma once
// Opens the main window without a screen, in a scratch working directory that holds two small
// name databases, and lets a test drive it as a user would.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/MainDialog.h"
#include "character/GameState.h"
#include "classes/ClassFile.h"
#include "core/ByteIO.h"
#include "dialogs/EntryDialogTemplates.h"
#include "races/RaceFile.h"
#include "resources/ResourceIds.h"
#include "sheet/CharacterSheet.h"
#include "support/MessageBoxes.h"
#include "support/TestFiles.h"
#include "toolkit/Services.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace quelmar::apptest {

namespace fs = std::filesystem;
namespace m = ids::main;
using tk::headless::Driver;
using tk::headless::Script;

// The names of the first database, as the window shows them.
inline const std::vector<std::string> kMaleNames = {"Adam", "Boris", "Cyril"};
inline const std::vector<std::string> kFemaleNames = {"Anna", "Beáta", "Cecília"};

inline void WriteFile(const fs::path& path, std::string_view bytes) {
  quelmar::fixtures::WriteBytes(path, bytes);
}

// A whole .race / .class file of these rules under another name.
inline std::string RaceBytes(const RaceRules& race, std::string_view name,
                             std::string_view notes = "") {
  ByteWriter writer;
  WriteRaceBody(writer, race, name, notes);
  return writer.bytes();
}

inline std::string ClassBytes(const ClassRules& rules, std::string_view name,
                              std::string_view notes = "") {
  ByteWriter writer;
  WriteClassBody(writer, rules, name, notes);
  return writer.bytes();
}

using quelmar::fixtures::Describe;
// Paths from UTF-8 text and back: a plain std::string is taken in the ANSI code page on Windows.
using quelmar::fixtures::U8;
using quelmar::fixtures::U8Path;

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    workDir_ = quelmar::fixtures::FreshTestFolder();
    fs::create_directories(workDir_ / "data");
    // Windows-1250 bytes: 0xE1 is "á", 0xED is "í".
    WriteFile(workDir_ / "data" / "alfa.name",
              "%MUZ\r\nAdam,Boris,\r\nCyril\r\n%ZENA\r\nAnna,Be\xE1ta,Cec\xEDlia\r\n");
    WriteFile(workDir_ / "data" / "beta.name", "%MUZ\nDusan\n%ZENA\nDana\n");
    previousDir_ = fs::current_path();
    fs::current_path(workDir_);
  }

  void TearDown() override {
    dialog.reset();
    fs::current_path(previousDir_);
    EXPECT_NO_THROW(backend.VerifyAllUsed());
  }

  // Opens a fresh main window with this seed over a fresh state, runs the script in it and
  // presses Escape if the script left it open, the hero let go unasked (ExitTest.cpp asks).
  // Returns what DoModal returned.
  int Run(std::uint32_t seed, Script script) {
    dialog.reset();
    state = GameState{};
    backend.OnDialog(ids::main::Dialog, [this, body = std::move(script)](Driver& d) {
      body(d);
      if (!d.IsOpen()) return;
      state.heroUnsaved = false;
      d.PressEscape();
    });
    dialog = std::make_unique<MainDialog>(state, seed);
    if (beforeStart) beforeStart(*dialog);
    return dialog->DoModal();
  }

  std::string ExpectedSheet() const { return BuildCharacterSheet(state.hero, state.classes); }

  static std::string Sheet(const Driver& d) { return d.Text(m::SheetEdit); }

  static bool MenuEnabled(Driver& d, int command) {
    return d.dialog().MenuBar()->IsCommandEnabled(command).value_or(false);
  }

  // Race, class and gender by their item texts; a male hero keeps his attributes as made.
  static void Choose(Driver& d, const std::string& race, const std::string& klass,
                     const std::string& gender = "muž") {
    d.SelectText(m::RaceList, race);
    d.SelectText(m::ClassList, klass);
    d.SelectText(m::GenderList, gender);
  }

  static void Generate(Driver& d, const std::string& name = "Boris") {
    d.Type(m::NameEdit, name);
    d.Click(m::GenerateButton);
  }

  // Presses a level button until the hero reaches `level` (or the button stops working).
  void GoToLevel(Driver& d, int level) {
    for (int guard = 0; guard < 40 && state.hero.level != level; ++guard) {
      d.Click(state.hero.level < level ? m::RaiseLevelButton : m::LowerLevelButton);
    }
    ASSERT_EQ(state.hero.level, level);
  }

  // The specialization dialog at the next arrival at level 6 is closed with Escape.
  void EscapeNextSpecialization() {
    backend.OnDialog(ids::specialization::Dialog, [](Driver& s) { s.PressEscape(); });
  }

  tk::headless::HeadlessBackend backend;
  GameState state;
  std::unique_ptr<MainDialog> dialog;
  // What the program sets on a new main window before it runs (folders, the start file).
  std::function<void(MainDialog&)> beforeStart;

 private:
  fs::path workDir_;
  fs::path previousDir_;
};

}  // namespace quelmar::apptest
