// The windows in Czech, from the catalogue the build compiles: every text they show is the
// catalogue's, while the names a file brings and the bytes written stay as in Slovak. Each
// translation is shown between ‹ and ›, so a text that went around the catalogue stands out.
// A program of its own: the templates keep the texts of the language they were first made in.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "MainWindowFixture.h"
#include "app/CommandLine.h"
#include "classes/ui/ClassEditorTemplate.h"
#include "core/Cp1250.h"
#include "core/FileIO.h"
#include "dialogs/EntryDialogTemplates.h"
#include "i18n/Translate.h"
#include "races/RaceFile.h"
#include "races/RaceRules.h"
#include "races/ui/RaceEditorTemplate.h"
#include "resources/Catalogues.h"
#include "resources/Templates.h"
#include "toolkit/DataExchange.h"
#include "toolkit/wx/Translations.h"

namespace quelmar::apptest {
namespace {

constexpr std::string_view kOpen = "‹";
constexpr std::string_view kClose = "›";

// Builds the expected form of a Czech text. The marks go round the catalogue's pattern before
// values are filled in, so a filled-in name or number ends up inside them, as in ‹Neznámá volba:
// --nic›.
std::string Marked(std::string_view czech) {
  return std::string(kOpen) + std::string(czech) + std::string(kClose);
}

// Wraps the Czech lookup in one that adds the marks. It has to be in place before a template is
// first built, since a template keeps the texts it was built with.
class CzechMarked : public ::testing::Environment {
 public:
  void SetUp() override {
    // The order matters: this puts the Czech lookup in place, the next call takes it out and hands
    // it over, and the last one installs the wrapper that calls it.
    tk::wx::UseLanguage("cs", resources::Catalogue("cs"));
    i18n::Lookup czech = i18n::SetLookup({});
    // The lookup returns pointers, so the marked texts need a home that outlives the call. Map
    // nodes do not move when others are added, so earlier pointers stay valid, and the shared
    // pointer lets copies of the lambda use one map.
    auto marked = std::make_shared<std::map<std::string, std::string, std::less<>>>();
    i18n::SetLookup([czech, marked](std::string_view context,
                                    std::string_view source) -> const std::string* {
      const std::string* found = czech(context, source);
      // A text without a translation is passed on as such, so it gets no marks and the checks
      // below can catch it.
      if (!found) return nullptr;
      // The separator keeps context and source apart: "ab" with "c" and "a" with "bc" would
      // otherwise share one key.
      const std::string key = std::string(context) + '\x04' + std::string(source);
      auto it = marked->find(key);
      if (it == marked->end()) it = marked->emplace(key, Marked(*found)).first;
      return &it->second;
    });
  }
};
// Registered while statics are initialised, so SetUp runs before the first test of the program.
// GoogleTest owns and deletes the object; the pointer exists only to make the call happen.
[[maybe_unused]] ::testing::Environment* const kCzech =
    ::testing::AddGlobalTestEnvironment(new CzechMarked);

// What is left of a text once every translation in it (innermost first) is taken out.
std::string Unmarked(std::string text) {
  // The first closing mark pairs with the nearest opening one before it, which is the innermost
  // pair. "‹Soubor ‹s rasou›. Nic›" becomes "‹Soubor . Nic›" and then an empty text. Each round
  // removes one pair, so the loop ends.
  for (std::size_t close; (close = text.find(kClose)) != std::string::npos;) {
    const std::size_t open = text.rfind(kOpen, close);
    // A closing mark without a partner is left in the text, where HasLetters reports it, because
    // its bytes are above 0x80. Erasing from npos would throw.
    if (open == std::string::npos) break;
    text.erase(open, close + kClose.size() - open);
  }
  return text;
}

bool HasLetters(const std::string& text) {
  // The unsigned type is needed: where char is signed, the bytes of "č" or "ž" would be negative
  // and never reach 0x80. Digits, spaces and punctuation do not count, so they may stand outside
  // the marks.
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80) return true;
  }
  return false;
}

// The same in every language: the name the main window's template carries until the program
// names it, the size classes of the rules and the languages, each named in its own tongue.
bool KeptAsIs(const std::string& text) {
  for (const char* kept :
       {"Quelmar", "A0", "A", "B", "C", "D", "E", "Slovenčina", "Čeština", "English"}) {
    // The whole text has to match, so "A" passes but a longer text that merely contains it does
    // not.
    if (text == kept) return true;
  }
  return false;
}

// An empty text passes, as it has no letters; controls without a caption or an accessible name
// need no exception.
void ExpectFromTheCatalogue(const std::string& text, const std::string& where) {
  if (KeptAsIs(text)) return;
  EXPECT_FALSE(HasLetters(Unmarked(text))) << where << ": \"" << text << "\"";
}

void ExpectFromTheCatalogue(const std::vector<tk::MenuItemTemplate>& items,
                            const std::string& where) {
  for (const tk::MenuItemTemplate& item : items) {
    ExpectFromTheCatalogue(item.text, where);
    ExpectFromTheCatalogue(item.accessKey, where + " " + item.text);
    // Goes down into submenus and ends at items without children. The path grows on the way, so a
    // failure names the place, such as "menu > ‹Soubor›".
    ExpectFromTheCatalogue(item.children, where + " > " + item.text);
  }
}

