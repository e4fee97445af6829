#pragma once
// The native menu bar of a frame, kept in step with the dialog's menu model. Choosing an entry
// hands its command to `onCommand`.

#include <functional>
#include <map>
#include <memory>

#include "toolkit/Dialog.h"

class wxCommandEvent;
class wxFrame;
class wxMenu;

namespace tk::wx {

class MenuMirror {
 public:
  MenuMirror(wxFrame& frame, Dialog& dialog, std::function<void(int command)> onCommand);
  ~MenuMirror();
  MenuMirror(const MenuMirror&) = delete;
  MenuMirror& operator=(const MenuMirror&) = delete;

 private:
  // The wx id of a command's entry (wxID_NONE when the bar has none).
  int WxIdOf(int command) const;
  void Build();
  wxMenu* BuildMenu(const Menu& menu);
  void Sync();
  void OnMenu(wxCommandEvent& event);

  wxFrame& frame_;
  Dialog& dialog_;
  std::function<void(int)> onCommand_;
  std::map<int, int> commands_;  // wx id -> command
  bool rebuildPending_ = false;
  unsigned builtRevision_ = 0;  // of the menu's structure when the bar was built
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tk::wx
