// The platform's message box and file dialog.

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include "i18n/Translate.h"
#include "toolkit/FileFilter.h"
#include "toolkit/wx/Look.h"
#include "toolkit/wx/WxBackend.h"

namespace tk::wx {

// Runs the modal message box and file dialog of the backend and turns their wx answers into the
// toolkit's own. Each method builds its dialog on the stack, points a member at it for just the
// length of ShowModal, then maps the result: a button id for the box, an optional path for the
// file dialog.
int WxBackend::ShowMessageBox(const MessageBoxRequest& request) {
  long style = wxOK;
  if (request.buttons == MessageButtons::YesNo) style = wxYES_NO;
  if (request.buttons == MessageButtons::YesNoCancel) style = wxYES_NO | wxCANCEL;
  switch (request.icon) {
    case MessageIcon::Error:
      style |= wxICON_ERROR;
      break;
    case MessageIcon::Warning:
      style |= wxICON_WARNING;
      break;
    case MessageIcon::Question:
      style |= wxICON_QUESTION;
      break;
    case MessageIcon::None:
      // Without an icon flag wx picks one itself, a question mark for Yes/No boxes and an
      // information sign otherwise.
      style |= wxICON_NONE;
      break;
  }
  wxMessageDialog box(TopWindow(), ToWx(request.text), ToWx(request.caption), style);
  if (request.buttons == MessageButtons::YesNoCancel) {
    box.SetYesNoCancelLabels(ToWx(_("Áno")), ToWx(_("Nie")), ToWx(_("Zrušiť")));
  } else {
    box.SetYesNoLabels(ToWx(_("Áno")), ToWx(_("Nie")));
  }
  box.SetOKLabel(ToWx(_("OK")));
  messageBox_ = &box;
  int answer = box.ShowModal();
  messageBox_ = nullptr;
  if (answer == wxID_YES) return kIdYes;
  if (answer == wxID_NO) return kIdNo;
  // Escape and the close box of a box with Zrušiť answer as Zrušiť does.
  if (answer == wxID_CANCEL && request.buttons == MessageButtons::YesNoCancel) return kIdCancel;
  // Also reached by wxID_CANCEL from a box that has no cancel button.
  return kIdOk;
}

std::optional<std::string> WxBackend::ShowFileDialog(const FileDialogRequest& request) {
  wxString wildcard;
  std::vector<std::string> patterns;
  for (const auto& entry : ParseFilter(request.filter)) {
    // Titles and patterns alternate between bars: entries A with *.a and B with *.b give
    // "A|*.a|B|*.b".
    if (!wildcard.empty()) wildcard += "|";
    wildcard += ToWx(entry.title) + "|" + ToWx(entry.pattern);
    // Kept in step with the wildcard, so index i here is the dialog's filter i.
    patterns.push_back(entry.pattern);
  }
  const std::string title = request.open ? OpenFileTitle() : SaveFileTitle();
  // No wxFD_FILE_MUST_EXIST and no wxFD_OVERWRITE_PROMPT: the layer asks those itself, in
  // the program's language.
  wxFileDialog dialog(TopWindow(), ToWx(title), wxString(), ToWx(request.proposedName), wildcard,
                      request.open ? wxFD_OPEN : wxFD_SAVE);
  UseOurFileDialogLabels(dialog, request.open);
  StartFileDialogIn(dialog, request.folder);
  MatchFiltersOnNamesBytes(dialog, patterns);
  fileDialog_ = &dialog;
  const int answer = dialog.ShowModal();
  // Cleared before any return, since the dialog dies with this call.
  fileDialog_ = nullptr;
  if (answer != wxID_OK) return std::nullopt;
  return ChosenPath(dialog);
}

}  // namespace tk::wx