class LanguageWindowTest : public MainWindowTest {};

TEST_F(LanguageWindowTest, EveryTextOfTheTemplatesAndTheMenuComesFromTheCatalogue) {
  for (const tk::DialogTemplate* dialog :
       {&resources::MainDialogTemplate(), &resources::AboutDialogTemplate(),
        &RollEntryDialogTemplate(), &AttributeEntryDialogTemplate(),
        &SpecializationDialogTemplate(), &RaceEditorDialogTemplate(), &ClassEditorDialogTemplate(),
        &MagicEnergyDialogTemplate()}) {
    const std::string where = "dialog " + std::to_string(dialog->id);
    ExpectFromTheCatalogue(dialog->caption, where + " caption");
    for (const tk::ControlTemplate& control : dialog->controls) {
      const std::string at = where + " control " + std::to_string(control.id);
      ExpectFromTheCatalogue(control.text, at);
      ExpectFromTheCatalogue(control.accessibleName, at + " name");
      for (const std::string& item : control.items) ExpectFromTheCatalogue(item, at + " item");
    }
  }
  ExpectFromTheCatalogue(resources::MainMenu().items, "menu");
  for (const EditorEntry& editor : Editors()) {
    // The table is translated here, at the point of use, so this checks that the catalogue has an
    // entry for each editor's menu text.
    ExpectFromTheCatalogue(_(editor.menuText), "menu > Editor");
  }

  // The glossary's words, as the Czech catalogue has them.
  const tk::MenuItemTemplate& file = resources::MainMenu().items.at(0);
  EXPECT_EQ(file.text, Marked("Soubor"));
  EXPECT_EQ(file.accessKey, Marked("S"));
  EXPECT_EQ(file.children.at(0).text, Marked("Otevřít..."));
  const tk::DialogTemplate& main = resources::MainDialogTemplate();
  EXPECT_EQ(main.Find(m::RaceList)->items,
            (std::vector<std::string>{Marked("Člověk"), Marked("Barbar"), Marked("Hobit"),
                                      Marked("Elf"), Marked("Trpaslík"), Marked("Kudůk"),
                                      Marked("Kroll"), Marked("<ze souboru...>")}));
  // Indexing with the class constant also ties the order of the list to the order of the
  // constants.
  EXPECT_EQ(main.Find(m::ClassList)->items.at(Wizard), Marked("Kouzelník"));
  EXPECT_EQ(main.Find(m::RaiseLevelButton)->text, Marked("Zvyš úroveň"));
}

TEST_F(LanguageWindowTest, TheMainWindowAndItsMessagesAreCzech) {
  const fs::path damaged = fs::absolute("damaged.race");
  // Only the first 48 bytes are written, so the file breaks off early and the load has to fail.
  WriteFile(damaged, RaceBytes(BuiltinRaces()[Elf], "Elf").substr(0, 48));
  Run(3u, [&](Driver& d) {
    // The program's name and version, which stay in every language.
    EXPECT_EQ(d.dialog().Caption(), Marked("Quelmar v 1.4"));
    // Before a hero exists the sheet holds only translated text, so nothing remains once the marks
    // are taken out.
    EXPECT_EQ(Unmarked(Sheet(d)), "");
    EXPECT_NE(Sheet(d).find("Zadej jméno, rasu"), std::string::npos);
    const tk::MenuPtr tools = d.dialog().MenuBar()->SubMenu(1);
    EXPECT_EQ(tools->ItemText(2), Marked("Databáze jmen"));
    EXPECT_EQ(tools->SubMenu(0)->ItemText(0), Marked("Ras..."));
    EXPECT_EQ(d.dialog().MenuBar()->SubMenu(0)->SubMenu(1)->ItemText(0), Marked("Zatím žádné"));

    d.Type(m::NameEdit, "");
    // The answer has to be queued before the click, because the message box opens and closes
    // inside it.
    backend.AnswerMessageBox();
    d.Click(m::GenerateButton);
    ASSERT_FALSE(backend.messages().empty());
    EXPECT_EQ(backend.messages().back().text, Marked("Nezadal jsi jméno"));

    backend.AnswerFileDialog(U8(damaged));
    backend.AnswerMessageBox();
    d.Select(m::RaceList, kCustomRaceSlot);
    EXPECT_EQ(backend.fileDialogs().back().request.filter,
              Marked("Soubor s rasou (*.race)|*.race||"));
    // Two translations, one inside the other: the kind of file is translated by itself and then
    // put into the sentence, while the path gets no marks of its own.
    EXPECT_EQ(backend.messages().back().text,
              Marked("Soubor \"" + U8(damaged) + "\" je poškozený nebo to není soubor " +
                     Marked("s rasou") + ". Nic se nezměnilo."));
    EXPECT_EQ(backend.messages().back().caption, Marked("Quelmar v 1.4"));

    d.Type(m::NameEdit, "Boris");
    d.Click(m::GenerateButton);
    // Answers the question about the unsaved hero that Escape brings up; No gives up the hero just
    // generated.
    backend.AnswerMessageBox(tk::kIdNo);
    d.PressEscape();
    EXPECT_EQ(backend.messages().back().text,
              Marked("Hrdina Boris není uložen. Uložit ho před ukončením?"));
  });
}

