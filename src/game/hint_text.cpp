// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the hint is made here, as message ids with their arguments: whoever shows the
// line puts it together in its own language (platform::HintSaid).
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

using platform::Text;
using platform::TextId;

// "you hold 5.5 playing for 7; a card of 1 or less helps, 16 of the 36 left". At a shared
// screen the person beside may read it: then only what the whole table sees.
Text handText(const Assessment& a, bool shared) {
  const std::string side = std::to_string(a.side);
  if (shared) return Text(TextId::HandShared, points(a.visiblePoints), side);
  const std::string total = points(a.totalPoints);
  const Points t = a.totalPoints;
  if (t == kLowTargetPoints || t == kHighTargetPoints)
    return Text(TextId::HandExactly, total, side);
  if (a.helpLimit == 0) {
    if (t > kLowTargetPoints && t + 10.0f <= kHighTargetPoints)
      return Text(TextId::HandNoBust, total, side);
    return Text(TextId::HandPlain, total, side);
  }
  Text said(a.helpLimit == kCourtOnly ? TextId::HandHelpsCourtOnly : TextId::HandHelps, total, side,
            std::to_string(a.helpful));
  said.args[3] = std::to_string(a.pileCount);
  if (a.helpLimit != kCourtOnly) said.args[4] = std::to_string(a.helpLimit);
  return said;
}

// The answer, as the advice ("Call 1", "Stay at 2", "Raise to 3", "Fold", "Take a card", "No
// card") or as a deed ("calling 1", "folding", "taking a card", "passing").
Text answerText(const HintAnswer& a, Chips level, Chips own, bool deed) {
  const auto id = [deed](TextId advice, TextId asDeed) { return deed ? asDeed : advice; };
  if (!a.isBet)
    return a.take ? Text(id(TextId::HintTake, TextId::DeedTake))
                  : Text(id(TextId::HintNoCard, TextId::DeedPass));
  const auto match = [&] {
    return own == level ? Text(id(TextId::HintStay, TextId::DeedStay), std::to_string(level))
                        : Text(id(TextId::HintCall, TextId::DeedCall), std::to_string(level));
  };
  switch (a.bet) {
    case BetOutcome::FirstOpening:
    case BetOutcome::Open:
      return Text(id(TextId::HintOpen, TextId::DeedOpen));
    case BetOutcome::Call:
      return match();
    case BetOutcome::Raise2:
      if (level >= 2) return match();
      return Text(id(TextId::HintRaise, TextId::DeedRaise), "2");
    case BetOutcome::Raise3:
      if (level >= 3) return match();
      return Text(id(TextId::HintRaise, TextId::DeedRaise), "3");
    case BetOutcome::Drop:
      return Text(id(TextId::HintFold, TextId::DeedFold));
  }
  return {};
}

// What the fresh deals said of the advice beside the other answers (nothing when nothing was
// weighed); the deeds go in the line's own fields.
Text findingText(const HintFinding& f, platform::HintSaid& line, Chips level, Chips own) {
  const HintComparison c = compare(f);
  if (c.kind == HintComparison::Kind::None) return {};
  const auto ua = static_cast<std::size_t>(f.advice);
  const auto ur = static_cast<std::size_t>(c.rival);
  const HintAnswer& advice = f.answers[ua];
  line.deed = answerText(advice, level, own, true);
  line.rival = answerText(f.answers[ur], level, own, true);
  const double lead = f.lead[ur], error = f.leadError[ur];
  const auto said = [&](TextId id, double figure) {
    Text t(id, std::to_string(f.choosingDeals + f.freshDeals), std::to_string(f.freshDeals),
           chips(figure, error));
    t.args[3] = chips(error, error);
    return t;
  };
  switch (c.kind) {
    case HintComparison::Kind::Clear: {
      // Folding loses nothing more; an answer that loses on the whole is said as what it saves.
      const bool saves = (advice.isBet && advice.bet == BetOutcome::Drop) || f.mean[ua] < 0.0;
      return said(saves ? TextId::FoundSaves : TextId::FoundWins, lead);
    }
    case HintComparison::Kind::NothingBetter:
      if (lead == 0.0 && error == 0.0) return said(TextId::FoundSame, 0.0);
      return said(lead >= 0.0 ? TextId::FoundBehind : TextId::FoundAhead, std::fabs(lead));
    case HintComparison::Kind::RivalBetter:
      return said(TextId::FoundRivalBetter, -lead);
    case HintComparison::Kind::None:
      break;
  }
  return {};
}

}  // namespace

platform::HintSaid hintSaid(const HintFinding& f, const Assessment& why, Chips level, Chips own,
                            bool shared) {
  platform::HintSaid line;
  line.advice = answerText(f.answers[static_cast<std::size_t>(f.advice)], level, own, false);
  line.hand = handText(why, shared);
  line.finding = findingText(f, line, level, own);
  return line;
}

std::string hintLine(const HintFinding& f, const Assessment& why, Chips level, Chips own,
                     bool shared) {
  return platform::english(hintSaid(f, why, level, own, shared));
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
    return hintSaid(f, why, level, own, shared);
  };
}

}  // namespace zolba
