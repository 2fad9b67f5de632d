// SPDX-License-Identifier: GPL-3.0-or-later
// Card values and the points of a seat's hand.
#include "game/points.h"

#include <cmath>
#include <cstdio>

#include "game/game.h"

namespace zolba {

namespace {
constexpr Points kAceBonus = 10.0f;
constexpr int kAceRank = 1;
constexpr int kFirstCourtRank = 11;
}  // namespace

Points cardValue(CardId card) {
  if (card <= 0) return 0.0f;
  const int rank = cardRank(card);
  if (rank >= kFirstCourtRank) return 0.5f;
  return static_cast<Points>(rank);
}

bool Game::hasAce() {
  for (const CardId c : current().hand) {
    if (c > 0 && cardRank(c) == kAceRank) return true;
  }
  return false;
}

void Game::addToHand(SeatNo s, CardId card) {
  for (CardId& slot : seatAt(s).hand) {
    if (slot == 0) {
      slot = card;
      return;
    }
  }
}

int Game::cardsHeld(SeatNo s) const {
  const auto& hand = seat(s).hand;
  int n = 0;
  while (n < static_cast<int>(hand.size()) && hand[static_cast<std::size_t>(n)] != 0) ++n;
  return n;
}

Game::TopCard Game::takeTopCard() {
  for (std::size_t p = 0; p < table_.inPile.size(); ++p) {
    if (table_.inPile[p]) {
      table_.inPile[p] = false;
      return TopCard{static_cast<int>(p), table_.deck[p]};
    }
  }
  return TopCard{};
}

bool Game::scoreFaceUpCard(CardId card) {
  SeatState& s = current();
  s.visiblePoints += cardValue(card);
  s.totalPoints += cardValue(card);
  addToHand(table_.currentSeat, card);
  // One ace counts 11, and only once the total is above 7.
  if (s.totalPoints > kLowTargetPoints && hasAce() && !s.aceHigh) {
    s.totalPoints += kAceBonus;
    s.aceHigh = true;
  }
  s.target = s.totalPoints > kLowTargetPoints ? kHighTarget : kLowTarget;
  if (s.totalPoints > kHighTargetPoints) {
    if (hasAce() && s.aceHigh) {
      s.totalPoints -= kAceBonus;
      s.aceHigh = false;
    }
    if (s.totalPoints > kHighTargetPoints) return true;
  }
  return false;
}

void Game::leaveHand() {
  SeatState& s = current();
  s.out = true;
  s.passCount = 3;
  s.target = kHighTarget;
  s.totalPoints = 0.0f;
  s.visiblePoints = 0.0f;
}

std::string pointsText(Points value) {
  // A point always, no trailing zeros: 0. 0.5 6. 7.5 18.
  const double v = static_cast<double>(value);
  const double twice = v * 2.0;
  // Card points are whole or halves: written out without the formatter (it is a good part of
  // a hand's time in the lab).
  if (!std::signbit(twice) && twice < 2.0e9 && std::floor(twice) == twice) {
    const auto halves = static_cast<long>(twice);
    std::string text = std::to_string(halves / 2);
    text += (halves % 2 == 0) ? "." : ".5";
    return text;
  }
  char buffer[64];
  if (std::floor(v) == v) {
    std::snprintf(buffer, sizeof buffer, "%.0f.", v);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
  }
  return buffer;
}

}  // namespace zolba
