// SPDX-License-Identifier: GPL-3.0-or-later
// The coach: what to do in a person's seat, and why, in one line. It looks only at what that
// seat can see, and draws neither on the game's chance nor on its clock.
#include <atomic>
#include <memory>

#include "files/strategy.h"
#include "game/expert.h"
#include "game/game.h"
#include "game/hint.h"
#include "game/hint_text.h"

namespace zolba {

bool Game::sharedScreen() const {
  // Both seats at this screen's own dialogs (a seat played from another computer is not).
  return inputs_[seatIndex(1)] == &person_ && inputs_[seatIndex(4)] == &person_;
}

const PointsTable& Game::coachTable() {
  if (!coachPoints_) {
    // The hint stands by the strong table; without it, by the one the computer players use.
    coachPoints_ = std::make_unique<PointsTable>();
    if (!readPointsFile("points-strong.txt", *coachPoints_)) *coachPoints_ = points_;
  }
  return *coachPoints_;
}

HintWork Game::hintWork(SeatNo s, bool bet) {
  if (table_.gameOver || seat(s).out) return {};
  auto tables = std::make_shared<HintTables>(HintTables{coachTable(), points_});
  return sightHint(tables, sightOf(s), bet, sharedScreen(), hintBudget_);
}

std::string Game::betHint(SeatNo s) {
  const HintWork work = hintWork(s, true);
  const std::atomic<bool> never{false};
  return work ? platform::english(work(never)) : "";
}

std::string Game::cardHint(SeatNo s) {
  const HintWork work = hintWork(s, false);
  const std::atomic<bool> never{false};
  return work ? platform::english(work(never)) : "";
}

}  // namespace zolba
