/*
 * Wraps libatspi objects in Node, which holds one reference for its lifetime, and searches the
 * accessibility tree by asking the bus anew on each call. Errors are not reported: a failed query
 * gives an empty string, an empty list or an empty Node, and WaitFor turns that into polling.
 * UseTheSessionsAccessibilityBus has to run before WaitForApplication, which starts the library
 * and yields the Node that searches begin from.
 */
#include "AtSpi.h"

#include <gio/gio.h>
#include <glib-object.h>

#include <thread>
#include <utility>

namespace a11y {
namespace {

// Takes over a string the caller must free and copies it. Null becomes an empty text, and g_free
// accepts null.
std::string Take(gchar* text) {
  std::string result = text ? text : "";
  g_free(text);
  return result;
}

void Initialize() {
  // A static local is initialized once, so repeated calls do not start the library again.
  static const bool initialized = (atspi_init(), true);
  (void)initialized;
}

}  // namespace

void UseTheSessionsAccessibilityBus() {
  GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!session) return;
  // Waits at most 10 seconds for the address. On failure the environment stays as it was.
  GVariant* reply = g_dbus_connection_call_sync(
      session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", nullptr,
      G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, nullptr);
  if (reply) {
    const gchar* address = nullptr;
    // "&s" borrows the string from the reply, so the reply may be released only after g_setenv has
    // copied it. TRUE replaces an inherited address.
    g_variant_get(reply, "(&s)", &address);
    if (address && *address) g_setenv("AT_SPI_BUS_ADDRESS", address, TRUE);
    g_variant_unref(reply);
  }
  g_object_unref(session);
}

// The pointer constructor adopts a reference without adding one, but a copy needs its own, since
// both destructors release.
Node::Node(const Node& other) : object_(other.object_) {
  if (object_) g_object_ref(object_);
}

// The argument is already a copy. After the swap it carries the old object away and releases it,
// which also makes self-assignment work.
Node& Node::operator=(Node other) {
  std::swap(object_, other.object_);
  return *this;
}

Node::~Node() {
  if (object_) g_object_unref(object_);
}

std::string Node::Name() const {
  return object_ ? Take(atspi_accessible_get_name(object_, nullptr)) : "";
}

pid_t Node::ProcessId() const {
  return object_ ? static_cast<pid_t>(atspi_accessible_get_process_id(object_, nullptr)) : -1;
}

std::string Node::Role() const {
  return object_ ? Take(atspi_accessible_get_role_name(object_, nullptr)) : "";
}

std::vector<Node> Node::Children() const {
  std::vector<Node> children;
  if (!object_) return children;
  const int count = atspi_accessible_get_child_count(object_, nullptr);
  // A failed count is negative and gives no rounds. A child that vanished since the count comes
  // back null and is skipped.
  for (int i = 0; i < count; ++i) {
    if (AtspiAccessible* child = atspi_accessible_get_child_at_index(object_, i, nullptr)) {
      children.emplace_back(child);
    }
  }
  return children;
}

bool Node::Checked() const {
  if (!object_) return false;
  AtspiStateSet* states = atspi_accessible_get_state_set(object_);
  const bool checked = atspi_state_set_contains(states, ATSPI_STATE_CHECKED);
  g_object_unref(states);
  return checked;
}

std::string Node::Text() const {
  AtspiText* text = object_ ? atspi_accessible_get_text_iface(object_) : nullptr;
  if (!text) return "";
  // From 0 to -1 means the whole text.
  std::string result = Take(atspi_text_get_text(text, 0, -1, nullptr));
  g_object_unref(text);
  return result;
}

std::string Node::SelectedItem() const {
  AtspiSelection* selection = object_ ? atspi_accessible_get_selection_iface(object_) : nullptr;
  if (!selection) return "";
  // The Node adopts the selected child. With nothing selected it is empty, and so is the name.
  Node item(atspi_selection_get_selected_child(selection, 0, nullptr));
  g_object_unref(selection);
  return item.Name();
}

std::vector<std::string> Node::ItemNames() const {
  std::vector<std::string> names;
  for (const Node& child : Children()) names.push_back(child.Name());
  return names;
}

void Node::Press() const {
  AtspiAction* action = object_ ? atspi_accessible_get_action_iface(object_) : nullptr;
  if (!action) return;
  atspi_action_do_action(action, 0, nullptr);
  g_object_unref(action);
}

Node Node::Find(const std::function<bool(const Node&)>& match) const {
  for (const Node& child : Children()) {
    // A child is tested before anything below it, and the starting object itself is never tested.
    if (match(child)) return child;
    if (Node found = child.Find(match)) return found;
  }
  return Node();
}

std::vector<Node> Node::FindAll(const std::function<bool(const Node&)>& match) const {
  std::vector<Node> found;
  for (const Node& child : Children()) {
    if (match(child)) found.push_back(child);
    // Searches below matching children too, so nested matches are all found, parents first.
    for (Node& below : child.FindAll(match)) found.push_back(std::move(below));
  }
  return found;
}

Node WaitForApplication(pid_t pid, std::chrono::seconds timeout,
                        const std::function<bool()>& gaveUp) {
  Initialize();
  return WaitFor(
      [pid] {
        // Fetches the desktop again on each attempt, because the application may register only
        // after waiting has begun.
        Node desktop(atspi_get_desktop(0));
        for (const Node& app : desktop.Children()) {
          if (app.ProcessId() == pid) return app;
        }
        return Node();
      },
      timeout, gaveUp);
}

Node WaitFor(const std::function<Node()>& find, std::chrono::seconds timeout,
             const std::function<bool()>& gaveUp) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (true) {
    // Searches before checking either stop condition, so even a zero timeout gets one attempt. The
    // steady clock keeps changes of the system time from affecting the wait.
    if (Node found = find()) return found;
    if (gaveUp && gaveUp()) return Node();
    if (std::chrono::steady_clock::now() >= until) return Node();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

std::function<bool(const Node&)> RoleAndName(std::string role, std::string name) {
  // The matcher owns both strings and can outlive the call. The name is requested only when the
  // role matches, which saves a query.
  return [role = std::move(role), name = std::move(name)](const Node& node) {
    return node.Role() == role && node.Name() == name;
  };
}

}  // namespace a11y
