// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands and the presses on the table, as the window hands them over.
#include "files/history.h"
#include "game/game.h"

namespace zolba {

using platform::Command;

platform::MenuState Game::menuState() const {
  platform::MenuState m;
  m.helpEnabled = helpEnabled_;
  m.speedChecked = true;
  switch (table_.pauseMs) {
    case kPauseFastMs:
      m.speed = Command::Fast;
      break;
    case kPauseMediumMs:
      m.speed = Command::Medium;
      break;
    case kPauseSlowMs:
      m.speed = Command::Slow;
      break;
    default:
      m.speedChecked = false;
      break;
  }
  m.soundOn = table_.soundOn != 0;
  m.playOn = playOnWhenOut_;
  return m;
}

Task<> Game::menuCommand(Command command) {
  switch (command) {
    case Command::Exit:
      services_.window->postClose();
      break;
    case Command::About: {
      Reply<Done> closed;
      services_.window->runAboutDialog(closed);
      co_await closed;
      break;
    }
    case Command::Deal:
      co_await startNewDeal();
      break;
    case Command::Fast:
      table_.pauseMs = kPauseFastMs;
      break;
    case Command::Medium:
      table_.pauseMs = kPauseMediumMs;
      break;
    case Command::Slow:
      table_.pauseMs = kPauseSlowMs;
      break;
    case Command::Configure:
      co_await runNamesDialog();
      break;
    case Command::Help:
      services_.window->showHelp();
      break;
    case Command::DealFaceUp:
      table_.humansFaceUp = true;
      services_.window->askForDeal();
      break;
    case Command::ClearTable:
      helpEnabled_ = true;
      presenter_.wipeTable();
      break;
    case Command::ShowWinners: {
      Reply<Done> closed;
      services_.window->runWinnersDialog(winnersText(), closed);
      co_await closed;
      break;
    }
    case Command::Sounds:
      table_.soundOn = !table_.soundOn;
      break;
    case Command::PlayOn:
      playOnWhenOut_ = !playOnWhenOut_;
      showNextStep();
      break;
  }
}

bool Game::mayPeek(SeatNo s, platform::Screen at) const {
  return s >= 1 && s <= kSeats && seat(s).hand[0] != 0 && playedByPerson(s) &&
         inputs_[seatIndex(s)]->playedAt() == at;
}

Task<> Game::press(platform::TableSpot spot, platform::Screen at) {
  using Kind = platform::TableSpot::Kind;
  if (spot.kind == Kind::Pile) {
    // The pile is the host's own: the far seat plays its turns through its dialogs.
    if (at == platform::Screen::Here) co_await onPileClick();
  } else if (spot.kind == Kind::HoleCard && mayPeek(spot.seat, at)) {
    co_await peekHoleCard(spot.seat);
  }
}

// A person's hole card shows its face for a second, on top of its row, then lies face down
// again where it was.
Task<> Game::peekHoleCard(SeatNo s) {
  platform::Felt& felt = *services_.felt;
  const CardId card = seat(s).hand[0];
  felt.takeCard(card, s, 0);
  felt.dealCard(card, s, 0, true);
  co_await pauseFor(1000);
  felt.takeCard(card, s, 0);
  felt.dealCard(card, s, 0, false);
}

}  // namespace zolba
