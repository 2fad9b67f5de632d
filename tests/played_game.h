// SPDX-License-Identifier: GPL-3.0-or-later
// Whole hands played in the test's own process as the simulator plays them: a scratch folder
// with a copy of a data set, the headless platform, people answering from a script, and any
// watchers the test adds beside the trace writer.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "humans.h"
#include "platform/headless.h"
#include "watchers/event_fan_out.h"
#include "watchers/trace_writer.h"

namespace zolba::testing {

struct PlayedGame {
  std::vector<std::string> trace;  // the JSON lines, in order
  std::vector<std::string> names;  // the seat names at start-up, seat 1 first
};

inline std::filesystem::path scratchFolder(const std::string& tag) {
  std::string pattern = (std::filesystem::temp_directory_path() / (tag + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// Plays the hands in `folder`, after copying the data files in from `data`; the caller's folder
// is the current one again afterwards. `attach` adds the test's own watchers to the game.
inline PlayedGame playHands(const std::filesystem::path& data, const std::filesystem::path& folder,
                            int hands, const std::string& script,
                            const std::function<void(Game&, EventFanOut&)>& attach = {}) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.is_regular_file()) {
      fs::copy_file(entry.path(), folder / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    }
  }
  std::string scriptText;
  if (!script.empty()) {
    std::ifstream in(script, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    scriptText = text.str();
  }
  const fs::path home = fs::current_path();
  fs::current_path(folder);

  PlayedGame played;
  platform::Headless os;
  os.recording = false;
  os.soundDeviceWorks = false;
  os.screen = platform::ScreenMetrics{1024, 728, 16};
  os.now = 5000000;
  Game game(os.services());
  sim::Humans humans(sim::parseScript(scriptText, "script"), "script");
  humans.lookAt(&game.table());
  game.setInput(1, &humans);
  game.setInput(4, &humans);
  TraceWriter writer(game, [&played](const std::string& line) { played.trace.push_back(line); });
  EventFanOut all;
  all.add(&writer);
  if (attach) attach(game, all);
  game.watch(&all);
  game.startUp();
  game.begin(game.menuCommand(platform::Command::Fast));
  writer.start();
  for (SeatNo s = 1; s <= kSeats; ++s) played.names.push_back(game.seat(s).name);
  for (int h = 0; h < hands; ++h) {
    game.begin(game.menuCommand(platform::Command::Deal));
    while (!game.table().gameOver) game.begin(game.press(platform::TableSpot::pile()));
  }
  game.watch(nullptr);
  fs::current_path(home);
  return played;
}

}  // namespace zolba::testing
