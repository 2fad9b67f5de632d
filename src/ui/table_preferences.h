// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's own preferences, kept in the desktop's settings (preferences.h): the
// seats the computer plays, playing on and the computer players' strength, given to the game
// when the window opens and kept when a command changed them; the zoom; Deal On; and whether a
// new deal in the middle of a hand asks first.
#pragma once

#include <QtGlobal>

#include "game/game.h"
#include "platform/platform.h"

namespace zolba::ui {

class TablePreferences {
 public:
  // What the preferences say, given to the game: the seats the computer plays, playing on and
  // the strength (an older file kept only whether the players were strong).
  static void giveTo(Game& game);
  // What the command's step changed, kept once it has ended.
  static void keepAfter(platform::Command command, const Game& game);
  // The zoom the table opens at (0: fit).
  static qreal zoom();
  static void keepZoom(qreal zoom);
  // "Deal On" and whether it is checked.
  static bool dealOn();
  static void keepDealOn(bool on);
  // Whether "Deal a New Game" in the middle of a hand asks first, and its "Don't ask again".
  static bool askBeforeThrowingHand();
  static void neverAskBeforeThrowingHand();
};

}  // namespace zolba::ui
