#include "app/MainDialog.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>
#include <variant>

#include "app/CharacterSheet.h"
#include "app/NameDatabase.h"
#include "classes/ClassFile.h"
#include "core/ByteIO.h"
#include "core/FileIO.h"
#include "core/Rules.h"
#include "core/character/Advancement.h"
#include "races/RaceFile.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"

namespace quelmar {
namespace {

namespace m = ids::main;

const std::string kReplaceQuestion =
    "Stávajúca postava bude prepísaná.\nSkutočne chcete pokračovat?";

// A hand-made race file may give ranges no list can hold; the lists stop at this many items.
constexpr long long kMaxBodyListItems = 10000;

void FillSteps(tk::Dialog& dialog, int list, long long from, long long to, int step,
               const char* unit) {
  long long count = 0;
  for (long long value = from; value <= to && count < kMaxBodyListItems; value += step, ++count) {
    dialog.ListAppend(list, FormatNumber(static_cast<int>(value), false) + unit);
  }
}

void ShowError(const std::string& text) {
  tk::MessageBox(text, std::string(kProgramTitle), tk::MessageIcon::Error);
}

std::string DamagedFileMessage(const std::string& path, std::string_view kind) {
  return "Súbor \"" + path + "\" je poškodený alebo to nie je súbor " + std::string(kind) +
         ". Nič sa nezmenilo.";
}

std::string UnencodableTextMessage(const std::string& text) {
  return "Text \"" + text +
         "\" obsahuje znaky, ktoré sa do súboru nedajú uložiť. Súbor sa nezapísal.";
}

// What the main window asks and says about one kind of custom file.
struct CustomFiles {
  std::string_view filter;
  std::string_view extension;
  std::string_view wrongVersion;  // the message before the version text found
  std::string_view what;          // "s rasou", "s povolaním"
};

constexpr CustomFiles kRaceFiles{kRaceFileFilter, kRaceFileExtension,
                                 "Nesprávna verzia rasy: ", "s rasou"};
constexpr CustomFiles kClassFiles{kClassFileFilter, kClassFileExtension,
                                  "Nesprávna verzia povolania: ", "s povolaním"};

// Asks for a file, keeps the chosen path in `chosenPath` (before opening, as the path of the
// file last chosen) and reads its body with `read`. False after a cancel, a file that cannot
// be read, or a refused body, whose message has then been shown.
bool LoadChosenFile(const CustomFiles& files, std::string& chosenPath,
                    const std::function<BodyReadResult(ByteReader&)>& read) {
  auto path = tk::FileDialog(
      {true, std::string(files.filter), std::string(files.extension), "", true, false});
  if (!path) return false;
  chosenPath = *path;
  auto bytes = ReadFileBytes(*path);
  if (!bytes) return false;
  ByteReader reader(*bytes);
  BodyReadResult result = read(reader);
  if (result.ok()) return true;
  ShowError(result.status == BodyReadResult::Status::WrongVersion
                ? std::string(files.wrongVersion) + result.versionText
                : DamagedFileMessage(*path, files.what));
  return false;
}

// Asks where to save under the proposed name and writes the bytes `extract` gives. A user who
// chose a file and got none would believe it saved, so every failure is told.
void SaveChosenFile(const CustomFiles& files, const std::string& proposedName,
                    const std::function<std::variant<std::string, UnencodableText>()>& extract) {
  auto path = tk::FileDialog(
      {false, std::string(files.filter), std::string(files.extension), proposedName, false, true});
  if (!path) return;
  auto bytes = extract();
  if (auto* error = std::get_if<UnencodableText>(&bytes)) {
    ShowError(UnencodableTextMessage(error->text));
    return;
  }
  if (WriteFileAtomically(*path, std::get<std::string>(bytes)) != WriteResult::Ok) {
    ShowError("Súbor \"" + *path + "\" sa nepodarilo zapísať. Pôvodný obsah zostal nezmenený.");
  }
}

}  // namespace

const char* const kHelpText =
    "Zadaj meno, rasu, povolanie, spôsob vytvorenia postavy a stlač \"Generuj 1. úroveň\".\r\n"
    "Následne možeš meniť jej úroveň tlačítkami \"Zvýš/Zníž úroveň\".\r\n"
    "Takisto je možné postavu uložiť, načítať, alebo vyexportovať do textového súboru.\r\n"
    "\r\n"
    "-Arvik-";

MainDialog::MainDialog(GameState& state, std::optional<std::uint32_t> seed)
    : Dialog(resources::MainDialogTemplate()),
      sheetText(kHelpText),
      specializationDialog(state),
      state_(state),
      seed_(seed) {
  SetIcon(ids::kIcon);
  using tk::Event;
  Bind(m::GenerateButton, Event::Click, [this] { GenerateLevelOne(); });
  Bind(m::CreationRandomRadio, Event::Click, [this] { OnCreationRandom(); });
  Bind(m::CreationEnteredRollsRadio, Event::Click, [this] { OnCreationEnteredRolls(); });
  Bind(m::CreationEnteredAttributesRadio, Event::Click, [this] { OnCreationEnteredAttributes(); });
  Bind(m::ManualAlignmentCheck, Event::Click, [this] { OnManualAlignment(); });
  Bind(m::ManualHeightWeightCheck, Event::Click, [this] { OnManualHeightWeight(); });
  Bind(m::RaceList, Event::SelectionChange, [this] { OnRaceSelected(); });
  Bind(m::ClassList, Event::SelectionChange, [this] { OnClassSelected(); });
  Bind(m::GenderList, Event::SelectionChange, [this] { OnGenderChange(); });
  Bind(m::RaiseLevelButton, Event::Click, [this] { RaiseLevel(); });
  Bind(m::LowerLevelButton, Event::Click, [this] { LowerLevel(); });
  Bind(m::LevelUpNormalRadio, Event::Click, [this] { OnLevelUpMethodNormal(); });
  Bind(m::LevelUpEnteredRollRadio, Event::Click, [this] { OnLevelUpMethodEnteredRoll(); });
  Bind(m::LevelUpCustomRadio, Event::Click, [this] { OnLevelUpMethodCustom(); });
  Bind(m::RandomNameButton, Event::Click, [this] { OnRandomName(); });
  Bind(m::RandomRaceButton, Event::Click, [this] { OnRandomRace(); });
  Bind(m::RandomClassButton, Event::Click, [this] { OnRandomClass(); });
  Bind(m::RandomGenderButton, Event::Click, [this] { OnRandomGender(); });
  Bind(m::RandomAllButton, Event::Click, [this] { OnRandomAll(); });
  // Hero files, the text export and the editors come in later steps.
  Bind(ids::cmd::OpenHero, Event::Click, [] {});
  Bind(ids::cmd::SaveHero, Event::Click, [] {});
  Bind(ids::cmd::ExportTxt, Event::Click, [] {});
  Bind(ids::cmd::ExportXls, Event::Click, [this] { OnExportXls(); });
  Bind(ids::cmd::Exit, Event::Click, [this] { OnExit(); });
  Bind(ids::cmd::RaceEditor, Event::Click, [] {});
  Bind(ids::cmd::ClassEditor, Event::Click, [] {});
  Bind(ids::cmd::ExtractRace, Event::Click, [this] { ExtractRace(); });
  Bind(ids::cmd::ExtractClass, Event::Click, [this] { ExtractClass(); });
  Bind(ids::cmd::About, Event::Click, [this] { OnAbout(); });
}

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
  startDirectory = std::filesystem::current_path(error).string();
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
  SetCaption(std::string(kProgramTitle));
  BuildNameDatabaseMenu();
  OnRandomAll();
  SetCheck(m::AdjustAttributesCheck, true);
  return true;
}

