// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator as its users run it: the real zolba-sim binary in folders of its own, its exit
// codes and messages, its script reader, and what its trace says at each moment.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "game/game.h"
#include "game/table_setup.h"
#include "humans.h"
#include "platform/table_places.h"
#include "watchers/trace_writer.h"

namespace zolba {
namespace {

namespace fs = std::filesystem;

// A flat reading of one trace line: each top-level key with its raw JSON value.
std::map<std::string, std::string> fieldsOf(const std::string& line) {
  std::map<std::string, std::string> out;
  // Starts past the opening brace. At the top of each pass i stands on the opening quote of a key.
  std::size_t i = 1;
  while (i < line.size() && line[i] != '}') {
    // Takes the next quote as the end of the key, so keys must not hold escaped quotes.
    const std::size_t keyEnd = line.find('"', i + 1);
    const std::string key = line.substr(i + 1, keyEnd - i - 1);
    std::size_t j = keyEnd + 2;  // past the colon
    const std::size_t start = j;
    // Counts square brackets only. A comma inside an array such as [3,5] is then not taken for the
    // end of the value, but a nested object would not be followed.
    int depth = 0;
    bool inString = false;
    for (; j < line.size(); ++j) {
      const char c = line[j];
      if (inString) {
        if (c == '\\') {
          // Skips the escaped character, so that \" does not end the text.
          ++j;
        } else if (c == '"') {
          inString = false;
        }
        // Commas, brackets and braces within a text are not structure.
        continue;
      }
      if (c == '"') inString = true;
      if (c == '[') ++depth;
      if (c == ']') --depth;
      if (depth == 0 && (c == ',' || c == '}')) break;
    }
    // Texts keep their quotes, which is why the tests compare with values like "\"bet\"". A key
    // met twice keeps its last value.
    out[key] = line.substr(start, j - start);
    // After a comma this is the next key's quote; after the closing brace it is past the line's
    // end and the loop stops. Blanks between fields are not handled.
    i = j + 1;
  }
  return out;
}

// Blanks out the commas and reads the numbers from the stream: [3,5] gives 3 and 5, [] gives
// nothing. Values are read as doubles and cut towards zero, so fractions are lost. The text must
// have its two brackets.
std::vector<long long> numbers(const std::string& array) {
  std::vector<long long> out;
  std::string inner = array.substr(1, array.size() - 2);
  std::replace(inner.begin(), inner.end(), ',', ' ');
  std::istringstream in(inner);
  double v = 0;
  while (in >> v) out.push_back(static_cast<long long>(v));
  return out;
}

// The result of one run: exit status, both output streams, and the trace as raw text and as parsed
// lines. The status stays -1 when the process did not exit by itself.
struct SimRun {
  int status = -1;
  std::string out, err, trace;
  std::vector<std::map<std::string, std::string>> events;
  // Copies out the events of one kind in trace order. The name is given without quotes, and they
  // are added here to match the raw value. The result may be empty, so check it before using
  // front().
  std::vector<std::map<std::string, std::string>> all(const std::string& ev) const {
    std::vector<std::map<std::string, std::string>> found;
    for (const auto& e : events) {
      if (e.at("ev") == "\"" + ev + "\"") found.push_back(e);
    }
    return found;
  }
};

// Gives each test a temporary folder for the data copies, scripts, captured output and trace. Data
// is copied because a run writes winners.hst beside it.
class SimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zolba-sim-XXXXXX").string();
    // mkdtemp replaces the X's inside the string's own buffer, so the path is taken from it after
    // the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  // A fresh folder holding a copy of the shipped data, less the files named.
  fs::path dataFolder(const std::string& name, const std::set<std::string>& without = {}) {
    const fs::path dir = root_ / name;
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(ZOLBA_DATA_DIR)) {
      const std::string file = entry.path().filename().string();
      if (entry.is_regular_file() && without.count(file) == 0) {
        // Without an overwrite option the copy throws when the file exists, so one test can use a
        // folder name only once.
        fs::copy_file(entry.path(), dir / file);
      }
    }
    return dir;
  }
  void write(const fs::path& path, const std::string& bytes) {
    // Binary mode keeps the \r\n line ends that some scripts test.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  static std::string read(const fs::path& path) {
    // A file that cannot be opened reads as an empty text.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Runs zolba-sim from the test's own folder with these arguments.
  SimRun sim(const std::string& args) {
    const fs::path out = root_ / "stdout.txt", err = root_ / "stderr.txt";
    // The paths are quoted but the arguments are not, so the shell splits them into words. The
    // change of folder lets names such as t.jsonl, s.txt and --dir d be given relative to the
    // test's folder.
    const std::string command = "cd '" + root_.string() + "' && '" + ZOLBA_SIM + "' " + args +
                                " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    SimRun r;
    // The call returns a wait status, from which the exit code has to be extracted.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = read(out);
    r.err = read(err);
    // Only a trace with this name is loaded and parsed. Under another name the file stays on disk
    // for the test to read.
    const fs::path trace = root_ / "t.jsonl";
    if (fs::exists(trace)) {
      r.trace = read(trace);
      std::istringstream lines(r.trace);
      for (std::string line; std::getline(lines, line);) r.events.push_back(fieldsOf(line));
      // Removed so that a later run that writes no trace does not report this one's events.
      fs::remove(trace);
    }
    return r;
  }

  fs::path root_;
};

TEST_F(SimTest, SixHundredHandsMakeAHundredRoundsTheSameEveryTime) {
  // Two separate folders, so that neither run starts from files the other has written. The same
  // uptime gives both the same shuffles.
  dataFolder("a");
  dataFolder("b");
  const SimRun first = sim("--hands 600 --uptime-ms 5000000 --trace t.jsonl --dir a");
  const SimRun second = sim("--hands 600 --uptime-ms 5000000 --trace t.jsonl --dir b");
  EXPECT_EQ(first.status, 0) << first.err;
  // Six hands make a round, so 600 hands make 100.
  EXPECT_EQ(first.all("round").size(), 100u);
  EXPECT_EQ(first.all("deal").size(), 600u);
  EXPECT_EQ(first.all("showdown").size(), 600u);
  EXPECT_FALSE(first.trace.empty());
  EXPECT_EQ(first.trace, second.trace);
  EXPECT_EQ(read(root_ / "a" / "winners.hst"), read(root_ / "b" / "winners.hst"));

  // The banks of every showdown are the banks of the latest bets plus the shares paid, and every
  // round's leader is the first seat with the largest bank of the round's last showdown.
  std::array<long long, 7> banks{};
  banks.fill(250);
  std::vector<long long> lastShowdown;
  int checked = 0;
  for (const auto& e : first.events) {
    const std::string ev = e.at("ev");
    if (ev == "\"bet\"" || ev == "\"humanBet\"") {
      // The event carries the bank after the bet, so the value is taken over rather than reduced
      // by the bet.
      banks[static_cast<std::size_t>(std::stoi(e.at("seat")))] = std::stoll(e.at("bank"));
    } else if (ev == "\"showdown\"") {
      const auto low = numbers(e.at("lowWinners"));
      const auto high = numbers(e.at("highWinners"));
      const auto paid = numbers(e.at("banks"));
      ASSERT_EQ(paid.size(), 6u);
      for (SeatNo s = 1; s <= kSeats; ++s) {
        long long expected = banks[static_cast<std::size_t>(s)];
        if (std::find(low.begin(), low.end(), s) != low.end())
          expected += std::stoll(e.at("lowShare"));
        if (std::find(high.begin(), high.end(), s) != high.end()) {
          expected += std::stoll(e.at("highShare"));
        }
        // The traced array starts at seat 1, while the running banks are indexed by seat number
        // with slot 0 unused.
        ASSERT_EQ(paid[static_cast<std::size_t>(s - 1)], expected) << "seat " << s;
        // Carried into the next hand, where a seat that makes no bet still has to match.
        banks[static_cast<std::size_t>(s)] = expected;
      }
      lastShowdown = paid;
      ++checked;
    } else if (ev == "\"round\"") {
      // max_element returns the first of equal values, which gives a tie to the lower seat. Adding
      // 1 to the offset turns it into a seat number.
      const auto best = std::max_element(lastShowdown.begin(), lastShowdown.end());
      EXPECT_EQ(std::stoi(e.at("leader")), best - lastShowdown.begin() + 1);
      EXPECT_EQ(std::stoll(e.at("bank")), *best);
      // The end of a round puts the banks back to 250, and no event repeats them.
      banks.fill(250);
    }
  }
  EXPECT_EQ(checked, 600);

  // The virtual clock moves only in pauses: a balloon (announcement, computer decision, computer
  // bust) lasts the 1200 ms of the medium speed, a face-up card rests 200 ms on the silent pile.
  long long expected = 5'000'000, deals = 0;
  for (const auto& e : first.events) {
    const std::string ev = e.at("ev");
    if (ev == "\"deal\"") {
      // The clock is compared at deals, where the pauses of the whole hand before have been added.
      // One announcement, three computer bets and two face-up cards make 4 x 1200 + 2 x 200 =
      // 5200, so the next deal would be at 5005200.
      ASSERT_EQ(std::stoll(e.at("clockMs")), expected) << "deal " << deals + 1;
      ++deals;
    } else if (ev == "\"announce\"" || ev == "\"bet\"" || ev == "\"cardDecision\"") {
      expected += 1200;
    } else if (ev == "\"dropOut\"" && e.at("cause") == "\"bust\"" && e.at("seat") != "1" &&
               e.at("seat") != "4") {
      // Seats 1 and 4 are people here, and their busts take no time. Neither does a drop-out for
      // another cause.
      expected += 1200;
    } else if (ev == "\"faceUp\"") {
      expected += 200;
    }
  }
  EXPECT_EQ(deals, 600);
}

// A run that is asked to stop plays out the hand under way and ends as at its last hand: the
// trace whole to its last line, winners.hst whole and on the disk, the summary, and the
// signal's exit status.
// The view trace tells a whole dealing round as the table shows it, and changes nothing of the
// game: the event trace is the same with it and without it.
TEST_F(SimTest, TheViewTraceTellsAWholeRoundAsTheTableShowsIt) {
  const std::string common = " --hands 6 --uptime-ms 5000000 --speed fast --trace t.jsonl";
  const SimRun plain = sim("--dir '" + dataFolder("plain").string() + "'" + common);
  ASSERT_EQ(plain.status, 0) << plain.err;
  const SimRun viewed =
      sim("--dir '" + dataFolder("viewed").string() + "'" + common + " --view-trace v.jsonl");
  ASSERT_EQ(viewed.status, 0) << viewed.err;
  EXPECT_EQ(viewed.trace, plain.trace);
  std::ifstream in(root_ / "v.jsonl");
  int lines = 0, deals = 0, winnerBoxes = 0, rowCards = 0, turnsTold = 0, showdowns = 0;
  std::map<std::string, int> words;
  for (std::string line; std::getline(in, line); ++lines) {
    const auto j = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << line;
    ASSERT_TRUE(j.contains("w")) << line;
    const std::string w = j["w"];
    ++words[w];
    if (w == "cardsReset") ++deals;
    if (w == "card" && j.contains("seat") && j.contains("x")) {
      // Where the layout puts that place of that seat's row, at the simulator's table size.
      const platform::Place p = platform::cardPlace(j["seat"], j["place"], {1024, 728});
      EXPECT_EQ(j["x"], p.x) << line;
      EXPECT_EQ(j["y"], p.y) << line;
      ++rowCards;
      if (j["op"] == "turn") {
        EXPECT_EQ(j["place"], 0) << "only hole cards are turned: " << line;
        EXPECT_TRUE(j["faceUp"].get<bool>()) << line;
      }
    }
    if (w == "status" && j["id"] == "isBetting") {
      EXPECT_EQ(j["text"], j["args"][0].get<std::string>() + " is betting");
      ++turnsTold;
    }
    if (w == "box" && j["id"] == "winners") {
      EXPECT_EQ(j["caption"], "Game Over - Here are the Winners");
      EXPECT_EQ(j["args"].size(), 4u);
      ++winnerBoxes;
    }
    if (w == "panel" && j["panel"] == "pointsCaption" && j["id"] == "totalPoints") ++showdowns;
  }
  EXPECT_GT(lines, 1000);
  EXPECT_EQ(deals, 6);
  EXPECT_EQ(winnerBoxes, 6);
  EXPECT_EQ(showdowns, 6);
  EXPECT_GT(rowCards, 6 * 12);
  EXPECT_GT(turnsTold, 0);
  for (const char* w : {"words", "wordsGone", "name", "text", "panel", "sound", "pileBack"})
    EXPECT_GT(words[w], 0) << w;
}

// A run that is asked to stop plays out the hand under way and ends as at its last hand: the
// trace whole to its last line, winners.hst whole and on the disk, the summary, and the
// signal's exit status.
TEST_F(SimTest, AStoppedRunEndsWithEverythingWritten) {
  dataFolder("s");
  const fs::path err = root_ / "stderr.txt";
  // timeout sends the signal after one second and passes on the program's own exit status. The
  // number of hands is far more than a second allows, so the run has to end by the signal.
  const std::string command = "cd '" + root_.string() +
                              "' && timeout --preserve-status -s TERM 1 '" + ZOLBA_SIM +
                              "' --hands 100000000 --uptime-ms 5000000 --dir s" +
                              " --trace t.jsonl 2>'" + err.string() + "'";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  // 128 + 15, that is 143.
  EXPECT_EQ(WEXITSTATUS(raw), 128 + SIGTERM);
  const std::string said = read(err);
  const std::string trace = read(root_ / "t.jsonl");
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back(), '\n');
  std::size_t deals = 0, showdowns = 0, rounds = 0;
  std::string last;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    // rfind with position 0 tests only the start of the line, and the comparison adds 1 or 0. The
    // closing quote after the name keeps longer event names out.
    deals += line.rfind("{\"ev\":\"deal\"", 0) == 0;
    showdowns += line.rfind("{\"ev\":\"showdown\"", 0) == 0;
    rounds += line.rfind("{\"ev\":\"round\"", 0) == 0;
    last = line;
  }
  EXPECT_EQ(last.back(), '}');
  EXPECT_GT(deals, 0u);
  // A deal without its showdown would mean that the signal broke off a hand.
  EXPECT_EQ(showdowns, deals);  // the last hand was played out
  EXPECT_NE(said.find("hands played: " + std::to_string(deals) + ","), std::string::npos) << said;
  EXPECT_NE(said.find("zolba-sim: stopped by signal 15 after " + std::to_string(deals) + " hands"),
            std::string::npos)
      << said;
  EXPECT_EQ(said.find("could not"), std::string::npos) << said;
  // The history holds the leaders of the last rounds, whole lines only.
  const std::string history = read(root_ / "s" / "winners.hst");
  // A slow machine may not complete a round within the second, and then there is no history to
  // look at.
  if (rounds > 0) {
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back(), '\n');
  }
  // The history keeps at most 20 lines: 3 rounds leave 3 lines, 500 rounds leave 20.
  EXPECT_EQ(static_cast<std::size_t>(std::count(history.begin(), history.end(), '\n')),
            std::min<std::size_t>(rounds, 20));
}

