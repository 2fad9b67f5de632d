// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/host_check.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/basics.h"

namespace zolba::net {

namespace {

constexpr int kBackDesigns = 10;  // the settings' CardBack digit
constexpr std::size_t kMostSoundName = 32;
constexpr std::int64_t kMostBet = 1000;     // a seat's bet, the bet to match
constexpr std::int64_t kMostHalves = 400;   // points, in halves: fourteen cards of ten
constexpr std::int64_t kMostPasses = 1000;  // a seat's passes in a hand

bool within(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }
bool seat(std::int64_t v) { return within(v, 1, kSeats); }
bool seatOrNone(std::int64_t v) { return within(v, 0, kSeats); }
bool handle(std::int64_t v) { return within(v, 1, kDeckSize); }
bool flag(std::int64_t v) { return v == 0 || v == 1; }

// One of the game's own sounds: a plain file name ("tada.wav"), never a path.
bool soundName(std::string_view name) {
  if (name.empty() || name.size() > kMostSoundName || name.front() == '.') return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
    if (!plain) return false;
  }
  return name.size() > 4 && name.substr(name.size() - 4) == ".wav";
}

}  // namespace

bool HostCheck::fits(const Message& m) {
  switch (m.kind) {
    case Kind::Bet:
    case Kind::Card:
      // Only seat 4 is asked on the other computer, with what seat 4 sees.
      if (m.seat != 4 || !sightFits(m.sight, 4)) return false;
      [[fallthrough]];
    case Kind::Words:
      for (const Word& w : m.words)
        if (!fits(w)) return false;
      return true;
    case Kind::Ping:
    case Kind::End:
      return true;
    default:
      return false;
  }
}

bool HostCheck::fits(const Word& w) {
  const WordOp* op = findWordOp(w.op);
  if (op == nullptr || w.numbers.size() != static_cast<std::size_t>(op->numbers) ||
      w.texts.size() != static_cast<std::size_t>(op->texts))
    return false;
  const auto& n = w.numbers;
  const std::string_view o = w.op;
  // What adds a text, a name or the pile to the felt, until the next wipe.
  const auto adds = [this](int count = 1) { return (items_ += count) <= kMostTableItems; };
  const auto place = [](std::int64_t v) { return within(v, 0, kShownMax); };
  if (o == "wipeFelt") {
    items_ = 0;
    return true;
  }
  if (o == "selectBack") return within(n[0], 0, kBackDesigns - 1);
  // The pile is three backs; a back on it, one.
  if (o == "showPile") return within(n[0], 0, kBackDesigns - 1) && adds(3);
  if (o == "showBackOnPile") return within(n[0], 0, kBackDesigns - 1) && adds();
  if (o == "turnUpOnPile") return handle(n[0]) && within(n[1], 0, kDeckSize);
  if (o == "dealCard" || o == "turnCard") {
    return handle(n[0]) && seat(n[1]) && place(n[2]) && within(n[3], 0, kDeckSize) && flag(n[4]);
  }
  if (o == "takeCard") return handle(n[0]) && seat(n[1]) && place(n[2]);
  if (o == "showInstruction") return flag(n[0]) && adds();
  if (o == "showSeatName") return seat(n[0]) && flag(n[1]) && adds();
  if (o == "showWords") return seatOrNone(n[0]);
  if (o == "showPoints" || o == "showBet" || o == "showBank") return seat(n[0]);
  if (o == "showStatus") return n[0] >= 0 && n[1] >= 0 && n[2] >= 0;
  if (o == "showDeciding") return seatOrNone(n[0]);
  if (o == "messageBox") return within(n[0], 0, 2);  // none, information, stop
  if (o == "playWave") {
    return flag(n[0]) && w.texts[0].id == platform::TextId::AsIs && soundName(w.texts[0].args[0]);
  }
  if (o == "refused") {
    return seat(n[0]) && within(n[1], 1, 2) && within(n[3], 0, kMostBet);
  }
  // The rest carry no number that needs more than the wire's bounds (chips, the pot) or none.
  return true;
}

namespace {
// Where the parts of a sight's numbers begin (sightNumbers).
constexpr std::size_t kSightHead = 8;
constexpr std::size_t kSightSeat = 6;
constexpr std::size_t kSightShown = kSightHead + kSightSeat * kSeats;
}  // namespace

