// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint: what it weighs, what its line may say of what it found, and what it keeps from the
// person beside at a shared screen.
#include "game/hint.h"

#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "game/expert.h"
#include "game/hint_text.h"
#include "game/points.h"
#include "game/table_setup.h"

namespace zolba::testing {
namespace {

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A finding made by hand: answers with their leads (the advice's lead over each, and its error)
// and the means the fresh deals gave them.
struct Lead {
  HintAnswer answer;
  double lead, error, mean;
};
HintFinding finding(int advice, const std::vector<Lead>& leads) {
  HintFinding f;
  f.count = static_cast<int>(leads.size());
  f.advice = advice;
  f.choosingDeals = 640;
  f.freshDeals = 640;
  for (std::size_t k = 0; k < leads.size(); ++k) {
    f.answers[k] = leads[k].answer;
    f.lead[k] = leads[k].lead;
    f.leadError[k] = leads[k].error;
    f.mean[k] = leads[k].mean;
  }
  return f;
}

const HintAnswer kCall{true, BetOutcome::Call, false};
const HintAnswer kRaise2{true, BetOutcome::Raise2, false};
const HintAnswer kRaise3{true, BetOutcome::Raise3, false};
const HintAnswer kFold{true, BetOutcome::Drop, false};
const HintAnswer kTake{false, BetOutcome::Call, true};
const HintAnswer kPass{false, BetOutcome::Call, false};

Assessment hand() {
  Assessment a;
  a.side = 7;
  a.totalPoints = 5.5f;
  a.visiblePoints = 3.0f;
  a.helpLimit = 1;
  a.helpful = 16;
  a.pileCount = 36;
  return a;
}

// What the line says follows from the fresh deals' figures alone: a lead is quoted as clear only
// at two standard errors or more, "nothing did clearly better" only when no answer is two
// standard errors ahead of the advice, and folding is said as what it saves.
TEST(HintLine, SaysOnlyWhatItFound) {
  struct Case {
    const char* what;
    HintFinding f;
    const char* line;  // the whole line, the bet to match being 1 and the seat's own bet 0
  };
  const std::vector<Case> cases = {
      {"a lead of exactly two errors is clear",
       finding(0, {{kCall, 0, 0, 2.0}, {kFold, 2.0, 1.0, 0}}),
       "Call 1: you hold 5.5 playing for 7; a card of 1 or less helps, 16 of the 36 left; played "
       "out 1280 times, calling 1 wins about 2.0 chips more than folding (\u00b1 1.0)"},
      {"just under two errors is not",
       finding(0, {{kCall, 0, 0, 1.9}, {kRaise2, 0.59, 0.3, 1.31}, {kFold, 1.9, 0.2, 0}}),
       "Call 1: you hold 5.5 playing for 7; a card of 1 or less helps, 16 of the 36 left; played "
       "out 1280 times, nothing did clearly better; raising to 2 came out 0.6 chips behind (\u00b1 "
       "0.3)"},
      {"folding is what it saves",
       finding(1, {{kCall, 6.5, 0.4, -6.5}, {kFold, 0, 0, 0}, {kRaise2, 9.0, 0.5, -9.0}}),
       "Fold: you hold 5.5 playing for 7; a card of 1 or less helps, 16 of the 36 left; played out "
       "1280 times, folding loses about 6.5 chips less than calling 1 (\u00b1 0.4)"},
      {"an answer that loses on the whole is said as what it saves",
       finding(1, {{kTake, 0.04, 0.01, -1.24}, {kPass, 0, 0, -1.2}}),
       "No card: you hold 5.5 playing for 7; a card of 1 or less helps, 16 of the 36 left; played "
       "out 1280 times, passing loses about 0.04 chips less than taking a card (\u00b1 0.01)"},
      {"a rival ahead within its error", finding(0, {{kTake, 0, 0, 0.3}, {kPass, -0.2, 0.3, 0.5}}),
       "Take a card: you hold 5.5 playing for 7; a card of 1 or less helps, 16 of the 36 left; "
       "played out 1280 times, nothing did clearly better; passing came out 0.2 chips ahead "
       "(\u00b1 0.3)"},
      {"answers that came out the same on every deal",
       finding(0, {{kRaise3, 0, 0, 4.0}, {kRaise2, 0, 0, 4.0}}),
       "Raise to 3: you hold 5.5 playing for 7; a card of 1 or less helps, 16 of the 36 left; "
       "played out 1280 times, nothing did clearly better; raising to 2 came out the same"},
      // The closest by its mean is not ahead by two errors, but another answer is: that one is
      // named, and never "nothing did clearly better".
      {"another clearly ahead on the fresh deals",
       finding(0, {{kCall, 0, 0, 1.0}, {kRaise2, -0.5, 0.2, 1.5}, {kRaise3, -1.0, 1.0, 2.0}}),
       "Call 1: you hold 5.5 playing for 7; a card of 1 or less helps, 16 of the 36 left; played "
       "out 1280 times, but on the last 640 of them raising to 2 did better, by about 0.5 chips "
       "(\u00b1 0.2)"},
      {"nothing weighed", finding(0, {{kCall, 0, 0, 0}}),
       "Call 1: you hold 5.5 playing for 7; a card of 1 or less helps, 16 of the 36 left"},
  };
  for (const Case& c : cases) {
    const std::string line = hintLine(c.f, hand(), 1, 0, false);
    EXPECT_EQ(line, c.line) << c.what;
    EXPECT_FALSE(has(line, "\n")) << c.what;
    EXPECT_FALSE(has(line, "wins about") && has(line, "folding loses")) << c.what;
  }
  // At a shared screen the same findings say nothing the table cannot see of the hand.
  for (const Case& c : cases) {
    const std::string line = hintLine(c.f, hand(), 1, 0, true);
    EXPECT_TRUE(has(line, ": you play for 7 and show 3")) << line;
    for (const char* hidden : {"5.5", "hold", "helps", "16 of the 36"})
      EXPECT_FALSE(has(line, hidden)) << line;
  }
}

// Catches the sight of every turn a seat plays by its table, to weigh the answers there later.
class Catching final : public SeatInput {
 public:
  explicit Catching(const PointsTable* points) : computer_(points) {}
  bool isPerson() const override { return false; }
  struct Caught {
    TableSight sight;
    bool bet;
  };
  std::vector<Caught> turns;
  platform::Later<BetAnswer> bet(platform::FrameArena&, const BetQuestion& q) override {
    turns.push_back({*q.sight, true});
    return computer_.decideBet(q);
  }
  platform::Later<CardAnswer> card(platform::FrameArena&, const CardQuestion& q) override {
    turns.push_back({*q.sight, false});
    return computer_.decideCard(q);
  }

 private:
  ComputerInput computer_;
};

class HintTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    os.recording = false;
    ASSERT_TRUE(readPointsFile(ZOLBA_DATA_DIR "/points-strong.txt", strong));
  }
  // The turns of a seat in a few hands among five strong players.
  std::vector<Catching::Caught> someTurns(int hands) {
    game.setSoundOn(false);
    game.recordRounds(false);
    ComputerInput others(&strong);
    Catching catching(&strong);
    for (int h = 0; h < hands; ++h) {
      const SeatNo watched = static_cast<SeatNo>(h % kSeats + 1);
      for (SeatNo s = 1; s <= kSeats; ++s)
        game.setInput(s, s == watched ? static_cast<SeatInput*>(&catching) : &others);
      os.now += 7919;
      game.setDealer(static_cast<SeatNo>((h * 5) % kSeats + 1));
      startNewDeal();
      while (!table.gameOver) onPileClick();
    }
    for (SeatNo s = 1; s <= kSeats; ++s) game.setInput(s, nullptr);
    return catching.turns;
  }
  PointsTable strong;
};

// The search on turns of real hands: the same figures for the same sight and seed, every answer
// on the same deals (so a fold, which stakes nothing more, comes out at exactly 0 on each), the
// choice stopped only at a clear lead or at its budget, and the quoted figures taken from the
// deals after those that chose.
TEST_F(HintTest, WeighsEveryAnswerOnTheSameFreshDeals) {
  const std::vector<Catching::Caught> turns = someTurns(6);
  ASSERT_GE(turns.size(), 12u);
  HintBudget budget;
  budget.minDeals = 32;
  budget.maxDeals = 160;
  budget.minFresh = 96;
  int clear = 0, unclear = 0, bets = 0, cards = 0;
  for (const Catching::Caught& t : turns) {
    ExpertSampler sampler(&strong, &strong, budget.seed);
    const HintFinding f = weighAnswers(sampler, t.sight, t.bet, budget);
    if (f.count < 2) continue;
    (t.bet ? bets : cards) += 1;
    ExpertSampler again(&strong, &strong, budget.seed);
    const HintFinding g = weighAnswers(again, t.sight, t.bet, budget);
    EXPECT_EQ(g.advice, f.advice);
    EXPECT_EQ(g.choosingDeals, f.choosingDeals);
    for (int k = 0; k < f.count; ++k)
      EXPECT_EQ(g.lead[static_cast<std::size_t>(k)], f.lead[static_cast<std::size_t>(k)]);
    EXPECT_GE(f.choosingDeals, budget.minDeals);
    EXPECT_LE(f.choosingDeals, budget.maxDeals);
    (f.clear ? clear : unclear) += 1;
    if (!f.clear) {
      EXPECT_EQ(f.choosingDeals, budget.maxDeals);
    }
    EXPECT_EQ(f.freshDeals, std::max(f.choosingDeals, budget.minFresh));
    // The fresh figures, worked out again from the deals that follow the choosing ones.
    ExpertSampler replay(&strong, &strong, budget.seed);
    ASSERT_TRUE(replay.start(t.sight, t.bet ? 1 : 2));
    for (int d = 0; d < f.choosingDeals; ++d) replay.deal();
    // Each deal counts by its weight: the deals are drawn by what the seats did this hand.
    std::array<double, 4> sum{};
    double weights = 0.0;
    for (int d = 0; d < f.freshDeals; ++d) {
      const double w = replay.deal();
      EXPECT_GT(w, 0.0);
      weights += w;
      for (int k = 0; k < f.count; ++k) {
        const HintAnswer& a = f.answers[static_cast<std::size_t>(k)];
        const Chips won = a.isBet ? replay.playBet(a.bet) : replay.playCard(a.take);
        if (a.isBet && a.bet == BetOutcome::Drop) {
          EXPECT_EQ(won, 0);
        }
        sum[static_cast<std::size_t>(k)] += w * static_cast<double>(won);
      }
    }
    for (int k = 0; k < f.count; ++k) {
      const auto uk = static_cast<std::size_t>(k);
      EXPECT_NEAR(f.mean[uk], sum[uk] / weights, 1e-9 * (1.0 + std::abs(f.mean[uk])));
      EXPECT_NEAR(f.lead[uk], f.mean[static_cast<std::size_t>(f.advice)] - f.mean[uk], 1e-9);
    }
  }
  EXPECT_GT(bets, 0);
  EXPECT_GT(cards, 0);
  EXPECT_GT(clear, 0);
  // A stop set (its dialog gone) ends each part after its first batch.
  const std::atomic<bool> stop{true};
  ExpertSampler stopped(&strong, &strong, budget.seed);
  const HintFinding cut = weighAnswers(stopped, turns[0].sight, turns[0].bet, budget, &stop);
  EXPECT_EQ(cut.choosingDeals, budget.batch);
  EXPECT_EQ(cut.freshDeals, budget.batch);
  // Another seed draws other deals.
  budget.seed ^= 1;
  bool differs = false;
  for (const Catching::Caught& t : turns) {
    if (differs) break;
    ExpertSampler a(&strong, &strong, budget.seed), b(&strong, &strong, budget.seed ^ 1);
    const HintFinding fa = weighAnswers(a, t.sight, t.bet, budget);
    const HintFinding fb = weighAnswers(b, t.sight, t.bet, budget);
    differs = differs || fa.mean != fb.mean;
  }
  EXPECT_TRUE(differs);
}

// A person's dialogs carry the hint: work that gives one line, the same for the same sight,
// drawing neither on the game's chance nor on its clock. With one person at the screen it says
// the seat's total; with two, neither the total nor what would give it away.
TEST_F(HintTest, APersonsDialogsCarryAHintThatKeepsASharedScreensSecret) {
  enterFolder(true);
  os.recording = true;  // the card dialogs' requests are kept
  ASSERT_TRUE(startUp());
  table.soundOn = false;
  HintBudget budget;
  budget.maxDeals = 96;
  budget.minDeals = 32;
  budget.minFresh = 64;
  game.setHintBudget(budget);
  for (const bool shared : {false, true}) {
    game.setPlayedByComputer(4, !shared);
    ASSERT_EQ(TableSetUp(game).sharedScreen(), shared);
    std::vector<std::string> betHints, cardHints;
    std::vector<std::string> totals, shown;
    // Works kept past their turn, with the line each gave then.
    std::vector<std::pair<platform::HintWork, std::string>> kept;
    std::uint32_t state = 0;
    std::uint64_t reads = 0;
    const std::atomic<bool> never{false};
    const auto ask = [&](const std::function<platform::HintWork()>& hint,
                         std::vector<std::string>& into) {
      ASSERT_TRUE(hint);
      state = setUp.random().state;
      reads = os.tickReads;
      if (into.size() < 3) {
        const platform::HintWork work = hint();
        ASSERT_TRUE(work);
        into.push_back(platform::english(work(never)));
        EXPECT_EQ(platform::english(hint()(never)),
                  into.back());  // the same sight, the same advice
        kept.push_back({work, into.back()});
        const SeatState& st = seat(table.currentSeat);
        totals.push_back(pointsText(st.totalPoints));
        shown.push_back(pointsText(st.visiblePoints));
        if (shown.back().back() == '.') shown.back().pop_back();
        if (totals.back().back() == '.') totals.back().pop_back();
      }
      EXPECT_EQ(setUp.random().state, state);
      EXPECT_EQ(os.tickReads, reads);
    };
    os.betAnswer = [&](const platform::BetRequest& r) {
      ask(r.hint, betHints);
      return platform::BetReply{false, r.preset == "0" ? "1" : r.preset};
    };
    os.cardAnswer = [&](const std::string&) {
      ask(os.cardRequests.back().hint, cardHints);
      return false;
    };
    for (int hand = 0; hand < 8 && (betHints.size() < 2 || cardHints.empty()); ++hand) {
      os.now += 3001;
      startNewDeal();
      while (!table.gameOver) onPileClick();
    }
    ASSERT_FALSE(betHints.empty());
    ASSERT_FALSE(cardHints.empty());
    // The work holds all it needs: run on other threads, all at once and hands after its turn,
    // each gives the line it gave at the turn.
    std::vector<std::string> later(kept.size());
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < kept.size(); ++k)
      threads.emplace_back(
          [&kept, &later, &never, k] { later[k] = platform::english(kept[k].first(never)); });
    for (std::thread& t : threads) t.join();
    for (std::size_t k = 0; k < kept.size(); ++k) EXPECT_EQ(later[k], kept[k].second);
    std::size_t i = 0;
    for (const auto* hints : {&betHints, &cardHints}) {
      for (const std::string& h : *hints) {
        EXPECT_FALSE(has(h, "\n")) << h;
        EXPECT_FALSE(has(h, "points row")) << h;
        EXPECT_TRUE(has(h, "; played out ")) << h;
        if (shared) {
          EXPECT_TRUE(has(h, ": you play for ")) << h;
          EXPECT_TRUE(has(h, " and show " + shown[i] + ";")) << h;
          EXPECT_FALSE(has(h, "hold")) << h;
          EXPECT_FALSE(has(h, "helps")) << h;
          EXPECT_FALSE(has(h, "bust you")) << h;
          EXPECT_FALSE(has(h, "exactly")) << h;
        } else {
          EXPECT_TRUE(has(h, ": you hold " + totals[i] + " playing for ")) << h;
        }
        ++i;
      }
    }
    for (const std::string& h : cardHints)
      EXPECT_TRUE(h.rfind("Take a card: ", 0) == 0 || h.rfind("No card: ", 0) == 0) << h;
    for (const std::string& h : betHints) {
      bool known = false;
      for (const char* start :
           {"Open with 1: ", "Call ", "Stay at ", "Raise to 2: ", "Raise to 3: ", "Fold: "})
        known = known || h.rfind(start, 0) == 0;
      EXPECT_TRUE(known) << h;
    }
  }
}

}  // namespace
}  // namespace zolba::testing
