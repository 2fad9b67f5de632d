// SPDX-License-Identifier: GPL-3.0-or-later
// Dealing a face-up card to a seat, and a seat leaving the hand.
#include "game/game.h"
#include "game/points.h"

namespace zolba {

Task<> Game::dealFaceUpCard() {
  const SeatNo s = table_.currentSeat;
  if (current().out) co_return;
  // The card's place in the seat's row: the next after the cards the seat holds.
  const int place = cardsHeld(s);
  const TopCard top = takeTopCard();
  if (top.position < 0) co_return;  // an empty pile deals nothing
  const CardId card = top.card;
  services_.felt->turnUpOnPile(card);
  co_await playFlipSound();
  services_.felt->dealCard(card, s, place, true);
  const bool bust = scoreFaceUpCard(card);
  // Taken before any drop-out: a bust seat shows the card that broke it.
  const Points shown = current().visiblePoints;
  events().faceUp(s, card, bust);
  if (bust) {
    talk_.nextPhrase(phrases_, bustPhrases);
    // A person goes bust without a word.
    if (!playedByPerson(s)) co_await showWords(talk_.text, s);
    co_await playBustSound();
    dropOut(DropCause::Bust);
  }
  if (services_.watched) presenter_.writePoints(s, pointsText(shown));
  presenter_.repaint(platform::Panel::Points);
}

void Game::dropOut(DropCause cause) {
  events().droppedOut(table_.currentSeat, cause);
  leaveHand();
  const auto& hand = current().hand;
  for (int k = static_cast<int>(hand.size()) - 1; k >= 0; --k) {
    const CardId c = hand[static_cast<std::size_t>(k)];
    if (c > 0) services_.felt->takeCard(c, table_.currentSeat, k);
  }
}

}  // namespace zolba
