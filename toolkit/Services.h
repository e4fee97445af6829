#pragma once
// What a window program needs from its platform besides its own dialogs: message boxes, file
// dialogs and ending the process. The installed backend provides them (toolkit/Backend.h).

#include <functional>
#include <optional>
#include <string>

namespace tk {

// What a modal run ends with, and the ids of the OK and Cancel buttons that end it so; a
// message box answers with the id of its button.
enum DialogResult : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

enum class MessageIcon { None, Error, Warning, Question };
enum class MessageButtons { Ok, YesNo, YesNoCancel };

// Every member has a default, so a request names only what it needs.
struct FileDialogRequest {
  bool open = true;
  std::string filter{};            // "Title (*.ext)|*.ext||"
  std::string defaultExtension{};  // without the dot
  std::string folder{};            // where the dialog starts; empty: the working folder
  std::string proposedName{};
  bool fileMustExist = false;    // an open dialog refuses a name that is not there
  bool overwritePrompt = false;  // a save dialog asks before it names an existing file
};

// The default caption of message boxes that give none: the name of the executable.
void SetApplicationName(std::string name);
const std::string& ApplicationName();

int MessageBox(const std::string& text, const std::optional<std::string>& caption = std::nullopt,
               MessageIcon icon = MessageIcon::None, MessageButtons buttons = MessageButtons::Ok);

// The full path chosen, or none on cancel. A name typed without extension gets the default
// one; a missing file to open and an existing file to replace are dealt with here, through
// MessageBox, before the path is given back.
std::optional<std::string> FileDialog(const FileDialogRequest& request);

// Ends the program with this status.
void ExitProcess(int status);

// Tells the desktop that the user opened or saved this file, for its own list of recent
// documents (the file dialogs' "Recent" among them).
void AddToRecentDocuments(const std::string& path);

// Runs the action once the current event is done, in the order posted; the click that posts
// it returns first.
void Post(std::function<void()> action);

// What the program does when it is made to end other than through its windows. Either may be
// empty.
struct EndingHandlers {
  // It ends without asking (a termination signal, the display gone, a session that cannot
  // wait): keep what must not be lost, asking nothing.
  std::function<void()> keep;
  // The desktop's session is ending and can wait for an answer: ask as the close box does;
  // false keeps the program running.
  std::function<bool()> mayEnd;
};
// Replaces the handlers set before; empty ones are the default.
void SetEndingHandlers(EndingHandlers handlers);

// The user's documents folder as the desktop names it; empty where there is none.
std::string DocumentsFolder();

}  // namespace tk
