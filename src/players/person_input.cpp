#include "players/person_input.h"

namespace zolba {

BetAnswer DialogPerson::bet(const BetQuestion& q) {
  // The field opens with the level to match.
  const platform::BetReply reply = services_->humans->runBetDialog(
      platform::BetRequest{std::string(q.name), std::to_string(q.currentBet)});
  BetAnswer a;
  a.kind = reply.fold ? BetAnswer::Kind::Fold : BetAnswer::Kind::Entry;
  a.entry = reply.text;
  return a;
}

CardAnswer DialogPerson::card(const CardQuestion& q) {
  CardAnswer a;
  a.take = services_->humans->runCardDialog(std::string(q.name));
  return a;
}

}  // namespace zolba
