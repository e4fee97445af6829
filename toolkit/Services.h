#pragma once
// What a window program needs from its platform besides its own dialogs: running a dialog
// modally, message boxes, file dialogs and ending the process. A backend provides them.

#include <optional>
#include <string>

namespace tk {

class Dialog;

enum DialogResult : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

enum class MessageIcon { None, Error, Warning, Question };
enum class MessageButtons { Ok, YesNo };

struct MessageBoxRequest {
  std::string text;
  std::string caption;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
};

struct FileDialogRequest {
  bool open = true;
  std::string filter;            // "Title (*.ext)|*.ext||"
  std::string defaultExtension;  // without the dot
  std::string proposedName;
  bool fileMustExist = false;
  bool overwritePrompt = false;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Runs OnInitDialog and then the dialog until EndDialog; returns the result it ended with.
  virtual int RunModal(Dialog& dialog) = 0;
  // Called by EndDialog while the dialog runs.
  virtual void EndModal(Dialog& dialog, int result) = 0;
  virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
  // The full path chosen, or none on cancel. The default extension is added by the layer.
  virtual std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) = 0;
  virtual void ExitProcess(int status) = 0;
};

void SetBackend(Backend* backend);
Backend& CurrentBackend();

// The default caption of message boxes that give none: the name of the executable.
void SetApplicationName(std::string name);
const std::string& ApplicationName();

int MessageBox(const std::string& text, const std::optional<std::string>& caption = std::nullopt,
               MessageIcon icon = MessageIcon::None, MessageButtons buttons = MessageButtons::Ok);
std::optional<std::string> FileDialog(const FileDialogRequest& request);

}  // namespace tk
