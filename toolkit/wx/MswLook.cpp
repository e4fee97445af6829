#include "toolkit/wx/Look.h"

#include <wx/filedlg.h>
#include <wx/event.h>
#include <wx/stattext.h>
#include <wx/sysopt.h>
#include <wx/window.h>

#include "toolkit/wx/EmbeddedFonts.h"
#include "toolkit/wx/WxText.h"

#include <wx/msw/wrapwin.h>

#include <shlobj.h>

#include <clocale>
#include <cstdio>
#include <functional>
#include <utility>

namespace tk::wx {

// Windows has always a desktop to show windows on; the locale is the environment's, numbers
// aside, as on GTK.
void WhenDisplayLost(void (*)()) {}

namespace {

// The sheet's font for this process alone, whatever the system has: cairo finds it by its
// family name through GDI, for the PDF, the preview and the printer.
void LendSheetFont() {
  for (const char* name : {"regular", "bold"}) {
    const std::string_view file = EmbeddedFont(name);
    DWORD fonts = 0;
    ::AddFontMemResourceEx(const_cast<char*>(file.data()), static_cast<DWORD>(file.size()),
                           nullptr, &fonts);
  }
}

}  // namespace

bool OpenDisplay() {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  LendSheetFont();
  return true;
}

// What it prints goes to the console it was started from, if any, unless it was sent to a file
// or pipe. Started from Explorer there is none.
void PrintToStartingConsole() {
  if (::GetFileType(::GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN) return;
  if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return;
  std::freopen("CONOUT$", "w", stdout);
  std::freopen("CONOUT$", "w", stderr);
}

// The native controls are the ones the templates' rectangles were drawn for. A group box
// drawn the native way: wx's own drawing blits a buffer over the lists it frames, which stay
// black in a dialog until they draw again.
void InstallCompactStyle() {
  wxSystemOptions::SetOption("msw.staticbox.optimized-paint", 0);
}

// A label of one line's height stays on one line: the native static text breaks words on its
// own, and a second line would be cut off by the rectangle.
void FitLabel(wxStaticText& label, int width) {
  if (label.GetSize().y >= 2 * label.GetCharHeight()) {
    label.Wrap(width);
    return;
  }
  HWND hwnd = label.GetHWND();
  LONG style = ::GetWindowLongW(hwnd, GWL_STYLE);
  if ((style & SS_TYPEMASK) == SS_LEFT) style = (style & ~SS_TYPEMASK) | SS_LEFTNOWORDWRAP;
  ::SetWindowLongW(hwnd, GWL_STYLE, style);
}

// Wine's group box cuts its caption a few pixels short of what it draws ("Vlastnosti" lost its
// last letter, "Vlastnosti " shows whole); a space at the end gives it the room and shows as
// nothing.
wxString GroupBoxCaption(const wxString& text) {
  return text.empty() ? text : text + " ";
}

// A Windows drop-down list measures no items until it is opened.
void MeasureShownItemOnly(wxWindow*) {}

// The font the template names, at its size: the dialog units, and with them every pixel size,
// come out as the templates were made for.
wxFont TemplateFont(const DialogTemplate& dialog) {
  return wxFont(wxFontInfo(dialog.fontPoints).FaceName(ToWx(dialog.fontName)));
}

// The common dialog's own buttons follow the system's language, as every other program's do;
// the questions around it (overwrite, missing file) are the layer's own, in its language.
void UseOurFileDialogLabels(wxFileDialog&, bool) {}

// A screen reader names an edit or a list by the label before it in the tab order, which the
// templates already give each one.
void SetAccessibleName(wxWindow*, const std::string&) {}

// The shell's recent documents, which the taskbar's jump list and Explorer show.
void AddToDesktopRecentDocuments(const std::string& path) {
  const std::wstring wide = ToWx(path).ToStdWstring();
  ::SHAddToRecentDocs(SHARD_PATHW, wide.c_str());
}

// wx names the document after the printout's title itself.
bool PrintNamingTheJob(const std::string&, const std::function<bool()>& print) { return print(); }

// Windows lets the dialog see a key before its controls through wx's char hook.
void TakeKeysFirst(wxWindow* top, std::function<bool(int wxKeyCode)> onKey) {
  if (!top) return;
  top->Bind(wxEVT_CHAR_HOOK, [onKey = std::move(onKey)](wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const bool ours = key == WXK_ESCAPE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    if (!ours || !onKey(key)) event.Skip();
  });
}

// wx's strings are UTF-16 here, as the system's paths are.
void StartFileDialogIn(wxFileDialog& dialog, const std::string& folder) {
  if (!folder.empty()) dialog.SetDirectory(ToWx(folder));
}

// Names are UTF-16 here, always shown as they are.
void MatchFiltersOnNamesBytes(wxFileDialog&, const std::vector<std::string>&) {}

std::string ChosenPath(wxFileDialog& dialog) {
  return FromWx(dialog.GetPath());
}

}  // namespace tk::wx