void MainDialog::BuildCharacterSheetText() {
  sheetText = BuildCharacterSheet(state_.hero, state_.classes);
}

// --- Generation and levels -------------------------------------------------------------------

void MainDialog::GenerateLevelOne() {
  Hero& hero = state_.hero;
  if (hero.level > 1 &&
      tk::MessageBox(kReplaceQuestion, std::string(kProgramTitle), tk::MessageIcon::Question,
                     tk::MessageButtons::YesNo) != tk::IDYES) {
    return;
  }
  UpdateData(true);
  if (nameText.empty()) {
    tk::MessageBox("Nezadal si meno");
    return;
  }
  const RaceRules& race = state_.races[raceIndex];
  const ClassRules& rules = state_.classes[classIndex];
  const GeneratorSettings& settings = state_.settings;
  AttributeChoice attributes;
  switch (settings.creationMethod) {
    case CreationMethod::Random:
      attributes =
          RollAttributes(race, rules, settings.manualAlignment, alignmentIndex, state_.random);
      break;
    case CreationMethod::EnteredRolls:
      rollEntryDialog.Prepare(race, rules, settings.manualAlignment);
      if (rollEntryDialog.DoModal() != tk::IDOK) return;
      attributes = AttributesFromRolls(race, rules, rollEntryDialog.rollEntries,
                                       rollEntryDialog.alignmentRoll, settings.manualAlignment,
                                       alignmentIndex);
      break;
    case CreationMethod::EnteredAttributes:
      if (attributeEntryDialog.DoModal() != tk::IDOK) return;
      attributes = AttributesFromEntries(attributeEntryDialog.enteredAttributes,
                                         attributeEntryDialog.enteredAlignment);
      break;
  }

  LevelOneChoices choices;
  choices.name = nameText;
  choices.raceIndex = raceIndex;
  choices.classIndex = classIndex;
  choices.genderIndex = genderIndex;
  choices.attributes = attributes;
  choices.adjustForGender = IsChecked(m::AdjustAttributesCheck);
  if (settings.manualHeightWeight) {
    choices.heightItem = ListItemText(m::HeightList, heightIndex);
    choices.weightItem = ListItemText(m::WeightList, weightIndex);
  }
  GenerateLevelOneHero(state_, choices);
  BuildCharacterSheetText();

  EnableControl(m::RaiseLevelButton, true);
  EnableControl(m::LevelUpNormalRadio, true);
  EnableControl(m::LevelUpEnteredRollRadio, true);
  EnableControl(m::LevelUpCustomRadio, true);
  EnableControl(m::HitPointRollList, settings.levelUpMethod == LevelUpMethod::EnteredRoll);
  EnableControl(m::HitPointGainList, settings.levelUpMethod == LevelUpMethod::Custom);
  EnableControl(m::LowerLevelButton, false);
  EnableMenuCommand(ids::cmd::ExportTxt, true);
  EnableMenuCommand(ids::cmd::SaveHero, true);
  UpdateData(false);
  FillHitPointRollChoices();
}

