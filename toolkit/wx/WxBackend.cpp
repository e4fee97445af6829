// The modal loop over the stack of shown dialogs, and the icons they show.

#include "toolkit/wx/WxBackend.h"

#include <wx/cmndata.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>
#include <wx/stdpaths.h>
#include <wx/toplevel.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "toolkit/wx/DialogWindow.h"
#include "toolkit/wx/Look.h"

namespace tk::wx {

#ifdef __WXMSW__
namespace {
// The icon group of packaging/windows/quelmar.rc.in.
const wxString kIconResource = "QUELMAR";
}  // namespace
#endif

void SendAssertionsToStandardError() {
#ifdef NDEBUG
  wxSetAssertHandler([](const wxString& file, int line, const wxString& function,
                        const wxString& condition, const wxString& message) {
    std::fprintf(stderr, "quelmar: wxWidgets: %s:%d %s: %s %s\n", file.utf8_str().data(), line,
                 function.utf8_str().data(), condition.utf8_str().data(),
                 message.utf8_str().data());
  });
#endif
}

WxBackend::WxBackend() {
#if wxUSE_LIBPNG
  // The icons are PNG images; handlers of the other formats would only load their libraries.
  static const bool pngHandler = (wxImage::AddHandler(new wxPNGHandler), true);
  (void)pngHandler;
#endif
  previous_ = SetBackend(this);
}

WxBackend::~WxBackend() {
  // Puts back what this one replaced, unless another has replaced it meanwhile.
  if (Backend* current = SetBackend(previous_); current != this) SetBackend(current);
}

void WxBackend::RegisterIcon(int iconId, const std::vector<std::string_view>& pngs) {
  icons_[iconId] = Icon{pngs, nullptr};
}

const wxIconBundle* WxBackend::Icons(int iconId) {
  auto found = icons_.find(iconId);
  if (found == icons_.end()) return nullptr;
  Icon& icon = found->second;
  if (icon.bundle) return icon.bundle.get();
  auto bundle = std::make_unique<wxIconBundle>();
#ifdef __WXMSW__
  // Windows has no PNG decoder in this build: the program's resource holds the same images.
  bundle->AddIcon(kIconResource, 0);
#else
  for (std::string_view png : icon.pngs) {
    wxMemoryInputStream stream(png.data(), png.size());
    wxImage image(stream, wxBITMAP_TYPE_PNG);
    if (!image.IsOk()) continue;
    wxIcon size;
    size.CopyFromBitmap(wxBitmap(image));
    bundle->AddIcon(size);
  }
#endif
  icon.bundle = std::move(bundle);
  return icon.bundle.get();
}

WxBackend::Screen WxBackend::OnScreen() const {
  return Screen{{stack_.begin(), stack_.end()}, fileDialog_, messageBox_, previewFrame_};
}

wxWindow* WxBackend::TopWindow() const {
  return stack_.empty() ? nullptr : stack_.back()->top();
}

int WxBackend::RunModal(Dialog& dialog) {
  InstallCompactStyle();
  pendingResults_[&dialog] = kIdCancel;
  DialogBackendAccess::BeginRun(dialog);
  dialog.OnInitDialog();  // on the model, before any window exists
  int result = pendingResults_[&dialog];
  if (dialog.IsOpen()) {
    std::function<const wxIconBundle*()> icons;
    if (dialog.IconId() != 0 && icons_.count(dialog.IconId())) {
      icons = [this, id = dialog.IconId()] { return Icons(id); };
    }
    auto* window = new DialogWindow(dialog, TopWindow(), icons);
    stack_.push_back(window);
    DialogBackendAccess::SetView(dialog, window);
    window->Run();
    DialogBackendAccess::SetView(dialog, nullptr);
    stack_.pop_back();
    delete window;
    result = pendingResults_[&dialog];
  }
  DialogBackendAccess::MarkClosed(dialog);
  pendingResults_.erase(&dialog);
  return result;
}

void WxBackend::EndModal(Dialog& dialog, int result) {
  pendingResults_[&dialog] = result;
  for (auto* window : stack_) {
    if (&window->dialog() == &dialog) window->End(result);
  }
}

void WxBackend::AddRecentDocument(const std::string& path) {
  AddToDesktopRecentDocuments(path);
}

std::string WxBackend::DocumentsFolder() {
  return FromWx(wxStandardPaths::Get().GetDocumentsDir());
}

void WxBackend::ExitProcess(int status) {
  std::exit(status);
}

}  // namespace tk::wx
