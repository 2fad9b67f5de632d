// SPDX-License-Identifier: GPL-3.0-or-later
// The shuffle and the one-in-five chance, both drawn from the game's generator.
#include <array>

#include "game/game.h"

namespace zolba {

bool Game::notInDeck(CardId card) const {
  for (const CardId c : table_.deck) {
    if (c == card) return false;
  }
  return true;
}

void Game::shuffleDeck() {
  const std::uint16_t seconds = secondsCount();
  if (const ShuffleBook::Entry* e =
          shuffleBook_ != nullptr ? shuffleBook_->find(seconds) : nullptr) {
    for (std::size_t p = 0; p < table_.deck.size(); ++p) table_.deck[p] = e->deck[p];
    table_.inPile.fill(true);
    random_.state = e->stateAfterShuffle;
    return;
  }
  seedGenerator(random_, seconds);
  table_.deck.fill(0);
  table_.inPile.fill(true);
  // A card drawn again is drawn over, as often as it comes; what is in the deck already is
  // looked up by the card rather than searched for along the deck.
  std::array<bool, kDeckSize + 1> inDeck{};
  inDeck[0] = true;  // no card: the deck's empty places hold it
  std::size_t p = 0;
  while (p < table_.deck.size()) {
    const CardId c = randomUpTo(random_, kDeckSize);
    if (!inDeck[static_cast<std::size_t>(c)]) {
      inDeck[static_cast<std::size_t>(c)] = true;
      table_.deck[p] = c;
      table_.inPile[p] = true;
      ++p;
    }
  }
}

bool Game::oneInFive() {
  const std::uint16_t seconds = secondsCount();
  if (const ShuffleBook::Entry* e =
          shuffleBook_ != nullptr ? shuffleBook_->find(seconds) : nullptr) {
    random_.state = e->stateAfterChance;
    return e->oneInFive;
  }
  seedGenerator(random_, seconds);
  return randomUpTo(random_, 5) == 1;
}

}  // namespace zolba
