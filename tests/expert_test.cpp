// SPDX-License-Identifier: GPL-3.0-or-later
// The expert player: it decides from its seat's sight alone, the same way every time, and the
// game's entry point it plays hands out with plays them as the clicks on the pile do.
#include "game/expert.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "engine_fixture.h"
#include "game/points.h"
#include "game/shuffle_book.h"

namespace zolba::testing {
namespace {

// Plays by what it shows alone: matches (or opens) every bet; takes a card while its face-up
// cards show less than 10, unless it stands still (always passes). It may pass for an expert.
class ShowingOnly final : public SeatInput {
 public:
  explicit ShowingOnly(bool still) : still_(still) {}
  bool isPerson() const override { return false; }
  bool isExpert() const override { return asExpert; }
  bool asExpert = false;
  platform::Later<BetAnswer> bet(platform::FrameArena&, const BetQuestion& q) override {
    BetAnswer a;
    a.choice.outcome = q.sight->currentBet > 0 ? BetOutcome::Call : BetOutcome::Open;
    return a;
  }
  platform::Later<CardAnswer> card(platform::FrameArena&, const CardQuestion& q) override {
    CardAnswer a;
    a.take = !still_ && q.sight->me().visiblePoints < 10.0f;
    a.choice.outcome = a.take ? CardOutcome::Take : CardOutcome::Pass;
    return a;
  }

 private:
  bool still_;
};

// An expert whose every answer, with the figures it came from, is written down while a card of
// the deck (the one a test moved) is still unseen.
class WrittenExpert final : public SeatInput {
 public:
  WrittenExpert(ExpertPlayer& expert, const Game& game) : expert_(expert), game_(game) {}
  bool isPerson() const override { return false; }
  bool isExpert() const override { return true; }
  std::size_t watchedPosition = kDeckSize - 1;
  std::vector<std::string> lines;
  int sampled = 0;

  platform::Later<BetAnswer> bet(platform::FrameArena&, const BetQuestion& q) override {
    ExpertLook look;
    BetAnswer a = expert_.decideBet(*q.sight, *q.chance, &look);
    write("bet " + std::string(betOutcomeName(a.choice.outcome)), look);
    return a;
  }
  platform::Later<CardAnswer> card(platform::FrameArena&, const CardQuestion& q) override {
    ExpertLook look;
    CardAnswer a = expert_.decideCard(*q.sight, &look);
    write(a.take ? "take" : "pass", look);
    return a;
  }

 private:
  void write(std::string line, const ExpertLook& look) {
    if (!game_.table().inPile[watchedPosition]) return;
    for (int k = 0; k < look.count; ++k) {
      char figures[64];
      const TriedAnswer& t = look.tried[static_cast<std::size_t>(k)];
      std::snprintf(figures, sizeof figures, " %.17g/%.17g", t.gain, t.error);
      line += figures;
    }
    line += " n" + std::to_string(look.samples);
    sampled += look.sampled;
    lines.push_back(line);
  }
  ExpertPlayer& expert_;
  const Game& game_;
};

ExpertOptions quick() {
  ExpertOptions o;
  o.maxSamples = 48;
  o.minSamples = 16;
  return o;
}

class ExpertTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    os.recording = false;
    ASSERT_TRUE(readPointsFile(ZOLBA_DATA_DIR "/points-strong.txt", strong));
    table.soundOn = false;
    table.pauseMs = 500;
    game.recordRounds(false);
  }

  // A hand dealt from this deck as a new deal deals it, played out by the clicks on the pile.
  void playDeck(const std::array<CardId, kDeckSize>& deck, SeatNo dealer) {
    for (auto& s : table.seats) s.hand.fill(0);
    for (SeatNo s = 1; s <= kSeats; ++s) {
      resetHandFields(seat(s));
      seat(s).bank = kStartingBank;
    }
    table.pot = 0;
    table.currentBet = 0;
    table.cardCycleNext = false;
    table.dealer = dealer;
    table.deck = deck;
    table.inPile.fill(true);
    dealHand();
    while (!table.gameOver) onPileClick();
  }

  void neverReadsAnotherSeatsHoleCard(bool amongExperts);

  PointsTable strong;
};

// Two deals that differ only in another seat's hole card (swapped with the bottom card of the
// pile) give the expert the same answers from the same figures, as long as that seat shows
// nothing that differs and the bottom card stays in the pile; among players of tables and among
// seats it takes for experts (then it plays itself out as experts play). The same change to the
// expert's own hole card, which it sees, changes them.
TEST_F(ExpertTest, NeverReadsAnotherSeatsHoleCard) {
  for (const bool amongExperts : {false, true}) {
    SCOPED_TRACE(amongExperts ? "among experts" : "among tables");
    neverReadsAnotherSeatsHoleCard(amongExperts);
  }
}

