// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays a seat: a seat's turn asks its input for a decision, and the game applies the answer.
// A person answers through the dialogs, a computer player by the stand-limit rules.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/later.h"
#include "platform/platform.h"
#include "players/assessment.h"
#include "players/decisions.h"

namespace zolba {

// The seat's name is the table's own, valid for the length of the turn: asking costs no copy.
struct BetQuestion {
  SeatNo seat = 0;
  std::string_view name;
  Chips currentBet = 0;
  platform::Text refusal;             // for a person: why the entry before was refused, if it was
  const TableSight* sight = nullptr;  // what the seat sees (a far person's hint is made from it)
  Chance* chance = nullptr;           // for a computer player
  std::function<platform::HintWork()> hint;  // for a person: the "Hint"'s work
};

struct BetAnswer {
  enum class Kind { Decided, Entry, Fold } kind = Kind::Decided;
  BetChoice choice;  // Decided: a computer player's outcome, the rule that gave it and why
  Assessment why;
  Lookahead look;     // an expert's: what it played out
  std::string entry;  // Entry: what a person typed
};

struct CardQuestion {
  SeatNo seat = 0;
  std::string_view name;
  const TableSight* sight = nullptr;  // what the seat sees (a far person's hint is made from it)
  std::function<platform::HintWork()> hint;  // for a person: the "Hint"'s work
};

struct CardAnswer {
  bool take = false;
  CardChoice choice;  // a computer player's rule and reasons
  Assessment why;
  Lookahead look;  // an expert's: what it played out
};

class SeatInput {
 public:
  virtual ~SeatInput() = default;
  // A person is asked at every turn of a cycle while in the hand; a computer player only when
  // its bet is below the level (or it has none) and, for cards, after at most two passes.
  virtual bool isPerson() const = 0;
  // A computer player that looks ahead (an expert), as every seat may know of the others.
  virtual bool isExpert() const { return false; }
  // The screen a person's seat is played at: this computer's, or the one that joined the table.
  virtual platform::Screen playedAt() const { return platform::Screen::Here; }
  // The answer may come later (a person's dialog, a seat over the network); the step that asks
  // waits for it. The frames are the asking game's.
  virtual platform::Later<BetAnswer> bet(platform::FrameArena& frames,
                                         const BetQuestion& question) = 0;
  virtual platform::Later<CardAnswer> card(platform::FrameArena& frames,
                                           const CardQuestion& question) = 0;
};

// A computer player: it rates its hand and follows the rules with its stand-limit table.
class ComputerInput final : public SeatInput {
 public:
  explicit ComputerInput(const PointsTable* points) : points_(points) {}
  void usePoints(const PointsTable* points) { points_ = points; }
  bool isPerson() const override { return false; }
  // Decided at once.
  BetAnswer decideBet(const BetQuestion& question) const;
  CardAnswer decideCard(const CardQuestion& question) const;
  platform::Later<BetAnswer> bet(platform::FrameArena&, const BetQuestion& question) override {
    return decideBet(question);
  }
  platform::Later<CardAnswer> card(platform::FrameArena&, const CardQuestion& question) override {
    return decideCard(question);
  }

 private:
  const PointsTable* points_;
};

}  // namespace zolba
