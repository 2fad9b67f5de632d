// SPDX-License-Identifier: GPL-3.0-or-later
// The betting and card decisions of a computer seat: every rule in its place in the order, and
// what carrying out each outcome says, sounds and moves.
#include "players/decisions.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "game/game.h"

namespace zolba {
namespace {

class DecisionsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    midHand();
    namedPhrases();
  }
  // Seat 3 decides. Seat 1 plays low and seat 6 high; without a rival, the seat on seat 3's side
  // is out. Seats 2, 4 and 5 are out.
  void arrange(Points total, Points visible, bool rival) {
    for (const SeatNo s : {2, 4, 5}) gone(s);
    holds(1, 3.0f, 2.0f);
    holds(6, 20.0f, 12.0f);
    holds(3, total, visible);
    if (!rival) gone(seat(3).target == kLowTarget ? 1 : 6);
    table.currentSeat = 3;
  }
  // A clock reading whose second makes oneInFive give the answer wanted.
  void clockGivingOneInFive(int wanted) {
    for (std::uint32_t second = 6000;; ++second) {
      os.now = second * 1000u;
      if (oneInFive() == wanted) return;
    }
  }
};

struct BetCase {
  const char* what;
  Points total, visible, limit;
  int aggression;
  Chips currentBet, oldBet;
  bool firstCycle, rival;
  int oneInFiveGives;  // -1: the rule on the visible points does not ask it
  BetOutcome outcome;
  Chips bet, currentBetAfter;
  bool beep;
};

