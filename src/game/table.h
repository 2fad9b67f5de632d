// SPDX-License-Identifier: GPL-3.0-or-later
// The table of one game: the deck, the six seats and the values of the hand under way.
#pragma once

#include <array>
#include <string>

#include "files/settings.h"
#include "platform/basics.h"
#include "players/assessment.h"

namespace zolba {

inline constexpr int kHandCapacity = 15;
inline constexpr Chips kStartingBank = 250;
inline constexpr int kPauseFastMs = 500;
inline constexpr int kPauseMediumMs = 1200;
inline constexpr int kPauseSlowMs = 2400;
// The deck position of the first face-up card a seat takes after the deal: while it is still in
// the pile, nobody has taken a card this hand.
inline constexpr std::size_t kFirstDrawPosition = 2 * static_cast<std::size_t>(kSeats);

// The order in which the hole cards are dealt, and shown again at the showdown.
inline constexpr SeatNo kHoleOrder[kSeats] = {2, 3, 4, 5, 6, 1};

struct SeatState {
  std::string name;  // at most kNameMax bytes of UTF-8
  Chips bank = kStartingBank;
  int target = kLowTarget;  // 7 or 27
  Points visiblePoints = 0.0f;
  Points totalPoints = 0.0f;
  Chips bet = 0;
  int passCount = 0;
  bool out = false;
  bool aceHigh = false;
  std::array<CardId, kHandCapacity> hand{};
};

struct TableState {
  std::array<CardId, kDeckSize> deck{};
  std::array<bool, kDeckSize> inPile{};
  SeatNo dealer = 1;
  SeatNo currentSeat = 0;
  Chips currentBet = 0;  // cleared together with the seats' bets (clearBets)
  Chips pot = 0;
  bool cardCycleNext = false;
  bool gameOver = true;
  bool humansFaceUp = false;
  bool soundOn = true;
  int pauseMs = kPauseMediumMs;
  int cardBack = 2;
  std::array<SeatState, kSeats + 1> seats{};  // indexed by SeatNo; element 0 is spare
  ActLog acts;                                // what the seats did in the hand under way
};

// Seats 1 and 4 sit where the people sit: at the bottom and the top of the table.
constexpr bool isHuman(SeatNo s) { return s == 1 || s == 4; }
constexpr int holeCardPosition(SeatNo s) { return s - 1; }
// Seat s's hole card (face down until the showdown).
inline CardId holeCard(const TableState& t, SeatNo s) {
  return t.deck[static_cast<std::size_t>(holeCardPosition(s))];
}

// A seat's points, target, passes, bet and flags as at the start of a hand.
void resetHandFields(SeatState& s);

}  // namespace zolba
