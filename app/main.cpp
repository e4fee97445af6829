// The program's entry point: the command line, then the wxWidgets application around the main
// window. The command line is read before wxWidgets starts the GUI, so --help and --version
// work without a display.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GeneratorApp.h"
#include "app/Language.h"
#include "core/Environment.h"
#include "i18n/Translate.h"
#include "resources/Catalogues.h"
#include "resources/Icon.h"
#include "resources/ResourceIds.h"
#include "toolkit/wx/Look.h"
#include "toolkit/wx/Translations.h"
#include "toolkit/wx/WxBackend.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace {

constexpr int kUsageError = 2;
constexpr int kNoDisplay = 1;

std::string NoDisplayMessage() {
  return "quelmar: " +
         _("chýba grafický displej: nedá sa k nemu pripojiť (premenná DISPLAY nie je nastavená "
           "alebo displej nie je dostupný). Quelmar potrebuje grafické prostredie; bez neho "
           "funguje len --help a --version.") +
         "\n";
}

class QuelmarApplication : public wxApp {
 public:
  QuelmarApplication(std::string startFile, std::string language)
      : startFile_(std::move(startFile)), language_(std::move(language)) {}

  bool OnInit() override { return true; }

  int OnRun() override {
    tk::wx::UseWxCatalogue();
    tk::wx::WxBackend backend;
    backend.RegisterIcon(quelmar::ids::kIcon, quelmar::resources::IconPngs());
    tk::SetApplicationName(tk::wx::FromWx(wxFileName(argv[0]).GetName()));
    quelmar::GeneratorApp app;
    // The installed name databases lie beside the program's own folder, wherever the tree
    // was installed or unpacked.
    const wxString programFolder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    app.installedNameFolder = tk::wx::FromWx(
        wxFileName(programFolder + wxFileName::GetPathSeparator() + QUELMAR_NAMES_FROM_PROGRAM)
            .GetFullPath());
    app.startFile = startFile_;
    app.language = language_;
    app.InitInstance();
    return 0;
  }

 private:
  std::string startFile_;
  std::string language_;
};

}  // namespace

int main(int argc, char** argv) {
  // The user's own choice first; a setting that cannot be read leaves it to the environment.
  const std::optional<std::string> settingFile =
      quelmar::LanguageSettingFile(quelmar::ProcessEnvironment);
  const std::string language = quelmar::ChooseLanguage(
      settingFile ? quelmar::ReadLanguageSetting(*settingFile) : std::nullopt,
      quelmar::ProcessEnvironment, tk::wx::SystemLanguage());
  tk::wx::UseLanguage(language, quelmar::resources::Catalogue(language));
  const quelmar::CommandLine line =
      quelmar::ParseCommandLine(quelmar::ProgramArguments(argc, argv));
  if (line.action != quelmar::CommandLine::Action::Run) tk::wx::PrintToStartingConsole();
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
  if (!tk::wx::OpenDisplay()) {
    std::fputs(NoDisplayMessage().c_str(), stderr);
    return kNoDisplay;
  }
  tk::wx::SendAssertionsToStandardError();
  wxApp::SetInstance(new QuelmarApplication(line.file, language));
  // wx gets the program's name alone: the command line has been read, and wx would only warn,
  // in English, about a file name that is not UTF-8.
  int wxArgc = 1;
  char* wxArgv[] = {argv[0], nullptr};
  const int status = wxEntry(wxArgc, wxArgv);
  if (status == -1) {
    std::fputs(NoDisplayMessage().c_str(), stderr);
    return kNoDisplay;
  }
  return status;
}