using O = BetOutcome;
const BetCase kBetCases[] = {
    {"first opening comes before everything, even 27.0", 27.0f, 20.0f, 1.0f, 1, 0, 0, true, true,
     -1, O::FirstOpening, 1, 1, false},
    {"no first opening once position 12 has left the pile", 3.0f, 4.0f, 5.0f, 1, 0, 0, false, true,
     -1, O::Open, 1, 1, false},
    {"7.0 raises to 3 with a beep", 7.0f, 4.0f, 5.0f, 1, 1, 0, false, true, -1, O::Raise3, 3, 3,
     true},
    {"27.0 at level 3 matches with a raise phrase and no beep", 27.0f, 20.0f, 26.0f, 1, 3, 0, false,
     true, -1, O::Raise3, 3, 3, false},
    {"a raise to 3 above level 3 is a call", 27.0f, 20.0f, 26.0f, 1, 5, 0, false, true, -1, O::Call,
     5, 5, false},
    {"sole low seat raises to 3 before rule 4", 4.0f, 3.0f, 1.0f, 1, 1, 0, false, false, -1,
     O::Raise3, 3, 3, true},
    {"low seat over its limit raises to 2 at level 2", 5.5f, 4.0f, 5.0f, 1, 2, 0, false, true, -1,
     O::Raise2, 2, 2, false},
    {"low seat over its limit raises to 2 at level 0", 5.5f, 4.0f, 5.0f, 1, 0, 0, false, true, -1,
     O::Raise2, 2, 2, false},
    {"low seat over its limit at level 3 calls", 5.5f, 5.5f, 5.0f, 1, 3, 0, false, true, -1,
     O::Call, 3, 3, false},
    {"high seat alone on its side raises to 3 before rule 12", 20.0f, 12.0f, 25.5f, 1, 1, 0, false,
     false, -1, O::Raise3, 3, 3, true},
    {"6.5 above its limit at level 3", 6.5f, 5.0f, 6.0f, 1, 3, 0, false, true, -1, O::Raise3, 3, 3,
     false},
    {"6.5 at its limit", 6.5f, 5.0f, 6.5f, 1, 3, 0, false, true, -1, O::Call, 3, 3, false},
    {"26.5 with limit 26.0", 26.5f, 16.0f, 26.0f, 1, 1, 0, false, true, -1, O::Raise3, 3, 3, true},
    {"26.5 with limit 26.5", 26.5f, 16.0f, 26.5f, 1, 1, 0, false, true, -1, O::Call, 1, 1, false},
    {"6.0 with limit 5.5 at level 3", 6.0f, 5.0f, 5.5f, 1, 3, 0, false, true, -1, O::Raise3, 3, 3,
     false},
    {"6.0 with limit 6.0 at level 3", 6.0f, 5.0f, 6.0f, 1, 3, 0, false, true, -1, O::Call, 3, 3,
     false},
    {"26.0 with limit 25.5", 26.0f, 16.0f, 25.5f, 1, 2, 0, false, true, -1, O::Raise3, 3, 3, true},
    {"26.0 with limit 26.0", 26.0f, 16.0f, 26.0f, 1, 2, 0, false, true, -1, O::Call, 2, 2, false},
    {"showing 3.5, one in five says yes", 3.0f, 3.5f, 5.0f, 1, 1, 0, false, true, 1, O::Raise3, 3,
     3, true},
    {"showing 3.5, one in five says no", 3.0f, 3.5f, 5.0f, 1, 1, 0, false, true, 0, O::Call, 1, 1,
     false},
    {"showing 23.5, one in five says yes", 24.0f, 23.5f, 24.0f, 1, 1, 0, false, true, 1, O::Raise3,
     3, 3, true},
    {"showing 23.5, one in five says no", 24.0f, 23.5f, 24.0f, 1, 1, 0, false, true, 0, O::Call, 1,
     1, false},
    {"rule 12, aggression 3, level 1", 22.0f, 12.0f, 25.5f, 3, 1, 0, false, true, -1, O::Raise2, 2,
     2, false},
    {"rule 12, aggression 3, level 2", 22.0f, 12.0f, 25.5f, 3, 2, 0, false, true, -1, O::Call, 2, 2,
     false},
    {"rule 12, aggression 3, level 0", 22.0f, 12.0f, 25.5f, 3, 0, 0, false, true, -1, O::Raise2, 2,
     2, false},
    {"rule 12, aggression 2, level 0", 22.0f, 12.0f, 25.5f, 2, 0, 0, false, true, -1, O::Open, 1, 1,
     false},
    {"rule 12, aggression 2, level 1", 22.0f, 12.0f, 25.5f, 2, 1, 0, false, true, -1, O::Call, 1, 1,
     false},
    {"rule 12, aggression 1, level 0 drops", 22.0f, 12.0f, 25.5f, 1, 0, 0, false, true, -1, O::Drop,
     0, 0, false},
    {"rule 12, aggression 1, level 2 drops", 22.0f, 12.0f, 25.5f, 1, 2, 1, false, true, -1, O::Drop,
     0, 2, false},
    {"limit 24.0: no rule 12, a call", 22.0f, 12.0f, 24.0f, 1, 1, 0, false, true, -1, O::Call, 1, 1,
     false},
    {"limit 24.0: no rule 12, an opening", 22.0f, 12.0f, 24.0f, 1, 0, 0, false, true, -1, O::Open,
     1, 1, false},
    {"total 25.0: no rule 12", 25.0f, 12.0f, 25.5f, 1, 1, 0, false, true, -1, O::Call, 1, 1, false},
    {"a low seat never drops", 3.0f, 4.0f, 5.0f, 1, 0, 0, false, true, -1, O::Open, 1, 1, false},
    {"second call from 1 to level 3", 3.0f, 5.0f, 5.0f, 1, 3, 1, false, true, -1, O::Call, 3, 3,
     false},
};

std::string phraseOf(BetOutcome outcome) {
  switch (outcome) {
    case O::FirstOpening:
      return "Lets start with one";
    case O::Open:
      return "open 0";
    case O::Call:
      return "call 0";
    case O::Raise2:
      return "raise2 0";
    case O::Raise3:
      return "raise3 0";
    case O::Drop:
      return "drop 0";
  }
  return "";
}

