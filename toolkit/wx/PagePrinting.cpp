// The print preview and the system's print dialog through wxWidgets' printing framework. The
// page itself is the one cairo drawing of render/, which the PDF export draws too: on GTK onto
// the cairo context under the DC (the print operation's for the printer, the bitmap's for the
// preview), on Windows onto the printer's DC through cairo's printing surface (the preview's
// DC is a metafile made for the printer), so paper, preview and PDF are the same page.

#include <wx/dc.h>
#include <wx/display.h>
#include <wx/graphics.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "i18n/Translate.h"
#include "toolkit/wx/DialogWindow.h"
#include "toolkit/wx/Look.h"
#include "toolkit/wx/WxBackend.h"
#ifdef __WXGTK__
#include "render/PageDrawing.h"
#else
#include "toolkit/wx/PrinterSurface.h"
#endif

namespace tk::wx {
namespace {

constexpr double kPointsPerInch = 72;

page::Paper PaperOf(int widthMm, int heightMm) {
  const page::Size letter = page::PaperSize(page::Paper::Letter);
  const auto near = [](double a, double b) { return std::abs(a - b) <= 2; };
  const bool portrait = near(widthMm, letter.width) && near(heightMm, letter.height);
  const bool landscape = near(heightMm, letter.width) && near(widthMm, letter.height);
  return portrait || landscape ? page::Paper::Letter : page::Paper::A4;
}

// Where the paper's top left corner lies in the DC's device units, and how many of them make a
// point: the DC shows the printable area, in the printer's pixels or, in the preview, in those
// scaled to the zoom.
struct PaperOnDevice {
  double x = 0, y = 0;
  double perPointX = 1, perPointY = 1;
};

PaperOnDevice PaperOn(wxPrintout& printout, const wxDC& dc) {
  int ppiX = 0, ppiY = 0, pageWidth = 0, pageHeight = 0;
  printout.GetPPIPrinter(&ppiX, &ppiY);
  printout.GetPageSizePixels(&pageWidth, &pageHeight);
  const wxSize device = dc.GetSize();
  const double scaleX = pageWidth > 0 ? static_cast<double>(device.x) / pageWidth : 1;
  const double scaleY = pageHeight > 0 ? static_cast<double>(device.y) / pageHeight : 1;
  const wxRect paper = printout.GetPaperRectPixels();
  return {.x = paper.x * scaleX,
          .y = paper.y * scaleY,
          .perPointX = ppiX / kPointsPerInch * scaleX,
          .perPointY = ppiY / kPointsPerInch * scaleY};
}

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
#ifdef __WXGTK__
  // wx's printer DC on GTK draws onto the print operation's cairo context, which is then in
  // the printer's pixels from the paper's corner; the preview's bitmap DC onto the bitmap's.
  bool Draw(wxDC& dc, const page::Page& page) {
    // The device's own units: cairo's transformation of a bitmap DC follows the DC's mapping.
    dc.SetMapMode(wxMM_TEXT);
    dc.SetUserScale(1, 1);
    dc.SetLogicalOrigin(0, 0);
    dc.SetDeviceOrigin(0, 0);
    auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    if (!cr) return false;
    const PaperOnDevice paper = PaperOn(*this, dc);
    cairo_save(cr);
    cairo_translate(cr, paper.x, paper.y);
    cairo_scale(cr, paper.perPointX, paper.perPointY);
    quelmar::render::DrawPage(cr, page);
    cairo_restore(cr);
    return true;
  }
#else
  // wx's printer DC on Windows is in the printer's pixels from the corner of what it prints;
  // the preview's is a metafile made like it, shown at the preview's zoom.
  bool Draw(wxDC& dc, const page::Page& page) {
    const PaperOnDevice paper = PaperOn(*this, dc);
    if (!IsPreview()) {
      return DrawPageOnPrinter(dc.GetHDC(), paper.x, paper.y, paper.perPointX, paper.perPointY,
                               page);
    }
    int ppiX = 0, ppiY = 0;
    GetPPIScreen(&ppiX, &ppiY);
    const double zoom = GetPreview() ? GetPreview()->GetZoom() / 100.0 : 1;
    return DrawPageAsPicture(dc.GetHDC(), paper.x, paper.y, paper.perPointX, paper.perPointY,
                             ppiX / kPointsPerInch * zoom, page);
  }
#endif

