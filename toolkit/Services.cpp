#include "toolkit/Services.h"

#include <filesystem>
#include <utility>
#include <stdexcept>

#include "i18n/Translate.h"
#include "toolkit/Backend.h"
#include "toolkit/FileFilter.h"
#include "utf8/Utf8.h"

namespace tk {
namespace {
Backend* gBackend = nullptr;
std::string& AppNameStorage() {
  static std::string name = "quelmar";
  return name;
}

// The platform's own notice would be in its language, not ours.
std::string MissingFileNotice(const std::string& name) {
  return i18n::Format(_("Súbor \"%s\" neexistuje. Skontrolujte názov a skúste znova."), {name});
}

std::string ReplaceQuestion(const std::string& name) {
  return i18n::Format(_("%s už existuje.\nChcete ho nahradiť?"), {name});
}
}  // namespace

std::string OpenFileTitle() {
  // TRANSLATORS: the title of the open dialog.
  return _("Otvoriť");
}

std::string SaveFileTitle() {
  // TRANSLATORS: the title of the save dialog.
  return _("Uložiť ako");
}

Backend* SetBackend(Backend* backend) {
  Backend* previous = gBackend;
  gBackend = backend;
  return previous;
}

Backend& CurrentBackend() {
  if (!gBackend) throw std::logic_error("no toolkit backend is installed");
  return *gBackend;
}

void SetApplicationName(std::string name) {
  AppNameStorage() = std::move(name);
}
const std::string& ApplicationName() {
  return AppNameStorage();
}

int MessageBox(const std::string& text, const std::optional<std::string>& caption, MessageIcon icon,
               MessageButtons buttons) {
  return CurrentBackend().ShowMessageBox({.text = text,
                                          .caption = caption.value_or(ApplicationName()),
                                          .icon = icon,
                                          .buttons = buttons});
}

std::optional<std::string> FileDialog(const FileDialogRequest& request) {
  const std::string title = request.open ? OpenFileTitle() : SaveFileTitle();
  FileDialogRequest asking = request;
  while (true) {
    auto answer = CurrentBackend().ShowFileDialog(asking);
    if (!answer) return std::nullopt;
    // GTK leaves a name typed without extension as it is, and so may a person.
    const std::string path = WithDefaultExtension(*answer, request.defaultExtension);
    const std::filesystem::path chosen = quelmar::PathFromUtf8(path);
    std::error_code unknown;  // a name that cannot be looked at counts as not there
    const std::string name = quelmar::Utf8FromPath(chosen.filename());
    // Asked again, the dialog comes back where the person was, with the name they gave.
    asking.folder = quelmar::Utf8FromPath(chosen.parent_path());
    asking.proposedName = name;
    if (request.open && request.fileMustExist && !std::filesystem::exists(chosen, unknown)) {
      MessageBox(MissingFileNotice(name), title, MessageIcon::Error);
      continue;
    }
    // A folder cannot be replaced by a file: its write fails and is told.
    if (!request.open && request.overwritePrompt && std::filesystem::exists(chosen, unknown) &&
        !std::filesystem::is_directory(chosen, unknown) &&
        MessageBox(ReplaceQuestion(name), title, MessageIcon::Warning, MessageButtons::YesNo) !=
            kIdYes) {
      continue;
    }
    return path;
  }
}

void AddToRecentDocuments(const std::string& path) {
  CurrentBackend().AddRecentDocument(path);
}

std::string DocumentsFolder() {
  return CurrentBackend().DocumentsFolder();
}

void ExitProcess(int status) {
  CurrentBackend().ExitProcess(status);
}

void Post(std::function<void()> action) {
  CurrentBackend().Post(std::move(action));
}

void SetEndingHandlers(EndingHandlers handlers) {
  CurrentBackend().SetEndingHandlers(std::move(handlers));
}

}  // namespace tk
