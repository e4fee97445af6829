#pragma once
// A headless backend that answers whatever the program asks, at random, as a restless user
// would: message boxes, open dialogs with good and damaged files, save dialogs, and every
// secondary dialog. It keeps what it met during the current action, so the checks after the
// action know what to expect.

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "classes/ui/ClassEditorTemplate.h"
#include "dialogs/EntryDialogTemplates.h"
#include "races/ui/RaceEditorTemplate.h"
#include "resources/ResourceIds.h"
#include "support/TestFiles.h"
#include "toolkit/Dialog.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace quelmar::apptest {

// What an answer of a file dialog leads to.
enum class Offered {
  Good,      // a whole file of that kind; a save there works
  Damaged,   // must be refused and leave everything as it was
  Missing,   // no file at all; the open dialog tells and asks again
  NotAFile,  // a folder, a FIFO or a device where a file was asked for; refused and told
  Mutant,    // a good file with a few bytes changed: taken whole or refused and told
};

struct FileChoice {
  std::string path;
  Offered kind;
};

struct FileDialogMet {
  int owner;  // the dialog that asked
  tk::FileDialogRequest request;
  std::optional<FileChoice> answer;  // none: cancelled
};

class SoakBackend : public tk::headless::HeadlessBackend {
 public:
  explicit SoakBackend(std::mt19937& random) : random_(random) {}

  // Offered to the open dialogs, by default extension.
  std::map<std::string, std::vector<FileChoice>> openable;
  // Save dialogs answer with a few reused names in here, or with a path that cannot be written.
  std::filesystem::path saveFolder;
  std::filesystem::path unwritable;

  // Met during the current action.
  std::vector<tk::MessageBoxRequest> messages;
  std::vector<FileDialogMet> files;
  std::vector<int> dialogs;
  void StartAction() {
    messages.clear();
    files.clear();
    dialogs.clear();
  }

  int RunModal(tk::Dialog& dialog) override {
    const int id = dialog.Template().id;
    if (id != ids::main::Dialog) {
      dialogs.push_back(id);
      OnDialog(id, [this, id](tk::headless::Driver& d) { Act(id, d); });
    }
    open_.push_back(id);
    struct Closed {
      std::vector<int>& open;
      ~Closed() { open.pop_back(); }
    } closed{open_};
    return HeadlessBackend::RunModal(dialog);
  }

  int ShowMessageBox(const tk::MessageBoxRequest& request) override {
    messages.push_back(request);
    if (request.buttons == tk::MessageButtons::YesNo) return Chance(0.5) ? tk::kIdYes : tk::kIdNo;
    if (request.buttons == tk::MessageButtons::YesNoCancel) {
      const int answers[] = {tk::kIdYes, tk::kIdNo, tk::kIdCancel};
      return answers[Below(3)];
    }
    return tk::kIdOk;
  }

  // Lays the page out as the preview would, on either paper, and closes it.
  void ShowPrintPreview(const tk::PrintRequest& request) override {
    request.layOut(Chance(0.5) ? page::Paper::A4 : page::Paper::Letter);
  }

  std::optional<std::string> ShowFileDialog(const tk::FileDialogRequest& request) override {
    const std::string extension = "." + request.defaultExtension;
    std::optional<FileChoice> answer;
    const double r = Uniform();
    if (request.open) {
      const auto& pool = openable[request.defaultExtension];
      if (!pool.empty() && r < 0.8) {
        answer = pool[Below(static_cast<int>(pool.size()))];
      } else if (r < 0.85) {
        answer = FileChoice{fixtures::U8(saveFolder / fixtures::U8Path("chýba" + extension)),
                            Offered::Missing};
      } else if (r < 0.9) {
        // Named with the extension, or the dialog would add it and find nothing.
        const std::filesystem::path folder = saveFolder / fixtures::U8Path("priečinok" + extension);
        std::filesystem::create_directories(folder);
        answer = FileChoice{fixtures::U8(folder), Offered::NotAFile};
      }
    } else if (r < 0.8) {
      const std::string name = "výstup" + std::to_string(Below(6)) + extension;
      answer = FileChoice{fixtures::U8(saveFolder / fixtures::U8Path(name)), Offered::Good};
    } else if (r < 0.85) {
      answer = FileChoice{fixtures::U8(unwritable / ("x" + extension)), Offered::Damaged};
    }
    files.push_back({open_.empty() ? 0 : open_.back(), request, answer});
    if (!answer) return std::nullopt;
    return answer->path;
  }

