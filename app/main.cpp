// The program's entry point: the command line, then the wxWidgets application around the main
// window. The command line is read before wxWidgets starts the GUI, so --help and --version
// work without a display.

#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/msgout.h>
#include <wx/stdpaths.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "app/GeneratorApp.h"
#include "resources/Icon.h"
#include "resources/ResourceIds.h"
#include "toolkit/wx/WxBackend.h"

namespace {

constexpr int kUsageError = 2;

wxString Utf8(const char* text) {
  return wxString::FromUTF8(text);
}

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

void Describe(wxCmdLineParser& parser) {
  parser.SetLogo(Utf8("Quelmar " QUELMAR_VERSION
                      ": vytvorí a vedie hrdinu pre hru na hrdinov DrD.\n"
                      "SÚBOR sa otvorí po štarte: hrdina (.hero), rasa (.race) alebo povolanie "
                      "(.class).\n"));
  parser.AddSwitch("h", "help", Utf8("vypíše tento návod a skončí"), wxCMD_LINE_OPTION_HELP);
  parser.AddSwitch(wxEmptyString, "version", Utf8("vypíše verziu a skončí"));
  parser.AddParam(Utf8("SÚBOR"), wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

// wx words its headline in English; the rest of the program speaks Slovak.
std::string Usage(wxCmdLineParser& parser) {
  std::string usage = tk::wx::FromWx(parser.GetUsageString());
  const std::string english = "Usage: ";
  if (auto at = usage.find(english); at != std::string::npos) {
    usage.replace(at, english.size(), "Použitie: ");
  }
  return usage;
}

}  // namespace

int main(int argc, char** argv) {
  // File names on the command line are in the user's encoding.
  std::setlocale(LC_ALL, "");
  wxMessageOutputStderr errors;
  wxMessageOutput* previousOutput = wxMessageOutput::Set(&errors);
  wxCmdLineParser parser(argc, argv);
  Describe(parser);
  const int parsed = parser.Parse(false);
  wxMessageOutput::Set(previousOutput);
  if (parsed == -1) {
    std::fputs(Usage(parser).c_str(), stdout);
    return 0;
  }
  if (parsed != 0) {
    std::fputs(Usage(parser).c_str(), stderr);
    return kUsageError;
  }
  if (parser.Found("version")) {
    std::fputs("Quelmar " QUELMAR_VERSION "\n", stdout);
    return 0;
  }
  std::string startFile;
  if (parser.GetParamCount() > 0) startFile = tk::wx::FromWx(parser.GetParam(0));
  wxApp::SetInstance(new QuelmarApplication(startFile));
  return wxEntry(argc, argv);
}
