// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/expert.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/game.h"
#include "game/points.h"
#include "game/seed_mix.h"
#include "game/table_setup.h"
#include "platform/headless.h"

namespace zolba {

namespace {

// The samples' generator: a stream of its own, never the game's.
struct Stream {
  std::uint64_t state = 0;
  std::uint64_t next() {
    state += 0x9E3779B97F4A7C15ULL;
    return seedMix(state);
  }
  std::uint32_t below(std::uint32_t n) {
    return static_cast<std::uint32_t>(((next() >> 32) * n) >> 32);
  }
};

class StreamChance final : public Chance {
 public:
  explicit StreamChance(Stream& s) : s_(s) {}
  bool oneInFive() override { return s_.below(5) == 0; }

 private:
  Stream& s_;
};

// A one-in-five that always comes out the same way, and says whether it was drawn.
class FixedChance final : public Chance {
 public:
  explicit FixedChance(bool value) : value_(value) {}
  bool oneInFive() override {
    drawn = true;
    return value_;
  }
  bool drawn = false;

 private:
  bool value_;
};

// The level a bet leaves its seat at in the log of acts.
std::uint8_t actOf(BetOutcome o, Chips level) {
  switch (o) {
    case BetOutcome::FirstOpening:
    case BetOutcome::Open:
      return kActBet + 1;
    case BetOutcome::Call:
      return static_cast<std::uint8_t>(kActBet + std::min<Chips>(level, kActLevelMax));
    case BetOutcome::Raise2:
      return kActBet + 2;
    case BetOutcome::Raise3:
      return kActBet + 3;
    case BetOutcome::Drop:
      return kActDrop;
  }
  return kActDrop;
}

// How likely a seat on the table's rules, seeing what the sight holds, does what it did: 1 or
// 0, or a fifth and four fifths where a bluff's one-in-five decides.
double actLikelihood(const TableSight& v, const PointsTable& table, std::uint8_t what) {
  const Assessment a = assess(v, table);
  if (what == kActTake || what == kActPass) {
    const bool take = chooseCard(v, a).outcome == CardOutcome::Take;
    return take == (what == kActTake) ? 1.0 : 0.0;
  }
  FixedChance no(false);
  double p = actOf(decideBet(v, a, no).outcome, v.currentBet) == what ? 1.0 : 0.0;
  if (no.drawn) {
    FixedChance yes(true);
    const double bluff = actOf(decideBet(v, a, yes).outcome, v.currentBet) == what ? 1.0 : 0.0;
    p = 0.8 * p + 0.2 * bluff;
  }
  return p;
}

// Everything the seat has seen, and nothing else (not the pile's counts, which the game's own
// players are given: with the cards shown they would tell the others' hole cards apart).
std::uint64_t sightKey(const TableSight& s, std::uint64_t seed, int kind) {
  std::uint64_t h = seedMix(seed ^ static_cast<std::uint64_t>(kind));
  const auto add = [&h](std::int64_t v) { h = seedMix(h ^ static_cast<std::uint64_t>(v)); };
  add(s.self);
  add(s.dealer);
  add(s.pot);
  add(s.currentBet);
  add(s.cardCycle);
  add(s.nothingDrawnYet);
  add(s.holeCard);
  for (SeatNo seat = 1; seat <= kSeats; ++seat) {
    const SeatView& v = s.seats[seatIndex(seat)];
    add(static_cast<std::int64_t>(v.visiblePoints * 2.0f));
    add(v.target);
    add(v.passCount);
    add(v.bet);
    add(v.out);
    for (const CardId c : s.shown[seatIndex(seat)]) {
      if (c == 0) break;
      add(c);
    }
  }
  add(static_cast<std::int64_t>(s.me().totalPoints * 2.0f));
  return h;
}

bool holdsTarget(Points t) { return t == kLowTargetPoints || t == kHighTargetPoints; }

// The level a bet outcome leaves the seat at (-1: it drops), with the level to match.
Chips levelAfter(BetOutcome o, Chips level) {
  switch (o) {
    case BetOutcome::FirstOpening:
    case BetOutcome::Open:
      return 1;
    case BetOutcome::Call:
      return level;
    case BetOutcome::Raise2:
      return 2;
    case BetOutcome::Raise3:
      return 3;
    case BetOutcome::Drop:
      return -1;
  }
  return level;
}

// How often an expert left its table's answer, counted on the decisions of experts among experts
// (tools/lab/expert-model.py makes the rows): by the decision (1 a bet, 2 a card), the table's
// answer (a BetOutcome, or 0 take and 1 pass), the side, the seat's points in half points,
// whether it has a bet in this cycle already (for a card: 0) and how many seats are still in
// (kAnyRow: any). share[i] is, per 255, how often answer i was given; the rows go in the order
// of their keys.
constexpr std::uint8_t kAnyRow = 255;
struct ModelRow {
  std::uint8_t kind, first, side, half, have, in;
  std::uint16_t count;
  std::array<std::uint8_t, 6> share;
};
constexpr ModelRow kModelRows[] = {
#include "game/expert_model_rows.inc"
};

// The finest row that was counted often enough for a decision, or none.
const ModelRow* modelRow(int kind, int first, const Assessment& a, const TableSight& sight) {
  const auto side = static_cast<std::uint8_t>(a.side == kHighTarget ? kHighTarget : kLowTarget);
  const auto half =
      static_cast<std::uint8_t>(std::clamp(std::lround(a.totalPoints * 2.0f), 0L, 254L));
  const auto have = static_cast<std::uint8_t>(kind == 1 && sight.me().bet > 0);
  int seatsIn = 0;
  for (SeatNo s = 1; s <= kSeats; ++s) seatsIn += sight.seats[seatIndex(s)].out ? 0 : 1;
  const auto in = static_cast<std::uint8_t>(seatsIn);
  const auto key = [](const ModelRow& r) {
    return std::array<int, 6>{r.kind, r.first, r.side, r.half, r.have, r.in};
  };
  const std::array<std::array<std::uint8_t, 3>, 4> tries{{{half, have, in},
                                                          {half, have, kAnyRow},
                                                          {half, kAnyRow, kAnyRow},
                                                          {kAnyRow, kAnyRow, kAnyRow}}};
  for (const auto& t : tries) {
    const ModelRow want{static_cast<std::uint8_t>(kind),
                        static_cast<std::uint8_t>(first),
                        side,
                        t[0],
                        t[1],
                        t[2],
                        0,
                        {}};
    const auto* end = std::end(kModelRows);
    const auto* it =
        std::lower_bound(std::begin(kModelRows), end, want,
                         [&](const ModelRow& x, const ModelRow& y) { return key(x) < key(y); });
    if (it != end && key(*it) == key(want)) return it;
  }
  return nullptr;
}

// The answer a row gives on a draw u in [0, 1): each as often as experts gave it in that spot.
int modelDrawn(const ModelRow& row, double u) {
  int total = 0;
  for (const std::uint8_t share : row.share) total += share;
  double left = u * total;
  for (std::size_t i = 0; i < row.share.size(); ++i) {
    left -= row.share[i];
    if (left < 0.0) return static_cast<int>(i);
  }
  return row.first;
}

// A draw in [0, 1) for a decision of a hand played out: the same on every answer's play-out of a
// deal wherever the seat decides after as many acts of the hand.
double modelDraw(std::uint32_t clockMs, const TableSight& s, int kind) {
  const std::uint64_t h = seedMix(
      (static_cast<std::uint64_t>(clockMs) << 20) ^ (static_cast<std::uint64_t>(s.self) << 12) ^
      (static_cast<std::uint64_t>(s.acts.count) << 2) ^ static_cast<std::uint64_t>(kind));
  return static_cast<double>(h >> 11) * 0x1.0p-53;
}

// An expert's bet as the model has it, on a draw u in [0, 1): its table's answer or another, each
// as often as experts among experts gave it in that spot (never one that would lower the level).
BetOutcome modelBet(const TableSight& sight, const Assessment& why, BetOutcome table, double u) {
  if (holdsTarget(sight.me().totalPoints)) return table;
  const ModelRow* row = modelRow(1, static_cast<int>(table), why, sight);
  if (row == nullptr) return table;
  auto o = static_cast<BetOutcome>(modelDrawn(*row, u));
  if (o == table) return table;
  const Chips level = sight.currentBet;
  if (o == BetOutcome::FirstOpening || o == BetOutcome::Open || o == BetOutcome::Call)
    o = level > 0 ? BetOutcome::Call : BetOutcome::Open;
  const Chips after = levelAfter(o, level);
  return after != -1 && after < std::max<Chips>(level, 1) ? table : o;
}

bool modelTake(const TableSight& sight, const Assessment& why, bool take, double u) {
  if (holdsTarget(sight.me().totalPoints)) return take;
  const ModelRow* row = modelRow(2, take ? 0 : 1, why, sight);
  return row == nullptr ? take : modelDrawn(*row, u) == 0;
}

// How likely an expert, seeing what the sight holds, does what it did, as the model has it: its
// table's answer (with a bluff's one-in-five where that decides) or another, each as often as
// experts among experts gave it in that spot.
double modelledLikelihood(const TableSight& v, const PointsTable& table, std::uint8_t what) {
  const Assessment a = assess(v, table);
  const bool holds = holdsTarget(v.me().totalPoints);
  if (what == kActTake || what == kActPass) {
    const bool take = chooseCard(v, a).outcome == CardOutcome::Take;
    const ModelRow* row = holds ? nullptr : modelRow(2, take ? 0 : 1, a, v);
    const double told = take == (what == kActTake) ? 1.0 : 0.0;
    if (row == nullptr) return told;
    const double total = row->share[0] + row->share[1];
    return total > 0.0 ? row->share[what == kActTake ? 0 : 1] / total : told;
  }
  // The likelihood of the act where the table answers o.
  const auto under = [&](BetOutcome o) {
    const double same = actOf(o, v.currentBet) == what ? 1.0 : 0.0;
    const ModelRow* row = holds ? nullptr : modelRow(1, static_cast<int>(o), a, v);
    if (row == nullptr) return same;
    double total = 0.0, p = 0.0;
    for (std::size_t i = 0; i < row->share.size(); ++i) {
      if (row->share[i] == 0) continue;
      auto alt = static_cast<BetOutcome>(i);
      if (alt == BetOutcome::FirstOpening || alt == BetOutcome::Open || alt == BetOutcome::Call)
        alt = v.currentBet > 0 ? BetOutcome::Call : BetOutcome::Open;
      const Chips after = levelAfter(alt, v.currentBet);
      if (after != -1 && after < std::max<Chips>(v.currentBet, 1)) alt = o;
      total += row->share[i];
      if (actOf(alt, v.currentBet) == what) p += row->share[i];
    }
    return total > 0.0 ? p / total : same;
  };
  FixedChance no(false);
  double p = under(decideBet(v, a, no).outcome);
  if (no.drawn) {
    FixedChance yes(true);
    p = 0.8 * p + 0.2 * under(decideBet(v, a, yes).outcome);
  }
  return p;
}

// The seat on its table's rules, counting the pile as it has seen it: the expert's own answers
// after the one it tries.
class OwnTable final : public SeatInput {
 public:
  OwnTable(const PointsTable* points, const std::uint32_t* clockMs)
      : points_(points), clockMs_(clockMs) {}
  bool isPerson() const override { return false; }
  std::optional<BetOutcome> firstBet;
  std::optional<bool> firstTake;
  // Its answers after the first drawn as often as experts among experts gave them (modelSelf).
  bool modelled = false;

