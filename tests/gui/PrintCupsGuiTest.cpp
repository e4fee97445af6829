// Printing through a real print system: the hero's page goes from the preview through GTK's
// print dialog to a CUPS queue that keeps the document it is given (ThroughCups.sh starts that
// CUPS and names the queue and its folder). What reaches it must be the page "Do PDF..."
// writes: text in embedded fonts, no picture of the page, every word where the export has it.

#include <gtest/gtest.h>
#include <wx/print.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "GuiHarness.h"
#include "core/Vocabulary.h"
#include "pdf/PdfDocument.h"
#include "printout/SheetLayout.h"
#include "resources/ResourceIds.h"
#include "support/TestFiles.h"

namespace {

using namespace quelmar;
namespace fs = std::filesystem;

// Prints a generated hero to a CUPS queue and holds the document that arrives against a PDF made
// directly from the same hero. The test writes its reference file first, then goes through the
// preview and the print dialog and waits until the queue's file is complete. The free functions
// run command-line PDF tools through one pipe helper and parse what they print. That helper
// ignores exit codes and yields an empty string when no pipe opens, so a failed tool shows up only
// as empty results, which the checks have to rule out.
std::string Output(const std::string& command) {
  std::string text;
  // The deleter closes the pipe on every way out and is not called for a null pointer, so a failed
  // popen needs no branch of its own.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  char buffer[4096];
  // The pipe is tested before each read, and a read of 0 bytes ends the loop. An output of 5000
  // bytes comes as 4096, then 904, then 0.
  for (std::size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
    text.append(buffer, n);
  }
  return text;
}

// The quotes keep spaces in a path from splitting the shell command; the path must hold no single
// quote itself.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The final "-" sends the text to standard output. Splitting at whitespace drops line breaks and
// spacing, so two files compare by their words and the order of these.
std::vector<std::string> WordsInOrder(const fs::path& pdf) {
  std::istringstream in(Output(std::string(QUELMAR_PDFTOTEXT) + " -enc UTF-8 " + Quoted(pdf) + " -"));
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

struct Place {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// Where pdftotext finds the first run of this word, in points.
std::optional<Place> PlaceOf(const fs::path& pdf, const std::string& word) {
  const std::string boxes = Output(std::string(QUELMAR_PDFTOTEXT) + " -bbox -enc UTF-8 " + Quoted(pdf) + " -");
  // The word goes into the pattern as it is, so it must hold no character special to a regex. The
  // closing tag right behind it makes the match a whole word, not the beginning of a longer one.
  const std::regex pattern(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">)re" +
                           word + "</word>");
  std::smatch found;
  if (!std::regex_search(boxes, found, pattern)) return std::nullopt;
  return Place{std::stod(found[1]), std::stod(found[2]), std::stod(found[3]), std::stod(found[4])};
}

// The "emb" column of every font pdffonts lists.
std::vector<std::string> FontsEmbedded(const fs::path& pdf) {
  std::istringstream lines(Output(std::string(QUELMAR_PDFFONTS) + " " + Quoted(pdf)));
  std::vector<std::string> embedded;
  std::string line;
  // The first two lines are the column names and the dashes under them.
  std::getline(lines, line);
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    // name, type (one or two words), encoding, emb, sub, uni, object, id
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string field; fields >> field;) words.push_back(field);
    // Counted from the end, since the type may be one word or two: id, object, uni, sub, emb. With
    // a two-word type a line has 9 words and emb is at index 4; with a one-word type it has 8 and
    // emb is at index 3. The size check also keeps the subtraction from wrapping.
    if (words.size() >= 7) embedded.push_back(words[words.size() - 5]);
  }
  return embedded;
}

// Polled while the queue may still be writing, so a missing or half-written file is an ordinary
// false, not an error.
bool WholePdf(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(path, error)) return false;
  const std::string bytes = fixtures::ReadBytes(path);
  // The marker must lie in the last 8 bytes, which leaves room for a line end: in 1000 bytes
  // ending in "%%EOF" and a newline it is at 994 and the search starts at 992. Under 8 bytes the
  // start wraps to a huge position and find reports nothing.
  return bytes.rfind("%PDF-", 0) == 0 && bytes.find("%%EOF", bytes.size() - 8) != std::string::npos;
}

class PrintCupsGui : public gui::ProgramTest {
 protected:
  PrintCupsGui() : ProgramTest(31) {}

  void SetUp() override {
    const char* queue = std::getenv("QUELMAR_TEST_QUEUE");
    const char* printed = std::getenv("QUELMAR_TEST_PRINTED");
    // Leaves before the base SetUp, so no program is started, and gtest does not run the test body
    // after a skip.
    if (!queue || !printed) GTEST_SKIP() << "needs the CUPS of ThroughCups.sh";
    queue_ = queue;
    printed_ = printed;
    ProgramTest::SetUp();
  }

  wxFrame* Preview() const { return backend.OnScreen().printPreview; }
  wxWindow* PreviewButton(int id) const {
    return Preview() ? Preview()->FindWindow(id) : nullptr;
  }

