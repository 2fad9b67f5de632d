// Card values and the points of a seat's hand.
#pragma once

#include <string>

#include "game/table.h"

namespace zolba {

Points cardValue(CardId card);
int hasAce();  // current seat
void addToHand(SeatNo s, CardId card);
struct TopCard {
  int position = -1;  // -1 when the pile is empty
  CardId card = 0;
};
TopCard takeTopCard();
int scoreFaceUpCard(CardId card);  // current seat; 1 when it is now bust
void leaveHand();                  // current seat
std::string pointsText(Points value);

}  // namespace zolba
