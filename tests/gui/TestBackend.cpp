/*
 * Looks through the wx windows to the GTK widgets beneath them, so that tests can ask what is
 * really on screen and where to click. A dialog object is matched to its native window through
 * OnScreen(), the window gives its GTK handle, and GTK then answers for state, text or position.
 * The print dialog is found by its GTK type name among the toplevel windows instead. Nothing is
 * cached: lookups start afresh on each call and report an absent or unmapped widget as null, an
 * empty value or false, so a wait can poll them before a window exists.
 */
#include "TestBackend.h"

#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "toolkit/wx/DialogWindow.h"

namespace gui {
namespace {

// Gives a widget's rectangle in screen coordinates, or nothing while it is unmapped or has no GDK
// window. A widget without a window of its own draws in its parent's, and its allocation is
// relative to that window, so origin plus allocation is the answer.
std::optional<tk::Rect> ScreenRectOf(GtkWidget* widget) {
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
    // Without this the offset would count twice. With the parent at (100, 50) and the child's
    // window at (10, 20) inside it, the origin is (110, 70); taking off (10, 20) and adding the
    // allocation's (10, 20) gives (110, 70) again.
    gdk_window_get_position(window, &x, &y);
    originX -= x;
    originY -= y;
  }
  return tk::Rect{originX + allocation.x, originY + allocation.y, allocation.width,
                  allocation.height};
}

GtkWidget* HandleOf(wxWindow* window) {
  return window ? window->GetHandle() : nullptr;
}

// Positions count from zero among the bar's children. A position past the end gives null, as does
// a window that is no frame or has no menu bar. Freeing the list frees only its links; the item
// stays owned by the bar.
GtkWidget* MenuTitle(wxWindow* window, int position) {
  auto* frame = dynamic_cast<wxFrame*>(window);
  if (!frame || !frame->GetMenuBar()) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(frame->GetMenuBar()->GetHandle()));
  auto* item = static_cast<GtkWidget*>(g_list_nth_data(children, position));
  g_list_free(children);
  return item;
}

// The positions that lead from `menu` down to the command's entry.
bool PathTo(const tk::Menu& menu, int command, std::vector<int>& path) {
  // A depth-first search. Each position is pushed before the popup below it is searched and popped
  // again if nothing was found, so a failed search leaves `path` as it came. A command that is
  // entry 2 of the popup at position 1 gives {1, 2}.
  for (int i = 0; i < menu.Count(); ++i) {
    const tk::Menu::Item& item = menu.At(i);
    path.push_back(i);
    if (item.kind == tk::MenuItemTemplate::Kind::Command && item.command == command) return true;
    if (item.popup && PathTo(*item.popup, command, path)) return true;
    path.pop_back();
  }
  return false;
}

// A command's entry in the window's native bar, or null. The bar mirrors the dialog's menu
// position for position, except that only popups reach the bar itself; the menu only ever
// grows, so while a rebuild is pending a new command's path runs past the end.
wxMenuItem* MenuEntry(wxWindow* window, const tk::Dialog& dialog, int command) {
  auto* frame = dynamic_cast<wxFrame*>(window);
  wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
  const tk::MenuPtr& model = dialog.MenuBar();
  std::vector<int> path;
  // A path of one step is a command placed directly in the top level of the model, which has no
  // entry in the native bar.
  if (!bar || !model || !PathTo(*model, command, path) || path.size() < 2) return nullptr;
  int title = 0;
  // Turns the model's position into the bar's by counting the popups before it. With a popup, a
  // plain command and a popup, the path's first step 2 becomes title 1.
  for (int i = 0; i < path[0]; ++i) title += model->At(i).popup ? 1 : 0;
  wxMenu* menu = title < static_cast<int>(bar->GetMenuCount()) ? bar->GetMenu(title) : nullptr;
  wxMenuItem* entry = nullptr;
  for (std::size_t depth = 1; depth < path.size(); ++depth) {
    // Here a path that runs ahead of a pending rebuild ends as null, before FindItemByPosition()
    // is asked for a position that is not there yet.
    if (!menu || path[depth] >= static_cast<int>(menu->GetMenuItemCount())) return nullptr;
    entry = menu->FindItemByPosition(path[depth]);
    // This is null for a plain entry, so a path that wants to go deeper than the native menu does
    // ends at the check above in the next round.
    menu = entry->GetSubMenu();
  }
  // If the native menu has a submenu or a separator at the position, it is not the command's
  // entry.
  return entry && !entry->IsSubMenu() && !entry->IsSeparator() ? entry : nullptr;
}

