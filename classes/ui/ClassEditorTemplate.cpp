// The class editor (dialog 156) and its magic-energy row (dialog 162).
#include "classes/ui/ClassEditorTemplate.h"

#include <string>
#include <vector>

#include "i18n/Translate.h"
#include "resources/TemplateParts.h"

namespace quelmar {
namespace {

using namespace resources::parts;

// The attribute lists of the editor name the attributes without diacritics.
std::vector<std::string> EditorAttributes() {
  // Fills the two main attribute lists and the magic attribute list. The dialog exchanges only the
  // chosen position, so the order of these names carries the meaning: position 0 is "Sila",
  // position 4 "Charizma".
  return {_("Sila"), _("Obratnost"), _("Odolnost"), _("Inteligencia"), _("Charizma")};
}

// A column of numbered edits: the level right-aligned before its edit, a line per level. A
// screen reader hears `what` and the level.
void AddLevelColumn(std::vector<ControlTemplate>& controls, int firstLevel, int lastLevel, int x,
                    int y, int pitch, int labelWidth, int editWidth, int (*editId)(int),
                    const std::string& what) {
  for (int level = firstLevel; level <= lastLevel; ++level) {
    // Counted from the column's own first level, so every column starts at `y`: with firstLevel 13
    // and pitch 14, level 13 lies at y and level 15 at y + 28.
    const int lineY = y + pitch * (level - firstLevel);
    // The label is 8 high beside an edit of 12, so moving it down by 2 centres it on the line.
    controls.push_back(Label(std::to_string(level), x, lineY + 2, labelWidth, 8, TextAlign::Right));
    // TRANSLATORS: what a screen reader calls an edit of a level ("Skúsenosti na úrovni 3").
    controls.push_back(Named(i18n::Format(_("%s na úrovni %s"), {what, std::to_string(level)}),
                             Control(editId(level), ControlKind::DigitsEdit, "", x + labelWidth + 3,
                                     lineY, editWidth, 12)));
  }
}

// The ids come in two runs, 1167 to 1173 for levels 1 to 7 and 1129 to 1157 for levels 8 to 36.
// The first column crosses that break, so AddLevelColumn takes a function from level to id instead
// of a first id to count from.
int ExperienceEditId(int level) {
  return ids::classEditor::ExperienceEdit(level);
}

// Here the ids are one run, 1190 to 1225; the function only gives AddLevelColumn the form it
// expects.
int MagicValueEditId(int level) {
  return ids::magic::ValueEdit(level);
}

}  // namespace

const DialogTemplate& ClassEditorDialogTemplate() {
  namespace e = ids::classEditor;
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. The texts are the ones _() gave at that first call.
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.id = e::Dialog;
    d.caption = _("Vytvaranie Povolania");
    d.width = 430;
    d.height = 292;
    d.style = {.modalFrame = true, .systemMenu = true, .minimizeBox = false};
    auto& c = d.controls;
    const std::vector<std::string> attributes = EditorAttributes();

    c.push_back(Group(_("Vseobecne"), 5, 5, 230, 72));
    c.push_back(Label(_("Názov:"), 10, 19, 64, 8, TextAlign::Left));
    c.push_back(Control(e::NameEdit, ControlKind::Edit, "", 78, 17, 150, 12));
    c.push_back(Label(_("Špecializácie:"), 10, 35, 64, 8, TextAlign::Left));
    c.push_back(Named(_("1. špecializácia"),
                      Control(e::FirstSpecializationEdit, ControlKind::Edit, "", 78, 33, 70, 12)));
    c.push_back(Label(",", 150, 35, 5, 8, TextAlign::Left));
    c.push_back(Named(_("2. špecializácia"), Control(e::SecondSpecializationEdit,
                                                     ControlKind::Edit, "", 158, 33, 70, 12)));
    c.push_back(Label(_("Prírastok životov:"), 10, 53, 64, 8, TextAlign::Left));
    c.push_back(Named(_("Prírastok životov, kocka"),
                      // TRANSLATORS: the dice of the hit point gain: a six- and a ten-sided die.
                      List(e::DieList, 78, 51, 32, 40, {_("k6"), _("k10")})));
    // The position is all that the dialog exchanges, and it is the addend plus 5: "-5" is position
    // 0, "+0" is 5 and "+5" is 10. Adding an entry at the front would shift the meaning of every
    // position.
    c.push_back(Named(_("Prírastok životov, oprava"),
                      List(e::AddendList, 113, 51, 32, 100,
                           {"-5", "-4", "-3", "-2", "-1", "+0", "+1", "+2", "+3", "+4", "+5"})));
    // TRANSLATORS: the fixed hit point gain at each level after level 9.
    c.push_back(Label(_("po 9.:"), 150, 53, 40, 8, TextAlign::Right));
    c.push_back(List(e::GainList, 193, 51, 35, 60, Numbers(1, 4)));

    c.push_back(Group(_("Vlastnosti"), 5, 82, 230, 52));
    c.push_back(Label(_("Hlavné vlastnosti sú:"), 10, 95, 74, 8, TextAlign::Left));
    for (int i = 0; i < 2; ++i) {
      const int y = 93 + 17 * i;
      const std::string attribute =
          // TRANSLATORS: what a screen reader calls the first or second main attribute's list.
          i18n::Format(_("%s. hlavná vlastnosť"), {std::to_string(i + 1)});
      c.push_back(
          Named(attribute, List(e::MainAttributeLists[i], 88, y, 58, 80, attributes)));
      // The name is built on the attribute's own, as "1. hlavná vlastnosť od", because the only
      // visible text between the bounds is "az" and the two lines would sound the same.
      c.push_back(Named(i18n::Format(_("%s od"), {attribute}),
                        List(e::MainMinLists[i], 150, y, 30, 100, Numbers(1, 25))));
      // TRANSLATORS: "to", between the bounds of a range.
      c.push_back(Label(_("az"), 183, y + 2, 10, 8, TextAlign::Center));
      c.push_back(Named(i18n::Format(_("%s do"), {attribute}),
                        List(e::MainMaxLists[i], 196, y, 30, 100, Numbers(1, 25))));
    }

    c.push_back(Group("", 5, 139, 230, 148));
    c.push_back(
        Control(e::HasMagicCheck, ControlKind::CheckBox, _("Má magenergiu"), 12, 150, 80, 10));
    // Disabled from the start to match the clear magic box. The controls wrapped in Disabled are
    // the same ones OnHasMagicToggled switches, so a control added to one place must be added to
    // the other.
    c.push_back(Disabled(Control(e::BySpecializationCheck, ControlKind::CheckBox,
                                 _("Rôznu u specializácií"), 100, 150, 110, 10)));
    c.push_back(Label(_("Závisý od:"), 12, 167, 45, 8, TextAlign::Left));
    c.push_back(Disabled(List(e::MagicAttributeList, 60, 165, 60, 80, attributes)));
    // The seven rows match kMagicRows and the length of RowMinLists and RowMaxLists. The ids are
    // looked up there because they do not run on: row 1 has 1188, row 2 has 1068.
    for (int row = 0; row < 7; ++row) {
      const int y = 183 + 14 * row;
      c.push_back(Label(std::to_string(row + 1) + ".", 12, y + 2, 12, 8, TextAlign::Right));
      // TRANSLATORS: what a screen reader calls a row of the magic energy ranges.
      const std::string range = i18n::Format(_("Rozsah %s"), {std::to_string(row + 1)});
      c.push_back(Named(i18n::Format(_("%s od"), {range}),
                        Disabled(List(e::RowMinLists[row], 27, y, 30, 100, Numbers(1, 25)))));
      c.push_back(Label(_("az"), 59, y + 2, 10, 8, TextAlign::Center));
      c.push_back(Named(i18n::Format(_("%s do"), {range}),
                        Disabled(List(e::RowMaxLists[row], 71, y, 30, 100, Numbers(1, 25)))));
    }
    // The button shows just "Generuj"; the longer name tells a screen reader what is generated.
    c.push_back(Named(_("Generuj magenergiu"),
                      Disabled(Control(e::GenerateButton, ControlKind::PushButton, _("Generuj"),
                                       130, 183, 50, 14))));

    c.push_back(Group(_("Tabulka skúseností"), 240, 5, 185, 200));
    c.push_back(Label(_("Úroveň [skúsenosti]"), 248, 16, 100, 8, TextAlign::Left));
    // Three columns of twelve cover levels 1-12, 13-24 and 25-36, so every edit that
    // DoDataExchange visits exists. A column takes 12 + 3 + 40 = 55 units, which leaves 5 before
    // the next one at a step of 60.
    for (int column = 0; column < 3; ++column) {
      AddLevelColumn(c, 1 + 12 * column, 12 + 12 * column, 246 + 60 * column, 28, 14, 12, 40,
                     ExperienceEditId, _("Skúsenosti"));
    }

    c.push_back(Group(_("Poznámky"), 240, 210, 185, 55));
    c.push_back(Control(e::NotesEdit, ControlKind::MultiLineEdit, "", 247, 222, 171, 38));

    c.push_back(Control(e::LoadButton, ControlKind::PushButton, _("Načítaj"), 240, 271, 55, 14));
    c.push_back(Control(e::SaveButton, ControlKind::DefPushButton, _("Ulož"), 305, 271, 55, 14));
    // ClassEditorDialog binds no handler to this id; closing by it is left to the base dialog.
    c.push_back(Control(tk::kIdCancel, ControlKind::PushButton, _("Zruš"), 370, 271, 55, 14));
    return d;
  }();
  return dialog;
}

