// The PDF of the printed sheet as a reader sees it, through poppler's tools: its text, its
// fonts, its paper, how it looks; and a failed write that leaves the old file alone.

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/FileIO.h"
#include "dialogs/FileFlows.h"
#include "pdf/PdfDocument.h"
#include "printout/SheetLayout.h"
#include "support/Catalogue.h"
#include "support/MessageBoxes.h"
#include "support/PrintedSheet.h"
#include "support/TestFiles.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace quelmar {
namespace {

namespace fs = std::filesystem;

// What the command printed; the test fails when it does not end well.
std::string Output(const std::string& command) {
  std::string text;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) {
    ADD_FAILURE() << "cannot run " << command;
    return text;
  }
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    text.append(buffer, n);
  // Releasing the pipe first makes this the one call to pclose, whose result is the command's exit
  // status; left in place, it would be closed a second time on return.
  EXPECT_EQ(pclose(pipe.release()), 0) << command;
  return text;
}

// The value of a "Key:   value" line of pdfinfo.
std::string InfoField(const std::string& info, const std::string& key) {
  std::istringstream lines(info);
  for (std::string line; std::getline(lines, line);) {
    // The colon is part of the match, so the line for Pages is not taken for a key Page. For Pages
    // the value is looked for from position 6, past the blanks.
    if (line.rfind(key + ":", 0) != 0) continue;
    const auto start = line.find_first_not_of(' ', key.size() + 1);
    return start == std::string::npos ? "" : line.substr(start);
  }
  return "<no " + key + ">";
}

// Single quotes keep the shell that popen starts from splitting or expanding the path. The path
// must hold no single quote of its own.
std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

struct Sample {
  const char* file;
  int classSlot;
  int level;
};
// The reviewed renderings in tests/pdf/reference are of these heroes.
const Sample kSamples[] = {
    {"valecnik-1", Warrior, 1}, {"kuzelnik-12", Wizard, 12}, {"zlodej-36", Thief, 36}};

struct Written {
  fs::path pdf;
  std::string sheet;  // the text sheet of the same hero
};

// Makes the hero, lays out one page and writes it as a PDF. Labels come in the language in force
// at the call, and the page and the text sheet are built here from the same state so that their
// values can be compared.
Written WriteSample(const Sample& sample, const fs::path& folder,
                    page::Paper paper = page::Paper::A4) {
  GameState state;
  fixtures::MakeHero(state, sample.classSlot, sample.level);
  auto bytes = PdfDocumentBytes({LayOutSheet(state.hero, state.classes, paper)},
                                {.title = state.hero.name, .creator = "Quelmar"});
  // A function that returns a value cannot use ASSERT, so a failure is noted here and the caller
  // goes on with an empty file.
  EXPECT_TRUE(bytes);
  const fs::path path = folder / (std::string(sample.file) + ".pdf");
  fixtures::WriteBytes(path, bytes.value_or(""));
  return {path, BuildCharacterSheet(state.hero, state.classes)};
}

TEST(PdfDocumentTest, TextHoldsEveryValueOfTheTextSheetWithItsSlovakLetters) {
  const fs::path folder = fixtures::FreshTestFolder();
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.file);
    const Written written = WriteSample(sample, folder);
    const std::string text =
        Output(std::string(QUELMAR_PDFTOTEXT) + " -enc UTF-8 " + Quoted(written.pdf) + " -");
    const std::set<std::string> words = fixtures::Words(text);
    for (const std::string& word : fixtures::SheetValueWords(written.sheet)) {
      EXPECT_TRUE(words.count(word)) << word;
    }
    // Letters with a caron or an acute come back right only if the PDF maps its glyphs to Unicode;
    // these words come from the labels and the hero's name.
    for (const char* word : {"Človek", "Obratnosť", "Odolnosť", "Nosnosť", "Ľudmila",
                             "Ťažká-Šťastná", "Životy", "Veľkosť", "Presvedčenie"}) {
      EXPECT_TRUE(words.count(word)) << word;
    }
  }
}

// The width of a run as the renderer sets it before narrowing it to maxWidth, in mm.
double NaturalWidth(const page::Text& text) {
  // With no file name cairo writes the PDF nowhere. The size does not matter, as text is only
  // measured and not drawn.
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_pdf_surface_create(nullptr, 100, 100), cairo_surface_destroy);
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()), cairo_destroy);
  cairo_select_font_face(cr.get(), std::string(page::kFontFamily).c_str(), CAIRO_FONT_SLANT_NORMAL,
                         text.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  // The size is given in mm, so x_advance comes out in mm and can be compared with maxWidth: 12
  // points are about 4.23 mm.
  cairo_set_font_size(cr.get(), text.points * page::kPointMm);
  cairo_text_extents_t extents;
  cairo_text_extents(cr.get(), text.utf8.c_str(), &extents);
  return extents.x_advance;
}

