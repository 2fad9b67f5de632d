// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a match: one game per thread, every deal once per rotation of the tables.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include "game/expert.h"
#include "game/game.h"
#include "game/seed_mix.h"
#include "lab.h"
#include "platform/headless.h"
#include "platform/unseen.h"

namespace zolba::lab {

namespace {

// Deals are handed out in blocks of this many; a block's sums are the same whoever plays it.
constexpr std::uint64_t kBlockDeals = 64;

// Watches one game and keeps what each seat did in the hand under way.
class HandWatcher final : public GameEvents {
 public:
  explicit HandWatcher(const Game& game) : game_(game) {}
  // Wipes what the hand before left, so a hand that ends without showdownPaid reads as 0 chips
  // won. The bank noted here is the zero point for the winnings.
  void dealt(std::uint32_t) override {
    for (SeatNo s = 1; s <= kSeats; ++s) {
      bankAtDeal[seatIndex(s)] = game_.seat(s).bank;
      won[seatIndex(s)] = 0;
      lowWin[seatIndex(s)] = highWin[seatIndex(s)] = split[seatIndex(s)] = bust[seatIndex(s)] =
          drop[seatIndex(s)] = false;
    }
  }
  void droppedOut(SeatNo s, DropCause cause) override {
    if (cause == DropCause::Bust) bust[seatIndex(s)] = true;
    if (cause == DropCause::Drop || cause == DropCause::Fold) drop[seatIndex(s)] = true;
  }
  // Winnings are the bank now less the bank noted at the deal, so they can be negative: 100 at the
  // deal and 92 here gives -8.
  void showdownPaid(const ShowdownResult& r) override {
    // The banks now hold the pay-out and are not yet reset for a new dealing round.
    for (SeatNo s = 1; s <= kSeats; ++s)
      won[seatIndex(s)] = game_.seat(s).bank - bankAtDeal[seatIndex(s)];
    for (const SeatNo s : r.lowWinners) {
      lowWin[seatIndex(s)] = true;
      split[seatIndex(s)] = r.lowWinners.size() > 1;
    }
    // The low side has already set split, so the high side may add to it but must not clear it: a
    // seat that shares the low and takes the high alone still counts as split.
    for (const SeatNo s : r.highWinners) {
      highWin[seatIndex(s)] = true;
      split[seatIndex(s)] = split[seatIndex(s)] || r.highWinners.size() > 1;
    }
  }

  std::array<Chips, kSeats + 1> bankAtDeal{}, won{};
  std::array<bool, kSeats + 1> lowWin{}, highWin{}, split{}, bust{}, drop{};

 private:
  const Game& game_;
};

// One table of the lab: a game without a window, every seat a computer player.
class LabTable {
 public:
  LabTable(const std::vector<Contender>& tables, int pauseMs, const ShuffleBook* book, Field field)
      : game_(platform::unseenTable(os_.services(), nobody_)), watcher_(game_), field_(field) {
    os_.recording = false;
    os_.soundDeviceWorks = false;
    os_.screen = platform::ScreenMetrics{1024, 728, 16};
    for (const Contender& c : tables) {
      // An expert takes the others to play by its own table.
      if (c.expert) {
        ExpertOptions options = c.reads ? ExpertOptions{} : ExpertOptions::plain();
        // With reads off, models has no effect: modelSelf is then off as well.
        options.modelSelf = c.reads && c.models;
        inputs_.push_back(std::make_unique<ExpertPlayer>(&c.points, &c.points, options));
      } else {
        inputs_.push_back(std::make_unique<ComputerInput>(&c.points));
      }
    }
    for (SeatNo s = 1; s <= kSeats; ++s) {
      game_.setSeat(s, std::string(1, static_cast<char>('0' + s)), kStartingBank);
    }
    game_.setSoundOn(false);  // no sound device: the game would turn them off at once
    game_.setPauseMs(pauseMs);
    game_.recordRounds(false);
    game_.useShuffleBook(book);
    game_.watch(&watcher_);
  }

