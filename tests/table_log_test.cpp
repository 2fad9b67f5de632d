// SPDX-License-Identifier: GPL-3.0-or-later
// The table log set beside the trace of the same game: every computer decision is named in
// order with its reason, and nothing a person keeps hidden shows before the showdown.
#include "watchers/table_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "played_game.h"

namespace zolba {
namespace {

using nlohmann::json;

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// What the log says for each outcome and rule of the trace, worked out here from the rules.
const std::map<std::string, std::string> kBetDeeds = {
    {"firstOpening", "opens with 1"}, {"open", "opens with 1"},  {"call", "calls "},
    {"raise2", "raises to 2"},        {"raise3", "raises to 3"}, {"drop", "drops out"}};
const std::map<std::string, std::string> kBetReasons = {
    {"firstOpening", "nobody has bet yet"},
    {"holdsTarget", "holds exactly "},
    {"soleLowSeat", "the only seat playing for 7"},
    {"lowAboveLimit", "above its stand limit with the bet at 2 or less"},
    {"noRivalOnSide", "nobody else plays for "},
    {"justBelowTarget", "just below "},
    {"lowShowingBluff", "shows 3.5 or less and bluffs"},
    {"highShowingBluff", "shows 23.5 or more and bluffs"},
    {"highHopingForHelp", "hopes for help below 25: a "},
    {"otherwise", "no rule calls for more"},
    {"matchesHigherLevel", "a person bet higher"}};
const std::map<std::string, std::string> kCardReasons = {
    {"holdsTarget", "holds exactly "},
    {"soleLowSeat", "the only seat playing for 7"},
    {"lowAboveLimit", "above its stand limit after at most one pass"},
    {"noRivalOnSide", "nobody else plays for "},
    {"justBelowTarget", "just below "},
    {"belowLimit", "below its stand limit after passing"},
    {"farFromTarget", "4.5 or more below "},
    {"nearTarget", "1.5 to 4 below "},
    {"thirdChance", "close to "}};

std::string oneDecimal(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", v);
  return buffer;
}

struct LoggedGame {
  testing::PlayedGame played;
  std::vector<std::string> log;  // every line the log ever held, across rounds
};

LoggedGame playLogged(const std::string& data, const std::string& script, int hands) {
  LoggedGame out;
  std::unique_ptr<TableLog> log;
  const auto folder = testing::scratchFolder("zolba-log");
  out.played = testing::playHands(data, folder, hands, script, [&](Game& g, EventFanOut& all) {
    log = std::make_unique<TableLog>(g);
    log->onChange = [&out](const platform::WordsLine* line) {
      if (line != nullptr) out.log.push_back(platform::english(*line));
    };
    all.add(log.get());
  });
  std::filesystem::remove_all(folder);
  return out;
}

class TableLogBesideTrace : public ::testing::TestWithParam<const char*> {};

TEST_P(TableLogBesideTrace, NamesEveryDecisionInOrderWithItsReason) {
  const std::string set = GetParam();
  const LoggedGame g =
      playLogged(std::string(ZOLBA_GOLDEN_DIR) + "/" + set,
                 std::string(ZOLBA_GOLDEN_DIR) + "/people-" + set + "-fast.txt", 60);
  // The decisions of the log, in order: the lines that tell where a seat stands.
  std::vector<std::string> decisions;
  for (const std::string& l : g.log) {
    if (contains(l, " and stands at ")) decisions.push_back(l);
  }
  std::size_t next = 0;
  int bets = 0, cards = 0;
  for (const std::string& text : g.played.trace) {
    const json e = json::parse(text);
    const std::string ev = e["ev"];
    if (ev != "bet" && ev != "cardDecision") continue;
    ASSERT_LT(next, decisions.size()) << "the log ends before the decision " << text;
    const std::string& l = decisions[next++];
    SCOPED_TRACE(text + "\n" + l);
    const std::string name = g.played.names[e["seat"].get<std::size_t>() - 1];
    // A computer player's total is not told before the showdown either.
    EXPECT_FALSE(contains(l, ", holds " + oneDecimal(e["totalPoints"]))) << l;
    EXPECT_EQ(l.rfind(name + " plays for " + std::to_string(e["side"].get<int>()) + ", shows " +
                          oneDecimal(e["visiblePoints"]) + " and stands at " +
                          oneDecimal(e["standLimit"]),
                      0),
              0u);
    if (e["standRow"].is_null()) {
      EXPECT_TRUE(contains(l, "(its table has no limit for a best rival showing " +
                                  oneDecimal(e["rivalBest"]) + ")"));
    } else {
      EXPECT_TRUE(contains(l, " against a best rival showing " + oneDecimal(e["rivalBest"])));
    }
    EXPECT_FALSE(contains(l, "points row"));
    EXPECT_FALSE(contains(l, "aggression"));
    const std::string outcome = e["outcome"];
    const std::string rule = e["rule"];
    if (ev == "bet") {
      ++bets;
      std::string deed = kBetDeeds.at(outcome);
      if (outcome == "call") deed += std::to_string(e["bet"].get<int>());
      EXPECT_TRUE(contains(l, ": " + deed + ", " + kBetReasons.at(rule))) << rule;
      EXPECT_TRUE(contains(l, "Pot " + std::to_string(e["pot"].get<int>()) + "."));
      if (rule == "highHopingForHelp") {
        static const char* const chance[] = {"", "a poor", "a fair", "a good"};
        EXPECT_TRUE(
            contains(l, std::string(chance[e["aggression"].get<int>()]) + " chance of help"));
        EXPECT_TRUE(contains(l, "best rival showing " + oneDecimal(e["rivalBest"])));
      }
    } else {
      ++cards;
      const std::string deed = outcome == "take" ? "takes a card" : "passes";
      EXPECT_TRUE(contains(l, ": " + deed + ", " + kCardReasons.at(rule))) << rule;
    }
  }
  EXPECT_EQ(next, decisions.size()) << "the log tells more decisions than the trace";
  EXPECT_GT(bets, 100);
  EXPECT_GT(cards, 100);
}

TEST_P(TableLogBesideTrace, PeopleKeepTheirHoleCardsAndTotalsUntilTheShowdown) {
  const std::string set = GetParam();
  const LoggedGame g =
      playLogged(std::string(ZOLBA_GOLDEN_DIR) + "/" + set,
                 std::string(ZOLBA_GOLDEN_DIR) + "/people-" + set + "-fast.txt", 60);
  // The hole cards of the two people in each hand, from the trace's deals.
  std::vector<std::array<std::string, 2>> holes;
  for (const std::string& text : g.played.trace) {
    const json e = json::parse(text);
    if (e["ev"] == "deal") holes.push_back({cardName(e["deck"][0]), cardName(e["deck"][3])});
  }
  ASSERT_EQ(holes.size(), 60u);
  int hand = -1;
  bool shown = false;
  int refused = 0, folds = 0, showdowns = 0;
  for (const std::string& l : g.log) {
    if (l.rfind("Hand ", 0) == 0) {
      ++hand;
      shown = false;
      continue;
    }
    ASSERT_GE(hand, 0);
    if (l.rfind("Showdown:", 0) == 0) {
      shown = true;
      ++showdowns;
    }
    if (contains(l, "refused: ")) ++refused;
    if (contains(l, " folds ")) ++folds;
    if (shown) continue;
    // A line about a person tells no total (a name may be empty, or the start of another's).
    for (const std::string& person : {g.played.names[0], g.played.names[3]}) {
      const bool aboutPerson =
          !person.empty() && l.rfind(person + " ", 0) == 0 && l.rfind(g.played.names[1], 0) != 0 &&
          l.rfind(g.played.names[2], 0) != 0 && l.rfind(g.played.names[4], 0) != 0 &&
          l.rfind(g.played.names[5], 0) != 0;
      if (aboutPerson) {
        EXPECT_FALSE(contains(l, " holds ") || contains(l, "plays for")) << l;
      }
    }
    for (const std::string& hole : holes[static_cast<std::size_t>(hand)]) {
      EXPECT_FALSE(contains(l, hole)) << "hand " << hand + 1 << ": " << l;
    }
  }
  EXPECT_EQ(showdowns, 60);
  EXPECT_GT(refused, 0);  // the scripts type entries the game refuses
  EXPECT_GT(folds, 0);
}

// The reasons the trace gives each decision, against the table the trace itself shows: the
// seat's own points and side from its latest card, the best rival from the others still in.
TEST_P(TableLogBesideTrace, TheTracesReasonsAgreeWithTheCardsDealt) {
  const std::string set = GetParam();
  const LoggedGame g =
      playLogged(std::string(ZOLBA_GOLDEN_DIR) + "/" + set,
                 std::string(ZOLBA_GOLDEN_DIR) + "/people-" + set + "-fast.txt", 60);
  struct Seen {
    double visible = 0, total = 0;
    int target = 7;
    bool out = false;
  };
  std::array<Seen, 7> seats{};
  int checked = 0, fallbacks = 0;
  for (const std::string& text : g.played.trace) {
    const json e = json::parse(text);
    const std::string ev = e["ev"];
    if (ev == "deal") seats.fill(Seen{});
    if (ev == "faceUp") {
      Seen& s = seats[e["seat"].get<std::size_t>()];
      s.visible = e["visiblePoints"], s.total = e["totalPoints"], s.target = e["target"];
    }
    if (ev == "dropOut") seats[e["seat"].get<std::size_t>()].out = true;
    if (ev != "bet" && ev != "cardDecision") continue;
    SCOPED_TRACE(text);
    const auto self = e["seat"].get<std::size_t>();
    const Seen& me = seats[self];
    if (ev == "bet" && e["outcome"] == "drop") {
      // Told after the seat has left: its points are those it decided on, not the zero of an
      // empty hand.
      EXPECT_GT(e["totalPoints"].get<double>(), 0.0);
    } else {
      ASSERT_FALSE(me.out);
    }
    EXPECT_EQ(e["side"].get<int>(), me.target);
    EXPECT_EQ(e["visiblePoints"].get<double>(), me.visible);
    EXPECT_EQ(e["totalPoints"].get<double>(), me.total);
    double best = 0;
    for (std::size_t o = 1; o <= 6; ++o) {
      if (o != self && !seats[o].out && seats[o].target == me.target)
        best = std::max(best, seats[o].visible);
    }
    EXPECT_EQ(e["rivalBest"].get<double>(), best);
    if (e["standRow"].is_null()) {
      ++fallbacks;
      EXPECT_EQ(e["standLimit"].get<double>(), me.target == 7 ? 1.0 : best + 4.0);
    }
    EXPECT_LE(e["helpful"].get<int>(), e["pileCount"].get<int>());
    ++checked;
  }
  EXPECT_GT(checked, 200);
  EXPECT_GT(fallbacks, 0);
}

TEST(TableLogRound, KeepsTheCurrentDealingRoundOnly) {
  std::unique_ptr<TableLog> log;
  int afresh = 0;
  const auto folder = testing::scratchFolder("zolba-log");
  const auto played =
      testing::playHands(ZOLBA_DATA_DIR, folder, 8, "", [&](Game& g, EventFanOut& all) {
        log = std::make_unique<TableLog>(g);
        log->onChange = [&afresh](const platform::WordsLine* line) { afresh += line == nullptr; };
        all.add(log.get());
      });
  std::filesystem::remove_all(folder);
  // Six deals make a round: the seventh deal starts the log again.
  EXPECT_EQ(afresh, 1);
  ASSERT_FALSE(log->lines().empty());
  EXPECT_EQ(log->lines().front(), "Hand 7, dealt by " + played.names[0] + ".");
  int deals = 0;
  std::string joined;
  for (const std::string& l : log->lines()) {
    deals += l.rfind("Hand ", 0) == 0;
    joined += l + "\n";
  }
  EXPECT_EQ(deals, 2);
  EXPECT_EQ(log->text(), joined);
  // The eighth hand ended at its showdown: the totals, then the shares.
  ASSERT_GE(log->lines().size(), 2u);
  EXPECT_EQ(log->lines()[log->lines().size() - 2].rfind("Showdown: ", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(DataSets, TableLogBesideTrace, ::testing::Values("shipped", "quirky"));

// Each line of a small hand, told the way the table shows it.
TEST(TableLogWords, CardsPointsAndReasons) {
  EXPECT_EQ(cardName(1), "the ace of clubs");
  EXPECT_EQ(cardName(13 + 10), "the 10 of diamonds");
  EXPECT_EQ(cardName(26 + 12), "the queen of hearts");
  EXPECT_EQ(cardName(52), "the king of spades");
  EXPECT_EQ(cardName(0), "no card");
  EXPECT_EQ(logPoints(3.5f), "3.5");
  EXPECT_EQ(logPoints(5.0f), "5.0");
  Assessment why;
  why.side = 27;
  why.aggression = 3;
  why.helpLimit = 4;
  why.helpful = 16;
  why.pileCount = 30;
  why.rivalBest = 4.0f;
  EXPECT_EQ(betReason({BetOutcome::Raise2, BetRule::HighHopingForHelp}, why),
            "hopes for help below 25: a good chance of help, 16 of 30 cards would help, best rival "
            "showing 4.0");
  EXPECT_EQ(cardReason({CardOutcome::Take, CardRule::ThirdChance}, why),
            "close to 27 after two passes");
  EXPECT_EQ(cardReason({CardOutcome::Pass, CardRule::ThirdChance}, why),
            "close to 27, waiting for two passes");
}

}  // namespace
}  // namespace zolba
