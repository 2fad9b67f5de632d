#include "game/deck.h"

#include "platform/pause.h"

namespace zolba {

namespace {
std::uint32_t generatorState = 1;
}

void seedGenerator(std::uint16_t seed) { generatorState = seed; }

int nextRandom() {
  generatorState = generatorState * 214013u + 2531011u;
  return static_cast<int>((generatorState >> 16) & 0x7fffu);
}

int randomUpTo(std::int32_t n) {
  int r = 0;
  do {
    r = nextRandom();
  } while (r == 0 || r > n);
  return r;
}

int notInDeck(CardId card) {
  for (const CardId c : table.deck) {
    if (c == card) return 0;
  }
  return 1;
}

void shuffleDeck() {
  seedGenerator(secondsCount());
  table.deck.fill(0);
  table.inPile.fill(1);
  std::size_t p = 0;
  while (p < table.deck.size()) {
    const CardId c = randomUpTo(kDeckSize);
    if (notInDeck(c) == 1) {
      table.deck[p] = c;
      table.inPile[p] = 1;
      ++p;
    }
  }
}

int oneInFive() {
  seedGenerator(secondsCount());
  return randomUpTo(5) == 1 ? 1 : 0;
}

}  // namespace zolba
