// SPDX-License-Identifier: GPL-3.0-or-later
// The strategy lab: tournaments between stand-limit tables on the same deals, played on every
// core, and a tuner that searches the stand limits for a stronger table.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/strategy.h"
#include "game/shuffle_book.h"
#include "platform/basics.h"

namespace zolba::lab {

// A table that plays in a match: what it is called and its stand limits. An expert plays by the
// table and looks ahead where the table is unsure (given as "expert:TABLE.txt"); it reads the
// bets, unless it is the first expert, which does not ("expert-plain:TABLE.txt"), and among
// other experts plays itself out as experts play, unless it is the one before, which plays every
// seat out by its table ("expert-tables:TABLE.txt").
struct Contender {
  std::string name;  // a short label, "A", "B", ...
  std::string file;  // where it was read from, "expert:" or another expert's prefix first
  PointsTable points;
  bool expert = false;
  bool reads = true;                  // of an expert: whether it reads the bets
  bool models = true;                 // and whether it plays itself out as experts play
  int rowsWithKey = 2 * kPointsRows;  // fewer: the file is no whole points table
};
inline constexpr const char* kExpertPrefix = "expert:";
inline constexpr const char* kPlainExpertPrefix = "expert-plain:";
inline constexpr const char* kTablesExpertPrefix = "expert-tables:";
// How long the expert's prefix of a table's name is (0: no expert), whether it reads bets and
// whether it plays itself out as experts play.
std::size_t expertPrefixLength(const std::string& file, bool& reads, bool& models);
// The prefix of an expert that reads the bets or not and models the experts or not.
const char* expertPrefix(bool reads, bool models);

// Reads a points table the way the game does (after "expert:", an expert on that table); false
// when the file cannot be opened.
bool readContender(const std::string& path, const std::string& name, Contender& out);
// Writes a table in the game's "points.txt" form: a heading line and the 26 rows, each value in
// its four columns (a quarter point where it fits: "5.75", not "25.75"). False when the file
// cannot be written or a value does not fit its columns exactly.
bool writePointsFile(const std::string& path, const std::string& heading,
                     const PointsTable& points);

// How a deal starts: the virtual clock (which seeds the shuffle and every one-in-five chance)
// and the dealer. Derived from the seed and the deal's number alone. Only 65,536 decks exist
// (one per seconds count): every run of 65,536 consecutive deals uses each of them once, in an
// order, a dealer and a part of a second of its own.
struct DealStart {
  std::uint32_t clockMs = 0;
  SeatNo dealer = 1;
  std::uint16_t deckSeed() const { return static_cast<std::uint16_t>(clockMs / 1000u); }
};
DealStart dealStart(std::uint64_t seed, std::uint64_t deal);
inline constexpr std::uint64_t kDistinctDecks = 65536;

// The seat table index plays in a rotation: every table sits in every seat once a deal.
inline int tableAt(int seatIndex, int rotation, int tables) {
  return (seatIndex + rotation) % tables;
}

// What a table did over many deals, all whole numbers so that sums add exactly.
struct TableSums {
  std::int64_t chips = 0;      // chips won, summed over its seats and hands
  std::int64_t chipsSq = 0;    // the sum over deals of (chips won in the deal) squared
  std::int64_t seatHands = 0;  // one seat playing one hand
  std::int64_t lowWins = 0, highWins = 0, splitWins = 0, busts = 0, drops = 0;
  std::array<std::int64_t, kSeats> handsBySeat{}, winsBySeat{}, chipsBySeat{};
  // The sum over its hands in the seat of (chips won) squared: a table sits in each seat once a
  // deal, so these are per deal too.
  std::array<std::int64_t, kSeats> chipsSqBySeat{};
};

// A deal range [from, to) of one seed.
struct DealRange {
  std::uint64_t from = 0, to = 0;
};

// Who sits where in the hands of a deal. Rotations: the tables move one seat on each hand, as
// many hands as tables (A B A B A B, then B A B A B A). One among five: every table but the last
// sits alone among five of the last, in each seat in turn, and the last plays the deal once more
// in every seat; a table's figures are its six seats among the five others, the last table's
// its six seats among its own (with two tables: A alone among five B, against B).
enum class Field { Rotations, OneAmongFive };
const char* fieldName(Field field);
constexpr int oneAmongFiveHands(int tables) { return kSeats * (tables - 1) + 1; }

struct MatchSums {
  std::uint64_t seed = 0;
  Field field = Field::Rotations;
  std::vector<DealRange> ranges;  // sorted, joined where they touch
  std::int64_t deals = 0;
  std::int64_t hands = 0;
  std::vector<Contender> tables;
  std::vector<TableSums> sums;      // by table
  std::vector<std::int64_t> cross;  // by table pair t * tables + u: sum over deals of c_t * c_u

