#include "players/assessment.h"

#include "platform/cardlib.h"
#include "players/decisions.h"

namespace zolba {

PointsTable pointsTable;

int helpLimitFor(Points total) {
  // Counting an ace as 1, the highest rank that does not carry the seat past its target; half a
  // point below the target only a half-point card still fits.
  if (total == 6.5f || total == 26.5f) return 99;
  const Points twice = total * 2.0f;
  if (twice != static_cast<Points>(static_cast<int>(twice))) return 0;  // not a half number
  if (total >= 0.5f && total <= 6.0f) return static_cast<int>(7.0f - total);
  if (total >= 17.5f && total <= 26.0f) return static_cast<int>(27.0f - total);
  return 0;
}

namespace {

// The pile's cards, and those of them that help a seat with this help limit.
void countHelpfulCards(int helpLimit, int& helpful, int& pileCount) {
  helpful = 0;
  pileCount = 0;
  if (helpLimit == 0) return;
  for (std::size_t p = 0; p < table.deck.size(); ++p) {
    if (table.inPile[p] != 1) continue;
    ++pileCount;
    const int r = CardLibRank(table.deck[p]);
    if (r >= 11 || (helpLimit != 99 && r <= helpLimit)) ++helpful;
  }
}

// 1 poor, 2 fair, 3 good chance that the pile helps: the odds helpful / pile count below 1/4,
// below 2/5, or at least 2/5, compared in whole numbers to stay exact. Without a help limit the
// odds are a fixed 1/10.
int aggressionFor(int helpLimit, int helpful, int pileCount) {
  if (helpLimit == 0 || pileCount == 0) return 1;
  if (5 * helpful >= 2 * pileCount) return 3;
  if (4 * helpful >= pileCount) return 2;
  return 1;
}

bool isRival(SeatNo other) {
  return other != table.currentSeat && seat(other).out == 0 &&
         seat(other).target == current().target;
}

Points bestRivalShowing() {
  Points best = 0.0f;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (isRival(s) && seat(s).visiblePoints > best) best = seat(s).visiblePoints;
  }
  return best;
}

Points standLimitFor(Points rivalBest) {
  const bool low = current().target == kLowTarget;
  const auto& rows = low ? pointsTable.low : pointsTable.high;
  for (const PointsRow& row : rows) {
    if (row.key == rivalBest) return row.limit;
  }
  return low ? 1.0f : rivalBest + 4.0f;
}

}  // namespace

void computerTurn(char mode) {
  table.standLimit = 1.0f;
  const int helpLimit = helpLimitFor(current().totalPoints);
  int helpful = 0;
  int pileCount = 0;
  countHelpfulCards(helpLimit, helpful, pileCount);
  table.aggression = aggressionFor(helpLimit, helpful, pileCount);
  table.standLimit = standLimitFor(bestRivalShowing());
  if (current().out != 0) return;
  if (mode == 'B') {
    decideBet();
  } else if (mode == 'C' && current().passCount <= 2) {
    decideCard();
  }
}

int noRivalOnSide() {
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (isRival(s)) return 0;
  }
  return 1;
}

int soleLowSeat() {
  if (current().target != kLowTarget) return 0;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (s != table.currentSeat && seat(s).target != kHighTarget) return 0;
  }
  return 1;
}

}  // namespace zolba
