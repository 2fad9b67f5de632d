// SPDX-License-Identifier: GPL-3.0-or-later
// Rating a computer seat's hand: what it sees of the table, the help odds, the aggression and
// the stand limit.
#pragma once

#include <array>
#include <cstdint>

#include "files/strategy.h"
#include "platform/basics.h"

namespace zolba {

// What a computer seat sees of one seat when it decides.
struct SeatView {
  Points visiblePoints = 0.0f;
  Points totalPoints = 0.0f;  // read only for the deciding seat itself
  int target = kLowTarget;
  int passCount = 0;
  Chips bet = 0;
  bool out = false;
};

// The face-up cards a seat can hold in a hand, besides its hole card.
inline constexpr int kShownMax = 14;
using ShownCards = std::array<CardId, kShownMax>;  // in the order they came; 0 after the last

// One thing a seat did this hand, as everyone at the table saw it: a bet, a drop, a take or a
// pass, with the sides the seats played for and who had left when it was done.
struct SeatAct {
  std::uint8_t seat = 0;
  std::uint8_t what = 0;       // kActPass, kActTake, kActDrop, or kActBet + the level bet to
  std::uint8_t highSeats = 0;  // bit s - 1: seat s played for 27 before the act
  std::uint8_t outSeats = 0;   // bit s - 1: seat s had left the hand before the act
};
inline constexpr std::uint8_t kActPass = 0;
inline constexpr std::uint8_t kActTake = 1;
inline constexpr std::uint8_t kActDrop = 2;
inline constexpr std::uint8_t kActBet = 3;
inline constexpr int kActLevelMax = 255 - kActBet;  // a higher level is kept as this one
inline constexpr int kActsKept = 120;

// What the seats did this hand, in order. A hand with more acts keeps the first ones and says
// it is cut.
struct ActLog {
  std::array<SeatAct, kActsKept> acts{};
  int count = 0;
  bool cut = false;
  void add(const SeatAct& a) {
    if (count < kActsKept) {
      acts[static_cast<std::size_t>(count++)] = a;
    } else {
      cut = true;
    }
  }
};

// What a computer seat sees of the table when it decides.
struct TableSight {
  SeatNo self = 0;
  std::array<SeatView, kSeats + 1> seats{};  // by seat; element 0 is spare
  Chips currentBet = 0;
  bool nothingDrawnYet = false;     // no face-up card has been taken since the deal
  std::array<int, 14> pileRanks{};  // how many cards of each rank (1..13) the pile still holds
  // What anyone at the table has seen: the dealer, the pot, which cycle is under way and every
  // face-up card dealt this hand (also of seats that left it), and the seat's own hole card.
  SeatNo dealer = 1;
  Chips pot = 0;
  bool cardCycle = false;  // a card cycle is under way; else a betting cycle
  CardId holeCard = 0;
  std::array<ShownCards, kSeats + 1> shown{};  // by seat
  ActLog acts;                                 // what every seat did this hand, in order
  std::uint8_t expertSeats = 0;                // bit s - 1: seat s is played by an expert
  const SeatView& me() const { return seats[seatIndex(self)]; }
};

// The sight with the pile counted as a player at a real table counts it: every card the seat has
// not seen (the pile and the other seats' hole cards) may still come.
TableSight withUnseenAsPile(const TableSight& sight);

// The working values of one rating, the reasons of the decision that follows.
struct Assessment {
  int helpLimit = 0;        // 1..9, kCourtOnly, or 0 for none
  int helpful = 0;          // cards in the pile that help
  int pileCount = 0;        // cards in the pile counted for the odds
  int aggression = 1;       // 1 poor, 2 fair, 3 good chance that the pile helps
  Points rivalBest = 0.0f;  // the best showing of a rival on the seat's side
  Points standLimit = 1.0f;
  int row = -1;  // the points table row the limit came from, 0..12, or -1 for the fallback
  // The seat's own hand as it was rated: its side and its points, shown and in all.
  int side = kLowTarget;
  Points visiblePoints = 0.0f;
  Points totalPoints = 0.0f;
};

// The help limit when only jacks, queens and kings still fit.
inline constexpr int kCourtOnly = 99;

// The highest rank that helps a seat holding total: 1..9, kCourtOnly, 0 for none.
int helpLimitFor(Points total);

Assessment assess(const TableSight& sight, const PointsTable& points);

// No seat still in plays for the deciding seat's side.
bool noRivalOnSide(const TableSight& sight);
// The deciding seat plays for 7 and every other seat for 27.
bool soleLowSeat(const TableSight& sight);

}  // namespace zolba
