#include "game/startup.h"

#include "files/history.h"
#include "files/settings.h"
#include "files/strategy.h"
#include "files/textio.h"
#include "game/deck.h"
#include "game/hand_flow.h"
#include "game/humans.h"
#include "game/layout.h"
#include "game/panels.h"
#include "platform/cardlib.h"
#include "platform/pause.h"
#include "platform/platform.h"
#include "players/talk.h"

namespace zolba {

namespace {

const platform::Services& os() { return platform::services(); }

void chooseSpeed(int command, int ms) {
  table.pauseMs = ms;
  for (const int item : {platform::kCmdFast, platform::kCmdMedium, platform::kCmdSlow}) {
    os().menu->checkMenuItem(item, item == command);
  }
}

void toggleSounds() {
  table.soundOn = table.soundOn == 1 ? 0 : 1;
  os().menu->setMenuItemText(platform::kCmdSounds,
                             table.soundOn == 1 ? "Disable Sounds" : "Enable Sounds");
  os().menu->drawMenuBar();
}

}  // namespace

bool startUp() {
  initialiseSeats();
  seedGenerator(secondsCount());
  const bool settingsRead = loadSettings();
  loadStrategyFiles();
  const platform::ScreenMetrics m = os().drawing->metrics();
  layout.screenWidth = m.width;
  layout.screenHeight = m.height;
  layout.textHeight = m.textHeight;
  computePileAnchor();
  os().panels->createPanels();
  for (SeatNo s = 1; s <= kSeats; ++s) writeBet(s);
  for (SeatNo s = 1; s <= kSeats; ++s) writeBank(s);
  talkText.clear();
  CardLibAttach();
  CardLibSelectBack(table.cardBack);
  os().menu->checkMenuItem(platform::kCmdMedium, true);
  return settingsRead;
}

bool onMenuCommand(int command) {
  switch (command) {
    case platform::kCmdExit:
      os().window->postClose();
      return true;
    case platform::kCmdAbout:
      os().window->runAboutDialog();
      return true;
    case platform::kCmdDeal:
      startNewDeal();
      return true;
    case platform::kCmdFast:
      chooseSpeed(command, 500);
      return true;
    case platform::kCmdMedium:
      chooseSpeed(command, 1200);
      return true;
    case platform::kCmdSlow:
      chooseSpeed(command, 2400);
      return true;
    case platform::kCmdConfigure:
      os().window->runNamesDialog();
      return true;
    case platform::kCmdHelp:
      os().window->showHelp();
      return true;
    case platform::kCmdDealFaceUp:
      table.humansFaceUp = 1;
      os().window->postCommand(platform::kCmdDeal);
      return true;
    case platform::kCmdClearTable:
      os().menu->enableMenuItem(platform::kCmdHelp, true);
      wipeTable();
      return true;
    case platform::kCmdShowWinners:
      os().window->runWinnersDialog(winnersText());
      return true;
    case platform::kCmdSounds:
      toggleSounds();
      return true;
    default:
      return false;
  }
}

void onLeftButtonDown(int x, int y) {
  if (insidePile(x, y)) {
    onPileClick();
  } else {
    peekHoleCard(x, y);
  }
}

int configureChangeCards(int designOnShow) {
  const int design = designOnShow >= 1 && designOnShow <= 4 ? designOnShow + 1 : 1;
  CardLibPaintBack(design, layout.pileX, layout.pileY);
  return design;
}

void configureAccept(const std::array<std::string, 6>& names, int designOnShow) {
  for (SeatNo s = 1; s <= kSeats; ++s) {
    // A name is one line of the settings file: what follows a pasted line end is not kept.
    const std::string& typed = names[static_cast<std::size_t>(s - 1)];
    seat(s).name = cutUtf8(typed.substr(0, typed.find_first_of("\r\n")), kTypedNameMax);
  }
  os().window->focusMainWindow();
  table.cardBack = designOnShow;
  CardLibSelectBack(table.cardBack);
  // The names and the card back stay as chosen for this run; the file keeps what it held.
  if (!saveSettings()) {
    os().boxes->messageBox("Error Writing ZOLBA.CFG", "File Error", platform::Icon::Stop);
  }
}

}  // namespace zolba