void ExpertTest::neverReadsAnotherSeatsHoleCard(bool amongExperts) {
  ExpertPlayer expert(&strong, &strong, quick());
  WrittenExpert written(expert, game);
  ShowingOnly mover(false), still(true);
  mover.asExpert = still.asExpert = amongExperts;
  constexpr SeatNo kExpertSeat = 2;
  int compared = 0, pairs = 0, ownChanged = 0, ownPairs = 0;
  for (std::uint16_t seed = 100; pairs < 24 && seed < 400; ++seed) {
    const ShuffledDeck shuffled = shuffleFromSeed(seed);
    const SeatNo dealer = static_cast<SeatNo>(seed % kSeats + 1);
    const SeatNo other = dealer == 3 ? 5 : 3;  // stands still: it shows only its first card
    for (SeatNo s = 1; s <= kSeats; ++s) {
      game.setInput(s, s == kExpertSeat ? static_cast<SeatInput*>(&written)
                       : s == other     ? &still
                                        : &mover);
    }
    const auto play = [&](const std::array<CardId, kDeckSize>& deck) {
      written.lines.clear();
      os.now = 7'000'000u + seed * 1000u;
      playDeck(deck, dealer);
      return written.lines;
    };
    // The hole card of seat s swapped with the bottom card of the pile.
    const auto swapped = [&shuffled](SeatNo s) {
      std::array<CardId, kDeckSize> d = shuffled.deck;
      std::swap(d[static_cast<std::size_t>(holeCardPosition(s))], d[kDeckSize - 1]);
      return d;
    };
    const auto holeValue = [&shuffled](SeatNo s) {
      return cardValue(shuffled.deck[static_cast<std::size_t>(holeCardPosition(s))]);
    };
    const Points bottom = cardValue(shuffled.deck[kDeckSize - 1]);
    if (holeValue(other) == bottom || holeValue(kExpertSeat) == bottom) continue;
    const std::vector<std::string> before = play(shuffled.deck);
    const int sideBefore = seat(other).target;
    const std::vector<std::string> after = play(swapped(other));
    // The still seat shows its side: a swap that changes it is seen.
    if (seat(other).target != sideBefore) continue;
    ++pairs;
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_EQ(before, after);
    compared += static_cast<int>(std::min(before.size(), after.size()));
    // The expert's own hole card moved instead: what it sees has changed.
    ++ownPairs;
    if (play(swapped(kExpertSeat)) != before) ++ownChanged;
  }
  EXPECT_EQ(pairs, 24);
  EXPECT_GT(compared, 60);
  EXPECT_GT(written.sampled, 0);
  EXPECT_GT(ownChanged, ownPairs / 2);
}

// Answers as its table does, and at its turn-th decision notes the table as it stood: the game
// and the clock, and how many events had been told.
class Snapshot final : public SeatInput {
 public:
  Snapshot(const PointsTable* points, const Game& game, const platform::Headless& os,
           const EventRecorder& events)
      : table_(points), game_(game), os_(os), events_(events) {}
  bool isPerson() const override { return false; }
  int turn = 0;
  std::optional<TableState> taken;
  std::uint32_t now = 0;
  std::size_t told = 0;

  platform::Later<BetAnswer> bet(platform::FrameArena& f, const BetQuestion& q) override {
    note();
    return table_.bet(f, q);
  }
  platform::Later<CardAnswer> card(platform::FrameArena& f, const CardQuestion& q) override {
    note();
    return table_.card(f, q);
  }

 private:
  void note() {
    if (turn-- != 0) return;
    taken = game_.table();
    now = os_.now;
    told = events_.lines.size();
  }
  ComputerInput table_;
  const Game& game_;
  const platform::Headless& os_;
  const EventRecorder& events_;
};

