// SPDX-License-Identifier: GPL-3.0-or-later
// How good the Hint is. One seat follows the hints among five strong players, then among five
// standard ones, hands dealt as the lab deals them (fixed seeds); at each of its turns the hint
// is worked out as the window works it out (up to about half a second, or a number of deals
// with --deals) and every answer is then weighed again on 4,000 deals of its own (other seeds,
// the same deals for every answer). Prints the share of turns whose hint was the best answer
// by that estimate or within one standard error of it, the mean and the worst loss of following
// it, how its texts held up, and how long a hint took.
//
//   zolba-hint-bench [--turns 500] [--reference 4000] [--deals N] [--threads 4]
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "files/strategy.h"
#include "game/expert.h"
#include "game/game.h"
#include "game/hint.h"
#include "lab.h"
#include "platform/headless.h"

namespace {

using namespace zolba;
using Clock = std::chrono::steady_clock;

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct BenchSettings {
  int turns = 500;
  int reference = 4000;
  int deals = 0;  // 0: the window's budget (wall clock)
  int threads = 4;
};

// One turn: what the hint advised and what the reference found.
struct Turn {
  bool bet = false;
  int count = 0;
  int advice = 0;
  int best = 0;          // the reference's best
  double loss = 0;       // the reference's mean of its best less that of the advice
  double lossError = 0;  // the standard error of that paired difference
  double wall = 0, cpu = 0;
  HintComparison::Kind said = HintComparison::Kind::None;
  double quoted = 0, quotedError = 0;  // the lead the hint's text quotes, over its rival
  double truth = 0;                    // the reference's lead of the advice over that rival
  bool rivalClearlyAhead = false;      // the reference finds some answer 2 SE ahead of it
};

// Every answer on the same reference deals: means and paired standard errors.
struct Reference {
  std::array<double, 4> mean{};
  std::vector<std::array<double, 4>> values;
  double lead(int a, int b, double& error) const {
    const double n = static_cast<double>(values.size());
    double m = 0;
    for (const auto& v : values)
      m += v[static_cast<std::size_t>(a)] - v[static_cast<std::size_t>(b)];
    m /= n;
    double ss = 0;
    for (const auto& v : values) {
      const double d = v[static_cast<std::size_t>(a)] - v[static_cast<std::size_t>(b)] - m;
      ss += d * d;
    }
    error = n > 1 ? std::sqrt(ss / (n - 1) / n) : 0.0;
    return m;
  }
};

// The seat that follows the hints, writing down each turn.
class Follower final : public SeatInput {
 public:
  Follower(const PointsTable* strong, const PointsTable* others, const BenchSettings& settings,
           std::uint64_t seed)
      : strong_(strong), others_(others), settings_(settings), seed_(seed) {}
  bool isPerson() const override { return false; }
  std::vector<Turn> turns;

  platform::Later<BetAnswer> bet(platform::FrameArena&, const BetQuestion& q) override {
    BetAnswer a;
    a.kind = BetAnswer::Kind::Decided;
    const HintAnswer h = follow(*q.sight, true);
    a.choice = {h.bet, BetRule::LookedAhead};
    return a;
  }
  platform::Later<CardAnswer> card(platform::FrameArena&, const CardQuestion& q) override {
    CardAnswer a;
    const HintAnswer h = follow(*q.sight, false);
    a.take = h.take;
    a.choice = {a.take ? CardOutcome::Take : CardOutcome::Pass, CardRule::LookedAhead};
    return a;
  }

