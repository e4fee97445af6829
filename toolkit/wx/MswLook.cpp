#include "toolkit/wx/Look.h"

#include <wx/filedlg.h>
#include <wx/window.h>

#include "toolkit/wx/WxText.h"

#include <shlobj.h>

namespace tk::wx {

// The native controls are the ones the templates' rectangles were drawn for.
void InstallCompactStyle() {}

// A Windows drop-down list measures no items until it is opened.
void MeasureShownItemOnly(wxWindow*) {}

// The font the template names, at its size: the dialog units, and with them every pixel size,
// come out as the templates were made for.
wxFont TemplateFont(const DialogTemplate& dialog) {
  return wxFont(wxFontInfo(dialog.fontPoints).FaceName(ToWx(dialog.fontName)));
}

// The common dialog's own buttons follow the system's language, as every other program's do;
// the questions around it (overwrite, missing file) are the layer's own, in Slovak.
void UseOurFileDialogLabels(wxFileDialog&, bool) {}

// A screen reader names an edit or a list by the label before it in the tab order, which the
// templates already give each one.
void SetAccessibleName(wxWindow*, const std::string&) {}

// The shell's recent documents, which the taskbar's jump list and Explorer show.
void AddToDesktopRecentDocuments(const std::string& path) {
  const std::wstring wide = ToWx(path).ToStdWstring();
  ::SHAddToRecentDocs(SHARD_PATHW, wide.c_str());
}

}  // namespace tk::wx
