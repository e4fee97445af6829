// Printing as a person does it: Ctrl+P opens the preview of the hero's page, its "Tlačiť..."
// button the system's print dialog, and "Print to File" there gives a PDF of the same sheet.

#include <gtest/gtest.h>
#include <wx/control.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/print.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "GuiHarness.h"
#include "resources/ResourceIds.h"
#include "sheet/CharacterSheet.h"
#include "support/PrintedSheet.h"
#include "support/TestFiles.h"

namespace {

using namespace quelmar;
using tk::wx::FromWx;
namespace fs = std::filesystem;

// Takes a generated hero from Ctrl+P through the preview and the system's print dialog to a PDF,
// and separately checks the zoom at which the preview opens. The first test saves the sheet's text
// before printing and later looks for its words in the text of the PDF. The second works out how
// large the paper is at a zoom and compares that with the canvas and the screen. Both wait for a
// window or field before using it, because the accessors give null or nothing until it is there.
class PrintGui : public gui::ProgramTest {
 protected:
  PrintGui() : ProgramTest(23) {}

  // The native entry a person reads as "Tlačiť...", in the "Súbor" menu.
  wxMenuItem* PrintEntry() const {
    // Requires an open main window, as the cast result is used at once.
    wxMenuBar* bar = static_cast<wxFrame*>(backend.WindowOf(dialog))->GetMenuBar();
    for (wxMenuItem* entry : bar->GetMenu(0)->GetMenuItems()) {
      // Compared without access key and shortcut; the full label, with the shortcut behind a tab,
      // is checked in the test.
      if (FromWx(entry->GetItemLabelText()) == "Tlačiť...") return entry;
    }
    return nullptr;
  }
  wxFrame* Preview() const { return backend.OnScreen().printPreview; }
  // Reaches the preview object through the control bar of the frame. Null while no preview is on
  // screen or its frame has no bar yet, so callers assert on it first.
  wxPrintPreviewBase* PrintPreview() const {
    auto* frame = static_cast<wxPreviewFrame*>(Preview());
    return frame && frame->GetControlBar() ? frame->GetControlBar()->GetPrintPreview() : nullptr;
  }
  // Null both without a preview and for an id that the preview does not have.
  wxWindow* PreviewButton(int id) const {
    return Preview() ? Preview()->FindWindow(id) : nullptr;
  }
};

// Has pdftotext write to standard output and collects it. The path stands in single quotes, so it
// must not contain one. If the tool gives nothing the result is empty, and the word checks then
// fail.
std::string PdfText(const fs::path& pdf) {
  std::string text;
  const std::string command = std::string(QUELMAR_PDFTOTEXT) + " -enc UTF-8 '" + pdf.string() + "' -";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  char buffer[4096];
  // Reads are appended by their length, because the buffer has no terminating zero.
  for (std::size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
    text.append(buffer, n);
  }
  return text;
}

// A whole PDF: cairo writes the end marker last.
bool WholePdf(const fs::path& path) {
  const std::string bytes = fixtures::ReadBytes(path);
  // The size is tested first, so the subtraction cannot wrap for a file that is still empty or
  // barely begun. The last 8 bytes have room for the marker and a line end.
  return bytes.size() > 1000 && bytes.find("%%EOF", bytes.size() - 8) != std::string::npos;
}

TEST_F(PrintGui, CtrlPOpensThePreviewAndPrintingToAFileGivesTheSheet) {
  const fs::path folder = fixtures::FreshTestFolder();
  const fs::path printed = folder / "vytlacene.pdf";
  std::string sheet;
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] {
        wxMenuItem* entry = PrintEntry();
        ASSERT_TRUE(entry);
        EXPECT_EQ(FromWx(entry->GetItemLabelText()), "Tlačiť...");
        // Without a hero there is nothing to print; the same entry is looked up again after
        // generating and must then be enabled.
        EXPECT_FALSE(entry->IsEnabled());
        gui::ClickWindow(Widget(ids::main::GenerateButton));
      })
      .WaitFor("a hero", [&] { return state.hero.level == 1; })
      .WaitUntilShown(dialog)
      .Do([&] {
        wxMenuItem* entry = PrintEntry();
        ASSERT_TRUE(entry);
        EXPECT_TRUE(entry->IsEnabled());
        EXPECT_EQ(FromWx(entry->GetItemLabel()), "Tlačiť...\tCtrl+P");
        // Kept before the preview opens and compared with the printed words at the end. The main
        // window is disabled in between, so the hero on paper is the one described here.
        sheet = BuildCharacterSheet(state.hero, state.classes);
        gui::PointAt(Widget(ids::main::SheetEdit));
      })
      .WaitFor("the pointer over the sheet",
               [&] { return gui::IsUnderPointer(Widget(ids::main::SheetEdit)); })
      .Do([] { gui::PressKey('P', wxMOD_CONTROL); })
      .WaitUntilDrawn("the print preview", [&]() -> wxWindow* { return Preview(); })
      .Do([&] {
        EXPECT_EQ(FromWx(Preview()->GetTitle()), "Ukážka tlače - " + state.hero.name);
        ASSERT_TRUE(PreviewButton(wxID_PREVIEW_PRINT));
        // The access key mark is taken out of the button's label before comparing, so the test
        // does not depend on which letter carries it.
        EXPECT_EQ(FromWx(wxControl::RemoveMnemonics(PreviewButton(wxID_PREVIEW_PRINT)->GetLabel())), "Tlačiť...");
        EXPECT_FALSE(backend.WindowOf(dialog)->IsEnabled()) << "the hero could change meanwhile";
        gui::SaveScreenshot(Preview(), gui::ArtifactPath("print-preview.png"));
        gui::ClickWindow(PreviewButton(wxID_PREVIEW_PRINT));
      })
      .WaitFor("the print dialog", [] { return gui::IsPrintDialogOpen(); })
      .WaitUntilIdle()
      .WaitFor("\"Print to File\" among the printers",
               [] { return gui::PrintDialogPrinterOnScreen("Print to File").has_value(); })
      .Do([] {
        // The wait only showed that the row exists; its place is asked for again just before the
        // click, as the dialog may have moved or laid itself out anew.
        const auto printer = gui::PrintDialogPrinterOnScreen("Print to File");
        ASSERT_TRUE(printer);
        gui::ClickAt(printer->x + printer->width / 2, printer->y + printer->height / 2);
      })
      .WaitFor("the file button of \"Print to File\"",
               [] { return gui::PrintDialogFileFieldOnScreen().has_value(); })
      .WaitUntilIdle()
      .Do([] {
        gui::SavePrintDialogScreenshot(gui::ArtifactPath("print-dialog.png"));
        const auto field = gui::PrintDialogFileFieldOnScreen();
        ASSERT_TRUE(field);
        // This opens a file chooser of its own, so the path is typed there and not into the print
        // dialog.
        gui::ClickAt(field->x + field->width / 2, field->y + field->height / 2);
      })
      .WaitFor("the file chooser of the print dialog", [] { return gui::IsPrintFileChooserReady(); })
      .WaitUntilIdle()
      .Do([&] {
        // Selects whatever name the chooser proposes, so the typed path replaces it instead of
        // being added to it.
        gui::PressKey('A', wxMOD_CONTROL);
        gui::TypeText(printed.string());
      })
      .WaitFor("the path typed", [&] { return gui::PrintFileChooserTypedText() == printed.string(); })
      .Do([] { gui::PressKey(WXK_RETURN); })
      .WaitFor("the print dialog to name the file",
               [&] { return !gui::IsPrintFileChooserReady() &&
                            gui::PrintDialogFileField().find("vytlacene.pdf") != std::string::npos; })
      .WaitUntilIdle()
      .Do([] {
        // The dialog's Ok answer is its print button. It is pressed only after the dialog shows
        // the chosen file name, or the output could go to another file.
        const auto print = gui::PrintDialogButtonOnScreen(gui::Answer::Ok);
        ASSERT_TRUE(print);
        gui::ClickAt(print->x + print->width / 2, print->y + print->height / 2);
      })
      .WaitFor("the printed file", [&] { return WholePdf(printed); })
      .Do([&] {
        // A set, so neither the order of the words on the page nor repeated ones matter, only that
        // each is there.
        const std::set<std::string> words = fixtures::Words(PdfText(printed));
        for (const std::string& word : fixtures::SheetValueWords(sheet)) {
          EXPECT_TRUE(words.count(word)) << word;
        }
        // Fixed captions of the page, each with a letter outside ASCII, so they also show that
        // accented text can be read back from the PDF.
        for (const char* word : {"Obratnosť", "Nosnosť", "Veľkosť", "Presvedčenie"}) {
          EXPECT_TRUE(words.count(word)) << word;
        }
      })
      .WaitFor("the preview back", [&] { return Preview() && !gui::IsPrintDialogOpen(); })
      .Do([&] { gui::ClickWindow(PreviewButton(wxID_PREVIEW_CLOSE)); })
      .WaitFor("the preview to close", [&] { return Preview() == nullptr; })
      .EndWithEscape(dialog, true);
  Run(script);
}

