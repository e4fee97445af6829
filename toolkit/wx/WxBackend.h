#pragma once
// Real windows through wxWidgets, built from the same templates as every other backend.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/Dialog.h"
#include "toolkit/wx/WxText.h"

class wxDialog;
class wxFrame;
class wxIconBundle;
class wxPrintDialogData;
class wxWindow;

namespace tk::wx {

class DialogWindow;

// In a release build wxWidgets' assertions go to standard error, never to a dialog in front of
// the user; a debug build keeps wx's own handling.
void SendAssertionsToStandardError();

class WxBackend : public Backend {
 public:
  WxBackend();  // installs itself as the current backend until destroyed
  ~WxBackend() override;

  int RunModal(Dialog& dialog) override;
  void EndModal(Dialog& dialog, int result) override;
  int ShowMessageBox(const MessageBoxRequest& request) override;
  std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) override;
  // The preview window, with its print button; the window behind it waits while it is open.
  void ShowPrintPreview(const PrintRequest& request) override;
  void ExitProcess(int status) override;
  void AddRecentDocument(const std::string& path) override;
  // Ending.cpp: the signals, the lost display and the end of session.
  void Post(std::function<void()> action) override;
  void SetEndingHandlers(EndingHandlers handlers) override;
  std::string DocumentsFolder() override;

  // The icon that SetIcon(id) of a dialog shows, from PNG images of its sizes (kept as given,
  // so they must outlive the backend). They are decoded when a window first draws. On Windows
  // the program's own icon resource stands in for them.
  void RegisterIcon(int iconId, const std::vector<std::string_view>& pngs);

  // What is on screen now. The program never asks; the GUI tests look at the real windows
  // through this alone.
  struct Screen {
    std::vector<const DialogWindow*> dialogs;  // the open dialogs, the top one last
    wxDialog* fileDialog = nullptr;            // while a file dialog is up
    wxDialog* messageBox = nullptr;            // while a message box is up
    wxFrame* printPreview = nullptr;           // while a print preview is open
  };
  Screen OnScreen() const;

 private:
  wxWindow* TopWindow() const;
  const wxIconBundle* Icons(int iconId);

  std::vector<DialogWindow*> stack_;
  wxDialog* fileDialog_ = nullptr;
  wxDialog* messageBox_ = nullptr;
  wxFrame* previewFrame_ = nullptr;
  // Paper and printer as last chosen, for the next print of this run.
  std::unique_ptr<wxPrintDialogData> printData_;
  std::map<const Dialog*, int> pendingResults_;
  struct Icon {
    std::vector<std::string_view> pngs;
    std::unique_ptr<wxIconBundle> bundle;  // once decoded
  };
  std::map<int, Icon> icons_;
  Backend* previous_ = nullptr;
};

}  // namespace tk::wx
