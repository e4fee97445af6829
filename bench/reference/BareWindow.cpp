// The floor of start-up: a bare wxWidgets program showing a frame with a menu bar, a panel and
// the controls of ReferenceShape.h in a plain grid, in the main window's start states, and
// nothing else (no icon, no styles, no files, and GTK's own font unless it is asked for the
// dialogs'). The start-up benchmark starts it in turns with the program.

#include <wx/wx.h>

#include <cstdlib>

#include "reference/ReferenceShape.h"

namespace {

constexpr bench::WindowShape kShape = bench::kReferenceShape;

// The texts are UTF-8, as the program's are.
wxString U(const char* text) {
  return wxString::FromUTF8(text);
}

wxMenuBar* BuildMenuBar() {
  auto* bar = new wxMenuBar();
  const int titles = kShape.menuTitles;
  for (int title = 0, command = 0; title < titles; ++title) {
    auto* menu = new wxMenu();
    auto* sub = new wxMenu();
    const int here = (kShape.menuCommands - command) / (titles - title);
    for (int i = 0; i < here; ++i, ++command) {
      (i % 2 ? sub : menu)->Append(wxID_HIGHEST + command, U("Príkaz ") << command << "...");
    }
    menu->AppendSeparator();
    menu->AppendSubMenu(sub, U("Ďalšie"));
    bar->Append(menu, wxString::Format("Ponuka %d", title + 1));
  }
  return bar;
}

class BareFrame : public wxFrame {
 public:
  BareFrame() : wxFrame(nullptr, wxID_ANY, "Bare") {
    SetMenuBar(BuildMenuBar());
    auto* panel = new wxPanel(this);
    // "POINTS FACE": the controls in that font, set as the program sets its dialogs' font.
    if (const char* font = std::getenv("QUELMAR_REFERENCE_FONT")) {
      char* face = nullptr;
      const long points = std::strtol(font, &face, 10);
      if (points > 0 && *face == ' ') {
        panel->SetFont(wxFont(wxFontInfo(static_cast<int>(points)).FaceName(U(face + 1))));
        SetFont(panel->GetFont());
      }
    }
    // The right half holds the sheet, the left half a grid of cells of 110 x 30 pixels.
    int cell = 0;
    auto next = [&cell] {
      const wxPoint at(10 + 115 * (cell % 4), 10 + 30 * (cell / 4));
      ++cell;
      return at;
    };
    const wxSize size(110, 26);
    for (int i = 0; i < kShape.groupBoxes; ++i) {
      new wxStaticBox(panel, wxID_ANY, "Skupina", wxPoint(5 + 8 * i, 5 + 4 * i), wxSize(470, 320));
    }
    // The last `count` of `total` are greyed.
    auto greyed = [](int i, int total, int count) { return i >= total - count; };
    for (int i = 0; i < kShape.pushButtons; ++i) {
      auto* button = new wxButton(panel, wxID_ANY, "Generuj", next(), size);
      if (i == 0) button->SetDefault();
      if (greyed(i, kShape.pushButtons, kShape.disabledPushButtons)) button->Disable();
    }
    // Groups of equal size; wx sets the first of each.
    const int perGroup = kShape.radioButtons / kShape.radioGroups;
    for (int i = 0; i < kShape.radioButtons; ++i) {
      auto* radio = new wxRadioButton(panel, wxID_ANY, U("Voľba"), next(), size,
                                      i % perGroup == 0 ? wxRB_GROUP : 0);
      if (greyed(i, kShape.radioButtons, kShape.disabledRadioButtons)) radio->Disable();
    }
    for (int i = 0; i < kShape.checkBoxes; ++i) {
      auto* check = new wxCheckBox(panel, wxID_ANY, U("Ručne"), next(), size);
      check->SetValue(i < kShape.checkedCheckBoxes);
      if (i < kShape.disabledCheckBoxes) check->Disable();
    }
    const wxString items[] = {U("Človek"),   "Barbar", "Hobit", "Elf",
                              U("Trpaslík"), "Kuduk",  "Kroll"};
    for (int i = 0; i < kShape.dropDownLists; ++i) {
      auto* list = new wxChoice(panel, wxID_ANY, next(), size, 7, items);
      list->SetSelection(0);
      if (greyed(i, kShape.dropDownLists, kShape.disabledDropDownLists)) list->Disable();
    }
    for (int i = 0; i < kShape.edits; ++i) new wxTextCtrl(panel, wxID_ANY, "Meno", next(), size);
    for (int i = 0; i < kShape.multiLineEdits; ++i) {
      new wxTextCtrl(panel, wxID_ANY,
                     U("Zadaj meno, rasu, povolanie a stlač \"Generuj 1. úroveň\"."),
                     wxPoint(490, 10), wxSize(500, 380), wxTE_MULTILINE | wxTE_READONLY);
    }
    SetClientSize(1000, 400);
  }
};

class BareApp : public wxApp {
 public:
  bool OnInit() override {
    (new BareFrame())->Show();
    return true;
  }
};

}  // namespace

wxIMPLEMENT_APP(BareApp);
