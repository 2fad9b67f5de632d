#include "players/seat_input.h"

namespace zolba {

BetAnswer ComputerInput::bet(const BetQuestion& q) {
  BetAnswer a;
  a.kind = BetAnswer::Kind::Decided;
  a.why = assess(*q.sight, *points_);
  a.choice = decideBet(*q.sight, a.why, *q.chance);
  return a;
}

CardAnswer ComputerInput::card(const CardQuestion& q) {
  CardAnswer a;
  a.why = assess(*q.sight, *points_);
  a.choice = chooseCard(*q.sight, a.why);
  a.take = a.choice.outcome == CardOutcome::Take;
  return a;
}

}  // namespace zolba
