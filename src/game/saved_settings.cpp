// SPDX-License-Identifier: GPL-3.0-or-later
// The game's names and card back, read from and written to "zolba.cfg".
#include "files/settings.h"
#include "game/game.h"

namespace zolba {

namespace {
Settings settingsOf(const Game& g) {
  Settings s;
  s.soundOn = g.table().soundOn;
  s.cardBack = g.table().cardBack;
  for (SeatNo n = 1; n <= kSeats; ++n) s.names[seatIndex(n) - 1] = g.seat(n).name;
  return s;
}
}  // namespace

bool Game::readSettings() {
  // What the file does not set stays as it is.
  Settings s = settingsOf(*this);
  const bool read = loadSettings(s);
  table_.cardBack = s.cardBack;
  if (!read) {
    services_.boxes->messageBox(platform::Text(platform::TextId::ErrorOpening, "ZOLBA.CFG"),
                                platform::Text(platform::TextId::FileError), platform::Icon::Stop);
    services_.window->postClose();
    return false;
  }
  for (SeatNo n = 1; n <= kSeats; ++n) seatAt(n).name = s.names[seatIndex(n) - 1];
  return true;
}

bool Game::writeSettings() { return saveSettings(settingsOf(*this)); }

}  // namespace zolba
