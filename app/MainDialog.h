#pragma once
// The main window (dialog 102 with menu 144): the hub every action of the user goes through.
// House rule for a handler: take the controls over, make one call into a lower layer, set the
// control states, move the members back. No byte layouts and no formulas live here. The
// handlers live in files by area, each binding its own: MainDialog.cpp (start-up, the rest of
// the menu), MainDialogLevels, MainDialogCreation (options, random buttons), MainDialogSelection,
// MainDialogNames, MainDialogEditors, MainDialogHeroFile (hero files, text export),
// MainDialogStartFile (the file named on the command line), MainDialogPrint (printing, the PDF
// export), MainDialogLanguage (the language of the next start), MainDialogRecovery (the copy
// of the unsaved hero).

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AboutDialog.h"
#include "app/FileKinds.h"
#include "app/Recovery.h"
#include "character/GameState.h"
#include "dialogs/Editor.h"
#include "dialogs/EntryDialogs.h"
#include "toolkit/Dialog.h"

namespace quelmar {

// What the sheet field shows until the first hero exists, with the edit's CR LF line ends.
std::string HelpText();

// The editors of "Nástroje" > "Editor", in the menu's order (app/MainDialogEditors.cpp).
std::span<const EditorEntry> Editors();

// How the main window is set up before its run: where it finds and keeps its files, what it
// opens at the start and the language it shows.
struct MainWindowSettings {
  // Searched for name databases after data/ under the start directory (the user's and the
  // installed ones).
  std::vector<std::string> nameDatabaseFolders;
  // A .hero, .race or .class file named on the command line, opened at the end of start-up.
  std::string startFile;
  // Where the recent heroes are kept between runs; empty: nowhere (the list lasts one run).
  std::string recentHeroesFile;
  // Where the file dialogs' last folders and the window's size are kept between runs; empty:
  // nowhere.
  std::string lastFoldersFile;
  std::string windowSizeFile;
  // The language the texts are shown in ("sk", "cs", "en"), and where the choice for the next
  // start is kept (empty: nowhere).
  std::string language = "sk";
  std::string languageFile;
  // Where the copy of an unsaved hero is kept (empty: nowhere), and the copies of programs
  // that ended are offered from.
  std::string recoveryFolder;
};

// The main window's secondary dialogs, kept with it so that they keep their values between
// showings. The editors, whose windows are the largest, are made when first opened.
struct SecondaryDialogs {
  explicit SecondaryDialogs(const GameState& state)
      : specializationDialog(state), editors_(Editors().size()) {}
  RollEntryDialog rollEntryDialog;
  AttributeEntryDialog attributeEntryDialog;
  SpecializationDialog specializationDialog;
  AboutDialog aboutDialog;

  // The editor of that row of Editors(), made on the first call.
  tk::Dialog& editorAt(std::size_t row) {
    if (!editors_[row]) editors_[row] = Editors()[row].make();
    return *editors_[row];
  }
  // The editor of that class, for the tests that drive it.
  template <class Editor>
  Editor& editor() {
    for (std::size_t row = 0; row < editors_.size(); ++row) {
      if (auto* found = dynamic_cast<Editor*>(&editorAt(row))) return *found;
    }
    throw std::logic_error("no such editor");
  }

 private:
  std::vector<std::unique_ptr<tk::Dialog>> editors_;  // as Editors() lists them
};

class MainDialog : public tk::Dialog {
 public:
  // A seed makes the dice repeatable (tests); without one they are seeded from the clock.
  explicit MainDialog(GameState& state, std::optional<std::uint32_t> seed = std::nullopt);
  ~MainDialog() override;

  bool OnInitDialog() override;
  void DoDataExchange(tk::DataExchange& dx) override;
  // Escape and the close box: the program ends once MayEnd agrees.
  void OnCancel() override;

  GameState& state() { return state_; }

  // Set before DoModal.
  MainWindowSettings& settings() { return settings_; }
  // The secondary dialogs, for the tests that look at them or drive them.
  SecondaryDialogs& dialogs() { return dialogs_; }
  const SecondaryDialogs& dialogs() const { return dialogs_; }

 protected:
  bool OnUnroutedCommand(int command) override;

 private:
  // Each area file binds its own handlers.
  void BindCreation();   // MainDialogCreation.cpp: options and the random buttons
  void BindLevels();     // MainDialogLevels.cpp: generation and the level changes
  void BindSelection();  // MainDialogSelection.cpp: race and class, their files, extraction
  void BindNames();      // MainDialogNames.cpp: the random name and the name databases
  void BindEditors();    // MainDialogEditors.cpp: the editors of Editors()
  void BindHeroFile();   // MainDialogHeroFile.cpp: hero files and the text export
  void BindPrint();      // MainDialogPrint.cpp: printing and the PDF export
  void BindRecent();     // MainDialogRecent.cpp: "Naposledy otvorené" and dropped files
  void BindMenu();       // MainDialog.cpp: the rest of the menu
  void BindLanguage();   // MainDialogLanguage.cpp: "Jazyk"

