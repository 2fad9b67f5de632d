// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the engine: one shuffle, and whole hands played by the simulator's loop.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "game/game.h"
#include "game/table_setup.h"
#include "humans.h"
#include "platform/headless.h"
#include "trace.h"

namespace {

using namespace zolba;

void BM_ShuffleDeck(benchmark::State& state) {
  platform::Headless os;
  os.recording = false;
  Game game(os.services());
  for (auto _ : state) {
    os.now += 1000;  // a new second, a new deck
    TableSetUp(game).shuffleDeck();
    benchmark::DoNotOptimize(game.table().deck.data());
  }
}
BENCHMARK(BM_ShuffleDeck)->Unit(benchmark::kMicrosecond);

// Hands as the simulator plays them, at the fast speed, with the steady humans.
void playHands(benchmark::State& state, std::FILE* trace) {
  platform::Headless os;
  os.recording = false;
  if (chdir(ZOLBA_DATA_DIR) != 0) {
    state.SkipWithError("no data folder");
    return;
  }
  os.now = 5000000;
  Game game(os.services());
  sim::Humans humans;
  humans.lookAt(&game.table());
  game.setInput(1, &humans);
  game.setInput(4, &humans);
  sim::Watcher watcher(game, trace);
  game.watch(&watcher);
  game.startUp();
  game.begin(game.menuCommand(platform::Command::Fast));
  // History lines go to a scratch folder, not into the shipped data.
  char scratch[] = "/tmp/zolba-bench-XXXXXX";
  if (mkdtemp(scratch) == nullptr || chdir(scratch) != 0) {
    state.SkipWithError("no scratch folder");
    return;
  }
  for (auto _ : state) {
    game.begin(game.menuCommand(platform::Command::Deal));
    while (!game.table().gameOver) game.begin(game.press(platform::TableSpot::pile()));
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["hands/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  game.watch(nullptr);
  std::remove("winners.hst");
  if (chdir("/") != 0) state.SkipWithError("cannot leave the scratch folder");
  rmdir(scratch);
}

void BM_HandsTraceOff(benchmark::State& state) { playHands(state, nullptr); }
BENCHMARK(BM_HandsTraceOff)->Unit(benchmark::kMicrosecond);

void BM_HandsTraceOn(benchmark::State& state) {
  std::FILE* sink = std::fopen("/dev/null", "w");
  playHands(state, sink);
  if (sink != nullptr) std::fclose(sink);
}
BENCHMARK(BM_HandsTraceOn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
