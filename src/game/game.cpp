#include "game/game.h"

namespace zolba {

Game::Game(const platform::Services& services) : os(services) {
  for (SeatNo s = 1; s <= kSeats; ++s) setInput(s, nullptr);
}

void Game::setInput(SeatNo s, SeatInput* input) {
  if (input == nullptr) {
    input = isHuman(s) ? static_cast<SeatInput*>(&person_) : &computer_;
  }
  inputs_[at(s)] = input;
}

bool Game::personInHand() const {
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (playedByPerson(s) && !seat(s).out) return true;
  }
  return false;
}

}  // namespace zolba
