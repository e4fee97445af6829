#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif
#include <wx/filedlg.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

#include "i18n/Translate.h"
#include "toolkit/FileFilter.h"
#include "toolkit/wx/Look.h"
#include "toolkit/wx/WxText.h"

namespace tk::wx {

void TakeKeysFirst(wxWindow* top, std::function<bool(int wxKeyCode)> onKey) {
  GtkWidget* window = top ? top->GetHandle() : nullptr;
  if (!window) return;
  using Handler = std::function<bool(int)>;
  // "event" comes before "key-press-event", whose handlers (wx's and GtkWindow's own) hand the
  // key to the focused control.
  g_signal_connect_data(
      window, "event", G_CALLBACK(+[](GtkWidget*, GdkEvent* any, gpointer data) -> gboolean {
        if (any->type != GDK_KEY_PRESS) return FALSE;
        const GdkEventKey* event = &any->key;
        int key = 0;
        switch (event->keyval) {
          case GDK_KEY_Escape:
            key = WXK_ESCAPE;
            break;
          case GDK_KEY_Return:
          case GDK_KEY_ISO_Enter:
            key = WXK_RETURN;
            break;
          case GDK_KEY_KP_Enter:
            key = WXK_NUMPAD_ENTER;
            break;
          default:
            return FALSE;
        }
        return (*static_cast<Handler*>(data))(key) ? TRUE : FALSE;
      }),
      new Handler(std::move(onKey)),
      +[](gpointer data, GClosure*) { delete static_cast<Handler*>(data); }, GConnectFlags(0));
}

namespace {
void (*gKeepOnDisplayLoss)() = nullptr;
}  // namespace

void WhenDisplayLost(void (*keep)()) {
#ifdef GDK_WINDOWING_X11
  gKeepOnDisplayLoss = keep;
  static bool installed = false;
  GdkDisplay* display = gdk_display_get_default();
  if (installed || !display || !GDK_IS_X11_DISPLAY(display)) return;
  installed = true;
  // Replaces GDK's handler, which only ends the program. Xlib ends it when this returns, so it
  // ends it itself, as GDK did.
  XSetIOErrorHandler(+[](Display*) -> int {
    if (gKeepOnDisplayLoss) gKeepOnDisplayLoss();
    std::_Exit(1);
  });
#else
  (void)keep;
  (void)gKeepOnDisplayLoss;
#endif
}

// Standard output is the terminal's already.
void PrintToStartingConsole() {}

bool OpenDisplay() {
  // wx keeps GTK from setting the locale (it calls gtk_disable_setlocale before gtk_init), and
  // GTK then speaks English; the program sets it itself, numbers aside.
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  // The connection stays open and becomes GDK's default, which wx's GTK then takes over.
  // Closed here, it could be the X server's last client: the server resets, and a connection
  // wx made during the reset was refused (seen under load on Xvfb).
  return gdk_display_open(nullptr) != nullptr;
}

// GTK's default padding makes buttons, lists and edits taller than the rectangles dialog
// templates give them; the program's layout wants them to fit.
void InstallCompactStyle() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  static const char* css =
      "button { padding: 0px 4px; min-height: 0px; min-width: 0px; }\n"
      "combobox button, combobox box { padding-top: 0px; padding-bottom: 0px; min-height: 0px; }\n"
      "combobox arrow { min-height: 16px; min-width: 16px; }\n"
      "entry { padding-top: 0px; padding-bottom: 0px; min-height: 0px; }\n"
      "checkbutton, radiobutton { padding: 0px; margin: 0px; min-height: 0px; }\n"
      "checkbutton label, radiobutton label { padding: 0px; margin: 0px; min-height: 0px; }\n"
      "checkbutton check, radiobutton radio { min-width: 12px; min-height: 12px; "
      "margin: 0px 4px 0px 0px; padding: 0px; }\n";
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css, -1, nullptr);
  if (GdkScreen* screen = gdk_screen_get_default()) {
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  }
  g_object_unref(provider);
}

void FitLabel(wxStaticText& label, int width) {
  label.Wrap(width);
}

wxString GroupBoxCaption(const wxString& text) {
  return text;
}

void MeasureShownItemOnly(wxWindow* list) {
  GtkWidget* combo = list->GetHandle();
  if (!GTK_IS_COMBO_BOX(combo)) return;
  GtkWidget* view = gtk_bin_get_child(GTK_BIN(combo));
  if (view && GTK_IS_CELL_VIEW(view)) gtk_cell_view_set_fit_model(GTK_CELL_VIEW(view), FALSE);
}

// "MS Sans Serif" of the templates becomes a sans-serif of similar widths. A point larger:
// GTK's widgets need more room than the classic ones did. The family is named, not looked for
// among every family the system has, which takes longer than the window's first drawing needs:
// the package depends on it, and where it is missing fontconfig puts a sans-serif in its place.
wxFont TemplateFont(const DialogTemplate& dialog) {
  return wxFont(wxFontInfo(dialog.fontPoints + 1).FaceName("Liberation Sans"));
}

