#include "files/statistics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/file_access.h"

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
      if (it == one.end() || !it->is_number_integer() || it->get<long long>() < 0) return false;
      p.*f.value = it->get<long long>();
    }
    read.players[name] = p;
  }
  out = std::move(read);
  return true;
}

LoadedStatistics loadStatistics(const std::string& path) {
  namespace fs = std::filesystem;
  LoadedStatistics loaded;
  std::ifstream in(path, std::ios::binary);
  if (!in) return loaded;
  std::ostringstream text;
  text << in.rdbuf();
  in.close();
  if (parseStatistics(text.str(), loaded.stats)) return loaded;
  std::string aside = path + ".bad";
  std::error_code error;
  for (int n = 2; fs::exists(aside, error); ++n) aside = path + ".bad." + std::to_string(n);
  fs::rename(path, aside, error);
  if (error) {
    loaded.problem = "The statistics file " + path + " is damaged and could not be set aside (" +
                     error.message() + "). Counting starts again.";
  } else {
    loaded.problem = "The statistics file " + path + " is damaged. It has been kept as " + aside +
                     " and counting starts again.";
  }
  return loaded;
}

bool saveStatistics(const Statistics& stats, const std::string& path) {
  return replaceFile(path.c_str(), statisticsJson(stats));
}

}  // namespace zolba
