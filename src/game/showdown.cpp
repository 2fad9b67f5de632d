// SPDX-License-Identifier: GPL-3.0-or-later
// The showdown and the pot split, the dealer's move and the end of a dealing round.
#include <algorithm>

#include "files/history.h"
#include "game/game.h"
#include "game/payout.h"
#include "game/points.h"

namespace zolba {

namespace {

using platform::Panel;

// The best total of each side: the highest total at or under 7 and the highest above 7 and at
// or under 27, 0 when a side has nobody.
struct BestTotals {
  Points low = 0.0f;
  Points high = 0.0f;
};

BestTotals bestTotals(const Game& g) {
  BestTotals best;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const Points total = g.seat(s).totalPoints;
    if (total <= 0.0f) continue;
    if (total <= kLowTargetPoints) {
      best.low = std::max(best.low, total);
    } else if (total <= kHighTargetPoints) {
      best.high = std::max(best.high, total);
    }
  }
  return best;
}

}  // namespace

Task<> Game::showdown() {
  const BestTotals best = bestTotals(*this);
  // The lists and texts of the last showdown are refilled: their room is kept.
  ShowdownResult& result = paid_;
  result.lowWinners.clear();
  result.highWinners.clear();
  std::string& lowWinners = lowNames_;
  std::string& highWinners = highNames_;
  lowWinners.clear();
  highWinners.clear();
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const Points total = seat(s).totalPoints;
    if (total == best.low && best.low > 0.0f) {
      result.lowWinners.push_back(s);
      lowWinners += seat(s).name;
      lowWinners += "  ";
    }
    if (total == best.high && best.high > 0.0f) {
      result.highWinners.push_back(s);
      highWinners += seat(s).name;
      highWinners += "  ";
    }
  }
  const Payout pay = splitPot(table_.pot, static_cast<Chips>(result.lowWinners.size()),
                              static_cast<Chips>(result.highWinners.size()));
  const Chips lowShare = pay.lowShare;
  const Chips highShare = pay.highShare;
  result.oddChip = pay.oddChip;
  for (const SeatNo s : result.lowWinners) seatAt(s).bank += lowShare;
  for (const SeatNo s : result.highWinners) seatAt(s).bank += highShare;
  for (SeatNo s = 1; s <= kSeats; ++s) result.totalPoints[seatIndex(s)] = seat(s).totalPoints;
  result.lowShare = lowShare;
  result.highShare = highShare;
  events().showdownPaid(result);

  presenter_.showHoleCards();
  for (SeatNo s = 1; s <= kSeats; ++s) presenter_.writeBank(s);
  if (services_.watched) {
    for (SeatNo s = 1; s <= kSeats; ++s) presenter_.writePoints(s, pointsText(seat(s).totalPoints));
  }
  presenter_.setPointsCaption(platform::TextId::TotalPoints);
  presenter_.repaint(Panel::Bank);
  presenter_.repaint(Panel::Points);
  playShowdownSound();
  platform::Text& said = winnersSaid_;
  said.args[0] = lowWinners;
  said.args[1] = highWinners;
  said.args[2] = std::to_string(lowShare);
  said.args[3] = std::to_string(highShare);
  showStatus(platform::TextId::Showdown);
  co_await messageBox(said, platform::Text(platform::TextId::WinnersCaption), platform::Icon::None);
  table_.pot = 0;
  table_.cardCycleNext = false;
  table_.gameOver = true;
  // The pot panel follows the emptied pot at once.
  presenter_.writePot();
  presenter_.repaint(Panel::Pot);
  presenter_.setPointsCaption(platform::TextId::VisiblePoints);
  for (SeatNo s = 1; s <= kSeats; ++s) presenter_.writePoints(s, "0");
  presenter_.repaint(Panel::Points);
  table_.humansFaceUp = false;
  helpEnabled_ = true;
  presenter_.wipeTable();
  co_await advanceDealer();
  showNextStep();
}

Task<> Game::advanceDealer() {
  // Six deals, one by each seat, make a dealing round.
  table_.dealer = nextSeat(table_.dealer);
  if (table_.dealer == 1) {
    co_await messageBox(platform::Text(platform::TextId::RoundCompleted),
                        platform::Text(platform::TextId::RoundCompletedCaption),
                        platform::Icon::Information);
    endDealingRound();
  }
}

bool Game::flushWinners() { return syncWinners(winners_); }

void Game::endDealingRound() {
  SeatNo leader = 1;
  for (SeatNo s = 2; s <= kSeats; ++s) {
    if (seat(s).bank > seat(leader).bank) leader = s;
  }
  events().roundEnded(leader, seat(leader).bank);
  events().historyWritten(recordChampion(winners_, seat(leader).name, seat(leader).bank));
  for (SeatNo s = 1; s <= kSeats; ++s) seatAt(s).bank = kStartingBank;
  // The bank panel shows the fresh banks at once.
  for (SeatNo s = 1; s <= kSeats; ++s) presenter_.writeBank(s);
  presenter_.repaint(Panel::Bank);
}

}  // namespace zolba
