// The program's entry point: the wxWidgets application around the main window.

#include <wx/app.h>
#include <wx/filename.h>

#include "app/GeneratorApp.h"
#include "resources/Icon.h"
#include "resources/ResourceIds.h"
#include "toolkit/wx/WxBackend.h"

namespace {

class QuelmarApplication : public wxApp {
 public:
  bool OnInit() override { return true; }

  int OnRun() override {
    tk::wx::WxBackend backend;
    backend.RegisterIcon(quelmar::ids::kIcon, quelmar::resources::IconPngs());
    tk::SetApplicationName(tk::wx::FromWx(wxFileName(argv[0]).GetName()));
    quelmar::GeneratorApp app;
    app.InitInstance();
    return 0;
  }
};

}  // namespace

wxIMPLEMENT_APP(QuelmarApplication);
