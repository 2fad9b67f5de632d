#include "game/game.h"
#include "game/strategy_files.h"

namespace zolba {

bool Game::startUp() {
  for (auto& s : table.seats) {
    resetHandFields(s);
    s.bank = kStartingBank;
    s.name.clear();
  }
  table.currentBet = 0;
  table.pot = 0;
  table.currentSeat = 0;
  seedGenerator(random, secondsCount());

  const bool settingsRead = readSettings();
  loadStrategyFilesOrSay(phrases, points, *os.boxes, pointsFile());
  started_ = true;

  takeTableSize();
  os.panels->createPanels();
  for (SeatNo s = 1; s <= kSeats; ++s) writeBet(s);
  for (SeatNo s = 1; s <= kSeats; ++s) writeBank(s);
  talk.text.clear();
  os.cards->attach();
  os.cards->selectBack(table.cardBack);
  os.menu->checkMenuItem(platform::kCmdMedium, true);
  os.menu->checkMenuItem(platform::kCmdPlayOn, playOnWhenOut);
  showNextStep();
  return settingsRead;
}

void Game::setStrength(Strength strength) {
  if (strength == strength_) return;
  const Strength was = strength_;
  SeatInput* const before = &computerPlayer();
  strength_ = strength;
  const bool sameTable = (was == Strength::Standard) == (strength == Strength::Standard);
  if (started_ && !sameTable && !readPointsFile(pointsFile(), points)) {
    sayStrategyFileMissing(*os.boxes,
                           strength == Strength::Standard ? "POINTS.TXT" : "POINTS-STRONG.TXT");
    strength_ = was;
    return;
  }
  // The seats the computer played go to the players of the new strength.
  SeatInput* const after = &computerPlayer();
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (inputs_[at(s)] == before) inputs_[at(s)] = after;
  }
}

void Game::takeTableSize() {
  const platform::ScreenMetrics m = os.drawing->metrics();
  layout.screenWidth = m.width;
  layout.screenHeight = m.height;
  layout.textHeight = m.textHeight;
  layout.computePileAnchor();
}

}  // namespace zolba
