#include "game/points.h"

#include <cmath>
#include <cstdio>

namespace zolba {

namespace {
constexpr Points kAceBonus = 10.0f;

int cardRankOf(CardId card) { return ((card - 1) % 13) + 1; }
}  // namespace

Points cardValue(CardId card) {
  if (card <= 0) return 0.0f;
  const int rank = cardRankOf(card);
  if (rank >= 11) return 0.5f;
  return static_cast<Points>(rank);
}

int hasAce() {
  for (const CardId c : current().hand) {
    if (c == 1 || c == 14 || c == 27 || c == 40) return 1;
  }
  return 0;
}

void addToHand(SeatNo s, CardId card) {
  for (CardId& slot : seat(s).hand) {
    if (slot == 0) {
      slot = card;
      return;
    }
  }
}

TopCard takeTopCard() {
  for (std::size_t p = 0; p < table.inPile.size(); ++p) {
    if (table.inPile[p] == 1) {
      table.inPile[p] = 0;
      return TopCard{static_cast<int>(p), table.deck[p]};
    }
  }
  return TopCard{};
}

int scoreFaceUpCard(CardId card) {
  SeatState& s = current();
  s.visiblePoints += cardValue(card);
  s.totalPoints += cardValue(card);
  addToHand(table.currentSeat, card);
  if (s.totalPoints > 7.0f && hasAce() == 1 && s.aceHigh == 0) {
    s.totalPoints += kAceBonus;
    s.aceHigh = 1;
  }
  s.target = s.totalPoints > 7.0f ? kHighTarget : kLowTarget;
  if (s.totalPoints > 27.0f) {
    if (hasAce() == 1 && s.aceHigh == 1) {
      s.totalPoints -= kAceBonus;
      s.aceHigh = 0;
    }
    if (s.totalPoints > 27.0f) return 1;
  }
  return 0;
}

void leaveHand() {
  SeatState& s = current();
  s.out = 1;
  s.passCount = 3;
  s.target = kHighTarget;
  s.totalPoints = 0.0f;
  s.visiblePoints = 0.0f;
}

std::string pointsText(Points value) {
  // A point always, no trailing zeros: 0. 0.5 6. 7.5 18.
  const double v = static_cast<double>(value);
  char buffer[64];
  if (std::floor(v) == v) {
    std::snprintf(buffer, sizeof buffer, "%.0f.", v);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
  }
  return buffer;
}

}  // namespace zolba
