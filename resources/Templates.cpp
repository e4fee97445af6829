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

// The members are given by position: children stay empty, and the shortcut comes before the access
// key, which is left out here. Both are strings, so swapping them would still compile. By default
// a command is enabled and has no shortcut.
MenuItemTemplate Command(std::string text, int command, bool greyed = false,
                         std::string shortcut = {}) {
  return MenuItemTemplate{Kind::Command, std::move(text), command, greyed, {}, std::move(shortcut)};
}
// Carries no text and no command; only its kind matters.
MenuItemTemplate Separator() {
  return MenuItemTemplate{Kind::Separator, {}, 0, false, {}, {}};
}
// A popup has no command of its own, so it passes 0, and its shortcut stays empty. The access key
// is the last member and is given only for the titles of the menu bar; nested popups leave it out.
MenuItemTemplate Popup(std::string text, std::vector<MenuItemTemplate> children,
                       std::string accessKey = {}) {
  return MenuItemTemplate{Kind::Popup, std::move(text),     0, false, std::move(children),
                          {},          std::move(accessKey)};
}

// The built-in names and then the item of the custom slot.
template <std::size_t N>
std::vector<std::string> WithFromFileItem(const std::array<std::string_view, N>& names) {
  std::vector<std::string> items = Items(names);
  items.push_back(_(kFromFileItem));
  return items;
}

std::vector<MenuItemTemplate> ExportEntries() {
  std::vector<MenuItemTemplate> entries{Command(_("Do TXT..."), ids::cmd::ExportTxt, true)};
#if QUELMAR_PDF
  entries.push_back(Command(_("Do PDF..."), ids::cmd::ExportPdf, true));
#endif
  entries.push_back(Command(_("Do XLS..."), ids::cmd::ExportXls, true));
  return entries;
}

}  // namespace

std::string ProgramCaption() {
  // TRANSLATORS: the program's name and version, as the title of its windows.
  return _("Quelmar v 1.4");
}

const tk::MenuTemplate& MainMenu() {
  static const tk::MenuTemplate menu{
      ids::cmd::Menu,
      {
          // The desktop's shortcuts for opening, saving and quitting; Alt with the access key
          // opens a title.
          Popup(_("Súbor"),
                {Command(_("Otvoriť..."), ids::cmd::OpenHero, false, "Ctrl+O"),
                 Popup(_("Naposledy otvorené"),
                       {Command(_("Zatiaľ žiadne"), ids::cmd::NoRecentHero, true)}),
                 Command(_("Uložiť"), ids::cmd::SaveHero, true, "Ctrl+S"),
                 Command(_("Uložiť ako..."), ids::cmd::SaveHeroAs, true, "Ctrl+Shift+S"),
                 Separator(),
                 Popup(_("Export"), ExportEntries()),
                 Command(_("Tlačiť..."), ids::cmd::Print, true, "Ctrl+P"), Separator(),
                 Command(_("Ukončiť"), ids::cmd::Exit, false, "Ctrl+Q")},
                // TRANSLATORS: a letter of your word for Súbor; with Alt it opens that menu.
                C_("access key of Súbor", "S")),
          // TRANSLATORS: the menu of the editors; Editor > Rás... edits races, Extrahuj >
          // Rasu... saves the chosen race to a file.
          Popup(_("Nástroje"),
                // The editors lie above; the main window puts in their entries at start.
                {Popup(_("Editor"), {}),
                 Popup(_("Extrahuj"), {Command(_("Rasu..."), ids::cmd::ExtractRace),
                                       Command(_("Povolanie..."), ids::cmd::ExtractClass)}),
                 // "Databázy mien" comes in before this at start.
                 Separator(),
                 // Each language by its own name, whatever the language shown.
                 Popup(_("Jazyk"), {Command("Slovenčina", ids::cmd::LanguageSlovak),
                                    Command("Čeština", ids::cmd::LanguageCzech),
                                    Command("English", ids::cmd::LanguageEnglish)})},
                // TRANSLATORS: a letter of your word for Nástroje; with Alt it opens that menu.
                C_("access key of Nástroje", "N")),
          Popup(_("Nápoveda"), {Command(_("O programe..."), ids::cmd::About)},
                // TRANSLATORS: a letter of your word for Nápoveda; with Alt it opens that menu.
                C_("access key of Nápoveda", "v")),
      }};
  return menu;
}