  // --- Handlers ----------------------------------------------------------------------------
  void GenerateLevelOne();
  void RaiseLevel();
  void LowerLevel();
  void OnLevelUpMethodNormal();
  void OnLevelUpMethodEnteredRoll();
  void OnLevelUpMethodCustom();
  void FillHitPointRollChoices();

  void OnCreationRandom();
  void OnCreationEnteredRolls();
  void OnCreationEnteredAttributes();
  void OnManualAlignment();
  void OnManualHeightWeight();
  void OnGenderChange();
  void OnRandomRace();
  void OnRandomClass();
  void OnRandomGender();
  void OnRandomAll();

  void OnRaceSelected();
  void OnClassSelected();
  void ExtractRace();
  void ExtractClass();

  void OnRandomName();
  void OnNameDatabaseChosen(int command);

  // True when the hero was written: to its own file, else where the user chooses.
  bool SaveHero();
  bool SaveHeroAs();
  void OpenHero();
  void OnExportTxt();
  void OnRecentHero(std::size_t position);
  void OnFilesDropped(const std::vector<std::string>& paths);
  void OnPrint();
  void OnExportPdf();

  void OnLanguageChosen(int command);

  void OnExportXls();
  void OnAbout();
  void OnExit();
  // The one question before the program ends, whatever the way out (Escape, the close box,
  // "Ukončiť"; a new way calls OnCancel or OnExit): false when the user stays.
  bool MayEnd();

  // --- Helpers -----------------------------------------------------------------------------
  // After every change that leaves the hero unsaved: its copy is kept once the event is done.
  void HeroChanged();
  // The hero's copy now, when it has one to keep.
  void KeepRecoveryCopy();
  // A save, an open or a "Nie" before the end: the copy goes.
  void DropRecoveryCopy();
  // MainDialogRecovery.cpp: the copies of programs that have ended, one question each.
  void OfferRecoveredHeroes();
  // The controls of a hero just taken into the state from a file.
  void ShowOpenedHero();
  void BuildCharacterSheetText();
  // Once a hero exists: the level-up controls and the entries that save, export or print it.
  void EnableHeroControls();
  void BuildNameDatabaseMenu();
  void BuildEditorMenu();
  // The custom race or class from a file; true when it was loaded.
  bool LoadRaceFile(const std::string* path = nullptr);
  bool LoadClassFile(const std::string* path = nullptr);
  // The rest of a race or class selection, once the members hold the choice.
  void ShowRaceChoice();
  void ShowClassChoice();
  // The hero of a file, asking nothing; from the file the user picks when there is no path.
  void ReadHero(const std::string* path);
  void OpenStartFile();
  // A .hero, .race or .class file named outside the file dialogs, opened as the menu or the
  // lists would open it; a hero replaces one above level 0 only when the user agrees.
  void OpenNamedFile(const std::string& name);
  // The openers of app/FileKinds.cpp's rows.
  void OpenNamedHero(const std::string& path);
  void OpenNamedRace(const std::string& path);
  void OpenNamedClass(const std::string& path);
  friend std::span<const FileKindRow> FileKinds();
  // The replace question, when a hero above level 0 exists; true when it may be replaced.
  bool MayReplaceHero();
  void LoadRecentHeroes();
  // A hero opened or saved goes first in the list, here and on the desktop.
  void RememberHero(const std::string& path);
  void ForgetHero(const std::string& path);
  void FillRecentMenu();
  // The title names the hero's file (or the hero) and marks unsaved changes.
  void ShowTitle();
  // The size the window had when the program last ended, for this start and the next.
  void LoadWindowSize();
  void KeepWindowSize();
  // The radio mark on the entry of the language the next start is to have.
  void MarkLanguage(const std::string& code);

  // --- Members, bound to the controls by DoDataExchange ------------------------------------
  int classIndex = 0;
  int raceIndex = 0;
  std::string nameText;
  std::string sheetText;
  int alignmentIndex = 0;
  int heightIndex = -1;
  int weightIndex = -1;
  int hitPointRollIndex = -1;
  int hitPointGainIndex = 0;
  int genderIndex = 0;

  tk::MenuPtr nameDatabaseMenu;
  std::string chosenNameDatabase_;                // full path; empty when there is none
  std::vector<std::string> nameDatabaseEntries_;  // the paths of "Databázy mien", in order
  std::string startDirectory;
  std::vector<std::string> recentHeroes_;  // newest first
  std::string nextLanguage_;               // the one marked in "Jazyk"

  RecoveryStore recovery_;
  bool copyPending_ = false;
  bool copyCurrent_ = false;  // the copy on disk is of the hero as it is now
  bool heroLetGo_ = false;  // "Nie" to the question before the end, until the next change
  bool endingHandlersSet_ = false;
  // A posted copy runs only while the window lives.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  MainWindowSettings settings_;
  SecondaryDialogs dialogs_;
  GameState& state_;
  std::optional<std::uint32_t> seed_;
};

}  // namespace quelmar
