// Writes the PDF of the sample heroes into the folder it is given, as "Do PDF..." would: the
// Linux build's and the Windows build's files are compared word by word (windows_pdf).

#include <cstdio>
#include <string>

#include "core/FileIO.h"
#include "pdf/PdfDocument.h"
#include "printout/SheetLayout.h"
#include "support/PrintedSheet.h"
#ifdef _WIN32
#include "toolkit/wx/Look.h"
#endif

int main(int argc, char** argv) {
  using namespace quelmar;
  if (argc != 2) {
    std::fprintf(stderr, "usage: pdf_samples FOLDER\n");
    return 2;
  }
#ifdef _WIN32
  tk::wx::OpenDisplay();  // lends the program's own copy of the sheet's font, as quelmar.exe
#endif
  struct Sample {
    const char* file;
    int classSlot;
    int level;
  };
  for (const Sample& sample :
       {Sample{"valecnik-1", Warrior, 1}, Sample{"kuzelnik-12", Wizard, 12},
        Sample{"zlodej-36", Thief, 36}}) {
    GameState state;
    fixtures::MakeHero(state, sample.classSlot, sample.level);
    const auto bytes = PdfDocumentBytes({LayOutSheet(state.hero, state.classes, page::Paper::A4)},
                                        {.title = state.hero.name, .creator = "Quelmar"});
    const std::string path = std::string(argv[1]) + "/" + sample.file + ".pdf";
    if (!bytes || WriteFileAtomically(PathFromUtf8(path), *bytes) != WriteResult::Ok) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