void MainDialog::FillHitPointRollChoices() {
  UpdateData(true);
  ListReset(m::HitPointRollList);
  const Hero& hero = state_.hero;
  if (hero.level < 9) {
    EnableControl(m::LevelUpEnteredRollRadio, true);
    UpdateData(false);
    for (const auto& item :
         HitPointRollChoices(state_.classes[hero.classSlot], hero.attributeBonuses[Constitution])) {
      ListAppend(m::HitPointRollList, item);
    }
    hitPointRollIndex = 0;
  } else {
    if (IsChecked(m::LevelUpEnteredRollRadio)) {
      CheckRadioButton(m::LevelUpNormalRadio, m::LevelUpCustomRadio, m::LevelUpNormalRadio);
      state_.settings.levelUpMethod = LevelUpMethod::Normal;
    }
    EnableControl(m::LevelUpEnteredRollRadio, false);
    EnableControl(m::HitPointRollList, false);
    hitPointRollIndex = -1;
  }
  UpdateData(false);
}

void MainDialog::RaiseLevel() {
  UpdateData(true);
  EnableControl(m::LowerLevelButton, true);
  LevelUpChoices choices{state_.settings.levelUpMethod, hitPointRollIndex, hitPointGainIndex};
  int level = RaiseHeroLevel(
      state_.hero, state_.classes, choices,
      [this] {
        specializationDialog.DoModal();
        return specializationDialog.choiceIndex;
      },
      state_.random);
  if (level >= kMaxLevel) EnableControl(m::RaiseLevelButton, false);
  BuildCharacterSheetText();
  UpdateData(false);
  FillHitPointRollChoices();
}

