// The strategy lab: matches on the same deals, reports that do not depend on the number of
// threads, slices that add up exactly, the tables it reads and writes, and the shuffles it
// works out ahead.

#include "lab.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/headless.h"

namespace zolba::lab {
namespace {

Contender shipped(const std::string& name) {
  Contender c;
  EXPECT_TRUE(readContender(ZOLBA_DATA_DIR "/points.txt", name, c));
  c.file = "points.txt";
  return c;
}

// The shipped keys with every stand limit 1.0: a low seat that takes no card and a high seat
// that stops far below 27.
Contender weakened() {
  Contender c = shipped("W");
  c.file = "weak.txt";
  for (auto* side : {&c.points.low, &c.points.high}) {
    for (PointsRow& r : *side) r.limit = 1.0f;
  }
  return c;
}

MatchSums play(const std::vector<Contender>& tables, std::uint64_t from, std::uint64_t to, int jobs,
               std::uint64_t seed = 11) {
  MatchOptions o;
  o.seed = seed;
  o.range = DealRange{from, to};
  o.jobs = jobs;
  return playMatch(tables, o);
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string scratchFolder() {
  char name[] = "/tmp/zolba-lab-test-XXXXXX";
  EXPECT_NE(mkdtemp(name), nullptr);
  return name;
}

TEST(LabMatch, TheSameTableAgainstItselfFindsNoDifference) {
  const MatchSums m = play({shipped("A"), shipped("B")}, 0, 1000, 4);
  ASSERT_EQ(m.deals, 1000);
  ASSERT_EQ(m.hands, 2000);
  const Estimate e = edge(m, 0, 1);
  EXPECT_LE(e.mean - e.half, 0.0);
  EXPECT_GE(e.mean + e.half, 0.0);
  // On the same deals both rotations play alike, so the two win exactly the same.
  EXPECT_EQ(m.sums[0].chips, m.sums[1].chips);
  EXPECT_EQ(m.sums[0].seatHands, 6 * 1000);
  EXPECT_NE(verdict(m, 0, 1).find("no difference found"), std::string::npos) << verdict(m, 0, 1);
}

TEST(LabMatch, AWeakenedTableLosesByAClearMargin) {
  const MatchSums m = play({shipped("A"), weakened()}, 0, 1000, 4);
  const Estimate e = edge(m, 0, 1);
  EXPECT_GT(e.mean - e.half, 0.2) << e.mean << " +- " << e.half;
  EXPECT_EQ(verdict(m, 0, 1).rfind("A beats W by ", 0), 0u) << verdict(m, 0, 1);
  // Every table sits in every seat equally often.
  for (const TableSums& s : m.sums) {
    for (const std::int64_t n : s.handsBySeat) EXPECT_EQ(n, 1000);
  }
  // A low seat with limit 1 never takes a card, so it busts less often and never drops.
  EXPECT_LT(m.sums[1].busts, m.sums[0].busts);
  EXPECT_EQ(m.sums[1].drops, 0);
}

TEST(LabMatch, ThreeTablesSitInEverySeatAndTheChipsAddUp) {
  const MatchSums m = play({shipped("A"), weakened(), shipped("C")}, 0, 300, 3);
  ASSERT_EQ(m.hands, 900);
  std::int64_t total = 0;
  for (const TableSums& s : m.sums) {
    for (const std::int64_t n : s.handsBySeat) EXPECT_EQ(n, 300);
    total += s.chips;
  }
  // Bets only move between seats and the pot; the odd chips of a split make a few more or less.
  EXPECT_LT(std::abs(total), m.hands);
  // Three copies of one table play every rotation alike: they win exactly the same.
  const MatchSums same = play({shipped("A"), shipped("B"), shipped("C")}, 0, 300, 3);
  EXPECT_EQ(same.sums[0].chips, same.sums[1].chips);
  EXPECT_EQ(same.sums[1].chips, same.sums[2].chips);
  EXPECT_EQ(edge(same, 0, 2).half, 0.0);
}

TEST(LabMatch, ReportsAreByteIdenticalOnOneAndOnEightJobs) {
  const std::vector<Contender> tables = {shipped("A"), weakened()};
  // Twelve blocks of deals, so that the eight threads share them unevenly.
  const MatchSums one = play(tables, 0, 768, 1);
  const MatchSums eight = play(tables, 0, 768, 8);
  EXPECT_EQ(textReport(one), textReport(eight));
  EXPECT_EQ(sumsText(one), sumsText(eight));
  const std::string a = scratchFolder(), b = scratchFolder();
  std::string why;
  ASSERT_TRUE(writeReport(one, a, why)) << why;
  ASSERT_TRUE(writeReport(eight, b, why)) << why;
  for (const char* f : {"/report.md", "/chips.svg", "/seats.svg"}) {
    const std::string x = readAll(a + f);
    EXPECT_FALSE(x.empty()) << f;
    EXPECT_EQ(x, readAll(b + f)) << f;
    std::remove((a + f).c_str());
    std::remove((b + f).c_str());
  }
  rmdir(a.c_str());
  rmdir(b.c_str());
  // Another seed plays other deals.
  EXPECT_NE(sumsText(play(tables, 0, 128, 2, 12)), sumsText(play(tables, 0, 128, 2, 11)));
}

TEST(LabMatch, TwoMergedSlicesEqualOneWholeRun) {
  const std::vector<Contender> tables = {shipped("A"), weakened()};
  const MatchSums whole = play(tables, 0, 800, 4);
  // The slices go through their saved form, as merge reads them, and come in either order.
  MatchSums first, second;
  std::string why;
  ASSERT_TRUE(parseSums(sumsText(play(tables, 333, 800, 3)), second, why)) << why;
  ASSERT_TRUE(parseSums(sumsText(play(tables, 0, 333, 2)), first, why)) << why;
  MatchSums merged = second;
  ASSERT_TRUE(merged.add(first, why)) << why;
  EXPECT_EQ(sumsText(merged), sumsText(whole));
  EXPECT_EQ(textReport(merged), textReport(whole));
}

TEST(LabMatch, SlicesThatDoNotFitAreRefused) {
  const std::vector<Contender> tables = {shipped("A"), weakened()};
  const MatchSums base = play(tables, 0, 100, 1);
  struct Case {
    const char* what;
    MatchSums other;
    const char* reason;
  };
  MatchSums otherTables = play({shipped("A"), shipped("B")}, 100, 200, 1);
  MatchOptions one;
  one.seed = 11;
  one.range = DealRange{100, 110};
  one.field = Field::OneAmongFive;
  Contender expert = shipped("A");
  expert.expert = true;
  const Case cases[] = {
      {"overlapping deals", play(tables, 50, 150, 1), "overlap"},
      {"another seed", play(tables, 100, 200, 1, 99), "seeds"},
      {"other tables", otherTables, "differs"},
      {"another field", playMatch(tables, one), "fields"},
      {"an expert", play({expert, weakened()}, 100, 102, 1), "expert"},
  };
  for (const Case& c : cases) {
    MatchSums m = base;
    std::string why;
    EXPECT_FALSE(m.add(c.other, why)) << c.what;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
  }
  MatchSums parsed;
  std::string why;
  EXPECT_FALSE(parseSums("something else\n", parsed, why));
  std::string cut = sumsText(base);
  cut.resize(cut.size() / 2);
  EXPECT_FALSE(parseSums(cut, parsed, why));
}

// "expert:TABLE" is an expert on that table. Alone among five, it sits in every seat once a deal
// and the other table plays the deal once more by itself; the figures count A's six seats and
// B's six seats of its own hand, and go through the saved form with the field.
TEST(LabMatch, AnExpertPlaysAloneAmongFive) {
  Contender expert;
  ASSERT_TRUE(
      readContender(std::string(kExpertPrefix) + ZOLBA_DATA_DIR "/points.txt", "A", expert));
  EXPECT_TRUE(expert.expert);
  const Contender table = shipped("B");
  for (int r = 0; r < kPointsRows; ++r) {
    EXPECT_EQ(expert.points.low[static_cast<std::size_t>(r)].limit,
              table.points.low[static_cast<std::size_t>(r)].limit);
  }
  Contender missing;
  EXPECT_FALSE(readContender("expert:/nowhere/points.txt", "M", missing));
  MatchOptions o;
  o.seed = 5;
  o.range = DealRange{0, 3};
  o.jobs = 2;
  o.field = Field::OneAmongFive;
  const MatchSums m = playMatch({expert, table}, o);
  EXPECT_EQ(m.hands, 3 * 7);
  for (const TableSums& s : m.sums) {
    EXPECT_EQ(s.seatHands, 3 * 6);
    for (const std::int64_t n : s.handsBySeat) EXPECT_EQ(n, 3);
  }
  // B by itself: its six seats win what the pot pays out, less the odd chips.
  EXPECT_LT(std::abs(m.sums[1].chips), 3 * 6);
  o.jobs = 1;
  EXPECT_EQ(sumsText(playMatch({expert, table}, o)), sumsText(m));
  MatchSums back;
  std::string why;
  ASSERT_TRUE(parseSums(sumsText(m), back, why)) << why;
  EXPECT_EQ(back.field, Field::OneAmongFive);
  EXPECT_TRUE(back.tables[0].expert);
  EXPECT_FALSE(back.tables[1].expert);
  EXPECT_EQ(sumsText(back), sumsText(m));
  EXPECT_NE(textReport(m).find("alone among five"), std::string::npos);
}

TEST(LabDeals, EveryRunOf65536DealsUsesEachDeckOnce) {
  for (const std::uint64_t seed : {1ull, 7ull}) {
    std::vector<bool> seen(kDistinctDecks, false);
    std::set<SeatNo> dealers;
    for (std::uint64_t d = kDistinctDecks; d < 2 * kDistinctDecks; ++d) {
      const DealStart s = dealStart(seed, d);
      EXPECT_FALSE(seen[s.deckSeed()]) << "deck " << s.deckSeed() << " twice, seed " << seed;
      seen[s.deckSeed()] = true;
      dealers.insert(s.dealer);
    }
    EXPECT_EQ(dealers, (std::set<SeatNo>{1, 2, 3, 4, 5, 6}));
  }
  EXPECT_NE(dealStart(1, 5).clockMs, dealStart(2, 5).clockMs);
}

TEST(LabFiles, ATableWrittenReadsBackWithItsKeysAndLimits) {
  Contender c = weakened();
  c.points.low[3].limit = 5.5f;
  c.points.high[12].limit = 26.5f;
  const std::string folder = scratchFolder();
  const std::string path = folder + "/tuned.txt";
  ASSERT_TRUE(writePointsFile(path, "Tuned against points.txt", c.points));
  Contender back;
  ASSERT_TRUE(readContender(path, "T", back));
  for (std::size_t r = 0; r < kPointsRows; ++r) {
    EXPECT_EQ(back.points.low[r].key, c.points.low[r].key) << r;
    EXPECT_EQ(back.points.low[r].limit, c.points.low[r].limit) << r;
    EXPECT_EQ(back.points.high[r].key, c.points.high[r].key) << r;
    EXPECT_EQ(back.points.high[r].limit, c.points.high[r].limit) << r;
  }
  const std::string text = readAll(path);
  EXPECT_EQ(text.substr(0, text.find('\n')), "Tuned against points.txt");
  // The shipped file's own layout: the key in columns 9 to 12, the limit in 21 to 24.
  const std::string shippedText = readAll(ZOLBA_DATA_DIR "/points.txt");
  const std::string firstRow = text.substr(text.find('\n') + 1, 25);
  EXPECT_EQ(firstRow, "LOW  ROW 0.5  LIMIT  1.0\n");
  EXPECT_EQ(shippedText.substr(shippedText.find('\n') + 1, 20), firstRow.substr(0, 20));
  std::remove(path.c_str());
  rmdir(folder.c_str());
  EXPECT_FALSE(readContender(folder + "/missing.txt", "M", back));
}

TEST(LabShuffles, WorkedOutAheadTheyMatchTheGameDrawingThem) {
  ShuffleBook book;
  platform::Headless os;
  os.recording = false;
  Game drawn(os.services());
  Game fromBook(os.services());
  fromBook.shuffleBook = &book;
  for (const std::uint32_t seed : {0u, 1u, 777u, 32768u, 65535u}) {
    book.workOut(seed, seed + 1);
    ASSERT_NE(book.find(static_cast<std::uint16_t>(seed)), nullptr);
    os.now = seed * 1000u + 999u;
    drawn.shuffleDeck();
    fromBook.shuffleDeck();
    EXPECT_EQ(drawn.table.deck, fromBook.table.deck) << seed;
    EXPECT_EQ(drawn.table.inPile, fromBook.table.inPile) << seed;
    EXPECT_EQ(drawn.random.state, fromBook.random.state) << seed;
    EXPECT_EQ(drawn.oneInFive(), fromBook.oneInFive()) << seed;
    EXPECT_EQ(drawn.random.state, fromBook.random.state) << seed;
  }
  // A seed the book has not worked out is drawn.
  EXPECT_EQ(book.find(2), nullptr);
  os.now = 2000;
  drawn.shuffleDeck();
  fromBook.shuffleDeck();
  EXPECT_EQ(drawn.table.deck, fromBook.table.deck);
}

TEST(LabTune, TheSearchKeepsTheKeysAndItsBudgetAndChecksOnFreshDeals) {
  const Contender start = weakened();
  TuneOptions o;
  o.seed = 5;
  o.dealsPerTrial = 150;
  o.hands = 150 * 2 * 6 + 10;  // six trials fit, a seventh does not
  o.checkDeals = 200;
  o.jobs = 4;
  std::vector<std::string> said;
  o.log = [&said](const std::string& line) { said.push_back(line); };
  const TuneResult r = tune(start, o);
  EXPECT_EQ(r.trials, 6);
  EXPECT_EQ(r.handsPlayed, 6u * 150u * 2u);
  EXPECT_LE(r.handsPlayed, o.hands);
  int changed = 0;
  for (std::size_t i = 0; i < kPointsRows; ++i) {
    for (const auto& [tuned, was] : {std::pair{r.best.low[i], start.points.low[i]},
                                     std::pair{r.best.high[i], start.points.high[i]}}) {
      EXPECT_EQ(tuned.key, was.key) << i;
      const float steps = (tuned.limit - was.limit) / 0.5f;
      EXPECT_EQ(steps, static_cast<float>(static_cast<int>(steps))) << i;
      changed += tuned.limit != was.limit;
    }
  }
  // Every step the search kept was said, with what it won on the search deals.
  EXPECT_EQ(said.size() > 0, changed > 0);
  EXPECT_EQ(r.trialEdge > 0.0, changed > 0);
  // The check plays the tuned table against the start on deals of the next seed.
  EXPECT_EQ(r.check.seed, 6u);
  EXPECT_EQ(r.check.deals, 200);
  ASSERT_EQ(r.check.tableCount(), 2);
  EXPECT_EQ(r.check.tables[1].points.low[0].limit, 1.0f);
}

}  // namespace
}  // namespace zolba::lab
