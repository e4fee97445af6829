#pragma once
// What a backend implements, and the calls only backends make. The program talks to
// toolkit/Services.h and toolkit/Dialog.h instead.

#include <functional>
#include <optional>
#include <string>

#include "toolkit/Printing.h"
#include "toolkit/Services.h"

namespace tk {

class Dialog;
class DialogView;

struct MessageBoxRequest {
  std::string text{};
  std::string caption{};
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
};

// The titles of the file dialogs; the questions the layer asks about a chosen name carry them.
std::string OpenFileTitle();
std::string SaveFileTitle();

class Backend {
 public:
  virtual ~Backend() = default;
  // Runs OnInitDialog and then the dialog until EndDialog; returns the result it ended with.
  virtual int RunModal(Dialog& dialog) = 0;
  // Called by EndDialog while the dialog runs.
  virtual void EndModal(Dialog& dialog, int result) = 0;
  virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
  // The path as the person chose it, or none on cancel; what follows is the layer's.
  virtual std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) = 0;
  virtual void ShowPrintPreview(const PrintRequest& request) = 0;
  virtual void ExitProcess(int status) = 0;
  virtual void AddRecentDocument(const std::string& path) = 0;
  virtual void Post(std::function<void()> action) = 0;
  virtual void SetEndingHandlers(EndingHandlers handlers) = 0;
  // Tests answer with a folder of their own or none.
  virtual std::string DocumentsFolder() { return {}; }
};

// What only a backend does to the dialog it runs: a fresh model at the start of each run, the
// view that shows it, and the mark that the run has ended. Handlers never see these.
class DialogBackendAccess {
 public:
  static void BeginRun(Dialog& dialog);
  static void SetView(Dialog& dialog, DialogView* view);
  static void MarkClosed(Dialog& dialog);
};

// Installs a backend (null: none) and returns the one it replaces, to be put back later.
Backend* SetBackend(Backend* backend);
Backend& CurrentBackend();

}  // namespace tk