  platform::Later<BetAnswer> bet(platform::FrameArena&, const BetQuestion& q) override {
    BetAnswer a;
    if (firstBet) {
      a.choice = {*firstBet, BetRule::LookedAhead};
      firstBet.reset();
      return a;
    }
    const TableSight seen = withUnseenAsPile(*q.sight);
    a.why = assess(seen, *points_);
    a.choice = zolba::decideBet(seen, a.why, *q.chance);
    if (modelled) {
      const BetOutcome o =
          modelBet(*q.sight, a.why, a.choice.outcome, modelDraw(*clockMs_, *q.sight, 1));
      if (o != a.choice.outcome) a.choice = {o, BetRule::LookedAhead};
    }
    return a;
  }
  platform::Later<CardAnswer> card(platform::FrameArena&, const CardQuestion& q) override {
    CardAnswer a;
    if (firstTake) {
      a.take = *firstTake;
      a.choice = {a.take ? CardOutcome::Take : CardOutcome::Pass, CardRule::LookedAhead};
      firstTake.reset();
      return a;
    }
    const TableSight seen = withUnseenAsPile(*q.sight);
    a.why = assess(seen, *points_);
    a.choice = chooseCard(seen, a.why);
    a.take = a.choice.outcome == CardOutcome::Take;
    if (modelled &&
        modelTake(*q.sight, a.why, a.take, modelDraw(*clockMs_, *q.sight, 2)) != a.take) {
      a.take = !a.take;
      a.choice = {a.take ? CardOutcome::Take : CardOutcome::Pass, CardRule::LookedAhead};
    }
    return a;
  }

