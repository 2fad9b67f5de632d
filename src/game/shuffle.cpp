// The shuffle and the one-in-five chance, both drawn from the game's generator.
#include "game/game.h"

namespace zolba {

bool Game::notInDeck(CardId card) const {
  for (const CardId c : table.deck) {
    if (c == card) return false;
  }
  return true;
}

void Game::shuffleDeck() {
  const std::uint16_t seconds = secondsCount();
  if (const ShuffleBook::Entry* e = shuffleBook != nullptr ? shuffleBook->find(seconds) : nullptr) {
    for (std::size_t p = 0; p < table.deck.size(); ++p) table.deck[p] = e->deck[p];
    table.inPile.fill(true);
    random.state = e->stateAfterShuffle;
    return;
  }
  seedGenerator(random, seconds);
  table.deck.fill(0);
  table.inPile.fill(true);
  std::size_t p = 0;
  while (p < table.deck.size()) {
    const CardId c = randomUpTo(random, kDeckSize);
    if (notInDeck(c)) {
      table.deck[p] = c;
      table.inPile[p] = true;
      ++p;
    }
  }
}

bool Game::oneInFive() {
  const std::uint16_t seconds = secondsCount();
  if (const ShuffleBook::Entry* e = shuffleBook != nullptr ? shuffleBook->find(seconds) : nullptr) {
    random.state = e->stateAfterChance;
    return e->oneInFive;
  }
  seedGenerator(random, seconds);
  return randomUpTo(random, 5) == 1;
}

}  // namespace zolba
