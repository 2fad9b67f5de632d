#include "game/deal.h"

#include "game/events.h"
#include "game/layout.h"
#include "game/panels.h"
#include "game/points.h"
#include "platform/cardlib.h"
#include "platform/pause.h"
#include "players/talk.h"

namespace zolba {

void dealFaceUpCard() {
  const SeatNo s = table.currentSeat;
  const auto i = static_cast<std::size_t>(s);
  if (current().out == 1) return;
  const int destX = layout.cardX[i];
  const int destY = layout.cardY[i];
  layout.cardX[i] += faceUpStep(s);
  const TopCard top = takeTopCard();
  if (top.position < 0) return;  // an empty pile deals nothing
  const CardId card = top.card;
  CardLibPlace(card, layout.pileX + 2, layout.pileY - 2);
  playFlipSound();
  CardLibMove(card, destX, destY);
  CardLibSetBlocked(card, 1);
  const int bust = scoreFaceUpCard(card);
  // Taken before any drop-out: a bust seat shows the card that broke it.
  const std::string shown = pointsText(current().visiblePoints);
  events().faceUp(s, card, bust);
  if (bust == 1) {
    nextPhrase(bustPhrases);
    if (!isHuman(s)) showTalk(seatBalloonX(s), seatBalloonY(s));
    playBustSound();
    dropOut(DropCause::Bust);
  }
  writePoints(s, shown);
  repaint(platform::PanelId::Points);
}

void dropOut(DropCause cause) {
  events().droppedOut(table.currentSeat, cause);
  leaveHand();
  const auto& hand = current().hand;
  for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
    if (*it > 0) CardLibErase(*it);
  }
}

}  // namespace zolba