 private:
  const PointsTable* points_;
  const std::uint32_t* clockMs_;
};

// What the seat holds at the showdown of a hand played out.
class Payout final : public GameEvents {
 public:
  explicit Payout(const Game& g) : game_(g) {}
  SeatNo seat = 0;
  Chips bank = 0;
  void showdownPaid(const ShowdownResult&) override { bank = game_.seat(seat).bank; }

 private:
  const Game& game_;
};

}  // namespace

// The expert's own table: a game without a window on which it plays hands out.
struct ExpertPlayer::Table {
  explicit Table(const PointsTable* own, const PointsTable* others)
      : game(os.services()),
        self(own, &clockMs),
        rest(others),
        model(others),
        ownPoints(own),
        payout(game),
        chance(stream) {
    os.recording = false;
    os.soundDeviceWorks = false;
    game.recordRounds(false);
    game.setPlayOnWhenOut(false);
    game.watch(&payout);
  }

  platform::Headless os;
  Game game;
  std::uint32_t clockMs = 0;  // of the deal sampled last
  OwnTable self;
  ComputerInput rest;
  const PointsTable* model;  // the table the others are taken to play by
  const PointsTable* ownPoints;
  Payout payout;
  Stream stream;
  StreamChance chance;

  // One decision's worth of what the seat has seen.
  TableState start;  // everything but the hole cards and the pile
  std::array<CardId, kDeckSize> unseen{};
  int unseenCount = 0;
  int shownCount = 0;
  // allowed[s][rank]: a hole card of that rank agrees with what seat s shows.
  std::array<std::array<bool, 14>, kSeats + 1> allowed{};
  bool reading = false;
  // weight[s][rank]: how likely a hole card of that rank is, by what seat s shows and did.
  std::array<std::array<double, 14>, kSeats + 1> weight{};
  double sampleWeight = 1.0;  // of the deal sampled last

