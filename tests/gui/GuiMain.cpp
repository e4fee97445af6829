// The GUI tests run inside one wx application on the real display (Xvfb in CI).

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdlib>
#include <string>

#include "resources/Catalogues.h"
#include "resources/Icon.h"
#include "toolkit/wx/Look.h"
#include "toolkit/wx/Translations.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // What the desktop keeps of the windows (recent documents, settings) goes to the tests' own
  // folder, never to the user's.
  if (const char* tmp = std::getenv("QUELMAR_TEST_TMP")) {
    const std::string desktop = std::string(tmp) + "/desktop";
    setenv("XDG_DATA_HOME", (desktop + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (desktop + "/config").c_str(), 1);
  }
  // ctest reads the list of tests wherever it runs, with no display or under a sanitizer.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
#ifdef QUELMAR_GUI_LANGUAGE
  // The windows in this language, as the program shows them to a user of it.
  tk::wx::UseLanguage(QUELMAR_GUI_LANGUAGE, quelmar::resources::Catalogue(QUELMAR_GUI_LANGUAGE));
#endif
  // The locale from the environment, as the program takes it.
  if (!tk::wx::OpenDisplay()) {
    fprintf(stderr, "The GUI tests need a display; run them under xvfb-run.\n");
    return 1;
  }
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    fprintf(stderr, "The GUI tests need a display; run them under xvfb-run.\n");
    return 1;
  }
#ifdef QUELMAR_GUI_LANGUAGE
  tk::wx::UseWxCatalogue();
#endif
  int result = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
