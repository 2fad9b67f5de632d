// SPDX-License-Identifier: GPL-3.0-or-later
// The flow of a hand: the deal, the clicks on the pile, the two kinds of cycle and the end test.
#include "game/game.h"
#include "game/points.h"

namespace zolba {

namespace {

using platform::Panel;

void clearBetFields(TablePresenter& p) {
  for (SeatNo s = 1; s <= kSeats; ++s) p.writeBet(s);
}

void clearPointsFields(TablePresenter& p) {
  for (SeatNo s = 2; s <= kSeats; ++s) p.writePoints(s, "0");
  p.writePoints(1, "0");
}

// The end rule of a betting cycle: a level is open and every seat still in has matched it.
bool everyoneMatched(const Game& g) {
  if (g.table().currentBet == 0) return false;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (!g.seat(s).out && g.seat(s).bet != g.table().currentBet) return false;
  }
  return true;
}

bool everyoneOut(Game& g) {
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (!g.seat(s).out) return false;
  }
  return true;
}

// The announcements over the pile, and their words as the table log keeps them (made once: a
// hand says them several times).
platform::TextId announcement(bool cardCycle) {
  return cardCycle ? platform::TextId::StartingCardCycle : platform::TextId::StartingBettingCycle;
}
const std::string& announcementWords(bool cardCycle) {
  static const std::string card = platform::english(platform::Text(announcement(true)));
  static const std::string betting = platform::english(platform::Text(announcement(false)));
  return cardCycle ? card : betting;
}

void clearBets(TableState& table) {
  for (SeatNo s = 1; s <= kSeats; ++s) table.seats[seatIndex(s)].bet = 0;
  table.currentBet = 0;
}

}  // namespace

Task<> Game::startNewDeal() {
  helpEnabled_ = false;
  presenter_.wipeTable();
  if (table_.soundOn && !playShuffleSound()) {
    // The game goes silent; the sound item then offers to turn the sounds back on.
    table_.soundOn = false;
  }
  services_.felt->clearCards();
  for (auto& s : table_.seats) s.hand.fill(0);
  for (SeatNo s = 1; s <= kSeats; ++s) resetHandFields(seatAt(s));
  table_.pot = 0;
  table_.currentBet = 0;
  presenter_.writePot();
  clearBetFields(presenter_);
  clearPointsFields(presenter_);
  presenter_.repaint(Panel::Points);
  presenter_.repaint(Panel::Pot);
  presenter_.repaint(Panel::Bets);
  presenter_.repaint(Panel::Bank);
  table_.cardCycleNext = false;
  const std::uint32_t seededFrom = services_.clock->nowMs();
  shuffleDeck();
  events().dealt(seededFrom);
  co_await dealHand();
}

Task<> Game::dealHand() {
  table_.acts = ActLog{};  // nothing done yet in this hand
  presenter_.drawPile();
  presenter_.drawInstructions();
  bool anyPerson = false;
  for (const SeatNo s : kHoleOrder) {
    const CardId card = zolba::holeCard(table_, s);
    // A person's hole card lies face down (face up when the humans are dealt so); a computer
    // player's always face down.
    const bool person = playedByPerson(s);
    anyPerson = anyPerson || person;
    services_.felt->dealCard(card, s, 0, person && table_.humansFaceUp);
    table_.inPile[static_cast<std::size_t>(holeCardPosition(s))] = false;
    seatAt(s).totalPoints = cardValue(card);
    addToHand(s, card);
    presenter_.drawNameLabel(s);
  }
  table_.currentSeat = nextSeat(table_.dealer);
  for (int n = 0; n < kSeats; ++n) {
    co_await dealFaceUpCard();
    table_.currentSeat = nextSeat(table_.currentSeat);
  }
  table_.gameOver = false;
  talk_.resetPositions();
  if (!table_.humansFaceUp && anyPerson) {
    co_await messageBox(platform::Text(platform::TextId::HumansCheckCard),
                        platform::Text(platform::TextId::HiThere), platform::Icon::None);
  }
  table_.humansFaceUp = false;
  refusals_.fill(platform::Text());
  showNextStep();
}

Task<> Game::onPileClick() {
  if (table_.gameOver) co_return;
  if (!table_.cardCycleNext) {
    co_await runBettingCycle();
    co_return;
  }
  co_await runCardCycle();
  afterCardCycle();
}

void Game::afterCardCycle() {
  if (table_.currentBet > 0) {
    clearBets(table_);
    clearBetFields(presenter_);
    presenter_.repaint(Panel::Bets);
  }
}

Task<> Game::playOutFrom(SeatNo s) {
  table_.currentSeat = s;
  if (table_.cardCycleNext) {
    // The turns of this card cycle before the seat's have been taken.
    int taken = 0;
    for (SeatNo t = nextSeat(table_.dealer); t != s; t = nextSeat(t)) ++taken;
    co_await cardCycleOn(taken);
    afterCardCycle();
  } else {
    co_await bettingCycleOn();
  }
  while (!table_.gameOver) co_await onPileClick();
}

Task<> Game::runBettingCycle() {
  table_.currentSeat = nextSeat(table_.dealer);
  co_await bettingCycleOn();
}

Task<> Game::bettingCycleOn() {
  for (;;) {
    if (betAsked()) co_await bettingTurn();
    table_.currentSeat = nextSeat(table_.currentSeat);
    if (everyoneMatched(*this)) break;
    // Every seat out before anyone opened: nobody is left to match, the cycle is complete.
    if (table_.currentBet == 0 && everyoneOut(*this)) break;
  }
  events().announce(announcementWords(true));
  co_await announceOverPile(announcement(true));
  table_.cardCycleNext = true;
  showNextStep();
}

Task<> Game::runCardCycle() {
  table_.currentSeat = nextSeat(table_.dealer);
  co_await cardCycleOn(0);
}

Task<> Game::cardCycleOn(int turnsTaken) {
  for (int n = turnsTaken; n < kSeats; ++n) {
    if (cardAsked()) co_await cardTurn();
    table_.currentSeat = nextSeat(table_.currentSeat);
  }
  if (!co_await handHasEnded()) {
    events().announce(announcementWords(false));
    co_await announceOverPile(announcement(false));
  }
  table_.cardCycleNext = false;
  showNextStep();
}

Task<bool> Game::handHasEnded() {
  int stillIn = 0;
  bool someoneTook = false;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (!seat(s).out) ++stillIn;
    if (seat(s).passCount == 0) someoneTook = true;
  }
  if (stillIn > 2 && someoneTook) co_return false;
  co_await showdown();
  co_return true;
}

}  // namespace zolba