  // A seat's points and side after each of its face-up cards, on a hole card: totals[m] and
  // high[m] after m cards; fits counts the cards after which it was still in (not bust).
  struct Prefix {
    std::array<Points, kShownMax + 1> totals{};
    std::array<bool, kShownMax + 1> high{};
    int fits = 0;
  };
  Prefix prefix(SeatNo s, CardId hole, const TableSight& sight) {
    SeatState& st = TableSetUp(game).table().seats[seatIndex(s)];
    st.hand.fill(0);
    st.visiblePoints = 0.0f;
    st.totalPoints = cardValue(hole);
    st.target = kLowTarget;
    st.aceHigh = false;
    st.out = false;
    TableSetUp(game).addToHand(s, hole);
    TableSetUp(game).table().currentSeat = s;
    Prefix p;
    p.totals[0] = st.totalPoints;
    const ShownCards& shown = sight.shown[seatIndex(s)];
    for (std::size_t i = 0; i < shown.size() && shown[i] != 0; ++i) {
      if (TableSetUp(game).scoreFaceUpCard(shown[i])) break;
      p.totals[i + 1] = st.totalPoints;
      p.high[i + 1] = st.target == kHighTarget;
      p.fits = static_cast<int>(i) + 1;
    }
    return p;
  }

  // Weighs every other seat's hole card by its acts this hand, as a seat on the others' table
  // would have made them: the table walked through the log again from what everyone saw then.
  // The pile a seat counted is taken as every card not seen by then but the expert's own hole
  // card and the one weighed (the others' hole cards counted in it, as they hardly move the odds).
  void read(const TableSight& sight, double slack) {
    std::array<std::array<Prefix, 14>, kSeats + 1> pre{};
    for (SeatNo s = 1; s <= kSeats; ++s) {
      for (int r = 1; r <= 13; ++r) {
        const bool fits = s != sight.self && allowed[seatIndex(s)][static_cast<std::size_t>(r)];
        weight[seatIndex(s)][static_cast<std::size_t>(r)] = fits ? 1.0 : 0.0;
        if (fits) pre[seatIndex(s)][static_cast<std::size_t>(r)] = prefix(s, r, sight);
      }
    }
    std::array<int, kSeats + 1> upCards{}, passes{};
    std::array<Chips, kSeats + 1> bets{};
    std::array<Points, kSeats + 1> visible{};
    std::array<int, 14> pile{};
    pile.fill(4);
    pile[0] = 0;
    --pile[static_cast<std::size_t>(cardRank(sight.holeCard))];
    for (SeatNo s = 1; s <= kSeats; ++s) {
      const CardId up = sight.shown[seatIndex(s)][0];
      if (up == 0) continue;
      upCards[seatIndex(s)] = 1;
      visible[seatIndex(s)] = cardValue(up);
      --pile[static_cast<std::size_t>(cardRank(up))];
    }
    Chips level = 0;
    bool anyTake = false, inCards = false;
    TableSight v;
    for (int i = 0; i < sight.acts.count; ++i) {
      const SeatAct& a = sight.acts.acts[static_cast<std::size_t>(i)];
      const SeatNo s = a.seat;
      if (s < 1 || s > kSeats) break;
      const bool cardAct = a.what == kActTake || a.what == kActPass;
      if (!cardAct && inCards) {
        // A betting cycle after a card cycle: the bets were cleared.
        bets.fill(0);
        level = 0;
      }
      inCards = cardAct;
      if (s != sight.self) {
        v = TableSight{};
        v.self = s;
        for (SeatNo x = 1; x <= kSeats; ++x) {
          SeatView& sv = v.seats[seatIndex(x)];
          const bool out = (a.outSeats >> (x - 1)) & 1u;
          sv.out = out;
          sv.visiblePoints = out ? 0.0f : visible[seatIndex(x)];
          sv.target = (a.highSeats >> (x - 1)) & 1u ? kHighTarget : kLowTarget;
          sv.passCount = passes[seatIndex(x)];
          sv.bet = bets[seatIndex(x)];
        }
        v.currentBet = level;
        v.nothingDrawnYet = !anyTake;
        const int m = upCards[seatIndex(s)];
        const bool high = v.seats[seatIndex(s)].target == kHighTarget;
        for (int r = 1; r <= 13; ++r) {
          double& w = weight[seatIndex(s)][static_cast<std::size_t>(r)];
          if (w == 0.0) continue;
          const Prefix& p = pre[seatIndex(s)][static_cast<std::size_t>(r)];
          if (m > p.fits || p.high[static_cast<std::size_t>(m)] != high) {
            w = 0.0;  // it would have been bust, or on the other side
            continue;
          }
          v.seats[seatIndex(s)].totalPoints = p.totals[static_cast<std::size_t>(m)];
          for (int k = 1; k <= 13; ++k)
            v.pileRanks[static_cast<std::size_t>(k)] = pile[static_cast<std::size_t>(k)];
          if (v.pileRanks[static_cast<std::size_t>(r)] > 0)
            --v.pileRanks[static_cast<std::size_t>(r)];
          const bool expert = self.modelled && ((sight.expertSeats >> (s - 1)) & 1u) != 0;
          w *= slack + (1.0 - slack) * (expert ? modelledLikelihood(v, *ownPoints, a.what)
                                               : actLikelihood(v, *model, a.what));
        }
      }
      switch (a.what) {
        case kActTake: {
          const int m = upCards[seatIndex(s)];
          if (m < kShownMax) {
            const CardId c = sight.shown[seatIndex(s)][static_cast<std::size_t>(m)];
            if (c != 0) {
              visible[seatIndex(s)] += cardValue(c);
              --pile[static_cast<std::size_t>(cardRank(c))];
              ++upCards[seatIndex(s)];
            }
          }
          passes[seatIndex(s)] = 0;
          anyTake = true;
          break;
        }
        case kActPass:
          ++passes[seatIndex(s)];
          break;
        case kActDrop:
          bets[seatIndex(s)] = 0;
          break;
        default: {
          const Chips to = a.what - kActBet;
          bets[seatIndex(s)] = to;
          level = std::max(level, to);
          break;
        }
      }
    }
  }