TEST_F(DecisionsTest, BettingRulesInOrder) {
  for (const BetCase& c : kBetCases) {
    SCOPED_TRACE(c.what);
    arrange(c.total, c.visible, c.rival);
    table.inPile[12] = c.firstCycle ? 1 : 0;
    working.standLimit = c.limit;
    working.aggression = c.aggression;
    table.currentBet = c.currentBet;
    seat(3).bet = c.oldBet;
    seat(3).bank = 250 - c.oldBet;
    table.pot = 20;
    phrasePos.fill(0);
    if (c.oneInFiveGives >= 0) clockGivingOneInFive(c.oneInFiveGives);
    // Without the rule on the visible points the generator is not reseeded.
    seedGenerator(4242);
    const int untouched = nextRandom();
    seedGenerator(4242);
    os.clearLog();
    events.lines.clear();
    const auto start = os.now;

    decideBet();

    ASSERT_FALSE(events.lines.empty());
    EXPECT_EQ(events.lines.back(), std::string("bet 3 ") + betOutcomeName(c.outcome));
    EXPECT_EQ(seat(3).bet, c.bet);
    EXPECT_EQ(table.currentBet, c.currentBetAfter);
    // Sounds are off: a drop beeps in place of its sound.
    EXPECT_EQ(count("beep"), (c.beep ? 1 : 0) + (c.outcome == O::Drop ? 1 : 0));
    EXPECT_EQ(talkText, phraseOf(c.outcome));
    EXPECT_EQ(count("balloon text " + phraseOf(c.outcome)), 1);
    if (c.oneInFiveGives < 0) {
      EXPECT_EQ(nextRandom(), untouched);
    }
    const Chips moved = c.bet > 0 ? c.bet - c.oldBet : 0;
    EXPECT_EQ(seat(3).bank, 250 - c.oldBet - moved);
    EXPECT_EQ(table.pot, 20 + moved);
    EXPECT_EQ(seat(3).out, c.outcome == O::Drop ? 1 : 0);
    EXPECT_EQ(os.panelTexts.bets[3], std::to_string(c.bet));
    EXPECT_EQ(os.panelTexts.banks[3], std::to_string(seat(3).bank));
    EXPECT_EQ(os.panelTexts.pot, std::to_string(table.pot));
    EXPECT_EQ(os.now - start, 500u);  // the balloon's pause
    if (c.outcome == O::FirstOpening) {
      for (const int pos : phrasePos) EXPECT_EQ(pos, 0);
    }
  }
}

TEST_F(DecisionsTest, RaiseToThreeBeepsWhileTheBalloonShows) {
  arrange(7.0f, 4.0f, true);
  table.inPile[12] = 0;
  table.currentBet = 2;
  table.soundOn = 0;
  decideBet();
  const long paint = indexOf("balloon paint");
  const long beep = indexOf("beep");
  const long hide = indexOf("balloon hide");
  ASSERT_GE(paint, 0);
  EXPECT_LT(paint, beep);
  EXPECT_LT(beep, hide);
}

TEST_F(DecisionsTest, DropSoundsBeforeTheBalloonAndErasesNewestFirst) {
  for (const int soundOn : {0, 1}) {
    SCOPED_TRACE(soundOn);
    arrange(22.0f, 12.0f, true);
    seat(3).hand[2] = 40;
    table.inPile[12] = 0;
    working.standLimit = 25.5f;
    working.aggression = 1;
    table.currentBet = 0;
    table.soundOn = soundOn;
    phrasePos.fill(0);
    os.clearLog();
    events.lines.clear();
    decideBet();
    const std::string sound = soundOn == 1 ? "sound chord.wav sync default" : "beep";
    const std::vector<std::string> expected = {sound,
                                               "card taken 40 3 2",
                                               "card taken 9 3 1",
                                               "card taken 3 3 0",
                                               "balloon text drop 0",
                                               "balloon show"};
    EXPECT_EQ(only({"sound", "beep", "card taken", "balloon text", "balloon show"}), expected);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"dropOut 3 drop", "bet 3 drop"}));
    EXPECT_EQ(seat(3).bank, 250);
    EXPECT_EQ(seat(3).passCount, 3);
    EXPECT_EQ(seat(3).totalPoints, 0.0f);
  }
}

struct CardCase {
  const char* what;
  Points total, limit;
  int passes;
  bool rival;
  CardOutcome outcome;
};

