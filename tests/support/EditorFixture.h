#pragma once
// An editor dialog on its own, scripted as a user would drive it: one opening per Run, the
// files in a folder of the test's own. Header only: the tests that use it link the headless
// backend, the support library does not.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/ByteIO.h"
#include "support/DialogSnapshot.h"
#include "support/MessageBoxes.h"
#include "support/TestFiles.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace quelmar::fixtures {

// The names every editor's tests speak in; a fixture brings them in with a using-directive.
namespace editor {
namespace fs = std::filesystem;
using quelmar::fixtures::Describe;
using quelmar::fixtures::ErrorBox;
using quelmar::fixtures::PromptBox;
using quelmar::fixtures::Shown;
using quelmar::fixtures::WarningBox;
using tk::headless::Driver;
using tk::headless::Script;
}  // namespace editor

// A file body as the editor's own writer lays it out, under the name the rules carry.
template <class Rules, class WriteBody>
std::string BodyOf(WriteBody writeBody, const Rules& rules, std::string_view notes) {
  ByteWriter writer;
  writeBody(writer, rules, rules.name, notes);
  return writer.bytes();
}

template <class Editor, int kDialogId, int kLoadButton, int kSaveButton>
class EditorTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_NO_THROW(backend.VerifyAllUsed()); }

  // One opening of the editor; Escape closes it if the script left it open.
  int Run(tk::headless::Script script) {
    backend.OnDialog(kDialogId, [script = std::move(script)](tk::headless::Driver& d) {
      script(d);
      if (d.IsOpen()) d.PressEscape();
    });
    return editor.DoModal();
  }

  // Presses "Načítaj" and names `file` in the open dialog.
  void Load(tk::headless::Driver& d, const std::filesystem::path& file) {
    backend.AnswerFileDialog(file.string());
    d.Click(kLoadButton);
  }

  // Presses "Ulož" and names `file` in the save dialog.
  void Save(tk::headless::Driver& d, const std::filesystem::path& file) {
    backend.AnswerFileDialog(file.string());
    d.Click(kSaveButton);
  }

  // A file of these bytes in the test's folder.
  std::filesystem::path File(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder / name;
    WriteBytes(path, bytes);
    return path;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> described;
    for (const auto& box : backend.messages()) described.push_back(Describe(box));
    return described;
  }

  tk::headless::HeadlessBackend backend;
  Editor editor;
  std::filesystem::path folder = FreshTestFolder();
};

}  // namespace quelmar::fixtures
