// SPDX-License-Identifier: GPL-3.0-or-later
// A game's state laid out by hand, behind its face: the expert's own table deals the unseen
// cards of each sample straight onto it, and the engine's tests set up the position a case
// needs. The window, the tools and the watchers go through the game's face instead.
#pragma once

#include "game/game.h"

namespace zolba {

class TableSetUp {
 public:
  explicit TableSetUp(Game& game) : game_(game) {}
  TableState& table() const { return game_.table_; }
  RandomState& random() const { return game_.random_; }
  PhraseBook& phrases() const { return game_.phrases_; }
  PointsTable& points() const { return game_.points_; }
  TableTalk& talk() const { return game_.talk_; }
  WinnersStore& winners() const { return game_.winners_; }
  bool& helpEnabled() const { return game_.helpEnabled_; }

 private:
  Game& game_;
};

}  // namespace zolba
