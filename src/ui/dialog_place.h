// SPDX-License-Identifier: GPL-3.0-or-later
// Where a dialog or a box of the table goes: over the game's own window, beside the seat it asks
// (or beside the pile when no seat asks), clear of that seat's cards and name, the panels, the
// pile and the table's instruction, and always wholly on the screen. A dialog that grows (the
// Hint's line) is placed again for its new size.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/card_table.h"

namespace zolba::ui {

class TableView;

// A part of the screen a dialog should leave free: the weightier first where the screen has no
// room for all (the asking seat's cards and name 3, the pile and the instruction 2, the panels
// 1), other seats' cards (0) as far as it can. A soft part (the instruction) is left free
// wherever the others can be too, and covered before any of them.
struct KeepFree {
  QRect rect;  // global coordinates
  int weight = 1;
  bool soft = false;
};

// The top left corner for a window of `size`: inside `window` when it fits there, else as close
// to it as the screen allows, always inside `screen`; touching `near` where it can, covering
// as little of the `must` parts as it can, then as little of the others.
QPoint placeBeside(QSize size, QRect near, const std::vector<KeepFree>& keep, QRect window,
                   QRect screen);
// Whether a window of `size` has a place there that covers none of the parts of weight above 0
// but the soft ones, inside the window or beside it on the screen.
bool roomBeside(QSize size, QRect near, const std::vector<KeepFree>& keep, QRect window,
                QRect screen);

// What a dialog over a table is placed by: what it stands beside, what it leaves free, the
// window's table and the screen, all in global coordinates.
struct Surroundings {
  QRect near;
  std::vector<KeepFree> keep;
  QRect window;
  QRect screen;
  QPoint place(QSize size) const { return placeBeside(size, near, keep, window, screen); }
  bool room(QSize size) const { return roomBeside(size, near, keep, window, screen); }
};

// What a dialog over that table leaves free, in global coordinates: the pile, the texts that
// are no seat's (the instruction), the panels, and every card and name, those of the seats for
// which `mine` says true (the asking seat's) as musts. `near` is set to the asking seat's
// cards and name, or to the pile when no seat is mine.
std::vector<KeepFree> tableKeepFree(const TableView& table,
                                    const std::function<bool(const platform::TableItem&)>& mine,
                                    QRect& near);

// Keeps a dialog or box placed by `where` (given its size): when it shows and whenever its size
// changes.
void keepPlaced(QWidget* box, std::function<QPoint(QSize)> where);

}  // namespace zolba::ui
