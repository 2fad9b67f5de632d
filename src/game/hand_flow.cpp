// The flow of a hand: the deal, the clicks on the pile, the two kinds of cycle and the end test.
#include "game/game.h"
#include "game/points.h"

namespace zolba {

namespace {

using platform::Panel;

void clearBetFields(Game& g) {
  for (SeatNo s = 1; s <= kSeats; ++s) g.writeBet(s);
}

void clearPointsFields(Game& g) {
  for (SeatNo s = 2; s <= kSeats; ++s) g.writePoints(s, "0");
  g.writePoints(1, "0");
}

// The end rule of a betting cycle: a level is open and every seat still in has matched it.
bool everyoneMatched(Game& g) {
  if (g.table.currentBet == 0) return false;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (!g.seat(s).out && g.seat(s).bet != g.table.currentBet) return false;
  }
  return true;
}

bool everyoneOut(Game& g) {
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (!g.seat(s).out) return false;
  }
  return true;
}

// The announcements over the pile, made once: a hand says them several times.
const std::string& announcement(bool cardCycle) {
  static const std::string card = "Starting Card Cycle now...";
  static const std::string betting = "Starting Betting Cycle now...";
  return cardCycle ? card : betting;
}

void clearBets(Game& g) {
  for (SeatNo s = 1; s <= kSeats; ++s) g.seat(s).bet = 0;
  g.table.currentBet = 0;
}

}  // namespace

Task<> Game::startNewDeal() {
  os.menu->enableMenuItem(platform::kCmdHelp, false);
  wipeTable();
  if (table.soundOn && !playShuffleSound()) {
    // The game goes silent; the sound item then offers to turn the sounds back on.
    table.soundOn = false;
    os.menu->setMenuItemText(platform::kCmdSounds, "Enable Sounds");
    os.menu->drawMenuBar();
  }
  os.cards->resetAll();
  layout.computeSeatAnchors();
  for (auto& s : table.seats) s.hand.fill(0);
  for (SeatNo s = 1; s <= kSeats; ++s) resetHandFields(seat(s));
  table.pot = 0;
  table.currentBet = 0;
  writePot();
  clearBetFields(*this);
  clearPointsFields(*this);
  repaint(Panel::Points);
  repaint(Panel::Pot);
  repaint(Panel::Bets);
  repaint(Panel::Bank);
  table.cardCycleNext = false;
  const std::uint32_t seededFrom = os.clock->tickCount();
  shuffleDeck();
  events().dealt(seededFrom);
  co_await dealHand();
}

Task<> Game::dealHand() {
  drawPile();
  drawInstructions();
  bool anyPerson = false;
  for (const SeatNo s : kHoleOrder) {
    const auto i = at(s);
    const CardId card = holeCard(s);
    // A person's hole card lies face down and answers a click; a computer player's never does.
    const bool person = playedByPerson(s);
    anyPerson = anyPerson || person;
    os.cards->setFaceUp(card, person && table.humansFaceUp);
    os.cards->place(card, layout.cardX[i], layout.cardY[i]);
    table.inPile[static_cast<std::size_t>(holeCardPosition(s))] = false;
    os.cards->setBlocked(card, !person);
    layout.cardX[i] += holeStep(s);
    seat(s).totalPoints = cardValue(card);
    addToHand(s, card);
    drawNameLabel(s);
  }
  table.currentSeat = nextSeat(table.dealer);
  for (int n = 0; n < kSeats; ++n) {
    co_await dealFaceUpCard();
    table.currentSeat = nextSeat(table.currentSeat);
  }
  table.gameOver = false;
  talk.resetPositions();
  if (!table.humansFaceUp && anyPerson) {
    co_await messageBox("HUMANS!\nCheck your bottom card now.\nBefore starting bet cycle.",
                        "Hi There", platform::Icon::None);
  }
  table.humansFaceUp = false;
  refusals_.fill(std::string());
  showNextStep();
}

Task<> Game::onPileClick() {
  if (table.gameOver) co_return;
  if (!table.cardCycleNext) {
    co_await runBettingCycle();
    co_return;
  }
  co_await runCardCycle();
  afterCardCycle();
}

void Game::afterCardCycle() {
  if (table.currentBet > 0) {
    clearBets(*this);
    clearBetFields(*this);
    repaint(Panel::Bets);
  }
}

Task<> Game::playOutFrom(SeatNo s) {
  table.currentSeat = s;
  if (table.cardCycleNext) {
    // The turns of this card cycle before the seat's have been taken.
    int taken = 0;
    for (SeatNo t = nextSeat(table.dealer); t != s; t = nextSeat(t)) ++taken;
    co_await cardCycleOn(taken);
    afterCardCycle();
  } else {
    co_await bettingCycleOn();
  }
  while (!table.gameOver) co_await onPileClick();
}

Task<> Game::runBettingCycle() {
  table.currentSeat = nextSeat(table.dealer);
  co_await bettingCycleOn();
}

Task<> Game::bettingCycleOn() {
  for (;;) {
    if (betAsked()) co_await bettingTurn();
    table.currentSeat = nextSeat(table.currentSeat);
    if (everyoneMatched(*this)) break;
    // Every seat out before anyone opened: nobody is left to match, the cycle is complete.
    if (table.currentBet == 0 && everyoneOut(*this)) break;
  }
  const std::string& text = announcement(true);
  events().announce(text);
  co_await showWords(text, 0);
  table.cardCycleNext = true;
  showNextStep();
}

Task<> Game::runCardCycle() {
  table.currentSeat = nextSeat(table.dealer);
  co_await cardCycleOn(0);
}

Task<> Game::cardCycleOn(int turnsTaken) {
  for (int n = turnsTaken; n < kSeats; ++n) {
    if (cardAsked()) co_await cardTurn();
    table.currentSeat = nextSeat(table.currentSeat);
  }
  if (!co_await handHasEnded()) {
    const std::string& text = announcement(false);
    events().announce(text);
    co_await showWords(text, 0);
  }
  table.cardCycleNext = false;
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
