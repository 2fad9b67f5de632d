// SPDX-License-Identifier: GPL-3.0-or-later
// The players' statistics: those the simulator keeps against those worked out here from its
// trace, kept across runs, written whole even when the writer is killed, and a damaged file set
// aside rather than lost.
#include "files/statistics.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "game/game.h"
#include "game/table_setup.h"
#include "platform/headless.h"
#include "watchers/statistics_keeper.h"

namespace zolba {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that cannot be opened reads as an empty string, with no error raised. In kept() that
// empty text is refused by the parser, so a missing statistics file fails the test there.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is closed when it goes out of scope, so the bytes are in place for whatever reads the
// file next.
void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The statistics a trace tells, worked out from its deals, drop-outs, showdowns and rounds.
void addFromTrace(const std::string& trace, Statistics& stats) {
  // Seats are numbered from 1 in the trace, so slot 0 of the arrays below stays unused, while this
  // list counts from 0.
  std::vector<std::string> names;
  std::array<long long, 7> banks{};
  std::array<long long, 7> atDeal{};
  std::map<std::string, bool> shownDown;  // whether the name has ended a hand: its best bank
  // Stats may already hold an earlier run's figures. Names that have hands to their credit keep
  // their best bank as a floor, so traces can be added one after the other as the simulator does
  // across restarts.
  for (const auto& [name, p] : stats.players) shownDown[name] = p.hands > 0;
  banks.fill(250);
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    const json e = json::parse(line);
    const std::string ev = e["ev"];
    // Figures are gathered by name, not by seat, and a name met for the first time gets a fresh
    // entry. The start line must come before any line that names a seat, since at() throws on an
    // empty list.
    const auto who = [&](int seat) -> PlayerStatistics& {
      return stats.players[names.at(static_cast<std::size_t>(seat - 1))];
    };
    if (ev == "start") {
      names = e["names"].get<std::vector<std::string>>();
    } else if (ev == "deal") {
      // A hand is counted here as soon as it is dealt, so the result matches the keeper's when the
      // trace has no hand cut off at its end.
      atDeal = banks;
      for (int s = 1; s <= 6; ++s) ++who(s).hands;
    } else if (ev == "dropOut") {
      const std::string cause = e["cause"];
      PlayerStatistics& p = who(e["seat"]);
      // The choice yields the counter itself, not a copy, so the increment lands in the player's
      // figures. Any cause other than bust or fold goes to drops.
      ++(cause == "bust" ? p.busts : cause == "fold" ? p.folds : p.drops);
    } else if (ev == "showdown") {
      for (int s = 1; s <= 6; ++s) {
        banks[s] = e["banks"][s - 1];
        // The whole hand is netted against the bank at the deal: from 250 to 262 adds 12 to chips
        // won, from 250 to 240 adds 10 to chips lost, and an unmoved bank adds to neither.
        const long long moved = banks[s] - atDeal[s];
        if (moved > 0) who(s).chipsWon += moved;
        if (moved < 0) who(s).chipsLost += -moved;
        const std::string& name = names.at(static_cast<std::size_t>(s - 1));
        // The first bank shown is taken as it stands, even below zero; comparing it with the
        // initial figure would turn a best of -30 into 0. From then on the larger of the two is
        // kept.
        who(s).bestBank = shownDown[name] ? std::max(who(s).bestBank, banks[s]) : banks[s];
        shownDown[name] = true;
      }
      const auto lows = e["lowWinners"].get<std::vector<int>>();
      const auto highs = e["highWinners"].get<std::vector<int>>();
      // Both halves are credited when the other list is empty. A seat found in both lists gets a
      // low win and a high win but nothing here.
      for (int s : lows) {
        ++who(s).lowWins;
        if (highs.empty()) ++who(s).bothHalves;
      }
      for (int s : highs) {
        ++who(s).highWins;
        if (lows.empty()) ++who(s).bothHalves;
      }
    } else if (ev == "round") {
      ++who(e["leader"]).roundsLed;
      // A new round starts every bank afresh, so the next deal must measure from 250 and not from
      // the last showdown.
      banks.fill(250);
    }
  }
}

