// The flow of a hand: the deal, the clicks on the pile, the two kinds of cycle and the end test.
#pragma once

namespace zolba {

void startNewDeal();
void dealHand();
void onPileClick();
void runBettingCycle();
void runCardCycle();
int handHasEnded();

// The showdown, the dealer rotation and the dealing rounds.
void sortDescending(float* list, int n);  // elements 1..n
void showdown();
void advanceDealer();
void endDealingRound();

}  // namespace zolba
