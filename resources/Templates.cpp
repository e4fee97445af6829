#include "resources/Templates.h"

#include <string>

#include "core/Vocabulary.h"
#include "i18n/Translate.h"
#include "resources/ResourceIds.h"
#include "resources/TemplateParts.h"
#include "toolkit/Services.h"

namespace quelmar::resources {
namespace {

using namespace parts;
using tk::MenuItemTemplate;
using Kind = MenuItemTemplate::Kind;

MenuItemTemplate Command(std::string text, int command, bool greyed = false,
                         std::string shortcut = {}) {
  return MenuItemTemplate{Kind::Command, std::move(text), command, greyed, {}, std::move(shortcut)};
}
MenuItemTemplate Separator() {
  return MenuItemTemplate{Kind::Separator, {}, 0, false, {}, {}};
}
MenuItemTemplate Popup(std::string text, std::vector<MenuItemTemplate> children,
                       std::string accessKey = {}) {
  return MenuItemTemplate{Kind::Popup, std::move(text),     0, false, std::move(children),
                          {},          std::move(accessKey)};
}

// "Sila:" and so on, the row labels of the entry dialogs.
std::string AttributeLabel(int attribute) {
  return std::string(kAttributeLabels[attribute]) + ":";
}

// The built-in names and then the item of the custom slot.
template <std::size_t N>
std::vector<std::string> WithFromFileItem(const std::array<std::string_view, N>& names) {
  std::vector<std::string> items = Items(names);
  items.emplace_back(kFromFileItem);
  return items;
}

const std::vector<std::string> kAlignments = Items(kAlignmentCodes);

std::vector<MenuItemTemplate> ExportEntries() {
  std::vector<MenuItemTemplate> entries{Command("Do TXT...", ids::cmd::ExportTxt, true)};
#if QUELMAR_PDF
  entries.push_back(Command("Do PDF...", ids::cmd::ExportPdf, true));
#endif
  entries.push_back(Command("Do XLS...", ids::cmd::ExportXls, true));
  return entries;
}

}  // namespace

std::string ProgramCaption() {
  // TRANSLATORS: the program's name and version, as the title of its windows.
  return _("Quelmar v 1.4");
}

const tk::MenuTemplate& MainMenu() {
  static const tk::MenuTemplate menu{
      ids::kMainMenu,
      {
          // The desktop's shortcuts for opening, saving and quitting; Alt with the access key
          // opens a title.
          Popup("Súbor",
                {Command("Otvoriť...", ids::cmd::OpenHero, false, "Ctrl+O"),
                 Popup("Naposledy otvorené",
                       {Command("Zatiaľ žiadne", ids::cmd::NoRecentHero, true)}),
                 Command("Uložiť ako...", ids::cmd::SaveHero, true, "Ctrl+S"), Separator(),
                 Popup("Export", ExportEntries()),
                 Command("Tlačiť...", ids::cmd::Print, true, "Ctrl+P"), Separator(),
                 Command("Ukončiť", ids::cmd::Exit, false, "Ctrl+Q")},
                "S"),
          Popup("Nástroje",
                {Popup("Editor", {Command("Rás...", ids::cmd::RaceEditor),
                                  Command("Povolaní...", ids::cmd::ClassEditor)}),
                 Popup("Extrahuj", {Command("Rasu...", ids::cmd::ExtractRace),
                                    Command("Povolanie...", ids::cmd::ExtractClass)}),
                 // "Databázy mien" comes in before this at start.
                 Separator(),
                 // Each language by its own name, whatever the language shown.
                 Popup(_("Jazyk"), {Command("Slovenčina", ids::cmd::LanguageSlovak),
                                    Command("Čeština", ids::cmd::LanguageCzech),
                                    Command("English", ids::cmd::LanguageEnglish)})},
                "N"),
          Popup("Nápoveda", {Command("O programe...", ids::cmd::About)}, "v"),
      }};
  return menu;
}

const DialogTemplate& MainDialogTemplate() {
  namespace m = ids::main;
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.id = ids::kMainDialog;
    d.caption = "Quelmar";
    d.width = 617;
    d.height = 211;
    d.style = {.modalFrame = true, .systemMenu = true, .minimizeBox = true};
    d.menu = &MainMenu();
    d.controls = {
        Radio(m::CreationRandomRadio, "Náhodne", 15, 90, 50, 10, true),
        Control(m::NameEdit, ControlKind::Edit, "", 15, 25, 55, 12),
        Group("Spôsob vytvorenia postavy", 5, 80, 225, 70),
        Named("Denník postavy",
              Control(m::SheetEdit, ControlKind::ReadOnlyMultiLineEdit, "", 310, 9, 300, 196)),
        Control(m::GenerateButton, ControlKind::DefPushButton, "Generuj 1. úroveň", 235, 84, 70,
                20),
        Group("Meno", 10, 15, 65, 40),
        Group("Rasa", 80, 15, 65, 40),
        Group("Povolanie", 150, 15, 65, 40),
        Radio(m::CreationEnteredAttributesRadio, "Zadať vlastnosti", 15, 110, 67, 10, false),
        Radio(m::CreationEnteredRollsRadio, "Zadať hody", 15, 100, 53, 10, false),
        Control(m::ManualAlignmentCheck, ControlKind::CheckBox, "Ručne zadať presvedčenie", 15, 121,
                100, 10),
        Named("Presvedčenie", List(m::AlignmentList, 120, 115, 50, 106, kAlignments)),
        Control(m::ManualHeightWeightCheck, ControlKind::CheckBox, "Ručne zadať výšku, váhu", 15,
                130, 98, 10),
        Named("Výška", List(m::HeightList, 120, 130, 50, 70)),
        Named("Váha", List(m::WeightList, 175, 130, 50, 70)),
        Disabled(
            Control(m::RaiseLevelButton, ControlKind::PushButton, "Zvýš úroveň", 235, 159, 70, 20)),
        Group("Spôsob zvyšovania úrovne", 5, 155, 225, 50),
        Disabled(Radio(m::LevelUpNormalRadio, "Normálny", 15, 165, 45, 10, true)),
        // Their texts hold the labels of the lists beside them.
        Named("Zadať hod na životy",
              Disabled(Radio(m::LevelUpEnteredRollRadio, "Zadať hody          Hod na životy:", 15,
                             175, 115, 10, false))),
        Named("Vlastný prírastok životov",
              Disabled(Radio(m::LevelUpCustomRadio, "Vlastné            Prírastok životov:", 15,
                             185, 115, 10, false))),
        Named("Hod na životy", Disabled(List(m::HitPointRollList, 135, 170, 48, 130))),
        Named("Prírastok životov",
              Disabled(List(m::HitPointGainList, 135, 185, 48, 70, Numbers(0, 30)))),
        List(m::RaceList, 85, 25, 55, 105, WithFromFileItem(kBuiltinRaceNames)),
        List(m::ClassList, 155, 25, 55, 95, WithFromFileItem(kBuiltinClassNames)),
        Disabled(
            Control(m::LowerLevelButton, ControlKind::PushButton, "Zníž úroveň", 235, 184, 70, 20)),
        Named("Generuj meno",
              Control(m::RandomNameButton, ControlKind::PushButton, "Generuj", 15, 40, 55, 12)),
        Group("Pohlavie", 220, 15, 80, 55),
        List(m::GenderList, 225, 25, 55, 45, Items(kGenderNames)),
        Disabled(Control(m::AdjustAttributesCheck, ControlKind::CheckBox, "Upraviť Vlastnosti", 225,
                         55, 70, 10)),
        Named("Generuj rasu",
              Control(m::RandomRaceButton, ControlKind::PushButton, "Generuj", 85, 40, 55, 12)),
        Named("Generuj povolanie",
              Control(m::RandomClassButton, ControlKind::PushButton, "Generuj", 155, 40, 55, 12)),
        Named("Generuj pohlavie",
              Control(m::RandomGenderButton, ControlKind::PushButton, "Generuj", 225, 40, 55, 12)),
        Control(m::RandomAllButton, ControlKind::PushButton, "Generuj  všetky", 10, 58, 205, 12),
        Group("Základné nastavenia", 5, 5, 300, 70),
    };
    return d;
  }();
  return dialog;
}

