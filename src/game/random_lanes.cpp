#include "game/random_lanes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZOLBA_X86_LANES 1
#include <immintrin.h>
#endif

namespace zolba {

namespace {

constexpr std::uint32_t kMultiplier = 214013u;
constexpr std::uint32_t kIncrement = 2531011u;

// k steps from a state s give jump.mul * s + jump.add (mod 2^32), so a draw far ahead needs no
// waiting for the ones before it.
struct Jump {
  std::uint32_t mul = 1, add = 0;
};
constexpr Jump jumpOf(std::size_t steps) {
  Jump j;
  for (std::size_t i = 0; i < steps; ++i)
    j = Jump{j.mul * kMultiplier, j.add * kMultiplier + kIncrement};
  return j;
}

constexpr std::size_t kMaxLanes = 32;

// Lane j starts j + 1 steps after the state: the muls and adds kept apart, ready to load.
struct LaneStarts {
  alignas(32) std::array<std::uint32_t, kMaxLanes> mul;
  alignas(32) std::array<std::uint32_t, kMaxLanes> add;
};
constexpr LaneStarts makeLaneStarts() {
  LaneStarts starts{};
  for (std::size_t j = 0; j < kMaxLanes; ++j) {
    starts.mul[j] = jumpOf(j + 1).mul;
    starts.add[j] = jumpOf(j + 1).add;
  }
  return starts;
}
constexpr LaneStarts kLaneStarts = makeLaneStarts();

constexpr int outputOf(std::uint32_t state) { return static_cast<int>((state >> 16) & 0x7fffu); }

// A number r = bits 16..30 of a state is taken when 1 <= r <= limit, that is when
// (state & 0x7fff0000) - 0x10000 < limit << 16 unsigned (r = 0 wraps round to the top). Limits
// above 32767 take every number but 0.
constexpr std::uint32_t boundOf(std::uint32_t limit) { return std::min(limit, 0x7fffu) << 16; }
constexpr bool taken(std::uint32_t state, std::uint32_t bound) {
  return (state & 0x7fff0000u) - 0x10000u < bound;
}

int drawOneByOne(RandomState& g, std::uint32_t limit) {
  int r = 0;
  do {
    r = stepRandom(g);
  } while (static_cast<std::uint32_t>(r) - 1u >= limit);
  return r;
}

// Lane j holds the state j + 1 steps on; after each round every lane moves kWidth steps on.
// The first lane, in step order, whose number is taken is the draw.
template <std::size_t kWidth>
int drawInLanes(RandomState& g, std::uint32_t limit) {
  static_assert(kWidth <= kMaxLanes && kWidth <= 32);
  constexpr Jump stride = jumpOf(kWidth);
  const std::uint32_t bound = boundOf(limit);
  std::array<std::uint32_t, kWidth> lanes{};
  for (std::size_t j = 0; j < kWidth; ++j)
    lanes[j] = kLaneStarts.mul[j] * g.state + kLaneStarts.add[j];
  for (;;) {
    std::uint32_t hits = 0;
    for (std::size_t j = 0; j < kWidth; ++j)
      hits |= static_cast<std::uint32_t>(taken(lanes[j], bound)) << j;
    if (hits != 0) {
      g.state = lanes[static_cast<std::size_t>(std::countr_zero(hits))];
      return outputOf(g.state);
    }
    for (auto& lane : lanes) lane = lane * stride.mul + stride.add;
  }
}

#ifdef ZOLBA_X86_LANES
// Four registers of eight lanes: 32 steps a round. Four chains of multiplies run at once, so the
// multiplier's latency is hidden behind the other three.
__attribute__((target("avx2"))) int drawAvx2(RandomState& g, std::uint32_t limit) {
  constexpr std::size_t kRegs = 4;
  constexpr Jump stride = jumpOf(8 * kRegs);
  // The unsigned test above in signed compares: flip the top bit of both sides.
  const __m256i bound = _mm256_set1_epi32(static_cast<int>(boundOf(limit) ^ 0x80000000u));
  const __m256i bias = _mm256_set1_epi32(static_cast<int>(0x80000000u - 0x10000u));
  const __m256i numberBits = _mm256_set1_epi32(0x7fff0000);
  const __m256i strideMul = _mm256_set1_epi32(static_cast<int>(stride.mul));
  const __m256i strideAdd = _mm256_set1_epi32(static_cast<int>(stride.add));
  const __m256i start = _mm256_set1_epi32(static_cast<int>(g.state));
  __m256i lanes[kRegs];
  for (std::size_t r = 0; r < kRegs; ++r) {
    const auto* mul = reinterpret_cast<const __m256i*>(kLaneStarts.mul.data() + 8 * r);
    const auto* add = reinterpret_cast<const __m256i*>(kLaneStarts.add.data() + 8 * r);
    lanes[r] =
        _mm256_add_epi32(_mm256_mullo_epi32(_mm256_load_si256(mul), start), _mm256_load_si256(add));
  }
  for (;;) {
    __m256i hits[kRegs];
    for (std::size_t r = 0; r < kRegs; ++r) {
      const __m256i shifted = _mm256_add_epi32(_mm256_and_si256(lanes[r], numberBits), bias);
      hits[r] = _mm256_cmpgt_epi32(bound, shifted);
    }
    const __m256i any =
        _mm256_or_si256(_mm256_or_si256(hits[0], hits[1]), _mm256_or_si256(hits[2], hits[3]));
    if (_mm256_testz_si256(any, any) == 0) {
      std::uint32_t mask = 0;
      for (std::size_t r = 0; r < kRegs; ++r)
        mask |= static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(hits[r])))
                << (8 * r);
      alignas(32) std::array<std::uint32_t, 8 * kRegs> states;
      for (std::size_t r = 0; r < kRegs; ++r)
        _mm256_store_si256(reinterpret_cast<__m256i*>(states.data() + 8 * r), lanes[r]);
      g.state = states[static_cast<std::size_t>(std::countr_zero(mask))];
      return outputOf(g.state);
    }
    for (auto& lane : lanes)
      lane = _mm256_add_epi32(_mm256_mullo_epi32(lane, strideMul), strideAdd);
  }
}
#endif

}  // namespace

int stepRandom(RandomState& g) {
  g.state = g.state * kMultiplier + kIncrement;
  return outputOf(g.state);
}

bool drawPathAvailable(DrawPath path) {
  switch (path) {
    case DrawPath::OneByOne:
    case DrawPath::Lanes:
      return true;
    case DrawPath::Avx2:
#ifdef ZOLBA_X86_LANES
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx2") != 0;
#else
      return false;
#endif
  }
  return false;
}

DrawPath fastestDrawPath() {
  static const DrawPath fastest =
      drawPathAvailable(DrawPath::Avx2) ? DrawPath::Avx2 : DrawPath::Lanes;
  return fastest;
}

int drawUpTo(RandomState& g, std::uint32_t limit, DrawPath path) {
  switch (path) {
    case DrawPath::OneByOne:
      break;
    case DrawPath::Lanes:
      return drawInLanes<8>(g, limit);
    case DrawPath::Avx2:
#ifdef ZOLBA_X86_LANES
      if (drawPathAvailable(DrawPath::Avx2)) return drawAvx2(g, limit);
#endif
      break;
  }
  return drawOneByOne(g, limit);
}

int drawUpTo(RandomState& g, std::uint32_t limit) { return drawUpTo(g, limit, fastestDrawPath()); }

}  // namespace zolba