// The file chooser of the file dialog on screen, or null.
GtkFileChooser* Chooser(wxWindow* fileDialog) {
  GtkWidget* widget = HandleOf(fileDialog);
  return widget && GTK_IS_FILE_CHOOSER(widget) ? GTK_FILE_CHOOSER(widget) : nullptr;
}

// Takes over a string that GLib allocated and frees it after copying. Pass only text the caller
// owns; a null becomes an empty string.
std::string Owned(gchar* text) {
  std::string result = text ? text : "";
  g_free(text);
  return result;
}

// Finds a button by the response it sends and not by its label, so the language of the dialog
// doesn't matter. A dialog that has no button for the response gives null, which callers have to
// expect.
GtkWidget* Button(wxWindow* commonDialog, Answer answer) {
  GtkWidget* widget = HandleOf(commonDialog);
  if (!widget || !GTK_IS_DIALOG(widget)) return nullptr;
  int response = GTK_RESPONSE_OK;
  switch (answer) {
    case Answer::Ok:
      response = GTK_RESPONSE_OK;
      break;
    case Answer::Yes:
      response = GTK_RESPONSE_YES;
      break;
    case Answer::No:
      response = GTK_RESPONSE_NO;
      break;
    case Answer::Cancel:
      response = GTK_RESPONSE_CANCEL;
      break;
    case Answer::Accept:
      response = GTK_RESPONSE_ACCEPT;
      break;
  }
  return gtk_dialog_get_widget_for_response(GTK_DIALOG(widget), response);
}

}  // namespace

// Reads the look from the live GTK dialog rather than from the flags it was asked for with. A
// window that is not a GTK message dialog gives nothing.
std::optional<MessageBoxLook> LookOf(wxWindow* messageBox) {
  GtkWidget* widget = HandleOf(messageBox);
  if (!widget || !GTK_IS_MESSAGE_DIALOG(widget)) return std::nullopt;
  GtkMessageType type = GTK_MESSAGE_OTHER;
  g_object_get(widget, "message-type", &type, nullptr);
  MessageBoxLook look;
  switch (type) {
    case GTK_MESSAGE_ERROR:
      look.icon = tk::MessageIcon::Error;
      break;
    case GTK_MESSAGE_WARNING:
      look.icon = tk::MessageIcon::Warning;
      break;
    case GTK_MESSAGE_QUESTION:
      look.icon = tk::MessageIcon::Question;
      break;
    // Every other GTK type, the information one included, is reported as no icon.
    default:
      look.icon = tk::MessageIcon::None;
      break;
  }
  GtkWindow* window = GTK_WINDOW(widget);
  look.dialogHint = gtk_window_get_type_hint(window) == GDK_WINDOW_TYPE_HINT_DIALOG;
  look.resizable = gtk_window_get_resizable(window);
  look.transient = gtk_window_get_transient_for(window) != nullptr;
  return look;
}

// Compares addresses, so two dialogs of the same class are told apart. A dialog that is not on
// screen gives null, and the lookups built on this pass that on.
const tk::wx::DialogWindow* TestBackend::Find(const tk::Dialog& dialog) const {
  for (const tk::wx::DialogWindow* window : OnScreen().dialogs) {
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

// Takes the last entry of the list as the top one. The list is copied first, so the emptiness
// check and the access see the same state.
tk::Dialog* TestBackend::TopDialog() const {
  const auto dialogs = OnScreen().dialogs;
  return dialogs.empty() ? nullptr : &dialogs.back()->dialog();
}

std::optional<tk::Rect> TestBackend::MenuTitleOnScreen(const tk::Dialog& dialog,
                                                       int position) const {
  return ScreenRectOf(MenuTitle(WindowOf(dialog), position));
}

// The popup sits in a toplevel window of its own, so being mapped is not enough: that window must
// also be viewable, or a click could come before the menu is there.
bool TestBackend::IsMenuOpen(const tk::Dialog& dialog, int position) const {
  GtkWidget* title = MenuTitle(WindowOf(dialog), position);
  GtkWidget* popup = title ? gtk_menu_item_get_submenu(GTK_MENU_ITEM(title)) : nullptr;
  if (!popup || !gtk_widget_get_mapped(popup)) return false;
  GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(popup));
  return window && gdk_window_is_viewable(window);
}

// Asks the menu that holds the entry which item it has selected. The entry must be mapped too,
// since a menu may remember a selection while it is closed.
bool TestBackend::IsMenuEntryHighlighted(const tk::Dialog& dialog, int command) const {
  wxMenuItem* entry = MenuEntry(WindowOf(dialog), dialog, command);
  GtkWidget* item = entry ? entry->GetMenuItem() : nullptr;
  GtkWidget* shell = item ? gtk_widget_get_parent(item) : nullptr;
  return shell && GTK_IS_MENU_SHELL(shell) && gtk_widget_get_mapped(item) &&
         gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(shell)) == item;
}