  // Plays one deal in every rotation and adds what each table did.
  void playDeal(const DealStart& start, std::vector<TableSums>& sums,
                std::vector<std::int64_t>& cross) {
    const int k = static_cast<int>(inputs_.size());
    // The hands of a deal share one shuffle, so their results are not independent. Chips are
    // therefore gathered per table over the whole deal and squared afterwards, which makes the
    // deal the unit in chipsPerHand and edge.
    dealChips_.assign(static_cast<std::size_t>(k), 0);
    const bool one = field_ == Field::OneAmongFive;
    // Which table sits at seat index i in hand r, and whether that seat counts (alone among five,
    // the last table counts only in its own hand, and the others only in their seat).
    const int field = k - 1;
    // With three tables, field is 2 and own is 12. Hand 8 puts table 8 / 6 = 1 at seat index 8 % 6
    // = 2 and table 2 in the other seats; hand 12 has table 2 in all six.
    const int own = kSeats * field;  // the hand the last table plays by itself
    const auto tableIn = [&](int i, int r) {
      if (!one) return tableAt(i, r, k);
      return r < own && r % kSeats == i ? r / kSeats : field;
    };
    // In that example hand 8 counts seat index 2 alone and hand 12 counts all six, so a table ends
    // the deal with six counted seat-hands, as in a rotation. Counting the five fillers too would
    // break the fixed divisor the report uses.
    const auto counts = [&](int i, int r) { return !one || r % kSeats == i || r == own; };
    const int hands = one ? oneAmongFiveHands(k) : k;
    for (int r = 0; r < hands; ++r) {
      for (int i = 0; i < kSeats; ++i) {
        // One player object may sit in several seats of the same hand, as the last table does
        // among five, so a player must not assume that it has a single seat.
        game_.setInput(i + 1, inputs_[static_cast<std::size_t>(tableIn(i, r))].get());
      }
      playHand(start);
      for (int i = 0; i < kSeats; ++i) {
        if (!counts(i, r)) continue;
        const SeatNo s = i + 1;
        const auto t = static_cast<std::size_t>(tableIn(i, r));
        TableSums& ts = sums[t];
        const Chips won = watcher_.won[seatIndex(s)];
        dealChips_[t] += won;
        ts.seatHands += 1;
        ts.lowWins += watcher_.lowWin[seatIndex(s)];
        ts.highWins += watcher_.highWin[seatIndex(s)];
        ts.splitWins += watcher_.split[seatIndex(s)];
        ts.busts += watcher_.bust[seatIndex(s)];
        ts.drops += watcher_.drop[seatIndex(s)];
        ts.handsBySeat[static_cast<std::size_t>(i)] += 1;
        // A seat that takes both sides counts once here, though it adds to lowWins and to
        // highWins.
        ts.winsBySeat[static_cast<std::size_t>(i)] +=
            watcher_.lowWin[seatIndex(s)] || watcher_.highWin[seatIndex(s)];
        ts.chipsBySeat[static_cast<std::size_t>(i)] += won;
        // Squared per hand, not per deal, because chipsPerHandInSeat takes the single hand as its
        // unit.
        ts.chipsSqBySeat[static_cast<std::size_t>(i)] += won * won;
      }
    }
    for (int t = 0; t < k; ++t) {
      const std::int64_t c = dealChips_[static_cast<std::size_t>(t)];
      sums[static_cast<std::size_t>(t)].chips += c;
      sums[static_cast<std::size_t>(t)].chipsSq += c * c;
      // cross is a k by k matrix stored row by row. Tables that win 6 and -2 in a deal add -12 to
      // both of their shared cells, and the diagonal repeats chipsSq. edge needs these products
      // for the spread of a difference.
      for (int u = 0; u < k; ++u) {
        cross[static_cast<std::size_t>(t * k + u)] += c * dealChips_[static_cast<std::size_t>(u)];
      }
    }
  }

 private:
  void playHand(const DealStart& start) {
    // Every rotation of a deal starts from the same clock and dealer, so the same shuffle.
    os_.now = start.clockMs;
    game_.setDealer(start.dealer);
    // The banks go back to the same start, so chips won in one hand do not carry over into the
    // next; the names are passed through unchanged.
    for (SeatNo s = 1; s <= kSeats; ++s) game_.setSeat(s, game_.seat(s).name, kStartingBank);
    platform::runNow(game_.startNewDeal());
    while (!game_.table().gameOver) platform::runNow(game_.onPileClick());
  }

