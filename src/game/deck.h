// The game's own random generator (the classic C run-time's: seed, and next 0..32767) and its
// draws. Each game has a generator of its own.
#pragma once

#include <cstdint>

namespace zolba {

struct RandomState {
  std::uint32_t state = 1;
};

void seedGenerator(RandomState& r, std::uint16_t seed);
int nextRandom(RandomState& r);

int randomUpTo(RandomState& r, std::int32_t n);          // 1..n, n at least 1
int randomUpToOneByOne(RandomState& r, std::int32_t n);  // the same draws, never in blocks

}  // namespace zolba
