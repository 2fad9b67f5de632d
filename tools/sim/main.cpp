// SPDX-License-Identifier: GPL-3.0-or-later
// zolba-sim: plays whole hands of the game with the real engine and no window.
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "files/history.h"
#include "files/statistics.h"
#include "files/strategy.h"
#include "game/expert.h"
#include "game/game.h"
#include "humans.h"
#include "platform/headless.h"
#include "platform/unseen.h"
#include "remote.h"
#include "system/file_access.h"
#include "system/game_lock.h"
#include "trace.h"
#include "watchers/event_fan_out.h"
#include "watchers/statistics_keeper.h"
#include "watchers/view_trace.h"

namespace {

using namespace zolba;

constexpr const char* kUsage =
    "usage: zolba-sim [--hands N] [--dir DIR] [--uptime-ms T] [--speed fast|medium|slow]\n"
    "                 [--humans steady|FILE] [--computer-seats 1,4|1|4] [--trace FILE|-]\n"
    "                 [--statistics FILE] [--strength standard|strong|expert]\n"
    "                 [--strength SEAT=STRENGTH[,SEAT=STRENGTH...]] [--view-trace FILE|-]\n"
    "       zolba-sim --remote-seat 4 --listen ADDRESS:PORT [--code CODE] [options above]\n"
    "                 [--stall-ms T] [--join-wait-ms T] [--rejoin-wait-ms T] [--capture FILE]\n"
    "       zolba-sim --join ADDRESS:PORT --code CODE [--humans steady|FILE]\n"
    "                 [--leave-after N] [--stall-after N --stall-for-ms T]\n"
    "       zolba-sim --help | --version\n"
    "exit status: 0 all hands played; 1 zolba.cfg could not be read, or another game plays in\n"
    "the folder (its ostrel-zolba.lock) or it cannot be locked (no hand is played then), or\n"
    "bets.txt, cards.txt or points.txt could not be read (the hands are played as the game\n"
    "plays them then); 2 a bad command line or script; 3 the trace, the view trace, winners.hst\n"
    "or the statistics file could not be written whole; 4 a joiner refused, or its host lost or\n"
    "broken; 128+N stopped by signal N (1 to 3 take precedence)\n";

struct Options {
  long hands = 6;
  std::string dir;
  std::optional<std::uint32_t> uptimeMs;
  platform::Command speedCommand = platform::Command::Medium;
  std::string humans = "steady";
  std::string trace;
  std::string viewTrace;  // the table's words as JSON Lines (docs/view-trace.md)
  std::array<bool, kSeats + 1> byComputer{};  // seats 1 and 4 given to the computer
  std::string statistics;                     // the players' statistics file kept across runs
  sim::RemoteOptions remote;                  // seat 4 played from another process
  bool remoteSeat = false;
  Strength strength = Strength::Standard;                          // of the computer seats
  std::array<std::optional<Strength>, kSeats + 1> seatStrength{};  // a seat of its own
};

[[noreturn]] void usage(const std::string& problem) {
  std::fprintf(stderr, "zolba-sim: %s\n%s", problem.c_str(), kUsage);
  std::exit(2);
}

// A whole decimal number from min to max, or nothing.
std::optional<unsigned long long> wholeNumber(const std::string& text, unsigned long long max) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  unsigned long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > max) return std::nullopt;
  }
  return value;
}

std::optional<Strength> strengthNamed(const std::string& name) {
  if (name == "standard") return Strength::Standard;
  if (name == "strong") return Strength::Strong;
  if (name == "expert") return Strength::Expert;
  return std::nullopt;
}

// "strong", or "2=expert,5=strong".
void parseStrength(const std::string& value, Options& o) {
  if (const auto all = strengthNamed(value)) {
    o.strength = *all;
    return;
  }
  std::size_t from = 0;
  while (from <= value.size()) {
    const std::size_t comma = std::min(value.find(',', from), value.size());
    const std::string item = value.substr(from, comma - from);
    const auto strength =
        item.size() > 2 && item[1] == '=' ? strengthNamed(item.substr(2)) : std::nullopt;
    if (!strength || item[0] < '1' || item[0] > '0' + kSeats) {
      usage(
          "--strength takes standard, strong or expert, or SEAT=STRENGTH items (seats 1 to "
          "6): " +
          value);
    }
    o.seatStrength[seatIndex(item[0] - '0')] = strength;
    from = comma + 1;
  }
}

