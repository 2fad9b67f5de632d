// What a computer player sees of the table when it decides.
#include "game/game.h"

namespace zolba {

TableSight Game::sightOf(SeatNo self) const {
  TableSight sight;
  sight.self = self;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const SeatState& st = seat(s);
    SeatView& v = sight.seats[at(s)];
    v.visiblePoints = st.visiblePoints;
    // A seat knows its own total; of the others it sees only what lies face up.
    v.totalPoints = s == self ? st.totalPoints : 0.0f;
    v.target = st.target;
    v.passCount = st.passCount;
    v.bet = st.bet;
    v.out = st.out;
  }
  sight.currentBet = table.currentBet;
  sight.nothingDrawnYet = table.inPile[kFirstDrawPosition];
  for (std::size_t p = 0; p < table.deck.size(); ++p) {
    if (table.inPile[p]) ++sight.pileRanks[static_cast<std::size_t>(cardRank(table.deck[p]))];
  }
  return sight;
}

}  // namespace zolba