const DialogTemplate& MainDialogTemplate() {
  namespace m = ids::main;
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.id = ids::main::Dialog;
    d.caption = "Quelmar";
    d.width = 617;
    d.height = 211;
    d.style = {.modalFrame = true, .systemMenu = true, .minimizeBox = true, .resizable = true};
    d.menu = &MainMenu();
    // The sheet takes what the window gains; at the smallest width, which fits a screen 1024
    // pixels wide, it keeps room for its lines of figures.
    d.growingControl = m::SheetEdit;
    d.minimumWidth = 520;
    d.controls = {
        Radio(m::CreationRandomRadio, _("Náhodne"), 15, 90, 50, 10, true),
        Control(m::NameEdit, ControlKind::Edit, "", 15, 25, 55, 12),
        Group(_("Spôsob vytvorenia postavy"), 5, 80, 225, 70),
        Named(_("Denník postavy"),
              Control(m::SheetEdit, ControlKind::ReadOnlyMultiLineEdit, "", 310, 9, 300, 196)),
        Control(m::GenerateButton, ControlKind::DefPushButton, _("Generuj 1. úroveň"), 235, 84,
                70, 20),
        Group(_("Meno"), 10, 15, 65, 40),
        Group(_("Rasa"), 80, 15, 65, 40),
        Group(_("Povolanie"), 150, 15, 65, 40),
        Radio(m::CreationEnteredAttributesRadio, _("Zadať vlastnosti"), 15, 110, 67, 10, false),
        Radio(m::CreationEnteredRollsRadio, _("Zadať hody"), 15, 100, 53, 10, false),
        Control(m::ManualAlignmentCheck, ControlKind::CheckBox, _("Ručne zadať presvedčenie"), 15,
                121, 100, 10),
        Named(_("Presvedčenie"), List(m::AlignmentList, 120, 115, 50, 106, Items(kAlignmentCodes))),
        Control(m::ManualHeightWeightCheck, ControlKind::CheckBox, _("Ručne zadať výšku, váhu"),
                15, 130, 98, 10),
        Named(_("Výška"), List(m::HeightList, 120, 130, 50, 70)),
        Named(_("Váha"), List(m::WeightList, 175, 130, 50, 70)),
        Disabled(Control(m::RaiseLevelButton, ControlKind::PushButton, _("Zvýš úroveň"), 235, 159,
                         70, 20)),
        Group(_("Spôsob zvyšovania úrovne"), 5, 155, 225, 50),
        Disabled(Radio(m::LevelUpNormalRadio, _("Normálny"), 15, 165, 45, 10, true)),
        // Their texts hold the labels of the lists beside them.
        Named(_("Zadať hod na životy"),
              // TRANSLATORS: a radio button, then (after the spaces) the label of the list to
              // its right; keep the second part at about the same place.
              Disabled(Radio(m::LevelUpEnteredRollRadio, _("Zadať hody          Hod na životy:"),
                             15, 175, 115, 10, false))),
        Named(_("Vlastný prírastok životov"),
              // TRANSLATORS: a radio button, then (after the spaces) the label of the list to
              // its right; keep the second part at about the same place.
              Disabled(Radio(m::LevelUpCustomRadio, _("Vlastné            Prírastok životov:"),
                             15, 185, 115, 10, false))),
        Named(_("Hod na životy"), Disabled(List(m::HitPointRollList, 135, 170, 48, 130))),
        Named(_("Prírastok životov"),
              Disabled(List(m::HitPointGainList, 135, 185, 48, 70, Numbers(0, 30)))),
        List(m::RaceList, 85, 25, 55, 105, WithFromFileItem(kBuiltinRaceNames)),
        List(m::ClassList, 155, 25, 55, 95, WithFromFileItem(kBuiltinClassNames)),
        Disabled(Control(m::LowerLevelButton, ControlKind::PushButton, _("Zníž úroveň"), 235, 184,
                         70, 20)),
        Named(_("Generuj meno"), Control(m::RandomNameButton, ControlKind::PushButton,
                                         _("Generuj"), 15, 40, 55, 12)),
        Group(_("Pohlavie"), 220, 15, 80, 55),
        List(m::GenderList, 225, 25, 55, 45, Items(kGenderNames)),
        Disabled(Control(m::AdjustAttributesCheck, ControlKind::CheckBox, _("Upraviť Vlastnosti"),
                         225, 55, 70, 10)),
        Named(_("Generuj rasu"), Control(m::RandomRaceButton, ControlKind::PushButton,
                                         _("Generuj"), 85, 40, 55, 12)),
        Named(_("Generuj povolanie"), Control(m::RandomClassButton, ControlKind::PushButton,
                                              _("Generuj"), 155, 40, 55, 12)),
        Named(_("Generuj pohlavie"), Control(m::RandomGenderButton, ControlKind::PushButton,
                                             _("Generuj"), 225, 40, 55, 12)),
        Control(m::RandomAllButton, ControlKind::PushButton, _("Generuj  všetky"), 10, 58, 205,
                12),
        Group(_("Základné nastavenia"), 5, 5, 300, 70),
    };
    return d;
  }();
  return dialog;
}

const DialogTemplate& AboutDialogTemplate() {
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.id = ids::about::Dialog;
    d.caption = _("O Programe");
    d.width = 163;
    d.height = 86;
    d.style = {.modalFrame = true, .systemMenu = false, .minimizeBox = false};
    d.controls = {
        Group(_("O programe"), 5, 5, 105, 75),
        Label(_("Quelmar\nProgram na generovanie denníkov pre DrD.\nDatum: 27.12.2004\n\n") +
                  _(kContactLine),
              15, 15, 90, 57, TextAlign::Left),
        Control(tk::kIdOk, ControlKind::DefPushButton, _("OK"), 115, 8, 40, 72),
    };
    return d;
  }();
  return dialog;
}

}  // namespace quelmar::resources
