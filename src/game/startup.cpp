#include "files/strategy.h"
#include "game/game.h"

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
  loadStrategyFiles(phrases, points, *os.boxes, pointsFile());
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

void Game::setStrongPlayers(bool strong) {
  if (strong == strongPlayers_) return;
  strongPlayers_ = strong;
  if (!started_) return;
  if (!readPointsFile(pointsFile(), points)) {
    os.boxes->messageBox(strong ? "Error Opening POINTS-STRONG.TXT" : "Error Opening POINTS.TXT",
                         "File Error", platform::Icon::Stop);
    strongPlayers_ = !strong;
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