const DialogTemplate& AboutDialogTemplate() {
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.id = ids::kAboutDialog;
    d.caption = "O Programe";
    d.width = 163;
    d.height = 86;
    d.style = {.modalFrame = true, .systemMenu = false, .minimizeBox = false};
    d.controls = {
        Group("O programe", 5, 5, 105, 75),
        Label(std::string(
                  "Quelmar\nProgram na generovanie denníkov pre DrD.\nDatum: 27.12.2004\n\n") +
                  kContactLine,
              15, 15, 90, 57, TextAlign::Left),
        Control(tk::kIdOk, ControlKind::DefPushButton, "OK", 115, 8, 40, 72),
    };
    return d;
  }();
  return dialog;
}

const DialogTemplate& RollEntryDialogTemplate() {
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.id = ids::kRollEntryDialog;
    d.caption = "Vlastnosti";
    d.width = 247;
    d.height = 151;
    d.style = {.modalFrame = true, .systemMenu = false, .minimizeBox = false};
    const std::vector<std::string> rolls = {"nic", "1", "2", "3", "4", "5", "6"};
    const char* columns[4] = {"1. hod", "2. hod", "3. hod", "4. hod"};
    const int columnX[4] = {60, 105, 150, 195};
    const int listX[4] = {65, 111, 156, 201};
    d.controls.push_back(Group("Vlastnosti", 5, 5, 235, 105));
    for (int row = 0; row < 5; ++row) {
      d.controls.push_back(Label(AttributeLabel(row), 10, 30 + 15 * row, 45, 8, TextAlign::Right));
    }
    for (int column = 0; column < 4; ++column) {
      d.controls.push_back(Group(columns[column], columnX[column], 15, 40, 90));
    }
    for (int row = 0; row < 5; ++row) {
      for (int column = 0; column < 4; ++column) {
        d.controls.push_back(
            List(ids::roll::Lists[row][column], listX[column], 25 + 15 * row, 30, 90, rolls));
      }
    }
    d.controls.push_back(Group("Presvedčenie", 5, 115, 55, 30));
    d.controls.push_back(List(ids::roll::AlignmentRollList, 12, 126, 40, 100, Numbers(1, 10)));
    d.controls.push_back(
        Control(tk::kIdCancel, ControlKind::PushButton, "Zrusiť", 130, 130, 50, 14));
    d.controls.push_back(Control(tk::kIdOk, ControlKind::DefPushButton, "OK", 190, 130, 50, 14));
    return d;
  }();
  return dialog;
}

