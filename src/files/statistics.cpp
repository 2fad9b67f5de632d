// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/statistics.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "system/file_access.h"

namespace zolba {

namespace {

using nlohmann::json;

constexpr int kFormat = 1;

// The figures by their names in the file, in the order they are written.
struct Field {
  const char* name;
  long long PlayerStatistics::*value;
};
constexpr Field kFields[] = {
    {"hands", &PlayerStatistics::hands},         {"lowWins", &PlayerStatistics::lowWins},
    {"highWins", &PlayerStatistics::highWins},   {"bothHalves", &PlayerStatistics::bothHalves},
    {"busts", &PlayerStatistics::busts},         {"folds", &PlayerStatistics::folds},
    {"drops", &PlayerStatistics::drops},         {"chipsWon", &PlayerStatistics::chipsWon},
    {"chipsLost", &PlayerStatistics::chipsLost}, {"roundsLed", &PlayerStatistics::roundsLed},
    {"bestBank", &PlayerStatistics::bestBank}};

}  // namespace

long long addCount(long long n, long long by) {
  constexpr long long kMost = std::numeric_limits<long long>::max();
  if (by <= 0) return n;
  return n > kMost - by ? kMost : n + by;
}

std::string statisticsJson(const Statistics& stats) {
  json players = json::object();
  for (const auto& [name, p] : stats.players) {
    json one = json::object();
    for (const Field& f : kFields) one[f.name] = p.*f.value;
    players[name] = one;
  }
  json doc = {{"format", kFormat}, {"players", players}};
  // Names are any bytes the settings file held: invalid UTF-8 is written replaced.
  return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool parseStatistics(const std::string& text, Statistics& out) {
  out = {};
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return false;
  if (!doc.contains("format") || doc["format"] != kFormat) return false;
  if (!doc.contains("players") || !doc["players"].is_object()) return false;
  Statistics read;
  for (const auto& [name, one] : doc["players"].items()) {
    if (!one.is_object()) return false;
    PlayerStatistics p;
    for (const Field& f : kFields) {
      const auto it = one.find(f.name);
      if (it == one.end() || !it->is_number_integer()) return false;
      // Beyond what a count holds is no figure of ours; a bank alone may be below 0.
      if (it->is_number_unsigned() &&
          it->get<unsigned long long>() >
              static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        return false;
      const long long value = it->get<long long>();
      if (value < 0 && f.value != &PlayerStatistics::bestBank) return false;
      p.*f.value = value;
    }
    read.players[name] = p;
  }
  out = std::move(read);
  return true;
}

LoadedStatistics loadStatistics(const std::string& path) {
  LoadedStatistics loaded;
  const FileBytes file = readDataFile(path.c_str(), kStatisticsFileMax);
  if (file.state == FileBytes::State::Missing) return loaded;
  if (file.state == FileBytes::State::Refused) {
    loaded.trouble = LoadedStatistics::Trouble::Refused;
    loaded.problem = "The statistics file " + path +
                     " is not a plain file that can be read. Counting starts again.";
    return loaded;
  }
  if (file.whole() && parseStatistics(file.bytes, loaded.stats)) return loaded;
  const std::string aside = setAside(path);
  if (aside.empty()) {
    loaded.leftAsItIs = true;
    loaded.trouble = LoadedStatistics::Trouble::DamagedLeft;
    loaded.problem = "The statistics file " + path +
                     " is damaged and could not be set aside, so it is left as it is and never "
                     "written. Counting starts again and is kept only until the game ends.";
  } else {
    loaded.trouble = LoadedStatistics::Trouble::DamagedSetAside;
    loaded.aside = aside;
    loaded.problem = "The statistics file " + path + " is damaged. It has been kept as " + aside +
                     " and counting starts again.";
  }
  return loaded;
}

bool saveStatistics(const Statistics& stats, const std::string& path) {
  return replaceFile(path.c_str(), statisticsJson(stats));
}

}  // namespace zolba
