// The two decisions of a computer seat.
#pragma once

namespace zolba {

enum class BetOutcome { FirstOpening, Open, Call, Raise2, Raise3, Drop };
enum class CardOutcome { Take, Pass };

// Which outcome the rules give the current seat (no chips move, nothing is said).
BetOutcome chooseBet();
CardOutcome chooseCard();

// The whole turn: choose, say it, move chips or deal the card.
void decideBet();
void decideCard();

const char* betOutcomeName(BetOutcome outcome);

}  // namespace zolba
