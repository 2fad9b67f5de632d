// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the hint is made here, so that they can be put in other words (or languages) in
// one place.
#include "game/hint_text.h"

#include <cmath>
#include <cstdio>

#include "game/expert.h"
#include "game/points.h"

namespace zolba {

namespace {

// A figure and its standard error with as many decimals as the error warrants.
std::string chips(double v, double error) {
  char out[32];
  std::snprintf(out, sizeof out, error < 0.095 ? "%.2f" : "%.1f", v);
  return out;
}

// Points as the line says them: "5.5", "6" (not the panels' "6.").
std::string points(Points p) {
  std::string s = pointsText(p);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// "you hold 5.5 playing for 7; a card of 1 or less helps, 16 of the 36 left". At a shared
// screen the person beside may read it: then only what the whole table sees.
std::string handText(const Assessment& a, bool shared) {
  if (shared)
    return "you play for " + std::to_string(a.side) + " and show " + points(a.visiblePoints);
  std::string s = "you hold " + points(a.totalPoints) + " playing for " + std::to_string(a.side);
  const Points t = a.totalPoints;
  if (t == kLowTargetPoints || t == kHighTargetPoints) return s + ", exactly";
  if (a.helpLimit == 0) {
    if (t > kLowTargetPoints && t + 10.0f <= kHighTargetPoints) s += "; no card can bust you";
    return s;
  }
  const std::string fits = a.helpLimit == kCourtOnly
                               ? "only a card of 0.5"
                               : "a card of " + std::to_string(a.helpLimit) + " or less";
  return s + "; " + fits + " helps, " + std::to_string(a.helpful) + " of the " +
         std::to_string(a.pileCount) + " left";
}

// The advice: "Call 1", "Stay at 2", "Raise to 3", "Fold", "Take a card", "No card".
std::string adviceText(const HintAnswer& a, Chips level, Chips own) {
  if (!a.isBet) return a.take ? "Take a card" : "No card";
  switch (a.bet) {
    case BetOutcome::FirstOpening:
    case BetOutcome::Open:
      return "Open with 1";
    case BetOutcome::Call:
      return (own == level ? "Stay at " : "Call ") + std::to_string(level);
    case BetOutcome::Raise2:
      if (level >= 2) return (own == level ? "Stay at " : "Call ") + std::to_string(level);
      return "Raise to 2";
    case BetOutcome::Raise3:
      if (level >= 3) return (own == level ? "Stay at " : "Call ") + std::to_string(level);
      return "Raise to 3";
    case BetOutcome::Drop:
      return "Fold";
  }
  return "";
}

// The same answer as a deed: "calling 1", "folding", "taking a card", "passing".
std::string deedText(const HintAnswer& a, Chips level, Chips own) {
  if (!a.isBet) return a.take ? "taking a card" : "passing";
  switch (a.bet) {
    case BetOutcome::FirstOpening:
    case BetOutcome::Open:
      return "opening with 1";
    case BetOutcome::Call:
      return (own == level ? "staying at " : "calling ") + std::to_string(level);
    case BetOutcome::Raise2:
      if (level >= 2) return (own == level ? "staying at " : "calling ") + std::to_string(level);
      return "raising to 2";
    case BetOutcome::Raise3:
      if (level >= 3) return (own == level ? "staying at " : "calling ") + std::to_string(level);
      return "raising to 3";
    case BetOutcome::Drop:
      return "folding";
  }
  return "";
}

std::string withError(double error) { return " (\u00b1 " + chips(error, error) + ")"; }

// What the fresh deals said of the advice beside the other answers.
std::string findingText(const HintFinding& f, Chips level, Chips own) {
  const HintComparison c = compare(f);
  if (c.kind == HintComparison::Kind::None) return "";
  const auto ua = static_cast<std::size_t>(f.advice);
  const auto ur = static_cast<std::size_t>(c.rival);
  const HintAnswer& advice = f.answers[ua];
  const std::string deed = deedText(advice, level, own);
  const std::string rival = deedText(f.answers[ur], level, own);
  const double lead = f.lead[ur], error = f.leadError[ur];
  const std::string times =
      "; played out " + std::to_string(f.choosingDeals + f.freshDeals) + " times, ";
  switch (c.kind) {
    case HintComparison::Kind::Clear: {
      // Folding loses nothing more; an answer that loses on the whole is said as what it saves.
      const bool saves = (advice.isBet && advice.bet == BetOutcome::Drop) || f.mean[ua] < 0.0;
      return times + deed + (saves ? " loses about " : " wins about ") + chips(lead, error) +
             (saves ? " chips less than " : " chips more than ") + rival + withError(error);
    }
    case HintComparison::Kind::NothingBetter: {
      if (lead == 0.0 && error == 0.0)
        return times + "nothing did clearly better; " + rival + " came out the same";
      return times + "nothing did clearly better; " + rival + " came out " +
             chips(std::fabs(lead), error) + (lead >= 0.0 ? " chips behind" : " chips ahead") +
             withError(error);
    }
    case HintComparison::Kind::RivalBetter:
      return times + "but on the last " + std::to_string(f.freshDeals) + " of them " + rival +
             " did better, by about " + chips(-lead, error) + " chips" + withError(error);
    case HintComparison::Kind::None:
      break;
  }
  return "";
}

}  // namespace

std::string hintLine(const HintFinding& f, const Assessment& why, Chips level, Chips own,
                     bool shared) {
  return adviceText(f.answers[static_cast<std::size_t>(f.advice)], level, own) + ": " +
         handText(why, shared) + findingText(f, level, own);
}

namespace {
// A chance that never bluffs: the table's answer, when the hint has nothing to weigh, is the
// same every time.
class NoBluff final : public Chance {
 public:
  bool oneInFive() override { return false; }
};
}  // namespace

platform::HintWork sightHint(const std::shared_ptr<const HintTables>& tables,
                             const TableSight& sight, bool bet, bool shared,
                             const HintBudget& budget) {
  const Chips level = sight.currentBet;
  const Chips own = sight.me().bet;
  return [tables, sight, level, own, shared, bet, budget](const std::atomic<bool>& stop) {
    const TableSight seen = withUnseenAsPile(sight);
    const Assessment why = assess(seen, tables->own);
    ExpertSampler sampler(&tables->own, &tables->others, budget.seed);
    HintFinding f = weighAnswers(sampler, sight, bet, budget, &stop);
    if (f.count < 2) {
      // Nothing to weigh: the table's own answer.
      f.advice = 0;
      f.count = 1;
      NoBluff never;
      if (bet) {
        f.answers[0] = {true, decideBet(seen, why, never).outcome, false};
      } else {
        f.answers[0] = {false, BetOutcome::Call,
                        chooseCard(seen, why).outcome == CardOutcome::Take};
      }
    }
    return hintLine(f, why, level, own, shared);
  };
}

}  // namespace zolba
