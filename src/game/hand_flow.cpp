#include "game/hand_flow.h"

#include "files/history.h"
#include "game/deal.h"
#include "game/deck.h"
#include "game/events.h"
#include "game/humans.h"
#include "game/layout.h"
#include "game/panels.h"
#include "game/points.h"
#include "platform/cardlib.h"
#include "platform/pause.h"
#include "platform/platform.h"
#include "players/assessment.h"
#include "players/talk.h"

namespace zolba {

namespace {

using platform::PanelId;

platform::Menu& menu() { return *platform::services().menu; }
platform::MessageBoxes& boxes() { return *platform::services().boxes; }

// The order in which the hole cards are dealt, and shown again at the showdown.
constexpr SeatNo kHoleOrder[kSeats] = {2, 3, 4, 5, 6, 1};

void announce(const std::string& text) {
  events().announce(text);
  showBalloonText(text, pileBalloonX(), pileBalloonY(), false);
}

void clearBetFields() {
  for (SeatNo s = 1; s <= kSeats; ++s) writeBet(s);
}

void clearPointsFields() {
  for (SeatNo s = 2; s <= kSeats; ++s) writePoints(s, "0");
  writePoints(1, "0");
}

// The end rule of a betting cycle: a level is open and every seat still in has matched it.
bool everyoneMatched() {
  if (table.currentBet == 0) return false;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (seat(s).out == 0 && seat(s).bet != table.currentBet) return false;
  }
  return true;
}

bool everyoneOut() {
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (seat(s).out == 0) return false;
  }
  return true;
}

void bettingTurn() {
  const SeatState& s = current();
  if (s.out != 0) return;
  if (isHuman(table.currentSeat)) {
    humanBetTurn();
  } else if (s.bet < table.currentBet || s.bet == 0) {
    computerTurn('B');
  }
}

}  // namespace

void startNewDeal() {
  menu().enableMenuItem(platform::kCmdHelp, false);
  wipeTable();
  if (table.soundOn == 1 && !playShuffleSound()) {
    // The game goes silent; the sound item then offers to turn the sounds back on.
    table.soundOn = 0;
    menu().setMenuItemText(platform::kCmdSounds, "Enable Sounds");
    menu().drawMenuBar();
  }
  CardLibResetAll();
  computeSeatAnchors();
  for (auto& s : table.seats) s.hand.fill(0);
  for (SeatNo s = 1; s <= kSeats; ++s) resetHandFields(seat(s));
  table.pot = 0;
  table.currentBet = 0;
  writePot();
  clearBetFields();
  clearPointsFields();
  repaint(PanelId::Points);
  repaint(PanelId::Pot);
  repaint(PanelId::Bets);
  repaint(PanelId::Bank);
  table.cardCycleNext = 0;
  const std::uint32_t seededFrom = platform::services().clock->tickCount();
  shuffleDeck();
  events().dealt(seededFrom);
  dealHand();
}

void dealHand() {
  drawPile();
  drawInstructions();
  for (const SeatNo s : kHoleOrder) {
    const auto i = static_cast<std::size_t>(s);
    const CardId card = holeCard(s);
    CardLibSetFaceUp(card, isHuman(s) ? table.humansFaceUp : 0);
    CardLibPlace(card, layout.cardX[i], layout.cardY[i]);
    table.inPile[static_cast<std::size_t>(holeCardPosition(s))] = 0;
    CardLibSetBlocked(card, isHuman(s) ? 0 : 1);
    layout.cardX[i] += holeStep(s);
    seat(s).totalPoints = cardValue(card);
    addToHand(s, card);
    drawNameLabel(s);
  }
  table.currentSeat = nextSeat(table.dealer);
  for (int n = 0; n < kSeats; ++n) {
    dealFaceUpCard();
    table.currentSeat = nextSeat(table.currentSeat);
  }
  table.gameOver = 0;
  resetPhrasePositions();
  if (table.humansFaceUp == 0) {
    boxes().messageBox("HUMANS!\nCheck your bottom card now.\nBefore starting bet cycle.",
                       "Hi There", platform::Icon::None);
  }
  table.humansFaceUp = 0;
}

void onPileClick() {
  if (table.gameOver == 1) return;
  if (table.cardCycleNext == 0) {
    runBettingCycle();
    return;
  }
  runCardCycle();
  if (table.currentBet > 0) {
    clearBets();
    clearBetFields();
    repaint(PanelId::Bets);
  }
}

void runBettingCycle() {
  table.currentSeat = nextSeat(table.dealer);
  for (;;) {
    bettingTurn();
    table.currentSeat = nextSeat(table.currentSeat);
    if (everyoneMatched()) break;
    // Every seat out before anyone opened: nobody is left to match, the cycle is complete.
    if (table.currentBet == 0 && everyoneOut()) break;
  }
  announce("Starting Card Cycle now...");
  table.cardCycleNext = 1;
}

