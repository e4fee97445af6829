// Main window: construction, routing, start-up and the commands of the menu.
#include "app/MainDialog.h"
#include "app/Questions.h"

#include <filesystem>
#include <system_error>

#include "core/FileIO.h"
#include "core/Vocabulary.h"
#include "dialogs/FileFlows.h"
#include "i18n/Translate.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"
#include "sheet/CharacterSheet.h"

namespace quelmar {

namespace m = ids::main;

std::string HelpText() {
  const std::string text =
      // TRANSLATORS: the button names quoted are those of the main window; -Arvik- signs it.
      _("Zadaj meno, rasu, povolanie, spôsob vytvorenia postavy a stlač \"Generuj 1. úroveň\".\n"
        "Následne možeš meniť jej úroveň tlačítkami \"Zvýš/Zníž úroveň\".\n"
        "Takisto je možné postavu uložiť, načítať, alebo vyexportovať do textového súboru.\n"
        "\n"
        "-Arvik-");
  std::string shown;
  // Each line feed gets a carriage return in front, so "a\nb" becomes "a\r\nb"; text already
  // holding CR LF would gain a second CR.
  for (char c : text) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  return shown;
}

// dialogs_ is built from the parameter because it is declared before state_, which is not bound
// yet at that point. The body must not rely on settings_, which the caller fills only between
// construction and DoModal.
MainDialog::MainDialog(GameState& state, std::optional<std::uint32_t> seed)
    : Dialog(resources::MainDialogTemplate()),
      sheetText(HelpText()),
      dialogs_(state),
      state_(state),
      seed_(seed) {
  SetIcon(ids::kIcon);
  BindCreation();
  BindLevels();
  BindSelection();
  BindNames();
  BindEditors();
  BindHeroFile();
  BindRecent();
  BindMenu();
  BindPrint();
  BindLanguage();
}

// The ending handlers capture this window, so they must not outlive it. They are cleared only if
// OnInitDialog set them, so a window that never ran leaves another's alone.
MainDialog::~MainDialog() {
  *alive_ = false;
  if (endingHandlersSet_) tk::SetEndingHandlers({});
}

// The whole set moves at once, so a handler that alters one member has to take the controls over
// first; otherwise moving the members back would overwrite newer entries of the user in the
// others.
void MainDialog::DoDataExchange(tk::DataExchange& dx) {
  tk::DDX_CBIndex(dx, m::ClassList, classIndex);
  tk::DDX_CBIndex(dx, m::RaceList, raceIndex);
  tk::DDX_Text(dx, m::NameEdit, nameText);
  tk::DDX_Text(dx, m::SheetEdit, sheetText);
  tk::DDX_CBIndex(dx, m::AlignmentList, alignmentIndex);
  tk::DDX_CBIndex(dx, m::HeightList, heightIndex);
  tk::DDX_CBIndex(dx, m::WeightList, weightIndex);
  tk::DDX_CBIndex(dx, m::HitPointRollList, hitPointRollIndex);
  tk::DDX_CBIndex(dx, m::HitPointGainList, hitPointGainIndex);
  tk::DDX_CBIndex(dx, m::GenderList, genderIndex);
}

bool MainDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetIcon(ids::kIcon);
  std::error_code error;
  // With an error code the call reports failure without throwing, and the start directory is then
  // empty.
  startDirectory = Utf8FromPath(std::filesystem::current_path(error));
  // Seeding comes before OnRandomAll below, so that a given seed also fixes the first race, class
  // and gender.
  if (seed_) {
    state_.random.Seed(*seed_);
  } else {
    state_.random.SeedFromClock();
  }
  CheckRadioButton(m::CreationRandomRadio, m::CreationEnteredRollsRadio, m::CreationRandomRadio);
  state_.settings.creationMethod = CreationMethod::Random;
  SetCheck(m::ManualAlignmentCheck, true);
  CheckRadioButton(m::LevelUpNormalRadio, m::LevelUpCustomRadio, m::LevelUpNormalRadio);
  state_.settings.levelUpMethod = LevelUpMethod::Normal;
  EnableControl(m::HeightList, false);
  EnableControl(m::WeightList, false);
  OnRaceSelected();
  OnClassSelected();
  SetCaption(resources::ProgramCaption());
  BuildEditorMenu();
  BuildNameDatabaseMenu();
  LoadRecentHeroes();
  UseLastFolders(settings_.lastFoldersFile, tk::DocumentsFolder());
  LoadWindowSize();
  MarkLanguage(settings_.language);
  // Has to precede the recovered heroes and the start file: run after them, it would replace their
  // race, class and gender with drawn ones.
  OnRandomAll();
  SetCheck(m::AdjustAttributesCheck, true);
  recovery_.SetFolder(settings_.recoveryFolder);
  tk::SetEndingHandlers(
      {.keep = [this] { KeepRecoveryCopy(); }, .mayEnd = [this] { return MayEnd(); }});
  endingHandlersSet_ = true;
  OfferRecoveredHeroes();
  OpenStartFile();
  return true;
}

// Fills only the member; the field shows it after the next MembersToControls.
void MainDialog::BuildCharacterSheetText() {
  sheetText = BuildCharacterSheet(state_.hero, state_.classes);
}

void MainDialog::BindMenu() {
  using tk::Event;
  Bind(ids::cmd::ExportXls, Event::Click, [this] { OnExportXls(); });
  Bind(ids::cmd::Exit, Event::Click, [this] { OnExit(); });
  Bind(ids::cmd::About, Event::Click, [this] { OnAbout(); });
}

void MainDialog::OnExportXls() {
  // TRANSLATORS: the answer of an export that is not there yet: "some other time".
  tk::MessageBox(_("inokedy"));
}

void MainDialog::OnAbout() {
  dialogs_.aboutDialog.DoModal();
}

void MainDialog::OnExit() {
  if (!MayEnd()) return;
  // Kept only once the user agrees to end, and before ExitProcess, after which nothing here runs.
  KeepWindowSize();
  tk::ExitProcess(0);
}

void MainDialog::OnCancel() {
  if (!MayEnd()) return;
  KeepWindowSize();
  Dialog::OnCancel();
}

// With nothing unsaved it agrees without asking. Otherwise "Yes" agrees only if SaveHero wrote the
// file, "No" gives the hero up, and any other answer keeps the program open.
bool MainDialog::MayEnd() {
  if (!state_.heroUnsaved) return true;
  switch (tk::MessageBox(UnsavedHeroQuestion(state_.hero.name), resources::ProgramCaption(),
                         tk::MessageIcon::Question, tk::MessageButtons::YesNoCancel)) {
    case tk::kIdYes:
      // A cancelled or failed save keeps the program, and the hero, open.
      return SaveHero();
    case tk::kIdNo:
      heroLetGo_ = true;
      DropRecoveryCopy();
      return true;
    default:
      return false;
  }
}

}  // namespace quelmar