// The rest of a hand played from a seat's turn, in either kind of cycle, is the hand the clicks
// on the pile play: the same events from that turn on, the same banks at the end.
TEST_F(ExpertTest, PlayingOutFromATurnPlaysTheHandTheClicksPlay) {
  ComputerInput computer(&strong);
  Snapshot snapshot(&strong, game, os, events);
  int inCardCycles = 0, inBettingCycles = 0;
  for (int hand = 0; hand < 60; ++hand) {
    const SeatNo s = static_cast<SeatNo>(hand % kSeats + 1);
    for (SeatNo t = 1; t <= kSeats; ++t) {
      game.setInput(t, t == s ? static_cast<SeatInput*>(&snapshot) : &computer);
    }
    snapshot.turn = hand / kSeats % 5;
    snapshot.taken.reset();
    events.lines.clear();
    os.now = 9'000'000u + static_cast<std::uint32_t>(hand) * 4321u;
    // A dealer before 6: the dealer's move ends no dealing round, so the banks stay.
    playDeck(shuffleFromSeed(static_cast<std::uint16_t>(500 + hand)).deck,
             static_cast<SeatNo>(hand % 5 + 1));
    if (!snapshot.taken) continue;
    (snapshot.taken->cardCycleNext ? inCardCycles : inBettingCycles) += 1;
    platform::Headless os2;
    os2.recording = false;
    Game again(os2.services());
    EventRecorder told;
    again.watch(&told);
    for (SeatNo t = 1; t <= kSeats; ++t) again.setInput(t, &computer);
    TableSetUp(again).table() = *snapshot.taken;
    again.recordRounds(false);
    os2.now = snapshot.now;
    platform::runNow(TableSetUp(again).playOutFrom(s));
    SCOPED_TRACE("hand " + std::to_string(hand));
    const std::vector<std::string> rest(events.lines.begin() + static_cast<long>(snapshot.told),
                                        events.lines.end());
    EXPECT_EQ(told.lines, rest);
    for (SeatNo t = 1; t <= kSeats; ++t) EXPECT_EQ(again.seat(t).bank, seat(t).bank);
    EXPECT_TRUE(again.table().gameOver);
  }
  EXPECT_GT(inCardCycles, 5);
  EXPECT_GT(inBettingCycles, 5);
}

// Plays by its table, and at every decision asks two experts how likely each hole card of the
// others is: one that reads the bets and one that does not. Keeps, for each, the sum of the log
// of the odds it gave the hole card each other seat really holds (at least 1 in 1000).
class OddsWatcher final : public SeatInput {
 public:
  OddsWatcher(const PointsTable* table, const Game& game) : table_(table), game_(game) {
    readers_[0] = std::make_unique<ExpertPlayer>(table, table);
    readers_[1] = std::make_unique<ExpertPlayer>(table, table, ExpertOptions::plain());
  }
  bool isPerson() const override { return false; }
  platform::Later<BetAnswer> bet(platform::FrameArena&, const BetQuestion& q) override {
    look(*q.sight);
    return table_.decideBet(q);
  }
  platform::Later<CardAnswer> card(platform::FrameArena&, const CardQuestion& q) override {
    look(*q.sight);
    return table_.decideCard(q);
  }
  std::array<double, 2> logOdds{};  // reading, not reading
  std::array<int, 2> noWeight{};    // true hole cards given no weight at all
  int looks = 0, actsSeen = 0;

 private:
  void look(const TableSight& sight) {
    actsSeen += sight.acts.count;
    for (int k = 0; k < 2; ++k) {
      const ExpertPlayer::HoleOdds odds = readers_[static_cast<std::size_t>(k)]->holeOdds(sight);
      for (SeatNo s = 1; s <= kSeats; ++s) {
        if (s == sight.self) continue;
        const double p =
            odds[seatIndex(s)]
                [static_cast<std::size_t>(cardRank(zolba::holeCard(game_.table(), s)))];
        if (p == 0.0) ++noWeight[static_cast<std::size_t>(k)];
        logOdds[static_cast<std::size_t>(k)] += std::log(std::max(p, 1e-3));
      }
    }
    ++looks;
  }
  ComputerInput table_;
  const Game& game_;
  std::array<std::unique_ptr<ExpertPlayer>, 2> readers_;
};

// Among players of its table, an expert that reads the bets gives the hole cards the others
// really hold clearly more weight than one that only counts what they show, and never none:
// what they did this hand tells on their hands.
TEST_F(ExpertTest, ReadingTheBetsFindsTheOthersHoleCards) {
  ComputerInput computer(&strong);
  OddsWatcher watcher(&strong, game);
  for (int hand = 0; hand < 60; ++hand) {
    const SeatNo watching = static_cast<SeatNo>(hand % kSeats + 1);
    for (SeatNo t = 1; t <= kSeats; ++t)
      game.setInput(t, t == watching ? static_cast<SeatInput*>(&watcher) : &computer);
    os.now = 13'000'000u + static_cast<std::uint32_t>(hand) * 7919u;
    playDeck(shuffleFromSeed(static_cast<std::uint16_t>(3000 + hand)).deck,
             static_cast<SeatNo>(hand % 5 + 1));
  }
  ASSERT_GT(watcher.looks, 200);
  EXPECT_GT(watcher.actsSeen, 10 * watcher.looks);
  EXPECT_EQ(watcher.noWeight[0], 0);
  EXPECT_EQ(watcher.noWeight[1], 0);
  const double perLook = (watcher.logOdds[0] - watcher.logOdds[1]) / watcher.looks;
  // Seen: 3.4 (the five seats' log odds -7.5 reading, -10.9 not; -12.8 knowing nothing).
  EXPECT_GT(perLook, 1.0) << watcher.logOdds[0] / watcher.looks << " against "
                          << watcher.logOdds[1] / watcher.looks;
}