// One line per player, so that a failed comparison shows which name and which figure differ.
std::string describe(const Statistics& stats) {
  std::string out;
  for (const auto& [name, p] : stats.players) {
    out += "[" + name + "] hands " + std::to_string(p.hands) + " low " + std::to_string(p.lowWins) +
           " high " + std::to_string(p.highWins) + " both " + std::to_string(p.bothHalves) +
           " busts " + std::to_string(p.busts) + " folds " + std::to_string(p.folds) + " drops " +
           std::to_string(p.drops) + " won " + std::to_string(p.chipsWon) + " lost " +
           std::to_string(p.chipsLost) + " led " + std::to_string(p.roundsLed) + " best " +
           std::to_string(p.bestBank) + "\n";
  }
  return out;
}

class StatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the X's, so the pattern has to be a string of our
    // own that can be changed.
    std::string pattern = (fs::temp_directory_path() / "zolba-stats-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  // A folder holding a copy of a recorded data set.
  fs::path dataFolder(const std::string& name, const std::string& set) {
    // Tests work on a copy, which leaves the recorded data alone. copy_file throws when the target
    // exists, so a name can be used once per test.
    const fs::path dir = root_ / name;
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(fs::path(ZOLBA_GOLDEN_DIR) / set)) {
      fs::copy_file(entry.path(), dir / entry.path().filename());
    }
    return dir;
  }

  // Runs zolba-sim from the test's folder; the trace is returned, standard error kept in err_.
  std::string sim(const std::string& args) {
    const fs::path err = root_ / "err.txt";
    // Running from the test's folder lets the arguments use plain relative names such as d and
    // s.json.
    const std::string command = "cd '" + root_.string() + "' && '" + ZOLBA_SIM + "' " + args +
                                " --trace t.jsonl 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    err_ = readFile(err);
    // What system() returns is a wait status, not the exit code, so it has to be taken apart
    // first. EXPECT is used because ASSERT cannot return from a function that gives back a value.
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command << "\n" << err_;
    const std::string trace = readFile(root_ / "t.jsonl");
    // The trace is removed so that a later run that writes none cannot hand back this one's.
    fs::remove(root_ / "t.jsonl");
    return trace;
  }

  // The same with the exit status given back instead of expected to be 0.
  int simStatus(const std::string& args) {
    // No trace is asked for here; a test that wants one passes --trace itself and finds the file
    // still in the folder.
    const std::string command = "cd '" + root_.string() + "' && '" + ZOLBA_SIM + "' " + args +
                                " >/dev/null 2>'" + (root_ / "err.txt").string() + "'";
    const int raw = std::system(command.c_str());
    err_ = readFile(root_ / "err.txt");
    // A run ended by a signal gives -1, which matches none of the exit codes the tests expect.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  Statistics kept() {
    Statistics s;
    EXPECT_TRUE(parseStatistics(readFile(root_ / "s.json"), s));
    return s;
  }

  fs::path root_;
  std::string err_;
};

TEST_F(StatisticsTest, SixHundredSimulatedHandsGiveWhatTheTraceTells) {
  for (const std::string set : {"shipped", "quirky"}) {
    SCOPED_TRACE(set);
    dataFolder(set, set);
    // Without this the second set would be added to the first one's figures, while the expected
    // ones start from nothing.
    fs::remove(root_ / "s.json");
    const std::string trace =
        sim("--hands 600 --uptime-ms 5000000 --speed fast --dir " + set + " --humans " +
            ZOLBA_GOLDEN_DIR + "/people-" + set + "-fast.txt --statistics s.json");
    Statistics expected;
    addFromTrace(trace, expected);
    const Statistics got = kept();
    EXPECT_EQ(describe(got), describe(expected));
    // Compared directly as well, so that a figure describe() does not print would still count.
    EXPECT_EQ(got, expected);
    // The figures a game of 600 hands must show somewhere.
    long long hands = 0, folds = 0, rounds = 0, both = 0;
    for (const auto& [name, p] : got.players) {
      hands += p.hands, folds += p.folds, rounds += p.roundsLed, both += p.bothHalves;
    }
    // 600 hands for 6 seats make 3600. With 6 hands to a round that is 100 rounds, each with a
    // single leader.
    EXPECT_EQ(hands, 3600);
    EXPECT_EQ(rounds, 100);
    EXPECT_GT(folds, 0);
    EXPECT_GT(both, 0);
  }
}

