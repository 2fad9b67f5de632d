// SPDX-License-Identifier: GPL-3.0-or-later
// The strategy lab: matches on the same deals, reports that do not depend on the number of
// threads, slices that add up exactly, the tables it reads and writes, and the shuffles it
// works out ahead.

#include "lab.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/table_setup.h"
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
  for (const char* f : {"/report.md", "/chips.svg", "/edge.svg", "/seats.svg"}) {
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

// With three tables the first two each sit alone among five of the last, in every seat, and the
// last plays the deal by itself: a table alone among five of its own plays the hands the last
// one plays by itself, so its figures are the last table's to the chip, while another differs.
// "expert-plain:TABLE" is the expert that does not read the bets, "expert-tables:TABLE" the one
// that plays itself out by its table among experts too: each goes through the saved form as
// such, and a slice of one does not add to one of the expert of today.
TEST(LabMatch, SeveralTablesEachSitAloneAmongFiveOfTheLast) {
  MatchOptions o;
  o.seed = 7;
  o.range = DealRange{0, 40};
  o.jobs = 3;
  o.field = Field::OneAmongFive;
  const Contender own = shipped("A"), field = shipped("C");
  Contender weak = weakened();
  weak.name = "B";
  const MatchSums m = playMatch({own, weak, field}, o);
  EXPECT_EQ(m.hands, 40 * 13);
  ASSERT_EQ(m.sums.size(), 3u);
  for (const TableSums& s : m.sums) {
    EXPECT_EQ(s.seatHands, 40 * 6);
    for (const std::int64_t n : s.handsBySeat) EXPECT_EQ(n, 40);
  }
  EXPECT_EQ(m.sums[0].chipsBySeat, m.sums[2].chipsBySeat);
  EXPECT_EQ(m.sums[0].winsBySeat, m.sums[2].winsBySeat);
  EXPECT_EQ(m.sums[0].drops, m.sums[2].drops);
  EXPECT_EQ(edge(m, 0, 2).half, 0.0);
  EXPECT_NE(m.sums[1].chipsBySeat, m.sums[2].chipsBySeat);
  EXPECT_GT(edge(m, 0, 1).mean, 0.0);
  std::string why;
  EXPECT_TRUE(checkSums(m, why)) << why;
  o.jobs = 1;
  EXPECT_EQ(sumsText(playMatch({own, weak, field}, o)), sumsText(m));
  EXPECT_NE(textReport(m).find("by A and B, each alone among five C in each seat"),
            std::string::npos)
      << textReport(m);

  Contender plain, reading;
  ASSERT_TRUE(
      readContender(std::string(kPlainExpertPrefix) + ZOLBA_DATA_DIR "/points.txt", "A", plain));
  ASSERT_TRUE(
      readContender(std::string(kExpertPrefix) + ZOLBA_DATA_DIR "/points.txt", "A", reading));
  EXPECT_TRUE(plain.expert);
  EXPECT_FALSE(plain.reads);
  EXPECT_TRUE(reading.expert);
  EXPECT_TRUE(reading.reads);
  o.range = DealRange{0, 2};
  const MatchSums p = playMatch({plain, field}, o);
  MatchSums back;
  ASSERT_TRUE(parseSums(sumsText(p), back, why)) << why;
  EXPECT_TRUE(back.tables[0].expert);
  EXPECT_FALSE(back.tables[0].reads);
  EXPECT_NE(textReport(back).find("expert-plain:points.txt"), std::string::npos);
  o.range = DealRange{2, 4};
  MatchSums sum = p;
  EXPECT_FALSE(sum.add(playMatch({reading, field}, o), why));
  EXPECT_NE(why.find("expert"), std::string::npos) << why;

  struct Kind {
    const char* prefix;
    bool reads, models;
  };
  for (const Kind& k : {Kind{kExpertPrefix, true, true}, Kind{kPlainExpertPrefix, false, false},
                        Kind{kTablesExpertPrefix, true, false}}) {
    SCOPED_TRACE(k.prefix);
    Contender c;
    ASSERT_TRUE(readContender(std::string(k.prefix) + ZOLBA_DATA_DIR "/points.txt", "A", c));
    EXPECT_TRUE(c.expert);
    EXPECT_EQ(c.reads, k.reads);
    EXPECT_EQ(c.models, k.models);
    o.range = DealRange{0, 1};
    MatchSums saved;
    ASSERT_TRUE(parseSums(sumsText(playMatch({c, field}, o)), saved, why)) << why;
    EXPECT_EQ(saved.tables[0].reads, k.reads);
    EXPECT_EQ(saved.tables[0].models, k.models);
    EXPECT_NE(textReport(saved).find(std::string(k.prefix) + "points.txt"), std::string::npos);
    o.range = DealRange{1, 2};
    EXPECT_EQ(saved.add(playMatch({reading, field}, o), why), k.reads && k.models) << why;
  }
}

// One figure of a saved slice changed: every such slice is refused, and says why.
TEST(LabFiles, ASliceWhoseSumsNoMatchCouldGiveIsRefused) {
  const std::vector<Contender> tables = {shipped("A"), weakened()};
  const std::string good = sumsText(play(tables, 0, 64, 1));
  MatchSums parsed;
  std::string why;
  ASSERT_TRUE(parseSums(good, parsed, why)) << why;
  // The line of table A's sums, its seats, and the cross sums, each as written.
  const auto lineOf = [&good](const std::string& start, std::size_t from = 0) {
    const std::size_t at = good.find("\n" + start, from) + 1;
    return good.substr(at, good.find('\n', at) - at);
  };
  const std::string sums = lineOf("sums ");
  const std::string cross = lineOf("cross ");
  const auto replaced = [&good](const std::string& line, const std::string& by) {
    std::string text = good;
    return text.replace(text.find(line), line.size(), by);
  };
  std::istringstream fields(sums.substr(5));
  std::vector<long long> f(8);
  for (long long& v : f) fields >> v;
  const auto sumsWith = [&](std::size_t i, long long v) {
    std::vector<long long> g = f;
    g[i] = v;
    std::string line = "sums";
    for (const long long x : g) {
      line += ' ';
      line += std::to_string(x);
    }
    return replaced(sums, line);
  };
  // Table A's squares by seat, as written, and the same with some of them changed.
  const std::string seatSquares = lineOf("seat-squares ");
  std::istringstream squareFields(seatSquares.substr(13));
  std::vector<long long> q(6);
  for (long long& v : q) squareFields >> v;
  const auto seatSquaresWith = [&](const std::function<long long(std::size_t)>& value) {
    std::string line = "seat-squares";
    for (std::size_t i = 0; i < q.size(); ++i) {
      line += ' ';
      line += std::to_string(value(i));
    }
    return replaced(seatSquares, line);
  };
  long long allSeatSquares = 0;
  for (const long long v : q) allSeatSquares += v;
  const std::string most = std::to_string(std::numeric_limits<std::int64_t>::max());
  const struct {
    const char* what;
    std::string text;
    const char* said = "";  // what the refusal says, where it matters
  } cases[] = {
      {"a seat's squares below 0",
       seatSquaresWith([&](std::size_t i) { return i ? q[i] : -1 - q[i]; }),
       "squares in a seat are more than"},
      {"a seat's squares of 1 over many hands", seatSquaresWith([](std::size_t) { return 1; }),
       "squares in a seat are smaller than its sum allows"},
      {"a seat's squares one more",
       seatSquaresWith([&](std::size_t i) { return q[i] + (i == 2 ? 1 : 0); }),
       "squares in a seat do not fit its sum"},
      {"a seat's squares more than its hands can give",
       seatSquaresWith([&](std::size_t i) { return i == 5 ? 64LL * 65535 * 65535 + 2 : q[i]; }),
       "squares in a seat are more than its hands can give"},
      {"squares more than six times the seats'", sumsWith(1, 6 * allSeatSquares + 2),
       "more than its seats' squares allow"},
      {"chips at the largest value", sumsWith(0, std::numeric_limits<std::int64_t>::max())},
      {"squares at the largest value", sumsWith(1, std::numeric_limits<std::int64_t>::max())},
      {"chips edited by one", sumsWith(0, f[0] + 1)},
      {"squares smaller than the sum allows", sumsWith(1, 0)},
      {"more busts than hands", sumsWith(6, f[2] + 1)},
      {"seat hands that do not fit the deals", sumsWith(2, f[2] - 1)},
      {"more deals than the ranges", replaced("deals 64", "deals 65")},
      {"more hands than the deals", replaced("hands 128", "hands 129")},
      {"a range turned round", replaced("ranges 1 0:64", "ranges 1 64:0")},
      {"cross sums at the largest value", replaced(cross, "cross " + most + " 0 0 " + most)},
      {"a limit that is no points", replaced("0.5=1.0", "0.5=1e300")},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.text, good) << c.what;
    why.clear();
    EXPECT_FALSE(parseSums(c.text, parsed, why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
    EXPECT_NE(why.find(c.said), std::string::npos) << c.what << ": " << why;
  }
}

TEST(LabMatch, SlicesWhoseSumsTogetherDoNotFitAreRefused) {
  // Two slices each as large as a match can be: together more hands than a count holds.
  const auto huge = [](std::uint64_t from) {
    MatchSums m;
    m.seed = 1;
    m.tables = {shipped("A"), shipped("B")};
    const std::int64_t deals = 1'000'000'000'000'000'000;
    m.ranges = {DealRange{from, from + static_cast<std::uint64_t>(deals)}};
    m.deals = deals;
    m.hands = 2 * deals;
    m.sums.assign(2, TableSums{});
    for (TableSums& t : m.sums) {
      t.seatHands = kSeats * deals;
      t.handsBySeat.fill(deals);
    }
    m.cross.assign(4, 0);
    return m;
  };
  std::string why;
  MatchSums a = huge(0);
  ASSERT_TRUE(checkSums(a, why)) << why;
  const MatchSums before = a;
  EXPECT_FALSE(a.add(huge(1'000'000'000'000'000'000), why));
  EXPECT_NE(why.find("more than a match holds"), std::string::npos) << why;
  EXPECT_EQ(sumsText(a), sumsText(before));
}

// The lab's command line: --help and --version answer on standard output with 0; a command line
// it cannot take ends with 2 and a first line that says why, before anything is played.
TEST(LabCommands, AnsweredOrRefusedByTheCommandLine) {
  const std::string folder = scratchFolder();
  const std::string a = ZOLBA_DATA_DIR "/points.txt";
  const auto run = [&folder](const std::string& args, std::string& out, std::string& err) {
    const std::string command =
        "cd '" + folder + "' && '" + ZOLBA_LAB + "' " + args + " >out.txt 2>err.txt";
    const int raw = std::system(command.c_str());
    out = readAll(folder + "/out.txt");
    err = readAll(folder + "/err.txt");
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  std::string out, err;
  EXPECT_EQ(run("--version", out, err), 0) << err;
  EXPECT_EQ(out, "zolba-lab " ZOLBA_VERSION "\n");
  EXPECT_EQ(run("--help", out, err), 0) << err;
  EXPECT_EQ(out.rfind("usage: zolba-lab match", 0), 0u) << out;
  EXPECT_NE(out.find("zolba-lab --help | --version"), std::string::npos) << out;
  const struct {
    std::string args;
    const char* said;  // in the first line on standard error
  } cases[] = {
      {"", "which command"},
      {"--bogus", "unknown command: --bogus"},
      {"match " + a + " " + a + " --bogus", "unknown option: --bogus"},
      {"match " + a + " " + a + " --deals", "--deals needs a value"},
      {"match " + a + " " + a + " --jobs 0", "--jobs takes 1 to 1024"},
      {"match " + a + " " + a + " --field ring", "--field is rotations or one-among-five"},
      {"match " + a, "a match takes 2 to 6 tables"},
      {"tune", "tune takes one start table"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.args, out, err), 2) << c.args;
    EXPECT_TRUE(out.empty()) << c.args << ": " << out;
    const std::string first = err.substr(0, err.find('\n'));
    EXPECT_EQ(first.rfind("zolba-lab: ", 0), 0u) << c.args << ": " << err;
    EXPECT_NE(first.find(c.said), std::string::npos) << c.args << ": " << err;
  }
}

// The lab's command line: what it cannot write it says before the first hand, with exit 1, and
// merge names the slice it refuses.
TEST(LabCommands, FilesThatCannotBeWrittenOrReadEndWithOneAndSaySo) {
  const std::string folder = scratchFolder();
  const std::string a = ZOLBA_DATA_DIR "/points.txt", b = ZOLBA_DATA_DIR "/points-strong.txt";
  std::ofstream(folder + "/plain") << "x";
  std::ofstream(folder + "/locked.sums") << "x";
  ::chmod((folder + "/locked.sums").c_str(), 0444);
  ::mkfifo((folder + "/fifo").c_str(), 0666);
  // Files are held to `kilobytes`, and a write past that fails instead of ending the process.
  const auto run = [&folder](const std::string& args, std::string& err, int kilobytes = 64) {
    const std::string command = "cd '" + folder + "' && ulimit -f " + std::to_string(kilobytes) +
                                " && trap '' XFSZ && '" + ZOLBA_LAB + "' " + args +
                                " >/dev/null 2>err.txt";
    const int raw = std::system(command.c_str());
    err = readAll(folder + "/err.txt");
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  const std::string match = "match " + a + " " + b + " --deals 100000000 --jobs 1 ";
  const struct {
    std::string args;
    const char* said;
  } cases[] = {
      {match + "--save no-such-folder/s.sums", "no-such-folder/s.sums"},
      {match + "--save locked.sums", "read-only"},
      {match + "--save fifo", "not a plain file"},
      {match + "--report plain", "plain/report.md"},
      {"tune " + a + " --hands 100000000 --out no-such-folder/t.txt", "no-such-folder/t.txt"},
  };
  for (const auto& c : cases) {
    std::string err;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(run(c.args, err), 1) << c.args << "\n" << err;
    EXPECT_NE(err.find(c.said), std::string::npos) << c.args << "\n" << err;
    // Said before any of the hundred million deals is played.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0)
        << c.args;
  }
  EXPECT_EQ(readAll(folder + "/locked.sums"), "x");

  // A write that fails at the end (here past the file size limit) is said too, never exit 0.
  std::string err;
  EXPECT_EQ(run("match " + a + " " + b + " --deals 2 --jobs 1 --save big.sums", err, 1), 1) << err;
  EXPECT_NE(err.find("cannot write big.sums"), std::string::npos) << err;

  // Merge: a damaged slice, a pipe, a folder are each named.
  ASSERT_EQ(
      run(match.substr(0, match.find("--deals")) + "--deals 64 --jobs 1 --save good.sums", err), 0)
      << err;
  std::string edited = readAll(folder + "/good.sums");
  edited.replace(edited.find("deals 64"), 8, "deals 65");
  std::ofstream(folder + "/edited.sums") << edited;
  // Squares of 1 in every seat of the first table: no play gives them with its sums.
  std::string squares = readAll(folder + "/good.sums");
  const std::size_t line = squares.find("\nseat-squares ") + 1;
  squares.replace(line, squares.find('\n', line) - line, "seat-squares 1 1 1 1 1 1");
  std::ofstream(folder + "/squares.sums") << squares;
  ::mkdir((folder + "/folder.sums").c_str(), 0777);
  for (const std::string bad :
       {"edited.sums", "squares.sums", "fifo", "folder.sums", "missing.sums"}) {
    EXPECT_EQ(run("merge good.sums " + bad, err), 1) << bad;
    EXPECT_EQ(err.rfind("zolba-lab: " + bad + ": ", 0), 0u) << bad << ": " << err;
  }
  EXPECT_EQ(std::system(("rm -rf '" + folder + "'").c_str()), 0);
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

// A low limit between two half points plays unlike either; the file's four columns hold "5.75"
// and the game reads it back exactly. A high one of five characters would not fit and is refused.
TEST(LabFiles, QuarterPointLimitsFitTheLowRowsAndTravelThroughTheSums) {
  Contender c = shipped("Q");
  c.points.low[0].limit = 5.75f;
  c.points.low[12].limit = 0.25f;
  const std::string folder = scratchFolder();
  const std::string path = folder + "/quarters.txt";
  ASSERT_TRUE(writePointsFile(path, "quarters", c.points));
  const std::string text = readAll(path);
  EXPECT_NE(text.find("LOW  ROW 0.5  LIMIT 5.75\n"), std::string::npos) << text;
  EXPECT_NE(text.find("LOW  ROW 6.5  LIMIT 0.25\n"), std::string::npos) << text;
  PointsTable back;
  ASSERT_TRUE(readPointsFile(path.c_str(), back));
  EXPECT_EQ(back.low[0].limit, 5.75f);
  EXPECT_EQ(back.low[12].limit, 0.25f);
  EXPECT_EQ(back.high[0].limit, c.points.high[0].limit);
  Contender tooWide = c;
  tooWide.points.high[3].limit = 25.75f;
  EXPECT_FALSE(writePointsFile(folder + "/wide.txt", "wide", tooWide.points));
  std::remove(path.c_str());
  rmdir(folder.c_str());

  // The sums keep the quarter: a slice with 5.75 merges with another slice of the same table,
  // and refuses one whose table has 5.5 there.
  Contender half = c;
  half.points.low[0].limit = 5.5f;
  const MatchSums a = play({c, shipped("B")}, 0, 64, 1);
  MatchSums parsed, merged;
  std::string why;
  ASSERT_TRUE(parseSums(sumsText(play({c, shipped("B")}, 64, 128, 1)), parsed, why)) << why;
  EXPECT_EQ(parsed.tables[0].points.low[0].limit, 5.75f);
  merged = a;
  EXPECT_TRUE(merged.add(parsed, why)) << why;
  merged = a;
  EXPECT_FALSE(merged.add(play({half, shipped("B")}, 64, 128, 1), why));
}

// A file that is no points table reads as rows of 0.0; the lab says so instead of playing it
// silently. Tables are named by their file names, whole.
TEST(LabReport, TablesWithoutKeysAreWarnedAboutAndNamedByTheirFiles) {
  Contender phrases;
  ASSERT_TRUE(readContender(ZOLBA_DATA_DIR "/bets.txt", "P", phrases));
  EXPECT_EQ(phrases.rowsWithKey, 0);
  EXPECT_NE(tableWarning(phrases).find("P (bets.txt) has no row with a key"), std::string::npos)
      << tableWarning(phrases);
  Contender cards;
  ASSERT_TRUE(readContender(ZOLBA_DATA_DIR "/cards.txt", "C", cards));
  EXPECT_EQ(cards.rowsWithKey, 0);
  Contender whole;
  ASSERT_TRUE(readContender(ZOLBA_DATA_DIR "/points-strong.txt", "S", whole));
  EXPECT_EQ(whole.rowsWithKey, 26);
  EXPECT_EQ(tableWarning(whole), "");

  // A table cut after ten of its rows.
  const std::string folder = scratchFolder();
  const std::string cutPath = folder + "/a-table-with-a-rather-long-name-cut-short.txt";
  std::string text = readAll(ZOLBA_DATA_DIR "/points.txt");
  std::size_t end = 0;
  for (int line = 0; line < 11; ++line) end = text.find('\n', end) + 1;
  {
    std::ofstream out(cutPath, std::ios::binary);
    out << text.substr(0, end);
  }
  Contender cut;
  ASSERT_TRUE(readContender(cutPath, "K", cut));
  EXPECT_EQ(cut.rowsWithKey, 10);
  EXPECT_NE(tableWarning(cut).find("only 10 of its 26 rows have a key"), std::string::npos);

  const MatchSums m = play({whole, phrases, cut}, 0, 64, 2);
  const std::string report = textReport(m);
  EXPECT_EQ(report.rfind("warning: table P (bets.txt) has no row with a key", 0), 0u) << report;
  EXPECT_NE(
      report.find("warning: table K (a-table-with-a-rather-long-name-cut-short.txt): only 10"),
      std::string::npos);
  EXPECT_EQ(report.find("warning: table S"), std::string::npos);
  // In the table of figures the whole file name, without its folders.
  EXPECT_NE(report.find("\nK   a-table-with-a-rather-long-name-cut-short.txt "), std::string::npos)
      << report;
  EXPECT_NE(report.find("\nS   points-strong.txt "), std::string::npos) << report;
  std::remove(cutPath.c_str());
  rmdir(folder.c_str());
}

// The seats chart is about chips with their intervals, as the verdict is; the edge chart shows
// each pair's paired interval, which is far tighter than the tables' own.
TEST(LabReport, ChipsBySeatAndTheEdgeCarryTheirIntervals) {
  const MatchSums m = play({shipped("A"), weakened()}, 0, 640, 4);
  for (int t = 0; t < 2; ++t) {
    double meanOfSeats = 0.0;
    for (int i = 0; i < kSeats; ++i) {
      const Estimate e = chipsPerHandInSeat(m, t, i);
      const TableSums& ts = m.sums[static_cast<std::size_t>(t)];
      const auto n = static_cast<double>(ts.handsBySeat[static_cast<std::size_t>(i)]);
      const auto sum = static_cast<double>(ts.chipsBySeat[static_cast<std::size_t>(i)]);
      const auto sq = static_cast<double>(ts.chipsSqBySeat[static_cast<std::size_t>(i)]);
      EXPECT_DOUBLE_EQ(e.mean, sum / n);
      EXPECT_NEAR(e.half, 1.959964 * std::sqrt((sq - sum * sum / n) / (n - 1) / n), 1e-6);
      EXPECT_GT(e.half, 0.0);
      meanOfSeats += e.mean / kSeats;
    }
    EXPECT_NEAR(meanOfSeats, chipsPerHand(m, t).mean, 1e-12);
  }
  const std::string folder = scratchFolder();
  std::string why;
  ASSERT_TRUE(writeReport(m, folder, why)) << why;
  const std::string seats = readAll(folder + "/seats.svg");
  EXPECT_NE(seats.find("Chips won a hand by seat, 95 % interval"), std::string::npos);
  EXPECT_EQ(seats.find("Hands won"), std::string::npos);
  EXPECT_EQ(seats.find('%', seats.find("</text>")), std::string::npos) << "no percentages";
  const std::string edgeSvg = readAll(folder + "/edge.svg");
  const Estimate e = edge(m, 0, 1);
  char figure[64];
  std::snprintf(figure, sizeof figure, "%+.4f &#177; %.4f", e.mean, e.half);
  EXPECT_NE(edgeSvg.find(figure), std::string::npos) << figure << "\n" << edgeSvg;
  EXPECT_NE(edgeSvg.find("A less W"), std::string::npos);
  EXPECT_NE(readAll(folder + "/report.md").find("(edge.svg)"), std::string::npos);
  for (const char* f : {"/report.md", "/chips.svg", "/edge.svg", "/seats.svg"})
    std::remove((folder + f).c_str());
  rmdir(folder.c_str());
}

TEST(LabShuffles, WorkedOutAheadTheyMatchTheGameDrawingThem) {
  ShuffleBook book;
  platform::Headless os;
  os.recording = false;
  Game drawn(os.services());
  Game fromBook(os.services());
  fromBook.useShuffleBook(&book);
  for (const std::uint32_t seed : {0u, 1u, 777u, 32768u, 65535u}) {
    book.workOut(seed, seed + 1);
    ASSERT_NE(book.find(static_cast<std::uint16_t>(seed)), nullptr);
    os.now = seed * 1000u + 999u;
    TableSetUp(drawn).shuffleDeck();
    TableSetUp(fromBook).shuffleDeck();
    EXPECT_EQ(drawn.table().deck, fromBook.table().deck) << seed;
    EXPECT_EQ(drawn.table().inPile, fromBook.table().inPile) << seed;
    EXPECT_EQ(TableSetUp(drawn).random().state, TableSetUp(fromBook).random().state) << seed;
    EXPECT_EQ(TableSetUp(drawn).oneInFive(), TableSetUp(fromBook).oneInFive()) << seed;
    EXPECT_EQ(TableSetUp(drawn).random().state, TableSetUp(fromBook).random().state) << seed;
  }
  // A seed the book has not worked out is drawn.
  EXPECT_EQ(book.find(2), nullptr);
  os.now = 2000;
  TableSetUp(drawn).shuffleDeck();
  TableSetUp(fromBook).shuffleDeck();
  EXPECT_EQ(drawn.table().deck, fromBook.table().deck);
}

// The tuner keeps a move only when it gains two standard errors on the search deals and again on
// fresh deals of the next seed; every figure it gives can be played again from what it says.
TEST(LabTune, AMoveStandsOnlyWhenFreshDealsConfirmIt) {
  // The shipped table whose low seats take cards up to 7.5.
  Contender start = shipped("S");
  for (PointsRow& r : start.points.low) r.limit = 7.5f;
  TuneOptions o;
  o.seed = 5;
  o.firstDeals = 128;
  o.confirmDeals = 4096;
  o.checkDeals = 256;
  o.hands = 250000;
  o.jobs = 4;
  std::vector<std::string> said;
  o.log = [&said](const std::string& line) { said.push_back(line); };
  const TuneResult r = tune(start, o);
  EXPECT_LE(r.handsPlayed, o.hands);
  ASSERT_FALSE(r.steps.empty());
  EXPECT_GE(said.size(), r.steps.size());

  // Replaying the moves that stood, in order, from the start gives the result; each confirmation
  // played again on its own fresh deals gives the figure the tuner reported.
  PointsTable best = start.points;
  std::uint64_t freshFrom = 0;
  int stood = 0;
  for (const TuneStep& s : r.steps) {
    PointsRow& row = s.row < kPointsRows ? best.low[static_cast<std::size_t>(s.row)]
                                         : best.high[static_cast<std::size_t>(s.row - kPointsRows)];
    EXPECT_EQ(row.limit, s.was);
    const float step = std::fabs(s.now - s.was);
    EXPECT_TRUE(step == 0.5f || (step == 0.25f && s.row < kPointsRows)) << s.row << " " << step;
    EXPECT_EQ(s.freshRange.from, freshFrom);  // no fresh deal is used twice
    EXPECT_EQ(s.freshRange.to - s.freshRange.from, o.confirmDeals);
    freshFrom = s.freshRange.to;
    Contender moved = start, before = start;
    before.points = best;
    moved.points = best;
    (s.row < kPointsRows ? moved.points.low[static_cast<std::size_t>(s.row)]
                         : moved.points.high[static_cast<std::size_t>(s.row - kPointsRows)])
        .limit = s.now;
    MatchOptions mo;
    mo.seed = o.seed + 1;
    mo.range = s.freshRange;
    mo.jobs = 2;
    const Estimate again = edge(playMatch({moved, before}, mo), 0, 1);
    EXPECT_DOUBLE_EQ(again.mean, s.fresh.mean);
    EXPECT_DOUBLE_EQ(again.half, s.fresh.half);
    const double se = standardError(s.fresh);
    EXPECT_EQ(s.stood, s.fresh.mean > 2.0 * se) << s.fresh.mean << " " << se;
    EXPECT_GT(s.search.mean, 2.0 * standardError(s.search));
    if (s.stood) {
      row.limit = s.now;
      ++stood;
    }
  }
  EXPECT_GT(stood, 0) << ::testing::PrintToString(said);
  for (std::size_t i = 0; i < kPointsRows; ++i) {
    EXPECT_EQ(r.best.low[i].key, start.points.low[i].key) << i;
    EXPECT_EQ(r.best.high[i].key, start.points.high[i].key) << i;
    EXPECT_EQ(r.best.low[i].limit, best.low[i].limit) << i;
    EXPECT_EQ(r.best.high[i].limit, best.high[i].limit) << i;
  }
  // The last check plays the result against the start on a third seed.
  EXPECT_EQ(r.check.seed, 7u);
  EXPECT_EQ(r.check.deals, 256);
  ASSERT_EQ(r.check.tableCount(), 2);
  EXPECT_EQ(r.check.tables[1].points.low[0].limit, 7.5f);
  EXPECT_EQ(r.check.tables[0].points.high[0].limit, r.best.high[0].limit);
}

}  // namespace
}  // namespace zolba::lab