  // The order of these members matters: game_ is built from os_ and nobody_, and watcher_ refers
  // to game_. Members are built in the order declared and destroyed in reverse.
  platform::Headless os_;
  platform::Unseen nobody_;  // nobody looks at a lab's table
  Game game_;
  HandWatcher watcher_;
  std::vector<std::unique_ptr<SeatInput>> inputs_;
  Field field_;
  std::vector<std::int64_t> dealChips_;
};

// A worker's counts reach the match through this function, so a counter added to TableSums but not
// here would stay at zero in the result.
void addSums(TableSums& a, const TableSums& b) {
  a.chips += b.chips;
  a.chipsSq += b.chipsSq;
  a.seatHands += b.seatHands;
  a.lowWins += b.lowWins;
  a.highWins += b.highWins;
  a.splitWins += b.splitWins;
  a.busts += b.busts;
  a.drops += b.drops;
  for (std::size_t i = 0; i < kSeats; ++i) {
    a.handsBySeat[i] += b.handsBySeat[i];
    a.winsBySeat[i] += b.winsBySeat[i];
    a.chipsBySeat[i] += b.chipsBySeat[i];
    a.chipsSqBySeat[i] += b.chipsSqBySeat[i];
  }
}

int coresToUse(int jobs) {
  if (jobs > 0) return jobs;
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

std::string clockText(double seconds) {
  const long s = static_cast<long>(seconds + 0.5);
  char out[32];
  std::snprintf(out, sizeof out, "%ld:%02ld:%02ld", s / 3600, (s / 60) % 60, s % 60);
  return out;
}

// A progress bar with the rate and the time left, redrawn in place.
void drawProgress(std::uint64_t done, std::uint64_t total, double seconds, int handsPerDeal) {
  const double part = total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
  constexpr int kWidth = 30;
  const int filled = static_cast<int>(part * kWidth);
  std::string bar(static_cast<std::size_t>(filled), '#');
  bar.resize(kWidth, '.');
  const double rate = seconds > 0 ? static_cast<double>(done) * handsPerDeal / seconds : 0.0;
  // Assumes the pace so far: 1000 of 4000 deals in 10 seconds leaves 30 seconds. done must not
  // pass total, or the unsigned difference wraps.
  const double left =
      done > 0 ? seconds * static_cast<double>(total - done) / static_cast<double>(done) : 0.0;
  std::fprintf(stderr, "\r[%s] %5.1f%%  %9.0f hands/s  %s left ", bar.c_str(), part * 100.0, rate,
               clockText(left).c_str());
  std::fflush(stderr);
}

}  // namespace

DealStart dealStart(std::uint64_t seed, std::uint64_t deal) {
  // Each run of 65,536 deals walks through every seconds count once, in an order of its own.
  const std::uint64_t group = deal / kDistinctDecks;
  const std::uint64_t g = seedMix(seed * 0x2545F4914F6CDD1DULL ^ seedMix(group));
  const std::uint64_t step = (g & 0xFFFFu) | 1u;  // odd, so every count comes once
  const std::uint64_t shift = (g >> 16) & 0xFFFFu;
  // An odd step shares no factor with 65,536, so the product meets each remainder once before one
  // repeats, and shift moves the starting point. With step 5 and shift 3, deals 0, 1 and 2 of a
  // group get 3, 8 and 13.
  const std::uint64_t second = (step * (deal % kDistinctDecks) + shift) % kDistinctDecks;
  const std::uint64_t h = seedMix(g ^ seedMix(deal));
  DealStart d;
  // The largest value is 65,535 * 1000 + 999 = 65,535,999, which fits in 32 bits. The milliseconds
  // never change the seconds count.
  d.clockMs = static_cast<std::uint32_t>(second * 1000u + h % 1000u);
  d.dealer = static_cast<SeatNo>((h >> 20) % kSeats + 1);
  return d;
}

std::unique_ptr<ShuffleBook> workOutBook(int jobs) {
  auto book = std::make_unique<ShuffleBook>();
  const int n = coresToUse(jobs);
  // Rounded up so that no seed is left over: 10 seeds on 4 threads would give 3 each, with ranges
  // from 0, 3, 6 and 9. The last end, 12 here, can lie past the number of seeds.
  const std::uint32_t per =
      (ShuffleBook::kSeeds + static_cast<std::uint32_t>(n) - 1) / static_cast<std::uint32_t>(n);
  std::vector<std::thread> workers;
  for (int j = 0; j < n; ++j) {
    // j is copied because it moves on while the threads start. The ranges do not overlap, so no
    // lock is taken, and the joins below come before the book is returned.
    workers.emplace_back([&book, j, per] {
      book->workOut(static_cast<std::uint32_t>(j) * per, static_cast<std::uint32_t>(j + 1) * per);
    });
  }
  for (auto& w : workers) w.join();
  return book;
}

MatchSums playMatch(const std::vector<Contender>& tables, const MatchOptions& o) {
  const int k = static_cast<int>(tables.size());
  MatchSums m;
  m.seed = o.seed;
  m.field = o.field;
  m.tables = tables;
  m.sums.assign(static_cast<std::size_t>(k), TableSums{});
  m.cross.assign(static_cast<std::size_t>(k * k), 0);
  const std::uint64_t deals = o.range.to > o.range.from ? o.range.to - o.range.from : 0;
  if (deals > 0) m.ranges.push_back(o.range);
  m.deals = static_cast<std::int64_t>(deals);
  if (o.field == Field::OneAmongFive && k < 2) return m;
  m.hands = m.deals * (o.field == Field::OneAmongFive ? oneAmongFiveHands(k) : k);
  if (deals == 0 || k == 0) return m;

  // No more threads than blocks: 100 deals make two blocks, so at most two threads start, however
  // many cores there are.
  const int jobs = static_cast<int>(std::min<std::uint64_t>(
      static_cast<std::uint64_t>(coresToUse(o.jobs)), (deals + kBlockDeals - 1) / kBlockDeals));
  // With many deals every shuffle is worked out once, up front, on all the threads.
  std::unique_ptr<ShuffleBook> ownBook;
  const ShuffleBook* book = o.book;
  // A deal is weighed as k hands here: four tables reach the limit of 131,072 at 32,768 deals.
  // Below it, without a book from the caller, the tables are given a null one.
  if (book == nullptr && deals * static_cast<std::uint64_t>(k) >= 2 * kDistinctDecks) {
    ownBook = workOutBook(jobs);
    book = ownBook.get();
  }

  const std::uint64_t blocks = (deals + kBlockDeals - 1) / kBlockDeals;
  std::atomic<std::uint64_t> nextBlock{0};
  std::atomic<std::uint64_t> done{0};
  std::mutex merge;
  // Each thread plays at its own table into its own sums, so the lock is needed just once, for the
  // merge at the end.
  const auto worker = [&] {
    LabTable table(tables, o.pauseMs, book, o.field);
    std::vector<TableSums> sums(static_cast<std::size_t>(k));
    std::vector<std::int64_t> cross(static_cast<std::size_t>(k * k), 0);
    for (;;) {
      // fetch_add gives each block number to one thread alone; a thread stops at the first number
      // past the end. Faster threads simply take more blocks.
      const std::uint64_t b = nextBlock.fetch_add(1);
      if (b >= blocks) break;
      const std::uint64_t first = o.range.from + b * kBlockDeals;
      const std::uint64_t last = std::min(first + kBlockDeals, o.range.to);
      for (std::uint64_t d = first; d < last; ++d)
        table.playDeal(dealStart(o.seed, d), sums, cross);
      done.fetch_add(last - first);
    }
    // Whole numbers: the order in which the threads add their sums changes nothing.
    const std::lock_guard<std::mutex> lock(merge);
    for (int t = 0; t < k; ++t)
      addSums(m.sums[static_cast<std::size_t>(t)], sums[static_cast<std::size_t>(t)]);
    for (std::size_t i = 0; i < cross.size(); ++i) m.cross[i] += cross[i];
  };

  const auto began = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  for (int j = 0; j < jobs; ++j) workers.emplace_back(worker);
  if (o.progress && isatty(STDERR_FILENO)) {
    // done can reach deals before the last threads have merged their sums, so the end of this loop
    // does not mean that m is complete. The joins below do.
    while (done.load() < deals) {
      const double s =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      drawProgress(done.load(), deals, s, static_cast<int>(m.hands / m.deals));
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    drawProgress(deals, deals, s, static_cast<int>(m.hands / m.deals));
    std::fputc('\n', stderr);
  }
  for (auto& w : workers) w.join();
  return m;
}

// Joins two slices of one match. When it returns false, the sums and ranges here are as before and
// why holds the reason.
bool MatchSums::add(const MatchSums& other, std::string& why) {
  if (other.seed != seed) {
    why = "the slices were played with different seeds";
    return false;
  }
  if (other.field != field) {
    why = "the slices were played in different fields";
    return false;
  }
  if (other.tables.size() != tables.size()) {
    why = "the slices were played by different numbers of tables";
    return false;
  }
  for (std::size_t t = 0; t < tables.size(); ++t) {
    const PointsTable& a = tables[t].points;
    const PointsTable& b = other.tables[t].points;
    if (tables[t].expert != other.tables[t].expert || tables[t].reads != other.tables[t].reads ||
        tables[t].models != other.tables[t].models) {
      why = "table " + tables[t].name + " is an expert in one slice only";
      return false;
    }
    for (std::size_t r = 0; r < a.low.size(); ++r) {
      // The points are compared by value and the file names not at all, so the slices may have
      // read the same table from different paths.
      if (a.low[r].key != b.low[r].key || a.low[r].limit != b.low[r].limit ||
          a.high[r].key != b.high[r].key || a.high[r].limit != b.high[r].limit) {
        why = "table " + tables[t].name + " differs between the slices";
        return false;
      }
    }
  }
  std::vector<DealRange> all = ranges;
  all.insert(all.end(), other.ranges.begin(), other.ranges.end());
  std::sort(all.begin(), all.end(),
            [](const DealRange& x, const DealRange& y) { return x.from < y.from; });
  std::vector<DealRange> joined;
  for (const DealRange& r : all) {
    // Ranges are half open and sorted by start, so comparing with the last one is enough. 0:100
    // and 100:200 become 0:200, while 0:100 and 99:150 are refused at deal 99, which would
    // otherwise be counted twice.
    if (!joined.empty() && r.from < joined.back().to) {
      why = "the slices overlap at deal " + std::to_string(r.from);
      return false;
    }
    if (!joined.empty() && r.from == joined.back().to) {
      joined.back().to = r.to;
    } else {
      joined.push_back(r);
    }
  }
  // Added on a copy: sums that would not fit leave these as they were.
  MatchSums sum = *this;
  sum.ranges = joined;
  // The sizes are compared before the loops index both sides, and the chain stops at the first
  // overflow. The builtin stores a wrapped value in that case, but it goes into the copy, which is
  // then dropped.
  bool fits = !__builtin_add_overflow(deals, other.deals, &sum.deals) &&
              !__builtin_add_overflow(hands, other.hands, &sum.hands) &&
              other.sums.size() == sums.size() && other.cross.size() == cross.size();
  for (std::size_t t = 0; fits && t < sums.size(); ++t)
    fits = addSumsChecked(sum.sums[t], other.sums[t]);
  for (std::size_t i = 0; fits && i < cross.size(); ++i)
    fits = !__builtin_add_overflow(cross[i], other.cross[i], &sum.cross[i]);
  // If fits is still true inside the branch, it was checkSums that refused, and its reason is
  // added in brackets.
  if (!fits || !checkSums(sum, why)) {
    why = "the sums together are more than a match holds" + (fits ? " (" + why + ")" : "");
    return false;
  }
  *this = std::move(sum);
  return true;
}

}  // namespace zolba::lab
