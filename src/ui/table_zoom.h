// SPDX-License-Identifier: GPL-3.0-or-later
// View -> Zoom In / Zoom Out / Fit: the steps the table's zoom goes by, the two items greyed when
// no step is left that way, and the zoom kept in the preferences.
#pragma once

#include <QAction>
#include <QMenu>
#include <array>
#include <functional>

namespace zolba::ui {

class TableView;

class TableZoom {
 public:
  // The zoom of this table; fit lays the table out again for a new zoom.
  TableZoom(TableView& table, std::function<void()> fit) : table_(table), fit_(std::move(fit)) {}

  // The three items, Zoom In, Zoom Out and Fit, added to the view menu (owned by it).
  void addTo(QMenu* view);
  // Steps the zoom (+1, -1) or sets "Fit" (0), and keeps it in the preferences.
  void step(int direction);
  // The zoom a step of Zoom In (+1) or Out (-1) goes to, 0 when no step is left that way.
  qreal next(int direction) const;
  // The two items greyed as the table's scale now leaves a step or not.
  void update();
  // -1 Zoom Out, 0 Fit, +1 Zoom In.
  QAction* action(int direction) const { return actions_[static_cast<std::size_t>(direction) + 1]; }
  const std::array<QAction*, 3>& actions() const { return actions_; }

 private:
  TableView& table_;
  std::function<void()> fit_;
  std::array<QAction*, 3> actions_{};  // out, fit, in
};

}  // namespace zolba::ui