wxWindow* TestBackend::FileDialogWindow() const {
  return OnScreen().fileDialog;
}

wxWindow* TestBackend::MessageBoxWindow() const {
  return OnScreen().messageBox;
}

// GTK returns a newly allocated string here, and Owned() frees it; the same holds for the name
// below.
std::string TestBackend::FileDialogFolder() const {
  GtkFileChooser* chooser = Chooser(FileDialogWindow());
  return chooser ? Owned(gtk_file_chooser_get_current_folder(chooser)) : "";
}

std::string TestBackend::FileDialogName() const {
  GtkFileChooser* chooser = Chooser(FileDialogWindow());
  return chooser ? Owned(gtk_file_chooser_get_current_name(chooser)) : "";
}

// Reads whichever entry has the focus, so it follows the keys even when GTK puts them into a
// different entry than the name field. Focus on anything but an entry gives an empty string.
std::string TestBackend::FileDialogTypedText() const {
  GtkWidget* widget = HandleOf(FileDialogWindow());
  GtkWidget* focus = widget ? gtk_window_get_focus(GTK_WINDOW(widget)) : nullptr;
  return focus && GTK_IS_ENTRY(focus) ? gtk_entry_get_text(GTK_ENTRY(focus)) : "";
}

// The underscore marks the access key when the button uses it that way: "_Save" comes back as
// "Save". Otherwise underscores belong to the text and stay.
std::optional<std::string> ButtonLabel(wxWindow* commonDialog, Answer answer) {
  GtkWidget* button = Button(commonDialog, answer);
  if (!button || !GTK_IS_BUTTON(button)) return std::nullopt;
  const gchar* label = gtk_button_get_label(GTK_BUTTON(button));
  std::string text = label ? label : "";
  if (gtk_button_get_use_underline(GTK_BUTTON(button))) std::erase(text, '_');
  return text;
}

std::optional<tk::Rect> ButtonOnScreen(wxWindow* commonDialog, Answer answer) {
  return ScreenRectOf(Button(commonDialog, answer));
}

namespace {
// Walks the widget tree from the top and collects non-empty label texts and column titles in the
// order met. Titles are read from the columns themselves, so they are found even where a header
// shows no label.
void CollectTexts(GtkWidget* widget, std::vector<std::string>& texts) {
  if (GTK_IS_LABEL(widget)) {
    std::string text = gtk_label_get_text(GTK_LABEL(widget));
    if (!text.empty()) texts.push_back(text);
  }
  if (GTK_IS_TREE_VIEW(widget)) {
    GList* columns = gtk_tree_view_get_columns(GTK_TREE_VIEW(widget));
    for (GList* c = columns; c; c = c->next) {
      const gchar* title = gtk_tree_view_column_get_title(GTK_TREE_VIEW_COLUMN(c->data));
      if (title && *title) texts.push_back(title);
    }
    g_list_free(columns);
  }
  if (GTK_IS_CONTAINER(widget)) {
    // This visits internal children as well, which gtk_container_foreach() would leave out. The
    // callback must be a plain C function, so the lambda captures nothing and gets the vector
    // through `data`.
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer data) {
          CollectTexts(child, *static_cast<std::vector<std::string>*>(data));
        },
        &texts);
  }
}
}  // namespace

std::vector<std::string> TextsIn(wxWindow* commonDialog) {
  std::vector<std::string> texts;
  if (GtkWidget* widget = HandleOf(commonDialog)) CollectTexts(widget, texts);
  return texts;
}

// Sends the response GTK uses when a dialog is closed by its window frame, so the dialog ends by
// its own handling without any button.
void Dismiss(wxWindow* commonDialog) {
  GtkWidget* widget = HandleOf(commonDialog);
  if (widget && GTK_IS_DIALOG(widget)) {
    gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_DELETE_EVENT);
  }
}

