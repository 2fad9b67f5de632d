#include "game/deck.h"

#include <array>
#include <bit>

#include "platform/pause.h"

namespace zolba {

namespace {

std::uint32_t generatorState = 1;

constexpr std::uint32_t kMultiplier = 214013u;
constexpr std::uint32_t kIncrement = 2531011u;
constexpr std::size_t kBlock = 16;

// Draw k + 1 from a state s is kSkip[k].mul * s + kSkip[k].add: a block of draws that do not wait
// for each other.
struct Skip {
  std::uint32_t mul, add;
};
constexpr std::array<Skip, kBlock> makeSkips() {
  std::array<Skip, kBlock> skips{};
  Skip step{kMultiplier, kIncrement};
  for (auto& skip : skips) {
    skip = step;
    step = Skip{step.mul * kMultiplier, step.add * kMultiplier + kIncrement};
  }
  return skips;
}
constexpr std::array<Skip, kBlock> kSkip = makeSkips();

constexpr int outputOf(std::uint32_t state) { return static_cast<int>((state >> 16) & 0x7fffu); }

}  // namespace

void seedGenerator(std::uint16_t seed) { generatorState = seed; }

int nextRandom() {
  generatorState = generatorState * kMultiplier + kIncrement;
  return outputOf(generatorState);
}

namespace {

// Draw, and draw again while the number is 0 or above n.
int drawOneByOne(std::uint32_t limit) {
  int r = 0;
  do {
    r = nextRandom();
  } while (static_cast<std::uint32_t>(r) - 1u >= limit);
  return r;
}

#if defined(__GNUC__) && defined(__x86_64__)
#define ZOLBA_WIDE_DRAWS 1
// The same draws worked out a block at once, which wide vector units do side by side; the
// state is left just after the draw that is returned.
__attribute__((target("avx2"))) int drawBlockwise(std::uint32_t limit) {
  for (;;) {
    std::array<std::uint32_t, kBlock> states{};
    unsigned hits = 0;
    for (std::size_t k = 0; k < kBlock; ++k) {
      states[k] = kSkip[k].mul * generatorState + kSkip[k].add;
      const auto r = static_cast<std::uint32_t>(outputOf(states[k]));
      hits |= static_cast<unsigned>(r - 1u < limit) << k;
    }
    if (hits != 0) {
      generatorState = states[static_cast<std::size_t>(std::countr_zero(hits))];
      return outputOf(generatorState);
    }
    generatorState = states[kBlock - 1];
  }
}
#endif

}  // namespace

int randomUpTo(std::int32_t n) {
  // A shuffle makes some 150,000 draws, so they are made as fast as the processor allows.
  const auto limit = static_cast<std::uint32_t>(n);
#ifdef ZOLBA_WIDE_DRAWS
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) return drawBlockwise(limit);
#endif
  return drawOneByOne(limit);
}

int randomUpToOneByOne(std::int32_t n) { return drawOneByOne(static_cast<std::uint32_t>(n)); }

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
