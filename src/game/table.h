// The one table of the game: the deck, the six seats and the values of the hand under way.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zolba {

using SeatNo = int;  // 1..6; 0 means no seat
using CardId = int;  // 1..52 in the card library's numbering; 0 means no card
// Chips are held wide so that no bank or pot can ever wrap around; divisions still truncate.
using Chips = std::int64_t;
// Points only ever hold whole or half numbers, so equality tests are exact.
using Points = float;

inline constexpr int kSeats = 6;
inline constexpr int kDeckSize = 52;
inline constexpr int kHandCapacity = 15;
inline constexpr std::size_t kNameMax = 18;  // bytes kept of a seat's name
inline constexpr Chips kStartingBank = 250;
inline constexpr int kLowTarget = 7;
inline constexpr int kHighTarget = 27;

struct SeatState {
  std::string name;  // at most kNameMax bytes of UTF-8
  Chips bank = kStartingBank;
  int target = kLowTarget;  // 7 or 27
  Points visiblePoints = 0.0f;
  Points totalPoints = 0.0f;
  Chips bet = 0;
  int passCount = 0;
  int out = 0;
  int aceHigh = 0;
  std::array<CardId, kHandCapacity> hand{};
};

struct TableState {
  std::array<CardId, kDeckSize> deck{};
  std::array<int, kDeckSize> inPile{};
  SeatNo dealer = 1;
  SeatNo currentSeat = 0;
  Chips currentBet = 0;  // cleared together with the seats' bets (clearBets)
  Chips pot = 0;
  int cardCycleNext = 0;
  int gameOver = 1;
  int humansFaceUp = 0;
  int soundOn = 1;
  int pauseMs = 1200;
  int cardBack = 2;
  // The computer players' working values of the latest turn.
  Points standLimit = 0.0f;
  int aggression = 0;
  std::array<SeatState, kSeats + 1> seats{};  // indexed by SeatNo; element 0 is spare
};

extern TableState table;

// The three rules every part of the game uses.
constexpr bool isHuman(SeatNo s) { return s == 1 || s == 4; }
constexpr SeatNo nextSeat(SeatNo s) { return s >= kSeats ? 1 : s + 1; }
constexpr int holeCardPosition(SeatNo s) { return s - 1; }

inline SeatState& seat(SeatNo s) { return table.seats[static_cast<std::size_t>(s)]; }
inline SeatState& current() { return seat(table.currentSeat); }
inline CardId holeCard(SeatNo s) {
  return table.deck[static_cast<std::size_t>(holeCardPosition(s))];
}

// Every seat's bet and the bet level back to 0.
void clearBets();

// A seat's points, target, passes, bet and flags as at the start of a hand.
void resetHandFields(SeatState& s);

// Start-up values of every seat element (0..6) and the table, before the files are read.
void initialiseSeats();

}  // namespace zolba