TEST_F(StatisticsTest, TheFiguresSurviveARestart) {
  dataFolder("d", "shipped");
  const std::string first = sim("--hands 300 --uptime-ms 5000000 --dir d --statistics s.json");
  // Read now, because the second run writes the same file.
  const Statistics afterFirst = kept();
  const std::string second = sim("--hands 240 --uptime-ms 7000000 --dir d --statistics s.json");
  Statistics expected;
  addFromTrace(first, expected);
  EXPECT_EQ(afterFirst, expected);
  // Added on top of the first trace, which also carries each name's best bank over; 300 and 240
  // hands give the 540 below.
  addFromTrace(second, expected);
  EXPECT_EQ(describe(kept()), describe(expected));
  EXPECT_EQ(kept().players.at("Aunt Hetty").hands, 540);
}

TEST_F(StatisticsTest, TextRoundTripsWithAnyName) {
  Statistics s;
  s.players["Bob \"the\" \\Builder"].hands = 3;
  s.players["Tab\there"].chipsLost = 99;
  s.players[""].bestBank = 400;
  // Eleven different values, so two figures swapped between writing and reading would show.
  s.players["Ünïcödé Ñame"] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  Statistics back;
  ASSERT_TRUE(parseStatistics(statisticsJson(s), back));
  EXPECT_EQ(back, s);
}

TEST_F(StatisticsTest, WhatIsNoStatisticsFileIsRefused) {
  const Statistics some = [] {
    Statistics s;
    s.players["A"].hands = 1;
    return s;
  }();
  const std::string good = statisticsJson(some);
  // The replaced pieces are 10 characters long, 11 with the comma, and rely on the writer's
  // spacing. Should the writer's layout change, find() gives npos and replace() throws, so these
  // cases must change with it.
  const std::string cases[] = {
      "",
      "{",
      "[]",
      "{\"format\":1}",
      "{\"format\":2,\"players\":{}}",
      "{\"format\":1,\"players\":[]}",
      good.substr(0, good.size() / 2),
      std::string(good).replace(good.find("\"hands\": 1"), 10, "\"hands\": -1"),
      std::string(good).replace(good.find("\"hands\": 1"), 10, "\"hands\": 1.5"),
      std::string(good).replace(good.find("\"hands\": 1"), 10, "\"hands\":\"1\""),
      std::string(good).replace(good.find("\"hands\": 1,"), 11, ""),
  };
  for (const std::string& text : cases) {
    // Starts out filled, so the check for no players proves that a refused text also clears what
    // was there.
    Statistics out = some;
    EXPECT_FALSE(parseStatistics(text, out)) << text;
    EXPECT_TRUE(out.players.empty());
  }
  // The unaltered text is accepted, so the refusals above come from the changes made to it.
  Statistics out;
  EXPECT_TRUE(parseStatistics(good, out));
  EXPECT_EQ(out, some);
}

