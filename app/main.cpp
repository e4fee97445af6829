// The program's entry point: the command line, then the wxWidgets application around the main
// window. The command line is read before wxWidgets starts the GUI, so --help and --version
// work without a display.

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GeneratorApp.h"
#include "resources/Icon.h"
#include "resources/ResourceIds.h"
#include "toolkit/wx/WxBackend.h"

namespace {

constexpr int kUsageError = 2;

class QuelmarApplication : public wxApp {
 public:
  explicit QuelmarApplication(std::string startFile) : startFile_(std::move(startFile)) {}

  bool OnInit() override { return true; }

  int OnRun() override {
    tk::wx::WxBackend backend;
    backend.RegisterIcon(quelmar::ids::kIcon, quelmar::resources::IconPngs());
    tk::SetApplicationName(tk::wx::FromWx(wxFileName(argv[0]).GetName()));
    quelmar::GeneratorApp app;
    // The installed name databases lie beside the program's own folder, wherever the tree
    // was installed or unpacked.
    const wxString programFolder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    app.installedNameFolder = tk::wx::FromWx(programFolder) + "/" QUELMAR_NAMES_FROM_PROGRAM;
    app.startFile = startFile_;
    app.InitInstance();
    return 0;
  }

 private:
  std::string startFile_;
};

}  // namespace

int main(int argc, char** argv) {
  // A file name stays the bytes it came as, so it opens even where it is not UTF-8.
  const quelmar::CommandLine line =
      quelmar::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.action) {
    case quelmar::CommandLine::Action::Help:
      std::fputs(quelmar::UsageText(QUELMAR_VERSION).c_str(), stdout);
      return 0;
    case quelmar::CommandLine::Action::Version:
      std::fputs("Quelmar " QUELMAR_VERSION "\n", stdout);
      return 0;
    case quelmar::CommandLine::Action::Refuse:
      std::fprintf(stderr, "quelmar: %s\n\n%s", line.complaint.c_str(),
                   quelmar::UsageText(QUELMAR_VERSION).c_str());
      return kUsageError;
    case quelmar::CommandLine::Action::Run:
      break;
  }
  wxApp::SetInstance(new QuelmarApplication(line.file));
  return wxEntry(argc, argv);
}
