// SPDX-License-Identifier: GPL-3.0-or-later
// zolba-lab: tournaments between stand-limit tables, the merging of slices, and the tuner.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "game/table.h"
#include "lab.h"
#include "system/file_access.h"

namespace {

using namespace zolba;
using namespace zolba::lab;

constexpr const char* kUsage =
    "usage: zolba-lab match A.txt B.txt [more tables] [--hands N | --deals N | --range FROM:TO]\n"
    "                 [--seed S] [--jobs J] [--speed fast|medium|slow] [--save FILE]\n"
    "                 [--report DIR] [--field rotations|one-among-five]\n"
    "       (a table is a points file, expert:FILE for an expert on that table,\n"
    "       expert-plain:FILE for the first expert, which does not read the bets, or\n"
    "       expert-tables:FILE for the one before, which plays itself out by its table)\n"
    "       zolba-lab merge FILE... [--report DIR]\n"
    "       zolba-lab tune START.txt [--hands N] [--trial-deals N] [--confirm-deals N]\n"
    "                 [--check-deals N] [--seed S] [--from TABLE.txt] [--jobs J]\n"
    "                 [--speed fast|medium|slow] [--out FILE]\n"
    "       zolba-lab --help | --version\n";

[[noreturn]] void usage(const std::string& problem) {
  std::fprintf(stderr, "zolba-lab: %s\n%s", problem.c_str(), kUsage);
  std::exit(2);
}

std::optional<std::uint64_t> wholeNumber(const std::string& text) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::uint64_t v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return v;
}

struct Args {
  std::vector<std::string> files;
  std::optional<std::uint64_t> hands, deals, trialDeals, confirmDeals, checkDeals;
  std::optional<DealRange> range;
  std::uint64_t seed = 1;
  int jobs = 0;
  int pauseMs = kPauseMediumMs;
  Field field = Field::Rotations;
  std::string save, report, out, from;
};

// Every option of the commands takes a value.
bool knownOption(const std::string& arg) {
  for (const char* o :
       {"--hands", "--deals", "--trial-deals", "--confirm-deals", "--check-deals", "--seed",
        "--jobs", "--range", "--speed", "--field", "--save", "--report", "--from", "--out"})
    if (arg == o) return true;
  return false;
}

Args parse(int argc, char** argv, int first) {
  Args a;
  for (int i = first; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) {
      a.files.push_back(arg);
      continue;
    }
    // An unknown option is named as such, not taken for one that lacks its value.
    if (!knownOption(arg)) usage("unknown option: " + arg);
    if (i + 1 >= argc) usage(arg + " needs a value");
    const std::string v = argv[++i];
    const auto number = [&] {
      const auto n = wholeNumber(v);
      if (!n) usage(arg + " takes a whole number: " + v);
      return *n;
    };
    if (arg == "--hands") {
      a.hands = number();
    } else if (arg == "--deals") {
      a.deals = number();
    } else if (arg == "--trial-deals") {
      a.trialDeals = number();
    } else if (arg == "--confirm-deals") {
      a.confirmDeals = number();
    } else if (arg == "--check-deals") {
      a.checkDeals = number();
    } else if (arg == "--seed") {
      a.seed = number();
    } else if (arg == "--jobs") {
      a.jobs = static_cast<int>(number());
      if (a.jobs < 1 || a.jobs > 1024) usage("--jobs takes 1 to 1024");
    } else if (arg == "--range") {
      const auto colon = v.find(':');
      const auto from = wholeNumber(v.substr(0, colon));
      const auto to = colon == std::string::npos ? std::nullopt : wholeNumber(v.substr(colon + 1));
      if (!from || !to || *to < *from) usage("--range takes FROM:TO with FROM <= TO: " + v);
      a.range = DealRange{*from, *to};
    } else if (arg == "--speed") {
      if (v == "fast") {
        a.pauseMs = kPauseFastMs;
      } else if (v == "medium") {
        a.pauseMs = kPauseMediumMs;
      } else if (v == "slow") {
        a.pauseMs = kPauseSlowMs;
      } else {
        usage("--speed is fast, medium or slow: " + v);
      }
    } else if (arg == "--field") {
      if (v == fieldName(Field::Rotations)) {
        a.field = Field::Rotations;
      } else if (v == fieldName(Field::OneAmongFive)) {
        a.field = Field::OneAmongFive;
      } else {
        usage("--field is rotations or one-among-five: " + v);
      }
    } else if (arg == "--save") {
      a.save = v;
    } else if (arg == "--report") {
      a.report = v;
    } else if (arg == "--from") {
      a.from = v;
    } else if (arg == "--out") {
      a.out = v;
    } else {
      usage("unknown option: " + arg);
    }
  }
  return a;
}