 private:
  HintAnswer follow(const TableSight& sight, bool bet) {
    HintBudget budget = settings_.deals > 0 ? HintBudget{} : HintBudget::timed();
    if (settings_.deals > 0) budget.maxDeals = settings_.deals;
    const auto began = Clock::now();
    const double cpu = threadSeconds();
    // As the game's hint does: a sampler made for the turn.
    ExpertSampler sampler(strong_, others_, budget.seed);
    const HintFinding f = weighAnswers(sampler, sight, bet, budget);
    Turn t;
    t.wall = std::chrono::duration<double>(Clock::now() - began).count();
    t.cpu = threadSeconds() - cpu;
    t.bet = bet;
    t.count = f.count;
    t.advice = f.advice;
    if (f.count < 2) {
      // Nothing weighed: the table's answer, not a turn of the hint's.
      const TableSight seen = withUnseenAsPile(sight);
      const Assessment why = assess(seen, *strong_);
      NoChance never;
      HintAnswer h;
      h.isBet = bet;
      if (bet)
        h.bet = decideBet(seen, why, never).outcome;
      else
        h.take = chooseCard(seen, why).outcome == CardOutcome::Take;
      return h;
    }
    // The reference: other deals, every answer on each.
    ExpertSampler fresh(strong_, others_, seed_ ^ 0x5EFE2E9CEULL);
    Reference r;
    if (fresh.start(sight, bet ? 1 : 2)) {
      r.values.reserve(static_cast<std::size_t>(settings_.reference));
      for (int d = 0; d < settings_.reference; ++d) {
        fresh.deal();
        std::array<double, 4> v{};
        for (int k = 0; k < f.count; ++k) {
          const HintAnswer& a = f.answers[static_cast<std::size_t>(k)];
          v[static_cast<std::size_t>(k)] =
              static_cast<double>(a.isBet ? fresh.playBet(a.bet) : fresh.playCard(a.take));
        }
        r.values.push_back(v);
      }
      for (const auto& v : r.values)
        for (int k = 0; k < f.count; ++k)
          r.mean[static_cast<std::size_t>(k)] += v[static_cast<std::size_t>(k)];
      for (int k = 0; k < f.count; ++k)
        r.mean[static_cast<std::size_t>(k)] /= static_cast<double>(r.values.size());
      for (int k = 1; k < f.count; ++k)
        if (r.mean[static_cast<std::size_t>(k)] > r.mean[static_cast<std::size_t>(t.best)])
          t.best = k;
      t.loss = r.lead(t.best, f.advice, t.lossError);
      const HintComparison c = compare(f);
      t.said = c.kind;
      t.quoted = f.lead[static_cast<std::size_t>(c.rival)];
      t.quotedError = f.leadError[static_cast<std::size_t>(c.rival)];
      double e = 0;
      t.truth = r.lead(f.advice, c.rival, e);
      for (int k = 0; k < f.count; ++k) {
        if (k == f.advice) continue;
        double ek = 0;
        const double m = r.lead(k, f.advice, ek);
        if (ek > 0 && m > 2.0 * ek) t.rivalClearlyAhead = true;
      }
      turns.push_back(t);
    }
    return f.answers[static_cast<std::size_t>(f.advice)];
  }

  class NoChance final : public Chance {
   public:
    bool oneInFive() override { return false; }
  };

  const PointsTable* strong_;
  const PointsTable* others_;
  const BenchSettings& settings_;
  std::uint64_t seed_;
};

// Plays hands with the follower in a seat that moves round until it has taken enough turns.
std::vector<Turn> playShard(const PointsTable* strong, const PointsTable* others,
                            const BenchSettings& settings, std::uint64_t seed, int shard,
                            int shards, int wanted) {
  platform::Headless os;
  os.recording = false;
  Game game(os.services());
  ComputerInput computer(others);
  Follower follower(strong, others, settings, seed + static_cast<std::uint64_t>(shard));
  game.setSoundOn(false);
  game.recordRounds(false);
  for (std::uint64_t d = static_cast<std::uint64_t>(shard);
       static_cast<int>(follower.turns.size()) < wanted; d += static_cast<std::uint64_t>(shards)) {
    const lab::DealStart start = lab::dealStart(seed, d);
    const SeatNo seat = static_cast<SeatNo>(d % kSeats + 1);
    for (SeatNo s = 1; s <= kSeats; ++s)
      game.setInput(s, s == seat ? static_cast<SeatInput*>(&follower) : &computer);
    os.now = start.clockMs;
    game.setDealer(start.dealer);
    platform::runNow(game.startNewDeal());
    while (!game.table().gameOver) platform::runNow(game.onPileClick());
  }
  follower.turns.resize(static_cast<std::size_t>(wanted));
  return follower.turns;
}

}  // namespace

