#include "toolkit/Services.h"

#include <stdexcept>

#include "toolkit/FileFilter.h"

namespace tk {
namespace {
Backend* gBackend = nullptr;
std::string& AppNameStorage() {
  static std::string name = "quelmar";
  return name;
}
}  // namespace

void SetBackend(Backend* backend) {
  gBackend = backend;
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
  return CurrentBackend().ShowMessageBox(
      MessageBoxRequest{text, caption.value_or(ApplicationName()), icon, buttons});
}

std::optional<std::string> FileDialog(const FileDialogRequest& request) {
  auto path = CurrentBackend().ShowFileDialog(request);
  if (!path) return std::nullopt;
  return WithDefaultExtension(*path, request.defaultExtension);
}

}  // namespace tk