std::vector<Contender> readTables(const std::vector<std::string>& files) {
  std::vector<Contender> tables;
  for (std::size_t i = 0; i < files.size(); ++i) {
    Contender c;
    if (!readContender(files[i], std::string(1, static_cast<char>('A' + i)), c)) {
      std::fprintf(stderr, "zolba-lab: cannot read %s\n", files[i].c_str());
      std::exit(1);
    }
    const std::string warning = tableWarning(c);
    if (!warning.empty()) std::fprintf(stderr, "zolba-lab: warning: %s\n", warning.c_str());
    tables.push_back(c);
  }
  return tables;
}

// The files a command writes are checked before the first hand is played: a mistyped folder
// is found at once, not after hours of play. Exits with 1 and a message when one cannot be.
void checkWritable(const std::string& file) {
  std::string why;
  if (!file.empty() && !canReplaceFile(file.c_str(), why)) {
    std::fprintf(stderr, "zolba-lab: cannot write %s: %s\n", file.c_str(), why.c_str());
    std::exit(1);
  }
}

void checkOutputs(const Args& a) {
  checkWritable(a.save);
  if (!a.report.empty()) {
    ::mkdir(a.report.c_str(), 0777);
    checkWritable(a.report + "/report.md");
  }
}

int finish(const MatchSums& m, const Args& a) {
  std::fputs(textReport(m).c_str(), stdout);
  if (!a.save.empty() && !replaceFile(a.save.c_str(), sumsText(m))) {
    std::fprintf(stderr, "zolba-lab: cannot write %s\n", a.save.c_str());
    return 1;
  }
  if (!a.report.empty()) {
    std::string why;
    if (!writeReport(m, a.report, why)) {
      std::fprintf(stderr, "zolba-lab: %s\n", why.c_str());
      return 1;
    }
  }
  return 0;
}

double secondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

int match(const Args& a) {
  if (a.files.size() < 2 || a.files.size() > 6) usage("a match takes 2 to 6 tables");
  const std::vector<Contender> tables = readTables(a.files);
  checkOutputs(a);
  const auto k = static_cast<std::uint64_t>(a.field == Field::OneAmongFive
                                                ? oneAmongFiveHands(static_cast<int>(tables.size()))
                                                : static_cast<int>(tables.size()));
  MatchOptions o;
  o.field = a.field;
  o.seed = a.seed;
  o.jobs = a.jobs;
  o.pauseMs = a.pauseMs;
  o.progress = true;
  if (a.range) {
    o.range = *a.range;
  } else {
    const std::uint64_t deals = a.deals ? *a.deals : ((a.hands ? *a.hands : 1000000) + k - 1) / k;
    o.range = DealRange{0, deals};
  }
  const auto began = std::chrono::steady_clock::now();
  const MatchSums m = playMatch(tables, o);
  const double s = secondsSince(began);
  std::fprintf(stderr, "%lld hands in %.1f s: %.0f hands per second\n",
               static_cast<long long>(m.hands), s, s > 0 ? static_cast<double>(m.hands) / s : 0.0);
  return finish(m, a);
}

int merge(const Args& a) {
  if (a.files.empty()) usage("merge takes the files saved by match --save");
  checkOutputs(a);
  MatchSums total;
  for (std::size_t i = 0; i < a.files.size(); ++i) {
    MatchSums slice;
    std::string why;
    if (!readSums(a.files[i], slice, why)) {
      std::fprintf(stderr, "zolba-lab: %s: %s\n", a.files[i].c_str(),
                   why.empty() ? "cannot read" : why.c_str());
      return 1;
    }
    if (i == 0) {
      total = slice;
    } else if (!total.add(slice, why)) {
      std::fprintf(stderr, "zolba-lab: %s: %s\n", a.files[i].c_str(), why.c_str());
      return 1;
    }
  }
  return finish(total, a);
}