// Viewable means that the window and all its ancestors are mapped, which is stricter than the
// widget's own mapped flag.
bool IsOnScreen(wxWindow* window) {
  GtkWidget* widget = HandleOf(window);
  if (!widget || !gtk_widget_get_mapped(widget)) return false;
  GdkWindow* gdk = gtk_widget_get_window(widget);
  return gdk && gdk_window_is_viewable(gdk);
}

bool HasKeyboard(wxWindow* window) {
  GtkWidget* widget = HandleOf(window);
  if (!widget || !GTK_IS_WINDOW(widget)) return false;
  // Without a window manager the focus may stay with the parent; GTK then gives the keys to
  // the modal window that holds the grab.
  GtkWindow* top = GTK_WINDOW(widget);
  // The second test compares with the window itself, so a grab held by some widget inside it
  // doesn't count.
  return gtk_window_is_active(top) ||
         gtk_window_group_get_current_grab(gtk_window_get_group(top)) == widget;
}

bool IsUnderPointer(wxWindow* window) {
  GtkWidget* widget = HandleOf(window);
  GdkWindow* gdk = widget ? gtk_widget_get_window(widget) : nullptr;
  if (!gdk) return false;
  // Asks the display where the pointer is now: that decides where keys go.
  GdkDevice* pointer =
      gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(gdk)));
  int x = 0;
  int y = 0;
  // The position is relative to the widget's GDK window, and may be negative or beyond its size
  // when the pointer is elsewhere.
  gdk_window_get_device_position(gdk, pointer, &x, &y, nullptr);
  GtkAllocation area;
  gtk_widget_get_allocation(widget, &area);
  // A widget with its own window starts at that window's (0, 0); one without starts at its
  // allocation. The right and bottom edges are outside: x 10 with width 50 covers 10 to 59.
  if (gtk_widget_get_has_window(widget)) area.x = area.y = 0;
  return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

bool IsListOpen(wxWindow* list) {
  GtkWidget* widget = HandleOf(list);
  if (!widget || !GTK_IS_COMBO_BOX(widget)) return false;
  // GTK writes a whole gboolean through this pointer, which is wider than a C++ bool, so the
  // variable must have exactly this type.
  gboolean shown = FALSE;
  g_object_get(widget, "popup-shown", &shown, nullptr);
  return shown;
}

// Counts how often a widget is drawn from now on. The signal keeps a pointer to this object, so it
// must stay at its address for as long as it is connected. For a window without a handle nothing
// is connected and the count stays as it began.
DrawCounter::DrawCounter(wxWindow* window) : window_(window), widget_(HandleOf(window)) {
  if (!widget_) return;
  // GTK may destroy the widget before the counter goes. The weak pointer then sets `widget_` to
  // null, and the destructor knows that there is nothing left to disconnect.
  g_object_add_weak_pointer(G_OBJECT(widget_), &widget_);
  handler_ = g_signal_connect_after(widget_, "draw", G_CALLBACK(&DrawCounter::OnDraw), this);
  // Asks for one draw after connecting, so that the count can rise even when nothing else in the
  // widget changes.
  gtk_widget_queue_draw(static_cast<GtkWidget*>(widget_));
}

DrawCounter::~DrawCounter() {
  if (!widget_) return;
  // Both have to be undone while the widget lives, or it would later call into, or write a null
  // to, an object that is gone.
  g_signal_handler_disconnect(widget_, handler_);
  g_object_remove_weak_pointer(G_OBJECT(widget_), &widget_);
}

// The first two arguments are the widget and the cairo context, neither of which is needed. FALSE
// lets the drawing go on to other handlers.
int DrawCounter::OnDraw(void*, void*, DrawCounter* self) {
  ++self->draws_;
  return FALSE;
}

// Gives nothing both when the command has no native entry and when its menu is closed, because an
// unmapped item has no rectangle.
std::optional<tk::Rect> TestBackend::MenuEntryOnScreen(const tk::Dialog& dialog,
                                                       int command) const {
  wxMenuItem* entry = MenuEntry(WindowOf(dialog), dialog, command);
  return entry ? ScreenRectOf(entry->GetMenuItem()) : std::nullopt;
}

bool TestBackend::SaveScreenshot(const tk::Dialog& dialog, const std::string& path) const {
  // The qualifier is needed: inside the class the plain name would find this method and not the
  // function that takes a window.
  return gui::SaveScreenshot(WindowOf(dialog), path);
}

