#pragma once
// Runs the class editor on its own, scripted as a user would drive it, and lets a test script
// the magic-energy dialogs it opens.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "classes/ClassEditorRules.h"
#include "classes/ClassFile.h"
#include "classes/ui/ClassEditorDialog.h"
#include "classes/ui/ClassEditorTemplate.h"
#include "core/Vocabulary.h"
#include "dialogs/FileFlows.h"
#include "resources/ResourceIds.h"
#include "support/ByteHelpers.h"
#include "support/DialogSnapshot.h"
#include "support/EditorFixture.h"
#include "support/MessageBoxes.h"
#include "support/TestFiles.h"
#include "toolkit/DataExchange.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace quelmar::classeditortest {

using namespace fixtures::editor;
namespace e = ids::classEditor;
namespace g = ids::magic;

inline std::string FileOf(const ClassRules& rules, std::string_view notes = "") {
  return fixtures::BodyOf(WriteClassBody, rules, notes);
}

// What one showing of the magic-energy dialog offered.
struct RowShown {
  std::string caption;
  MagicRow values{};
  std::vector<bool> enabled;  // levels 1 to 36
};

inline RowShown Look(Driver& m) {
  RowShown seen;
  seen.caption = m.dialog().Caption();
  for (int level = 1; level <= kMaxLevel; ++level) {
    seen.values[level - 1] = std::stoi(m.Text(g::ValueEdit(level)));
    seen.enabled.push_back(m.Enabled(g::ValueEdit(level)));
  }
  return seen;
}

// A row that rises by `step` from `start`.
inline MagicRow Rising(int start, int step) {
  MagicRow row{};
  for (int level = 0; level < kMaxLevel; ++level) row[level] = start + step * level;
  return row;
}

class ClassEditorTest : public fixtures::EditorTest<ClassEditorDialog, ids::classEditor::Dialog,
                                                    e::LoadButton, e::SaveButton> {
 protected:
  // The next magic-energy dialog: remembered as shown, then the enabled levels typed over with
  // `typed` and confirmed (or cancelled when `typed` is none).
  void NextRow(std::optional<MagicRow> typed) {
    backend.OnDialog(ids::magic::Dialog, [this, typed](Driver& m) {
      rowsShown.push_back(Look(m));
      if (!typed) {
        m.PressEscape();
        return;
      }
      for (int level = 1; level <= kMaxLevel; ++level) {
        if (m.Enabled(g::ValueEdit(level))) {
          m.Type(g::ValueEdit(level), std::to_string((*typed)[level - 1]));
        }
      }
      m.Click(g::ConfirmButton);
    });
  }

  // A class that passes every check, typed in; rows "6"-"7", "8"-"9", ... "18"-"19".
  static void TypeValidClass(Driver& d, bool magic) {
    d.Type(e::NameEdit, "Mních");
    d.Type(e::FirstSpecializationEdit, "Asket");
    d.Type(e::SecondSpecializationEdit, "Mystik");
    d.SelectText(e::MainAttributeLists[0], "Charizma");
    d.SelectText(e::MainMinLists[0], "11");
    d.SelectText(e::MainMaxLists[0], "16");
    d.SelectText(e::MainAttributeLists[1], "Obratnost");
    for (int level = 1; level <= kMaxLevel; ++level) {
      d.Type(e::ExperienceEdit(level), std::to_string(1000 * (level - 1)));
    }
    if (!magic) return;
    if (!d.Checked(e::HasMagicCheck)) d.Click(e::HasMagicCheck);
    d.SelectText(e::MagicAttributeList, "Inteligencia");
    TypeRowBounds(d);
  }

  static void TypeRowBounds(Driver& d) {
    for (int row = 0; row < kMagicRows; ++row) {
      d.Select(e::RowMaxLists[row], 6 + 2 * row);
      d.Select(e::RowMinLists[row], 5 + 2 * row);
    }
  }

  std::vector<RowShown> rowsShown;
};

// The ids "Má magenergiu" enables, and no other.
inline const std::vector<int> kMagicControls = {e::BySpecializationCheck,
                                                e::MagicAttributeList,
                                                1188,
                                                1189,
                                                1068,
                                                1114,
                                                1069,
                                                1115,
                                                1070,
                                                1116,
                                                1071,
                                                1117,
                                                1072,
                                                1118,
                                                1074,
                                                1119,
                                                e::GenerateButton};

}  // namespace quelmar::classeditortest