int tuneCommand(const Args& a) {
  if (a.files.size() != 1) usage("tune takes one start table");
  const std::vector<Contender> tables = readTables(a.files);
  TuneOptions o;
  o.seed = a.seed;
  o.jobs = a.jobs;
  o.pauseMs = a.pauseMs;
  o.progress = true;
  if (a.hands) o.hands = *a.hands;
  if (a.trialDeals) o.firstDeals = *a.trialDeals;
  if (a.confirmDeals) o.confirmDeals = *a.confirmDeals;
  if (a.checkDeals) o.checkDeals = *a.checkDeals;
  Contender from;
  if (!a.from.empty()) {
    if (!readContender(a.from, "F", from)) {
      std::fprintf(stderr, "zolba-lab: cannot read %s\n", a.from.c_str());
      return 1;
    }
    o.from = &from.points;
  }
  const std::string out = a.out.empty() ? "points-tuned.txt" : a.out;
  checkWritable(out);
  const auto began = std::chrono::steady_clock::now();
  o.log = [began](const std::string& line) {
    std::fprintf(stderr, "[%6.0f s] %s\n", secondsSince(began), line.c_str());
  };
  const TuneResult r = tune(tables[0], o);
  const std::string startName = a.files[0].substr(a.files[0].find_last_of('/') + 1);
  // The figure that can be trusted first: the result against the start on deals of a seed that
  // neither the search nor its confirmations played.
  std::printf("held-out check against %s on deals of seed %llu, which the search never played:\n",
              startName.c_str(), static_cast<unsigned long long>(a.seed + 2));
  MatchSums check = r.check;
  check.tables[0].file = a.out.empty() ? "points-tuned.txt" : a.out;
  std::fputs(textReport(check).c_str(), stdout);
  std::printf(
      "\nsearch: %d passes, %d matches, %llu hands; search deals of seed %llu, fresh "
      "deals of seed %llu\n",
      r.passes, r.trials, static_cast<unsigned long long>(r.handsPlayed),
      static_cast<unsigned long long>(a.seed), static_cast<unsigned long long>(a.seed + 1));
  std::printf("moves checked, each against the best table before it (chips a hand, 95 %%):\n");
  for (const TuneStep& s : r.steps) {
    const PointsRow& row = s.row < kPointsRows
                               ? r.best.low[static_cast<std::size_t>(s.row)]
                               : r.best.high[static_cast<std::size_t>(s.row - kPointsRows)];
    std::printf(
        "  %-4s %4.1f: %5.2f -> %5.2f  fresh %+.4f +- %.4f on %llu deals, %s;"
        " search %+.4f\n",
        s.row < kPointsRows ? "low" : "high", static_cast<double>(row.key),
        static_cast<double>(s.was), static_cast<double>(s.now), s.fresh.mean, s.fresh.half,
        static_cast<unsigned long long>(s.freshRange.to - s.freshRange.from),
        s.stood ? "stands" : "dropped", s.search.mean);
  }
  std::printf(
      "the search's own figures are biased upward: each move was the best of many on\n"
      "those very deals. The fresh and held-out figures were played after the choice.\n");
  const Estimate e = edge(check, 0, 1);
  char heading[128];
  std::snprintf(heading, sizeof heading,
                "Tuned against %s: %+.3f +- %.3f a hand, %lld held-out deals", startName.c_str(),
                e.mean, e.half, static_cast<long long>(check.deals));
  if (!writePointsFile(out, heading, r.best)) {
    std::fprintf(stderr, "zolba-lab: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("written: %s\n", out.c_str());
  std::fprintf(stderr, "%.1f s\n", secondsSince(began));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) usage("which command: match, merge or tune?");
  const std::string command = argv[1];
  if (command == "--help" || command == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (command == "--version") {
    std::printf("zolba-lab %s\n", ZOLBA_VERSION);
    return 0;
  }
  const Args a = parse(argc, argv, 2);
  if (command == "match") return match(a);
  if (command == "merge") return merge(a);
  if (command == "tune") return tuneCommand(a);
  usage("unknown command: " + command);
}
