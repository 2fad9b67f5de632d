// The strategy and phrase files "bets.txt", "cards.txt" and "points.txt".
#pragma once

namespace zolba {

// Fills phraseBook and pointsTable once at start-up. A file that cannot be opened gives the
// game's message and ends the loading; what was loaded stays.
void loadStrategyFiles();

}  // namespace zolba