void MainDialog::LowerLevel() {
  UpdateData(true);
  EnableControl(m::RaiseLevelButton, true);
  int level = LowerHeroLevel(state_.hero);
  if (level <= 1) EnableControl(m::LowerLevelButton, false);
  BuildCharacterSheetText();
  UpdateData(false);
  FillHitPointRollChoices();
}

void MainDialog::OnLevelUpMethodNormal() {
  state_.settings.levelUpMethod = LevelUpMethod::Normal;
  EnableControl(m::HitPointRollList, false);
  EnableControl(m::HitPointGainList, false);
}

void MainDialog::OnLevelUpMethodEnteredRoll() {
  state_.settings.levelUpMethod = LevelUpMethod::EnteredRoll;
  EnableControl(m::HitPointRollList, true);
  EnableControl(m::HitPointGainList, false);
}

void MainDialog::OnLevelUpMethodCustom() {
  state_.settings.levelUpMethod = LevelUpMethod::Custom;
  EnableControl(m::HitPointRollList, false);
  EnableControl(m::HitPointGainList, true);
}

// --- Creation method and options -----------------------------------------------------------

void MainDialog::OnCreationRandom() {
  state_.settings.creationMethod = CreationMethod::Random;
  EnableControl(m::ManualAlignmentCheck, true);
  EnableControl(m::AlignmentList, state_.settings.manualAlignment);
}

void MainDialog::OnCreationEnteredRolls() {
  state_.settings.creationMethod = CreationMethod::EnteredRolls;
  EnableControl(m::ManualAlignmentCheck, true);
  EnableControl(m::AlignmentList, state_.settings.manualAlignment);
}

void MainDialog::OnCreationEnteredAttributes() {
  state_.settings.creationMethod = CreationMethod::EnteredAttributes;
  EnableControl(m::ManualAlignmentCheck, false);
  EnableControl(m::AlignmentList, false);
}

void MainDialog::OnManualAlignment() {
  state_.settings.manualAlignment = !state_.settings.manualAlignment;
  EnableControl(m::AlignmentList, state_.settings.manualAlignment);
}

void MainDialog::OnManualHeightWeight() {
  state_.settings.manualHeightWeight = !state_.settings.manualHeightWeight;
  EnableControl(m::HeightList, state_.settings.manualHeightWeight);
  EnableControl(m::WeightList, state_.settings.manualHeightWeight);
}

void MainDialog::OnGenderChange() {
  UpdateData(true);
  EnableControl(m::AdjustAttributesCheck, genderIndex != 0);
  UpdateData(false);
}

// --- Race and class --------------------------------------------------------------------------

void MainDialog::OnRaceSelected() {
  UpdateData(true);
  if (raceIndex == kCustomRaceSlot) LoadRaceFile();
  if (raceIndex < 0 || raceIndex >= kRaceSlotCount) raceIndex = 0;
  const RaceRules& race = state_.races[raceIndex];
  state_.hero.raceName = race.name;
  ListReset(m::HeightList);
  ListReset(m::WeightList);
  FillSteps(*this, m::HeightList, race.heightMin, race.heightMax, 5, " c");
  FillSteps(*this, m::WeightList, race.weightMin, race.weightMax, 100, " mn");
  heightIndex = 0;
  weightIndex = 0;
  UpdateData(false);
}

void MainDialog::OnClassSelected() {
  UpdateData(true);
  if (classIndex == kCustomClassSlot) LoadClassFile();
  if (classIndex < 0 || classIndex >= kClassSlotCount) classIndex = 0;
  state_.hero.className = state_.classes[classIndex].name;
  UpdateData(false);
}

void MainDialog::LoadRaceFile() {
  bool loaded = LoadChosenFile(kRaceFiles, state_.raceFilePath, [this](ByteReader& reader) {
    return ReadRaceBody(reader, state_.races.custom());
  });
  if (!loaded) {
    raceIndex = 0;
    return;
  }
  ListDelete(m::RaceList, kCustomRaceSlot);
  ListAppend(m::RaceList, state_.races.custom().name + " ...");
}