  std::string queue_;
  fs::path printed_;
};

TEST_F(PrintCupsGui, TheQueueGetsThePageOfTheExportAsTextNamedAfterTheHero) {
  const fs::path folder = fixtures::FreshTestFolder();
  const fs::path exported = folder / "export.pdf";
  // The first document of the queue, with its title beside it in "1.title". The folder must hold
  // no earlier document, or the wait below would end on that one.
  const fs::path document = printed_ / "1";
  gui::Script script(backend);
  script.WaitUntilShown(dialog)
      .Do([&] { gui::ClickWindow(Widget(ids::main::GenerateButton)); })
      .WaitFor("a hero", [&] { return state.hero.level == 1; })
      .WaitUntilShown(dialog)
      .Do([&] {
        // Laid out from the same hero and classes the window holds, so differences found later
        // come from the way through the print system.
        const auto bytes = PdfDocumentBytes({LayOutSheet(state.hero, state.classes, page::Paper::A4)},
                                            {.title = state.hero.name,
                                             .creator = std::string(kVersionText)});
        ASSERT_TRUE(bytes);
        fixtures::WriteBytes(exported, *bytes);
        gui::PointAt(Widget(ids::main::SheetEdit));
      })
      .WaitFor("the pointer over the sheet",
               [&] { return gui::IsUnderPointer(Widget(ids::main::SheetEdit)); })
      .Do([] { gui::PressKey('P', wxMOD_CONTROL); })
      .WaitUntilDrawn("the print preview", [&]() -> wxWindow* { return Preview(); })
      .Do([&] { gui::ClickWindow(PreviewButton(wxID_PREVIEW_PRINT)); })
      .WaitFor("the print dialog", [] { return gui::IsPrintDialogOpen(); })
      .WaitUntilIdle()
      .WaitFor("the test queue among the printers",
               [&] { return gui::PrintDialogPrinterOnScreen(queue_).has_value(); })
      .Do([&] {
        // Looked up again rather than kept from the wait, and clicked in its middle: a row at x
        // 100 with width 40 is clicked at 120.
        const auto printer = gui::PrintDialogPrinterOnScreen(queue_);
        ASSERT_TRUE(printer);
        gui::ClickAt(printer->x + printer->width / 2, printer->y + printer->height / 2);
      })
      .WaitUntilIdle()
      .WaitFor("the dialog ready to print to the queue", [] { return gui::PrintDialogCanPrint(); })
      .Do([] {
        gui::SavePrintDialogScreenshot(gui::ArtifactPath("print-dialog-cups.png"));
        const auto print = gui::PrintDialogButtonOnScreen(gui::Answer::Ok);
        ASSERT_TRUE(print);
        gui::ClickAt(print->x + print->width / 2, print->y + print->height / 2);
      })
      .WaitFor("the queue's document", [&] { return WholePdf(document); })
      .Do([&] {
        EXPECT_EQ(fixtures::ReadBytes(printed_ / "1.title"), state.hero.name);
        const std::vector<std::string> words = WordsInOrder(document);
        // Two empty lists would be equal, so this keeps a failed pdftotext from passing the
        // comparison below.
        EXPECT_GT(words.size(), 50u);
        EXPECT_EQ(words, WordsInOrder(exported));
        const std::vector<std::string> fonts = FontsEmbedded(document);
        // Without this, the loop below would pass over an empty list with nothing checked.
        EXPECT_FALSE(fonts.empty());
        for (const std::string& embedded : fonts) EXPECT_EQ(embedded, "yes");
        // Only the header lines: no image at all, let alone one of the page.
        const std::string images = Output(std::string(QUELMAR_PDFIMAGES) + " -list " + Quoted(document));
        // Each image would add a line to the two of the header, so 3 means one image, and 0 that
        // the tool printed nothing.
        EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images;
        // A name without a space is taken whole, as find then gives npos.
        const std::string firstName = state.hero.name.substr(0, state.hero.name.find(' '));
        for (const std::string& word : {firstName, std::string("Profibody")}) {
          const auto there = PlaceOf(document, word), here = PlaceOf(exported, word);
          ASSERT_TRUE(there && here) << word;
          // One millimetre in points, about 2.83: a word at 100 in the export may be between 97.17
          // and 102.83 in the print.
          const double mm = 72 / 25.4;
          EXPECT_NEAR(there->xMin, here->xMin, mm) << word;
          EXPECT_NEAR(there->yMin, here->yMin, mm) << word;
          EXPECT_NEAR(there->xMax, here->xMax, mm) << word;
          EXPECT_NEAR(there->yMax, here->yMax, mm) << word;
        }
      })
      .WaitFor("the preview back", [&] { return Preview() && !gui::IsPrintDialogOpen(); })
      .Do([&] { gui::ClickWindow(PreviewButton(wxID_PREVIEW_CLOSE)); })
      .WaitFor("the preview to close", [&] { return Preview() == nullptr; })
      .EndWithEscape(dialog, true);
  Run(script);
}

}  // namespace
