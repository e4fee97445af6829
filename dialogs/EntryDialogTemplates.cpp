// The roll entry (dialog 133), the attribute entry (dialog 131) and the specialization choice
// (dialog 151).
#include "dialogs/EntryDialogTemplates.h"

#include <string>
#include <vector>

#include "core/Vocabulary.h"
#include "i18n/Translate.h"
#include "resources/TemplateParts.h"

namespace quelmar {
namespace {

using namespace resources::parts;

// "Sila:" and so on, the row labels of the entry dialogs.
std::string AttributeLabel(int attribute) {
  // The colon is added after the translation, so the translated text is the bare label.
  return _(kAttributeLabels[attribute]) + ":";
}

}  // namespace

const DialogTemplate& RollEntryDialogTemplate() {
  // Built on the first call and kept; later calls return the same object. The texts are therefore
  // translated once, in the language in force at that first call.
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.id = ids::roll::Dialog;
    d.caption = _("Vlastnosti");
    d.width = 247;
    d.height = 151;
    d.style = {.modalFrame = true, .systemMenu = false, .minimizeBox = false};
    // TRANSLATORS: the item of a roll not entered.
    const std::vector<std::string> rolls = {_("nic"), "1", "2", "3", "4", "5", "6"};
    // Left edges of the four column boxes and of the lists inside them. A box is 40 wide and a
    // list 30, so the first list spans 65 to 95 within a box from 60 to 100; moving a column means
    // changing both arrays.
    const int columnX[4] = {60, 105, 150, 195};
    const int listX[4] = {65, 111, 156, 201};
    d.controls.push_back(Group(_("Vlastnosti"), 5, 5, 235, 105));
    // One label for each attribute, right-aligned to end at x 55, just short of the first column
    // box at 60.
    for (int row = 0; row < 5; ++row) {
      d.controls.push_back(Label(AttributeLabel(row), 10, 30 + 15 * row, 45, 8, TextAlign::Right));
    }
    for (int column = 0; column < 4; ++column) {
      // TRANSLATORS: the heading of the column of the first, second... roll of a die.
      d.controls.push_back(Group(i18n::Format(_("%s. hod"), {std::to_string(column + 1)}),
                                 columnX[column], 15, 40, 90));
    }
    // Lists share the labels' step of 15 but start 5 higher: in the last row the label is at y 90
    // and its lists at 85. The ids are indexed by row, then column, so each must match its place
    // on the grid. Every list gets the same items, with "nic" first, so an item's index equals the
    // roll it stands for and 0 means not entered.
    for (int row = 0; row < 5; ++row) {
      for (int column = 0; column < 4; ++column) {
        d.controls.push_back(
            List(ids::roll::Lists[row][column], listX[column], 25 + 15 * row, 30, 90, rolls));
      }
    }
    d.controls.push_back(Group(_("Presvedčenie"), 5, 115, 55, 30));
    d.controls.push_back(List(ids::roll::AlignmentRollList, 12, 126, 40, 100, Numbers(1, 10)));
    d.controls.push_back(
        Control(tk::kIdCancel, ControlKind::PushButton, _("Zrusiť"), 130, 130, 50, 14));
    d.controls.push_back(
        Control(tk::kIdOk, ControlKind::DefPushButton, _("OK"), 190, 130, 50, 14));
    return d;
  }();
  return dialog;
}

// Uses the same five attribute labels as the roll entry, but with one list in each row for the
// finished value instead of four for rolls.
const DialogTemplate& AttributeEntryDialogTemplate() {
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.id = ids::attr::Dialog;
    d.caption = _("Vlastnosti");
    d.width = 160;
    d.height = 131;
    d.style = {.modalFrame = true, .systemMenu = false, .minimizeBox = false};
    d.controls.push_back(Group(_("Vlastnosti"), 5, 5, 85, 90));
    for (int row = 0; row < 5; ++row) {
      d.controls.push_back(Label(AttributeLabel(row), 8, 17 + 15 * row, 45, 8, TextAlign::Right));
      // Unlike the roll lists, these have no item for a value not entered. The list sits 2 above
      // its label, so the two offsets have to move together.
      d.controls.push_back(List(ids::attr::Lists[row], 55, 15 + 15 * row, 30, 100, Numbers(1, 25)));
    }
    // Starts at y 95, exactly where the attribute box ends (5 + 90); a further row above would
    // need this box, its list and the dialog's height moved too.
    d.controls.push_back(Group(_("Presvedčenie"), 5, 95, 85, 30));
    d.controls.push_back(
        List(ids::attr::AlignmentList, 15, 106, 65, 70, Items(kAlignmentCodes)));
    d.controls.push_back(
        Control(tk::kIdOk, ControlKind::DefPushButton, _("OK"), 100, 110, 50, 14));
    d.controls.push_back(
        Control(tk::kIdCancel, ControlKind::PushButton, _("Zrusiť"), 102, 8, 50, 14));
    return d;
  }();
  return dialog;
}

const DialogTemplate& SpecializationDialogTemplate() {
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.id = ids::specialization::Dialog;
    d.caption = _("Špecializácia");
    d.width = 117;
    d.height = 62;
    d.style = {.modalFrame = true, .systemMenu = false, .minimizeBox = false};
    // The list is given no items here, so the choices have to be filled in when the dialog is
    // used. OK is the only button; the template holds no cancel control.
    d.controls = {
        Group(_("Vyber si špecializáciu"), 5, 3, 107, 32),
        List(ids::specialization::ChoiceList, 12, 15, 93, 50),
        Control(tk::kIdOk, ControlKind::DefPushButton, _("OK"), 33, 42, 50, 14),
    };
    return d;
  }();
  return dialog;
}

}  // namespace quelmar
