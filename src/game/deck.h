// The game's own random generator, the shuffle and the one-in-five chance.
#pragma once

#include <cstdint>

#include "game/table.h"

namespace zolba {

// The generator of the classic C run-time: seed, and next (0..32767).
void seedGenerator(std::uint16_t seed);
int nextRandom();

int randomUpTo(std::int32_t n);          // 1..n, n at least 1
int randomUpToOneByOne(std::int32_t n);  // the same draws, never worked out in blocks
void shuffleDeck();                      // reseeds from the seconds count, refills deck and inPile
int notInDeck(CardId card);
int oneInFive();  // reseeds from the seconds count

}  // namespace zolba
