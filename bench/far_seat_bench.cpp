// SPDX-License-Identifier: GPL-3.0-or-later
// What the far seat hears of a hosted table: the messages of seat 4's view and their bytes on
// the wire (each sealed as the link seals it, in its box line), a hand, and a step, over whole
// dealing rounds at the simulator's table size, every seat played by the computer.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "game/game.h"
#include "net/seal.h"
#include "net/seat_view.h"
#include "net/wire.h"
#include "platform/headless.h"

int main(int argc, char** argv) {
  using namespace zolba;
  const long hands = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 600;
  if (chdir(ZOLBA_DATA_DIR) != 0 || !net::startSecrecy()) {
    std::fprintf(stderr, "far-seat-bench: no data folder or no secrecy library\n");
    return 1;
  }
  net::Sealer sealer(net::randomBytes<crypto_secretstream_xchacha20poly1305_KEYBYTES>());
  long long messages = 0, bytes = 0, plainBytes = 0;
  platform::Headless os;
  os.recording = false;
  os.screen = platform::ScreenMetrics{1024, 728, 16};
  os.now = 5000000;
  net::SeatView view(
      os.services(),
      [&](const net::Message& m) {
        const std::string text = net::writeMessage(m);
        net::Message box;
        box.kind = net::Kind::Box;
        box.data = sealer.seal(text);
        ++messages;
        plainBytes += static_cast<long long>(text.size()) + 1;
        bytes += static_cast<long long>(net::writeMessage(box).size()) + 1;  // with its line end
      },
      [&os] { return os.shape(); });
  Game game(view.services());
  view.look(&game);
  game.recordRounds(false);
  for (SeatNo s = 1; s <= kSeats; ++s) game.setPlayedByComputer(s, true);
  if (!game.startUp()) return 1;
  game.begin(game.menuCommand(platform::Command::Fast));
  long steps = 0;
  messages = bytes = plainBytes = 0;
  for (long h = 0; h < hands; ++h) {
    game.begin(game.menuCommand(platform::Command::Deal));
    ++steps;
    while (!game.table().gameOver) {
      game.begin(game.press(platform::TableSpot::pile()));
      ++steps;
    }
  }
  const double perHand = 1.0 / static_cast<double>(hands);
  std::printf("far seat's view, %ld hands (computer players, 1024 x 728, fast):\n", hands);
  std::printf("  messages a hand: %.1f   a step: %.1f   (%ld steps)\n",
              static_cast<double>(messages) * perHand,
              static_cast<double>(messages) / static_cast<double>(steps), steps);
  std::printf("  bytes a hand on the wire (sealed, in box lines): %.0f   plain JSON: %.0f\n",
              static_cast<double>(bytes) * perHand, static_cast<double>(plainBytes) * perHand);
  return 0;
}