Options parseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    std::string value;
    bool hasValue = false;
    if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
      hasValue = true;
    }
    if (name == "--help" || name == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    if (name == "--version") {
      std::printf("zolba-sim %s\n", ZOLBA_VERSION);
      std::exit(0);
    }
    const bool known = name == "--hands" || name == "--dir" || name == "--uptime-ms" ||
                       name == "--speed" || name == "--humans" || name == "--trace" ||
                       name == "--view-trace" || name == "--computer-seats" ||
                       name == "--statistics" || name == "--strength" || sim::isRemoteOption(name);
    if (!known) usage("unknown option: " + name);
    if (!hasValue) {
      if (i + 1 >= argc) usage(name + " needs a value");
      value = argv[++i];
    }
    if (std::string problem; sim::remoteOption(name, value, o.remote, problem)) {
      if (!problem.empty()) usage(problem);
      o.remoteSeat = o.remoteSeat || name == "--remote-seat";
    } else if (name == "--hands") {
      const auto n = wholeNumber(value, 100000000ULL);
      if (!n) usage("--hands takes a whole number: " + value);
      o.hands = static_cast<long>(*n);
    } else if (name == "--dir") {
      if (value.empty()) usage("--dir needs a folder");
      o.dir = value;
    } else if (name == "--uptime-ms") {
      const auto t = wholeNumber(value, 0xFFFFFFFFULL);
      if (!t) usage("--uptime-ms takes a whole number from 0 to 4294967295: " + value);
      o.uptimeMs = static_cast<std::uint32_t>(*t);
    } else if (name == "--speed") {
      if (value == "fast") {
        o.speedCommand = platform::Command::Fast;
      } else if (value == "medium") {
        o.speedCommand = platform::Command::Medium;
      } else if (value == "slow") {
        o.speedCommand = platform::Command::Slow;
      } else {
        usage("--speed is fast, medium or slow: " + value);
      }
    } else if (name == "--computer-seats") {
      if (value == "1" || value == "4" || value == "1,4" || value == "4,1") {
        for (const char c : value) {
          if (c != ',') o.byComputer[seatIndex(c - '0')] = true;
        }
      } else {
        usage("--computer-seats takes 1, 4 or 1,4: " + value);
      }
    } else if (name == "--humans") {
      if (value.empty()) usage("--humans needs steady or a script file");
      o.humans = value;
    } else if (name == "--strength") {
      parseStrength(value, o);
    } else if (name == "--statistics") {
      if (value.empty()) usage("--statistics needs a file");
      o.statistics = value;
    } else if (name == "--view-trace") {
      if (value.empty()) usage("--view-trace needs a file or -");
      o.viewTrace = value;
    } else {
      if (value.empty()) usage("--trace needs a file or -");
      o.trace = value;
    }
  }
  if (o.remoteSeat != !o.remote.listen.empty()) usage("--remote-seat 4 and --listen go together");
  if (o.remoteSeat && (o.byComputer[seatIndex(4)] || o.seatStrength[seatIndex(4)]))
    usage("seat 4 is either remote or the computer's");
  if (!o.remote.join.empty() && o.remoteSeat) usage("--join plays seat 4 of another host");
  return o;
}

// The signal that asked the run to stop, 0 while none has: the hand under way is played out,
// then the run ends as at its last hand (the trace flushed, winners.hst synced, the summary).
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void askToStop(int signal) { stopSignal = signal; }

void stopOnSignals() {
  struct sigaction action {};
  action.sa_handler = askToStop;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

std::uint32_t systemUptimeMs() {
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  const auto ms = static_cast<unsigned long long>(ts.tv_sec) * 1000ULL +
                  static_cast<unsigned long long>(ts.tv_nsec) / 1000000ULL;
  return static_cast<std::uint32_t>(ms);
}

void printSummary(const Game& game, const sim::Watcher& w, double seconds) {
  std::fprintf(stderr, "hands played: %d, dealing rounds: %d\n", w.handsDealt(), w.roundsPlayed());
  std::fprintf(stderr, "seat  name                net  low wins  high wins  busts  drops\n");
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const auto& f = w.figures()[static_cast<std::size_t>(s)];
    std::fprintf(stderr, "%4d  %-18s %5lld %9d %10d %6d %6d\n", s, game.seat(s).name.c_str(),
                 static_cast<long long>(f.net), f.lowWins, f.highWins, f.busts, f.drops);
  }
  const double rate = seconds > 0 ? w.handsDealt() / seconds : 0.0;
  std::fprintf(stderr, "hands per second: %.0f\n", rate);
}

