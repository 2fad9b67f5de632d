// The tuner: a search over the 26 stand limits for the table that wins most against a start
// table, every trial on the same deals, and a last check on deals the search never played.
#include <algorithm>
#include <cstdio>

#include "lab.h"

namespace zolba::lab {

namespace {

constexpr Points kStep = 0.5f;

// The limits a side may take: a low seat aims somewhere up to 7, a high one up to 27.
struct Bounds {
  Points low, high;
};
constexpr Bounds kLowBounds{0.0f, 7.5f};
constexpr Bounds kHighBounds{17.0f, 27.5f};

Points& limitAt(PointsTable& t, int i) {
  return i < kPointsRows ? t.low[static_cast<std::size_t>(i)].limit
                         : t.high[static_cast<std::size_t>(i - kPointsRows)].limit;
}

std::string rowName(const PointsTable& t, int i) {
  char out[32];
  const PointsRow& r = i < kPointsRows ? t.low[static_cast<std::size_t>(i)]
                                       : t.high[static_cast<std::size_t>(i - kPointsRows)];
  std::snprintf(out, sizeof out, "%s %.1f", i < kPointsRows ? "low" : "high",
                static_cast<double>(r.key));
  return out;
}

}  // namespace

TuneResult tune(const Contender& start, const TuneOptions& o) {
  TuneResult result;
  result.best = start.points;
  constexpr int kParameters = 2 * kPointsRows;
  constexpr std::uint64_t kHandsPerDeal = 2;
  // About three passes of two trials per limit fit the budget, with enough deals per trial to
  // see a hundredth of a chip.
  std::uint64_t deals = o.dealsPerTrial;
  if (deals == 0) {
    deals = o.hands / kHandsPerDeal / (3 * 2 * kParameters);
    deals = std::clamp<std::uint64_t>(deals, 2000, 400000);
  }
  result.trialDeals = deals;
  const std::uint64_t trialHands = deals * kHandsPerDeal;

  // Every trial plays the same deals: with more than a few hundred thousand hands to play, the
  // shuffles are worked out once for all of them.
  const std::unique_ptr<ShuffleBook> book =
      o.hands + 2 * o.checkDeals >= 4 * kDistinctDecks ? workOutBook(o.jobs) : nullptr;
  Contender rival = start;
  rival.name = "S";
  const auto trial = [&](const PointsTable& candidate) {
    Contender c;
    c.name = "T";
    c.file = "trial";
    c.points = candidate;
    MatchOptions mo;
    mo.seed = o.seed;
    mo.range = DealRange{0, deals};
    mo.jobs = o.jobs;
    mo.pauseMs = o.pauseMs;
    mo.book = book.get();
    const MatchSums m = playMatch({c, rival}, mo);
    result.handsPlayed += static_cast<std::uint64_t>(m.hands);
    result.trials += 1;
    return edge(m, 0, 1).mean;
  };
  const auto say = [&](const std::string& line) {
    if (o.log) o.log(line);
  };

  // The start against itself wins nothing on the same deals: every rotation plays alike.
  double bestEdge = 0.0;
  if (o.from != nullptr) {
    result.best = *o.from;
    bestEdge = trial(result.best);
    char line[96];
    std::snprintf(line, sizeof line, "from the table given: %+.4f chips a hand", bestEdge);
    say(line);
  }
  bool improved = true;
  for (int pass = 1; improved; ++pass) {
    improved = false;
    for (int p = 0; p < kParameters; ++p) {
      const Bounds b = p < kPointsRows ? kLowBounds : kHighBounds;
      for (const Points dir : {kStep, -kStep}) {
        bool moved = false;
        for (;;) {
          if (result.handsPlayed + trialHands > o.hands) break;
          PointsTable candidate = result.best;
          Points& limit = limitAt(candidate, p);
          limit += dir;
          if (limit < b.low || limit > b.high) break;
          const double e = trial(candidate);
          if (e <= bestEdge) break;
          char line[160];
          std::snprintf(line, sizeof line, "pass %d: %s limit %.1f -> %.1f, %+.4f chips a hand",
                        pass, rowName(candidate, p).c_str(),
                        static_cast<double>(limitAt(result.best, p)), static_cast<double>(limit),
                        e);
          say(line);
          result.best = candidate;
          bestEdge = e;
          moved = improved = true;
        }
        if (moved) break;  // the other way cannot be better from here
      }
    }
    if (result.handsPlayed + trialHands > o.hands) break;
  }
  result.trialEdge = bestEdge;

  Contender best;
  best.name = "T";
  best.file = "tuned";
  best.points = result.best;
  MatchOptions mo;
  mo.seed = o.seed + 1;  // deals of another seed: clocks and dealers the search never played
  mo.range = DealRange{0, o.checkDeals};
  mo.jobs = o.jobs;
  mo.pauseMs = o.pauseMs;
  mo.progress = o.progress;
  mo.book = book.get();
  result.check = playMatch({best, rival}, mo);
  return result;
}

}  // namespace zolba::lab
