#include "game/deck.h"

#include "game/random_lanes.h"
#include "platform/pause.h"

namespace zolba {

namespace {

RandomState generator;

}  // namespace

void seedGenerator(std::uint16_t seed) { generator.state = seed; }

int nextRandom() { return stepRandom(generator); }

// A shuffle makes some 150,000 steps, so the draws run many steps side by side where the
// processor allows.
int randomUpTo(std::int32_t n) { return drawUpTo(generator, static_cast<std::uint32_t>(n)); }

int randomUpToOneByOne(std::int32_t n) {
  return drawUpTo(generator, static_cast<std::uint32_t>(n), DrawPath::OneByOne);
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
