#pragma once
// How our windows look and meet the desktop: GTK's calls in GtkLook.cpp, Windows' in
// MswLook.cpp.

#include <wx/font.h>
#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/Template.h"

class wxFileDialog;
class wxStaticText;
class wxWindow;

namespace tk::wx {

// Takes the locale from the environment, so that GTK's own texts (the file dialog, the edits'
// context menus) follow the system's language, while numbers stay as the program writes them;
// then opens the display. False when there is none.
bool OpenDisplay();

// What the program prints before it opens a window (--help, --version) reaches the console it
// was started from. Only Windows has anything to do: a program with windows has no console of
// its own there.
void PrintToStartingConsole();

// Escape and Enter go to `onKey` before any control of the top-level window sees them (a
// drop-down list or a button would take them otherwise); it returns true when it took the key.
// It runs while the key is still being delivered (on Windows inside the keyboard hook, before
// the key leaves the queue), so it only decides: a window opened there would get the key too.
void TakeKeysFirst(wxWindow* top, std::function<bool(int wxKeyCode)> onKey);

// Widgets as compact as the dialog templates' rectangles; installed once, before the first
// window.
void InstallCompactStyle();

// Breaks the label's text into lines of the width where its rectangle has room for them.
void FitLabel(wxStaticText& label, int width);

// A group box's caption as it is given to the native box, so that it shows whole.
wxString GroupBoxCaption(const wxString& text);

// A drop-down list measures only the item it shows. GTK measures every item by default, which
// with long lists costs more than all else of showing a window; the program sizes its lists
// itself.
void MeasureShownItemOnly(wxWindow* list);

// The font a dialog's template asks for, as near as this system has it.
wxFont TemplateFont(const DialogTemplate& dialog);

// The buttons of a file dialog in the program's language: wx gives GTK stock labels, which
// follow the system's language rather than the program's.
void UseOurFileDialogLabels(wxFileDialog& dialog, bool open);
// Where the file dialog starts, and the path chosen in it, as the system's bytes: wx would
// take them for UTF-8 and lose a name that is not.
void StartFileDialogIn(wxFileDialog& dialog, const std::string& folder);
// The dialog's filters, in the order of `patterns`, also list a file whose name in the system's
// bytes matches: GTK matches on the shown name, which for bytes that are no UTF-8 ends in
// " (invalid encoding)", so such a file would not be listed at all.
void MatchFiltersOnNamesBytes(wxFileDialog& dialog, const std::vector<std::string>& patterns);
std::string ChosenPath(wxFileDialog& dialog);
// What a screen reader says for the widget: set on its accessibility object, so the visible
// text stays as it is.
void SetAccessibleName(wxWindow* widget, const std::string& name);

// Once the connection to the display is lost, `keep` runs and the program ends with status 1
// (it cannot go on without one); where the display is not X11, or on Windows, nothing is done.
void WhenDisplayLost(void (*keep)());

// Adds the file to the desktop's recent documents (GTK's recently-used list).
void AddToDesktopRecentDocuments(const std::string& path);

// Runs `print`, and every print job the system's print dialog starts meanwhile is named
// `jobName` (UTF-8): GTK would name it after the program and a count. Returns what `print` does.
bool PrintNamingTheJob(const std::string& jobName, const std::function<bool()>& print);

}  // namespace tk::wx