  // Plays the seat's face-up cards onto a hole card with the game's own counting: false when the
  // seat would have gone bust before its last card, or (still in) would be bust or show another
  // side than it does.
  bool replay(SeatState& st, SeatNo s, CardId hole, const TableSight& sight) {
    const SeatView& v = sight.seats[seatIndex(s)];
    st.hand.fill(0);
    st.visiblePoints = 0.0f;
    st.totalPoints = cardValue(hole);
    st.target = kLowTarget;
    st.aceHigh = false;
    st.out = false;
    TableSetUp(game).addToHand(s, hole);
    TableSetUp(game).table().currentSeat = s;
    const ShownCards& shown = sight.shown[seatIndex(s)];
    bool bust = false;
    for (std::size_t i = 0; i < shown.size() && shown[i] != 0; ++i) {
      if (bust) return false;  // it would have left the hand before this card
      bust = TableSetUp(game).scoreFaceUpCard(shown[i]);
    }
    if (v.out) {
      TableSetUp(game).leaveHand();
    } else if (bust || st.target != v.target) {
      return false;
    }
    st.passCount = v.passCount;
    st.bet = v.bet;
    st.out = v.out;
    return true;
  }

  // Sets up what every sample of this decision shares. False when the seat's own hand does not
  // count up to what it holds (then the table's answer stands).
  bool prepare(const TableSight& sight, const ExpertOptions& o) {
    TableState& t = TableSetUp(game).table();
    t = TableState{};
    t.dealer = sight.dealer;
    t.currentBet = sight.currentBet;
    t.pot = sight.pot;
    t.cardCycleNext = sight.cardCycle;
    t.gameOver = false;
    t.soundOn = false;
    t.pauseMs = kPauseMediumMs;
    std::array<bool, kDeckSize + 1> seen{};
    seen[static_cast<std::size_t>(sight.holeCard)] = true;
    shownCount = 0;
    for (SeatNo s = 1; s <= kSeats; ++s) {
      for (const CardId c : sight.shown[seatIndex(s)]) {
        if (c == 0) break;
        seen[static_cast<std::size_t>(c)] = true;
        ++shownCount;
      }
    }
    unseenCount = 0;
    for (CardId c = 1; c <= kDeckSize; ++c) {
      if (!seen[static_cast<std::size_t>(c)]) unseen[static_cast<std::size_t>(unseenCount++)] = c;
    }
    for (SeatNo s = 1; s <= kSeats; ++s) {
      SeatState& st = t.seats[seatIndex(s)];
      if (s == sight.self) {
        if (!replay(st, s, sight.holeCard, sight)) return false;
        if (st.totalPoints != sight.me().totalPoints) return false;
        continue;
      }
      allowed[seatIndex(s)].fill(false);
      for (int rank = 1; rank <= 13; ++rank) {
        allowed[seatIndex(s)][static_cast<std::size_t>(rank)] = replay(st, s, rank, sight);
      }
    }
    reading = o.readBets;
    // The model was counted among six experts: where any other seat is not one, it plays itself
    // by its table (a player of a table, or a person, meets a looser expert than the model's).
    constexpr unsigned kEverySeat = (1u << kSeats) - 1;
    self.modelled = o.modelSelf && (sight.expertSeats | (1u << (sight.self - 1))) == kEverySeat;
    if (reading) read(sight, o.readSlack);
    start = t;
    return unseenCount >= kSeats - 1 + 1;
  }

