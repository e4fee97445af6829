#pragma once
// The race editor on its own, scripted as a user would drive it: one opening per Run, the files
// in a folder of the test's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/FileIO.h"
#include "core/Vocabulary.h"
#include "core/ui/FileFlows.h"
#include "races/RaceFile.h"
#include "races/ui/RaceEditorDialog.h"
#include "resources/ResourceIds.h"
#include "support/ByteHelpers.h"
#include "support/DialogSnapshot.h"
#include "support/FieldNotation.h"
#include "support/MessageBoxes.h"
#include "support/TestFiles.h"
#include "toolkit/DataExchange.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace quelmar::editortest {

namespace fs = std::filesystem;
namespace r = ids::raceEditor;
using fixtures::Describe;
using tk::headless::Driver;
using tk::headless::Script;

using fixtures::Shown;

inline std::string Warning(const std::string& text) {
  return fixtures::WarningBox(text);
}
inline std::string Prompt(const std::string& text) {
  return fixtures::PromptBox(text);
}
inline std::string Error(const std::string& text) {
  return fixtures::ErrorBox(text);
}

inline std::string FileOf(const RaceRules& race, std::string_view notes = "") {
  ByteWriter writer;
  WriteRaceBody(writer, race, race.name, notes);
  return writer.bytes();
}

class RaceEditorTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_NO_THROW(backend.VerifyAllUsed()); }

  // One opening of the editor; Escape closes it if the script left it open.
  int Run(Script script) {
    backend.OnDialog(ids::kRaceEditorDialog, [script = std::move(script)](Driver& d) {
      script(d);
      if (d.IsOpen()) d.PressEscape();
    });
    return editor.DoModal();
  }

  void Load(Driver& d, const fs::path& file) {
    backend.AnswerFileDialog(file.string());
    d.Click(r::LoadButton);
  }

  // Presses "Ulož" and names `file` in the save dialog.
  void Save(Driver& d, const fs::path& file) {
    backend.AnswerFileDialog(file.string());
    d.Click(r::SaveButton);
  }

  fs::path File(const std::string& name, const std::string& bytes) {
    const fs::path path = folder / name;
    fixtures::WriteBytes(path, bytes);
    return path;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> described;
    for (const auto& box : backend.messages()) described.push_back(Describe(box));
    return described;
  }

  tk::headless::HeadlessBackend backend;
  RaceEditorDialog editor;
  fs::path folder = fixtures::FreshTestFolder();
};

}  // namespace quelmar::editortest
