// SPDX-License-Identifier: GPL-3.0-or-later
// What the boxes at start-up say of the files around the game, in the player's language (the
// layers below say it in English, for the terminal and the tests).
#pragma once

#include <QString>
#include <string>

#include "files/statistics.h"
#include "system/game_lock.h"

namespace zolba::ui {

// Why the game folder has no lock (the lock is Unusable).
QString lockProblem(const sys::GameLock& lock);
// What was wrong with the statistics file at path (loaded.problem not empty).
QString statisticsProblem(const LoadedStatistics& loaded, const std::string& path);

}  // namespace zolba::ui