using C = CardOutcome;
const CardCase kCardCases[] = {
    {"7.0 passes", 7.0f, 6.0f, 0, true, C::Pass},
    {"27.0 passes also after two passes", 27.0f, 26.0f, 2, true, C::Pass},
    {"sole low seat passes whatever its total", 2.0f, 5.0f, 0, false, C::Pass},
    {"low seat over its limit passes before rule 10", 2.0f, 1.0f, 0, true, C::Pass},
    {"low seat over its limit after two passes takes by rule 10", 2.0f, 1.0f, 2, true, C::Take},
    {"high seat alone on its side passes", 20.0f, 25.5f, 2, false, C::Pass},
    {"6.5 with limit 6.0", 6.5f, 6.0f, 2, true, C::Pass},
    {"6.5 with limit 6.5 after two passes", 6.5f, 6.5f, 2, true, C::Take},
    {"26.5 with limit 26.0", 26.5f, 26.0f, 2, true, C::Pass},
    {"26.5 with limit 26.5 after two passes", 26.5f, 26.5f, 2, true, C::Take},
    {"6.0 with limit 5.0 after two passes", 6.0f, 5.0f, 2, true, C::Pass},
    {"6.0 with limit 6.0 after two passes", 6.0f, 6.0f, 2, true, C::Take},
    {"6.0 with limit 6.0 after one pass", 6.0f, 6.0f, 1, true, C::Pass},
    {"6.0 with limit 6.0, no pass yet", 6.0f, 6.0f, 0, true, C::Pass},
    {"26.0 with limit 25.5", 26.0f, 25.5f, 2, true, C::Pass},
    {"26.0 with limit 26.0 after two passes", 26.0f, 26.0f, 2, true, C::Take},
    {"26.0 with limit 26.0 after one pass", 26.0f, 26.0f, 1, true, C::Pass},
    {"low 4.0 under limit 5.0, no pass yet", 4.0f, 5.0f, 0, true, C::Pass},
    {"low 4.0 under limit 5.0 after a pass", 4.0f, 5.0f, 1, true, C::Take},
    {"high 24.0 under limit 25.5, no pass yet", 24.0f, 25.5f, 0, true, C::Pass},
    {"high 24.0 under limit 25.5 after a pass", 24.0f, 25.5f, 1, true, C::Take},
    {"low 2.5 takes at once", 2.5f, 5.0f, 0, true, C::Take},
    {"high 21.0 takes at once", 21.0f, 25.5f, 0, true, C::Take},
    {"high 22.5 takes at once", 22.5f, 25.5f, 0, true, C::Take},
    {"high 23.0 passes", 23.0f, 25.5f, 0, true, C::Pass},
    {"high 25.5 at its limit after two passes", 25.5f, 25.5f, 2, true, C::Pass},
};

TEST_F(DecisionsTest, CardRulesInOrder) {
  for (const CardCase& c : kCardCases) {
    SCOPED_TRACE(c.what);
    arrange(c.total, c.total - 2.0f, c.rival);
    seat(3).passCount = c.passes;
    seat(3).hand = {3, 9};
    table.inPile[12] = 1;
    working.standLimit = c.limit;
    phrasePos.fill(0);
    os.clearLog();
    events.lines.clear();
    decideCard();
    const bool take = c.outcome == C::Take;
    ASSERT_FALSE(events.lines.empty());
    EXPECT_EQ(events.lines.front(), take ? "card 3 take" : "card 3 pass");
    EXPECT_EQ(seat(3).passCount, take ? 0 : c.passes + 1);
    EXPECT_EQ(count(take ? "balloon text take 0" : "balloon text pass 0"), 1);
    // A take deals the top of the pile, position 12, once the balloon is gone.
    const long placed = indexOf("card onPile 13");
    if (take) {
      EXPECT_GT(placed, indexOf("balloon hide"));
      EXPECT_EQ(table.inPile[12], 0);
    } else {
      EXPECT_EQ(placed, -1);
      EXPECT_EQ(table.inPile[12], 1);
    }
  }
}

TEST_F(DecisionsTest, TakeThatBustsSaysBothPhrasesThenLeaves) {
  arrange(26.0f, 16.0f, true);
  seat(3).passCount = 2;
  working.standLimit = 26.0f;
  table.inPile[12] = 0;
  table.inPile[13] = 0;  // the next card is position 14, a two: 28.0
  table.soundOn = 0;
  decideCard();
  const std::vector<std::string> expected = {
      "balloon text take 0",  "card onPile 15",
      "card dealt 15 3 2 up",  // after the hole card and the card dealt face up
      "balloon text bust 0",  "beep",           "card taken 15 3 2", "card taken 9 3 1",
      "card taken 3 3 0"};
  EXPECT_EQ(only({"balloon text", "card onPile", "card dealt", "beep", "card taken"}), expected);
  EXPECT_EQ(events.lines,
            (std::vector<std::string>{"card 3 take", "faceUp 3 15 bust", "dropOut 3 bust"}));
  // The panel shows the visible points with the card that broke the seat.
  EXPECT_EQ(os.panelTexts.points[3], "18.");
  EXPECT_EQ(seat(3).out, 1);
}

}  // namespace
}  // namespace zolba
