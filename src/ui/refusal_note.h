// SPDX-License-Identifier: GPL-3.0-or-later
// A person's refused entry said the moment its dialog closes: a line for the front of the status
// line and a short note by the seat's name, until the seat is asked again or the hand ends.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>

#include "platform/basics.h"

namespace zolba::ui {

class TableView;

class RefusalNote {
 public:
  explicit RefusalNote(TableView& table) : table_(table) {}
  // The seat's entry (typed: its number) was no bet (notABet) or below the seat's bet.
  void say(SeatNo s, const QString& name, bool notABet, long long typed, Chips bet);
  void clear();
  SeatNo seat() const { return seat_; }
  // What the status line says first while the note shows (empty: nothing).
  const QString& status() const { return status_; }
  // The note by its seat's name again, at the table's scale (after a resize or a zoom).
  void place();

 private:
  TableView& table_;
  QPointer<QLabel> note_;
  SeatNo seat_ = 0;
  QString status_;
};

}  // namespace zolba::ui