// In Czech and English the page's labels and the built-in names are the language's (the PDF's
// text holds them and every value of that language's text sheet), and no translated run is
// narrowed where its Slovak original was not.
TEST(PdfDocumentTest, InCzechAndEnglishTheLabelsFollowAndFitTheirBoxes) {
  struct Case {
    const char* language;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"cs", {"Deník", "Jméno", "Člověk", "Síla", "Nosnost", "Přesvědčení", "Zkušenosti"}},
      {"en", {"Character", "Name", "Human", "Strength", "Carrying", "Alignment", "Experience"}},
  };
  const fs::path folder = fixtures::FreshTestFolder();
  for (const Case& c : cases) {
    for (const Sample& sample : kSamples) {
      SCOPED_TRACE(std::string(c.language) + " " + sample.file);
      GameState state;
      fixtures::MakeHero(state, sample.classSlot, sample.level);
      // Laid out before the catalogue below exists, as LayOutSheet takes no language and follows
      // the one in force; moved after it, both pages would be in the same language. The catalogue
      // goes at the end of each pass, so the next one starts in Slovak again.
      const page::Page slovak = LayOutSheet(state.hero, state.classes, page::Paper::A4);
      const fixtures::Catalogue catalogue(c.language);
      const Written written = WriteSample(
          {(std::string(sample.file) + "-" + c.language).c_str(), sample.classSlot, sample.level},
          folder);
      const page::Page translated = LayOutSheet(state.hero, state.classes, page::Paper::A4);
      // Runs are compared by index, so both pages must have the same number; the loop could
      // otherwise read past the end of the Slovak list.
      ASSERT_EQ(translated.texts.size(), slovak.texts.size());
      for (std::size_t i = 0; i < translated.texts.size(); ++i) {
        const page::Text& run = translated.texts[i];
        if (run.utf8 == slovak.texts[i].utf8) continue;
        // A translation is held to its box only where the Slovak text fits; where that is narrowed
        // already, the translated run may be too.
        const bool slovakFits = NaturalWidth(slovak.texts[i]) <= slovak.texts[i].maxWidth;
        EXPECT_TRUE(!slovakFits || NaturalWidth(run) <= run.maxWidth)
            << "\"" << run.utf8 << "\" is " << NaturalWidth(run) << " mm for " << run.maxWidth;
      }

      const std::set<std::string> words = fixtures::Words(
          Output(std::string(QUELMAR_PDFTOTEXT) + " -enc UTF-8 " + Quoted(written.pdf) + " -"));
      for (const std::string& word : c.words) EXPECT_TRUE(words.count(word)) << word;
      for (const std::string& word : fixtures::SheetValueWords(written.sheet)) {
        EXPECT_TRUE(words.count(word)) << word;
      }
    }
  }
}

TEST(PdfDocumentTest, OnePageOfTheChosenPaperWithEveryFontEmbedded) {
  const fs::path folder = fixtures::FreshTestFolder();
  struct Case {
    page::Paper paper;
    const char* size;
  };
  // A point is 1/72 inch: 210 x 297 mm gives 595.276 x 841.89, and 8.5 x 11 inches give 612 x 792.
  for (const Case& c : {Case{page::Paper::A4, "595.276 x 841.89 pts (A4)"},
                        Case{page::Paper::Letter, "612 x 792 pts (letter)"}}) {
    SCOPED_TRACE(c.size);
    const Written written = WriteSample(kSamples[2], folder, c.paper);
    const std::string info = Output(std::string(QUELMAR_PDFINFO) + " " + Quoted(written.pdf));
    EXPECT_EQ(InfoField(info, "Pages"), "1");
    EXPECT_EQ(InfoField(info, "Page size"), c.size);
    EXPECT_EQ(InfoField(info, "Title"), "Ľudmila Ťažká-Šťastná");

    // After two heading lines, a line per font: name, type, encoding, emb, sub, uni, object.
    std::istringstream fonts(Output(std::string(QUELMAR_PDFFONTS) + " " + Quoted(written.pdf)));
    std::string line;
    std::getline(fonts, line);
    std::getline(fonts, line);
    std::set<std::string> names;
    while (std::getline(fonts, line)) {
      std::istringstream fields(line);
      std::vector<std::string> f;
      for (std::string field; fields >> field;) f.push_back(field);
      ASSERT_GE(f.size(), 7u) << line;
      // Counted from the end, since a type such as CID TrueType fills two fields. The object takes
      // the last two, so uni is n - 3, sub n - 4 and emb n - 5: with 9 fields, emb is f[4].
      const std::size_t n = f.size();
      EXPECT_EQ(f[n - 5], "yes") << "not embedded: " << line;
      EXPECT_EQ(f[n - 3], "yes") << "no Unicode map: " << line;
      // Cuts the subset tag, so ABCDEF+LiberationSans gives LiberationSans. With no plus sign find
      // gives npos, which wraps to 0 when 1 is added and keeps the whole name.
      names.insert(f[0].substr(f[0].find('+') + 1));
    }
    EXPECT_EQ(names, (std::set<std::string>{"LiberationSans", "LiberationSans-Bold"}));
  }
}

