#include "game/table.h"

namespace zolba {

TableState table;

void clearBets() {
  for (SeatNo s = 1; s <= kSeats; ++s) seat(s).bet = 0;
  table.currentBet = 0;
}

void resetHandFields(SeatState& s) {
  s.visiblePoints = 0.0f;
  s.totalPoints = 0.0f;
  s.target = kLowTarget;
  s.passCount = 0;
  s.bet = 0;
  s.out = 0;
  s.aceHigh = 0;
}

void initialiseSeats() {
  for (auto& s : table.seats) {
    resetHandFields(s);
    s.bank = kStartingBank;
    s.name.clear();
  }
  table.currentBet = 0;
  table.pot = 0;
  table.currentSeat = 0;
}

}  // namespace zolba
