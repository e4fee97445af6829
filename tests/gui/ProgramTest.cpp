// The main window of a test, run in the real toolkit from the checkout's folder.
#include <wx/textctrl.h>

#include <algorithm>

#include "GuiHarness.h"
#include "resources/Icon.h"
#include "resources/ResourceIds.h"
#include "toolkit/wx/WxText.h"

namespace gui {

// The old directory is stored before the change, because current_path() gives the checkout's
// folder from then on.
void ProgramTest::SetUp() {
  previousDirectory_ = std::filesystem::current_path();
  std::filesystem::current_path(QUELMAR_SOURCE_DIR);
  backend.RegisterIcon(quelmar::ids::kIcon, quelmar::resources::IconPngs());
}

// The script is armed first because DoModal() returns only once the window has closed, so the
// steps have to run while it is open.
void ProgramTest::Run(Script& script) {
  script.Arm();
  dialog.DoModal();
  script.CheckFinalWaits();
  EXPECT_TRUE(script.finished()) << "the window closed before the script was done";
}

std::string ProgramTest::SheetInWidget() const {
  const auto* edit = static_cast<wxTextCtrl*>(Widget(quelmar::ids::main::SheetEdit));
  return tk::wx::FromWx(edit->GetValue());
}

// This only queues steps. Each wait copies `level`, since the loop is long over when the condition
// is tested.
void ProgramTest::RaiseToTheSpecialization(Script& script) {
  for (int level = 2; level <= 6; ++level) {
    script.Do([this] { ClickWindow(Widget(quelmar::ids::main::RaiseLevelButton)); });
    // The click to level 6 opens the dialog first.
    if (level < 6) {
      script.WaitFor("level " + std::to_string(level),
                     [this, level] { return state.hero.level == level; });
    }
  }
  script.WaitUntilShown(dialog.dialogs().specializationDialog);
}

// Dropping the carriage returns turns "a\r\nb" into "a\nb".
std::string AsShownInEdit(std::string text) {
  std::erase(text, '\r');
  return text;
}

}  // namespace gui