void MainDialog::LoadClassFile() {
  bool loaded = LoadChosenFile(kClassFiles, state_.classFilePath, [this](ByteReader& reader) {
    return ReadClassBody(reader, state_.classes.custom());
  });
  if (!loaded) {
    classIndex = 0;
    return;
  }
  ListDelete(m::ClassList, kCustomClassSlot);
  ListAppend(m::ClassList, state_.classes.custom().name + " ...");
}

void MainDialog::ExtractRace() {
  SaveChosenFile(kRaceFiles, state_.hero.raceName, [this] {
    return quelmar::ExtractRace(state_.races, raceIndex, state_.hero.raceName);
  });
}

void MainDialog::ExtractClass() {
  SaveChosenFile(kClassFiles, state_.hero.className, [this] {
    return quelmar::ExtractClass(state_.classes, classIndex, state_.hero.className);
  });
}

// --- Random choices and names ----------------------------------------------------------------

void MainDialog::OnRandomRace() {
  UpdateData(true);
  raceIndex = state_.random.RandomBelow(kBuiltinRaceCount);
  UpdateData(false);
  OnRaceSelected();
}

void MainDialog::OnRandomClass() {
  UpdateData(true);
  classIndex = state_.random.RandomBelow(kBuiltinClassCount);
  UpdateData(false);
  OnClassSelected();
}

void MainDialog::OnRandomGender() {
  UpdateData(true);
  genderIndex = state_.random.RandomBelow(2);
  UpdateData(false);
  OnGenderChange();
}

void MainDialog::OnRandomAll() {
  OnRandomRace();
  OnRandomClass();
  OnRandomGender();
  OnRandomName();
}

void MainDialog::OnRandomName() {
  UpdateData(true);
  // File dialogs may have moved the working directory; the databases lie under the start one.
  std::error_code error;
  std::filesystem::current_path(startDirectory, error);
  const std::string_view tag = genderIndex != 0 ? kFemaleNamesTag : kMaleNamesTag;
  if (!nameDatabasePath.empty()) {
    NameCount names = CountNames(nameDatabasePath, kNameSeparator, tag);
    if (names.count > 0 && names.longest >= 1) {
      int number = state_.random.RandomBelow(names.count) + 1;
      if (auto name = ReadName(nameDatabasePath, number, kNameSeparator, tag)) nameText = *name;
    }
  }
  UpdateData(false);
}

void MainDialog::BuildNameDatabaseMenu() {
  nameDatabaseMenu = tk::Menu::CreatePopup();
  std::error_code error;
  const auto files = ListNameDatabases(std::filesystem::current_path(error).string());
  for (size_t i = 0; i < files.size(); ++i) {
    nameDatabaseMenu->AppendCommand(ids::cmd::NameDatabaseFirst + static_cast<int>(i), files[i]);
  }
  if (!files.empty()) nameDatabasePath = NameDatabasePath(files.front());
  MenuBar()->SubMenu(1)->AppendPopup(nameDatabaseMenu, "Databázy mien");
  if (!files.empty()) {
    nameDatabaseMenu->CheckRadioItem(ids::cmd::NameDatabaseFirst,
                                     ids::cmd::NameDatabaseFirst + nameDatabaseMenu->Count() - 1,
                                     ids::cmd::NameDatabaseFirst);
  }
}

bool MainDialog::OnUnroutedCommand(int command) {
  if (command >= ids::cmd::NameDatabaseFirst && command <= ids::cmd::NameDatabaseLast) {
    OnNameDatabaseChosen(command);
    return true;
  }
  return false;
}

void MainDialog::OnNameDatabaseChosen(int command) {
  auto text = nameDatabaseMenu->CommandText(command);
  if (!text) return;
  int last = nameDatabaseMenu->ItemId(nameDatabaseMenu->Count() - 1);
  nameDatabaseMenu->CheckRadioItem(ids::cmd::NameDatabaseFirst, last, command);
  nameDatabasePath = NameDatabasePath(*text);
}

// --- Menu ------------------------------------------------------------------------------------

void MainDialog::OnExportXls() {
  tk::MessageBox("inokedy");
}

void MainDialog::OnAbout() {
  aboutDialog.DoModal();
}

void MainDialog::OnExit() {
  tk::CurrentBackend().ExitProcess(0);
}

}  // namespace quelmar
