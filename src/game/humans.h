// The turns of the two human seats and the peek at a hole card.
#pragma once

#include <string>

#include "game/table.h"

namespace zolba {

// The leading whole number of at most the first three characters of an entry; 0 without digits.
int betEntryValue(const std::string& entry);

void humanBetTurn();   // current seat
void humanCardTurn();  // current seat
void peekHoleCard(int x, int y);

}  // namespace zolba
