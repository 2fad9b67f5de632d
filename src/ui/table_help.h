// SPDX-License-Identifier: GPL-3.0-or-later
// The game's help ("Ostrel General Help", F1): a window of its own over the table, showing
// help/zolba-help.html from the game's folder, or a few lines of its own when that is missing.
#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

namespace zolba::ui {

class TableHelp {
 public:
  // The help opens over this table; it is closed with the help when the help goes.
  explicit TableHelp(QWidget* table) : table_(table) {}
  ~TableHelp() { close(); }
  TableHelp(const TableHelp&) = delete;
  TableHelp& operator=(const TableHelp&) = delete;

  // Opened (or brought forward) at its contents.
  void show();
  void close();
  // The help's window while it is open, else nullptr.
  QTextBrowser* window() const { return help_; }

 private:
  QWidget* table_;
  QPointer<QTextBrowser> help_;
};

}  // namespace zolba::ui
