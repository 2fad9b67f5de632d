// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the strategy lab: hands a second on one core and on many, how the rate grows with
// the number of threads, and how many allocations one hand makes.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "game/game.h"
#include "lab.h"
#include "platform/headless.h"

namespace {
std::atomic<std::uint64_t> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace zolba;
using namespace zolba::lab;

double seconds(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// The allocations of whole hands after the first few, on one game with every seat a computer
// player, the way a lab thread plays them.
void allocationsPerHand(const Contender& table, const ShuffleBook* book) {
  platform::Headless os;
  os.recording = false;
  Game game(os.services());
  ComputerInput computer(&table.points);
  for (SeatNo s = 1; s <= kSeats; ++s) game.setInput(s, &computer);
  game.setSoundOn(false);
  game.recordRounds(false);
  game.useShuffleBook(book);
  const auto playHand = [&](std::uint64_t d) {
    const DealStart start = dealStart(1, d);
    os.now = start.clockMs;
    game.setDealer(start.dealer);
    platform::runNow(game.startNewDeal());
    while (!game.table().gameOver) platform::runNow(game.onPileClick());
  };
  for (std::uint64_t d = 0; d < 100; ++d) playHand(d);
  constexpr std::uint64_t kHands = 10000;
  const std::uint64_t before = allocations.load();
  for (std::uint64_t d = 100; d < 100 + kHands; ++d) playHand(d);
  const double perHand = static_cast<double>(allocations.load() - before) / kHands;
  std::printf("allocations a hand (all six seats computer players): %.2f\n", perHand);
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t deals = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100000;
  Contender a, b;
  if (!readContender(ZOLBA_DATA_DIR "/points.txt", "A", a)) return 1;
  if (!readContender(ZOLBA_DATA_DIR "/points.txt", "B", b)) return 1;
  // The weakened table plays other hands than A, so the match is not two copies of one game.
  for (PointsRow& r : b.points.low) r.limit -= 0.5f;
  const unsigned cores = std::thread::hardware_concurrency();
  std::printf("processor threads: %u\n", cores);

  auto began = std::chrono::steady_clock::now();
  const auto book = workOutBook(0);
  std::printf("shuffle book (65,536 shuffles on every core): %.2f s\n", seconds(began));
  allocationsPerHand(a, book.get());
  allocationsPerHand(a, nullptr);

  std::vector<int> jobs = {1, 2, 4, 8};
  if (cores > 8) jobs.push_back(static_cast<int>(cores));
  double one = 0.0;
  std::printf("%6s %12s %16s %9s\n", "jobs", "hands/s", "hands a minute", "speed-up");
  for (const int j : jobs) {
    MatchOptions o;
    o.seed = 3;
    // One core plays a quarter of the deals: long enough to be steady, short enough to wait for.
    o.range = DealRange{0, j == 1 ? deals / 4 : deals};
    o.jobs = j;
    o.book = book.get();
    began = std::chrono::steady_clock::now();
    const MatchSums m = playMatch({a, b}, o);
    const double rate = static_cast<double>(m.hands) / seconds(began);
    if (j == 1) one = rate;
    std::printf("%6d %12.0f %16.0f %8.2fx\n", j, rate, rate * 60.0, one > 0 ? rate / one : 0.0);
    std::fflush(stdout);
  }
  // Without the book a thread draws every shuffle itself, as the game does.
  MatchOptions o;
  o.seed = 3;
  o.range = DealRange{0, deals / 10};
  o.jobs = 1;
  began = std::chrono::steady_clock::now();
  const MatchSums m = playMatch({a, b}, o);
  std::printf("one core, every shuffle drawn: %.0f hands/s\n",
              static_cast<double>(m.hands) / seconds(began));
  return 0;
}
