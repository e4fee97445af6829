// The language in the real window: "Nástroje" > "Jazyk" chosen with the mouse and keys, and
// the texts wxWidgets draws itself in the print preview in the language of the program.

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/statusbr.h>
#include <wx/translation.h>

#include <filesystem>
#include <string>

#include "GuiHarness.h"
#include "app/Language.h"
#include "app/MainDialog.h"
#include "i18n/Translate.h"
#include "resources/Catalogues.h"
#include "resources/ResourceIds.h"
#include "support/TestFiles.h"
#include "toolkit/wx/Translations.h"

namespace {

using namespace quelmar;
using tk::wx::FromWx;
namespace fs = std::filesystem;

// Drives the language choice through the native menu and then checks what wx shows in its own
// print preview. The first fixture walks the menus with keys and a click, reads the setting file
// while the message box is still up, and looks at the marks once it is closed. The second puts a
// language in force, generates a hero, opens the preview with Ctrl+P and compares its tooltips and
// status line with the expected texts. Steps are queued in a script and played by Run, so the
// locals they capture have to live until then.
class LanguageGui : public gui::ProgramTest {
 protected:
  LanguageGui() : ProgramTest(5) {}

  // The native entry of a language, in "Nástroje" > "Jazyk".
  wxMenuItem* LanguageEntry(const std::string& label) const {
    // Needs the main window open: the result of WindowOf is cast and used without a check, so call
    // this only after WaitUntilShown.
    wxMenuBar* bar = static_cast<wxFrame*>(backend.WindowOf(dialog))->GetMenuBar();
    for (wxMenuItem* item : bar->GetMenu(1)->GetMenuItems()) {
      // GetItemLabelText leaves out the access key mark and the shortcut, so labels compare as
      // plain text. Items that open no submenu are passed over.
      if (!item->IsSubMenu() || FromWx(item->GetItemLabelText()) != "Jazyk") continue;
      for (wxMenuItem* entry : item->GetSubMenu()->GetMenuItems()) {
        if (FromWx(entry->GetItemLabelText()) == label) return entry;
      }
    }
    return nullptr;
  }
  // False for an entry that is absent as well as for one without a mark, so a false result says
  // something only once the entry is known to exist. The first step of the test establishes that
  // for its three labels.
  bool Marked(const std::string& label) const {
    wxMenuItem* entry = LanguageEntry(label);
    return entry && entry->IsCheckable() && entry->IsChecked();
  }
};

TEST_F(LanguageGui, EnglishChosenFromTheMenuIsKeptAndMarked) {
  const fs::path setting = fixtures::FreshTestFolder() / "quelmar" / "language";
  // Redirected before the script runs, so the choice made in the menu lands in the file that is
  // read below.
  dialog.settings().languageFile = setting.string();
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] {
        for (const char* label : {"Slovenčina", "Čeština", "English"}) {
          EXPECT_TRUE(LanguageEntry(label)) << label;
        }
        EXPECT_TRUE(Marked("Slovenčina"));
        EXPECT_FALSE(Marked("English"));
      })
      // Editor, Extrahuj, Databázy mien, then past the separator Jazyk; its first entry opens
      // highlighted.
      .ClickMenuTitle(dialog, 1)
      .Do([] {
        // The count follows the order of the menu: an entry added or removed before "Jazyk"
        // changes the 4.
        for (int i = 0; i < 4; ++i) gui::PressKey(WXK_DOWN);
        gui::PressKey(WXK_RIGHT);
      })
      .WaitFor("the entry \"Slovenčina\" highlighted",
               [&] { return backend.IsMenuEntryHighlighted(dialog, ids::cmd::LanguageSlovak); })
      .ChooseMenuEntry(dialog, ids::cmd::LanguageEnglish, "the entry \"English\"")
      .WaitUntilMessageBoxReady()
      .Do([&] {
        // Checked while the message box is still open, so the setting has to be on disk by the
        // time the box is ready. The reader returns "en" without the line end that the file itself
        // holds.
        EXPECT_EQ(ReadLanguageSetting(setting.string()), "en");
        EXPECT_EQ(fixtures::ReadBytes(setting), "en\n");
      })
      .ClickMessageBoxButton(gui::Answer::Ok)
      .WaitFor("the message box to close", [&] { return !backend.MessageBoxWindow(); })
      .Do([&] {
        EXPECT_TRUE(Marked("English"));
        EXPECT_FALSE(Marked("Slovenčina"));
        // The toolkit's own menu is asked besides the native one, so the two cannot drift apart
        // unnoticed.
        EXPECT_EQ(dialog.MenuBar()->HasRadioMark(ids::cmd::LanguageEnglish), true);
      })
      .EndWithEscape(dialog, false);
  Run(script);
}

