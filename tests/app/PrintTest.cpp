// "Tlačiť..." and "Do PDF..." of the main window: greyed until a hero exists, then the preview
// of the hero's page and a PDF written through the shared save flow.

#include <gtest/gtest.h>

#include <string>

#include "MainWindowFixture.h"
#include "printout/SheetLayout.h"

namespace quelmar::apptest {
namespace {

// A text matches only as a whole run, so "Elf" is not found inside a longer run such as a label
// joined with its value.
bool OnPage(const page::Page& page, const std::string& text) {
  for (const page::Text& run : page.texts) {
    if (run.utf8 == text) return true;
  }
  return false;
}

TEST_F(MainWindowTest, PrintingAsksForThePreviewOfTheHerosPageOnEitherPaper) {
  // Announced before Run, because the print is asked for inside the script and Run returns only
  // once the window has closed.
  backend.ExpectPrint();
  Run(11u, [&](Driver& d) {
    EXPECT_FALSE(MenuEnabled(d, ids::cmd::Print));
    Choose(d, "Elf", "Kúzelník");
    Generate(d, "Ľubomír");
    ASSERT_TRUE(MenuEnabled(d, ids::cmd::Print));
    d.Menu(ids::cmd::Print);
  });
  ASSERT_EQ(backend.prints().size(), 1u);
  const tk::headless::PrintRecord& print = backend.prints()[0];
  EXPECT_EQ(print.title, "Ľubomír");
  // The two papers differ in height, A4 being the taller, so swapped pages would fail here.
  EXPECT_EQ(print.a4.size.height, page::PaperSize(page::Paper::A4).height);
  EXPECT_EQ(print.letter.size.height, page::PaperSize(page::Paper::Letter).height);
  for (const page::Page* page : {&print.a4, &print.letter}) {
    EXPECT_TRUE(OnPage(*page, "Ľubomír"));
    EXPECT_TRUE(OnPage(*page, "Elf"));
    EXPECT_TRUE(OnPage(*page, "Magenergia"));
  }
}

#if QUELMAR_PDF
TEST_F(MainWindowTest, PdfExportProposesTheHerosNameAndWritesAPdf) {
  const fs::path target = quelmar::fixtures::FreshTestFolder("out") / "Ľubomír.pdf";
  backend.AnswerFileDialog(target.string());
  Run(11u, [&](Driver& d) {
    EXPECT_FALSE(MenuEnabled(d, ids::cmd::ExportPdf));
    Generate(d, "Ľubomír");
    ASSERT_TRUE(MenuEnabled(d, ids::cmd::ExportPdf));
    d.Menu(ids::cmd::ExportPdf);
  });
  ASSERT_EQ(backend.fileDialogs().size(), 1u);
  const tk::FileDialogRequest& asked = backend.fileDialogs()[0].request;
  EXPECT_FALSE(asked.open);
  // The name is proposed without an extension; "pdf" travels separately as the default extension.
  EXPECT_EQ(asked.proposedName, "Ľubomír");
  EXPECT_EQ(asked.filter, "PDF súbor (*.pdf)|*.pdf||");
  EXPECT_EQ(asked.defaultExtension, "pdf");
  const std::string bytes = quelmar::fixtures::ReadBytes(target);
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  // The five-character end marker has to start within the last 8 bytes, which leaves room for at
  // most three bytes after it, such as a line end. For a file shorter than 8 bytes the start
  // position wraps to a huge value, so find returns npos and the check fails.
  EXPECT_NE(bytes.find("%%EOF", bytes.size() - 8), std::string::npos);
  EXPECT_TRUE(backend.messages().empty());
}
#endif

}  // namespace
}  // namespace quelmar::apptest