// The paper at a zoom, in the preview's pixels, with wx's margin around it and its shadow.
wxSize PaperWithRoomAt(wxPrintPreviewBase& preview, int zoom) {
  // Millimetres become pixels at the standard resolution and are cut to whole ones; 2 * 10 is the
  // margin on both sides and 4 the shadow. For A4 at 96 pixels per inch and 100%, 210 mm gives 793
  // + 24 = 817 and 297 mm gives 1122 + 24 = 1146. At 50% it is 420 by 585.
  int widthMm = 0, heightMm = 0;
  preview.GetPrintout()->GetPageSizeMM(&widthMm, &heightMm);
  const wxSize ppi = wxDisplay::GetStdPPI();
  return {static_cast<int>(widthMm / 25.4 * ppi.x * zoom / 100) + 2 * 10 + 4,
          static_cast<int>(heightMm / 25.4 * ppi.y * zoom / 100) + 2 * 10 + 4};
}

bool Fits(const wxSize& inner, const wxSize& outer) {
  // Both directions must fit, and an exact match counts as fitting.
  return inner.x <= outer.x && inner.y <= outer.y;
}

// The preview opens at the largest zoom of its list that shows the whole page, and as large as
// the page at 100% where the screen has room, so on a large screen at 100% or more. Run on
// screens of their own too (gui.PreviewOnScreen.*).
TEST_F(PrintGui, ThePreviewOpensAtTheLargestZoomThatShowsTheWholePage) {
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] { gui::ClickWindow(Widget(ids::main::GenerateButton)); })
      .WaitFor("a hero", [&] { return state.hero.level == 1; })
      .WaitUntilShown(dialog)
      .Do([&] { gui::PointAt(Widget(ids::main::SheetEdit)); })
      .WaitFor("the pointer over the sheet",
               [&] { return gui::IsUnderPointer(Widget(ids::main::SheetEdit)); })
      .Do([] { gui::PressKey('P', wxMOD_CONTROL); })
      .WaitUntilDrawn("the print preview", [&]() -> wxWindow* { return Preview(); })
      .WaitUntilIdle()
      .Do([&] {
        wxPrintPreviewBase* preview = PrintPreview();
        // Guards the uses of the preview and its canvas below; a failure ends this step at once.
        ASSERT_TRUE(preview && preview->GetCanvas());
        const int zoom = preview->GetZoom();
        const wxSize canvas = preview->GetCanvas()->GetClientSize();
        // The u selects the constructor that takes a display index; a plain 0 could also be read
        // as a null window pointer. The client area leaves out desktop panels.
        const wxRect screen = wxDisplay(0u).GetClientArea();
        // The zoom shown in the bar's list has to agree with the one the page is drawn at.
        EXPECT_EQ(static_cast<wxPreviewFrame*>(Preview())->GetControlBar()->GetZoomControl(), zoom);
        EXPECT_TRUE(Fits(PaperWithRoomAt(*preview, zoom), canvas)) << zoom << "%";
        // Must stay in ascending order and match the zooms the preview offers, since the loop
        // takes the first larger value as the next step.
        constexpr std::array larger{10, 15, 20, 25, 30, 35, 40, 45, 50,  55,  60,  65,
                                    70, 75, 80, 85, 90, 95, 100, 110, 120, 150, 200};
        for (int next : larger) {
          // Only the next step is tried, because the paper grows with the zoom: if 75% does not
          // fit, 80% does not either. With the preview at 70%, the values up to 70 are passed over
          // and 75 is checked. At 200% there is no larger step and nothing is checked.
          if (next > zoom) {
            EXPECT_FALSE(Fits(PaperWithRoomAt(*preview, next), canvas)) << next << "%";
            break;
          }
        }
        EXPECT_TRUE(screen.Contains(Preview()->GetScreenRect()));
        // Room for the page at 100%, its margins and the preview's bar and title.
        if (Fits(PaperWithRoomAt(*preview, 100) + wxSize(0, 150), screen.GetSize())) {
          // Asked only of screens with room: A4 at 96 pixels per inch needs 817 by 1146 + 150 =
          // 1296, so a screen 1080 high is left out and one 1440 high has to reach 100%.
          EXPECT_GE(zoom, 100);
        }
        // The screen's size is in the name, so runs on screens of different sizes keep their own
        // pictures.
        gui::SaveScreenshot(Preview(), gui::ArtifactPath("print-preview-" +
                                                         std::to_string(screen.width) + "x" +
                                                         std::to_string(screen.height) + ".png"));
        // The preview has to be gone before the script ends the program with Escape, since the
        // main window is disabled while it is open.
        gui::ClickWindow(PreviewButton(wxID_PREVIEW_CLOSE));
      })
      .WaitFor("the preview to close", [&] { return Preview() == nullptr; })
      .EndWithEscape(dialog, true);
  Run(script);
}

}  // namespace