bool sightFits(const std::vector<std::int64_t>& n, SeatNo asked) {
  if (n.size() < kSightShown + kSeats + 1) return false;
  // self, bet to match, nothing drawn yet, dealer, pot, card cycle, hole card, acts cut
  if (n[0] != asked || !within(n[1], 0, kMostBet) || !flag(n[2]) || !seat(n[3]) ||
      !within(n[4], 0, kNumberBound) || !flag(n[5]) || !within(n[6], 0, kDeckSize) || !flag(n[7]))
    return false;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const std::size_t at = kSightHead + kSightSeat * static_cast<std::size_t>(s - 1);
    // A seat knows its own total only; the others' it has not seen.
    const bool total = s == asked ? within(n[at + 1], 0, kMostHalves) : n[at + 1] == 0;
    if (!within(n[at], 0, kMostHalves) || !total ||
        (n[at + 2] != kLowTarget && n[at + 2] != kHighTarget) ||
        !within(n[at + 3], 0, kMostPasses) || !within(n[at + 4], 0, kMostBet) || !flag(n[at + 5]))
      return false;
  }
  // Every card once: the hole card and the cards each seat shows.
  std::array<bool, kDeckSize + 1> seen{};
  const auto once = [&seen](std::int64_t c) {
    if (!within(c, 1, kDeckSize) || seen[static_cast<std::size_t>(c)]) return false;
    seen[static_cast<std::size_t>(c)] = true;
    return true;
  };
  if (n[6] != 0 && !once(n[6])) return false;
  std::size_t at = kSightShown;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (at >= n.size() || !within(n[at], 0, kShownMax)) return false;
    const auto count = static_cast<std::size_t>(n[at++]);
    if (n.size() - at < count) return false;
    for (std::size_t i = 0; i < count; ++i)
      if (!once(n[at++])) return false;
  }
  if (at >= n.size() || !within(n[at], 0, kActsKept)) return false;
  const auto acts = static_cast<std::size_t>(n[at++]);
  if (n.size() - at != acts) return false;
  for (; at < n.size(); ++at) {
    // seat + 8 * what + 2048 * high seats + 131072 * seats out
    const std::int64_t a = n[at];
    if (!within(a, 0, 131072LL * 64 - 1) || !seat(a % 8)) return false;
  }
  return true;
}

TableSight sightOf(const std::vector<std::int64_t>& n) {
  TableSight s;
  if (!sightFits(n, n.empty() ? 0 : static_cast<SeatNo>(n[0]))) return s;
  s.self = static_cast<SeatNo>(n[0]);
  s.currentBet = n[1];
  s.nothingDrawnYet = n[2] != 0;
  s.dealer = static_cast<SeatNo>(n[3]);
  s.pot = n[4];
  s.cardCycle = n[5] != 0;
  s.holeCard = static_cast<CardId>(n[6]);
  s.acts.cut = n[7] != 0;
  for (SeatNo seat = 1; seat <= kSeats; ++seat) {
    const std::size_t at = kSightHead + kSightSeat * static_cast<std::size_t>(seat - 1);
    SeatView& v = s.seats[seatIndex(seat)];
    v.visiblePoints = static_cast<Points>(n[at]) / 2.0f;
    v.totalPoints = static_cast<Points>(n[at + 1]) / 2.0f;
    v.target = static_cast<int>(n[at + 2]);
    v.passCount = static_cast<int>(n[at + 3]);
    v.bet = n[at + 4];
    v.out = n[at + 5] != 0;
  }
  std::size_t at = kSightShown;
  for (SeatNo seat = 1; seat <= kSeats; ++seat) {
    const auto count = static_cast<std::size_t>(n[at++]);
    for (std::size_t i = 0; i < count; ++i)
      s.shown[seatIndex(seat)][i] = static_cast<CardId>(n[at++]);
  }
  const auto acts = static_cast<int>(n[at++]);
  for (int i = 0; i < acts; ++i) {
    const std::int64_t a = n[at++];
    SeatAct act;
    act.seat = static_cast<std::uint8_t>(a % 8);
    act.what = static_cast<std::uint8_t>((a / 8) % 256);
    act.highSeats = static_cast<std::uint8_t>((a / 2048) % 64);
    act.outSeats = static_cast<std::uint8_t>(a / 131072);
    s.acts.add(act);
  }
  // What the seat has not seen may still come: the pile and the others' hole cards alike.
  return withUnseenAsPile(s);
}

}  // namespace zolba::net