// A seat's sight says which seats experts play, as every seat may know: the game asks each
// seat's player.
TEST_F(ExpertTest, TheSightSaysWhichSeatsExpertsPlay) {
  ExpertPlayer expert(&strong, &strong, quick());
  ComputerInput computer(&strong);
  ShowingOnly person(false);
  for (SeatNo t = 1; t <= kSeats; ++t) game.setInput(t, &computer);
  EXPECT_EQ(setUp.sightOf(2).expertSeats, 0);
  game.setInput(3, &expert);
  game.setInput(6, &expert);
  game.setInput(1, &person);
  EXPECT_EQ(setUp.sightOf(2).expertSeats, 0b100100);
  EXPECT_EQ(setUp.sightOf(3).expertSeats, 0b100100);
}

// The same sight gives the same answer from the same figures, to any expert with the same seed,
// among players of tables and among experts; the game's chance and clock are left alone by the
// samples. Where every other seat is an expert it plays its own later answers as experts do,
// which shows in its figures; where one is not, it plays itself by its table, as does the expert
// before everywhere.
TEST_F(ExpertTest, DecidesTheSameFromTheSameSight) {
  ExpertPlayer first(&strong, &strong, quick());
  ExpertPlayer second(&strong, &strong, quick());
  ExpertOptions tablesOnly = quick();
  tablesOnly.modelSelf = false;
  ExpertPlayer before(&strong, &strong, tablesOnly);
  ComputerInput computer(&strong);
  for (SeatNo t = 1; t <= kSeats; ++t) game.setInput(t, &computer);
  int sampled = 0, changedAmongExperts = 0;
  for (int hand = 0; hand < 20; ++hand) {
    os.now = 11'000'000u + static_cast<std::uint32_t>(hand) * 7777u;
    table.dealer = static_cast<SeatNo>(hand % 5 + 1);
    for (auto& st : table.seats) st.hand.fill(0);
    for (SeatNo t = 1; t <= kSeats; ++t) resetHandFields(seat(t));
    table.pot = 0;
    table.currentBet = 0;
    table.cardCycleNext = false;
    table.deck = shuffleFromSeed(static_cast<std::uint16_t>(900 + hand)).deck;
    table.inPile.fill(true);
    dealHand();
    const SeatNo s = nextSeat(table.dealer);
    const TableSight sight = setUp.sightOf(s);
    const std::uint32_t state = setUp.random().state;
    const std::uint64_t reads = os.tickReads;
    ExpertLook a, b;
    const CardAnswer x = first.decideCard(sight, &a);
    const CardAnswer y = second.decideCard(sight, &b);
    EXPECT_EQ(setUp.random().state, state);
    EXPECT_EQ(os.tickReads, reads);
    EXPECT_EQ(x.take, y.take);
    const auto sameFigures = [](const ExpertLook& p, const ExpertLook& q) {
      if (p.samples != q.samples || p.count != q.count) return false;
      for (int k = 0; k < p.count; ++k) {
        const TriedAnswer& u = p.tried[static_cast<std::size_t>(k)];
        const TriedAnswer& v = q.tried[static_cast<std::size_t>(k)];
        if (u.gain != v.gain || u.error != v.error) return false;
      }
      return true;
    };
    EXPECT_TRUE(sameFigures(a, b));
    sampled += a.sampled;
    // Among experts (every other seat one): the same again, and other figures than among tables.
    TableSight amongExperts = sight;
    amongExperts.expertSeats = 0b111111;
    ExpertLook c, d, e, f;
    const CardAnswer z = first.decideCard(amongExperts, &c);
    EXPECT_EQ(z.take, second.decideCard(amongExperts, &d).take);
    EXPECT_TRUE(sameFigures(c, d));
    if (c.sampled && !sameFigures(a, c)) ++changedAmongExperts;
    before.decideCard(sight, &e);
    before.decideCard(amongExperts, &f);
    EXPECT_TRUE(sameFigures(e, f));
    EXPECT_TRUE(sameFigures(a, e));
    // One other seat is no expert: it plays itself by its table, as among tables.
    TableSight amongSome = amongExperts;
    amongSome.expertSeats &= static_cast<std::uint8_t>(~(1u << (s % kSeats)));
    ExpertLook g;
    first.decideCard(amongSome, &g);
    EXPECT_TRUE(sameFigures(a, g));
  }
  EXPECT_GT(sampled, 10);
  EXPECT_GT(changedAmongExperts, sampled / 2);
}

}  // namespace
}  // namespace zolba::testing