// A rendering of the page, as cairo reads the PNG, in shades of grey.
struct Grey {
  int width = 0, height = 0;
  std::vector<int> pixels;
};
Grey ReadPng(const fs::path& path) {
  Grey grey;
  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(image);
    grey.width = cairo_image_surface_get_width(image);
    grey.height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const cairo_format_t format = cairo_image_surface_get_format(image);
    for (int y = 0; y < grey.height; ++y) {
      for (int x = 0; x < grey.width; ++x) {
        const unsigned char* p = data + y * stride;
        // A pixel is one byte in A8, else four. Byte 1 is green or red depending on the machine's
        // byte order, and in a grey picture the colours are equal, so either will do.
        grey.pixels.push_back(format == CAIRO_FORMAT_A8 ? p[x] : p[4 * x + 1]);
      }
    }
  }
  cairo_surface_destroy(image);
  return grey;
}

// Reviewed renderings at 50 dpi. QUELMAR_UPDATE_REFERENCES=1 writes them anew, to be looked
// at before they are committed.
TEST(PdfDocumentTest, RenderingLooksAsReviewed) {
  constexpr int kPixelTolerance = 48;
  // At 50 dpi an A4 page has about 240000 pixels, so some 960 may be off by more than 48 of 255
  // shades.
  constexpr double kMaxDifferingShare = 0.004;
  const fs::path folder = fixtures::FreshTestFolder();
  const fs::path references = fs::path(QUELMAR_SOURCE_DIR) / "tests/pdf/reference";
  const bool update = std::getenv("QUELMAR_UPDATE_REFERENCES") != nullptr;
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.file);
    const Written written = WriteSample(sample, folder);
    const fs::path rendered = folder / sample.file;
    Output(std::string(QUELMAR_PDFTOPPM) + " -r 50 -gray -png -singlefile " + Quoted(written.pdf) +
           " " + Quoted(rendered));
    const fs::path actual = rendered.string() + ".png";
    const fs::path reference = references / (std::string(sample.file) + ".png");
    // Copied before the comparison, so in this mode the picture is compared with itself and
    // passes.
    if (update) fs::copy_file(actual, reference, fs::copy_options::overwrite_existing);

    const Grey want = ReadPng(reference);
    const Grey got = ReadPng(actual);
    ASSERT_GT(want.width, 0) << "no reference " << reference;
    // Equal sizes make both pixel lists equally long, which the loop below depends on.
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < got.pixels.size(); ++i) {
      if (std::abs(got.pixels[i] - want.pixels[i]) > kPixelTolerance) ++differing;
    }
    EXPECT_LE(static_cast<double>(differing) / got.pixels.size(), kMaxDifferingShare)
        << differing << " pixels differ; the rendering is " << actual;
  }
}

TEST(PdfDocumentTest, AFailedWriteLeavesTheOldFileAsItWas) {
  const FileKind pdfFiles{"PDF súbor (*.pdf)|*.pdf||", kPdfFileExtension, "", "s PDF"};
  tk::headless::HeadlessBackend backend;
  const fs::path folder = fixtures::FreshTestFolder();
  const fs::path target = folder / "hrdina.pdf";
  const std::string old = "%PDF-1.4 predošlý hrdina";
  // Lies in the same folder as the target, so the folder holds two files when a failed save has
  // left nothing behind.
  const Written fresh = WriteSample(kSamples[1], folder);
  const std::string bytes = fixtures::ReadBytes(fresh.pdf);
  struct Case {
    const char* what;
    WriteStep step;
    std::size_t failWriteAfter;
  };
  // One failure at each step, from making the temporary file to renaming it over the target. The
  // second lets half the bytes through first, so a partly written file has to be cleared away too.
  for (const Case& c : {Case{"temporary", WriteStep::CreateTemporary, 0},
                        Case{"part-way", WriteStep::Write, bytes.size() / 2},
                        Case{"sync", WriteStep::Sync, 0}, Case{"rename", WriteStep::Rename, 0}}) {
    SCOPED_TRACE(c.what);
    fixtures::WriteBytes(target, old);
    // Answers are queued before the call in the order they are needed: the file, the replace
    // question, then the failure message.
    backend.AnswerFileDialog(target.string());
    backend.AnswerMessageBox(tk::kIdYes);  // the replace question
    backend.AnswerMessageBox();
    EXPECT_FALSE(SaveChosenFile(
        pdfFiles, "hrdina", [&]() -> std::variant<std::string, UnencodableText> { return bytes; },
        {.failAt = c.step, .failWriteAfter = c.failWriteAfter}));
    EXPECT_EQ(fixtures::ReadBytes(target), old);
    ASSERT_FALSE(backend.messages().empty());
    EXPECT_EQ(backend.messages().back().text, WriteFailedMessage(target.string()));
    // A third entry would be a temporary file left over.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
  }
  // Each queued answer must have been used, so the replace question and the failure message did
  // come up in all four cases.
  backend.VerifyAllUsed();
}

}  // namespace
}  // namespace quelmar