namespace {
// The window draws itself into an image, menu bar included, as it draws on screen.
bool DrawToPng(GtkWidget* widget, const std::string& path) {
  // The image has the widget's allocated size, and nothing covering the window on screen gets into
  // it. A null widget or a file that can't be written gives false.
  if (!widget) return false;
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  gtk_widget_draw(widget, cairo);
  cairo_destroy(cairo);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}
}  // namespace

bool SaveScreenshot(wxWindow* window, const std::string& path) {
  return DrawToPng(HandleOf(window), path);
}

namespace {

// Returns the first mapped toplevel whose type name is exactly this; a subclass with another name
// doesn't match. Unmapped windows are passed over, as GTK may keep a hidden one in its list.
GtkWidget* Toplevel(std::string_view typeName) {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* w = windows; w && !found; w = w->next) {
    auto* widget = static_cast<GtkWidget*>(w->data);
    if (std::string_view(G_OBJECT_TYPE_NAME(widget)) == typeName && gtk_widget_get_mapped(widget)) {
      found = widget;
    }
  }
  g_list_free(windows);
  return found;
}

GtkWidget* PrintDialog() {
  return Toplevel("GtkPrintUnixDialog");
}

// The walk starts with the widget itself, so it also counts as inside when it is of that type.
bool Inside(GtkWidget* widget, std::string_view typeName) {
  for (GtkWidget* w = widget; w; w = gtk_widget_get_parent(w)) {
    if (std::string_view(G_OBJECT_TYPE_NAME(w)) == typeName) return true;
  }
  return false;
}

// Has the form of a GTK callback so that it can pass itself on to the children. `found` points to
// a pointer that must start as null; once it is set, the calls still to come return at once, so
// the first match wins.
void FindFileField(GtkWidget* widget, gpointer found) {
  auto** entry = static_cast<GtkWidget**>(found);
  if (*entry) return;
  // Toggle buttons are buttons to GTK as well and are ruled out, so that only the plain button
  // inside the option widget is taken.
  if (GTK_IS_BUTTON(widget) && !GTK_IS_TOGGLE_BUTTON(widget) && gtk_widget_get_mapped(widget) &&
      Inside(widget, "GtkPrinterOptionWidget")) {
    *entry = widget;
    return;
  }
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), FindFileField, found);
}

// The same search as FindFileField(), for the first mapped tree view.
void FindTreeView(GtkWidget* widget, gpointer found) {
  auto** tree = static_cast<GtkWidget**>(found);
  if (*tree) return;
  if (GTK_IS_TREE_VIEW(widget) && gtk_widget_get_mapped(widget)) {
    *tree = widget;
    return;
  }
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), FindTreeView, found);
}

// Returns the button that stands for the file, not a text entry; callers read its label or click
// it.
GtkWidget* PrintDialogFileEntry() {
  GtkWidget* dialog = PrintDialog();
  GtkWidget* entry = nullptr;
  if (dialog) gtk_container_forall(GTK_CONTAINER(dialog), FindFileField, &entry);
  return entry;
}

}  // namespace

bool IsPrintDialogOpen() {
  GtkWidget* dialog = PrintDialog();
  GdkWindow* gdk = dialog ? gtk_widget_get_window(dialog) : nullptr;
  return gdk && gdk_window_is_viewable(gdk);
}

// Any one of the three is enough. A modal dialog counts even if GTK doesn't see it as active, as
// can happen without a window manager.
bool PrintDialogHasKeyboard() {
  GtkWidget* dialog = PrintDialog();
  return dialog && (gtk_window_is_active(GTK_WINDOW(dialog)) ||
                    gtk_window_has_toplevel_focus(GTK_WINDOW(dialog)) ||
                    gtk_window_get_modal(GTK_WINDOW(dialog)));
}

std::optional<tk::Rect> PrintDialogButtonOnScreen(Answer answer) {
  GtkWidget* dialog = PrintDialog();
  if (!dialog) return std::nullopt;
  // Only Cancel is told apart; each of the other answers finds the button for the OK response.
  const int response = answer == Answer::Cancel ? GTK_RESPONSE_CANCEL : GTK_RESPONSE_OK;
  return ScreenRectOf(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response));
}

bool PrintDialogCanPrint() {
  GtkWidget* dialog = PrintDialog();
  GtkWidget* print =
      dialog ? gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK) : nullptr;
  // Sensitive takes the parents into account too, so a button inside a disabled container counts
  // as disabled.
  return print && gtk_widget_is_sensitive(print) && gtk_widget_get_mapped(print);
}

