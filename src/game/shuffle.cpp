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
  seedGenerator(random, secondsCount());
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
  seedGenerator(random, secondsCount());
  return randomUpTo(random, 5) == 1;
}

}  // namespace zolba
