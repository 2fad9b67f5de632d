// Figures for the engine: one shuffle, and whole hands played by the simulator's loop.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "game/deck.h"
#include "game/events.h"
#include "game/layout.h"
#include "game/startup.h"
#include "game/table.h"
#include "humans.h"
#include "platform/headless.h"
#include "trace.h"

namespace {

using namespace zolba;

platform::Headless& quietPlatform() {
  static platform::Headless os;
  os.recording = false;
  os.installAll();
  return os;
}

void BM_ShuffleDeck(benchmark::State& state) {
  platform::Headless& os = quietPlatform();
  for (auto _ : state) {
    os.now += 1000;  // a new second, a new deck
    shuffleDeck();
    benchmark::DoNotOptimize(table.deck.data());
  }
}
BENCHMARK(BM_ShuffleDeck)->Unit(benchmark::kMicrosecond);

// Hands as the simulator plays them, at the fast speed, with the steady humans.
void playHands(benchmark::State& state, std::FILE* trace) {
  platform::Headless& os = quietPlatform();
  if (chdir(ZOLBA_DATA_DIR) != 0) {
    state.SkipWithError("no data folder");
    return;
  }
  sim::Humans humans;
  os.betAnswer = [&](const std::string&, const std::string& initial) {
    return humans.bet(initial);
  };
  os.cardAnswer = [&](const std::string&) { return humans.card(); };
  os.now = 5000000;
  sim::Watcher watcher(trace);
  setEvents(&watcher);
  table = TableState{};
  startUp();
  onMenuCommand(platform::kCmdFast);
  // History lines go to a scratch folder, not into the shipped data.
  char scratch[] = "/tmp/zolba-bench-XXXXXX";
  if (mkdtemp(scratch) == nullptr || chdir(scratch) != 0) {
    state.SkipWithError("no scratch folder");
    return;
  }
  for (auto _ : state) {
    onMenuCommand(platform::kCmdDeal);
    while (table.gameOver == 0) onLeftButtonDown(layout.pileX, layout.pileY);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["hands/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  setEvents(nullptr);
  std::remove("winners.hst");
  (void)chdir("/");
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
