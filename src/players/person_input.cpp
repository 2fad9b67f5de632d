#include "players/person_input.h"

namespace zolba {

BetAnswer DialogPerson::bet(const BetQuestion& q) {
  // The field opens with the level to match, or with the smallest bet when nobody has bet yet:
  // Enter on the preset is always a bet the game takes.
  platform::BetRequest request;
  request.seat = q.seat;
  request.seatName = std::string(q.name);
  request.preset = std::to_string(q.currentBet > 0 ? q.currentBet : 1);
  request.toStay = q.currentBet;
  request.refusal = q.refusal;
  const platform::BetReply reply = services_->humans->runBetDialog(request);
  BetAnswer a;
  a.kind = reply.fold ? BetAnswer::Kind::Fold : BetAnswer::Kind::Entry;
  a.entry = reply.text;
  return a;
}

CardAnswer DialogPerson::card(const CardQuestion& q) {
  CardAnswer a;
  a.take = services_->humans->runCardDialog(q.seat, std::string(q.name));
  return a;
}

}  // namespace zolba