const DialogTemplate& MagicEnergyDialogTemplate() {
  namespace g = ids::magic;
  // Built once, like the class editor's layout.
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.id = g::Dialog;
    // TRANSLATORS: a placeholder; the dialog shows the row it edits in its caption instead.
    d.caption = _("Specializacia: r/s: Vlastnost: od x do y");
    d.width = 237;
    d.height = 196;
    d.style = {.modalFrame = true, .systemMenu = true, .minimizeBox = false};
    auto& c = d.controls;
    c.push_back(Group(_("Magenergia"), 5, 5, 172, 186));
    c.push_back(Label(_("Úroveň [magenergia]"), 12, 16, 100, 8, TextAlign::Left));
    for (int column = 0; column < 3; ++column) {
      AddLevelColumn(c, 1 + 12 * column, 12 + 12 * column, 11 + 55 * column, 28, 13, 13, 36,
                     MagicValueEditId, _("Magenergia"));
    }
    // Has an id of its own instead of tk::kIdOk, so that OnConfirmMagicEnergy, bound to it, can
    // check the row before it ends the dialog with the OK result.
    c.push_back(
        Control(g::ConfirmButton, ControlKind::DefPushButton, _("Potvrdiť"), 182, 10, 50, 14));
    c.push_back(Control(tk::kIdCancel, ControlKind::PushButton, _("Zrušiť"), 182, 28, 50, 14));
    return d;
  }();
  return dialog;
}

}  // namespace quelmar