  // The others' hole cards, first in cards: each agreeing with what its seat shows, as far as a
  // few tries find.
  void drawAgreeing(const TableSight& sight, std::array<CardId, kDeckSize>& cards, int n,
                    std::array<int, kSeats + 1>& pick) {
    constexpr int kTries = 200;
    for (int attempt = 0;; ++attempt) {
      // Draw without putting back: a partial shuffle of the first five.
      int k = 0;
      bool fits = true;
      for (SeatNo s = 1; s <= kSeats; ++s) {
        if (s == sight.self) continue;
        const int j = k + static_cast<int>(stream.below(static_cast<std::uint32_t>(n - k)));
        std::swap(cards[static_cast<std::size_t>(k)], cards[static_cast<std::size_t>(j)]);
        pick[seatIndex(s)] = k;
        if (!allowed[seatIndex(s)]
                    [static_cast<std::size_t>(cardRank(cards[static_cast<std::size_t>(k)]))])
          fits = false;
        ++k;
      }
      if (fits || attempt == kTries) break;
    }
  }

  // The others' hole cards, first in cards, each drawn by its seat's weights from the cards not
  // drawn yet, the seats in an order of the sample's own. The sample's weight makes up for the
  // order: the product of what each seat's draw could have weighed in all.
  void drawWeighted(const TableSight& sight, std::array<CardId, kDeckSize>& cards, int n,
                    std::array<int, kSeats + 1>& pick) {
    std::array<SeatNo, kSeats - 1> order{};
    int count = 0;
    for (SeatNo s = 1; s <= kSeats; ++s) {
      if (s != sight.self) order[static_cast<std::size_t>(count++)] = s;
    }
    for (int i = count - 1; i > 0; --i) {
      const auto j = static_cast<int>(stream.below(static_cast<std::uint32_t>(i + 1)));
      std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }
    for (int k = 0; k < count; ++k) {
      const SeatNo s = order[static_cast<std::size_t>(k)];
      const auto& w = weight[seatIndex(s)];
      double total = 0.0;
      for (int i = k; i < n; ++i)
        total += w[static_cast<std::size_t>(cardRank(cards[static_cast<std::size_t>(i)]))];
      int chosen = n - 1;
      if (total > 0.0) {
        double u = static_cast<double>(stream.next() >> 11) * 0x1.0p-53 * total;
        for (int i = k; i < n; ++i) {
          u -= w[static_cast<std::size_t>(cardRank(cards[static_cast<std::size_t>(i)]))];
          if (u < 0.0) {
            chosen = i;
            break;
          }
        }
        // The last card with a weight, should rounding leave u at or above 0.
        while (chosen > k &&
               w[static_cast<std::size_t>(cardRank(cards[static_cast<std::size_t>(chosen)]))] ==
                   0.0)
          --chosen;
        sampleWeight *= total;
      } else {
        chosen = k + static_cast<int>(stream.below(static_cast<std::uint32_t>(n - k)));
        sampleWeight *= 1e-12;  // nothing fits what the seat did: such a deal counts for little
      }
      std::swap(cards[static_cast<std::size_t>(k)], cards[static_cast<std::size_t>(chosen)]);
      pick[seatIndex(s)] = k;
    }
  }

  // One sample: the others' hole cards (weighed by what they did, or agreeing with what they
  // show) and the pile's order, laid out on the table with the seats counted up again.
  void deal(const TableSight& sight) {
    TableState& t = TableSetUp(game).table();
    t = start;
    std::array<CardId, kDeckSize> cards = unseen;
    const int n = unseenCount;
    std::array<int, kSeats + 1> pick{};
    sampleWeight = 1.0;
    if (reading) {
      drawWeighted(sight, cards, n, pick);
    } else {
      drawAgreeing(sight, cards, n, pick);
    }
    // The rest of the unseen cards make the pile, in an order of their own.
    const int holes = kSeats - 1;
    for (int i = n - 1; i > holes; --i) {
      const int j =
          holes + static_cast<int>(stream.below(static_cast<std::uint32_t>(i - holes + 1)));
      std::swap(cards[static_cast<std::size_t>(i)], cards[static_cast<std::size_t>(j)]);
    }
    std::size_t p = kSeats;
    for (SeatNo s = 1; s <= kSeats; ++s) {
      const CardId hole =
          s == sight.self ? sight.holeCard : cards[static_cast<std::size_t>(pick[seatIndex(s)])];
      t.deck[static_cast<std::size_t>(holeCardPosition(s))] = hole;
      t.inPile[static_cast<std::size_t>(holeCardPosition(s))] = false;
      for (const CardId c : sight.shown[seatIndex(s)]) {
        if (c == 0) break;
        t.deck[p] = c;
        t.inPile[p++] = false;
      }
      if (s != sight.self) replay(t.seats[seatIndex(s)], s, hole, sight);
    }
    for (int i = holes; i < n; ++i) {
      t.deck[p] = cards[static_cast<std::size_t>(i)];
      t.inPile[p++] = true;
    }
    dealt = t;
    clockMs = static_cast<std::uint32_t>(stream.next());
  }

  TableState dealt;

