// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's own files: a slice's sums (to merge slices exactly) and points tables.
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "files/strategy_format.h"
#include "lab.h"
#include "system/file_access.h"

namespace zolba::lab {

namespace {

// The parser compares the whole first line with this text, so sumsText and parseSumsText must
// change together, and a change of layout needs a new number here.
constexpr const char* kMagic = "zolba-lab-sums 2";  // 2: the squares by seat

// A value with one decimal, or two where one would not say it exactly (a quarter point).
std::string points(Points v) {
  char out[32];
  std::snprintf(out, sizeof out, "%.1f", static_cast<double>(v));
  // Reading the text back shows whether one decimal was enough: 5.5 comes back equal and stays
  // "5.5", while 5.75 prints as "5.8", differs, and is printed again as "5.75".
  if (std::strtof(out, nullptr) != v)
    std::snprintf(out, sizeof out, "%.2f", static_cast<double>(v));
  return out;
}

// A row in the file's columns: the key in 9 to 12, the limit in 21 to 24. A limit of four
// characters may have two decimals ("5.75"); nothing else fits, and that row is not written.
bool row(const char* side, const PointsRow& r, std::string& text) {
  const std::string key = points(r.key);
  std::string limit = points(r.limit);
  // "27.5" fits the four columns and "17.25" does not. Reading the text back also refuses a value
  // finer than hundredths: 0.125 would be written as "0.12".
  if (key.size() > 4 || limit.size() > 4 || std::strtof(key.c_str(), nullptr) != r.key ||
      std::strtof(limit.c_str(), nullptr) != r.limit)
    return false;
  char out[48];
  // The widths pad short values but do not cut long ones, so the columns hold, and the buffer
  // suffices, because of the length check above.
  std::snprintf(out, sizeof out, "%-4s ROW%4s  LIMIT %4s\n", side, key.c_str(), limit.c_str());
  text += out;
  return true;
}

// Points as a table holds them: whole or half numbers a hand can have.
// A key or limit a points table can hold: quarters of a point (low limits may stand between
// the halves), from 0 to 64.
bool isPoints(double v) { return v >= 0 && v <= 64 && v * 4 == static_cast<int>(v * 4); }

}  // namespace

std::size_t expertPrefixLength(const std::string& file, bool& reads, bool& models) {
  for (const bool r : {true, false}) {
    for (const bool m : {true, false}) {
      if (!r && m) continue;
      const std::string prefix = expertPrefix(r, m);
      if (file.compare(0, prefix.size(), prefix) == 0) {
        reads = r;
        models = m;
        return prefix.size();
      }
    }
  }
  reads = models = true;
  return 0;
}

const char* expertPrefix(bool reads, bool models) {
  if (!reads) return kPlainExpertPrefix;
  return models ? kExpertPrefix : kTablesExpertPrefix;
}

bool readContender(const std::string& path, const std::string& name, Contender& out) {
  out.name = name;
  out.file = path;
  out.points = PointsTable{};
  const std::size_t prefix = expertPrefixLength(path, out.reads, out.models);
  out.expert = prefix > 0;
  // Read the way the game reads a points table.
  const FileBytes file = readDataFile(path.substr(prefix).c_str());
  if (!file.opened()) return false;
  out.points = parsePoints(file.bytes);
  out.rowsWithKey = pointsRowsWithKey(file.bytes);
  return true;
}

const char* fieldName(Field field) {
  return field == Field::OneAmongFive ? "one-among-five" : "rotations";
}

// The whole text is built before replaceFile is called, so a row that does not fit returns false
// with the existing file untouched.
bool writePointsFile(const std::string& path, const std::string& heading,
                     const PointsTable& table) {
  std::string text = heading.substr(0, 78) + "\n";
  for (const PointsRow& r : table.low) {
    if (!row("LOW", r, text)) return false;
  }
  for (const PointsRow& r : table.high) {
    if (!row("HIGH", r, text)) return false;
  }
  return replaceFile(path.c_str(), text);
}

// Needs one entry in sums for each table, since both are indexed together. The order of the fields
// is the order parseSumsText expects.
std::string sumsText(const MatchSums& m) {
  std::ostringstream s;
  s << kMagic << "\n";
  s << "seed " << m.seed << "\n";
  // Rotations is written by leaving the line out; the parser then keeps the default field of a new
  // MatchSums.
  if (m.field != Field::Rotations) s << "field " << fieldName(m.field) << "\n";
  s << "ranges " << m.ranges.size();
  for (const DealRange& r : m.ranges) s << " " << r.from << ":" << r.to;
  s << "\n";
  s << "deals " << m.deals << "\nhands " << m.hands << "\ntables " << m.tables.size() << "\n";
  for (std::size_t t = 0; t < m.tables.size(); ++t) {
    const Contender& c = m.tables[t];
    const TableSums& x = m.sums[t];
    // The name is read back as one word and the file as the rest of the line, so the file may
    // contain spaces but the name may not.
    s << "table " << c.name << " " << c.file << "\n";
    s << "limits";
    for (const auto* side : {&c.points.low, &c.points.high}) {
      for (const PointsRow& r : *side) s << " " << points(r.key) << "=" << points(r.limit);
    }
    s << "\n";
    s << "sums " << x.chips << " " << x.chipsSq << " " << x.seatHands << " " << x.lowWins << " "
      << x.highWins << " " << x.splitWins << " " << x.busts << " " << x.drops << "\n";
    s << "seats";
    for (std::size_t i = 0; i < kSeats; ++i) {
      s << " " << x.handsBySeat[i] << "/" << x.winsBySeat[i] << "/" << x.chipsBySeat[i];
    }
    s << "\nseat-squares";
    for (const std::int64_t q : x.chipsSqBySeat) s << " " << q;
    s << "\n";
  }
  // No count is written: the parser takes the number of tables squared, row by row.
  s << "cross";
  for (const std::int64_t c : m.cross) s << " " << c;
  // The closing word shows that the file is whole; without it, a last number cut short would still
  // read as a number.
  s << "\nend\n";
  return s.str();
}

namespace {

bool parseSumsText(const std::string& text, MatchSums& m, std::string& why) {
  std::istringstream in(text);
  std::string word;
  std::getline(in, word);
  if (word != kMagic) {
    why = word == "zolba-lab-sums 1"
              ? "sums of an older lab, without the squares by seat: play the slice again"
              : "not a file of lab sums";
    return false;
  }
  m = MatchSums{};
  std::size_t ranges = 0, tables = 0;
  const auto expect = [&](const char* name) {
    if (in >> word && word == name) return true;
    why = std::string("expected ") + name;
    return false;
  };
  if (!expect("seed") || !(in >> m.seed)) return false;
  if (in >> std::ws && in.peek() == 'f') {
    std::string name;
    if (!expect("field") || !(in >> name)) return false;
    if (name != fieldName(Field::OneAmongFive)) {
      why = "an unknown field: " + name;
      return false;
    }
    m.field = Field::OneAmongFive;
  }
  if (!expect("ranges") || !(in >> ranges)) return false;
  for (std::size_t i = 0; i < ranges; ++i) {
    DealRange r;
    char colon = 0;
    if (!(in >> r.from >> colon >> r.to) || colon != ':' || r.to < r.from) {
      why = "a bad deal range";
      return false;
    }
    m.ranges.push_back(r);
  }
  if (!expect("deals") || !(in >> m.deals) || !expect("hands") || !(in >> m.hands) ||
      !expect("tables") || !(in >> tables) || tables > 6) {
    if (why.empty()) why = "a bad count";
    return false;
  }
  for (std::size_t t = 0; t < tables; ++t) {
    Contender c;
    TableSums x;
    if (!expect("table") || !(in >> c.name)) return false;
    in.get();
    std::getline(in, c.file);
    c.expert = expertPrefixLength(c.file, c.reads, c.models) > 0;
    if (!expect("limits")) return false;
    for (auto* side : {&c.points.low, &c.points.high}) {
      for (PointsRow& r : *side) {
        double key = 0, limit = 0;
        char eq = 0;
        if (!(in >> key >> eq >> limit) || eq != '=' || !isPoints(key) || !isPoints(limit)) {
          why = "a bad limit";
          return false;
        }
        r.key = static_cast<Points>(key);
        r.limit = static_cast<Points>(limit);
      }
    }
    if (!expect("sums") || !(in >> x.chips >> x.chipsSq >> x.seatHands >> x.lowWins >> x.highWins >>
                             x.splitWins >> x.busts >> x.drops)) {
      if (why.empty()) why = "bad sums";
      return false;
    }
    if (!expect("seats")) return false;
    for (std::size_t i = 0; i < kSeats; ++i) {
      char s1 = 0, s2 = 0;
      if (!(in >> x.handsBySeat[i] >> s1 >> x.winsBySeat[i] >> s2 >> x.chipsBySeat[i]) ||
          s1 != '/' || s2 != '/') {
        why = "bad seat sums";
        return false;
      }
    }
    if (!expect("seat-squares")) return false;
    for (std::int64_t& q : x.chipsSqBySeat) {
      if (!(in >> q)) {
        why = "bad seat squares";
        return false;
      }
    }
    m.tables.push_back(c);
    m.sums.push_back(x);
  }
  if (!expect("cross")) return false;
  m.cross.assign(tables * tables, 0);
  for (std::int64_t& c : m.cross) {
    if (!(in >> c)) {
      why = "bad cross sums";
      return false;
    }
  }
  if (!expect("end")) return false;
  return checkSums(m, why);
}

}  // namespace

// An empty why marks a failure without a stated reason, so it must be cleared first. On failure m
// is emptied, and the caller gets no half-read sums.
bool parseSums(const std::string& text, MatchSums& m, std::string& why) {
  why.clear();
  if (parseSumsText(text, m, why)) return true;
  if (why.empty()) why = "a damaged file of lab sums";
  m = MatchSums{};
  return false;
}

namespace {

__extension__ typedef __int128 Wide;  // room for the products of two sums

// The most chips one seat's bank can move in a hand: the span of a bank.
constexpr std::int64_t kSeatHandChips = 65535;
// The most chips a table can move in a deal: it sits in every seat once.
constexpr std::int64_t kDealChips = kSeatHandChips * kSeats;
// Squares stay below this, so that the report's sums of squares and cross sums add exactly.
constexpr std::int64_t kSquaresMax = std::numeric_limits<std::int64_t>::max() / 4;

bool within(std::int64_t v, std::int64_t low, Wide high) {
  return v >= low && static_cast<Wide>(v) <= high;
}

// Leaves a unchanged when the sum does not fit in 64 bits.
bool add(std::int64_t& a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return false;
  a = sum;
  return true;
}

}  // namespace

// Adds into a copy and stores it once every field has fitted, so an overflow in the last seat
// still leaves a as it was.
bool addSumsChecked(TableSums& a, const TableSums& b) {
  TableSums sum = a;
  bool ok = add(sum.chips, b.chips) && add(sum.chipsSq, b.chipsSq) &&
            add(sum.seatHands, b.seatHands) && add(sum.lowWins, b.lowWins) &&
            add(sum.highWins, b.highWins) && add(sum.splitWins, b.splitWins) &&
            add(sum.busts, b.busts) && add(sum.drops, b.drops);
  for (std::size_t i = 0; ok && i < kSeats; ++i) {
    ok = add(sum.handsBySeat[i], b.handsBySeat[i]) && add(sum.winsBySeat[i], b.winsBySeat[i]) &&
         add(sum.chipsBySeat[i], b.chipsBySeat[i]) && add(sum.chipsSqBySeat[i], b.chipsSqBySeat[i]);
  }
  if (ok) a = sum;
  return ok;
}

bool checkSums(const MatchSums& m, std::string& why) {
  const auto bad = [&why](const std::string& what) {
    why = what;
    return false;
  };
  const std::size_t k = m.tables.size();
  if (m.sums.size() != k || m.cross.size() != k * k) return bad("the sums do not fit the tables");
  Wide inRanges = 0;
  for (std::size_t i = 0; i < m.ranges.size(); ++i) {
    const DealRange& r = m.ranges[i];
    if (r.to < r.from || (i > 0 && r.from < m.ranges[i - 1].to))
      return bad("the deal ranges are out of order or overlap");
    inRanges += r.to - r.from;
  }
  if (m.deals < 0 || static_cast<Wide>(m.deals) != inRanges)
    return bad("the count of deals is not that of the ranges");
  const Wide deals = m.deals;
  const Wide handsPerDeal =
      m.field == Field::OneAmongFive ? oneAmongFiveHands(static_cast<int>(k)) : Wide(k);
  if (static_cast<Wide>(m.hands) != deals * handsPerDeal)
    return bad("the count of hands does not fit the deals");
  for (std::size_t t = 0; t < k; ++t) {
    const TableSums& x = m.sums[t];
    const std::string table = "table " + m.tables[t].name + ": ";
    const Wide seatHands = deals * kSeats;
    if (static_cast<Wide>(x.seatHands) != seatHands)
      return bad(table + "its seat hands do not fit the deals");
    for (const std::int64_t n : {x.lowWins, x.highWins, x.splitWins, x.busts, x.drops}) {
      if (!within(n, 0, seatHands)) return bad(table + "more wins or drop-outs than hands");
    }
    Wide bySeat = 0;
    Wide seatSquaresAll = 0;
    for (std::size_t i = 0; i < kSeats; ++i) {
      if (static_cast<Wide>(x.handsBySeat[i]) != deals)
        return bad(table + "its hands in a seat do not fit the deals");
      if (!within(x.winsBySeat[i], 0, deals)) return bad(table + "more wins in a seat than hands");
      const Wide seatChips = x.chipsBySeat[i];
      if (seatChips > deals * kSeatHandChips || seatChips < -deals * kSeatHandChips)
        return bad(table + "more chips in a seat than its hands can move");
      bySeat += x.chipsBySeat[i];
      // The same holds in each seat: its squares are those of its hands, each no more than a
      // bank can move, and at least the square of its sum spread evenly over them.
      const Wide seatSquares = x.chipsSqBySeat[i];
      if (seatSquares < 0 || seatSquares > deals * kSeatHandChips * kSeatHandChips)
        return bad(table + "its squares in a seat are more than its hands can give");
      if (seatSquares * deals < seatChips * seatChips)
        return bad(table + "its squares in a seat are smaller than its sum allows");
      // A square has the parity of its number, so the squares have that of the sum.
      if ((seatSquares - seatChips) % 2 != 0)
        return bad(table + "its squares in a seat do not fit its sum");
      seatSquaresAll += seatSquares;
    }
    if (bySeat != x.chips) return bad(table + "its chips are not the sum of its seats'");
    const Wide chips = x.chips;
    const Wide squares = x.chipsSq;
    if (chips > deals * kDealChips || chips < -deals * kDealChips)
      return bad(table + "more chips than its deals can move");
    if (squares < 0 || squares > deals * kDealChips * kDealChips || squares > kSquaresMax)
      return bad(table + "its squares are more than its deals can give");
    // Every deal's square adds up to at least the square of the sum spread evenly.
    if (squares * deals < chips * chips)
      return bad(table + "its squares are smaller than its sum allows");
    // A deal's chips are the sum of its six seats', whose square is at most six times their
    // squares.
    if (squares > seatSquaresAll * kSeats)
      return bad(table + "its squares are more than its seats' squares allow");
  }
  for (std::size_t t = 0; t < k; ++t) {
    for (std::size_t u = 0; u < k; ++u) {
      const Wide c = m.cross[t * k + u];
      if (t == u && c != m.sums[t].chipsSq) return bad("a cross sum is not the table's squares");
      if (m.cross[t * k + u] != m.cross[u * k + t]) return bad("the cross sums are not symmetric");
      // Cauchy-Schwarz: no larger than the squares allow.
      if (c * c > static_cast<Wide>(m.sums[t].chipsSq) * static_cast<Wide>(m.sums[u].chipsSq))
        return bad("a cross sum is larger than the squares allow");
    }
  }
  return true;
}

// The refusals before parsing leave out as it was, while a failure in parseSums empties it. A file
// over the size limit is refused before parsing, so the reason given is its size and not a missing
// word.
bool readSums(const std::string& path, MatchSums& out, std::string& why) {
  const FileBytes file = readDataFile(path.c_str(), kSlicesFileMax);
  if (file.state == FileBytes::State::Missing) {
    why = "no such file";
    return false;
  }
  if (!file.opened() || file.readError) {
    why = "not a plain file that can be read";
    return false;
  }
  if (file.truncated) {
    why = "larger than any slice";
    return false;
  }
  return parseSums(file.bytes, out, why);
}

}  // namespace zolba::lab