// The lock of a folder the run plays or keeps its statistics in, or a line saying why not.
bool takeFolder(const std::string& folder, std::vector<sys::GameLock>& locks) {
  sys::GameLock lock = sys::GameLock::take(folder, "zolba-sim");
  if (lock.state() == sys::GameLock::State::Held) {
    std::fprintf(stderr,
                 "zolba-sim: the folder %s is in use by %s; one game at a time plays there\n",
                 folder.c_str(), lock.holder().describe().c_str());
    return false;
  }
  if (!lock.taken()) {
    std::fprintf(stderr, "zolba-sim: cannot lock the folder %s: %s\n", folder.c_str(),
                 lock.problem().c_str());
    return false;
  }
  locks.push_back(std::move(lock));
  return true;
}

bool sameFolder(const std::string& a, const std::string& b) {
  struct stat x {
  }, y{};
  return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
         x.st_ino == y.st_ino;
}

// The players of the seats given a strength of their own (seats 1 and 4 too, which the computer
// then plays), on the tables of the data folder: false when a table they need cannot be read.
// An expert stands by the strong table and takes the others to play by the computer seats' one.
bool seatPlayers(const Options& o, PointsTable& standardTable, PointsTable& strongTable,
                 std::array<std::unique_ptr<SeatInput>, kSeats + 1>& players) {
  bool needStandard = false, needStrong = false;
  for (const auto& s : o.seatStrength) {
    if (!s) continue;
    needStandard = needStandard || *s == Strength::Standard ||
                   (*s == Strength::Expert && o.strength == Strength::Standard);
    needStrong = needStrong || *s != Strength::Standard;
  }
  for (const auto& [need, file, table] :
       {std::tuple{needStandard, "points.txt", &standardTable},
        std::tuple{needStrong, "points-strong.txt", &strongTable}}) {
    if (need && !readPointsFile(file, *table)) {
      std::fprintf(stderr, "zolba-sim: cannot read %s for --strength\n", file);
      return false;
    }
  }
  const PointsTable* field = o.strength == Strength::Standard ? &standardTable : &strongTable;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const auto& strength = o.seatStrength[seatIndex(s)];
    if (!strength) continue;
    switch (*strength) {
      case Strength::Standard:
        players[seatIndex(s)] = std::make_unique<ComputerInput>(&standardTable);
        break;
      case Strength::Strong:
        players[seatIndex(s)] = std::make_unique<ComputerInput>(&strongTable);
        break;
      case Strength::Expert:
        players[seatIndex(s)] = std::make_unique<ExpertPlayer>(&strongTable, field);
        break;
    }
  }
  return true;
}

