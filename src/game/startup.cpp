// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"
#include "game/strategy_files.h"

namespace zolba {

bool Game::startUp() {
  for (auto& s : table_.seats) {
    resetHandFields(s);
    s.bank = kStartingBank;
    s.name.clear();
  }
  table_.currentBet = 0;
  table_.pot = 0;
  table_.currentSeat = 0;
  seedGenerator(random_, secondsCount());

  const bool settingsRead = readSettings();
  strategyFilesRead_ = loadStrategyFilesOrSay(phrases_, points_, *services_.boxes, pointsFile());
  started_ = true;

  services_.panels->createPanels();
  for (SeatNo s = 1; s <= kSeats; ++s) presenter_.writeBet(s);
  for (SeatNo s = 1; s <= kSeats; ++s) presenter_.writeBank(s);
  talk_.text.clear();
  services_.felt->selectBack(table_.cardBack);
  showNextStep();
  return settingsRead;
}

void Game::setStrength(Strength strength) {
  if (strength == strength_) return;
  const Strength was = strength_;
  SeatInput* const before = &computerPlayer();
  strength_ = strength;
  const bool sameTable = (was == Strength::Standard) == (strength == Strength::Standard);
  if (started_ && !sameTable && !readPointsFile(pointsFile(), points_)) {
    sayStrategyFileMissing(*services_.boxes,
                           strength == Strength::Standard ? "POINTS.TXT" : "POINTS-STRONG.TXT");
    strength_ = was;
    return;
  }
  // The seats the computer played go to the players of the new strength.
  SeatInput* const after = &computerPlayer();
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (inputs_[seatIndex(s)] == before) inputs_[seatIndex(s)] = after;
  }
}

}  // namespace zolba
