// How a control's accessible name follows from its template: its own text, the labels before it
// on its line, its group box, or the template's own word.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/AccessibleNames.h"

namespace tk {
namespace {

ControlTemplate At(ControlKind kind, std::string text, int x, int y, int w, int h, int id = 1) {
  ControlTemplate control;
  control.id = kind == ControlKind::GroupBox || kind == ControlKind::StaticText ? kNoId : id;
  control.kind = kind;
  control.text = std::move(text);
  control.rect = {x, y, w, h};
  return control;
}

ControlTemplate Named(std::string name, ControlTemplate control) {
  control.accessibleName = std::move(name);
  return control;
}

TEST(AccessibleNamesTest, NamesFollowTheTextTheLabelsOrTheGroupBox) {
  using K = ControlKind;
  DialogTemplate dialog;
  dialog.controls = {
      /* 0 */ At(K::PushButton, "Generuj  všetky", 5, 5, 60, 12),
      /* 1 */ Named("Generuj meno", At(K::PushButton, "Generuj", 70, 5, 40, 12)),
      /* 2 */ At(K::GroupBox, "Meno", 5, 20, 70, 40),
      /* 3 */ At(K::Edit, "", 10, 30, 50, 12),
      /* 4 */ At(K::StaticText, "Výška", 80, 30, 30, 8),
      /* 5 */ At(K::StaticText, "od", 112, 30, 12, 8),
      /* 6 */ At(K::DigitsEdit, "", 126, 28, 30, 12),
      /* 7 */ At(K::StaticText, "do", 160, 30, 12, 8),
      /* 8 */ At(K::DigitsEdit, "", 174, 28, 30, 12),
      // A column group inside the attribute group; the row labels lie outside the column.
      /* 9 */ At(K::GroupBox, "Vlastnosti", 5, 70, 200, 60),
      /* 10 */ At(K::StaticText, "Sila:", 10, 82, 40, 8),
      /* 11 */ At(K::StaticText, "Obratnosť:", 10, 97, 40, 8),
      /* 12 */ At(K::GroupBox, "1. hod", 55, 72, 40, 50),
      // Opened, the first list would reach the second line: only its closed height counts.
      /* 13 */ At(K::DropDownList, "", 60, 80, 30, 90),
      /* 14 */ At(K::DropDownList, "", 60, 95, 30, 90),
      /* 15 */ At(K::DropDownList, "", 100, 80, 30, 90),
      /* 16 */ At(K::CheckBox, "Ručne zadať:", 5, 140, 60, 10),
      /* 17 */ At(K::ReadOnlyMultiLineEdit, "", 220, 5, 60, 100),
  };
  const std::vector<std::string> expected = {
      "Generuj všetky", "Generuj meno", "Meno",
      "Meno",           "Výška",        "od",
      "Výška od",       "do",           "Výška do",
      "Vlastnosti",     "Sila",         "Obratnosť",
      "1. hod",         "Sila, 1. hod", "Obratnosť, 1. hod",
      "Sila",           "Ručne zadať",  "",
  };
  ASSERT_EQ(dialog.controls.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(AccessibleName(dialog, i), expected[i]) << "control " << i;
  }
}

}  // namespace
}  // namespace tk