int run(const Options& o) {
  // Paths on the command line are taken from the folder the simulator was started in.
  sim::Humans humans;
  if (o.humans != "steady") {
    const FileBytes script = readDataFile(o.humans.c_str(), kScriptFileMax);
    if (!script.whole()) {
      usage(script.truncated ? "the humans script " + o.humans + " is larger than any script"
                             : "cannot read the humans script " + o.humans);
    }
    humans = sim::Humans(sim::parseScript(script.bytes, o.humans), o.humans);
  }
  if (!o.remote.join.empty()) return sim::runJoiner(o.remote, humans);
  // One game at a time in a folder: the window's or another simulator's is left alone, before
  // anything of it (the trace named there, winners.hst, the statistics) is touched.
  std::vector<sys::GameLock> locks;
  const std::string playFolder = o.dir.empty() ? "." : o.dir;
  if (!takeFolder(playFolder, locks)) return 1;
  if (!o.statistics.empty()) {
    const std::size_t slash = o.statistics.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : o.statistics.substr(0, slash + 1);
    if (!sameFolder(folder, playFolder) && !takeFolder(folder, locks)) return 1;
  }
  std::FILE* traceFile = nullptr;
  if (o.trace == "-") {
    traceFile = stdout;
  } else if (!o.trace.empty()) {
    traceFile = std::fopen(o.trace.c_str(), "w");
    if (traceFile == nullptr) usage("cannot write the trace file " + o.trace);
  }
  if (!o.viewTrace.empty() && o.viewTrace == o.trace) {
    usage("the trace and the view trace go to two places");
  }
  std::FILE* viewFile = nullptr;
  if (o.viewTrace == "-") {
    viewFile = stdout;
  } else if (!o.viewTrace.empty()) {
    viewFile = std::fopen(o.viewTrace.c_str(), "w");
    if (viewFile == nullptr) usage("cannot write the view trace file " + o.viewTrace);
  }
  if (viewFile != nullptr) std::setvbuf(viewFile, nullptr, _IOFBF, 1 << 20);
  // A trace is some 17 kB a hand: it goes out in large writes.
  if (traceFile != nullptr) std::setvbuf(traceFile, nullptr, _IOFBF, 1 << 20);
  // The statistics file is named from the starting folder like every other path.
  std::string statisticsPath = o.statistics;
  if (!statisticsPath.empty() && statisticsPath.front() != '/') {
    char here[4096];
    if (getcwd(here, sizeof here) != nullptr)
      statisticsPath = std::string(here) + "/" + statisticsPath;
  }
  sim::RemoteOptions remoteOptions = o.remote;
  if (!remoteOptions.capture.empty() && remoteOptions.capture.front() != '/') {
    char here[4096];
    if (getcwd(here, sizeof here) != nullptr)
      remoteOptions.capture = std::string(here) + "/" + remoteOptions.capture;
  }
  if (!o.dir.empty() && chdir(o.dir.c_str()) != 0) usage("cannot enter the folder " + o.dir);

  platform::Headless os;
  os.recording = false;
  os.fileErrorsToStderr = true;
  os.soundDeviceWorks = false;
  os.screen = platform::ScreenMetrics{1024, 728, 16};
  os.now = o.uptimeMs ? *o.uptimeMs : systemUptimeMs();
  std::unique_ptr<sim::RemoteHost> remote;
  if (o.remoteSeat) {
    try {
      remote = std::make_unique<sim::RemoteHost>(remoteOptions, os.services());
    } catch (const std::runtime_error& e) {
      std::fprintf(stderr, "zolba-sim: %s\n", e.what());
      return 4;
    }
  }
  // The view trace hears every word the table is told; without it (and without a far seat)
  // nobody looks at the table, and the game builds no view.
  int viewError = 0;
  ViewTrace view(
      remote ? remote->services() : os.services(),
      viewFile == nullptr ? LineSink() : LineSink([&viewError, viewFile](const std::string& l) {
        if (viewError != 0) return;
        errno = 0;
        if (std::fputs(l.c_str(), viewFile) < 0 || std::fputc('\n', viewFile) == EOF)
          viewError = errno != 0 ? errno : EIO;
      }),
      os.screen);
  platform::Unseen nobody;
  Game game(viewFile != nullptr ? view.services()
            : remote            ? remote->services()
                                : platform::unseenTable(os.services(), nobody));
  // Hundreds of rounds a second each replace winners.hst whole; it reaches the disk at the end.
  game.syncWinnersEachRound(false);
  humans.lookAt(&game.table());
  // The computer seats' strength first: seats 1 and 4 given to the computer take its players.
  game.setStrength(o.strength);
  std::array<std::unique_ptr<SeatInput>, kSeats + 1> ownPlayers;
  PointsTable standardTable, strongTable;
  if (!seatPlayers(o, standardTable, strongTable, ownPlayers)) return 1;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (ownPlayers[seatIndex(s)]) {
      game.setInput(s, ownPlayers[seatIndex(s)].get());
    } else if (isHuman(s) && o.byComputer[seatIndex(s)]) {
      game.setPlayedByComputer(s, true);
    } else if (isHuman(s)) {
      game.setInput(s, &humans);
    }
  }

  sim::Watcher watcher(game, traceFile);
  EventFanOut watchers;
  watchers.add(&watcher);
  Statistics statistics;
  StatisticsKeeper keeper(game, statistics);
  bool statisticsLeftAsItIs = false;
  if (!statisticsPath.empty()) {
    LoadedStatistics loaded = loadStatistics(statisticsPath);
    if (!loaded.problem.empty()) std::fprintf(stderr, "zolba-sim: %s\n", loaded.problem.c_str());
    statistics = std::move(loaded.stats);
    watchers.add(&keeper);
    // A damaged file that could not be set aside is never written over.
    if (loaded.leftAsItIs) statisticsPath.clear();
    statisticsLeftAsItIs = loaded.leftAsItIs;
  }
  if (remote) remote->seat(game, watchers);
  game.watch(&watchers);
  const bool settingsRead = game.startUp();
  game.begin(game.menuCommand(o.speedCommand));
  watcher.start();

  int status = 0;
  const auto began = std::chrono::steady_clock::now();
  if (!settingsRead) {
    status = 1;
  } else {
    stopOnSignals();
    try {
      for (long h = 0; h < o.hands && stopSignal == 0; ++h) {
        for (sys::GameLock& lock : locks) lock.refresh();
        if (remote) remote->awaitJoiner(stopSignal);
        game.begin(game.menuCommand(platform::Command::Deal));
        if (remote) remote->drive(game);
        while (!game.table().gameOver) {
          game.begin(game.press(platform::TableSpot::pile()));
          if (remote) remote->drive(game);
        }
      }
    } catch (const sim::ScriptError& e) {
      std::fprintf(stderr, "zolba-sim: %s\n", e.what());
      status = 2;
    }
  }
  if (remote) remote->end("the host has ended the table");
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  game.watch(nullptr);
  // Every write of the trace is checked: its lines, the flush and the close.
  int traceError = watcher.traceError();
  if (traceFile != nullptr) {
    errno = 0;
    if (std::fflush(traceFile) != 0 && traceError == 0) traceError = errno != 0 ? errno : EIO;
    errno = 0;
    if (traceFile != stdout && std::fclose(traceFile) != 0 && traceError == 0) {
      traceError = errno != 0 ? errno : EIO;
    }
  }
  if (viewFile != nullptr) {
    errno = 0;
    if (std::fflush(viewFile) != 0 && viewError == 0) viewError = errno != 0 ? errno : EIO;
    errno = 0;
    if (viewFile != stdout && std::fclose(viewFile) != 0 && viewError == 0) {
      viewError = errno != 0 ? errno : EIO;
    }
  }
  if (viewError != 0) {
    std::fprintf(stderr, "zolba-sim: the view trace could not be written whole to %s: %s\n",
                 o.viewTrace == "-" ? "standard output" : o.viewTrace.c_str(),
                 std::strerror(viewError));
  }
  const bool historySynced = game.flushWinners();
  const bool statisticsFailed =
      !statisticsPath.empty() && !saveStatistics(statistics, statisticsPath);
  if (statisticsFailed) {
    std::fprintf(stderr, "zolba-sim: cannot write the statistics file %s\n", o.statistics.c_str());
  }
  printSummary(game, watcher, seconds);
  if (traceError != 0) {
    std::fprintf(stderr, "zolba-sim: the trace could not be written whole to %s: %s\n",
                 o.trace == "-" ? "standard output" : o.trace.c_str(), std::strerror(traceError));
  }
  if (watcher.historyFailures() > 0) {
    std::fprintf(stderr, "zolba-sim: winners.hst could not be written whole (%d of %d rounds)\n",
                 watcher.historyFailures(), watcher.roundsPlayed());
  }
  if (!historySynced) {
    std::fprintf(stderr, "zolba-sim: winners.hst could not be flushed to the disk\n");
  }
  // A strategy file that could not be read was said at start, and the hands were played as
  // the game plays them then: the run did not play the game it was given.
  if (status == 0 && settingsRead && !game.strategyFilesRead()) status = 1;
  if (statisticsLeftAsItIs) {
    std::fprintf(stderr,
                 "zolba-sim: the statistics of this run were not kept: %s is left as it is\n",
                 o.statistics.c_str());
  }
  if (status == 0 && (traceError != 0 || viewError != 0 || watcher.historyFailures() > 0 ||
                      !historySynced || statisticsFailed || statisticsLeftAsItIs)) {
    status = 3;
  }
  if (stopSignal != 0) {
    std::fprintf(stderr, "zolba-sim: stopped by signal %d after %d hands\n",
                 static_cast<int>(stopSignal), watcher.handsDealt());
    if (status == 0) status = 128 + stopSignal;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(parseOptions(argc, argv));
  } catch (const zolba::sim::ScriptError& e) {
    std::fprintf(stderr, "zolba-sim: %s\n", e.what());
    return 2;
  }
}