std::optional<tk::Rect> PrintDialogFileFieldOnScreen() {
  return ScreenRectOf(PrintDialogFileEntry());
}

// Looks for the printer by its text in the model, then works out where that row lies on screen.
// Only the top level of the model is searched, and the name must match exactly.
std::optional<tk::Rect> PrintDialogPrinterOnScreen(const std::string& printer) {
  GtkWidget* dialog = PrintDialog();
  GtkWidget* widget = nullptr;
  if (dialog) gtk_container_forall(GTK_CONTAINER(dialog), FindTreeView, &widget);
  if (!widget) return std::nullopt;
  GtkTreeView* tree = GTK_TREE_VIEW(widget);
  GtkTreeModel* model = gtk_tree_view_get_model(tree);
  const std::optional<tk::Rect> list = ScreenRectOf(widget);
  if (!model || !list) return std::nullopt;
  GtkTreeIter row;
  for (bool more = gtk_tree_model_get_iter_first(model, &row); more;
       more = gtk_tree_model_iter_next(model, &row)) {
    bool named = false;
    for (int column = 0; column < gtk_tree_model_get_n_columns(model) && !named; ++column) {
      // The name's column is not assumed: each text column is compared until one matches. Reading
      // a column of another type into a string pointer would be wrong, so those are skipped.
      if (gtk_tree_model_get_column_type(model, column) != G_TYPE_STRING) continue;
      gchar* text = nullptr;
      // The text is a copy that has to be freed for each cell, matching or not. The -1 ends the
      // argument list.
      gtk_tree_model_get(model, &row, column, &text, -1);
      named = text && printer == text;
      g_free(text);
    }
    if (!named) continue;
    GtkTreePath* path = gtk_tree_model_get_path(model, &row);
    GdkRectangle cell;
    gtk_tree_view_get_background_area(tree, path, nullptr, &cell);
    gtk_tree_path_free(path);
    int x = 0, y = 0;
    // The cell is measured in the window that holds the rows, which begins below the column
    // headers. With headers 25 high, a cell at y 24 is at 49 in the widget, and in a list at
    // screen y 100 it is at 149.
    gtk_tree_view_convert_bin_window_to_widget_coords(tree, cell.x, cell.y, &x, &y);
    return tk::Rect{list->x + x, list->y + y, std::min(cell.width, list->width), cell.height};
  }
  return std::nullopt;
}

// The label belongs to the button, so it is copied into the result. No dialog, no such button and
// no label all give an empty string.
std::string PrintDialogFileField() {
  GtkWidget* button = PrintDialogFileEntry();
  const gchar* label = button ? gtk_button_get_label(GTK_BUTTON(button)) : nullptr;
  return label ? label : "";
}

// A focused widget is required as well, because text typed before there is one would be lost.
bool IsPrintFileChooserReady() {
  GtkWidget* chooser = Toplevel("GtkFileChooserDialog");
  GdkWindow* gdk = chooser ? gtk_widget_get_window(chooser) : nullptr;
  return gdk && gdk_window_is_viewable(gdk) && gtk_window_get_focus(GTK_WINDOW(chooser));
}

std::string PrintFileChooserTypedText() {
  GtkWidget* chooser = Toplevel("GtkFileChooserDialog");
  GtkWidget* focus = chooser ? gtk_window_get_focus(GTK_WINDOW(chooser)) : nullptr;
  return focus && GTK_IS_ENTRY(focus) ? gtk_entry_get_text(GTK_ENTRY(focus)) : "";
}

bool SavePrintDialogScreenshot(const std::string& path) {
  return DrawToPng(PrintDialog(), path);
}

std::string AccessibleNameOf(wxWindow* widget) {
  GtkWidget* handle = widget ? widget->GetHandle() : nullptr;
  if (!handle) return "";
  // A scrolling control's handle is the scrolled window around it, so the name is read from the
  // child inside. Without a child the handle itself is asked.
  if (GTK_IS_SCROLLED_WINDOW(handle) && gtk_bin_get_child(GTK_BIN(handle))) {
    handle = gtk_bin_get_child(GTK_BIN(handle));
  }
  AtkObject* accessible = gtk_widget_get_accessible(handle);
  const char* name = accessible ? atk_object_get_name(accessible) : nullptr;
  return name ? name : "";
}

}  // namespace gui
