#pragma once
// Pages as the bytes of a PDF file. The text keeps its letters (subsets of the page's font are
// embedded with their Unicode mapping), so it can be selected and searched.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page/Page.h"

namespace quelmar {

// File dialog settings of the PDF export.
inline constexpr std::string_view kPdfFileExtension = "pdf";

struct PdfInfo {
  std::string title;  // UTF-8
  std::string creator;
};

// None when cairo could not make the document (it ran out of memory).
std::optional<std::string> PdfDocumentBytes(const std::vector<page::Page>& pages,
                                            const PdfInfo& info);

}  // namespace quelmar