namespace {
void Relabel(GtkWidget* dialog, int response, const std::string& label) {
  GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response);
  if (!button) return;
  g_object_set(button, "use-stock", FALSE, nullptr);
  gtk_button_set_use_underline(GTK_BUTTON(button), TRUE);
  gtk_button_set_label(GTK_BUTTON(button), label.c_str());
}
}  // namespace

void UseOurFileDialogLabels(wxFileDialog& dialog, bool open) {
  GtkWidget* widget = dialog.GetHandle();
  if (!widget || !GTK_IS_DIALOG(widget)) return;
  // TRANSLATORS: a button of the file dialogs; the letter after _ is its access key.
  Relabel(widget, GTK_RESPONSE_CANCEL, _("_Zrušiť"));
  // TRANSLATORS: the button that opens or saves in the file dialogs; _ marks the access key.
  Relabel(widget, GTK_RESPONSE_ACCEPT, open ? _("_Otvoriť") : _("_Uložiť"));
}

void SetAccessibleName(wxWindow* widget, const std::string& name) {
  if (!widget || name.empty()) return;
  auto setName = [&name](GtkWidget* gtkWidget) {
    if (AtkObject* accessible = gtk_widget_get_accessible(gtkWidget)) {
      atk_object_set_name(accessible, name.c_str());
    }
  };
  GtkWidget* handle = widget->GetHandle();
  if (!handle) return;
  setName(handle);
  // A multi-line edit is a text view in a scrolled window; the reader lands on the view.
  if (GTK_IS_SCROLLED_WINDOW(handle)) {
    if (GtkWidget* view = gtk_bin_get_child(GTK_BIN(handle))) setName(view);
  }
}

void AddToDesktopRecentDocuments(const std::string& path) {
  // The name is the system's bytes, as the program keeps every path.
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  if (!uri) return;
  gtk_recent_manager_add_item(gtk_recent_manager_get_default(), uri);
  g_free(uri);
}

namespace {

gboolean NameTheJob(GSignalInvocationHint*, guint count, const GValue* values, gpointer name) {
  if (count > 0 && G_VALUE_HOLDS(&values[0], GTK_TYPE_PRINT_OPERATION)) {
    gtk_print_operation_set_job_name(GTK_PRINT_OPERATION(g_value_get_object(&values[0])),
                                     static_cast<const std::string*>(name)->c_str());
  }
  return TRUE;  // stay for the next dialog of this print
}

}  // namespace

// wx makes its print operation out of reach, inside its printer; GTK takes the job's name when
// the dialog's Print is pressed, so the name is set as the dialog is built, which every
// operation announces with "create-custom-widget".
bool PrintNamingTheJob(const std::string& jobName, const std::function<bool()>& print) {
  gpointer type = g_type_class_ref(GTK_TYPE_PRINT_OPERATION);
  const guint signal = g_signal_lookup("create-custom-widget", GTK_TYPE_PRINT_OPERATION);
  std::string name = jobName;
  const gulong hook = signal ? g_signal_add_emission_hook(signal, 0, NameTheJob, &name, nullptr) : 0;
  const bool printed = print();
  if (hook) g_signal_remove_emission_hook(signal, hook);
  g_type_class_unref(type);
  return printed;
}

void MatchFiltersOnNamesBytes(wxFileDialog& dialog, const std::vector<std::string>& patterns) {
  GtkWidget* widget = dialog.GetHandle();
  if (!widget || !GTK_IS_FILE_CHOOSER(widget)) return;
  GSList* filters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(widget));
  std::size_t index = 0;
  for (GSList* f = filters; f && index < patterns.size(); f = f->next, ++index) {
    gtk_file_filter_add_custom(
        GTK_FILE_FILTER(f->data), GTK_FILE_FILTER_FILENAME,
        +[](const GtkFileFilterInfo* info, gpointer data) -> gboolean {
          if (!info->filename) return FALSE;
          const std::string_view path = info->filename;
          const std::size_t slash = path.rfind('/');
          const std::string_view name =
              slash == std::string_view::npos ? path : path.substr(slash + 1);
          return MatchesFilterPattern(*static_cast<std::string*>(data), name) ? TRUE : FALSE;
        },
        new std::string(patterns[index]),
        +[](gpointer data) { delete static_cast<std::string*>(data); });
  }
  g_slist_free(filters);
}

void StartFileDialogIn(wxFileDialog& dialog, const std::string& folder) {
  GtkWidget* widget = dialog.GetHandle();
  if (folder.empty() || !widget || !GTK_IS_FILE_CHOOSER(widget)) return;
  gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(widget), folder.c_str());
}

std::string ChosenPath(wxFileDialog& dialog) {
  GtkWidget* widget = dialog.GetHandle();
  gchar* name = widget && GTK_IS_FILE_CHOOSER(widget)
                    ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(widget))
                    : nullptr;
  if (!name) return FromWx(dialog.GetPath());
  std::string path(name);
  g_free(name);
  return path;
}

}  // namespace tk::wx
