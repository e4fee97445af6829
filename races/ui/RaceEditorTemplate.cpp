// Dialog 152, the race editor.
#include "races/ui/RaceEditorTemplate.h"

#include <string>
#include <vector>

#include "core/Vocabulary.h"
#include "i18n/Translate.h"
#include "resources/TemplateParts.h"

namespace quelmar {
namespace {

using namespace resources::parts;
namespace r = ids::raceEditor;

// "+1" ... "+5", or "od 1" ... "od 21" from the pattern "od %s".
std::vector<std::string> Numbered(const std::string& pattern, int from, int to) {
  std::vector<std::string> items;
  for (int i = from; i <= to; ++i) items.push_back(i18n::Format(pattern, {std::to_string(i)}));
  return items;
}

// "-7" ... "-1", "0", "+1" ... "+7".
std::vector<std::string> SignedNumbers(int limit) {
  std::vector<std::string> items;
  for (int i = -limit; i <= limit; ++i)
    items.push_back(i > 0 ? "+" + std::to_string(i) : std::to_string(i));
  return items;
}

// A label on the line of the controls at `y`, which stand two units higher than its text.
ControlTemplate LineLabel(std::string text, int x, int y, int w,
                          TextAlign align = TextAlign::Left) {
  return Label(std::move(text), x, y + 2, w, 8, align);
}

// One line of the body group: an edit "od", an edit "do" and their unit.
void AddBodyLine(std::vector<ControlTemplate>& controls, const std::string& label,
                 const std::string& unit, int y, int minId, int maxId) {
  controls.push_back(LineLabel(label, 10, y, 40));
  // TRANSLATORS: "from", before the lower bound of a range.
  controls.push_back(LineLabel(_("od"), 64, y, 14, TextAlign::Right));
  controls.push_back(Control(minId, ControlKind::DigitsEdit, "", 80, y, 50, 12));
  controls.push_back(LineLabel(unit, 133, y, 14));
  // TRANSLATORS: "to", before the upper bound of a range.
  controls.push_back(LineLabel(_("do"), 149, y, 14, TextAlign::Right));
  controls.push_back(Control(maxId, ControlKind::DigitsEdit, "", 165, y, 50, 12));
  controls.push_back(LineLabel(unit, 218, y, 14));
}

}  // namespace

const DialogTemplate& RaceEditorDialogTemplate() {
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.id = r::Dialog;
    d.caption = _("Vytváranie Rasy");
    d.width = 362;
    d.height = 276;
    d.style = {.modalFrame = true, .systemMenu = true, .minimizeBox = false};
    auto& c = d.controls;
    c.push_back(Control(r::LoadButton, ControlKind::PushButton, _("Načítaj"), 240, 10, 35, 14));
    c.push_back(Control(r::SaveButton, ControlKind::DefPushButton, _("Ulož"), 280, 10, 35, 14));
    c.push_back(Control(tk::kIdCancel, ControlKind::PushButton, _("Zruš"), 320, 10, 35, 14));

    c.push_back(Group(_("Všeobecne"), 5, 5, 230, 110));
    c.push_back(LineLabel(_("Názov"), 10, 20, 69));
    c.push_back(Control(r::NameEdit, ControlKind::Edit, "", 80, 20, 70, 12));
    AddBodyLine(c, _("Výška"),
                // TRANSLATORS: the unit of height, centimetres, as in the height list ("165 c").
                C_("unit of height", "c"), 35, r::HeightMinEdit, r::HeightMaxEdit);
    AddBodyLine(c, _("Váha"),
                // TRANSLATORS: the unit of weight, mince (coins, ten to a kilogram): "800 mn".
                C_("unit of weight", "mn"), 50, r::WeightMinEdit, r::WeightMaxEdit);
    c.push_back(LineLabel(_("Veľkosť postavy"), 10, 65, 69));
    c.push_back(List(r::SizeList, 80, 65, 35, 80, {"A0", "A", "B", "C", "D", "E"}));
    c.push_back(LineLabel(_("Základná pohyblivosť"), 10, 80, 69));
    c.push_back(List(r::MovementList, 80, 80, 35, 100, Numbers(1, 19)));
    c.push_back(LineLabel(_("Bonus k postrehu na"), 10, 95, 69));
    c.push_back(List(r::PerceptionKindList, 80, 95, 60, 50,
                     {_("Objekty"), _("Mechanizmy"), _("nič")}));
    c.push_back(LineLabel(_("vo výške"), 145, 95, 46, TextAlign::Right));
    c.push_back(Named(_("Bonus k postrehu vo výške"),
                      List(r::PerceptionValueList, 195, 95, 35, 70, Numbered("+%s", 1, 5))));

    c.push_back(Group(_("Vlastnosti"), 5, 120, 135, 90));
    c.push_back(Group(_("Oprava"), 145, 120, 91, 90));
    for (int a = 0; a < kAttributeCount; ++a) {
      const int y = 130 + 15 * a;
      const std::string label = _(kAttributeLabels[a]);
      c.push_back(LineLabel(label, 10, y, 49));
      // TRANSLATORS: what a screen reader calls the lower bound of an attribute ("Sila od").
      c.push_back(Named(i18n::Format(_("%s od"), {label}),
                        // TRANSLATORS: an item of the list of lower bounds ("od 1").
                        List(r::MinLists[a], 61, y, 36, 120, Numbered(_("od %s"), 1, 21))));
      // TRANSLATORS: what a screen reader calls the upper bound of an attribute ("Sila do").
      c.push_back(Named(i18n::Format(_("%s do"), {label}),
                        // TRANSLATORS: an item of the list of upper bounds ("do 21").
                        List(r::MaxLists[a], 101, y, 36, 120, Numbered(_("do %s"), 1, 21))));
      c.push_back(LineLabel(label, 150, y, 43));
      c.push_back(List(r::CorrectionLists[a], 195, y, 36, 100, SignedNumbers(7)));
    }

    c.push_back(Group(_("Presvedčenie"), 245, 30, 110, 180));
    // TRANSLATORS: the heading of the column of ten-sided die results.
    c.push_back(Label(_("Hod k10"), 252, 40, 40, 8, TextAlign::Center));
    c.push_back(Label(_("presvedčenie"), 296, 40, 52, 8, TextAlign::Left));
    for (int row = 0; row < 10; ++row) {
      const int y = 50 + 15 * row;
      c.push_back(LineLabel(std::to_string(row + 1), 252, y, 40, TextAlign::Center));
      c.push_back(Named(i18n::Format(_("Presvedčenie pri hode %s"), {std::to_string(row + 1)}),
                        List(r::AlignmentLists[row], 296, y, 45, 70, Items(kAlignmentCodes))));
    }

    c.push_back(Group(_("Poznámky"), 5, 215, 350, 55));
    c.push_back(Control(r::NotesEdit, ControlKind::MultiLineEdit, "", 15, 230, 330, 30));
    return d;
  }();
  return dialog;
}

}  // namespace quelmar
