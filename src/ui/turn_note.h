// SPDX-License-Identifier: GPL-3.0-or-later
// What a person's turn dialog says of the seat's own hand. When only one person plays, the
// dialog is theirs alone: it says their total and what they play for ("You hold 5.5, playing
// for 7"). With two people at one screen both see every dialog, so it says nothing of the hand.
#pragma once

#include <QString>

#include "game/game.h"

namespace zolba::ui {

QString ownTotalNote(const Game& game, SeatNo seat);
// The same for a seat played alone at its screen (the joining computer's).
QString ownTotalNote(Points total, int target);

}  // namespace zolba::ui
