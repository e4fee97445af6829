/*
 * Checks menus with no real window: building them from a template, finding commands inside nested
 * popups, moving radio marks, adding popups at run time and reporting changes. Three tests build
 * their own bar from one shared template and question it directly. The last goes through a dialog,
 * where a scripted person picks menu commands and the dialog records which ones reached a handler.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/Dialog.h"
#include "toolkit/Menu.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace {

using namespace tk;
using tk::headless::Driver;
using tk::headless::HeadlessBackend;
using Kind = MenuItemTemplate::Kind;

// The three modes are consecutive because CheckRadioItem takes a range from first to last id;
// kDeep and kUnrouted lie outside it. The tests use 999 as a command no menu holds.
enum : int {
  kOpen = 100,
  kSave = 101,  // greyed
  kExit = 102,
  kFirstMode = 200,
  kSecondMode = 201,
  kThirdMode = 202,
  kDeep = 210,
  kUnrouted = 220,
};

MenuItemTemplate Command(int command, std::string text, bool greyed = false) {
  MenuItemTemplate item;
  item.command = command;
  item.text = std::move(text);
  item.greyed = greyed;
  return item;
}

MenuItemTemplate Separator() {
  MenuItemTemplate item;
  item.kind = Kind::Separator;
  return item;
}

// Calls nest, so a whole menu tree can be written as one expression. The command stays unset,
// since a built popup reports -1 as its id.
MenuItemTemplate Popup(std::string text, std::vector<MenuItemTemplate> children) {
  MenuItemTemplate item;
  item.kind = Kind::Popup;
  item.text = std::move(text);
  item.children = std::move(children);
  return item;
}

// A command's text as the wx mirror walks the tree for it: every popup below `menu`.
std::optional<std::string> TextOf(const Menu& menu, int command) {
  std::optional<std::string> text;
  menu.ForEachCommand([&](const Menu::Item& item) {
    // The walk goes on after a hit, so the check on `text` keeps the first match. With no match
    // the result stays empty.
    if (!text && item.command == command) text = item.text;
  });
  return text;
}

// The menu is static because MenuDialogTemplate stores its address, which must stay valid for as
// long as dialogs use it.
const MenuTemplate& BarTemplate() {
  static const MenuTemplate menu{
      144,
      {Popup("Súbor", {Command(kOpen, "Otvoriť..."), Command(kSave, "Uložiť ako...", true),
                       Separator(), Command(kExit, "Ukončiť")}),
       Popup("Nastavenia",
             {Command(kFirstMode, "Prvý"), Command(kSecondMode, "Druhý"),
              Command(kThirdMode, "Tretí"), Separator(), Popup("Viac", {Command(kDeep, "Hlboko")}),
              Command(kUnrouted, "Bez obsluhy")})}};
  return menu;
}

// Positions count separators too: the first popup holds kOpen at 0, kSave at 1, the separator at 2
// and kExit at 3, so 4 is already past the end.
TEST(MenuTest, BuiltFromTemplateWithGreyedEntries) {
  MenuPtr bar = Menu::FromTemplate(BarTemplate());
  ASSERT_EQ(bar->Count(), 2);
  EXPECT_EQ(bar->ItemText(1), "Nastavenia");
  EXPECT_EQ(bar->ItemId(1), -1);  // a popup

  MenuPtr file = bar->SubMenu(0);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Count(), 4);
  EXPECT_EQ(file->ItemId(1), kSave);
  EXPECT_EQ(file->ItemText(1), "Uložiť ako...");
  EXPECT_EQ(file->ItemId(2), 0);  // the separator
  // Past the end the id is -1, the same as for a popup, so the id alone does not tell the two
  // apart.
  EXPECT_EQ(file->ItemId(4), -1);
  EXPECT_EQ(file->ItemText(4), "");

  EXPECT_EQ(bar->IsCommandEnabled(kOpen), true);
  EXPECT_EQ(bar->IsCommandEnabled(kSave), false);
  EXPECT_EQ(TextOf(*bar, kDeep), "Hlboko");  // two popups down
  // An unknown command gives no value, which differs from false for a greyed one.
  EXPECT_EQ(bar->IsCommandEnabled(999), std::nullopt);
  EXPECT_EQ(TextOf(*bar, 999), std::nullopt);

  EXPECT_TRUE(bar->EnableCommand(kSave, true));
  EXPECT_EQ(bar->IsCommandEnabled(kSave), true);
  EXPECT_TRUE(bar->EnableCommand(kDeep, false));
  EXPECT_EQ(bar->IsCommandEnabled(kDeep), false);
  EXPECT_FALSE(bar->EnableCommand(999, false));
}

TEST(MenuTest, RadioMarkStaysOnOneCommandOfTheRange) {
  MenuPtr bar = Menu::FromTemplate(BarTemplate());
  // Draws the marks of the three modes as a string, so "-*-" means only kSecondMode is marked. The
  // result is dereferenced unchecked, so each command must be in the bar.
  auto marks = [&] {
    std::string marked;
    for (int command : {kFirstMode, kSecondMode, kThirdMode}) {
      marked += *bar->HasRadioMark(command) ? '*' : '-';
    }
    return marked;
  };
  EXPECT_EQ(marks(), "---");
  EXPECT_TRUE(bar->CheckRadioItem(kFirstMode, kThirdMode, kSecondMode));
  EXPECT_EQ(marks(), "-*-");
  EXPECT_TRUE(bar->CheckRadioItem(kFirstMode, kThirdMode, kThirdMode));
  EXPECT_EQ(marks(), "--*");
  // A narrower range leaves the marks outside it alone.
  EXPECT_TRUE(bar->CheckRadioItem(kFirstMode, kSecondMode, kFirstMode));
  // The range 200 to 201 marks 200 and clears 201; 202 lies outside and keeps its earlier mark,
  // hence two stars.
  EXPECT_EQ(marks(), "*-*");
  EXPECT_FALSE(bar->CheckRadioItem(kFirstMode, kThirdMode, 999));
}

// What the program does with the name databases: a popup built at run time inside the bar.
TEST(MenuTest, PopupBuiltAtRunTimeJoinsTheBar) {
  MenuPtr bar = Menu::FromTemplate(BarTemplate());
  int changes = 0;
  bar->onChanged = [&] { ++changes; };

  // The popup is filled before it joins the bar, so these appends are not counted; only
  // AppendPopup raises `changes` to 1.
  MenuPtr names = Menu::CreatePopup();
  names->AppendCommand(300, "elfovia.name");
  names->AppendSeparator();
  names->AppendCommand(301, "ľudia.name");
  MenuPtr settings = bar->SubMenu(1);
  settings->AppendPopup(names, "Databázy mien");
  EXPECT_EQ(changes, 1);

  // Six entries come from the template, separator and nested popup included, and the seventh is
  // the new popup at index 6.
  ASSERT_EQ(settings->Count(), 7);
  EXPECT_EQ(settings->ItemText(6), "Databázy mien");
  EXPECT_EQ(settings->ItemId(6), -1);
  EXPECT_EQ(settings->SubMenu(6), names);
  EXPECT_EQ(names->Count(), 3);
  EXPECT_EQ(names->ItemId(2), 301);
  EXPECT_EQ(TextOf(*bar, 301), "ľudia.name");
  // One put in among the template's items; a position past the end appends.
  settings->InsertPopup(1, Menu::CreatePopup(), "Vložená");
  // The menu holds eight entries by now, so position 99 puts this one at index 8. The insertion at
  // 1 has already moved "Databázy mien" from 6 to 7.
  settings->InsertPopup(99, Menu::CreatePopup(), "Posledná");
  ASSERT_EQ(settings->Count(), 9);
  EXPECT_EQ(settings->ItemText(1), "Vložená");
  EXPECT_EQ(settings->ItemText(7), "Databázy mien");
  EXPECT_EQ(settings->ItemText(8), "Posledná");
  EXPECT_EQ(changes, 3);

  // A backend showing the bar hears of changes deep inside it.
  EXPECT_TRUE(bar->EnableCommand(300, false));
  EXPECT_EQ(bar->IsCommandEnabled(300), false);
  EXPECT_EQ(changes, 4);
  // Called on the inner popup, not the bar, yet the bar's onChanged still hears it, once for the
  // whole call.
  names->CheckRadioItem(300, 301, 301);
  EXPECT_EQ(changes, 5);
}

const DialogTemplate& MenuDialogTemplate() {
  static const DialogTemplate dialog = [] {
    DialogTemplate t;
    t.id = 700;
    t.caption = "S ponukou";
    t.menu = &BarTemplate();
    return t;
  }();
  return dialog;
}

class MenuDialog : public Dialog {
 public:
  MenuDialog() : Dialog(MenuDialogTemplate()) {
    // The handler captures `command` by value, so each binding keeps its own id after the loop.
    // kUnrouted is left unbound so that it ends in OnUnroutedCommand.
    for (int command : {kOpen, kSave, kDeep}) {
      Bind(command, Event::Click, [this, command] { ran.push_back(command); });
    }
    Bind(kExit, Event::Click, [this] { EndDialog(kIdOk); });
  }
  std::vector<int> ran;
  std::vector<int> unrouted;

 protected:
  bool OnUnroutedCommand(int command) override {
    unrouted.push_back(command);
    return true;
  }
};

TEST(MenuTest, DialogRunsOnlyEnabledCommandsAndPassesOnUnroutedOnes) {
  HeadlessBackend ui;
  MenuDialog dialog;
  // The script is tied to the template's id and has to be registered before DoModal starts the
  // run.
  ui.OnDialog(MenuDialogTemplate().id, [](Driver& d) {
    d.Menu(kSave);  // greyed in the template
    d.Menu(kOpen);
    // The two commands swap states: kSave ran nothing above and runs now, while kOpen ran above
    // and is now ignored. Each therefore appears once in `ran`.
    d.dialog().EnableMenuCommand(kSave, true);
    d.dialog().EnableMenuCommand(kOpen, false);
    d.Menu(kSave);
    d.Menu(kOpen);
    d.Menu(kDeep);
    d.Menu(kUnrouted);
    d.Menu(kExit);
  });
  EXPECT_EQ(dialog.DoModal(), kIdOk);
  EXPECT_EQ(dialog.ran, (std::vector<int>{kOpen, kSave, kDeep}));
  EXPECT_EQ(dialog.unrouted, (std::vector<int>{kUnrouted}));
}

}  // namespace