TEST_F(StatisticsTest, ADamagedFileIsSetAsideAndCountingStartsAgain) {
  const fs::path file = root_ / "s.json";
  writeFile(file, "{\"format\":1,\"players\":{\"A\":{\"hands\":");
  LoadedStatistics first = loadStatistics(file.string());
  EXPECT_TRUE(first.stats.players.empty());
  EXPECT_NE(first.problem.find("damaged"), std::string::npos) << first.problem;
  EXPECT_NE(first.problem.find("s.json.bad"), std::string::npos) << first.problem;
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(readFile(root_ / "s.json.bad"), "{\"format\":1,\"players\":{\"A\":{\"hands\":");

  // A second damaged file does not take the place of the first.
  writeFile(file, "garbage");
  LoadedStatistics second = loadStatistics(file.string());
  EXPECT_NE(second.problem.find("s.json.bad.2"), std::string::npos) << second.problem;
  EXPECT_EQ(second.trouble, LoadedStatistics::Trouble::DamagedSetAside);
  EXPECT_EQ(second.aside, (root_ / "s.json.bad.2").string());
  EXPECT_EQ(readFile(root_ / "s.json.bad"), "{\"format\":1,\"players\":{\"A\":{\"hands\":");
  EXPECT_EQ(readFile(root_ / "s.json.bad.2"), "garbage");

  // A missing file is no problem; nor is a good one.
  EXPECT_TRUE(loadStatistics(file.string()).problem.empty());
  EXPECT_EQ(loadStatistics(file.string()).trouble, LoadedStatistics::Trouble::None);
  Statistics s;
  s.players["B"].drops = 4;
  ASSERT_TRUE(saveStatistics(s, file.string()));
  const LoadedStatistics good = loadStatistics(file.string());
  EXPECT_TRUE(good.problem.empty());
  EXPECT_EQ(good.stats, s);
}

// A damaged file that cannot be set aside, through a link or with every name up to .bad.1000
// taken, is left as it is and never written: the simulator counts in memory and says so.
TEST_F(StatisticsTest, ADamagedFileThatCannotBeSetAsideIsNeverWritten) {
  dataFolder("d", "shipped");
  const std::string damaged = "{\"format\":1,\"players\":{\"Mine\":{\"hands\":7";
  const struct {
    const char* what;
    std::function<void()> make;
    fs::path holds;  // where the damaged bytes are
  } cases[] = {
      {"a link to a damaged file",
       [&] {
         writeFile(root_ / "kept.json", damaged);
         // The link's target is relative and is looked up from the link's own folder.
         fs::create_symlink("kept.json", root_ / "s.json");
       },
       root_ / "kept.json"},
      {"every name up to .bad.1000 taken",
       [&] {
         writeFile(root_ / "s.json", damaged);
         writeFile(root_ / "s.json.bad", "");
         // With the plain .bad above, this makes 1000 names taken.
         for (int n = 2; n <= 1000; ++n) writeFile(root_ / ("s.json.bad." + std::to_string(n)), "");
       },
       root_ / "s.json"},
  };
  // The statistics' files: the file, its target and the names set aside.
  const auto files = [this] {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(root_)) {
      const std::string name = e.path().filename().string();
      if (name.rfind("s.json", 0) == 0 || name.rfind(".s.json", 0) == 0 || name == "kept.json")
        found.push_back(e.path());
    }
    // A folder is listed in no fixed order, so the names are sorted before the lists are compared.
    std::sort(found.begin(), found.end());
    return found;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears away the case before; removing a link leaves its target, which is why kept.json is
    // listed by its own name.
    for (const fs::path& f : files()) fs::remove(f);
    c.make();
    const std::vector<fs::path> before = files();
    const LoadedStatistics loaded = loadStatistics((root_ / "s.json").string());
    EXPECT_TRUE(loaded.leftAsItIs);
    EXPECT_TRUE(loaded.stats.players.empty());
    EXPECT_NE(loaded.problem.find("left as it is"), std::string::npos) << loaded.problem;
    EXPECT_EQ(simStatus("--hands 6 --uptime-ms 5000000 --dir d --statistics s.json"), 3);
    // Said once when read, once more where the run ends.
    EXPECT_NE(err_.find("could not be set aside"), std::string::npos) << err_;
    EXPECT_NE(err_.find("the statistics of this run were not kept"), std::string::npos) << err_;
    EXPECT_EQ(readFile(c.holds), damaged);
    // Together with the check on the bytes, this shows that nothing was added, renamed or removed,
    // by the load or by the run.
    EXPECT_EQ(files(), before);
  }
}

