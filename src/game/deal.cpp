// Dealing a face-up card to a seat, and a seat leaving the hand.
#include "game/game.h"
#include "game/points.h"

namespace zolba {

Task<> Game::dealFaceUpCard() {
  const SeatNo s = table.currentSeat;
  const auto i = at(s);
  if (current().out) co_return;
  const int destX = layout.cardX[i];
  const int destY = layout.cardY[i];
  layout.cardX[i] += faceUpStep(s);
  const TopCard top = takeTopCard();
  if (top.position < 0) co_return;  // an empty pile deals nothing
  const CardId card = top.card;
  os.cards->place(card, layout.pileX + 2, layout.pileY - 2);
  co_await playFlipSound();
  os.cards->move(card, destX, destY);
  os.cards->setBlocked(card, true);
  const bool bust = scoreFaceUpCard(card);
  // Taken before any drop-out: a bust seat shows the card that broke it.
  const std::string shown = pointsText(current().visiblePoints);
  events().faceUp(s, card, bust);
  if (bust) {
    talk.nextPhrase(phrases, bustPhrases);
    // A person goes bust without a word.
    if (!playedByPerson(s)) co_await showWords(talk.text, s);
    co_await playBustSound();
    dropOut(DropCause::Bust);
  }
  writePoints(s, shown);
  repaint(platform::Panel::Points);
}

void Game::dropOut(DropCause cause) {
  events().droppedOut(table.currentSeat, cause);
  leaveHand();
  const auto& hand = current().hand;
  for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
    if (*it > 0) os.cards->erase(*it);
  }
}

}  // namespace zolba
