// SPDX-License-Identifier: GPL-3.0-or-later
// The players' statistics, kept per name across runs in "statistics.json".
#pragma once

#include <map>
#include <string>

#include "platform/basics.h"

namespace zolba {

inline const char* const kStatisticsFile = "statistics.json";

// Every figure is a count that stops at the largest value it can hold instead of wrapping.
struct PlayerStatistics {
  long long hands = 0;       // hands ended with the player at the table
  long long lowWins = 0;     // hands won nearest 7
  long long highWins = 0;    // hands won nearest 27
  long long bothHalves = 0;  // wins with nobody on the other side: the whole pot to one side
  long long busts = 0, folds = 0, drops = 0;
  long long chipsWon = 0;   // the sum of the hands the bank ended higher than it was dealt
  long long chipsLost = 0;  // the sum of the hands it ended lower
  long long roundsLed = 0;  // dealing rounds ended with the most chips
  long long bestBank = 0;   // the most chips held at the end of a hand (from the first one on)
  bool operator==(const PlayerStatistics&) const = default;
};

struct Statistics {
  std::map<std::string, PlayerStatistics> players;  // by name
  bool operator==(const Statistics&) const = default;
};

std::string statisticsJson(const Statistics& stats);
// The statistics a text holds; false when it is not a statistics file (then `out` is empty).
bool parseStatistics(const std::string& text, Statistics& out);

// n + by, stopping at the largest count instead of wrapping (by is never below 0).
long long addCount(long long n, long long by);

struct LoadedStatistics {
  Statistics stats;
  // A damaged file is set aside, never lost: the message says where it went (in English; the
  // window says the trouble in its own words).
  std::string problem;
  enum class Trouble { None, Refused, DamagedSetAside, DamagedLeft } trouble = Trouble::None;
  std::string aside;  // DamagedSetAside: the name it was kept under
  // A damaged file that could not be set aside (a link, or every name up to .bad.1000 taken) is
  // left as it is: it must never be written, and the statistics are kept in memory only.
  bool leftAsItIs = false;
};

// A missing file gives empty statistics; a damaged one is renamed to "<path>.bad" (or .bad.2,
// .bad.3, ... when that is taken) and counting starts again. One that cannot be renamed stays as
// it is (leftAsItIs). What is no plain file (a pipe, a device, a folder) counts as missing, said
// in the problem, and is never renamed.
LoadedStatistics loadStatistics(const std::string& path);
// Written as a whole or not at all; false when it could not be written.
bool saveStatistics(const Statistics& stats, const std::string& path);

}  // namespace zolba
