#include "game/deck.h"

#include <array>
#include <bit>

namespace zolba {

namespace {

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

void seedGenerator(RandomState& r, std::uint16_t seed) { r.state = seed; }

int nextRandom(RandomState& r) {
  r.state = r.state * kMultiplier + kIncrement;
  return outputOf(r.state);
}

namespace {

// Draw, and draw again while the number is 0 or above n.
int drawOneByOne(RandomState& g, std::uint32_t limit) {
  int r = 0;
  do {
    r = nextRandom(g);
  } while (static_cast<std::uint32_t>(r) - 1u >= limit);
  return r;
}

#if defined(__GNUC__) && defined(__x86_64__)
#define ZOLBA_WIDE_DRAWS 1
// The same draws worked out a block at once, which wide vector units do side by side; the
// state is left just after the draw that is returned.
__attribute__((target("avx2"))) int drawBlockwise(RandomState& g, std::uint32_t limit) {
  for (;;) {
    std::array<std::uint32_t, kBlock> states{};
    unsigned hits = 0;
    for (std::size_t k = 0; k < kBlock; ++k) {
      states[k] = kSkip[k].mul * g.state + kSkip[k].add;
      const auto r = static_cast<std::uint32_t>(outputOf(states[k]));
      hits |= static_cast<unsigned>(r - 1u < limit) << k;
    }
    if (hits != 0) {
      g.state = states[static_cast<std::size_t>(std::countr_zero(hits))];
      return outputOf(g.state);
    }
    g.state = states[kBlock - 1];
  }
}
#endif

}  // namespace

int randomUpTo(RandomState& r, std::int32_t n) {
  // A shuffle makes some 150,000 draws, so they are made as fast as the processor allows.
  const auto limit = static_cast<std::uint32_t>(n);
#ifdef ZOLBA_WIDE_DRAWS
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) return drawBlockwise(r, limit);
#endif
  return drawOneByOne(r, limit);
}

int randomUpToOneByOne(RandomState& r, std::int32_t n) {
  return drawOneByOne(r, static_cast<std::uint32_t>(n));
}

}  // namespace zolba