  std::function<page::Page(page::Paper)> layOut_;
};

// The print job is named as the PDF export names its file: after the hero.
class PagePreview : public wxPrintPreview {
 public:
  PagePreview(const PrintRequest& request, wxPrintDialogData* data)
      : wxPrintPreview(new PagePrintout(request), new PagePrintout(request), data),
        jobName_(request.title) {}

  bool Print(bool interactive) override {
    return PrintNamingTheJob(jobName_, [&] { return wxPrintPreview::Print(interactive); });
  }

 private:
  std::string jobName_;
};

// The zooms of the preview's list (wx's own), smallest first.
constexpr std::array kZooms{10, 15, 20, 25, 30, 35, 40, 45, 50,  55,  60,  65,
                            70, 75, 80, 85, 90, 95, 100, 110, 120, 150, 200};
// Room the preview leaves around the paper: wx's margin on each side and the paper's shadow.
constexpr int kPaperRoom = 2 * 10 + 6;

// The paper's size in the preview's pixels at 100%, where wx shows it at the screen's
// standard resolution.
wxSize PaperAtFullSize(wxPrintPreview& preview) {
  int widthMm = 0, heightMm = 0;
  preview.GetPrintout()->GetPageSizeMM(&widthMm, &heightMm);
  const wxSize ppi = wxDisplay::GetStdPPI();
  return {static_cast<int>(std::ceil(widthMm / 25.4 * ppi.x)),
          static_cast<int>(std::ceil(heightMm / 25.4 * ppi.y))};
}

// The largest zoom of the list at which the whole paper fits the canvas; the list shows it as
// it is.
int FittingZoom(const wxSize& canvas, const wxSize& paper) {
  int zoom = kZooms.front();
  for (int candidate : kZooms) {
    if (paper.x * candidate / 100 + kPaperRoom <= canvas.x &&
        paper.y * candidate / 100 + kPaperRoom <= canvas.y) {
      zoom = candidate;
    }
  }
  return zoom;
}

// As large as the paper at 100%, as far as the screen has room; then at the zoom that shows the
// whole paper in it, so the labels are as large as the window lets them be.
void SizeToPaper(wxPreviewFrame& frame, wxPrintPreview& preview) {
  const wxSize paper = PaperAtFullSize(preview);
  const int bar = frame.GetControlBar() ? frame.GetControlBar()->GetBestSize().y : 0;
  frame.SetClientSize(paper.x + kPaperRoom, paper.y + kPaperRoom + bar);
  const wxRect room = WorkAreaFor(frame);
  const wxSize size = frame.GetSize();
  frame.SetSize(std::min(size.x, room.width), std::min(size.y, room.height));
  frame.Layout();
  const int zoom = FittingZoom(preview.GetCanvas()->GetClientSize(), paper);
  preview.SetZoom(zoom);
  if (frame.GetControlBar()) frame.GetControlBar()->SetZoomControl(zoom);
}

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
  auto* preview = new PagePreview(request, printData_.get());
  if (!preview->IsOk()) {
    delete preview;
    ShowMessageBox({.text = _("Tlač nie je možná: nie je nastavená žiadna tlačiareň."),
                    .caption = ApplicationName(),
                    .icon = MessageIcon::Error});
    return;
  }
  // TRANSLATORS: the print preview's title; %s is the hero's name.
  const std::string caption = i18n::Format(_("Ukážka tlače - %s"), {request.title});
  auto* frame = new wxPreviewFrame(preview, TopWindow(), ToWx(caption));
  // While it is open the window behind it is disabled, so the hero cannot change under it.
  frame->InitializeWithModality(wxPreviewFrame_WindowModal);
  UseOurPreviewLabels(*frame);
  SizeToPaper(*frame, *preview);
  frame->Centre(wxBOTH);
  previewFrame_ = frame;
  frame->Bind(wxEVT_DESTROY, [this, frame](wxWindowDestroyEvent& event) {
    if (event.GetEventObject() == frame) previewFrame_ = nullptr;
    event.Skip();
  });
  frame->Show();
}

}  // namespace tk::wx
