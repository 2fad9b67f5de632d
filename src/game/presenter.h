// SPDX-License-Identifier: GPL-3.0-or-later
// What the table shows of a game: the pile and the names on the felt, the four panels, the
// balloon and the status line. It reads the game's table, tells it in the game's words to the
// services the game uses at the moment, and decides nothing.
#pragma once

#include <string>

#include "game/table.h"
#include "platform/platform.h"

namespace zolba {

class TablePresenter {
 public:
  // Both belong to the game that owns the presenter and outlive it.
  TablePresenter(const TableState& table, const platform::Services& services)
      : table_(table), services_(services) {}
  TablePresenter(const TablePresenter&) = delete;
  TablePresenter& operator=(const TablePresenter&) = delete;

  // --- the felt ---
  void wipeTable();
  void drawPile();  // in the card back of the table
  void drawInstructions();
  void drawNameLabel(SeatNo s);
  // The hole cards turned face up where the seats' rows start, in the order they were dealt.
  void showHoleCards();

  // --- the panels ---
  void writePoints(SeatNo s, const std::string& text);
  void writeBet(SeatNo s);
  void writeBank(SeatNo s);
  void writePot();  // the status line follows the pot at once
  void repaint(platform::Panel panel);
  void setPointsCaption(platform::TextId caption);

  // --- the balloon and the status line ---
  // The words in the balloon at the speaker's place (0: over the pile); the status line tells
  // the speaker's turn, or the words themselves when they are said over the pile.
  void showWords(const platform::Text& text, SeatNo speaker);
  void hideWords();
  // The status line: the hand, the dealer, the pot and what happens next.
  void showStatus(platform::Text next);
  // ... where what happens next is seat s's turn.
  void showTurn(SeatNo s, bool askedForCard);
  // ... where it is what the pile does next, or the deal once the hand is over.
  void showNextStep(bool playingOn);
  // A person's seat deciding now (0: nobody), lit on the table.
  void showDeciding(SeatNo s);

 private:
  void sendStatus();

  const TableState& table_;
  const platform::Services& services_;
  // The line of the last call, refilled: its texts keep their room from one turn to the next,
  // so a hand that is told on the status line allocates nothing.
  platform::TableStatus status_;
};

}  // namespace zolba
