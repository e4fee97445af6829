/*
 * Leads from a program dialog to the native widgets behind it and reports where they lie, what
 * they draw and what a screen reader calls them. Lookups by dialog go through Find, which asks
 * OnScreen again on each call, so a dialog that is not on screen gives null, wxID_NONE, nullopt or
 * false. The menu functions go on from wx to the GTK widgets, and ScreenRectOf turns those into
 * the screen coordinates that simulated clicks need.
 */
#include "Inspection.h"

#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include "toolkit/wx/DialogWindow.h"

namespace gui {
namespace {

std::optional<tk::Rect> ScreenRectOf(GtkWidget* widget) {
  // An entry of a closed popup is not mapped, so it ends here as nullopt; a test can therefore
  // wait for a place instead of asking whether the menu is open.
  if (!widget || !gtk_widget_get_mapped(widget)) return std::nullopt;
  GdkWindow* window = gtk_widget_get_window(widget);
  if (!window) return std::nullopt;
  int originX = 0;
  int originY = 0;
  gdk_window_get_origin(window, &originX, &originY);
  GtkAllocation allocation;
  gtk_widget_get_allocation(widget, &allocation);
  if (gtk_widget_get_has_window(widget)) {
    // A widget with its own window is allocated in its parent's coordinates.
    int x = 0;
    int y = 0;
    gdk_window_get_position(window, &x, &y);
    // Takes the window's own offset back out, since the allocation adds it again. With the parent
    // at (200, 100) and the widget at (10, 4) in it, the origin is (210, 104), becomes (200, 100)
    // here and ends as (210, 104).
    originX -= x;
    originY -= y;
  }
  return tk::Rect{originX + allocation.x, originY + allocation.y, allocation.width,
                  allocation.height};
}

}  // namespace

const tk::wx::DialogWindow* TestBackend::Find(const tk::Dialog& dialog) const {
  for (const tk::wx::DialogWindow* window : OnScreen().dialogs) {
    // Compares addresses, so two dialogs built alike are still told apart.
    if (&window->dialog() == &dialog) return window;
  }
  return nullptr;
}

wxTopLevelWindow* TestBackend::WindowOf(const tk::Dialog& dialog) const {
  const auto* window = Find(dialog);
  return window ? window->top() : nullptr;
}

wxWindow* TestBackend::ControlWindow(const tk::Dialog& dialog, int controlId) const {
  const auto* window = Find(dialog);
  return window ? window->WidgetAt(dialog.IndexOf(controlId)) : nullptr;
}

wxWindow* TestBackend::ControlWindowAt(const tk::Dialog& dialog, int index) const {
  const auto* window = Find(dialog);
  return window ? window->WidgetAt(index) : nullptr;
}

int TestBackend::MenuItemId(const tk::Dialog& dialog, int command) const {
  const auto* window = Find(dialog);
  return window ? window->MenuItemId(command) : wxID_NONE;
}

tk::Dialog* TestBackend::TopDialog() const {
  const auto dialogs = OnScreen().dialogs;
  return dialogs.empty() ? nullptr : &dialogs.back()->dialog();
}

std::optional<tk::Rect> TestBackend::MenuTitleOnScreen(const tk::Dialog& dialog,
                                                       int position) const {
  auto* frame = dynamic_cast<wxFrame*>(WindowOf(dialog));
  if (!frame || !frame->GetMenuBar()) return std::nullopt;
  GtkWidget* bar = frame->GetMenuBar()->GetHandle();
  GList* children = gtk_container_get_children(GTK_CONTAINER(bar));
  // Gives null for a position past the last title, which ScreenRectOf turns into nullopt. Only the
  // list is freed afterwards; the items belong to the menu bar.
  GtkWidget* item = static_cast<GtkWidget*>(g_list_nth_data(children, position));
  g_list_free(children);
  return ScreenRectOf(item);
}

std::optional<tk::Rect> TestBackend::MenuEntryOnScreen(const tk::Dialog& dialog,
                                                       int command) const {
  auto* frame = dynamic_cast<wxFrame*>(WindowOf(dialog));
  int wxId = MenuItemId(dialog, command);
  if (!frame || !frame->GetMenuBar() || wxId == wxID_NONE) return std::nullopt;
  wxMenuItem* entry = frame->GetMenuBar()->FindItem(wxId);
  return entry ? ScreenRectOf(entry->GetMenuItem()) : std::nullopt;
}

bool TestBackend::SaveScreenshot(const tk::Dialog& dialog, const std::string& path) const {
  wxTopLevelWindow* window = WindowOf(dialog);
  if (!window) return false;
  // The window draws itself into an image, menu bar included, as it draws on screen.
  GtkWidget* widget = window->GetHandle();
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  gtk_widget_draw(widget, cairo);
  cairo_destroy(cairo);
  // The result is kept before the surface is released, so both outcomes free it. A surface cairo
  // could not create also ends here as false.
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

std::string AccessibleNameOf(wxWindow* widget) {
  GtkWidget* handle = widget ? widget->GetHandle() : nullptr;
  if (!handle) return "";
  // A multi-line edit's handle is the scrolled window around its text view, so the name is read
  // one level down.
  if (GTK_IS_SCROLLED_WINDOW(handle) && gtk_bin_get_child(GTK_BIN(handle))) {
    handle = gtk_bin_get_child(GTK_BIN(handle));
  }
  AtkObject* accessible = gtk_widget_get_accessible(handle);
  const char* name = accessible ? atk_object_get_name(accessible) : nullptr;
  return name ? name : "";
}

}  // namespace gui