void runCardCycle() {
  table.currentSeat = nextSeat(table.dealer);
  for (int n = 0; n < kSeats; ++n) {
    if (isHuman(table.currentSeat) && current().out == 0) {
      humanCardTurn();
    } else {
      computerTurn('C');
    }
    table.currentSeat = nextSeat(table.currentSeat);
  }
  if (handHasEnded() == 0) announce("Starting Betting Cycle now...");
  table.cardCycleNext = 0;
}

int handHasEnded() {
  int stillIn = 0;
  bool someoneTook = false;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (seat(s).out == 0) ++stillIn;
    if (seat(s).passCount == 0) someoneTook = true;
  }
  if (stillIn > 2 && someoneTook) return 0;
  showdown();
  return 1;
}

void sortDescending(float* list, int n) {
  for (int i = 1; i <= n; ++i) {
    int best = i;
    for (int j = i; j <= n; ++j) {
      if (list[j] > list[best]) best = j;
    }
    if (best > i) std::swap(list[i], list[best]);
  }
}

void showdown() {
  float low[kSeats + 1] = {};
  float high[kSeats + 1] = {};
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const Points total = seat(s).totalPoints;
    if (total > 0.0f) {
      if (total <= 7.0f) {
        low[s] = total;
      } else if (total <= 27.0f) {
        high[s] = total;
      }
    }
  }
  sortDescending(low, kSeats);
  sortDescending(high, kSeats);

  ShowdownResult result;
  std::string lowWinners;
  std::string highWinners;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const Points total = seat(s).totalPoints;
    if (total == low[1] && low[1] > 0.0f) {
      result.lowWinners.push_back(s);
      lowWinners += seat(s).name + "  ";
    }
    if (total == high[1] && high[1] > 0.0f) {
      result.highWinners.push_back(s);
      highWinners += seat(s).name + "  ";
    }
  }
  const auto lowCount = static_cast<Chips>(result.lowWinners.size());
  const auto highCount = static_cast<Chips>(result.highWinners.size());
  Chips lowShare = 0;
  Chips highShare = 0;
  if (lowCount > 0 && highCount > 0) {
    const Chips half = table.pot / 2;
    lowShare = half / lowCount;
    highShare = half / highCount;
  } else if (lowCount > 0) {
    lowShare = table.pot / lowCount;
  } else if (highCount > 0) {
    highShare = table.pot / highCount;
  }
  // The odd chips: one more for each high winner, whatever the rest.
  if (table.pot - lowCount * lowShare - highCount * highShare > 0) highShare += 1;
  for (const SeatNo s : result.lowWinners) seat(s).bank += lowShare;
  for (const SeatNo s : result.highWinners) seat(s).bank += highShare;
  for (SeatNo s = 1; s <= kSeats; ++s)
    result.totalPoints[static_cast<std::size_t>(s)] = seat(s).totalPoints;
  result.lowShare = lowShare;
  result.highShare = highShare;
  events().showdownPaid(result);

  for (const SeatNo s : kHoleOrder) {
    const auto i = static_cast<std::size_t>(s);
    CardLibSetFaceUp(holeCard(s), 1);
    CardLibRepaint(holeCard(s), layout.homeX[i], layout.homeY[i]);
  }
  for (SeatNo s = 1; s <= kSeats; ++s) writeBank(s);
  for (SeatNo s = 1; s <= kSeats; ++s) writePoints(s, pointsText(seat(s).totalPoints));
  setPointsCaption("TOTAL POINTS");
  repaint(PanelId::Bank);
  repaint(PanelId::Points);
  playShowdownSound();
  boxes().messageBox("The Low Winner(s):   " + lowWinners +
                         "\nThe High Winner(s):  " + highWinners + "\nThe Low Share is " +
                         std::to_string(lowShare) + ",  High is " + std::to_string(highShare),
                     "Game Over - Here are the Winners", platform::Icon::None);
  table.pot = 0;
  table.cardCycleNext = 0;
  table.gameOver = 1;
  // The pot panel follows the emptied pot at once.
  writePot();
  repaint(PanelId::Pot);
  setPointsCaption("Visible Points");
  for (SeatNo s = 1; s <= kSeats; ++s) writePoints(s, "0");
  repaint(PanelId::Points);
  table.humansFaceUp = 0;
  menu().enableMenuItem(platform::kCmdHelp, true);
  wipeTable();
  advanceDealer();
}

void advanceDealer() {
  table.dealer += 1;
  if (table.dealer == 7) {
    table.dealer = 1;
    boxes().messageBox(
        "That completes one round of deals.\nHow did you do??\n\nResetting the player's banks to "
        "250 chips.",
        "Dealing Round Completed", platform::Icon::Information);
    endDealingRound();
  }
}

void endDealingRound() {
  SeatNo leader = 1;
  for (SeatNo s = 2; s <= kSeats; ++s) {
    if (seat(s).bank > seat(leader).bank) leader = s;
  }
  events().roundEnded(leader, seat(leader).bank);
  recordChampion(leader);
  for (SeatNo s = 1; s <= kSeats; ++s) seat(s).bank = kStartingBank;
  // The bank panel shows the fresh banks at once.
  for (SeatNo s = 1; s <= kSeats; ++s) writeBank(s);
  repaint(PanelId::Bank);
}

}  // namespace zolba
