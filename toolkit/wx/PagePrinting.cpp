// The print preview and the system's print dialog, drawing neutral pages through wxWidgets'
// printing framework. On Windows the page is the one cairo drawing of render/, which the PDF
// export draws too, on the printer's DC (and on the preview's metafile, made for the printer).

#include <wx/graphics.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "i18n/Translate.h"
#include "toolkit/wx/WxBackend.h"
#ifdef __WXMSW__
#include "toolkit/wx/PrinterSurface.h"
#endif

namespace tk::wx {
namespace {

page::Paper PaperOf(int widthMm, int heightMm) {
  const page::Size letter = page::PaperSize(page::Paper::Letter);
  const auto near = [](double a, double b) { return std::abs(a - b) <= 2; };
  const bool portrait = near(widthMm, letter.width) && near(heightMm, letter.height);
  const bool landscape = near(heightMm, letter.width) && near(widthMm, letter.height);
  return portrait || landscape ? page::Paper::Letter : page::Paper::A4;
}

#ifndef __WXMSW__
// Logical units of a hundredth of a millimetre: fine enough that fonts, which the graphics
// context may round to whole units, keep their size.
constexpr double kUnitsPerMm = 100;

void DrawText(wxGraphicsContext& gc, const page::Text& text) {
  const double size = text.points * page::kPointMm * kUnitsPerMm;
  gc.SetFont(gc.CreateFont(size, ToWx(std::string(page::kFontFamily)),
                           text.bold ? wxFONTFLAG_BOLD : wxFONTFLAG_DEFAULT, *wxBLACK));
  const wxString label = ToWx(text.utf8);
  double width = 0, height = 0, descent = 0, leading = 0;
  gc.GetTextExtent(label, &width, &height, &descent, &leading);
  double squeeze = 1;
  const double maxWidth = text.maxWidth * kUnitsPerMm;
  if (maxWidth > 0 && width > maxWidth) {
    squeeze = maxWidth / width;
    width = maxWidth;
  }
  double x = text.x * kUnitsPerMm;
  if (text.align == page::Align::Center) x -= width / 2;
  if (text.align == page::Align::Right) x -= width;
  // wx places a run by its top; the page gives the baseline.
  const double top = text.y * kUnitsPerMm - (height - descent);
  gc.PushState();
  gc.Translate(x, top);
  gc.Scale(squeeze, 1);
  gc.DrawText(label, 0, 0);
  gc.PopState();
}

wxColour Grey(double level) {
  const auto v = static_cast<unsigned char>(std::lround(std::clamp(level, 0.0, 1.0) * 255));
  return wxColour(v, v, v);
}

void DrawPage(wxGraphicsContext& gc, const page::Page& page) {
  const double k = kUnitsPerMm;
  for (const page::Box& box : page.boxes) {
    gc.SetBrush(box.fill < 1 ? wxBrush(Grey(box.fill)) : *wxTRANSPARENT_BRUSH);
    if (box.lineWidth > 0) {
      gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(*wxBLACK).Width(box.lineWidth * k)));
    } else {
      gc.SetPen(*wxTRANSPARENT_PEN);
    }
    gc.DrawRectangle(box.x * k, box.y * k, box.width * k, box.height * k);
  }
  for (const page::Line& line : page.lines) {
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(Grey(line.grey)).Width(line.width * k).Cap(wxCAP_BUTT)));
    gc.StrokeLine(line.x1 * k, line.y1 * k, line.x2 * k, line.y2 * k);
  }
  for (const page::Text& text : page.texts) DrawText(gc, text);
}
#else
constexpr double kPointsPerInch = 72;

// The DC shows what the printer can print, in its pixels (the preview's metafile is made
// with the printer's); the paper's corner lies outside that by the printer's margins.
PaperOnDevice PaperOn(wxPrintout& printout) {
  int ppiX = 0, ppiY = 0;
  printout.GetPPIPrinter(&ppiX, &ppiY);
  const wxRect paper = printout.GetPaperRectPixels();
  return {.x = static_cast<double>(paper.x),
          .y = static_cast<double>(paper.y),
          .perPointX = ppiX / kPointsPerInch,
          .perPointY = ppiY / kPointsPerInch};
}
#endif

class PagePrintout : public wxPrintout {
 public:
  explicit PagePrintout(const PrintRequest& request)
      : wxPrintout(ToWx(request.title)), layOut_(request.layOut) {}

  bool HasPage(int number) override { return number == 1; }
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override {
    *minPage = *maxPage = *pageFrom = *pageTo = 1;
  }

  bool OnPrintPage(int) override {
    wxDC* dc = GetDC();
    if (!dc) return false;
    int widthMm = 0, heightMm = 0;
    GetPageSizeMM(&widthMm, &heightMm);
    return Draw(*dc, layOut_(PaperOf(widthMm, heightMm)));
  }

 private:
#ifdef __WXMSW__
  bool Draw(wxDC& dc, const page::Page& page) {
    return DrawPageOnPrinter(dc.GetHDC(), PaperOn(*this), page);
  }
#else
  bool Draw(wxDC& dc, const page::Page& page) {
    // The whole paper, corner to corner, in hundredths of a millimetre.
    FitThisSizeToPaper(wxSize(static_cast<int>(page.size.width * kUnitsPerMm),
                              static_cast<int>(page.size.height * kUnitsPerMm)));
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc) return false;
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    DrawPage(*gc, page);
    return true;
  }
#endif

  std::function<page::Page(page::Paper)> layOut_;
};

// The preview's own buttons say what they do in the program's language.
void UseOurPreviewLabels(wxPreviewFrame& frame) {
  if (wxWindow* print = frame.FindWindow(wxID_PREVIEW_PRINT)) {
    print->SetLabel(ToWx(_("&Tlačiť...")));
  }
  if (wxWindow* close = frame.FindWindow(wxID_PREVIEW_CLOSE)) close->SetLabel(ToWx(_("&Zavrieť")));
}

}  // namespace

void WxBackend::ShowPrintPreview(const PrintRequest& request) {
  if (!printData_) {
    printData_ = std::make_unique<wxPrintDialogData>();
    // The program's users print on A4; the print dialog still offers every paper.
    printData_->GetPrintData().SetPaperId(wxPAPER_A4);
  }
  auto* preview =
      new wxPrintPreview(new PagePrintout(request), new PagePrintout(request), printData_.get());
  if (!preview->IsOk()) {
    delete preview;
    ShowMessageBox({.text = _("Tlač nie je možná: nie je nastavená žiadna tlačiareň."),
                    .caption = ApplicationName(),
                    .icon = MessageIcon::Error});
    return;
  }
  // TRANSLATORS: the print preview's title; %s is the hero's name.
  const std::string caption = i18n::Format(_("Ukážka tlače - %s"), {request.title});
  auto* frame = new wxPreviewFrame(preview, TopWindow(), ToWx(caption), wxDefaultPosition,
                                   wxSize(720, 900));
  // While it is open the window behind it is disabled, so the hero cannot change under it.
  frame->InitializeWithModality(wxPreviewFrame_WindowModal);
  UseOurPreviewLabels(*frame);
  frame->Centre(wxBOTH);
  previewFrame_ = frame;
  frame->Bind(wxEVT_DESTROY, [this, frame](wxWindowDestroyEvent& event) {
    if (event.GetEventObject() == frame) previewFrame_ = nullptr;
    event.Skip();
  });
  frame->Show();
}

}  // namespace tk::wx
