// SPDX-License-Identifier: GPL-3.0-or-later
// What a computer player sees of the table when it decides.
#include "game/game.h"

namespace zolba {

static_assert(kHandCapacity == kShownMax + 1, "a hand is the hole card and the cards shown");

TableSight Game::sightOf(SeatNo self) const {
  TableSight sight;
  sight.self = self;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const SeatState& st = seat(s);
    SeatView& v = sight.seats[seatIndex(s)];
    v.visiblePoints = st.visiblePoints;
    // A seat knows its own total; of the others it sees only what lies face up.
    v.totalPoints = s == self ? st.totalPoints : 0.0f;
    v.target = st.target;
    v.passCount = st.passCount;
    v.bet = st.bet;
    v.out = st.out;
    // Slot 0 is the hole card; the face-up cards follow, also after the seat has left.
    ShownCards& shown = sight.shown[seatIndex(s)];
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = st.hand[i + 1];
  }
  sight.currentBet = table_.currentBet;
  sight.nothingDrawnYet = table_.inPile[kFirstDrawPosition];
  for (std::size_t p = 0; p < table_.deck.size(); ++p) {
    if (table_.inPile[p]) ++sight.pileRanks[static_cast<std::size_t>(cardRank(table_.deck[p]))];
  }
  sight.dealer = table_.dealer;
  sight.pot = table_.pot;
  sight.cardCycle = table_.cardCycleNext;
  sight.holeCard = seat(self).hand[0];
  sight.acts = table_.acts;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const SeatInput* input = inputs_[seatIndex(s)];
    if (input != nullptr && input->isExpert())
      sight.expertSeats |= static_cast<std::uint8_t>(1u << (s - 1));
  }
  return sight;
}

}  // namespace zolba