TEST_F(StatisticsTest, TheSimulatorSaysSoAndStartsAgain) {
  dataFolder("d", "shipped");
  writeFile(root_ / "s.json", "not json");
  // The helper expects exit status 0, so a damaged file that could be set aside does not make the
  // run fail, unlike one that could not.
  const std::string trace = sim("--hands 6 --uptime-ms 5000000 --dir d --statistics s.json");
  EXPECT_NE(err_.find("damaged"), std::string::npos) << err_;
  EXPECT_EQ(readFile(root_ / "s.json.bad"), "not json");
  Statistics expected;
  addFromTrace(trace, expected);
  EXPECT_EQ(kept(), expected);
}

TEST_F(StatisticsTest, FiguresAtTheirLargestStayThereAndTheFileReadsAgain) {
  dataFolder("d", "shipped");
  // A short run first, to get a file with the very names the simulator will add to.
  sim("--hands 6 --uptime-ms 5000000 --dir d --statistics s.json");
  Statistics full = kept();
  ASSERT_FALSE(full.players.empty());
  constexpr long long kMost = std::numeric_limits<long long>::max();
  for (auto& [name, p] : full.players)
    p = {kMost, kMost, kMost, kMost, kMost, kMost, kMost, kMost, kMost, kMost, kMost};
  ASSERT_TRUE(saveStatistics(full, (root_ / "s.json").string()));
  sim("--hands 12 --uptime-ms 5000000 --dir d --statistics s.json");
  EXPECT_EQ(err_.find("damaged"), std::string::npos) << err_;
  // Nothing wrapped: every figure the hands touched stays at the largest, and the file the
  // simulator wrote is one it reads again.
  EXPECT_EQ(kept(), full);
  EXPECT_TRUE(loadStatistics((root_ / "s.json").string()).problem.empty());
}

TEST_F(StatisticsTest, AHandStoppedMidwayCountsForNothing) {
  dataFolder("d", "shipped");
  sim("--hands 6 --uptime-ms 5000000 --dir d --statistics s.json");
  const Statistics before = kept();
  // The script runs out of fitting answers in the first hand, after a computer seat went bust.
  writeFile(root_ / "script.txt", "bet 3\nbet 3\nno\nno\nbet 3\nbet 3\nbet 3\nbet 3\n");
  EXPECT_EQ(simStatus("--hands 3 --uptime-ms 5000000 --dir d --humans script.txt "
                      "--statistics s.json --trace t.jsonl"),
            2)
      << err_;
  const std::string trace = readFile(root_ / "t.jsonl");
  // These two checks make sure the script still leads where the test needs it: a bust the keeper
  // has seen, in a hand with no showdown.
  ASSERT_NE(trace.find("\"cause\":\"bust\""), std::string::npos) << trace;
  ASSERT_EQ(trace.find("\"ev\":\"showdown\""), std::string::npos) << trace;
  EXPECT_EQ(describe(kept()), describe(before));
}

TEST_F(StatisticsTest, StatisticsThatCannotBeWrittenEndTheSimulatorWithThree) {
  dataFolder("d", "shipped");
  // A folder under the file's name makes the write fail; it must neither be replaced nor set
  // aside.
  fs::create_directory(root_ / "s.json");
  EXPECT_EQ(simStatus("--hands 2 --uptime-ms 5000000 --dir d --statistics s.json"), 3);
  EXPECT_NE(err_.find("cannot write the statistics file s.json"), std::string::npos) << err_;
  EXPECT_TRUE(fs::is_directory(root_ / "s.json"));
  EXPECT_FALSE(fs::exists(root_ / "s.json.bad"));
}

