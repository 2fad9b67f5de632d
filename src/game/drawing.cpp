// What the game draws on the table, writes in the panels and says in the balloon.
#include "game/game.h"

namespace zolba {

void Game::wipeTable() { os.drawing->wipeTable(); }

void Game::drawPile() {
  os.cards->paintBack(table.cardBack, layout.pileX - 2, layout.pileY + 2);
  os.cards->paintBack(table.cardBack, layout.pileX, layout.pileY);
  os.cards->paintBack(table.cardBack, layout.pileX + 2, layout.pileY - 2);
}

void Game::drawInstructions() {
  static const std::string above = "Click on pile with left button to";
  static const std::string below = "start bets or start asking for cards.";
  os.drawing->drawText(layout.pileX - 60, layout.pileY - layout.textHeight - 3, above);
  os.drawing->drawText(layout.pileX - 60, layout.pileY + 101, below);
}

void Game::drawNameLabel(SeatNo s) {
  // Seat 4 writes its name below its cards, every other seat above them.
  const int x = layout.homeX[seatIndex(s)];
  const int y = s == 4 ? layout.homeY[seatIndex(s)] + 101 : layout.homeY[seatIndex(s)] - layout.textHeight - 2;
  os.drawing->drawSeatName(s, x, y, seat(s).name, s == table.dealer);
}

void Game::writePoints(SeatNo s, const std::string& text) { os.panels->showPoints(s, text); }
void Game::writeBet(SeatNo s) { os.panels->showBet(s, seat(s).bet); }
void Game::writeBank(SeatNo s) { os.panels->showBank(s, seat(s).bank); }
void Game::writePot() {
  os.panels->showPot(table.pot);
  // The status line follows the pot at once.
  if (os.status != nullptr && status_.pot != table.pot) {
    status_.pot = table.pot;
    os.status->showStatus(status_);
  }
}
void Game::repaint(platform::Panel panel) { os.panels->repaintPanel(panel); }

void Game::sayWords(const std::string& text, SeatNo speaker, bool beep) {
  // The status line follows the turn and the phase: a computer player's turn is told when it
  // speaks, the next cycle when it is announced.
  if (speaker == 0) {
    showStatus(text);
  } else {
    showStatus(seat(speaker).name + (table.cardCycleNext ? " is asked for a card" : " is betting"));
  }
  const platform::TableRect at = speaker == 0 ? layout.pileBalloon() : layout.seatBalloon(speaker);
  os.balloon->showWords(text, speaker, at);
  if (beep) messageBeep();
}

void Game::showStatus(const std::string& next) {
  if (os.status == nullptr) return;
  // The line of the last call is refilled: its texts keep their room from one turn to the next.
  platform::TableStatus& status = status_;
  status.hand = table.dealer;
  status.dealer = seat(table.dealer).name;
  status.pot = table.pot;
  status.next = next;
  os.status->showStatus(status);
}

void Game::showNextStep() {
  if (os.status == nullptr) return;
  // The five things the pile can do next, each text made once.
  static const std::string deal = "Deal a new game (F2)";
  static const std::string steps[2][2] = {
      {"Click the pile: betting cycle", "Click the pile: card cycle"},
      {"Playing on: betting cycle", "Playing on: card cycle"}};
  if (table.gameOver) {
    showStatus(deal);
    return;
  }
  showStatus(steps[playsOnByItself() ? 1 : 0][table.cardCycleNext ? 1 : 0]);
}

}  // namespace zolba