// The preview of a hero opened with Ctrl+P under a language, as main.cpp sets it at start.
class PreviewLanguageGui : public gui::ProgramTest {
 protected:
  PreviewLanguageGui() : ProgramTest(11) {}
  void TearDown() override {
    // Both settings are global to the process. Left in place, they would put a later test in the
    // same run under this test's language.
    wxTranslations::Set(nullptr);
    i18n::SetLookup({});
    ProgramTest::TearDown();
  }

  wxFrame* Preview() const { return backend.OnScreen().printPreview; }
  // A missing button gives an empty text, which fails the comparison instead of crashing. The
  // preview itself must already be on screen.
  std::string ToolTip(int id) const {
    wxWindow* button = Preview()->FindWindow(id);
    return button ? FromWx(button->GetToolTipText()) : "";
  }

  // Filled by position from strings alone, so the compiler does not notice two swapped texts; keep
  // the order of the fields and of the lists in the tests the same.
  struct Texts {
    std::string first, previous, next, last, zoomIn, zoomOut, print, status;
  };

  void ExpectPreviewIn(const std::string& language, const Texts& expected) {
    // Done before the script runs, because the preview takes its texts when it is built.
    tk::wx::UseLanguage(language, resources::Catalogue(language));
    tk::wx::UseWxCatalogue();
    gui::Script script(backend);
    script.WaitUntilShown(dialog)
        .Do([&] { gui::ClickWindow(Widget(ids::main::GenerateButton)); })
        .WaitFor("a hero", [&] { return state.hero.level == 1; })
        .Do([&] { gui::PointAt(Widget(ids::main::SheetEdit)); })
        .WaitFor("the pointer over the sheet",
                 [&] { return gui::IsUnderPointer(Widget(ids::main::SheetEdit)); })
        .Do([] { gui::PressKey('P', wxMOD_CONTROL); })
        .WaitUntilDrawn("the print preview", [&]() -> wxWindow* { return Preview(); })
        .Do([&] {
          EXPECT_EQ(ToolTip(wxID_PREVIEW_FIRST), expected.first);
          EXPECT_EQ(ToolTip(wxID_PREVIEW_PREVIOUS), expected.previous);
          EXPECT_EQ(ToolTip(wxID_PREVIEW_NEXT), expected.next);
          EXPECT_EQ(ToolTip(wxID_PREVIEW_LAST), expected.last);
          EXPECT_EQ(ToolTip(wxID_PREVIEW_ZOOM_IN), expected.zoomIn);
          EXPECT_EQ(ToolTip(wxID_PREVIEW_ZOOM_OUT), expected.zoomOut);
          EXPECT_EQ(ToolTip(wxID_PREVIEW_PRINT), expected.print);
          // Ends this step before the status bar is used through a null pointer.
          ASSERT_TRUE(Preview()->GetStatusBar());
          EXPECT_EQ(FromWx(Preview()->GetStatusBar()->GetStatusText()), expected.status);
          gui::SaveScreenshot(Preview(), gui::ArtifactPath("print-preview-" + language + ".png"));
          gui::ClickWindow(Preview()->FindWindow(wxID_PREVIEW_CLOSE));
        })
        .WaitFor("the preview to close", [&] { return Preview() == nullptr; })
        .EndWithEscape(dialog, true);
    Run(script);
  }
};

TEST_F(PreviewLanguageGui, WxsOwnTextsAreSlovakUnderSlovak) {
  ExpectPreviewIn("sk", {"Prvá strana", "Predchádzajúca strana", "Nasledujúca strana",
                         "Posledná strana", "Zväčšiť", "Zmenšiť", "Tlačiť", "Strana 1 z 1"});
}

TEST_F(PreviewLanguageGui, WxsOwnTextsAreCzechUnderCzech) {
  // The status line reads the same in Slovak and Czech, so it is the tooltips that tell the two
  // languages apart.
  ExpectPreviewIn("cs", {"První strana", "Předchozí strana", "Další strana", "Poslední strana",
                         "Zvětšit", "Zmenšit", "Tisk", "Strana 1 z 1"});
}

TEST_F(PreviewLanguageGui, WxsOwnTextsAreWxsEnglishUnderEnglish) {
  ExpectPreviewIn("en", {"First page", "Previous page", "Next page", "Last page", "Zoom In",
                         "Zoom Out", "Print", "Page 1 of 1"});
}

}  // namespace
