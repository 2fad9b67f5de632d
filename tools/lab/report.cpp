// SPDX-License-Identifier: GPL-3.0-or-later
// What a match found: the estimates, the verdicts, the text and Markdown reports and the charts.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "lab.h"
#include "system/file_access.h"

namespace zolba::lab {

namespace {

// A chart's start: its size, a white ground and its title centred at the top.
std::string svgHead(int width, int height, const std::string& title) {
  // The svg element is left open, and the caller appends the closing tag after its own shapes. The
  // title goes in as it is, so it must already be valid XML text.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
         "\" height=\"" + std::to_string(height) +
         "\" font-family=\"sans-serif\" font-size=\"12\">\n"
         "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
         "<text x=\"" +
         std::to_string(width / 2) + "\" y=\"22\" text-anchor=\"middle\" font-size=\"15\">" +
         title + "</text>\n";
}

// The two-sided 95 % point of the normal distribution: a mean lies within this many standard
// errors of the true value in about 95 of 100 samples. This relies on there being many deals.
constexpr double kZ95 = 1.959963984540054;

// Each table sits in every seat once a deal, so a deal gives each table six seat-hands.
constexpr double kSeatHandsPerDeal = kSeats;

// The pattern must take exactly one double. Text beyond 63 characters is cut.
std::string format(const char* pattern, double value) {
  char out[64];
  std::snprintf(out, sizeof out, pattern, value);
  return out;
}

std::string signedChips(double value) {
  // Never "-0.0000": a value that rounds to nothing is written as nothing.
  std::string s = format("%+.4f", value);
  if (s == "-0.0000") s = "+0.0000";
  return s;
}

std::string percent(std::int64_t part, std::int64_t whole) {
  return whole == 0
             ? std::string("-")
             : format("%.2f%%", 100.0 * static_cast<double>(part) / static_cast<double>(whole));
}

// The ends are exclusive: 0:100, 200:300 stands for deals 0 to 99 and 200 to 299.
std::string rangesText(const MatchSums& m) {
  std::string out;
  for (const DealRange& r : m.ranges) {
    if (!out.empty()) out += ", ";
    out += std::to_string(r.from) + ":" + std::to_string(r.to);
  }
  return out.empty() ? std::string("none") : out;
}

std::string thousands(std::int64_t n) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: in 1234567 that
    // is with six and with three left, giving 1,234,567. The test on i keeps a comma from the
    // front.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

// Mean and interval of a per-deal value from its sum and its sum of squares.
Estimate fromSums(double n, double sum, double sumSq, double scale) {
  Estimate e;
  // Without a sample the default Estimate comes back. With a single one the mean is set but half
  // keeps its default, as a spread needs two values and the formula below would divide by zero.
  if (n <= 0) return e;
  e.mean = sum / n / scale;
  if (n < 2) return e;
  // The sample variance from the running sums; rounding can push it just below zero, hence the
  // max. Deals of 12 and 0 chips with scale 6 have sum 12 and sumSq 144: the mean is 1, var is 144
  // - 72 = 72, and half is 1.96 * sqrt(36) / 6 = 1.96.
  const double var = std::max(0.0, (sumSq - sum * sum / n) / (n - 1.0));
  e.half = kZ95 * std::sqrt(var / n) / scale;
  return e;
}

// A single pass over the input, so the ampersands it writes are not escaped a second time. Calling
// it on text that is already escaped would do just that.
std::string escapeXml(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

const char* const kColours[] = {"#2f6f3e", "#b5482f", "#3d5a99", "#c49a2c", "#7a4f9a", "#4a9a9a"};
// With more than six tables the colours come round again: table 6 gets that of table 0.
const char* colour(int t) { return kColours[t % 6]; }

// A table's file name without its folders.
std::string fileName(const Contender& c) {
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  const std::string name = c.file.substr(c.file.find_last_of('/') + 1);
  bool reads = true, models = true;
  // The name stays as it is for a table that is no expert or a name that already starts with an
  // expert prefix. Otherwise the prefix is rebuilt from the flags, so that two experts on the same
  // file can be told apart by their settings. The two locals just receive what the parser found.
  if (!c.expert || expertPrefixLength(name, reads, models) > 0) return name;
  return expertPrefix(c.reads, c.models) + name;
}

// A table's label in a chart: its letter and the name of its file.
std::string label(const MatchSums& m, int t) {
  const Contender& c = m.tables[static_cast<std::size_t>(t)];
  return escapeXml(c.name + ": " + fileName(c));
}

// A bar with its 95 % interval as an error bar.
struct Bar {
  Estimate value;
  const char* fill;
};

// The vertical axis of a chart of chips: the range of every bar and its interval with a margin,
// grid lines at a round step (1, 2 or 5 times a power of ten, some five of them) and the zero.
class ChipsAxis {
 public:
  ChipsAxis(const std::vector<Bar>& bars, int top, int bottom) : topPx_(top), bottomPx_(bottom) {
    for (const Bar& b : bars) {
      // high_ and low_ both start at 0, so zero stays within the axis even when all the bars lie
      // on one side of it. The bars and the black line in grid count on this.
      high_ = std::max(high_, b.value.mean + b.value.half);
      low_ = std::min(low_, b.value.mean - b.value.half);
    }
    // With nothing but zeros, or no bars at all, the range would be empty, and y would divide by
    // zero and grid take the logarithm of zero.
    if (high_ - low_ <= 0.0) high_ = 1.0, low_ = -1.0;
    const double pad = (high_ - low_) * 0.1;
    high_ += pad;
    low_ -= pad;
  }
  double y(double v) const {
    // Pixel rows grow downwards, so high_ lands on topPx_ and low_ on bottomPx_. With a range of
    // -0.15 to 0.45 between rows 40 and 300, zero comes out at 40 + 0.45 / 0.6 * 260 = 235.
    return topPx_ + (high_ - v) / (high_ - low_) * static_cast<double>(bottomPx_ - topPx_);
  }
  std::string grid(int left, int right) const {
    std::string s;
    // For that same range raw is 0.12 and power 0.1; their ratio of 1.2 is below 2, so step is 0.2
    // and the lines fall at 0, 0.2 and 0.4. The step is always larger than raw, which keeps the
    // grid to five lines at most.
    const double raw = (high_ - low_) / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double step = raw / power < 2.0   ? 2.0 * power
                        : raw / power < 5.0 ? 5.0 * power
                                            : 10.0 * power;
    for (double v = std::ceil(low_ / step) * step; v <= high_; v += step) {
      const std::string yy = format("%.1f", y(v));
      s += "<line x1=\"" + std::to_string(left) + "\" x2=\"" + std::to_string(right) + "\" y1=\"" +
           yy + "\" y2=\"" + yy + "\" stroke=\"#dddddd\"/>\n";
      // Adding step after step can leave the zero line a hair off zero, so a value nearer to it
      // than half a step is labelled as zero.
      s += "<text x=\"" + std::to_string(left - 6) + "\" y=\"" + yy +
           "\" text-anchor=\"end\" dominant-baseline=\"middle\">" +
           signedChips(std::fabs(v) < step / 2 ? 0.0 : v) + "</text>\n";
    }
    // Drawn after the grey lines so that it covers the one at zero.
    const std::string zero = format("%.1f", y(0.0));
    s += "<line x1=\"" + std::to_string(left) + "\" x2=\"" + std::to_string(right) + "\" y1=\"" +
         zero + "\" y2=\"" + zero + "\" stroke=\"black\"/>\n";
    return s;
  }
  // A bar from zero to its value, centred at cx, and its error bar.
  std::string bar(const Bar& b, double cx, double width) const {
    // An SVG rectangle is given by its upper edge and a height that may not be negative. Hence the
    // smaller row and the absolute difference: a bar below zero starts at the zero line and hangs
    // down.
    const double y0 = y(0.0), y1 = y(b.value.mean);
    std::string s = "<rect x=\"" + format("%.1f", cx - width / 2) + "\" y=\"" +
                    format("%.1f", std::min(y0, y1)) + "\" width=\"" + format("%.1f", width) +
                    "\" height=\"" + format("%.1f", std::fabs(y1 - y0)) + "\" fill=\"" + b.fill +
                    "\"/>\n";
    const std::string hi = format("%.1f", y(b.value.mean + b.value.half));
    const std::string lo = format("%.1f", y(b.value.mean - b.value.half));
    const std::string xs = format("%.1f", cx);
    s += "<line x1=\"" + xs + "\" x2=\"" + xs + "\" y1=\"" + hi + "\" y2=\"" + lo +
         "\" stroke=\"black\" stroke-width=\"1.5\"/>\n";
    // Half the length of the caps on the error bar, held to half the bar's width so that
    // neighbours in a crowded chart do not run into each other.
    const double whisker = std::min(8.0, width / 2);
    for (const std::string& yy : {hi, lo}) {
      s += "<line x1=\"" + format("%.1f", cx - whisker) + "\" x2=\"" +
           format("%.1f", cx + whisker) + "\" y1=\"" + yy + "\" y2=\"" + yy +
           "\" stroke=\"black\" stroke-width=\"1.5\"/>\n";
    }
    return s;
  }

 private:
  double high_ = 0.0, low_ = 0.0;
  int topPx_, bottomPx_;
};

std::string intervalText(const Estimate& e) {
  // The plus-minus sign is already an XML character reference, so this text must not go through
  // escapeXml, which would turn its ampersand into visible text.
  return signedChips(e.mean) + " &#177; " + format("%.4f", e.half);
}

// Bars side by side, each with two lines of text below it.
struct LabelledBar {
  Bar bar;
  // Both strings go into the SVG as they stand, so whoever fills them in does the escaping.
  std::string name, figure;
};
std::string barChart(const std::string& title, const std::vector<LabelledBar>& bars) {
  constexpr int kWidth = 640, kHeight = 360, kLeft = 80, kRight = 20, kTop = 40, kBottom = 60;
  std::vector<Bar> values;
  for (const LabelledBar& b : bars) values.push_back(b.bar);
  const ChipsAxis axis(values, kTop, kHeight - kBottom);
  // Three bars share 540 pixels as slots of 180, with centres at 170, 350 and 530 and bars 90
  // wide. The max covers a chart without bars, such as the edges of a match with a single table.
  const double slot = static_cast<double>(kWidth - kLeft - kRight) /
                      static_cast<double>(std::max<std::size_t>(1, bars.size()));
  std::string s = svgHead(kWidth, kHeight, title) + axis.grid(kLeft, kWidth - kRight);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const double cx = kLeft + slot * (static_cast<double>(i) + 0.5);
    const std::string xs = format("%.1f", cx);
    s += axis.bar(bars[i].bar, cx, std::min(slot * 0.5, 120.0));
    s += "<text x=\"" + xs + "\" y=\"" + std::to_string(kHeight - kBottom + 18) +
         "\" text-anchor=\"middle\">" + bars[i].name + "</text>\n";
    s += "<text x=\"" + xs + "\" y=\"" + std::to_string(kHeight - kBottom + 36) +
         "\" text-anchor=\"middle\">" + bars[i].figure + "</text>\n";
  }
  return s + "</svg>\n";
}

// Chips a hand per table, each with its 95 % interval.
std::string chipsChart(const MatchSums& m) {
  std::vector<LabelledBar> bars;
  for (int t = 0; t < m.tableCount(); ++t) {
    const Estimate e = chipsPerHand(m, t);
    bars.push_back({{e, colour(t)}, label(m, t), intervalText(e)});
  }
  return barChart("Chips won a hand, 95 % interval (" + thousands(m.deals) + " deals)", bars);
}

// The edge of every pair, what the verdicts say: paired by deal, so far tighter than the two
// tables' own intervals.
std::string edgeChart(const MatchSums& m) {
  std::vector<LabelledBar> bars;
  for (int t = 0; t < m.tableCount(); ++t) {
    // Each pair is taken once, with the earlier table first: three tables give A less B, A less C
    // and B less C. A bar above zero means that the first of the two won more.
    for (int u = t + 1; u < m.tableCount(); ++u) {
      const Estimate e = edge(m, t, u);
      const std::string& a = m.tables[static_cast<std::size_t>(t)].name;
      const std::string& b = m.tables[static_cast<std::size_t>(u)].name;
      bars.push_back({{e, colour(t)}, escapeXml(a + " less " + b), intervalText(e)});
    }
  }
  return barChart("Edge in chips a hand, paired 95 % interval (" + thousands(m.deals) + " deals)",
                  bars);
}

// Chips a hand by seat, one bar per table in each seat's group, each with its 95 % interval.
std::string seatsChart(const MatchSums& m) {
  const int k = m.tableCount();
  constexpr int kWidth = 640, kHeight = 360, kLeft = 80, kRight = 20, kTop = 40, kBottom = 60;
  std::vector<Bar> all;
  for (int t = 0; t < k; ++t) {
    // Stored table by table, six seats each, which is the order the index t * kSeats + i below
    // relies on. All go into one axis, so heights can be compared between seats.
    for (int i = 0; i < kSeats; ++i) all.push_back({chipsPerHandInSeat(m, t, i), colour(t)});
  }
  const ChipsAxis axis(all, kTop, kHeight - kBottom);
  const double group = static_cast<double>(kWidth - kLeft - kRight) / kSeats;
  std::string s = svgHead(kWidth, kHeight, "Chips won a hand by seat, 95 % interval") +
                  axis.grid(kLeft, kWidth - kRight);
  for (int i = 0; i < kSeats; ++i) {
    const double gx = kLeft + group * i;
    // The bars fill 70 % of a group, with 15 % free on each side. Two tables in a 90 pixel group
    // get 31.5 each, of which 25.2 is drawn and the rest is the gap.
    const double barW = group * 0.7 / std::max(1, k);
    for (int t = 0; t < k; ++t) {
      s += axis.bar(all[static_cast<std::size_t>(t * kSeats + i)],
                    gx + group * 0.15 + barW * (t + 0.5), barW * 0.8);
    }
    s += "<text x=\"" + format("%.1f", gx + group / 2) + "\" y=\"" +
         std::to_string(kHeight - kBottom + 16) + "\" text-anchor=\"middle\">seat " +
         std::to_string(i + 1) + "</text>\n";
  }
  for (int t = 0; t < k; ++t) {
    // The legend divides the width evenly by whole pixels: two tables start at 80 and 360.
    const int lx = kLeft + t * ((kWidth - kLeft) / std::max(1, k));
    s += "<rect x=\"" + std::to_string(lx) + "\" y=\"" + std::to_string(kHeight - 28) +
         "\" width=\"12\" height=\"12\" fill=\"" + colour(t) + "\"/>\n";
    s += "<text x=\"" + std::to_string(lx + 18) + "\" y=\"" + std::to_string(kHeight - 18) + "\">" +
         label(m, t) + "</text>\n";
  }
  return s + "</svg>\n";
}

bool writeFile(const std::string& path, const std::string& text) {
  return replaceFile(path.c_str(), text);
}

}  // namespace

Estimate chipsPerHand(const MatchSums& m, int t) {
  const TableSums& s = m.sums[static_cast<std::size_t>(t)];
  // The sample size is the number of deals, not hands, because chipsSq holds squares of whole-deal
  // totals. The scale then brings a deal down to one seat-hand: 300 chips in 1000 deals are 300 /
  // 1000 / 6 = 0.05 a hand.
  return fromSums(static_cast<double>(m.deals), static_cast<double>(s.chips),
                  static_cast<double>(s.chipsSq), kSeatHandsPerDeal);
}

Estimate chipsPerHandInSeat(const MatchSums& m, int t, int seatIndex) {
  const TableSums& s = m.sums[static_cast<std::size_t>(t)];
  const auto i = static_cast<std::size_t>(seatIndex);
  // A table meets a given seat once per deal, so single hands are the sample here and nothing
  // needs scaling down. seatIndex counts from 0.
  return fromSums(static_cast<double>(s.handsBySeat[i]), static_cast<double>(s.chipsBySeat[i]),
                  static_cast<double>(s.chipsSqBySeat[i]), 1.0);
}

Estimate edge(const MatchSums& m, int t, int u) {
  const int k = m.tableCount();
  const TableSums& a = m.sums[static_cast<std::size_t>(t)];
  const TableSums& b = m.sums[static_cast<std::size_t>(u)];
  // The sum over deals of (c_t - c_u) squared, from the squares and the cross sums, exactly.
  const std::int64_t diffSq =
      a.chipsSq + b.chipsSq - 2 * m.cross[static_cast<std::size_t>(t * k + u)];
  // If A wins 10 and 4 in two deals and B wins 8 and 1, the squares are 116 and 65 and the cross
  // sum is 84: 116 + 65 - 168 = 13, which is 2 * 2 + 3 * 3. Luck that both tables share in a deal
  // cancels out, which is what narrows the interval.
  return fromSums(static_cast<double>(m.deals), static_cast<double>(a.chips - b.chips),
                  static_cast<double>(diffSq), kSeatHandsPerDeal);
}

std::string verdict(const MatchSums& m, int t, int u) {
  const Estimate e = edge(m, t, u);
  const std::string& a = m.tables[static_cast<std::size_t>(t)].name;
  const std::string& b = m.tables[static_cast<std::size_t>(u)].name;
  // A difference counts as found when zero lies outside the interval: 0.012 ± 0.010 is a win,
  // 0.008 ± 0.010 is not.
  const bool found = std::fabs(e.mean) > e.half && e.mean != 0.0;
  if (!found) {
    return a + " against " + b + ": no difference found (" + signedChips(e.mean) + " ± " +
           format("%.4f", e.half) + " chips a hand)";
  }
  const std::string winner = e.mean > 0 ? a : b;
  const std::string loser = e.mean > 0 ? b : a;
  return winner + " beats " + loser + " by " + format("%.4f", std::fabs(e.mean)) + " ± " +
         format("%.4f", e.half) + " chips a hand";
}

std::string tableWarning(const Contender& c) {
  const std::string table = "table " + c.name + " (" + fileName(c) + ")";
  if (c.rowsWithKey == 0) {
    return table + " has no row with a key: it is no points table, and plays as rows of 0.0";
  }
  // Twice kPointsRows, since a table has one set of rows for the low and one for the high. An
  // empty result means that there is nothing to warn about, and textReport tests for that.
  if (c.rowsWithKey < 2 * kPointsRows) {
    return table + ": only " + std::to_string(c.rowsWithKey) + " of its " +
           std::to_string(2 * kPointsRows) + " rows have a key; the others play as 0.0";
  }
  return std::string();
}

// "by A alone among five B in each seat, and by six B"; with more tables "by A and B, each alone
// among five C in each seat, and by six C".
std::string oneAmongFiveText(const MatchSums& m) {
  const int k = m.tableCount();
  const std::string field = m.tables.back().name;
  std::string alone;
  for (int t = 0; t + 1 < k; ++t) {
    // The last of the lone tables is t = k - 2, and it gets the "and": with four tables this gives
    // "A, B and C", and D is the field.
    if (t > 0) alone += t + 2 == k ? " and " : ", ";
    alone += m.tables[static_cast<std::size_t>(t)].name;
  }
  return "by " + alone + (k > 2 ? ", each" : "") + " alone among five " + field +
         " in each seat, and by six " + field;
}

std::string textReport(const MatchSums& m) {
  const int k = m.tableCount();
  std::string s;
  for (const Contender& c : m.tables) {
    const std::string warning = tableWarning(c);
    if (!warning.empty()) s += "warning: " + warning + "\n";
  }
  s += "match of " + std::to_string(k) + " tables, seed " + std::to_string(m.seed) + ", deals " +
       rangesText(m) + "\n";
  s += thousands(m.deals) + " deals, each played " +
       (m.field == Field::OneAmongFive ? oneAmongFiveText(m)
                                       : "in " + std::to_string(k) + " rotations") +
       ": " + thousands(m.hands) + " hands\n";
  const double perDeck = static_cast<double>(m.deals) / static_cast<double>(kDistinctDecks);
  s += "distinct shuffles: at most 65,536 (one per seconds count of the clock); " +
       (m.deals >= static_cast<std::int64_t>(kDistinctDecks)
            ? "each deck comes " + format("%.1f", perDeck) +
                  " times, with its own dealer and clock\n"
            : "no deck comes twice\n");
  s += "chips a hand: what one seat playing the table wins in one hand; 95 % intervals are\n"
       "paired over deals (every table plays every deal in every seat) and are about the game's\n"
       "own 65,536 decks, slightly conservative (the deals cover them evenly); wins, splits (a\n"
       "side shared with another winner), busts and folds (drops) in % of seat-hands\n\n";
  // The file names whole: the column is as wide as the longest.
  std::size_t width = 5;
  for (const Contender& c : m.tables) width = std::max(width, fileName(c).size());
  const int w = static_cast<int>(width);
  // Reused for one piece of a row after another; snprintf cuts what does not fit.
  char line[512];
  std::snprintf(line, sizeof line, "%-3s %-*s %10s %9s %8s %8s %8s %8s %8s\n", "", w, "table",
                "chips/hand", "95% CI", "low win", "high win", "split", "bust", "fold");
  s += line;
  for (int t = 0; t < k; ++t) {
    const TableSums& ts = m.sums[static_cast<std::size_t>(t)];
    const Estimate e = chipsPerHand(m, t);
    const Contender& c = m.tables[static_cast<std::size_t>(t)];
    std::snprintf(line, sizeof line, "%-3s %-*s %10s %9s %8s %8s %8s %8s %8s\n", c.name.c_str(), w,
                  fileName(c).c_str(), signedChips(e.mean).c_str(), format("%.4f", e.half).c_str(),
                  percent(ts.lowWins, ts.seatHands).c_str(),
                  percent(ts.highWins, ts.seatHands).c_str(),
                  percent(ts.splitWins, ts.seatHands).c_str(),
                  percent(ts.busts, ts.seatHands).c_str(), percent(ts.drops, ts.seatHands).c_str());
    s += line;
  }
  s += "\nchips a hand by seat, and the half width of its 95 % interval\n";
  std::snprintf(line, sizeof line, "%-3s", "");
  s += line;
  for (int i = 1; i <= kSeats; ++i) {
    std::snprintf(line, sizeof line, " %9s", ("seat " + std::to_string(i)).c_str());
    s += line;
  }
  s += "\n";
  for (int t = 0; t < k; ++t) {
    // Filled side by side in one loop, so that each half width stands right under its mean. The
    // cells have the same width as the seat headings above.
    std::string means, halves;
    for (int i = 0; i < kSeats; ++i) {
      const Estimate e = chipsPerHandInSeat(m, t, i);
      std::snprintf(line, sizeof line, " %9s", signedChips(e.mean).c_str());
      means += line;
      std::snprintf(line, sizeof line, " %9s", format("%.4f", e.half).c_str());
      halves += line;
    }
    std::snprintf(line, sizeof line, "%-3s", m.tables[static_cast<std::size_t>(t)].name.c_str());
    s += line + means + "\n";
    std::snprintf(line, sizeof line, "%-3s", "");
    s += line + halves + "\n";
  }
  s += "\n";
  for (int t = 0; t < k; ++t) {
    for (int u = t + 1; u < k; ++u) s += verdict(m, t, u) + "\n";
  }
  return s;
}

bool writeReport(const MatchSums& m, const std::string& folder, std::string& why) {
  // The result is not looked at: a folder that is already there is fine, and one that could not be
  // made shows up when the first file cannot be written. Parent folders are not created.
  mkdir(folder.c_str(), 0777);
  std::string md = "# Strategy lab match\n\n";
  for (const Contender& c : m.tables) md += "- **" + c.name + "**: `" + c.file + "`\n";
  // The code fence keeps the report's columns aligned, and the images are named relative to
  // report.md, so the folder can be moved as a whole.
  md += "\n```\n" + textReport(m) + "```\n\n";
  md +=
      "![Chips won a hand](chips.svg)\n\n![The edge of each pair](edge.svg)\n\n"
      "![Chips won a hand by seat](seats.svg)\n";
  const std::string files[] = {folder + "/report.md", folder + "/chips.svg", folder + "/edge.svg",
                               folder + "/seats.svg"};
  // In the same order as files, since the loop pairs them by index. The texts are all built before
  // the first is written; a failed write ends the loop, and files written earlier stay.
  const std::string texts[] = {md, chipsChart(m), edgeChart(m), seatsChart(m)};
  for (int i = 0; i < 4; ++i) {
    if (!writeFile(files[i], texts[i])) {
      why = "cannot write " + files[i];
      return false;
    }
  }
  return true;
}

}  // namespace zolba::lab
