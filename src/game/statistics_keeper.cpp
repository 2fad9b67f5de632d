#include "game/statistics_keeper.h"

#include <algorithm>

#include "game/game.h"

namespace zolba {

void StatisticsKeeper::countChips(SeatNo s) {
  const Chips moved = game_.seat(s).bank - bankAtDeal_[at(s)];
  if (moved > 0) of(s).chipsWon += moved;
  if (moved < 0) of(s).chipsLost -= moved;
}

void StatisticsKeeper::dealt(std::uint32_t) {
  // A hand dealt again before its showdown lost what was bet into its pot.
  if (handOpen_) {
    for (SeatNo s = 1; s <= kSeats; ++s) countChips(s);
  }
  handOpen_ = true;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    names_[at(s)] = game_.seat(s).name;
    bankAtDeal_[at(s)] = game_.seat(s).bank;
    ++of(s).hands;
  }
}

void StatisticsKeeper::droppedOut(SeatNo s, DropCause cause) {
  if (!handOpen_) return;
  switch (cause) {
    case DropCause::Bust:
      ++of(s).busts;
      break;
    case DropCause::Drop:
      ++of(s).drops;
      break;
    case DropCause::Fold:
      ++of(s).folds;
      break;
  }
}

void StatisticsKeeper::showdownPaid(const ShowdownResult& result) {
  if (!handOpen_) return;
  handOpen_ = false;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    countChips(s);
    of(s).bestBank = std::max(of(s).bestBank, static_cast<long long>(game_.seat(s).bank));
  }
  for (const SeatNo s : result.lowWinners) {
    ++of(s).lowWins;
    if (result.highWinners.empty()) ++of(s).bothHalves;
  }
  for (const SeatNo s : result.highWinners) {
    ++of(s).highWins;
    if (result.lowWinners.empty()) ++of(s).bothHalves;
  }
  if (onCounted) onCounted();
}

void StatisticsKeeper::roundEnded(SeatNo leader, Chips) {
  ++stats_.players[game_.seat(leader).name].roundsLed;
  if (onCounted) onCounted();
}

}  // namespace zolba