  // The chips the seat holds at the showdown when it gives the answer first, on the deal sampled
  // last (each answer on the same deal and the same clock).
  Chips playOut(SeatNo s, std::optional<BetOutcome> bet, std::optional<bool> take) {
    TableSetUp(game).table() = dealt;
    os.now = clockMs;
    self.firstBet = bet;
    self.firstTake = take;
    for (SeatNo seat = 1; seat <= kSeats; ++seat)
      game.setInput(seat, seat == s ? static_cast<SeatInput*>(&self) : &rest);
    payout.seat = s;
    payout.bank = 0;
    platform::runNow(TableSetUp(game).playOutFrom(s));
    return payout.bank;
  }

  // Samples deals and plays each answer out on them, base first; the index of the answer chosen.
  template <class Play>
  int weigh(const ExpertOptions& o, const TableSight& sight, int count, Play play,
            ExpertLook& look) {
    // Each deal counts by its weight (1 without reading): the means are weighted, and their
    // errors taken over the samples' worth (as many unweighted deals as they are worth).
    std::array<double, 4> sum{}, sumSq{};
    double weights = 0.0, weightsSq = 0.0;
    std::array<Chips, 4> got{};
    int n = 0;
    const int most = std::min(o.maxSamples, std::max(o.minSamples, o.maxPlayouts / count));
    const auto figures = [&](int k, double& mean, double& error) {
      mean = weights > 0.0 ? sum[static_cast<std::size_t>(k)] / weights : 0.0;
      const double worth = weightsSq > 0.0 ? weights * weights / weightsSq : 0.0;
      const double var =
          worth > 1.0
              ? (sumSq[static_cast<std::size_t>(k)] / weights - mean * mean) * worth / (worth - 1.0)
              : 0.0;
      error = std::sqrt(var > 0.0 ? var / worth : 0.0);
    };
    while (n < most) {
      for (int b = 0; b < o.batch && n < most; ++b, ++n) {
        deal(sight);
        const double w = sampleWeight;
        weights += w;
        weightsSq += w * w;
        for (int k = 0; k < count; ++k) got[static_cast<std::size_t>(k)] = play(k);
        for (int k = 1; k < count; ++k) {
          const auto d = static_cast<double>(got[static_cast<std::size_t>(k)] - got[0]);
          sum[static_cast<std::size_t>(k)] += w * d;
          sumSq[static_cast<std::size_t>(k)] += w * d * d;
        }
      }
      if (n < o.minSamples) continue;
      bool clear = false, hopeless = true;
      for (int k = 1; k < count; ++k) {
        double mean = 0.0, error = 0.0;
        figures(k, mean, error);
        if (error > 0.0 && mean > o.earlyConfidence * error) clear = true;
        if (mean + o.confidence * error > 0.0) hopeless = false;
      }
      if (clear || hopeless) break;
    }
    look.sampled = true;
    look.samples = n;
    look.read = reading;
    look.effective = weightsSq > 0.0 ? weights * weights / weightsSq : 0.0;
    int best = 0;
    double bestGain = 0.0;
    for (int k = 1; k < count; ++k) {
      TriedAnswer& t = look.tried[static_cast<std::size_t>(k)];
      figures(k, t.gain, t.error);
      if (t.error > 0.0 && t.gain > o.confidence * t.error && t.gain > bestGain) {
        best = k;
        bestGain = t.gain;
      }
    }
    return best;
  }
};

Lookahead ExpertLook::told() const {
  Lookahead l;
  l.present = true;
  l.sampled = sampled;
  l.read = read;
  l.deals = samples;
  l.worth = effective;
  l.count = count;
  l.chosen = chosen;
  l.tried = tried;
  return l;
}

platform::Later<BetAnswer> ExpertPlayer::bet(platform::FrameArena&, const BetQuestion& q) {
  ExpertLook look;
  BetAnswer a = decideBet(*q.sight, *q.chance, &look);
  a.look = look.told();
  return a;
}

platform::Later<CardAnswer> ExpertPlayer::card(platform::FrameArena&, const CardQuestion& q) {
  ExpertLook look;
  CardAnswer a = decideCard(*q.sight, &look);
  a.look = look.told();
  return a;
}

ExpertPlayer::HoleOdds ExpertPlayer::holeOdds(const TableSight& sight) {
  HoleOdds odds{};
  Table& t = *table_;
  if (!t.prepare(sight, options_)) return odds;
  std::array<int, 14> unseen{};
  for (int i = 0; i < t.unseenCount; ++i)
    ++unseen[static_cast<std::size_t>(cardRank(t.unseen[static_cast<std::size_t>(i)]))];
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (s == sight.self) continue;
    auto& o = odds[seatIndex(s)];
    double sum = 0.0;
    for (std::size_t r = 1; r <= 13; ++r) {
      const double w = t.reading                    ? t.weight[seatIndex(s)][r]
                       : t.allowed[seatIndex(s)][r] ? 1.0
                                                    : 0.0;
      o[r] = w * unseen[r];
      sum += o[r];
    }
    for (double& v : o) v = sum > 0.0 ? v / sum : 0.0;
  }
  return odds;
}

