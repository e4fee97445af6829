// The GUI tests run inside one wx application on the real display (Xvfb in CI).

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include "resources/Icon.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    fprintf(stderr, "The GUI tests need a display; run them under xvfb-run.\n");
    return 1;
  }
  int result = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
