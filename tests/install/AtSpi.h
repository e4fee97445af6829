#pragma once
// Reads another program's windows the way a screen reader does: through the accessibility bus
// (AT-SPI). The test's process needs a session bus of its own (ctest runs it under
// dbus-run-session) and a display.

#include <atspi/atspi.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace a11y {

// One object of the accessibility tree; empty when nothing was found.
class Node {
 public:
  Node() = default;
  explicit Node(AtspiAccessible* adopted) : object_(adopted) {}
  Node(const Node& other);
  Node& operator=(Node other);
  ~Node();

  explicit operator bool() const { return object_ != nullptr; }
  std::string Name() const;
  std::string Role() const;  // "push button", "combo box", "text", "menu item" ...
  pid_t ProcessId() const;   // of an application object
  std::vector<Node> Children() const;
  bool Checked() const;
  std::string Text() const;                    // of a text field
  std::string SelectedItem() const;            // the item a drop-down list shows as chosen
  std::vector<std::string> ItemNames() const;  // children's names (a menu's entries)
  void Press() const;                          // the first action: a click on a button

  // The first object below this one, depth first, for which `match` holds.
  Node Find(const std::function<bool(const Node&)>& match) const;
  std::vector<Node> FindAll(const std::function<bool(const Node&)>& match) const;

 private:
  AtspiAccessible* object_ = nullptr;
};

// Pins this process and the programs it starts to the accessibility bus of its session bus,
// so that neither follows a stale bus address left on the display by an earlier run. Call it
// before starting the program.
void UseTheSessionsAccessibilityBus();

// The application object of the process, once it has shown up on the bus.
// Stops waiting at once when `gaveUp` says so (the program has ended).
Node WaitForApplication(pid_t pid, std::chrono::seconds timeout = std::chrono::seconds(30),
                        const std::function<bool()>& gaveUp = {});

// Asks `find` again and again until it gives something, the time is up or `gaveUp` says so.
Node WaitFor(const std::function<Node()>& find,
             std::chrono::seconds timeout = std::chrono::seconds(20),
             const std::function<bool()>& gaveUp = {});

// Matchers for Find.
std::function<bool(const Node&)> RoleAndName(std::string role, std::string name);

}  // namespace a11y
