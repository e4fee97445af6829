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

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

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

#ifdef _WIN32
std::string Utf8(const wchar_t* text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  utf8.pop_back();
  return utf8;
}

// argv holds the ANSI code page's rendering of the line, which loses every letter outside it.
std::vector<std::string> Arguments(int, char**) {
  int count = 0;
  wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8(words[i]));
  ::LocalFree(words);
  return arguments;
}

std::optional<std::string> Environment(const char* variable) {
  const std::wstring name(variable, variable + std::char_traits<char>::length(variable));
  const wchar_t* value = ::_wgetenv(name.c_str());
  return value ? std::optional<std::string>(Utf8(value)) : std::nullopt;
}

// A GUI program has no console of its own; what it prints goes to the one it was started
// from, if any, unless it was sent to a file or pipe. Started from Explorer there is none.
void PrintToStartingConsole() {
  if (::GetFileType(::GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN) return;
  if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return;
  std::freopen("CONOUT$", "w", stdout);
  std::freopen("CONOUT$", "w", stderr);
}
#else
// A file name stays the bytes it came as, so it opens even where it is not UTF-8.
std::vector<std::string> Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}
constexpr auto Environment = &quelmar::ProcessEnvironment;
void PrintToStartingConsole() {}
#endif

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
#ifdef _WIN32
    app.environment = Environment;
#endif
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
  const std::optional<std::string> settingFile = quelmar::LanguageSettingFile(Environment);
  const std::string language = quelmar::ChooseLanguage(
      settingFile ? quelmar::ReadLanguageSetting(*settingFile) : std::nullopt, Environment,
      tk::wx::SystemLanguage());
  tk::wx::UseLanguage(language, quelmar::resources::Catalogue(language));
  const quelmar::CommandLine line = quelmar::ParseCommandLine(Arguments(argc, argv));
  if (line.action != quelmar::CommandLine::Action::Run) PrintToStartingConsole();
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
