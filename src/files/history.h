// The winners history "winners.hst": the leaders of the last 20 dealing rounds.
#pragma once

#include <string>

#include "game/table.h"

namespace zolba {

inline constexpr int kHistorySlots = 20;
inline constexpr std::size_t kHistoryTextMax = 755;

// One history line: the name in 15 columns, " -> ", the bank and " chips" with its line end.
std::string championLine(const std::string& name, Chips bank);

// Adds the leader of the round just ended and rewrites the file.
void recordChampion(SeatNo leader);

// The text the "Past Champions" dialog shows: the file's lines, oldest first, at most 755 bytes.
std::string winnersText();

// Empties every slot of the store, as at the start of a run. The game never calls it: the store
// lives for the whole run. Tests that play several runs in one process start each one with it.
void clearWinnersStore();

}  // namespace zolba
