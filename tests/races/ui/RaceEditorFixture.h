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
#include "dialogs/FileFlows.h"
#include "races/RaceFile.h"
#include "races/ui/RaceEditorDialog.h"
#include "resources/ResourceIds.h"
#include "support/ByteHelpers.h"
#include "support/DialogSnapshot.h"
#include "support/EditorFixture.h"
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

using fixtures::ErrorBox;
using fixtures::PromptBox;
using fixtures::WarningBox;

inline std::string FileOf(const RaceRules& race, std::string_view notes = "") {
  ByteWriter writer;
  WriteRaceBody(writer, race, race.name, notes);
  return writer.bytes();
}

using RaceEditorTest =
    fixtures::EditorTest<RaceEditorDialog, ids::kRaceEditorDialog, r::LoadButton, r::SaveButton>;

}  // namespace quelmar::editortest