// A file's own names are shown as they are; a built-in one in Czech; what is saved is the
// Slovak original that the files hold in every language.
TEST_F(LanguageWindowTest, NamesFromFilesStayAsTheyAreAndTheFilesKeepTheirBytes) {
  const fs::path elf = fs::absolute("elf.race");
  WriteFile(elf, RaceBytes(BuiltinRaces()[Elf], "Lesný elf"));
  const fs::path hero = fs::absolute("boris.hero");
  const fs::path race = fs::absolute("clovek.race");
  // Filled inside the dialog's handler and checked after GoToLevel, since the dialog is open only
  // during the click that reaches level 6.
  std::vector<std::string> specializations;
  backend.OnDialog(ids::specialization::Dialog, [&](Driver& s) {
    specializations = s.Items(ids::specialization::ChoiceList);
    s.Select(ids::specialization::ChoiceList, 1);
    s.Click(tk::kIdOk);
  });
  Run(5u, [&](Driver& d) {
    backend.AnswerFileDialog(U8(elf));
    d.Select(m::RaceList, kCustomRaceSlot);
    EXPECT_EQ(d.Items(m::RaceList).back(), "Lesný elf ...");

    // Chosen by position, because Choose looks for the Slovak item texts and the lists here show
    // marked Czech ones.
    d.Select(m::RaceList, Human);
    d.Select(m::ClassList, Warrior);
    d.Select(m::GenderList, 0);
    Generate(d);
    GoToLevel(d, 6);
    // The dialog offers the Czech names, yet picking the second, "Šermíř", stores the Slovak
    // "Šermiar" in the hero.
    EXPECT_EQ(specializations, (std::vector<std::string>{Marked("Bojovník"), Marked("Šermíř")}));
    EXPECT_EQ(state.hero.raceName, "Človek");
    EXPECT_EQ(state.hero.specialization, "Šermiar");

    backend.AnswerFileDialog(U8(hero));
    d.Menu(ids::cmd::SaveHero);
    // The file holds Windows-1250 bytes, so the UTF-8 name is converted before the search. A file
    // that cannot be read counts as empty and fails the check.
    EXPECT_NE(ReadFileBytes(hero).value_or("").find(*Utf8ToCp1250("Šermiar")), std::string::npos);
    backend.AnswerFileDialog(U8(race));
    d.Menu(ids::cmd::ExtractRace);
    // The expected bytes come straight from ExtractRace with the Slovak name and a new table.
    // std::get throws if the result holds something other than the bytes.
    EXPECT_EQ(ReadFileBytes(race), std::get<std::string>(ExtractRace(RaceTable{}, Human, "Človek")));
  });
}

TEST_F(LanguageWindowTest, TheToolkitsPromptsAndQuestionsAreCzech) {
  EXPECT_EQ(tk::PromptIntegerRange(1, 25), Marked("Zadejte celé číslo od 1 do 25."));
  const fs::path existing = fs::absolute("boris.hero");
  WriteFile(existing, "bytes");
  // Three answers for one call: a file that does not exist, the message about it, and a cancel for
  // the dialog that then comes back.
  backend.AnswerFileDialog(U8(fs::absolute("nikde.hero")));
  backend.AnswerMessageBox();
  backend.CancelFileDialog();
  tk::FileDialog({.open = true, .fileMustExist = true});
  backend.AnswerFileDialog(U8(existing));
  // No to replacing the file brings the save dialog back, so a cancel has to follow here too.
  backend.AnswerMessageBox(tk::kIdNo);
  backend.CancelFileDialog();
  tk::FileDialog({.open = false, .overwritePrompt = true});
  // Stops the test on a wrong count, since the checks below index both messages.
  ASSERT_EQ(backend.messages().size(), 2u);
  EXPECT_EQ(backend.messages()[0].text,
            Marked("Soubor \"nikde.hero\" neexistuje. Zkontrolujte název a zkuste to znovu."));
  EXPECT_EQ(backend.messages()[0].caption, Marked("Otevřít"));
  EXPECT_EQ(backend.messages()[1].text,
            Marked("boris.hero již existuje.\nChcete jej nahradit?"));
  EXPECT_EQ(backend.messages()[1].caption, Marked("Uložit jako"));

  EXPECT_EQ(ParseCommandLine({"--nic"}).complaint, Marked("Neznámá volba: --nic"));
  // Only the opening mark is expected, since the compared text is just the beginning of the usage
  // text.
  EXPECT_TRUE(UsageText("1.4").starts_with(std::string(kOpen) + "Quelmar 1.4: vytvoří a vede hrdinu"))
      << UsageText("1.4");
}

}  // namespace
}  // namespace quelmar::apptest
