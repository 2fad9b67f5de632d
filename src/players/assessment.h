// Rating a computer seat's hand: the help odds, the aggression and the stand limit.
#pragma once

#include <array>

#include "game/table.h"

namespace zolba {

inline constexpr int kPointsRows = 13;

struct PointsRow {
  Points key = 0.0f;    // the best rival showing for which the row is chosen
  Points limit = 0.0f;  // the stand limit then used
};

struct PointsTable {
  std::array<PointsRow, kPointsRows> low{};   // seats playing for 7
  std::array<PointsRow, kPointsRows> high{};  // seats playing for 27
};

extern PointsTable pointsTable;

// The highest rank that helps a seat holding total: 1..9, 99 for jacks, queens and kings only,
// 0 for none.
int helpLimitFor(Points total);

// Rates the current seat and, when it is still in, runs its decision: mode 'B' betting, 'C' cards.
void computerTurn(char mode);

int noRivalOnSide();
int soleLowSeat();

}  // namespace zolba
