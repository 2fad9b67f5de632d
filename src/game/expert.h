// SPDX-License-Identifier: GPL-3.0-or-later
// A computer player that is not a table. At each decision it samples what its seat cannot see
// (the order of the pile and the other seats' hole cards, as far as they agree with what those
// seats show), plays the rest of the hand out on a table of its own under every answer it may
// give, with the other seats on their tables and the same samples for every answer, and leaves
// its own table's answer only when the samples favour another by a clear margin. It reads
// nothing but its seat's sight; its samples follow from its seed and that sight alone.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "players/seat_input.h"

namespace zolba {

struct ExpertOptions {
  std::uint64_t seed = 0x0572E1'20'1A'5EEDULL;
  int maxSamples = 256;   // deals sampled for one decision at most
  int maxPlayouts = 576;  // hands played out for one decision at most, over all its answers
  int minSamples = 48;    // before it may stop early
  int batch = 16;         // deals sampled between two looks at the figures
  // How many standard errors a better answer must win by: at the end, and to stop early.
  double confidence = 2.0;
  double earlyConfidence = 3.0;
  // Whether it reads the bets: every other seat's hole card is drawn by how likely the seat's
  // acts this hand (bets, raises, drops, takes and passes) are with it under the others' table,
  // each act's likelihood no lower than readSlack (a seat may play otherwise: a person, an
  // expert). false: each hole card only agrees with what its seat shows (the first expert).
  bool readBets = true;
  double readSlack = 0.15;
  // Whether, where every other seat is played by an expert, it plays its own answers after the one
  // it tries out as experts among experts gave them, each as often (by a draw of the deal's own):
  // its table's answer, or another in the same spot; and reads the others' acts the same way.
  // false, or where any other seat is not an expert: by its table.
  bool modelSelf = true;
  // The first expert: it does not read the bets and plays out a third as many hands.
  static ExpertOptions plain() {
    ExpertOptions o;
    o.readBets = false;
    o.modelSelf = false;
    o.maxSamples = 128;
    o.maxPlayouts = 192;
    return o;
  }
};

// What an expert looked at before it answered.
struct ExpertLook {
  bool sampled = false;  // false: the table's answer stood without sampling
  int samples = 0;
  bool read = false;       // the samples were weighted by the acts this hand (readBets)
  double effective = 0.0;  // the samples' worth after weighting: as many unweighted ones
  int count = 0;           // answers tried; the first is the table's
  std::array<TriedAnswer, 4> tried{};
  int chosen = 0;
  Assessment why;  // the seat rated on what it has seen (the pile counted as every unseen card)
  Lookahead told() const;  // what goes with the answer to the game's watchers
};

class ExpertPlayer final : public SeatInput {
 public:
  // own: the table it plays by; others: the table it takes every other seat to play by. Both
  // must outlive the player.
  ExpertPlayer(const PointsTable* own, const PointsTable* others, ExpertOptions options = {});
  ~ExpertPlayer() override;
  ExpertPlayer(const ExpertPlayer&) = delete;
  ExpertPlayer& operator=(const ExpertPlayer&) = delete;

  bool isPerson() const override { return false; }
  bool isExpert() const override { return true; }
  // The decisions with what was looked at, for the game's watchers (the trace).
  platform::Later<BetAnswer> bet(platform::FrameArena&, const BetQuestion& q) override;
  platform::Later<CardAnswer> card(platform::FrameArena&, const CardQuestion& q) override;
  // The decisions, with what was looked at when look is given. chance is the one-in-five the
  // table's own answer may draw on (the game's, as for any computer player).
  BetAnswer decideBet(const TableSight& sight, Chance& chance, ExpertLook* look = nullptr);
  CardAnswer decideCard(const TableSight& sight, ExpertLook* look = nullptr);
  // A one-in-five of the player's own, drawn from its samples' generator: for advice, which must
  // not draw on the game's.
  Chance& ownChance();

  // How likely each rank of every other seat's hole card is, from the seat's sight alone, as its
  // samples draw them (reading the bets or not, as its options say): by seat, ranks 1 to 13,
  // each other seat's odds adding up to 1; all 0 for its own seat, or when its own cards do not
  // count up to what it holds.
  using HoleOdds = std::array<std::array<double, 14>, kSeats + 1>;
  HoleOdds holeOdds(const TableSight& sight);

  const ExpertOptions& options() const { return options_; }

 private:
  friend class ExpertSampler;
  struct Table;
  ExpertOptions options_;
  const PointsTable* own_;
  std::unique_ptr<Table> table_;
};

// The expert's deals and play-outs, for a caller that weighs a seat's answers by its own rules
// (the hint): deals drawn from what the seat has seen and what every seat did this hand, as the
// expert that reads the bets draws them, and the hand
// played out from the seat's turn under an answer given first, the rest as the expert plays it
// out. Its deals follow from its seed and the sight alone.
class ExpertSampler {
 public:
  ExpertSampler(const PointsTable* own, const PointsTable* others, std::uint64_t seed);
  ~ExpertSampler();
  ExpertSampler(const ExpertSampler&) = delete;
  ExpertSampler& operator=(const ExpertSampler&) = delete;

  // Sets up the deals of one decision (kind: 1 a bet, 2 a card); false when none can be drawn.
  bool start(const TableSight& sight, int kind);
  // Draws the next deal; what it weighs beside the others (only the ratios of the weights mean
  // anything: a deal weighs what its draws could have weighed in all).
  double deal();
  // The chips the seat wins (or loses, below 0) from now to the hand's end on the deal drawn
  // last when it gives this answer first.
  Chips playBet(BetOutcome first);
  Chips playCard(bool take);

 private:
  std::uint64_t seed_;
  TableSight sight_{};
  std::unique_ptr<ExpertPlayer::Table> table_;
};

}  // namespace zolba
