// The game's generator, the draw of 1..n, the shuffle and the one-in-five chance.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "engine_fixture.h"
#include "game/game.h"

namespace zolba {
namespace {

// The classic run-time's generator worked out by hand: state = state * 214013 + 2531011
// (mod 2^32), output bits 16..30 of the new state.
struct ReferenceGenerator {
  std::uint32_t state;
  int next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fffu);
  }
  int upTo(int n) {
    for (;;) {
      const int r = next();
      if (r != 0 && r <= n) return r;
    }
  }
};

std::array<CardId, kDeckSize> referenceDeck(std::uint16_t seed) {
  ReferenceGenerator g{seed};
  std::array<CardId, kDeckSize> deck{};
  std::size_t p = 0;
  while (p < deck.size()) {
    const int c = g.upTo(52);
    if (std::find(deck.begin(), deck.end(), c) == deck.end()) deck[p++] = c;
  }
  return deck;
}

using DeckTest = testing::EngineTest;

TEST_F(DeckTest, GeneratorGivesTheClassicSequence) {
  seedGenerator(1);
  EXPECT_EQ(nextRandom(), 41);
  EXPECT_EQ(nextRandom(), 18467);
  EXPECT_EQ(nextRandom(), 6334);
  for (const std::uint16_t seed : {std::uint16_t{0}, std::uint16_t{1}, std::uint16_t{2},
                                   std::uint16_t{7}, std::uint16_t{12345}, std::uint16_t{65535}}) {
    ReferenceGenerator ref{seed};
    seedGenerator(seed);
    for (int i = 0; i < 50; ++i)
      ASSERT_EQ(nextRandom(), ref.next()) << "seed " << seed << " #" << i;
  }
}

TEST_F(DeckTest, RandomUpToStaysWithinOneToN) {
  seedGenerator(99);
  for (const int n : {1, 2, 5, 52, 32767, 32768, 1000000}) {
    std::set<int> seen;
    const int draws = n == 1 ? 20 : 3000;
    for (int i = 0; i < draws; ++i) {
      const int r = randomUpTo(n);
      ASSERT_GE(r, 1) << "n " << n;
      ASSERT_LE(r, std::min(n, 32767)) << "n " << n;
      seen.insert(r);
    }
    if (n == 1) {
      EXPECT_EQ(seen, std::set<int>{1});
    }
    if (n == 5) {
      EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
    }
  }
}

// The fast path must draw exactly the numbers of the plain rejection loop and leave the generator
// where the plain loop leaves it.
TEST_F(DeckTest, FastDrawsMatchOneByOneDrawsAndState) {
  for (const int n : {1, 2, 3, 5, 13, 52, 1000, 32766, 32767, 40000}) {
    const int seeds = n == 1 ? 8 : 200;
    const int draws = n == 1 ? 3 : 25;
    for (int seed = 0; seed < seeds; ++seed) {
      const auto s = static_cast<std::uint16_t>(seed * 331);
      std::vector<int> fast, plain, model;
      seedGenerator(s);
      for (int i = 0; i < draws; ++i) fast.push_back(randomUpTo(n));
      const int fastAfter = nextRandom();
      seedGenerator(s);
      for (int i = 0; i < draws; ++i) plain.push_back(randomUpToOneByOne(n));
      const int plainAfter = nextRandom();
      ReferenceGenerator ref{s};
      for (int i = 0; i < draws; ++i) model.push_back(ref.upTo(n));
      ASSERT_EQ(fast, model) << "n " << n << " seed " << s;
      ASSERT_EQ(plain, model) << "n " << n << " seed " << s;
      ASSERT_EQ(fastAfter, ref.next()) << "n " << n << " seed " << s;
      ASSERT_EQ(plainAfter, fastAfter) << "n " << n << " seed " << s;
    }
  }
}

TEST_F(DeckTest, ShuffleIsThePermutationOfItsSecond) {
  for (const std::uint32_t ms : {0u, 999u, 5'000'000u, 65'535'999u, 123'456'789u}) {
    os.now = ms;
    table.deck.fill(7);
    table.inPile.fill(false);
    nextRandom();  // what was drawn before does not matter: the shuffle reseeds
    shuffleDeck();
    std::vector<CardId> sorted(table.deck.begin(), table.deck.end());
    std::sort(sorted.begin(), sorted.end());
    for (int c = 1; c <= kDeckSize; ++c) ASSERT_EQ(sorted[static_cast<std::size_t>(c - 1)], c);
    for (const int flag : table.inPile) ASSERT_EQ(flag, 1);
    const auto seed = static_cast<std::uint16_t>((ms / 1000u) % 65536u);
    EXPECT_EQ(table.deck, referenceDeck(seed)) << "clock " << ms;
  }
}

TEST_F(DeckTest, SameSecondSameDeck) {
  os.now = 7'000;
  shuffleDeck();
  const auto first = table.deck;
  os.now = 7'999;
  shuffleDeck();
  EXPECT_EQ(table.deck, first);
  // The seconds count is kept to 16 bits: 65536 seconds later it is the same second again.
  os.now = 7'000 + 65'536'000;
  shuffleDeck();
  EXPECT_EQ(table.deck, first);
  os.now = 8'000;
  shuffleDeck();
  EXPECT_NE(table.deck, first);
}

TEST_F(DeckTest, OneInFiveDependsOnlyOnTheSecond) {
  int ones = 0;
  for (std::uint32_t second = 0; second < 500; ++second) {
    os.now = second * 1000u;
    nextRandom();
    const int early = oneInFive();
    os.now = second * 1000u + 999u;
    const int late = oneInFive();
    ASSERT_EQ(early, late) << "second " << second;
    ReferenceGenerator ref{static_cast<std::uint32_t>(second)};
    ASSERT_EQ(early, ref.upTo(5) == 1 ? 1 : 0) << "second " << second;
    ones += early;
  }
  // Both answers occur, about one in five of them a 1.
  EXPECT_GT(ones, 60);
  EXPECT_LT(ones, 140);
}

TEST_F(DeckTest, NotInDeckLooksAtEveryPosition) {
  table.deck.fill(0);
  EXPECT_EQ(notInDeck(1), 1);
  table.deck[51] = 9;
  table.deck[0] = 52;
  EXPECT_EQ(notInDeck(9), 0);
  EXPECT_EQ(notInDeck(52), 0);
  EXPECT_EQ(notInDeck(10), 1);
}

}  // namespace
}  // namespace zolba
