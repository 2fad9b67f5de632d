// SPDX-License-Identifier: GPL-3.0-or-later
// How long an expert takes to decide, on one core: one expert on the strong table among five
// strong players, hands dealt as the lab deals them, every bet and card decision timed by the
// processor time of its thread (what one core spends on it, whatever else the machine runs) and
// by the wall clock. Prints the number of decisions, how many it played out, and the mean,
// median, 99th percentile and longest time of a decision. "plain" after the count times the first
// expert, which does not read the bets; "experts" times the expert among five experts (where it
// plays itself out as experts play); "tables" the expert before, which plays itself out by its
// table there too, among five of today's experts.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/strategy.h"
#include "game/expert.h"
#include "game/game.h"
#include "lab.h"
#include "platform/headless.h"

namespace {

using namespace zolba;
using Clock = std::chrono::steady_clock;

double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Times every decision of the expert it stands for.
class Timed final : public SeatInput {
 public:
  explicit Timed(ExpertPlayer& expert) : expert_(expert) {}
  bool isPerson() const override { return false; }
  bool isExpert() const override { return true; }
  platform::Later<BetAnswer> bet(platform::FrameArena&, const BetQuestion& q) override {
    const auto t = Clock::now();
    const double cpu = threadMs();
    ExpertLook look;
    BetAnswer a = expert_.decideBet(*q.sight, *q.chance, &look);
    note(t, cpu, look);
    return a;
  }
  platform::Later<CardAnswer> card(platform::FrameArena&, const CardQuestion& q) override {
    const auto t = Clock::now();
    const double cpu = threadMs();
    ExpertLook look;
    CardAnswer a = expert_.decideCard(*q.sight, &look);
    note(t, cpu, look);
    return a;
  }
  std::vector<double> ms, cpuMs;
  long sampled = 0, changed = 0, samples = 0;

 private:
  void note(Clock::time_point t, double cpu, const ExpertLook& look) {
    cpuMs.push_back(threadMs() - cpu);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
    sampled += look.sampled;
    changed += look.chosen != 0;
    samples += look.samples;
  }
  ExpertPlayer& expert_;
};

}  // namespace

int main(int argc, char** argv) {
  const long deals = argc > 1 ? std::atol(argv[1]) : 300;
  const std::string kind = argc > 2 ? argv[2] : "";
  const bool plain = kind == "plain";
  const bool amongExperts = kind == "experts" || kind == "tables";
  PointsTable strong;
  const std::string file = std::string(ZOLBA_DATA_DIR) + "/points-strong.txt";
  if (!readPointsFile(file.c_str(), strong)) {
    std::fprintf(stderr, "cannot read %s\n", file.c_str());
    return 1;
  }
  platform::Headless os;
  os.recording = false;
  Game game(os.services());
  ComputerInput computer(&strong);
  ExpertOptions options = plain ? ExpertOptions::plain() : ExpertOptions{};
  if (kind == "tables") options.modelSelf = false;
  ExpertPlayer expert(&strong, &strong, options);
  ExpertPlayer field(&strong, &strong);  // the five others, when among experts
  SeatInput& others = amongExperts ? static_cast<SeatInput&>(field) : computer;
  Timed timed(expert);
  game.setSoundOn(false);
  game.recordRounds(false);
  const auto began = Clock::now();
  for (long d = 0; d < deals; ++d) {
    const lab::DealStart start = lab::dealStart(4242, static_cast<std::uint64_t>(d));
    const SeatNo expertSeat = static_cast<SeatNo>(d % kSeats + 1);
    for (SeatNo s = 1; s <= kSeats; ++s)
      game.setInput(s, s == expertSeat ? static_cast<SeatInput*>(&timed) : &others);
    os.now = start.clockMs;
    game.setDealer(start.dealer);
    platform::runNow(game.startNewDeal());
    while (!game.table().gameOver) platform::runNow(game.onPileClick());
  }
  const double wall = std::chrono::duration<double>(Clock::now() - began).count();
  std::printf("%s on points-strong.txt among five %s, %ld hands, one core\n",
              plain              ? "first expert (not reading the bets)"
              : kind == "tables" ? "expert before (playing itself out by its table)"
                                 : "expert reading the bets",
              amongExperts ? "experts" : "strong players", deals);
  std::printf("decisions %zu, played out %ld (%ld samples in all), answer changed %ld\n",
              timed.ms.size(), timed.sampled, timed.samples, timed.changed);
  for (auto [what, times] :
       {std::pair{"processor time", timed.cpuMs}, std::pair{"wall clock", timed.ms}}) {
    std::sort(times.begin(), times.end());
    const auto at = [&times](double q) {
      return times.empty()
                 ? 0.0
                 : times[std::min(times.size() - 1,
                                  static_cast<std::size_t>(q * static_cast<double>(times.size())))];
    };
    double sum = 0;
    for (const double m : times) sum += m;
    std::printf(
        "per decision, %s: mean %.2f ms, median %.2f ms, 99th percentile %.2f ms, longest %.2f "
        "ms\n",
        what, times.empty() ? 0.0 : sum / static_cast<double>(times.size()), at(0.5), at(0.99),
        times.empty() ? 0.0 : times.back());
  }
  std::printf("wall %.1f s\n", wall);
  return 0;
}
