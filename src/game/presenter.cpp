// SPDX-License-Identifier: GPL-3.0-or-later
// What the game draws on the table, writes in the panels and says in the balloon.
#include "game/presenter.h"

namespace zolba {

void TablePresenter::wipeTable() { services_.felt->wipeFelt(); }

void TablePresenter::drawPile() { services_.felt->showPile(table_.cardBack); }

void TablePresenter::drawInstructions() {
  using platform::Text;
  using platform::TextId;
  services_.felt->showInstruction(true, Text(TextId::PileHowTo));
  services_.felt->showInstruction(false, Text(TextId::PileHowToBelow));
}

void TablePresenter::drawNameLabel(SeatNo s) {
  services_.felt->showSeatName(s, table_.seats[seatIndex(s)].name, s == table_.dealer);
}

void TablePresenter::showHoleCards() {
  for (const SeatNo s : kHoleOrder) {
    const CardId card = table_.deck[static_cast<std::size_t>(holeCardPosition(s))];
    services_.felt->turnCard(card, s, 0, true);
  }
}

void TablePresenter::writePoints(SeatNo s, const std::string& text) {
  services_.panels->showPoints(s, text);
}
void TablePresenter::writeBet(SeatNo s) {
  services_.panels->showBet(s, table_.seats[seatIndex(s)].bet);
}
void TablePresenter::writeBank(SeatNo s) {
  services_.panels->showBank(s, table_.seats[seatIndex(s)].bank);
}
void TablePresenter::writePot() {
  services_.panels->showPot(table_.pot);
  if (services_.status != nullptr && status_.pot != table_.pot) {
    status_.pot = table_.pot;
    services_.status->showStatus(status_);
  }
}
void TablePresenter::repaint(platform::Panel panel) { services_.panels->repaintPanel(panel); }
void TablePresenter::setPointsCaption(platform::TextId caption) {
  services_.panels->setPointsCaption(platform::Text(caption));
}

void TablePresenter::showWords(const platform::Text& text, SeatNo speaker) {
  // The status line follows the turn and the phase: a computer player's turn is told when it
  // speaks, the next cycle when it is announced.
  if (speaker == 0) {
    showStatus(text);
  } else {
    showTurn(speaker, table_.cardCycleNext);
  }
  services_.balloon->showWords(text, speaker);
}

void TablePresenter::hideWords() { services_.balloon->hideBalloon(); }

void TablePresenter::showStatus(platform::Text next) {
  if (services_.status == nullptr) return;
  status_.next = std::move(next);
  sendStatus();
}

void TablePresenter::showTurn(SeatNo s, bool askedForCard) {
  if (services_.status == nullptr) return;
  status_.next.id = askedForCard ? platform::TextId::IsAskedForCard : platform::TextId::IsBetting;
  status_.next.args[0] = table_.seats[seatIndex(s)].name;
  sendStatus();
}

void TablePresenter::showNextStep(bool playingOn) {
  if (services_.status == nullptr) return;
  // The five things the pile can do next.
  using platform::TextId;
  static constexpr TextId steps[2][2] = {{TextId::ClickPileBetting, TextId::ClickPileCard},
                                         {TextId::PlayingOnBetting, TextId::PlayingOnCard}};
  status_.next =
      platform::Text(table_.gameOver ? TextId::DealNewGame
                                     : steps[playingOn ? 1 : 0][table_.cardCycleNext ? 1 : 0]);
  sendStatus();
}

void TablePresenter::showDeciding(SeatNo s) {
  if (services_.status != nullptr) services_.status->showDeciding(s);
}

void TablePresenter::sendStatus() {
  status_.hand = table_.dealer;
  status_.dealer = table_.seats[seatIndex(table_.dealer)].name;
  status_.pot = table_.pot;
  services_.status->showStatus(status_);
}

}  // namespace zolba