int main(int argc, char** argv) {
  BenchSettings settings;
  for (int i = 1; i + 1 < argc; i += 2) {
    const int v = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--turns") == 0)
      settings.turns = v;
    else if (std::strcmp(argv[i], "--reference") == 0)
      settings.reference = v;
    else if (std::strcmp(argv[i], "--deals") == 0)
      settings.deals = v;
    else if (std::strcmp(argv[i], "--threads") == 0)
      settings.threads = std::max(1, v);
    else {
      std::fprintf(stderr, "unknown option %s\n", argv[i]);
      return 2;
    }
  }
  PointsTable strong, standard;
  for (auto [name, table] :
       {std::pair{"points-strong.txt", &strong}, std::pair{"points.txt", &standard}}) {
    const std::string file = std::string(ZOLBA_DATA_DIR) + "/" + name;
    if (!readPointsFile(file.c_str(), *table)) {
      std::fprintf(stderr, "cannot read %s\n", file.c_str());
      return 1;
    }
  }
  // Half the turns among five strong players, half among five standard ones; the shards of
  // each play their own hands (every shards-th deal of the seed).
  const int shards = std::max(1, settings.threads / 2);
  struct Job {
    const PointsTable* others;
    std::uint64_t seed;
    int shard, wanted;
    std::vector<Turn> turns;
  };
  std::vector<Job> jobs;
  const int half[2] = {settings.turns / 2, settings.turns - settings.turns / 2};
  for (int kind = 0; kind < 2; ++kind) {
    for (int s = 0; s < shards; ++s) {
      const int wanted = half[kind] / shards + (s < half[kind] % shards ? 1 : 0);
      jobs.push_back(
          {kind == 0 ? &strong : &standard, kind == 0 ? 2701ULL : 2702ULL, s, wanted, {}});
    }
  }
  const auto began = Clock::now();
  std::vector<std::thread> threads;
  for (Job& j : jobs)
    threads.emplace_back([&j, &strong, &settings, shards] {
      j.turns = playShard(&strong, j.others, settings, j.seed, j.shard, shards, j.wanted);
    });
  for (std::thread& t : threads) t.join();
  const double wall = std::chrono::duration<double>(Clock::now() - began).count();

  std::printf(
      "hint benchmark: %d turns of one seat following the hints (half among five strong "
      "players, half among five standard), seeds 2701 and 2702, %d threads\n",
      settings.turns, static_cast<int>(jobs.size()));
  if (settings.deals > 0)
    std::printf("hint budget: %d deals to choose (and as many fresh)\n", settings.deals);
  else
    std::printf("hint budget: the window's, up to %.2f s of wall clock\n",
                HintBudget::timed().seconds);
  std::printf("reference: %d deals per answer, every answer on the same deals, other seeds\n",
              settings.reference);
  for (int kind = 0; kind < 3; ++kind) {
    std::vector<Turn> all;
    for (const Job& j : jobs)
      if (kind == 2 || (kind == 0) == (j.others == &strong))
        all.insert(all.end(), j.turns.begin(), j.turns.end());
    if (all.empty()) continue;
    int good = 0, best = 0, bets = 0, nothing = 0, nothingFalse = 0, clear = 0, rivalSaid = 0;
    double loss = 0, quoted = 0, truth = 0;
    const Turn* worst = &all[0];
    std::vector<double> walls, cpus;
    for (const Turn& t : all) {
      bets += t.bet;
      best += t.advice == t.best;
      good += t.advice == t.best || t.loss <= t.lossError;
      loss += t.loss;
      if (t.loss > worst->loss) worst = &t;
      walls.push_back(t.wall);
      cpus.push_back(t.cpu);
      if (t.said == HintComparison::Kind::NothingBetter) {
        ++nothing;
        nothingFalse += t.rivalClearlyAhead;
      } else if (t.said == HintComparison::Kind::Clear) {
        ++clear;
        quoted += t.quoted;
        truth += t.truth;
      } else if (t.said == HintComparison::Kind::RivalBetter) {
        ++rivalSaid;
      }
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    const double n = static_cast<double>(all.size());
    const char* name = kind == 0 ? "among five strong" : kind == 1 ? "among five standard" : "all";
    std::printf("\n%s: %zu turns (%d bets, %zu cards)\n", name, all.size(), bets,
                all.size() - static_cast<std::size_t>(bets));
    std::printf(
        "  best or within one standard error: %d (%.1f %%), the best itself: %d (%.1f %%)\n", good,
        100.0 * good / n, best, 100.0 * best / n);
    std::printf("  loss of following the hint: mean %.3f chips a turn, worst %.2f ± %.2f\n",
                loss / n, worst->loss, worst->lossError);
    std::printf(
        "  said \"nothing did clearly better\": %d, of which the reference finds an answer "
        "2 SE ahead: %d\n",
        nothing, nothingFalse);
    std::printf(
        "  said a clear lead: %d, quoted lead mean %.2f, the reference's for the same "
        "answers %.2f; said another did better: %d\n",
        clear, clear ? quoted / clear : 0.0, clear ? truth / clear : 0.0, rivalSaid);
    std::printf(
        "  time of a hint, wall clock: median %.3f s, longest %.3f s; processor: median "
        "%.3f s, longest %.3f s\n",
        walls[walls.size() / 2], walls.back(), cpus[cpus.size() / 2], cpus.back());
  }
  std::printf("\nwall %.1f s\n", wall);
  return 0;
}
