// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's menu bar: File, Deal, Utilities, Show Winners, View and Help. Each item
// says what it means (a game Command, a peek at a seat's card, hosting or joining a table, the
// zoom, the last hand, Deal On) to the handlers the window gives; its check marks, greyed items
// and texts follow the game's menuState() after each step.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <functional>
#include <map>

#include "platform/platform.h"

namespace zolba::ui {

class TableZoom;

class TableMenu {
 public:
  struct Handlers {
    std::function<void(platform::Command)> command;  // a command as the player gives it
    std::function<void(SeatNo)> peek;                // "Look at Seat 1's / 4's Card"
    std::function<void()> hostTable, joinTable, lastHand;
    std::function<void(bool)> dealOn;  // "Deal On" checked or not
  };
  // Builds the menu bar of window; the zoom's items go in the View menu.
  TableMenu(QMainWindow& window, TableZoom& zoom, Handlers handlers);
  TableMenu(const TableMenu&) = delete;
  TableMenu& operator=(const TableMenu&) = delete;

  // The menu's check marks, greyed items and texts as the game's state says.
  void show(const platform::MenuState& m);
  QAction* action(platform::Command command) const;
  QAction* lastHand() const { return lastHand_; }
  QAction* dealOn() const { return dealOn_; }
  QMenu* helpMenu() const { return helpMenu_; }

 private:
  QAction* addCommand(QWidget* menu, platform::Command command, const char* text,
                      bool checkable = false);
  QMainWindow& window_;
  Handlers handlers_;
  std::map<platform::Command, QAction*> actions_;
  QAction* lastHand_ = nullptr;
  QAction* dealOn_ = nullptr;
  QMenu* helpMenu_ = nullptr;
};

}  // namespace zolba::ui