  int tableCount() const { return static_cast<int>(tables.size()); }
  // Adds another slice of the same tables and seed; false (and a reason) when it does not fit.
  bool add(const MatchSums& other, std::string& why);
};

struct MatchOptions {
  std::uint64_t seed = 1;
  Field field = Field::Rotations;
  DealRange range;
  int jobs = 0;           // 0: every core
  int pauseMs = 1200;     // the game's speed: the virtual clock moves by it at every pause
  bool progress = false;  // a bar on standard error
  // Shuffles worked out ahead; without one a long match works out its own.
  const ShuffleBook* book = nullptr;
};

// Every shuffle worked out, on so many threads (0: every core).
std::unique_ptr<ShuffleBook> workOutBook(int jobs);

// Plays every deal of the range once per rotation. The sums do not depend on the number of
// jobs or the order in which deals finish.
MatchSums playMatch(const std::vector<Contender>& tables, const MatchOptions& options);

// The estimates a report gives, per table and per pair.
struct Estimate {
  double mean = 0.0;  // chips a hand
  double half = 0.0;  // half width of the 95 % interval
};
Estimate chipsPerHand(const MatchSums& m, int t);
// Chips a hand of table t in one seat (0 to 5), its interval over the deals.
Estimate chipsPerHandInSeat(const MatchSums& m, int t, int seatIndex);
// How many chips a hand table t wins more than table u, paired by deal.
Estimate edge(const MatchSums& m, int t, int u);
std::string verdict(const MatchSums& m, int t, int u);

// The plain-text report (also the heart of the Markdown one).
std::string textReport(const MatchSums& m);
// report.md, chips.svg, edge.svg and seats.svg in the folder (made when missing). False on a
// write error.
bool writeReport(const MatchSums& m, const std::string& folder, std::string& why);

// What a table's file lacks: "" for a whole points table, else a warning. A file that is no
// points table (a phrase file, say) reads as rows of 0.0 and would play as such without a word.
std::string tableWarning(const Contender& c);

// Saving and merging slices.
std::string sumsText(const MatchSums& m);
// A slice's sums, checked as well: false (and why) when they are not sums a match can give.
bool parseSums(const std::string& text, MatchSums& out, std::string& why);
// What every match's sums hold to: counts that fit the deals (every table in every seat once a
// deal), wins and drop-outs no more than the hands, chips no more than a deal can move, squares
// no smaller than their sum allows, and deals that are the ranges' own. False, and why, if not.
bool checkSums(const MatchSums& m, std::string& why);
// a + b into a, false (a unchanged) when a sum would not fit.
bool addSumsChecked(TableSums& a, const TableSums& b);
// A slice file through the game's bounded reader; false (and why) when it cannot be read or
// is not one.
bool readSums(const std::string& path, MatchSums& out, std::string& why);

// The tuner. Every move of one stand limit (half a point either way, and a quarter for the low
// rows, whose seats compare their totals both ways with the limit) plays the current best table
// head to head on the same deals; the moves race in rounds that halve the field and double the
// deals. The best move stands only when it gains more than two standard errors on those deals
// and again on fresh ones (deals of the next seed, which the search never played). The last
// check plays the result against the start on deals of a third seed.
struct TuneOptions {
  std::uint64_t seed = 1;  // search: seed; confirmations: seed + 1; the last check: seed + 2
  std::uint64_t hands = 200000000;      // budget for the search and its confirmations
  std::uint64_t firstDeals = 8192;      // deals of every move in the first round of a pass
  std::uint64_t confirmDeals = 262144;  // fresh deals on which a chosen move is checked
  std::uint64_t checkDeals = 500000;    // the last check
  const PointsTable* from =
      nullptr;  // where the search starts (a table tuned before); nullptr: the start
  int jobs = 0;
  int pauseMs = 1200;
  bool progress = false;
  std::function<void(const std::string&)> log;  // one line of the search at a time
};

// A move the search chose in a pass and checked on fresh deals.
struct TuneStep {
  int pass = 0;
  int row = 0;  // 0 to 12: low rows, 13 to 25: high rows
  Points was = 0.0f, now = 0.0f;
  Estimate search;  // its gain over the best so far on the search deals (biased upward)
  std::uint64_t searchDeals = 0;
  Estimate fresh;        // the same on the confirmation deals
  DealRange freshRange;  // of seed + 1
  bool stood = false;
};

struct TuneResult {
  PointsTable best;
  std::vector<TuneStep> steps;  // every move checked on fresh deals, in order
  int passes = 0;
  int trials = 0;  // matches played
  std::uint64_t handsPlayed = 0;
  MatchSums check;  // best against the start on deals of seed + 2
};
// The standard error of an estimate (its half width is 1.96 of them).
double standardError(const Estimate& e);
TuneResult tune(const Contender& start, const TuneOptions& options);

}  // namespace zolba::lab
