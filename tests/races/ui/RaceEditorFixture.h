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
#include "races/ui/RaceEditorTemplate.h"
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

using namespace fixtures::editor;
namespace r = ids::raceEditor;

inline std::string FileOf(const RaceRules& race, std::string_view notes = "") {
  return fixtures::BodyOf(WriteRaceBody, race, notes);
}

using RaceEditorTest =
    fixtures::EditorTest<RaceEditorDialog, ids::raceEditor::Dialog, r::LoadButton, r::SaveButton>;

}  // namespace quelmar::editortest