// Trace numbers and texts are written by hand now; they read as printf and the escaping wrote
// them, byte for byte.
TEST(TraceJson, PointsAndTextsAsTheyWereWritten) {
  // Picked for the places where formats differ: the sign of zero, a fraction without an end,
  // exponents in both directions, the smallest and largest floats. 16777217 has no exact float and
  // is stored as 16777216.
  std::vector<float> values = {0.0f,
                               -0.0f,
                               0.5f,
                               7.0f,
                               27.5f,
                               1.0f / 3.0f,
                               1e-7f,
                               1e9f,
                               -3.25f,
                               123456789.0f,
                               1e30f,
                               16777217.0f,
                               std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::max()};
  std::uint32_t bits = 12345u;
  for (int i = 0; i < 20000; ++i) {
    // A fixed start and unsigned wrap-around give the same 20000 bit patterns in each run, so a
    // failure can be repeated.
    bits = bits * 1664525u + 1013904223u;
    float f = 0.0f;
    // Uses the bits as a float, which also reaches infinities, NaNs and very small numbers that
    // ordinary arithmetic would seldom give.
    std::memcpy(&f, &bits, sizeof f);
    values.push_back(f);
    // Quarter steps from 0 to 1499.75, closer to the size of real points.
    values.push_back(static_cast<float>(bits % 6000u) / 4.0f);
  }
  for (const float v : values) {
    if (!std::isfinite(v)) {
      // JSON has no form for infinity or NaN, so null takes their place.
      EXPECT_EQ(jsonPoints(v), "null");
      continue;
    }
    char expected[40];
    // Nine significant digits are enough to restore a float exactly: a third is written as
    // 0.333333343.
    std::snprintf(expected, sizeof expected, "%.9g", static_cast<double>(v));
    ASSERT_EQ(jsonPoints(v), expected) << v;
  }
  EXPECT_EQ(jsonPoints(std::numeric_limits<float>::infinity()), "null");
  EXPECT_EQ(jsonPoints(std::nanf("")), "null");
  const struct {
    std::string text, json;
  } cases[] = {
      {"", "\"\""},
      {"Hit me", "\"Hit me\""},
      {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
      {std::string("a\0b\x01\n\x1f", 6), "\"a\\u0000b\\u0001\\u000a\\u001f\""},
      {"Ren\xc3\xa9"
       "e \xe2\x82\xac \xf0\x9f\x82\xa1",
       "\"Ren\xc3\xa9"
       "e \xe2\x82\xac \xf0\x9f\x82\xa1\""},
      {"\xe9t\xe9", "\"\\ufffdt\\ufffd\""},           // Windows-1252 bytes
      {"\xc0\xaf", "\"\\ufffd\\ufffd\""},             // an overlong form
      {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // a surrogate
      {"cut \xe2\x82", "\"cut \\ufffd\\ufffd\""},     // a character cut short
      {"\x7f", "\"\x7f\""},
  };
  for (const auto& c : cases) EXPECT_EQ(jsonString(c.text), c.json) << c.text;
}

TEST_F(SimTest, SpeedOption) {
  dataFolder("d");
  const struct {
    const char* speed;
    const char* pauseMs;
  } cases[] = {{"fast", "500"}, {"medium", "1200"}, {"slow", "2400"}};
  for (const auto& c : cases) {
    const SimRun r =
        sim(std::string("--hands 1 --uptime-ms 0 --trace t.jsonl --dir d --speed ") + c.speed);
    ASSERT_EQ(r.status, 0) << r.err;
    // Numbers have no quotes in the trace, so the raw value compares directly with the digits.
    EXPECT_EQ(r.all("start").front().at("pauseMs"), c.pauseMs) << c.speed;
    // The start event is written before any pause has moved the clock from the given 0.
    EXPECT_EQ(r.all("start").front().at("clockMs"), "0");
  }
}

TEST_F(SimTest, MissingSettingsFileStopsBeforeTheFirstDeal) {
  dataFolder("d", {"zolba.cfg"});
  const SimRun r = sim("--hands 3 --uptime-ms 5000000 --trace t.jsonl --dir d");
  // Status 1 stands for a run that failed on its data; a bad command line or script gives 2.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Error Opening ZOLBA.CFG"), std::string::npos) << r.err;
  // The start event is already in the trace when the settings fail, so the stop lies between it
  // and the first deal.
  EXPECT_EQ(r.all("start").size(), 1u);
  EXPECT_TRUE(r.all("deal").empty());
}

// As in the game, a strategy file that cannot be read is said and the hands are played without
// it; the run then ends with 1, since it did not play the game it was given.
TEST_F(SimTest, AStrategyFileThatCannotBeReadIsSaidPlayedWithoutAndEndsWithOne) {
  const struct {
    const char* file;
    const char* said;
    int (*make)(const char*);  // what stands in the file's place; nothing when null
  } cases[] = {
      {"cards.txt", "Error Opening CARDS.TXT", nullptr},
      {"points.txt", "Error Opening POINTS.TXT", [](const char* p) { return mkfifo(p, 0666); }},
      {"bets.txt", "Error Opening BETS.TXT", [](const char* p) { return mkdir(p, 0777); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path dir = dataFolder(c.file, {c.file});
    if (c.make != nullptr) {
      ASSERT_EQ(c.make((dir / c.file).c_str()), 0);
    }
    const SimRun r =
        sim("--hands 6 --uptime-ms 5000000 --trace t.jsonl --dir " + std::string(c.file));
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    EXPECT_EQ(r.all("showdown").size(), 6u);
    if (std::string(c.file) == "cards.txt") {
      // No card phrases were loaded: every card decision shows an empty balloon.
      const auto decisions = r.all("cardDecision");
      ASSERT_FALSE(decisions.empty());
      for (const auto& e : decisions) EXPECT_EQ(e.at("talkText"), "\"\"");
    }
  }
}

TEST_F(SimTest, BadCommandLines) {
  dataFolder("d");
  const char* const cases[] = {"--bogus",
                               "--hands x",
                               "--hands -1",
                               "--speed turbo",
                               "--hands",
                               "--dir d --trace",
                               "--uptime-ms 4294967296",
                               "--uptime-ms 12ms",
                               "--humans missing-script.txt --dir d",
                               "--computer-seats 2",
                               "--computer-seats 1,4,6",
                               "--computer-seats",
                               "--strength clever",
                               "--strength 7=expert",
                               "--strength 2=",
                               "--strength 2=expert,",
                               "--strength 2:strong",
                               "--remote-seat 4 --listen 127.0.0.1:0 --strength 4=strong",
                               "extra"};
  for (const char* args : cases) {
    const SimRun r = sim(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find("usage"), std::string::npos) << args << ": " << r.err;
  }
  const SimRun top = sim("--uptime-ms 4294967295 --hands 1 --dir d");
  EXPECT_EQ(top.status, 0) << top.err;
  // Asked for its version, it says it on standard output and plays nothing.
  const SimRun version = sim("--version --trace t.jsonl");
  EXPECT_EQ(version.status, 0) << version.err;
  EXPECT_EQ(version.out, "zolba-sim " ZOLBA_VERSION "\n");
  EXPECT_TRUE(version.events.empty());
}

// Seats 1 and 4 given to the computer: ten thousand hands in which every seat decides by the
// stand-limit rules, so the trace holds the computer's events for seats 1 and 4 and no person's.
TEST_F(SimTest, ComputerSeatsPlayAllTheirTurnsByTheRules) {
  dataFolder("d");
  // A name other than t.jsonl keeps sim from parsing ten thousand hands into maps. The file is
  // read line by line below instead.
  const fs::path trace = root_ / "big.jsonl";
  const SimRun r = sim("--hands 10000 --dir d --uptime-ms 5000000 --computer-seats 1,4 --trace " +
                       trace.string());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("hands played: 10000"), std::string::npos) << r.err;
  std::ifstream in(trace);
  std::map<std::string, long> counts;
  for (std::string line; std::getline(in, line);) {
    // The open prefix covers humanBet, humanCard and humanFold together.
    if (line.rfind("{\"ev\":\"human", 0) == 0) ++counts["human"];
    for (const char* ev : {"bet", "cardDecision"}) {
      for (const char* seat : {"1", "4"}) {
        // Relies on the seat being the first field after the event name. The comma closes the seat
        // number.
        const std::string head = std::string("{\"ev\":\"") + ev + "\",\"seat\":" + seat + ",";
        if (line.rfind(head, 0) != 0) continue;
        ++counts[std::string(ev) + seat];
        ASSERT_NE(line.find("\"standLimit\":"), std::string::npos) << line;
        ASSERT_NE(line.find("\"talkText\":"), std::string::npos) << line;
      }
    }
  }
  // Indexing a key that was never counted creates it with 0, which is the value wanted here.
  EXPECT_EQ(counts["human"], 0);
  for (const char* key : {"bet1", "bet4", "cardDecision1", "cardDecision4"})
    EXPECT_GT(counts[key], 1000) << key;
  // One seat only: the other is still the script's or the steady person's.
  const SimRun one = sim("--hands 6 --dir d --computer-seats 4 --trace t.jsonl");
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_FALSE(one.all("humanBet").empty());
  for (const auto& e : one.all("humanBet")) EXPECT_EQ(e.at("seat"), "1");
}

// Every strength plays the computer seats, all at once or a seat at a time; the same seed gives
// the same trace, and only an expert's lines carry what it played out: the answers, the deals
// and the means it compared, one mean and one error for each answer, the first (its table's
// own) at 0.
TEST_F(SimTest, EveryStrengthPlaysAndAnExpertSaysWhatItPlayedOut) {
  dataFolder("d");
  const auto lines = [](const SimRun& r, const char* ev, const char* key) {
    std::map<std::string, int> bySeat;  // seat: the lines of that event that hold the key
    for (const auto& e : r.all(ev)) bySeat[e.at("seat")] += e.count(key) > 0 ? 1 : 0;
    return bySeat;
  };
  const std::string base = "--hands 12 --dir d --uptime-ms 5000000 --trace t.jsonl ";
  const SimRun standard = sim(base);
  ASSERT_EQ(standard.status, 0) << standard.err;
  const SimRun named = sim(base + "--strength standard");
  EXPECT_EQ(named.trace, standard.trace);
  const SimRun strong = sim(base + "--strength strong");
  ASSERT_EQ(strong.status, 0) << strong.err;
  EXPECT_NE(strong.trace, standard.trace);
  EXPECT_EQ(strong.trace.find("lookedAhead"), std::string::npos);

  const SimRun expert = sim(base + "--strength expert --computer-seats 1,4");
  ASSERT_EQ(expert.status, 0) << expert.err;
  EXPECT_EQ(sim(base + "--strength expert --computer-seats 1,4").trace, expert.trace);
  int sampled = 0;
  for (const char* ev : {"bet", "cardDecision"}) {
    for (const auto& e : expert.all(ev)) {
      ASSERT_EQ(e.count("lookedAhead"), 1u);
      if (e.at("lookedAhead") != "1") continue;
      ++sampled;
      const std::size_t answers = numbers(e.at("means")).size();
      EXPECT_GE(answers, 2u);
      EXPECT_EQ(std::count(e.at("playedOut").begin(), e.at("playedOut").end(), ',') + 1,
                static_cast<long>(answers));
      EXPECT_EQ(numbers(e.at("errors")).size(), answers);
      EXPECT_EQ(e.at("means").substr(0, 8), "[0.0000,");
      EXPECT_GE(std::stoi(e.at("deals")), 16);
      EXPECT_EQ(e.at("readBets"), "1");
      // The answer given is one of those played out.
      EXPECT_NE(e.at("playedOut").find(e.at("chosen")), std::string::npos);
    }
  }
  EXPECT_GT(sampled, 12);

  // One expert at seat 3 and a strong seat 1 among standard players.
  const SimRun mixed = sim(base + "--strength 3=expert,1=strong");
  ASSERT_EQ(mixed.status, 0) << mixed.err;
  for (const char* ev : {"bet", "cardDecision"}) {
    for (const auto& [seat, withKey] : lines(mixed, ev, "lookedAhead")) {
      if (seat == "3") {
        EXPECT_GT(withKey, 0) << ev;
      } else {
        EXPECT_EQ(withKey, 0) << ev << " seat " << seat;
      }
    }
  }
  EXPECT_TRUE(mixed.all("humanBet").size() > 0);
  for (const auto& e : mixed.all("humanBet")) EXPECT_EQ(e.at("seat"), "4");
  EXPECT_EQ(sim(base + "--strength 3=expert,1=strong").trace, mixed.trace);
  // The seats' own strength before or after the others' gives the same game.
  EXPECT_EQ(sim(base + "--strength 3=expert --strength strong").trace,
            sim(base + "--strength strong --strength 3=expert").trace);
  // A strength whose table is missing ends the run before the first deal.
  dataFolder("without", {"points-strong.txt"});
  const SimRun missing =
      sim("--hands 2 --dir without --uptime-ms 5000000 --strength 2=strong --trace t.jsonl");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("points-strong.txt"), std::string::npos) << missing.err;
}

TEST_F(SimTest, ScriptLines) {
  const auto answers = sim::parseScript(
      "# the humans\r\n\r\nbet  7\nbet\nbet 3\r\n   \nfold\nyes\r\nno\n#bet 9\nbet a b ", "s.txt");
  ASSERT_EQ(answers.size(), 7u);
  const struct {
    sim::ScriptAnswer::Kind kind;
    const char* text;
    int line;
  } expected[] = {{sim::ScriptAnswer::Bet, " 7", 3},   {sim::ScriptAnswer::Bet, "", 4},
                  {sim::ScriptAnswer::Bet, "3", 5},    {sim::ScriptAnswer::Fold, "", 7},
                  {sim::ScriptAnswer::Yes, "", 8},     {sim::ScriptAnswer::No, "", 9},
                  {sim::ScriptAnswer::Bet, "a b ", 11}};
  for (std::size_t k = 0; k < answers.size(); ++k) {
    EXPECT_EQ(answers[k].kind, expected[k].kind) << k;
    EXPECT_EQ(answers[k].text, expected[k].text) << k;
    EXPECT_EQ(answers[k].line, expected[k].line) << k;
  }
  // The third line is the bad one in each script: an unknown word, capitals, a leading space, a
  // longer word, and text after fold.
  for (const char* bad : {"yes\nno\nmaybe\n", "yes\nno\nYES\n", "yes\nno\n bet 2\n",
                          "yes\nno\nbets 2\n", "yes\nno\nfold 1\n"}) {
    try {
      sim::parseScript(bad, "s.txt");
      // Reached only when the parser did not throw.
      ADD_FAILURE() << "accepted: " << bad;
    } catch (const sim::ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("s.txt:3:"), std::string::npos) << e.what();
    }
  }
}

TEST_F(SimTest, ScriptsDriveTheHumans) {
  dataFolder("d");
  // The first human dialog of a run is seat 4's bet (dealer 1: seats 2, 3, 4 act first).
  const struct {
    const char* script;
    const char* firstEntry;  // the first humanBet's entry, or nullptr when the run fails
    int status;
    const char* message;
  } cases[] = {
      {"bet  7\n", "\" 7\"", 0, nullptr},
      {"bet\n", "\"\"", 0, nullptr},
      {"# comment\r\n\r\nbet 2\r\n", "\"2\"", 0, nullptr},
      {"bet 1\nperhaps\n", nullptr, 2, "s.txt:2:"},
      {"\n\nyes\n", nullptr, 2, "s.txt:3:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    write(root_ / "s.txt", c.script);
    // One answer cannot cover two hands, so the rows with status 0 also show that a run goes on
    // after its script is used up.
    const SimRun r = sim("--hands 2 --uptime-ms 5000000 --trace t.jsonl --dir d --humans s.txt");
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.message != nullptr) {
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    if (c.firstEntry != nullptr) {
      const auto bets = r.all("humanBet");
      ASSERT_FALSE(bets.empty());
      EXPECT_EQ(bets.front().at("entry"), c.firstEntry);
      EXPECT_EQ(bets.front().at("seat"), "4");
    }
  }
  // A fold: the humanFold comes right before the seat's dropOut.
  write(root_ / "s.txt", "fold\n");
  const SimRun r = sim("--hands 1 --uptime-ms 5000000 --trace t.jsonl --dir d --humans s.txt");
  EXPECT_EQ(r.status, 0) << r.err;
  bool seen = false;
  // Stops one short of the end, as the body looks at the next event.
  for (std::size_t k = 0; k + 1 < r.events.size(); ++k) {
    if (r.events[k].at("ev") != "\"humanFold\"") continue;
    seen = true;
    EXPECT_EQ(r.events[k].at("seat"), "4");
    EXPECT_EQ(r.events[k + 1].at("ev"), "\"dropOut\"");
    EXPECT_EQ(r.events[k + 1].at("seat"), "4");
    EXPECT_EQ(r.events[k + 1].at("cause"), "\"fold\"");
  }
  // Without this a trace with no fold at all would pass.
  EXPECT_TRUE(seen);
}

TEST_F(SimTest, TraceCarriesTheValuesOfEachMoment) {
  dataFolder("d");
  // Both humans bet 3, the highest level a computer seat opens, so neither is asked again in the
  // first betting cycle; then seat 4 declines a card and seat 1 takes one.
  write(root_ / "s.txt", "bet 3\nbet 3\nno\nyes\n");
  const SimRun r = sim("--hands 12 --uptime-ms 5000000 --trace t.jsonl --dir d --humans s.txt");
  ASSERT_EQ(r.status, 0) << r.err;

  const std::map<std::string, std::vector<std::string>> keys = {
      {"start", {"clockMs", "pauseMs", "cardBack", "names"}},
      {"deal", {"hand", "dealer", "clockMs", "deck"}},
      {"faceUp", {"seat", "card", "visiblePoints", "totalPoints", "target", "aceHigh", "bust"}},
      {"dropOut", {"seat", "cause"}},
      {"bet",
       {"seat", "outcome", "bet", "currentBet", "bank", "pot", "standLimit", "aggression",
        "talkText"}},
      {"cardDecision", {"seat", "outcome", "passCount", "standLimit", "talkText"}},
      {"humanBet", {"seat", "entry", "accepted", "bet", "currentBet", "bank", "pot"}},
      {"humanCard", {"seat", "answer", "passCount"}},
      {"announce", {"text"}},
      {"showdown", {"totalPoints", "lowWinners", "highWinners", "lowShare", "highShare", "banks"}},
      {"round", {"leader", "bank"}},
  };
  for (const auto& [ev, names] : keys) {
    const auto found = r.all(ev);
    ASSERT_FALSE(found.empty()) << ev;
    for (const auto& e : found) {
      for (const auto& k : names) ASSERT_EQ(e.count(k), 1u) << ev << " lacks " << k;
    }
  }

  const auto start = r.all("start").front();
  EXPECT_EQ(start.at("clockMs"), "5000000");
  EXPECT_EQ(start.at("pauseMs"), "1200");
  EXPECT_EQ(start.at("cardBack"), "2");
  EXPECT_EQ(start.at("names"),
            "[\"Player Bottom\",\"Aunt Hetty\",\"Lucky Lou\",\"Player Top\",\"Captain "
            "Biscuit\",\"Madame Zora\"]");

  // The first deal is seeded from the start-up clock: its deck is the shuffle of second 5000.
  const auto deal = r.all("deal").front();
  EXPECT_EQ(deal.at("hand"), "1");
  EXPECT_EQ(deal.at("dealer"), "1");
  EXPECT_EQ(deal.at("clockMs"), "5000000");
  {
    platform::Headless os;
    os.now = 5'000'000;
    Game game(os.services());
    TableSetUp(game).shuffleDeck();
    const auto deck = numbers(deal.at("deck"));
    ASSERT_EQ(deck.size(), 52u);
    for (std::size_t p = 0; p < 52; ++p) EXPECT_EQ(deck[p], game.table().deck[p]) << p;
  }
  const auto hands = r.all("deal");
  for (std::size_t h = 0; h < hands.size(); ++h) {
    EXPECT_EQ(hands[h].at("hand"), std::to_string(h + 1));
    EXPECT_EQ(hands[h].at("dealer"), std::to_string(h % 6 + 1));
  }

  const auto firstBet = r.all("bet").front();
  EXPECT_EQ(firstBet.at("seat"), "2");
  EXPECT_EQ(firstBet.at("outcome"), "\"firstOpening\"");
  EXPECT_EQ(firstBet.at("talkText"), "\"Lets start with one\"");
  EXPECT_EQ(firstBet.at("bet"), "1");
  EXPECT_EQ(firstBet.at("currentBet"), "1");
  EXPECT_EQ(firstBet.at("bank"), "249");
  EXPECT_EQ(firstBet.at("pot"), "1");

  const auto firstHuman = r.all("humanBet").front();
  EXPECT_EQ(firstHuman.at("seat"), "4");
  EXPECT_EQ(firstHuman.at("entry"), "\"3\"");
  EXPECT_EQ(firstHuman.at("accepted"), "1");
  EXPECT_EQ(firstHuman.at("bet"), "3");
  EXPECT_EQ(firstHuman.at("currentBet"), "3");
  EXPECT_EQ(firstHuman.at("bank"), "247");

  const auto firstCard = r.all("humanCard").front();
  EXPECT_EQ(firstCard.at("answer"), "\"no\"");
  EXPECT_EQ(firstCard.at("passCount"), "1");

  // Every bust: its faceUp comes right before its dropOut, which names the bust phrase.
  int busts = 0;
  for (std::size_t k = 0; k < r.events.size(); ++k) {
    const auto& e = r.events[k];
    if (e.at("ev") == "\"dropOut\"" && e.at("cause") == "\"bust\"") {
      ++busts;
      ASSERT_GT(k, 0u);
      EXPECT_EQ(r.events[k - 1].at("ev"), "\"faceUp\"");
      EXPECT_EQ(r.events[k - 1].at("seat"), e.at("seat"));
      EXPECT_EQ(r.events[k - 1].at("bust"), "1");
      EXPECT_EQ(e.count("talkText"), 1u);
    }
    if (e.at("ev") == "\"faceUp\"" && e.at("bust") == "1") {
      ASSERT_LT(k + 1, r.events.size());
      EXPECT_EQ(r.events[k + 1].at("cause"), "\"bust\"");
    }
    if (e.at("ev") == "\"cardDecision\"") {
      EXPECT_EQ(e.at("passCount") == "0", e.at("outcome") == "\"take\"");
      // A take's card follows its decision.
      if (e.at("outcome") == "\"take\"") {
        ASSERT_LT(k + 1, r.events.size());
        EXPECT_EQ(r.events[k + 1].at("ev"), "\"faceUp\"");
        EXPECT_EQ(r.events[k + 1].at("seat"), e.at("seat"));
      }
    }
    if (e.at("ev") == "\"announce\"") {
      EXPECT_TRUE(e.at("text") == "\"Starting Card Cycle now...\"" ||
                  e.at("text") == "\"Starting Betting Cycle now...\"")
          << e.at("text");
    }
  }
  EXPECT_GT(busts, 0);

  // The summary goes to standard error.
  EXPECT_NE(r.err.find("hands played: 12, dealing rounds: 2"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Madame Zora"), std::string::npos);
  EXPECT_NE(r.err.find("hands per second"), std::string::npos);
  EXPECT_TRUE(r.out.empty());
}

TEST_F(SimTest, SteadyPolicy) {
  // No game is needed, as the policy reads the seat's points from the table it is given. It holds
  // on to that table, so the changes made in the loop below are seen.
  TableState table;
  sim::Humans steady;
  steady.lookAt(&table);
  BetQuestion bet;
  bet.seat = 1;
  // With no bet on the table the steady person opens with 1; otherwise the current bet is matched.
  bet.currentBet = 0;
  EXPECT_EQ(steady.answerBet(bet).entry, "1");
  bet.currentBet = 3;
  EXPECT_EQ(steady.answerBet(bet).entry, "3");
  EXPECT_EQ(steady.answerBet(bet).kind, BetAnswer::Kind::Entry);
  // The limit lies at 4 points short of the target: 7 - 2.5 = 4.5 takes a card, 7 - 3 = 4 does
  // not. The same holds for 27, with 22.5 and 23.
  const struct {
    Points total;
    int target;
    bool take;
  } cases[] = {{2.5f, 7, true}, {3.0f, 7, false}, {22.5f, 27, true}, {23.0f, 27, false}};
  CardQuestion card;
  card.seat = 1;
  for (const auto& c : cases) {
    table.seats[1].totalPoints = c.total;
    table.seats[1].target = c.target;
    EXPECT_EQ(steady.answerCard(card).take, c.take) << c.total;
  }
  // A script answer given to the wrong dialog stops the run, naming the line.
  sim::Humans scripted(sim::parseScript("yes\nbet 2\n", "h.txt"), "h.txt");
  EXPECT_THROW(scripted.answerBet(bet), sim::ScriptError);
  // The first refusal used up the yes. Had it stayed next in line, it would have been a valid
  // answer to this card question; what comes up is the bet.
  EXPECT_THROW(scripted.answerCard(card), sim::ScriptError);
}

}  // namespace
}  // namespace zolba
