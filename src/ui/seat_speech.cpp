// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/seat_speech.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

#include "game/card_names.h"
#include "game/game.h"
#include "game/points.h"
#include "ui/table_view.h"

namespace zolba::ui {

namespace {

QString cardName(CardId c) {
  static constexpr std::array<const char*, 13> ranks = {
      QT_TRANSLATE_NOOP("Access", "ace"),  QT_TRANSLATE_NOOP("Access", "2"),
      QT_TRANSLATE_NOOP("Access", "3"),    QT_TRANSLATE_NOOP("Access", "4"),
      QT_TRANSLATE_NOOP("Access", "5"),    QT_TRANSLATE_NOOP("Access", "6"),
      QT_TRANSLATE_NOOP("Access", "7"),    QT_TRANSLATE_NOOP("Access", "8"),
      QT_TRANSLATE_NOOP("Access", "9"),    QT_TRANSLATE_NOOP("Access", "10"),
      QT_TRANSLATE_NOOP("Access", "jack"), QT_TRANSLATE_NOOP("Access", "queen"),
      QT_TRANSLATE_NOOP("Access", "king")};
  static constexpr std::array<const char*, 4> suits = {
      QT_TRANSLATE_NOOP("Access", "clubs"), QT_TRANSLATE_NOOP("Access", "diamonds"),
      QT_TRANSLATE_NOOP("Access", "hearts"), QT_TRANSLATE_NOOP("Access", "spades")};
  //: A card: %1 its rank, %2 its suit ("queen of hearts").
  return QCoreApplication::translate("Access", "%1 of %2")
      .arg(QCoreApplication::translate("Access", ranks[static_cast<std::size_t>(cardRank(c) - 1)]),
           QCoreApplication::translate("Access", suits[static_cast<std::size_t>(cardSuit(c))]));
}

}  // namespace

TableSpeech seatSpeech(const Game& game, const TableView& table) {
  TableSpeech speech;
  speech.seatName = [&game](SeatNo s) {
    const QString name = QString::fromStdString(game.seat(s).name);
    const QString who = isHuman(s) && game.playedByPerson(s)
                            ? QCoreApplication::translate("Access", "played by a person")
                            : QCoreApplication::translate("Access", "played by the computer");
    //: A seat for a screen reader: %1 its name, %2 who plays it.
    return QCoreApplication::translate("Access", "%1, %2").arg(name, who);
  };
  speech.seatDescription = [&game, &table](SeatNo s) {
    const SeatState& seat = game.seat(s);
    QStringList cards;
    int faceDown = 0;
    for (const CardId c : seat.hand) {
      if (c == 0 || !table.card(c).placed) continue;
      if (table.card(c).faceUp) {
        cards << cardName(c);
      } else {
        ++faceDown;
      }
    }
    QStringList parts;
    if (!cards.isEmpty())
      parts << QCoreApplication::translate("Access", "shows %1")
                   .arg(cards.join(QStringLiteral(", ")));
    if (faceDown > 0)
      parts << (faceDown == 1 ? QCoreApplication::translate("Access", "a card face down")
                              : QCoreApplication::translate("Access", "%n cards face down", nullptr,
                                                            faceDown));
    if (!cards.isEmpty() || faceDown > 0) {
      parts << QCoreApplication::translate("Access", "%1 visible points")
                   .arg(QString::fromStdString(pointsText(seat.visiblePoints)));
      if (seat.out) parts << QCoreApplication::translate("Access", "out of this hand");
    }
    if (parts.isEmpty()) return QCoreApplication::translate("Access", "no cards");
    return parts.join(QStringLiteral("; "));
  };
  speech.seatArea = [&game, &table](SeatNo s) {
    QRect row;
    for (const CardId c : game.seat(s).hand) {
      if (c != 0 && table.card(c).placed)
        row |= table.toWidget(
            QRect(table.card(c).x, table.card(c).y, platform::kCardWidth, platform::kCardHeight));
    }
    return row;
  };
  speech.pileDescription = [&game] {
    if (game.table().gameOver) return QCoreApplication::translate("Access", "no hand in play");
    return game.table().cardCycleNext
               ? QCoreApplication::translate("Access", "a click runs a card cycle")
               : QCoreApplication::translate("Access", "a click runs a betting cycle");
  };
  speech.pileArea = [&table] {
    const platform::Place p =
        platform::pilePlace({table.tableSize().width(), table.tableSize().height()});
    return table.toWidget(QRect(p.x, p.y, platform::kCardWidth, platform::kCardHeight));
  };
  return speech;
}

}  // namespace zolba::ui
