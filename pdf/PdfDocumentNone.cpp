// A build without cairo: no PDF, and no menu entry that would ask for one.
#include "pdf/PdfDocument.h"

namespace quelmar {

std::optional<std::string> PdfDocumentBytes(const std::vector<page::Page>&, const PdfInfo&) {
  return std::nullopt;
}

}  // namespace quelmar
