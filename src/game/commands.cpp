// The menu commands and the mouse, as the table window hands them over.
#include "files/history.h"
#include "game/game.h"

namespace zolba {

namespace {

void chooseSpeed(Game& g, int command, int ms) {
  g.table.pauseMs = ms;
  for (const int item : {platform::kCmdFast, platform::kCmdMedium, platform::kCmdSlow}) {
    g.os.menu->checkMenuItem(item, item == command);
  }
}

void toggleSounds(Game& g) {
  g.table.soundOn = !g.table.soundOn;
  g.os.menu->setMenuItemText(platform::kCmdSounds,
                             g.table.soundOn ? "Disable Sounds" : "Enable Sounds");
  g.os.menu->drawMenuBar();
}

}  // namespace

bool Game::onMenuCommand(int command) {
  switch (command) {
    case platform::kCmdExit:
      os.window->postClose();
      return true;
    case platform::kCmdAbout:
      os.window->runAboutDialog();
      return true;
    case platform::kCmdDeal:
      startNewDeal();
      return true;
    case platform::kCmdFast:
      chooseSpeed(*this, command, kPauseFastMs);
      return true;
    case platform::kCmdMedium:
      chooseSpeed(*this, command, kPauseMediumMs);
      return true;
    case platform::kCmdSlow:
      chooseSpeed(*this, command, kPauseSlowMs);
      return true;
    case platform::kCmdConfigure:
      runNamesDialog();
      return true;
    case platform::kCmdHelp:
      os.window->showHelp();
      return true;
    case platform::kCmdDealFaceUp:
      table.humansFaceUp = true;
      os.window->postCommand(platform::kCmdDeal);
      return true;
    case platform::kCmdClearTable:
      os.menu->enableMenuItem(platform::kCmdHelp, true);
      wipeTable();
      return true;
    case platform::kCmdShowWinners:
      os.window->runWinnersDialog(winnersText());
      return true;
    case platform::kCmdSounds:
      toggleSounds(*this);
      return true;
    case platform::kCmdPlayOn:
      playOnWhenOut = !playOnWhenOut;
      os.menu->checkMenuItem(platform::kCmdPlayOn, playOnWhenOut);
      showNextStep();
      return true;
    default:
      return false;
  }
}

void Game::onLeftButtonDown(int x, int y) {
  if (layout.insidePile(x, y)) {
    onPileClick();
  } else {
    peekHoleCard(x, y);
  }
}

// A person's hole card shows its face for a second, then lies face down again where it was.
void Game::peekHoleCard(int x, int y) {
  platform::CardLibrary& cards = *os.cards;
  const CardId card = cards.hitTest(x, y);
  if (card <= 0) return;
  const int left = cards.left(card);
  const int top = cards.top(card);
  cards.setFaceUp(card, true);
  cards.erase(card);
  cards.place(card, left, top);
  pauseFor(1000);
  cards.erase(card);
  cards.setFaceUp(card, false);
  cards.place(card, left, top);
}

}  // namespace zolba
