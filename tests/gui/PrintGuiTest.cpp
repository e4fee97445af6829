// Printing as a person does it: Ctrl+P opens the preview of the hero's page, its "Tlačiť..."
// button the system's print dialog, and "Print to File" there gives a PDF of the same sheet.

#include <gtest/gtest.h>
#include <wx/control.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/print.h>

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

// The fixed seed makes the dice roll the same hero on every run.
class PrintGui : public gui::ProgramTest {
 protected:
  PrintGui() : ProgramTest(23) {}

  // The native entry a person reads as "Tlačiť...", in the "Súbor" menu.
  wxMenuItem* PrintEntry() const {
    // Needs the main window open and being a frame with a menu bar, so call it only after
    // WaitUntilShown(dialog).
    wxMenuBar* bar = static_cast<wxFrame*>(backend.WindowOf(dialog))->GetMenuBar();
    for (wxMenuItem* entry : bar->GetMenu(0)->GetMenuItems()) {
      if (FromWx(entry->GetItemLabelText()) == "Tlačiť...") return entry;
    }
    return nullptr;
  }
  // Asked anew each time, because the frame exists only while the preview is open; null is how the
  // test sees that it has closed.
  wxFrame* Preview() const { return backend.OnScreen().printPreview; }
  wxWindow* PreviewButton(int id) const {
    return Preview() ? Preview()->FindWindow(id) : nullptr;
  }
};

std::string PdfText(const fs::path& pdf) {
  std::string text;
  // The final "-" sends the text to standard output, where the pipe reads it. The quotes keep a
  // path with spaces in one piece.
  const std::string command = std::string(QUELMAR_PDFTOTEXT) + " -enc UTF-8 '" + pdf.string() + "' -";
  // pclose runs when the pointer goes out of scope, and not at all when popen failed; the text
  // then stays empty and the word checks of the test fail.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  char buffer[4096];
  for (std::size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
    text.append(buffer, n);
  }
  return text;
}

// A whole PDF: cairo writes the end marker last.
bool WholePdf(const fs::path& path) {
  const std::string bytes = fixtures::ReadBytes(path);
  // The size test comes first because size() - 8 would wrap around on a shorter file. For 5000
  // bytes the search starts at 4992, which leaves room for the five characters of the marker and
  // up to three line end bytes after it.
  return bytes.size() > 1000 && bytes.find("%%EOF", bytes.size() - 8) != std::string::npos;
}

// The calls below only queue steps; they run inside Run at the end. The lambdas hold the locals by
// reference, so folder, printed and sheet must outlive that call, and sheet is filled by one step
// for a later one to compare.
TEST_F(PrintGui, CtrlPOpensThePreviewAndPrintingToAFileGivesTheSheet) {
  const fs::path folder = fixtures::FreshTestFolder();
  const fs::path printed = folder / "vytlacene.pdf";
  std::string sheet;
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] {
        wxMenuItem* entry = PrintEntry();
        // A failed ASSERT leaves only the lambda it stands in, which is enough to keep the lines
        // below from using a null entry.
        ASSERT_TRUE(entry);
        EXPECT_EQ(FromWx(entry->GetItemLabelText()), "Tlačiť...");
        // There is no hero yet, so there is nothing to print; the same entry must be enabled once
        // one is generated.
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
        // Taken before the preview opens, as the text the PDF is compared with.
        sheet = BuildCharacterSheet(state.hero, state.classes);
        // Without a window manager keys go to the window under the pointer, so Ctrl+P would miss
        // the program if the pointer were elsewhere.
        gui::PointAt(Widget(ids::main::SheetEdit));
      })
      .WaitFor("the pointer over the sheet",
               [&] { return gui::IsUnderPointer(Widget(ids::main::SheetEdit)); })
      .Do([] { gui::PressKey('P', wxMOD_CONTROL); })
      .WaitUntilDrawn("the print preview", [&]() -> wxWindow* { return Preview(); })
      .Do([&] {
        EXPECT_EQ(FromWx(Preview()->GetTitle()), "Ukážka tlače - " + state.hero.name);
        ASSERT_TRUE(PreviewButton(wxID_PREVIEW_PRINT));
        // The label carries an access key mark, which is removed to compare what a person reads.
        EXPECT_EQ(FromWx(wxControl::RemoveMnemonics(PreviewButton(wxID_PREVIEW_PRINT)->GetLabel())), "Tlačiť...");
        // A disabled main window keeps state.hero, and so the text in sheet, the same as what is
        // being printed.
        EXPECT_FALSE(backend.WindowOf(dialog)->IsEnabled()) << "the hero could change meanwhile";
        gui::SaveScreenshot(Preview(), gui::ArtifactPath("print-preview.png"));
        gui::ClickWindow(PreviewButton(wxID_PREVIEW_PRINT));
      })
      .WaitFor("the print dialog", [] { return gui::IsPrintDialogOpen(); })
      .WaitUntilIdle()
      .WaitFor("\"Print to File\" among the printers",
               [] { return gui::PrintDialogPrinterOnScreen("Print to File").has_value(); })
      .Do([] {
        // Looked up again because the earlier wait kept only the fact that the row was there. The
        // click goes to its middle: a row at x 100 and 40 wide is clicked at 120.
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
        gui::ClickAt(field->x + field->width / 2, field->y + field->height / 2);
      })
      .WaitFor("the file chooser of the print dialog", [] { return gui::IsPrintFileChooserReady(); })
      .WaitUntilIdle()
      .Do([&] {
        // Selects whatever the field already holds, so that the typed path replaces it. The keys
        // arrive as events after TypeText returns, so the next step waits for the whole path
        // before Enter is pressed.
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
        const auto print = gui::PrintDialogButtonOnScreen(gui::Answer::Ok);
        ASSERT_TRUE(print);
        gui::ClickAt(print->x + print->width / 2, print->y + print->height / 2);
      })
      .WaitFor("the printed file", [&] { return WholePdf(printed); })
      .Do([&] {
        // Compared as a set, since the page arranges the sheet in its own way: each value must
        // appear somewhere, whatever its order or number of repeats.
        const std::set<std::string> words = fixtures::Words(PdfText(printed));
        for (const std::string& word : fixtures::SheetValueWords(sheet)) {
          EXPECT_TRUE(words.count(word)) << word;
        }
        // These hold letters such as ť, ľ and č, which come back from the PDF only if its glyphs
        // map to the right characters.
        for (const char* word : {"Obratnosť", "Nosnosť", "Veľkosť", "Presvedčenie"}) {
          EXPECT_TRUE(words.count(word)) << word;
        }
      })
      .WaitFor("the preview back", [&] { return Preview() && !gui::IsPrintDialogOpen(); })
      .Do([&] { gui::ClickWindow(PreviewButton(wxID_PREVIEW_CLOSE)); })
      .WaitFor("the preview to close", [&] { return Preview() == nullptr; })
      .EndWithEscape(dialog, true);
  // Opens the main window and returns when it closes. The last step passes true because printing
  // does not save the hero, so the question about unsaved changes still comes.
  Run(script);
}

}  // namespace
