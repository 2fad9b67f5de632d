// The lab's own files: a slice's sums (to merge slices exactly) and points tables.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "lab.h"

namespace zolba::lab {

namespace {

constexpr const char* kMagic = "zolba-lab-sums 1";

std::string points(Points v) {
  char out[32];
  std::snprintf(out, sizeof out, "%.1f", static_cast<double>(v));
  return out;
}

std::string row(const char* side, const PointsRow& r) {
  char out[48];
  std::snprintf(out, sizeof out, "%-4s ROW%4.1f  LIMIT %4.1f\n", side, static_cast<double>(r.key),
                static_cast<double>(r.limit));
  return out;
}

}  // namespace

bool readContender(const std::string& path, const std::string& name, Contender& out) {
  out.name = name;
  out.file = path;
  out.points = PointsTable{};
  const std::string prefix = kExpertPrefix;
  out.expert = path.compare(0, prefix.size(), prefix) == 0;
  return readPointsFile((out.expert ? path.substr(prefix.size()) : path).c_str(), out.points);
}

const char* fieldName(Field field) {
  return field == Field::OneAmongFive ? "one-among-five" : "rotations";
}

bool writePointsFile(const std::string& path, const std::string& heading,
                     const PointsTable& table) {
  std::string text = heading.substr(0, 78) + "\n";
  for (const PointsRow& r : table.low) text += row("LOW", r);
  for (const PointsRow& r : table.high) text += row("HIGH", r);
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

std::string sumsText(const MatchSums& m) {
  std::ostringstream s;
  s << kMagic << "\n";
  s << "seed " << m.seed << "\n";
  if (m.field != Field::Rotations) s << "field " << fieldName(m.field) << "\n";
  s << "ranges " << m.ranges.size();
  for (const DealRange& r : m.ranges) s << " " << r.from << ":" << r.to;
  s << "\n";
  s << "deals " << m.deals << "\nhands " << m.hands << "\ntables " << m.tables.size() << "\n";
  for (std::size_t t = 0; t < m.tables.size(); ++t) {
    const Contender& c = m.tables[t];
    const TableSums& x = m.sums[t];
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
    s << "\n";
  }
  s << "cross";
  for (const std::int64_t c : m.cross) s << " " << c;
  s << "\nend\n";
  return s.str();
}

bool parseSums(const std::string& text, MatchSums& m, std::string& why) {
  std::istringstream in(text);
  std::string word;
  std::getline(in, word);
  if (word != kMagic) {
    why = "not a file of lab sums";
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
    c.expert = c.file.compare(0, std::string(kExpertPrefix).size(), kExpertPrefix) == 0;
    if (!expect("limits")) return false;
    for (auto* side : {&c.points.low, &c.points.high}) {
      for (PointsRow& r : *side) {
        double key = 0, limit = 0;
        char eq = 0;
        if (!(in >> key >> eq >> limit) || eq != '=') {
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
  return true;
}

}  // namespace zolba::lab
