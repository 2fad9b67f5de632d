// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/turn_note.h"

#include <QCoreApplication>

#include "game/points.h"

namespace zolba::ui {

QString ownTotalNote(const Game& game, SeatNo seat) {
  if (seat == 0 || !game.playedByPerson(seat)) return QString();
  int people = 0;
  for (const SeatNo s : {1, 4}) people += game.playedByPerson(s) ? 1 : 0;
  if (people != 1) return QString();
  const SeatState& st = game.seat(seat);
  return ownTotalNote(st.totalPoints, st.target);
}

QString ownTotalNote(Points total, int target) {
  //: In a turn dialog when one person plays: the seat's own total and its target (7 or 27).
  return QCoreApplication::translate("Dialogs", "You hold %1, playing for %2")
      .arg(QString::fromStdString(pointsText(total)))
      .arg(target);
}

}  // namespace zolba::ui
