// SPDX-License-Identifier: GPL-3.0-or-later
// What the far seat hears of a hosted table: the messages the host sends seat 4 (its words and
// its questions) and their bytes on the wire (each sealed as the link seals it, in its box
// line), a hand and a step, over whole dealing rounds at the simulator's table size. Twice: with
// every seat played by the computer, and with seat 4 a person on the other computer who answers
// as the simulator's steady people do (each question carries the words said before it, as the
// host's seat sends it). The words of a step go when it has ended, as the simulator's host sends
// them. With --words, how many of each word a hand and their plain bytes.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "game/game.h"
#include "net/seal.h"
#include "net/seat_view.h"
#include "net/wire.h"
#include "platform/headless.h"

namespace {

using namespace zolba;

struct Figures {
  long long messages = 0, questions = 0, bytes = 0, plainBytes = 0;
  long steps = 0;
  std::map<std::string, std::pair<long long, long long>> words;  // how many, plain bytes
};

// Seat 4 at the other computer: asked as the host's remote seat asks it, answered at once.
class FarPerson final : public SeatInput {
 public:
  FarPerson(net::SeatView& view, std::function<void(const net::Message&)> send)
      : view_(view), send_(std::move(send)) {}
  bool isPerson() const override { return true; }
  platform::Screen playedAt() const override { return platform::Screen::Far; }
  platform::Later<BetAnswer> bet(platform::FrameArena&, const BetQuestion& q) override {
    net::Message m;
    m.kind = net::Kind::Bet;
    m.seat = q.seat;
    m.name = std::string(q.name);
    m.number = q.currentBet;
    m.preset = std::to_string(q.currentBet);
    m.refusal = q.refusal;
    m.sight = net::sightNumbers(*q.sight);
    ask(m);
    BetAnswer a;
    a.kind = BetAnswer::Kind::Entry;
    a.entry = q.currentBet > 0 ? std::to_string(q.currentBet) : "1";
    return a;
  }
  platform::Later<CardAnswer> card(platform::FrameArena&, const CardQuestion& q) override {
    net::Message m;
    m.kind = net::Kind::Card;
    m.seat = q.seat;
    m.name = std::string(q.name);
    m.sight = net::sightNumbers(*q.sight);
    ask(m);
    return CardAnswer{};
  }

 private:
  void ask(net::Message& m) {
    const std::size_t room =
        net::kMaxSealed - std::min(net::kMaxSealed, net::writeMessage(m).size() + 64);
    m.words = view_.takeWords(room);
    send_(m);
  }
  net::SeatView& view_;
  std::function<void(const net::Message&)> send_;
};

bool run(long hands, bool person, bool byWord, Figures& f) {
  net::Sealer sealer(net::randomBytes<crypto_secretstream_xchacha20poly1305_KEYBYTES>());
  platform::Headless os;
  os.recording = false;
  os.screen = platform::ScreenMetrics{1024, 728, 16};
  os.now = 5000000;
  const auto count = [&](const net::Message& m) {
    const std::string text = net::writeMessage(m);
    net::Message box;
    box.kind = net::Kind::Box;
    box.data = sealer.seal(text);
    ++f.messages;
    if (m.kind != net::Kind::Words) ++f.questions;
    if (byWord) {
      for (const net::Word& w : m.words) {
        net::Message one;
        one.kind = net::Kind::Words;
        one.words = {w};
        auto& [n, size] = f.words[w.op];
        ++n;
        size += static_cast<long long>(net::writeMessage(one).size()) - 21;  // the envelope
      }
    }
    f.plainBytes += static_cast<long long>(text.size()) + 1;
    f.bytes += static_cast<long long>(net::writeMessage(box).size()) + 1;  // with its line end
  };
  net::SeatView view(os.services(), count);
  FarPerson far(view, count);
  Game game(view.services());
  view.look(&game);
  game.recordRounds(false);
  for (SeatNo s = 1; s <= kSeats; ++s) game.setPlayedByComputer(s, !person || s != 4);
  if (person) game.setInput(4, &far);
  if (!game.startUp()) return false;
  game.begin(game.menuCommand(platform::Command::Fast));
  view.flush();
  f = Figures{};
  for (long h = 0; h < hands; ++h) {
    game.begin(game.menuCommand(platform::Command::Deal));
    view.flush();
    ++f.steps;
    while (!game.table().gameOver) {
      game.begin(game.press(platform::TableSpot::pile()));
      view.flush();
      ++f.steps;
    }
  }
  if (person) game.setInput(4, nullptr);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool byWord = argc > 1 && std::strcmp(argv[1], "--words") == 0;
  if (byWord) --argc, ++argv;
  const long hands = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 600;
  if (hands <= 0 || chdir(ZOLBA_DATA_DIR) != 0 || !net::startSecrecy()) {
    std::fprintf(stderr, "far-seat-bench: no hands, no data folder or no secrecy library\n");
    return 1;
  }
  std::printf("far seat, %ld hands (1024 x 728, fast), what the host sends seat 4:\n", hands);
  for (const bool person : {false, true}) {
    Figures f;
    if (!run(hands, person, byWord, f)) return 1;
    const double perHand = 1.0 / static_cast<double>(hands);
    std::printf("%s\n", person ? "seat 4 a person at the other computer (steady answers):"
                               : "every seat played by the computer:");
    std::printf("  messages a hand: %.1f (questions %.1f)   a step: %.2f   (%ld steps)\n",
                static_cast<double>(f.messages) * perHand,
                static_cast<double>(f.questions) * perHand,
                static_cast<double>(f.messages) / static_cast<double>(f.steps), f.steps);
    std::printf("  bytes a hand on the wire (sealed, in box lines): %.0f   plain JSON: %.0f\n",
                static_cast<double>(f.bytes) * perHand,
                static_cast<double>(f.plainBytes) * perHand);
    if (byWord) {
      std::printf("  %-16s %10s %12s\n", "word", "a hand", "plain bytes");
      for (const auto& [op, n] : f.words)
        std::printf("  %-16s %10.1f %12.0f\n", op.c_str(), static_cast<double>(n.first) * perHand,
                    static_cast<double>(n.second) * perHand);
    }
  }
  return 0;
}
