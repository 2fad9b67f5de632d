// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include <utility>

namespace zolba {

SeatInput* Game::setInput(SeatNo s, SeatInput* input) {
  if (input == nullptr) {
    input = isHuman(s) ? static_cast<SeatInput*>(&person_) : &computerPlayer();
  }
  return std::exchange(inputs_[seatIndex(s)], input);
}

bool Game::begin(Task<> step) {
  if (waiting()) return false;
  running_ = std::move(step);
  // A step that ended without waiting is put away here, so its failure is thrown from begin.
  if (running_.start()) settle();
  return true;
}

bool Game::settle() {
  if (waiting()) return false;
  if (running_.valid()) {
    // Moved out before result() can throw, so a later settle does not meet the same failure again.
    Task<> ended = std::move(running_);
    ended.result();
  }
  return true;
}

bool Game::personInHand() const {
  for (SeatNo s = 1; s <= kSeats; ++s) {
    // Goes by the input, not the seat number: seat 1 played by the computer does not count.
    if (playedByPerson(s) && !seat(s).out) return true;
  }
  return false;
}

}  // namespace zolba
