// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's search: every answer a seat may give, played out on the same deals (each deal under
// every answer, so that their differences vary little), deals added until the best answer is
// ahead of every other by two standard errors or the budget is spent; then as many fresh deals
// again (never fewer than a few hundred), on which the figures the hint quotes are measured, never
// on the deals that chose.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "players/seat_input.h"

namespace zolba {

class ExpertSampler;

// How long the hint may look. Deals alone make it the same every time for a sight (tests, the
// benchmark's reference); seconds bound it by the wall clock as well (the window).
struct HintBudget {
  int minDeals = 64;           // before the choice may stop
  int maxDeals = 600;          // to choose, at most
  int batch = 16;              // deals between two looks at the figures
  int minFresh = 512;          // fresh deals for the figures quoted, at least (time allowing)
  double seconds = 0;          // above 0: the wall clock's bound over both parts
  double choosingShare = 0.6;  // of the seconds, for choosing
  std::uint64_t seed = 0x4B1D'70'C0'AC4ULL;

  // The window's: up to about half a second.
  static HintBudget timed() {
    HintBudget b;
    b.maxDeals = 200000;
    b.seconds = 0.5;
    return b;
  }
};

// One answer the seat may give.
struct HintAnswer {
  bool isBet = true;
  BetOutcome bet = BetOutcome::Call;
  bool take = false;
};

// What the search found.
struct HintFinding {
  int count = 0;  // answers weighed (0 or 1: nothing to weigh, or the sight could not be dealt)
  std::array<HintAnswer, 4> answers{};
  int advice = 0;         // the answer found best
  int choosingDeals = 0;  // deals that chose it
  bool clear = false;     // it was ahead of every other by two standard errors on them
  int freshDeals = 0;     // deals the figures below come from
  // On the fresh deals: each answer's mean chips from now to the hand's end, and the advice's
  // lead over it (the paired mean of the differences) with that lead's standard error.
  std::array<double, 4> mean{};
  std::array<double, 4> lead{};
  std::array<double, 4> leadError{};
  double seconds = 0;  // the wall clock the search took
};

// The answers of a bet turn at this level: matching (or opening), raising to 2 or 3 where that
// is above it, and dropping.
int betAnswers(Chips level, std::array<HintAnswer, 4>& out);

// Weighs the answers of the sight's turn (bet or card) on sampler's deals. A stop set (looked at
// after each batch of deals) ends the search early, its figures as far as they came.
HintFinding weighAnswers(ExpertSampler& sampler, const TableSight& sight, bool bet,
                         const HintBudget& budget, const std::atomic<bool>* stop = nullptr);

// How the hint's line reads a finding. Against what it compares: the other answer closest to
// the advice on the fresh deals, or one clearly ahead of it there if any is.
struct HintComparison {
  enum class Kind {
    None,           // nothing was weighed
    Clear,          // the advice is ahead of the rival by two standard errors or more
    NothingBetter,  // no answer is ahead of the advice by two standard errors
    RivalBetter,    // the rival is ahead of the advice by two standard errors
  };
  Kind kind = Kind::None;
  int rival = 0;
};
HintComparison compare(const HintFinding& finding);

// What the hint stands by: the table it plays the seat by (the strong one), and the one the
// computer players at the table use.
struct HintTables {
  PointsTable own, others;
};

}  // namespace zolba