ExpertPlayer::ExpertPlayer(const PointsTable* own, const PointsTable* others, ExpertOptions options)
    : options_(options), own_(own), table_(std::make_unique<Table>(own, others)) {}

ExpertPlayer::~ExpertPlayer() = default;

Chance& ExpertPlayer::ownChance() { return table_->chance; }

BetAnswer ExpertPlayer::decideBet(const TableSight& sight, Chance& chance, ExpertLook* lookOut) {
  ExpertLook local;
  ExpertLook& look = lookOut != nullptr ? *lookOut : local;
  look = ExpertLook{};
  Table& t = *table_;
  // Seeded first: a one-in-five of its own (for a hint) is drawn from this sight's stream.
  t.stream.state = sightKey(sight, options_.seed, 1);
  const TableSight seen = withUnseenAsPile(sight);
  BetAnswer answer;
  answer.kind = BetAnswer::Kind::Decided;
  answer.why = assess(seen, *own_);
  answer.choice = zolba::decideBet(seen, answer.why, chance);
  look.why = answer.why;
  look.count = 1;
  look.tried[0].bet = answer.choice.outcome;
  const Chips level = sight.currentBet;
  if (holdsTarget(sight.me().totalPoints)) return answer;
  // Every other answer that leaves the seat somewhere else: matching (or opening), raising to
  // 2 or 3 above that, or dropping. None lowers the level.
  const Chips base = levelAfter(answer.choice.outcome, level);
  const Chips stay = level > 0 ? level : 1;
  const std::array<std::pair<BetOutcome, Chips>, 4> all = {
      {{level > 0 ? BetOutcome::Call : BetOutcome::Open, stay},
       {BetOutcome::Raise2, 2},
       {BetOutcome::Raise3, 3},
       {BetOutcome::Drop, -1}}};
  for (const auto& [outcome, after] : all) {
    if (after != -1 && after < stay) continue;
    if (after == stay && outcome != all[0].first) continue;
    if (after == base) continue;
    look.tried[static_cast<std::size_t>(look.count++)].bet = outcome;
  }
  if (look.count < 2 || !t.prepare(sight, options_)) return answer;
  const int best = t.weigh(
      options_, sight, look.count,
      [&](int k) {
        return t.playOut(sight.self, look.tried[static_cast<std::size_t>(k)].bet, std::nullopt);
      },
      look);
  look.chosen = best;
  if (best > 0)
    answer.choice = {look.tried[static_cast<std::size_t>(best)].bet, BetRule::LookedAhead};
  return answer;
}

CardAnswer ExpertPlayer::decideCard(const TableSight& sight, ExpertLook* lookOut) {
  ExpertLook local;
  ExpertLook& look = lookOut != nullptr ? *lookOut : local;
  look = ExpertLook{};
  const TableSight seen = withUnseenAsPile(sight);
  CardAnswer answer;
  answer.why = assess(seen, *own_);
  answer.choice = chooseCard(seen, answer.why);
  answer.take = answer.choice.outcome == CardOutcome::Take;
  look.why = answer.why;
  look.count = 2;
  look.tried[0].take = answer.take;
  look.tried[1].take = !answer.take;
  if (holdsTarget(sight.me().totalPoints)) {
    look.count = 1;
    return answer;
  }
  Table& t = *table_;
  t.stream.state = sightKey(sight, options_.seed, 2);
  if (!t.prepare(sight, options_)) {
    look.count = 1;
    return answer;
  }
  const int best = t.weigh(
      options_, sight, look.count,
      [&](int k) {
        return t.playOut(sight.self, std::nullopt, look.tried[static_cast<std::size_t>(k)].take);
      },
      look);
  look.chosen = best;
  if (best > 0) {
    answer.take = look.tried[1].take;
    answer.choice = {answer.take ? CardOutcome::Take : CardOutcome::Pass, CardRule::LookedAhead};
  }
  return answer;
}

ExpertSampler::ExpertSampler(const PointsTable* own, const PointsTable* others, std::uint64_t seed)
    : seed_(seed), table_(std::make_unique<ExpertPlayer::Table>(own, others)) {}

ExpertSampler::~ExpertSampler() = default;

bool ExpertSampler::start(const TableSight& sight, int kind) {
  sight_ = sight;
  table_->stream.state = sightKey(sight, seed_, kind);
  // A person's seat: its later answers are played out by its table, as the hint was measured.
  ExpertOptions options;
  options.modelSelf = false;
  return table_->prepare(sight_, options);
}

double ExpertSampler::deal() {
  table_->deal(sight_);
  return table_->sampleWeight;
}

Chips ExpertSampler::playBet(BetOutcome first) {
  return table_->playOut(sight_.self, first, std::nullopt) -
         table_->dealt.seats[seatIndex(sight_.self)].bank;
}

Chips ExpertSampler::playCard(bool take) {
  return table_->playOut(sight_.self, std::nullopt, take) -
         table_->dealt.seats[seatIndex(sight_.self)].bank;
}

}  // namespace zolba