// The keeper on its own, driven by the game's events.
TEST(StatisticsKeeperTest, HandsCountWhenTheyEndAndTheBestBankStartsAtTheFirst) {
  // The order matters: the game uses the platform's services and the keeper the game, so each must
  // outlive the one declared after it.
  platform::Headless os;
  Game game(os.services());
  for (SeatNo s = 1; s <= kSeats; ++s) {
    game.setSeat(s, "seat " + std::to_string(s), 0);
  }
  Statistics stats;
  StatisticsKeeper keeper(game, stats);
  // Gives a copy, and makes an empty entry for a name not there yet, so figures can be asked for
  // before any hand has ended.
  const auto of = [&](SeatNo s) { return stats.players["seat " + std::to_string(s)]; };

  keeper.dealt(0);
  keeper.droppedOut(2, DropCause::Bust);
  EXPECT_EQ(of(2).hands, 0);  // not over yet
  EXPECT_EQ(of(2).busts, 0);
  TableSetUp(game).seat(2).bank = -30;  // a bank that never rose above 0
  TableSetUp(game).seat(3).bank = 40;
  ShowdownResult result;
  // No high winner is given, so seat 3 is credited with both halves too.
  result.lowWinners = {3};
  keeper.showdownPaid(result);
  EXPECT_EQ(of(2).hands, 1);
  EXPECT_EQ(of(2).busts, 1);
  EXPECT_EQ(of(2).bestBank, -30);
  EXPECT_EQ(of(2).chipsLost, 30);
  EXPECT_EQ(of(3).bestBank, 40);
  EXPECT_EQ(of(3).lowWins, 1);
  EXPECT_EQ(of(3).bothHalves, 1);

  // A hand dealt again before its showdown is over; one never ended counts for nothing.
  keeper.dealt(0);
  TableSetUp(game).seat(2).bank = -50;
  keeper.droppedOut(2, DropCause::Fold);
  // This second deal ends the hand before it: the fold and the hand now count, and a bank of -50
  // does not displace the best of -30. The drop that follows belongs to a hand that is never
  // ended.
  keeper.dealt(0);
  EXPECT_EQ(of(2).hands, 2);
  EXPECT_EQ(of(2).folds, 1);
  EXPECT_EQ(of(2).bestBank, -30);
  keeper.droppedOut(2, DropCause::Drop);
  EXPECT_EQ(of(2).drops, 0);
  EXPECT_EQ(of(2).hands, 2);
}

TEST_F(StatisticsTest, AKillDuringAWriteLeavesTheOldFileOrTheNew) {
  // Two large sets of figures written in turn, as fast as they go, by a process killed at a
  // random moment: what is left reads back as one of them, whole.
  Statistics a, b;
  for (int i = 0; i < 4000; ++i) {
    a.players["player " + std::to_string(i)].hands = i;
    b.players["player " + std::to_string(i)].chipsWon = 2 * i + 1;
  }
  const std::string file = (root_ / "s.json").string();
  // Puts a whole file in place first, so even a child killed before finishing a write leaves
  // something to read.
  ASSERT_TRUE(saveStatistics(a, file));
  // The fixed seed gives the same waits on every run, though where in a write the kill falls still
  // varies.
  std::mt19937 random(20261220);
  int sawA = 0, sawB = 0;
  for (int round = 0; round < 25; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot go on into the parent's checks or clean up
      // its folder.
      for (int n = 0;; ++n) saveStatistics(n % 2 == 0 ? b : a, file);
    }
    // Waits from 2000 to 41999 microseconds, about 2 to 42 ms.
    usleep(2000 + static_cast<useconds_t>(random() % 40000));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // The child must be gone before the file is read; the signal check then shows that it was the
    // kill that ended it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    Statistics left;
    ASSERT_TRUE(parseStatistics(readFile(file), left)) << "round " << round;
    if (left == a) {
      ++sawA;
    } else if (left == b) {
      ++sawB;
    } else {
      FAIL() << "round " << round << ": neither the old file nor the new";
    }
  }
  // How the rounds split between the two is left to chance; either outcome is right.
  EXPECT_EQ(sawA + sawB, 25);
}

}  // namespace
}  // namespace zolba
