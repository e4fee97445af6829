// The language in the real window: "Nástroje" > "Jazyk" chosen with the mouse and keys.

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <filesystem>
#include <string>

#include "GuiHarness.h"
#include "app/Language.h"
#include "app/MainDialog.h"
#include "resources/ResourceIds.h"
#include "support/TestFiles.h"

namespace {

using namespace quelmar;
using tk::wx::FromWx;
namespace fs = std::filesystem;

class LanguageGui : public gui::ProgramTest {
 protected:
  LanguageGui() : ProgramTest(5) {}

  // The native entry of a language, in "Nástroje" > "Jazyk".
  wxMenuItem* LanguageEntry(const std::string& label) const {
    wxMenuBar* bar = static_cast<wxFrame*>(backend.WindowOf(dialog))->GetMenuBar();
    for (wxMenuItem* item : bar->GetMenu(1)->GetMenuItems()) {
      if (!item->IsSubMenu() || FromWx(item->GetItemLabelText()) != "Jazyk") continue;
      for (wxMenuItem* entry : item->GetSubMenu()->GetMenuItems()) {
        if (FromWx(entry->GetItemLabelText()) == label) return entry;
      }
    }
    return nullptr;
  }
  bool Marked(const std::string& label) const {
    wxMenuItem* entry = LanguageEntry(label);
    return entry && entry->IsCheckable() && entry->IsChecked();
  }
};

TEST_F(LanguageGui, EnglishChosenFromTheMenuIsKeptAndMarked) {
  const fs::path setting = fixtures::FreshTestFolder() / "quelmar" / "language";
  dialog.languageFile = setting.string();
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
        for (int i = 0; i < 4; ++i) gui::PressKey(WXK_DOWN);
        gui::PressKey(WXK_RIGHT);
      })
      .WaitFor("the entry \"Slovenčina\" highlighted",
               [&] { return backend.IsMenuEntryHighlighted(dialog, ids::cmd::LanguageSlovak); })
      .ChooseMenuEntry(dialog, ids::cmd::LanguageEnglish, "the entry \"English\"")
      .WaitUntilMessageBoxReady()
      .Do([&] {
        EXPECT_EQ(ReadLanguageSetting(setting.string()), "en");
        EXPECT_EQ(fixtures::ReadBytes(setting), "en\n");
      })
      .ClickMessageBoxButton(gui::Answer::Ok)
      .WaitFor("the message box to close", [&] { return !backend.MessageBoxWindow(); })
      .Do([&] {
        EXPECT_TRUE(Marked("English"));
        EXPECT_FALSE(Marked("Slovenčina"));
        EXPECT_EQ(dialog.MenuBar()->HasRadioMark(ids::cmd::LanguageEnglish), true);
      })
      .EndWithEscape(dialog, false);
  Run(script);
}

}  // namespace
