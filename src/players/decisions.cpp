#include "players/decisions.h"

#include "game/deal.h"
#include "game/deck.h"
#include "game/events.h"
#include "game/layout.h"
#include "game/panels.h"
#include "platform/pause.h"
#include "players/assessment.h"
#include "players/talk.h"

namespace zolba {

namespace {

bool playsForLow() { return current().target == kLowTarget; }

// Rules 2 to 9 of both decisions share these exact totals: a seat half a point or one point
// below its target whose stand limit is lower.
bool standsJustBelowTarget(Points t, Points limit) {
  return (t == 6.5f && limit < 6.5f) || (t == 26.5f && limit < 26.5f) ||
         (t == 6.0f && limit < 6.0f) || (t == 26.0f && limit < 26.0f);
}

bool holdsTarget(Points t) { return t == 7.0f || t == 27.0f; }

}  // namespace

BetOutcome chooseBet() {
  const SeatState& s = current();
  const Points t = s.totalPoints;
  const Points v = s.visiblePoints;
  const Points limit = table.standLimit;
  const Chips level = table.currentBet;
  if (level == 0 && table.inPile[12] == 1) return BetOutcome::FirstOpening;
  if (holdsTarget(t)) return BetOutcome::Raise3;
  if (soleLowSeat() == 1) return BetOutcome::Raise3;
  if (playsForLow() && t > limit && level <= 2) return BetOutcome::Raise2;
  if (noRivalOnSide() == 1) return BetOutcome::Raise3;
  if (standsJustBelowTarget(t, limit)) return BetOutcome::Raise3;
  if (v <= 3.5f && oneInFive() == 1) return BetOutcome::Raise3;
  if (v >= 23.5f && oneInFive() == 1) return BetOutcome::Raise3;
  if (!playsForLow() && limit > 25.0f && t < 25.0f) {
    switch (table.aggression) {
      case 3:
        return level <= 1 ? BetOutcome::Raise2 : BetOutcome::Call;
      case 2:
        return level == 0 ? BetOutcome::Open : BetOutcome::Call;
      default:
        return BetOutcome::Drop;
    }
  }
  return level > 0 ? BetOutcome::Call : BetOutcome::Open;
}

void decideBet() {
  SeatState& s = current();
  const SeatNo seatNo = table.currentSeat;
  const Chips oldBet = s.bet;
  BetOutcome outcome = chooseBet();
  // A raise to 3 never lowers a higher level a human opened: the seat then matches it.
  if (outcome == BetOutcome::Raise3 && table.currentBet > 3) outcome = BetOutcome::Call;
  const bool beep = outcome == BetOutcome::Raise3 && table.currentBet < 3;
  switch (outcome) {
    case BetOutcome::FirstOpening:
    case BetOutcome::Open:
      s.bet = 1;
      table.currentBet = 1;
      break;
    case BetOutcome::Call:
      s.bet = table.currentBet;
      break;
    case BetOutcome::Raise2:
      s.bet = 2;
      table.currentBet = 2;
      break;
    case BetOutcome::Raise3:
      s.bet = 3;
      table.currentBet = 3;
      break;
    case BetOutcome::Drop:
      s.bet = 0;
      break;
  }
  switch (outcome) {
    case BetOutcome::FirstOpening:
      talkText = "Lets start with one";
      break;
    case BetOutcome::Open:
      nextPhrase(openPhrases);
      break;
    case BetOutcome::Call:
      nextPhrase(callPhrases);
      break;
    case BetOutcome::Raise2:
      nextPhrase(raise2Phrases);
      break;
    case BetOutcome::Raise3:
      nextPhrase(raise3Phrases);
      break;
    case BetOutcome::Drop:
      nextPhrase(dropPhrases);
      playDropSound();
      dropOut(DropCause::Drop);
      break;
  }
  showTalk(seatBalloonX(seatNo), seatBalloonY(seatNo), beep);
  if (s.bet > 0) {
    s.bank -= s.bet - oldBet;
    table.pot += s.bet - oldBet;
  }
  writeBet(seatNo);
  writeBank(seatNo);
  writePot();
  events().bet(seatNo, outcome);
}

CardOutcome chooseCard() {
  const SeatState& s = current();
  const Points t = s.totalPoints;
  const Points limit = table.standLimit;
  const int passes = s.passCount;
  if (holdsTarget(t)) return CardOutcome::Pass;
  if (soleLowSeat() == 1) return CardOutcome::Pass;
  if (playsForLow() && t > limit && passes <= 1) return CardOutcome::Pass;
  if (noRivalOnSide() == 1) return CardOutcome::Pass;
  if (standsJustBelowTarget(t, limit)) return CardOutcome::Pass;
  if (t < limit && passes >= 1) return CardOutcome::Take;
  const auto target = static_cast<Points>(s.target);
  if (t <= target - 4.5f) return CardOutcome::Take;
  if (t <= target - 1.5f) return CardOutcome::Pass;
  return passes == 2 ? CardOutcome::Take : CardOutcome::Pass;
}

void decideCard() {
  const SeatNo seatNo = table.currentSeat;
  const CardOutcome outcome = chooseCard();
  if (outcome == CardOutcome::Take) {
    current().passCount = 0;
    nextPhrase(takePhrases);
  } else {
    current().passCount += 1;
    nextPhrase(passPhrases);
  }
  showTalk(seatBalloonX(seatNo), seatBalloonY(seatNo));
  events().cardDecision(seatNo, outcome);
  if (outcome == CardOutcome::Take) dealFaceUpCard();
}

const char* betOutcomeName(BetOutcome outcome) {
  switch (outcome) {
    case BetOutcome::FirstOpening:
      return "firstOpening";
    case BetOutcome::Open:
      return "open";
    case BetOutcome::Call:
      return "call";
    case BetOutcome::Raise2:
      return "raise2";
    case BetOutcome::Raise3:
      return "raise3";
    case BetOutcome::Drop:
      return "drop";
  }
  return "";
}

}  // namespace zolba
