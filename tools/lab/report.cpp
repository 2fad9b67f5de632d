// What a match found: the estimates, the verdicts, the text and Markdown reports and the charts.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "lab.h"

namespace zolba::lab {

namespace {

// A chart's start: its size, a white ground and its title centred at the top.
std::string svgHead(int width, int height, const std::string& title) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
         "\" height=\"" + std::to_string(height) +
         "\" font-family=\"sans-serif\" font-size=\"12\">\n"
         "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
         "<text x=\"" +
         std::to_string(width / 2) + "\" y=\"22\" text-anchor=\"middle\" font-size=\"15\">" +
         title + "</text>\n";
}

constexpr double kZ95 = 1.959963984540054;

// Each table sits in every seat once a deal, so a deal gives each table six seat-hands.
constexpr double kSeatHandsPerDeal = kSeats;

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
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

// Mean and interval of a per-deal value from its sum and its sum of squares.
Estimate fromSums(double n, double sum, double sumSq, double scale) {
  Estimate e;
  if (n <= 0) return e;
  e.mean = sum / n / scale;
  if (n < 2) return e;
  const double var = std::max(0.0, (sumSq - sum * sum / n) / (n - 1.0));
  e.half = kZ95 * std::sqrt(var / n) / scale;
  return e;
}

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
const char* colour(int t) { return kColours[t % 6]; }

// A table's label in a chart: its letter and the name of its file without the folders.
std::string label(const MatchSums& m, int t) {
  const Contender& c = m.tables[static_cast<std::size_t>(t)];
  return escapeXml(c.name + ": " + c.file.substr(c.file.find_last_of('/') + 1));
}

// Chips a hand per table, each with its 95 % interval as an error bar.
std::string chipsChart(const MatchSums& m) {
  const int k = m.tableCount();
  constexpr int kWidth = 640, kHeight = 360, kLeft = 80, kRight = 20, kTop = 40, kBottom = 60;
  double top = 0.0, bottom = 0.0;
  for (int t = 0; t < k; ++t) {
    const Estimate e = chipsPerHand(m, t);
    top = std::max(top, e.mean + e.half);
    bottom = std::min(bottom, e.mean - e.half);
  }
  if (top - bottom <= 0.0) top = 1.0, bottom = -1.0;
  const double pad = (top - bottom) * 0.1;
  top += pad;
  bottom -= pad;
  const double plotH = kHeight - kTop - kBottom;
  const auto y = [&](double v) { return kTop + (top - v) / (top - bottom) * plotH; };
  const double slot = static_cast<double>(kWidth - kLeft - kRight) / std::max(1, k);
  std::string s = svgHead(kWidth, kHeight,
                          "Chips won a hand, 95 % interval (" + thousands(m.deals) + " deals)");
  // Ticks at a round step: 1, 2 or 5 times a power of ten, some five of them.
  const double raw = (top - bottom) / 5.0;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  const double step = raw / power < 2.0   ? 2.0 * power
                      : raw / power < 5.0 ? 5.0 * power
                                          : 10.0 * power;
  for (double v = std::ceil(bottom / step) * step; v <= top; v += step) {
    const std::string yy = format("%.1f", y(v));
    s += "<line x1=\"" + std::to_string(kLeft) + "\" x2=\"" + std::to_string(kWidth - kRight) +
         "\" y1=\"" + yy + "\" y2=\"" + yy + "\" stroke=\"#dddddd\"/>\n";
    s += "<text x=\"" + std::to_string(kLeft - 6) + "\" y=\"" + yy +
         "\" text-anchor=\"end\" dominant-baseline=\"middle\">" +
         signedChips(std::fabs(v) < step / 2 ? 0.0 : v) + "</text>\n";
  }
  const std::string zero = format("%.1f", y(0.0));
  s += "<line x1=\"" + std::to_string(kLeft) + "\" x2=\"" + std::to_string(kWidth - kRight) +
       "\" y1=\"" + zero + "\" y2=\"" + zero + "\" stroke=\"black\"/>\n";
  for (int t = 0; t < k; ++t) {
    const Estimate e = chipsPerHand(m, t);
    const double cx = kLeft + slot * (t + 0.5);
    const double barW = slot * 0.5;
    const double y0 = y(0.0), y1 = y(e.mean);
    s += "<rect x=\"" + format("%.1f", cx - barW / 2) + "\" y=\"" +
         format("%.1f", std::min(y0, y1)) + "\" width=\"" + format("%.1f", barW) + "\" height=\"" +
         format("%.1f", std::fabs(y1 - y0)) + "\" fill=\"" + colour(t) + "\"/>\n";
    const std::string hi = format("%.1f", y(e.mean + e.half));
    const std::string lo = format("%.1f", y(e.mean - e.half));
    const std::string xs = format("%.1f", cx);
    s += "<line x1=\"" + xs + "\" x2=\"" + xs + "\" y1=\"" + hi + "\" y2=\"" + lo +
         "\" stroke=\"black\" stroke-width=\"1.5\"/>\n";
    for (const std::string& yy : {hi, lo}) {
      s += "<line x1=\"" + format("%.1f", cx - 8) + "\" x2=\"" + format("%.1f", cx + 8) +
           "\" y1=\"" + yy + "\" y2=\"" + yy + "\" stroke=\"black\" stroke-width=\"1.5\"/>\n";
    }
    s += "<text x=\"" + xs + "\" y=\"" + std::to_string(kHeight - kBottom + 18) +
         "\" text-anchor=\"middle\">" + label(m, t) + "</text>\n";
    s += "<text x=\"" + xs + "\" y=\"" + std::to_string(kHeight - kBottom + 36) +
         "\" text-anchor=\"middle\">" + signedChips(e.mean) + " &#177; " + format("%.4f", e.half) +
         "</text>\n";
  }
  s += "</svg>\n";
  return s;
}

// Win rates (low or high) by seat, one bar per table in each seat's group.
std::string seatsChart(const MatchSums& m) {
  const int k = m.tableCount();
  constexpr int kWidth = 640, kHeight = 360, kLeft = 60, kRight = 20, kTop = 40, kBottom = 60;
  double top = 0.0;
  for (int t = 0; t < k; ++t) {
    const TableSums& ts = m.sums[static_cast<std::size_t>(t)];
    for (std::size_t i = 0; i < kSeats; ++i) {
      if (ts.handsBySeat[i] > 0) {
        top = std::max(
            top, static_cast<double>(ts.winsBySeat[i]) / static_cast<double>(ts.handsBySeat[i]));
      }
    }
  }
  top = top <= 0.0 ? 1.0 : std::min(1.0, std::ceil(top * 10.0 + 0.5) / 10.0);
  const double plotH = kHeight - kTop - kBottom;
  const auto y = [&](double v) { return kTop + (top - v) / top * plotH; };
  const double group = static_cast<double>(kWidth - kLeft - kRight) / kSeats;
  std::string s = svgHead(kWidth, kHeight, "Hands won (low or high) by seat");
  for (int i = 0; i <= 5; ++i) {
    const double v = top * i / 5.0;
    const std::string yy = format("%.1f", y(v));
    s += "<line x1=\"" + std::to_string(kLeft) + "\" x2=\"" + std::to_string(kWidth - kRight) +
         "\" y1=\"" + yy + "\" y2=\"" + yy + "\" stroke=\"#dddddd\"/>\n";
    s += "<text x=\"" + std::to_string(kLeft - 6) + "\" y=\"" + yy +
         "\" text-anchor=\"end\" dominant-baseline=\"middle\">" + format("%.0f%%", v * 100.0) +
         "</text>\n";
  }
  for (std::size_t i = 0; i < kSeats; ++i) {
    const double gx = kLeft + group * static_cast<double>(i);
    const double barW = group * 0.7 / std::max(1, k);
    for (int t = 0; t < k; ++t) {
      const TableSums& ts = m.sums[static_cast<std::size_t>(t)];
      const double rate = ts.handsBySeat[i] == 0 ? 0.0
                                                 : static_cast<double>(ts.winsBySeat[i]) /
                                                       static_cast<double>(ts.handsBySeat[i]);
      const double x = gx + group * 0.15 + barW * t;
      s += "<rect x=\"" + format("%.1f", x) + "\" y=\"" + format("%.1f", y(rate)) + "\" width=\"" +
           format("%.1f", barW) + "\" height=\"" + format("%.1f", y(0.0) - y(rate)) + "\" fill=\"" +
           colour(t) + "\"/>\n";
    }
    s += "<text x=\"" + format("%.1f", gx + group / 2) + "\" y=\"" +
         std::to_string(kHeight - kBottom + 16) + "\" text-anchor=\"middle\">seat " +
         std::to_string(i + 1) + "</text>\n";
  }
  for (int t = 0; t < k; ++t) {
    const int lx = kLeft + t * ((kWidth - kLeft) / std::max(1, k));
    s += "<rect x=\"" + std::to_string(lx) + "\" y=\"" + std::to_string(kHeight - 28) +
         "\" width=\"12\" height=\"12\" fill=\"" + colour(t) + "\"/>\n";
    s += "<text x=\"" + std::to_string(lx + 18) + "\" y=\"" + std::to_string(kHeight - 18) + "\">" +
         label(m, t) + "</text>\n";
  }
  s += "</svg>\n";
  return s;
}

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

Estimate chipsPerHand(const MatchSums& m, int t) {
  const TableSums& s = m.sums[static_cast<std::size_t>(t)];
  return fromSums(static_cast<double>(m.deals), static_cast<double>(s.chips),
                  static_cast<double>(s.chipsSq), kSeatHandsPerDeal);
}

Estimate edge(const MatchSums& m, int t, int u) {
  const int k = m.tableCount();
  const TableSums& a = m.sums[static_cast<std::size_t>(t)];
  const TableSums& b = m.sums[static_cast<std::size_t>(u)];
  // The sum over deals of (c_t - c_u) squared, from the squares and the cross sums, exactly.
  const std::int64_t diffSq =
      a.chipsSq + b.chipsSq - 2 * m.cross[static_cast<std::size_t>(t * k + u)];
  return fromSums(static_cast<double>(m.deals), static_cast<double>(a.chips - b.chips),
                  static_cast<double>(diffSq), kSeatHandsPerDeal);
}

std::string verdict(const MatchSums& m, int t, int u) {
  const Estimate e = edge(m, t, u);
  const std::string& a = m.tables[static_cast<std::size_t>(t)].name;
  const std::string& b = m.tables[static_cast<std::size_t>(u)].name;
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

std::string textReport(const MatchSums& m) {
  const int k = m.tableCount();
  std::string s;
  s += "match of " + std::to_string(k) + " tables, seed " + std::to_string(m.seed) + ", deals " +
       rangesText(m) + "\n";
  s += thousands(m.deals) + " deals, each played " +
       (m.field == Field::OneAmongFive
            ? std::string("by A alone among five B in each seat, and by six B")
            : "in " + std::to_string(k) + " rotations") +
       ": " + thousands(m.hands) + " hands\n";
  const double perDeck = static_cast<double>(m.deals) / static_cast<double>(kDistinctDecks);
  s += "distinct shuffles: at most 65,536 (one per seconds count of the clock); " +
       (m.deals >= static_cast<std::int64_t>(kDistinctDecks)
            ? "each deck comes " + format("%.1f", perDeck) +
                  " times, with its own dealer and clock\n"
            : "no deck comes twice\n");
  s += "chips a hand: what one seat playing the table wins in one hand; 95 % intervals are\n"
       "paired over deals (every table plays every deal in every seat); wins, splits (a side\n"
       "shared with another winner), busts and folds (drops) in % of seat-hands\n\n";
  char line[256];
  std::snprintf(line, sizeof line, "%-3s %-24s %10s %9s %8s %8s %8s %8s %8s\n", "", "table",
                "chips/hand", "95% CI", "low win", "high win", "split", "bust", "fold");
  s += line;
  for (int t = 0; t < k; ++t) {
    const TableSums& ts = m.sums[static_cast<std::size_t>(t)];
    const Estimate e = chipsPerHand(m, t);
    std::string file = m.tables[static_cast<std::size_t>(t)].file;
    if (file.size() > 24) file = "..." + file.substr(file.size() - 21);
    std::snprintf(line, sizeof line, "%-3s %-24s %10s %9s %8s %8s %8s %8s %8s\n",
                  m.tables[static_cast<std::size_t>(t)].name.c_str(), file.c_str(),
                  signedChips(e.mean).c_str(), format("%.4f", e.half).c_str(),
                  percent(ts.lowWins, ts.seatHands).c_str(),
                  percent(ts.highWins, ts.seatHands).c_str(),
                  percent(ts.splitWins, ts.seatHands).c_str(),
                  percent(ts.busts, ts.seatHands).c_str(), percent(ts.drops, ts.seatHands).c_str());
    s += line;
  }
  s += "\nchips a hand by seat\n";
  std::snprintf(line, sizeof line, "%-3s", "");
  s += line;
  for (int i = 1; i <= kSeats; ++i) {
    std::snprintf(line, sizeof line, " %9s", ("seat " + std::to_string(i)).c_str());
    s += line;
  }
  s += "\n";
  for (int t = 0; t < k; ++t) {
    const TableSums& ts = m.sums[static_cast<std::size_t>(t)];
    std::snprintf(line, sizeof line, "%-3s", m.tables[static_cast<std::size_t>(t)].name.c_str());
    s += line;
    for (std::size_t i = 0; i < kSeats; ++i) {
      const double v = ts.handsBySeat[i] == 0 ? 0.0
                                              : static_cast<double>(ts.chipsBySeat[i]) /
                                                    static_cast<double>(ts.handsBySeat[i]);
      std::snprintf(line, sizeof line, " %9s", signedChips(v).c_str());
      s += line;
    }
    s += "\n";
  }
  s += "\n";
  for (int t = 0; t < k; ++t) {
    for (int u = t + 1; u < k; ++u) s += verdict(m, t, u) + "\n";
  }
  return s;
}

bool writeReport(const MatchSums& m, const std::string& folder, std::string& why) {
  mkdir(folder.c_str(), 0777);
  std::string md = "# Strategy lab match\n\n";
  for (const Contender& c : m.tables) md += "- **" + c.name + "**: `" + c.file + "`\n";
  md += "\n```\n" + textReport(m) + "```\n\n";
  md += "![Chips won a hand](chips.svg)\n\n![Hands won by seat](seats.svg)\n";
  const std::string files[] = {folder + "/report.md", folder + "/chips.svg", folder + "/seats.svg"};
  const std::string texts[] = {md, chipsChart(m), seatsChart(m)};
  for (int i = 0; i < 3; ++i) {
    if (!writeFile(files[i], texts[i])) {
      why = "cannot write " + files[i];
      return false;
    }
  }
  return true;
}

}  // namespace zolba::lab