  bool Chance(double p) { return Uniform() < p; }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

 private:
  double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

  void SelectAny(tk::headless::Driver& d, int id) {
    const auto count = static_cast<int>(d.Items(id).size());
    if (count > 0) d.Select(id, Below(count));
  }

  // OK mostly, else Escape; whatever stays open after that goes with Escape.
  void Finish(tk::headless::Driver& d) {
    if (Chance(0.85)) d.Click(tk::kIdOk);
    if (d.IsOpen()) d.PressEscape();
  }

  void Act(int id, tk::headless::Driver& d) {
    switch (id) {
      case ids::roll::Dialog:
        for (const auto& lists : ids::roll::Lists) {
          for (int list : lists) {
            // Mostly a roll; now and then the empty "nic", which OK refuses.
            if (d.Shown(list)) d.Select(list, Chance(0.05) ? 0 : 1 + Below(6));
          }
        }
        SelectAny(d, ids::roll::AlignmentRollList);
        Finish(d);
        return;
      case ids::attr::Dialog:
        for (int list : ids::attr::Lists) SelectAny(d, list);
        SelectAny(d, ids::attr::AlignmentList);
        Finish(d);
        return;
      case ids::specialization::Dialog:
        SelectAny(d, ids::specialization::ChoiceList);
        Finish(d);
        return;
      case ids::about::Dialog:
        Finish(d);
        return;
      case ids::raceEditor::Dialog:
        Edit(d, ids::raceEditor::LoadButton, ids::raceEditor::SaveButton);
        return;
      case ids::classEditor::Dialog:
        Edit(d, ids::classEditor::LoadButton, ids::classEditor::SaveButton);
        return;
      default:
        Monkey(d, 40);
        Close(d);
        return;
    }
  }

  // An editor: mostly a file loaded, touched a little and saved, so that saves come through;
  // then anything.
  void Edit(tk::headless::Driver& d, int load, int save) {
    if (Chance(0.6)) {
      d.Click(load);
      Monkey(d, 4);
      d.Click(save);
    }
    Monkey(d, 40);
    Close(d);
  }

  // Random use of whatever controls a dialog has (up to `steps`), with texts in and out of
  // every range; a button may end it.
  void Monkey(tk::headless::Driver& d, int steps) {
    static const std::vector<std::string> texts = {
        "",    "0",         "1",         "5",     "60",
        "150", "210",       "1500",      "99999", "-5",
        "abc", "Nová rasa", "Ján Ďurčo", "日本",  std::string(5000, 'a')};
    const auto& controls = d.dialog().Controls();
    for (int step = Below(steps + 1); step > 0 && d.IsOpen(); --step) {
      const tk::ControlState& c = controls[Below(static_cast<int>(controls.size()))];
      const int id = c.id();
      switch (c.kind()) {
        case tk::ControlKind::PushButton:
        case tk::ControlKind::DefPushButton:
        case tk::ControlKind::RadioButton:
        case tk::ControlKind::CheckBox:
          if (id != tk::kIdOk && id != tk::kIdCancel) d.Click(id);
          break;
        case tk::ControlKind::DropDownList:
          SelectAny(d, id);
          break;
        case tk::ControlKind::Edit:
        case tk::ControlKind::DigitsEdit:
        case tk::ControlKind::MultiLineEdit:
          d.Type(id, texts[Below(static_cast<int>(texts.size()))]);
          break;
        default:
          break;
      }
    }
  }

  // OK where there is one, or Escape.
  void Close(tk::headless::Driver& d) {
    if (d.IsOpen() && d.dialog().IndexOf(tk::kIdOk) >= 0 && Chance(0.5)) d.Click(tk::kIdOk);
    if (d.IsOpen()) d.PressEscape();
  }

  std::mt19937& random_;
  std::vector<int> open_;  // the dialogs running, innermost last
};

}  // namespace quelmar::apptest
