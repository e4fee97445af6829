// Main window: the sheet on paper, printed or exported as PDF. Both draw the one layout of
// printout/SheetLayout.h.
#include <string>
#include <utility>

#include "app/FileKinds.h"
#include "app/MainDialog.h"
#include "core/Vocabulary.h"
#include "dialogs/FileFlows.h"
#include "i18n/Translate.h"
#include "pdf/PdfDocument.h"
#include "printout/SheetLayout.h"
#include "resources/ResourceIds.h"
#include "toolkit/Printing.h"

namespace quelmar {

void MainDialog::BindPrint() {
  Bind(ids::cmd::Print, tk::Event::Click, [this] { OnPrint(); });
  // Without a PDF writer the menu has no entry for this command.
  Bind(ids::cmd::ExportPdf, tk::Event::Click, [this] { OnExportPdf(); });
}

void MainDialog::OnPrint() {
  if (state_.hero.level < 1) return;
  // The preview lays the page out again for each paper chosen, so it keeps its own copy.
  tk::PrintPages({.title = state_.hero.name,
                  .layOut = [hero = state_.hero, classes = state_.classes](page::Paper paper) {
                    return LayOutSheet(hero, classes, paper);
                  }});
}

void MainDialog::OnExportPdf() {
  if (state_.hero.level < 1) return;
  const Hero& hero = state_.hero;
  auto bytes = PdfDocumentBytes({LayOutSheet(hero, state_.classes, page::Paper::A4)},
                                {.title = hero.name, .creator = std::string(kVersionText)});
  if (!bytes) {
    ShowError(_("PDF sa nepodarilo vytvoriť."));
    return;
  }
  SaveChosenFile(kPdfFiles, hero.name,
                 [&bytes]() -> std::variant<std::string, UnencodableText> {
                   return std::move(*bytes);
                 });
}

}  // namespace quelmar