const DialogTemplate& AttributeEntryDialogTemplate() {
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.id = ids::kAttributeEntryDialog;
    d.caption = "Vlastnosti";
    d.width = 160;
    d.height = 131;
    d.style = {.modalFrame = true, .systemMenu = false, .minimizeBox = false};
    d.controls.push_back(Group("Vlastnosti", 5, 5, 85, 90));
    for (int row = 0; row < 5; ++row) {
      d.controls.push_back(Label(AttributeLabel(row), 8, 17 + 15 * row, 45, 8, TextAlign::Right));
      d.controls.push_back(List(ids::attr::Lists[row], 55, 15 + 15 * row, 30, 100, Numbers(1, 25)));
    }
    d.controls.push_back(Group("Presvedčenie", 5, 95, 85, 30));
    d.controls.push_back(List(ids::attr::AlignmentList, 15, 106, 65, 70, kAlignments));
    d.controls.push_back(Control(tk::kIdOk, ControlKind::DefPushButton, "OK", 100, 110, 50, 14));
    d.controls.push_back(Control(tk::kIdCancel, ControlKind::PushButton, "Zrusiť", 102, 8, 50, 14));
    return d;
  }();
  return dialog;
}

const DialogTemplate& SpecializationDialogTemplate() {
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.id = ids::kSpecializationDialog;
    d.caption = "Špecializácia";
    d.width = 117;
    d.height = 62;
    d.style = {.modalFrame = true, .systemMenu = false, .minimizeBox = false};
    d.controls = {
        Group("Vyber si špecializáciu", 5, 3, 107, 32),
        List(ids::specialization::ChoiceList, 12, 15, 93, 50),
        Control(tk::kIdOk, ControlKind::DefPushButton, "OK", 33, 42, 50, 14),
    };
    return d;
  }();
  return dialog;
}

}  // namespace quelmar::resources
