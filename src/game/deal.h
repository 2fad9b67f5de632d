// Dealing a face-up card to a seat, and a seat leaving the hand.
#pragma once

namespace zolba {

enum class DropCause { Bust, Drop, Fold };

void dealFaceUpCard();          // current seat
void dropOut(DropCause cause);  // current seat

}  // namespace zolba
