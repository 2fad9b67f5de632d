// SPDX-License-Identifier: GPL-3.0-or-later
// Whole hands through the menu and the mouse, with the humans answered by script: the deal, the
// two kinds of cycle, the end test, the human dialogs, the peek, the sounds and the pauses.

#include <gtest/gtest.h>

#include <deque>
#include <numeric>
#include <sstream>

#include "engine_fixture.h"
#include "game/game.h"
#include "game/points.h"
#include "platform/pause.h"

namespace zolba {
namespace {

using testing::str;

// One log entry in spite of its line breaks. The deal test expects it as the last entry it keeps,
// and other tests count it to tell whether the people were told to look at their cards.
const char* const kHumansBox =
    "box [Hi There] none HUMANS!\nCheck your bottom card now.\nBefore starting bet cycle.";

class HandFlowTest : public testing::EngineTest {
 protected:
  // Answers are taken from the front, one for each dialog, whichever human seat is asked. Any left
  // over go to the next dialog, even in a later hand.
  std::deque<platform::BetReply> betScript;
  std::deque<bool> cardScript;

  void SetUp() override {
    EngineTest::SetUp();
    enterFolder(true);
    // Scripted answers first; then Enter on the bet preset and "No".
    os.betAnswer = [this](const platform::BetRequest& request) {
      const std::string& initial = request.preset;
      if (!betScript.empty()) {
        platform::BetReply a = betScript.front();
        betScript.pop_front();
        return a;
      }
      // The first member is the fold flag, so this is a bet of what the field already holds: the
      // open level, or 1 when no bet has been made.
      return platform::BetReply{false, initial};
    };
    os.cardAnswer = [this](const std::string&) {
      // Without a script a human says No each time, and after three in a row is not asked again,
      // so an unscripted hand still comes to its end.
      if (cardScript.empty()) return false;
      const bool a = cardScript.front();
      cardScript.pop_front();
      return a;
    };
    ASSERT_TRUE(startUp());
    // Both records are emptied after the start, so that counts and positions in the tests concern
    // only what the test itself sets off.
    os.clearLog();
    events.lines.clear();
  }

  void deal() { onMenuCommand(platform::Command::Deal); }
  void click() { press(platform::TableSpot::pile()); }
  void playToTheEnd() {
    for (int guard = 0; table.gameOver == 0 && guard < 100; ++guard) click();
    ASSERT_EQ(table.gameOver, 1);
  }
  static platform::BetReply typed(std::string text) {
    return platform::BetReply{false, std::move(text)};
  }
  static platform::BetReply folds() { return platform::BetReply{true, {}}; }

  int stillIn() {
    int n = 0;
    for (SeatNo s = 1; s <= kSeats; ++s) n += seat(s).out == 0 ? 1 : 0;
    return n;
  }
  bool someoneTook() {
    for (SeatNo s = 1; s <= kSeats; ++s) {
      if (seat(s).passCount == 0) return true;
    }
    return false;
  }
  Chips chipsOnTable() {
    Chips sum = table.pot;
    for (SeatNo s = 1; s <= kSeats; ++s) sum += seat(s).bank;
    return sum;
  }
  static std::size_t i(SeatNo s) { return static_cast<std::size_t>(s); }
};

TEST_F(HandFlowTest, ClickOnThePileDoesNothingWithoutAHand) {
  click();
  EXPECT_TRUE(os.log.empty());
  EXPECT_EQ(table.gameOver, 1);
  deal();
  playToTheEnd();
  // The dealer and the banks are noted after the showdown, so a click that paid out again or
  // passed the deal on once more would show up below.
  const SeatNo dealer = table.dealer;
  const auto banks = std::array<Chips, 2>{seat(1).bank, seat(2).bank};
  os.clearLog();
  events.lines.clear();
  click();
  EXPECT_TRUE(os.log.empty());
  EXPECT_TRUE(events.lines.empty());
  EXPECT_EQ(table.dealer, dealer);
  EXPECT_EQ((std::array<Chips, 2>{seat(1).bank, seat(2).bank}), banks);
}

TEST_F(HandFlowTest, TheDealInItsOrder) {
  for (const SeatNo dealer : {1, 6, 3}) {
    SCOPED_TRACE(dealer);
    table.dealer = dealer;
    table.soundOn = 1;  // the shuffle is tried (and fails) at every one of these deals
    phrasePos.fill(3);
    os.clearLog();
    deal();
    std::vector<std::string> expected = {"table wipe",
                                         "sound shuffle.wav async",
                                         "card clear",
                                         "pile 2",
                                         "table text above Click on pile with left button to",
                                         "table text below start bets or start asking for cards."};
    // Each hole card face down at the start of its seat's row, the seat's name beside it.
    for (const SeatNo s : {2, 3, 4, 5, 6, 1}) {
      const CardId hole = table.deck[i(s) - 1];
      expected.push_back("card dealt " + str(hole) + " " + str(s) + " 0 down");
      expected.push_back("table name " + str(s) + " " + seat(s).name +
                         (s == dealer ? " dealer" : ""));
    }
    // Then a card face up to each seat from the dealer's left, turned up on the pile first.
    SeatNo s = nextSeat(dealer);
    for (std::size_t p = 6; p < 12; ++p, s = nextSeat(s)) {
      const CardId c = table.deck[p];
      expected.push_back("card onPile " + str(c));
      expected.push_back("card dealt " + str(c) + " " + str(s) + " 1 up");
      EXPECT_EQ(seat(s).hand[1], c);
      EXPECT_EQ(seat(s).visiblePoints, cardValue(c));
    }
    expected.push_back(kHumansBox);
    EXPECT_EQ(only({"table", "sound", "card clear", "pile", "card dealt", "card onPile", "box"}),
              expected);
    EXPECT_FALSE(game.menuState().helpEnabled) << "the help is greyed while the hand is dealt";
    // The panels are cleared between the reset and the pile.
    const long reset = indexOf("card clear");
    const long pile = indexOf(expected[3]);
    for (const char* line : {"panel pot 0", "panel bets 1 0", "panel bets 6 0", "panel points 1 0",
                             "panel points 6 0", "panel points repaint", "panel pot repaint",
                             "panel bets repaint", "panel bank repaint"}) {
      const long at = indexOf(line, reset);
      EXPECT_GT(at, reset) << line;
      EXPECT_LT(at, pile) << line;
    }
    for (SeatNo t = 1; t <= kSeats; ++t) EXPECT_EQ(seat(t).hand[0], table.deck[i(t) - 1]);
    for (const int pos : phrasePos) EXPECT_EQ(pos, 0);
    EXPECT_EQ(table.gameOver, 0);
    EXPECT_EQ(table.cardCycleNext, 0);
  }
}

TEST_F(HandFlowTest, DealHumansFaceUpSkipsTheBox) {
  onMenuCommand(platform::Command::DealFaceUp);
  EXPECT_EQ(os.dealsAsked, 1);
  EXPECT_EQ(indexOf("card clear"), -1);  // the deal comes when the window runs it
  onMenuCommand(platform::Command::Deal);
  EXPECT_EQ(count(kHumansBox), 0);
  EXPECT_EQ(count("card dealt " + str(table.deck[0]) + " 1 0 up"), 1);
  EXPECT_EQ(count("card dealt " + str(table.deck[3]) + " 4 0 up"), 1);
  EXPECT_EQ(count("card dealt " + str(table.deck[1]) + " 2 0 down"), 1);
  EXPECT_EQ(table.humansFaceUp, 0);
  os.clearLog();
  deal();
  EXPECT_EQ(count(kHumansBox), 1);
  EXPECT_EQ(count("card dealt " + str(table.deck[0]) + " 1 0 down"), 1);
}

TEST_F(HandFlowTest, MatchedHumanIsAskedAgainMatchedComputerIsSkipped) {
  table.dealer = 6;  // seat 1 bets first
  deal();
  events.lines.clear();
  os.clearLog();
  // Seat 1 opens at 3 and seat 4 puts in 2 only; the second time round both press Enter on the
  // preset field.
  betScript = {typed("3"), typed("2")};
  click();
  const auto& ev = events.lines;
  // The event reads seat, entry in brackets, then 1 for accepted. A bet of 2 against a level of 3
  // is taken, and the seat simply still owes a chip.
  const auto partial = std::find(ev.begin(), ev.end(), "humanBet 4 [2] 1");
  ASSERT_NE(partial, ev.end());
  const auto again = std::find(partial, ev.end(), "humanBet 1 [3] 1");
  ASSERT_NE(again, ev.end());
  // Between them only seats 5 and 6 act.
  for (auto it = partial + 1; it != again; ++it) {
    EXPECT_TRUE(it->find(" 5") != std::string::npos || it->find(" 6") != std::string::npos) << *it;
  }
  // Seat 1 has already matched the 3 and is asked all the same, while seats 2 and 3 are passed
  // over. Seat 4 then makes up its missing chip, and with all seats level the cycle ends there.
  EXPECT_EQ(std::vector<std::string>(again, ev.end()),
            (std::vector<std::string>{"humanBet 1 [3] 1", "humanBet 4 [3] 1",
                                      "announce Starting Card Cycle now..."}));
  // Seat 1 saw a preset of 1 at its first turn, before any level was open, so only its second
  // dialog shows 3.
  EXPECT_EQ(count("dialog bet [Player Bottom] 3"), 1);
  EXPECT_EQ(count("dialog bet [Player Top] 3"), 2);  // level 3 was open at both of its turns
  EXPECT_EQ(table.cardCycleNext, 1);
  EXPECT_EQ(table.currentBet, 3);
  Chips bets = 0;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (seat(s).out == 0) {
      EXPECT_EQ(seat(s).bet, 3) << "seat " << s;
    }
    bets += seat(s).bet;
  }
  // At least, not exactly: a fold sets the seat's bet to 0 but leaves its chips in the pot.
  EXPECT_GE(table.pot, bets);
}

TEST_F(HandFlowTest, EverySeatOutBeforeAnyOpeningEndsTheCycle) {
  deal();
  // With the four computer seats gone, only the two humans are left to act, and both fold from the
  // script.
  for (const SeatNo s : {2, 3, 5, 6}) gone(s);
  table.inPile[12] = 0;
  table.pot = 10;
  betScript = {folds(), folds()};
  events.lines.clear();
  click();
  // The cycle closes in the usual way even with nobody left. The hand is ended only by the next
  // click, when the card cycle runs the end test.
  EXPECT_EQ(events.lines,
            (std::vector<std::string>{"humanFold 4", "dropOut 4 fold", "humanFold 1",
                                      "dropOut 1 fold", "announce Starting Card Cycle now..."}));
  EXPECT_EQ(table.cardCycleNext, 1);
  os.clearLog();
  click();
  EXPECT_EQ(count("box [Game Over - Here are the Winners] none The Low Winner(s):   \nThe High "
                  "Winner(s):  \nThe Low Share is 0,  High is 1"),
            1);
  EXPECT_EQ(table.gameOver, 1);
  // There is no winner to pay, so the pot of 10 is emptied without reaching any bank, and all six
  // stay at 250.
  EXPECT_EQ(table.pot, 0);
  for (SeatNo s = 1; s <= kSeats; ++s) EXPECT_EQ(seat(s).bank, 250);
}

// The hand goes on only with more than two seats in and at least one card taken in the cycle. So
// two seats that both took a card still end it, while three seats with one taker play on.
TEST_F(HandFlowTest, CardCycleEndTest) {
  const struct {
    const char* what;
    std::array<int, 6> passCounts;  // 3 with out: the seat has left
    std::array<int, 6> out;
    int ended;
  } cases[] = {
      {"six in, one took", {{1, 1, 0, 2, 1, 1}}, {{0, 0, 0, 0, 0, 0}}, 0},
      {"six in, nobody took", {{1, 1, 2, 2, 1, 3}}, {{0, 0, 0, 0, 0, 0}}, 1},
      {"three in, one took", {{3, 0, 3, 1, 3, 1}}, {{1, 0, 1, 0, 1, 0}}, 0},
      {"two in, both took", {{0, 3, 3, 0, 3, 3}}, {{0, 1, 1, 0, 1, 1}}, 1},
      {"one in", {{3, 3, 0, 3, 3, 3}}, {{1, 1, 0, 1, 1, 1}}, 1},
      {"nobody in", {{3, 3, 3, 3, 3, 3}}, {{1, 1, 1, 1, 1, 1}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    deal();
    for (SeatNo s = 1; s <= kSeats; ++s) {
      if (c.out[i(s) - 1] == 1) gone(s);
      seat(s).passCount = c.passCounts[i(s) - 1];
    }
    os.clearLog();
    // The call does more than answer: when the hand is over it also shows the winners' box and
    // sets gameOver. That is why each case starts from a new deal.
    EXPECT_EQ(handHasEnded(), c.ended);
    EXPECT_EQ(only({"box [Game Over"}).size(), static_cast<std::size_t>(c.ended));
    EXPECT_EQ(table.gameOver, c.ended);
  }
}

// Hands played to their end with varied answers: after every click the cycle's rules hold.
TEST_F(HandFlowTest, WholeHandsKeepTheCycleRules) {
  int cardDialogs = 0;
  os.cardAnswer = [&](const std::string&) {
    ++cardDialogs;
    // A human takes cards while well short of its target. With a target of 20, for example, it
    // says Yes at 15.5 and No at 16.
    return current().totalPoints <= static_cast<Points>(current().target) - 4.5f;
  };
  int showdowns = 0;
  for (int hand = 0; hand < 18; ++hand) {
    // Moves the clock on by a different amount before each hand: 7,919 seconds before the first,
    // twice that before the second.
    os.now += 7'919u * static_cast<std::uint32_t>(hand + 1) * 1000u;
    // Drops answers the last hand did not use, which would otherwise be given in this one. One
    // hand in three then plays on presets alone, one starts with a bet of 5, and one with a bet of
    // 1 followed by a fold.
    betScript.clear();
    if (hand % 3 == 1) betScript = {typed("5")};
    if (hand % 3 == 2) betScript = {typed("1"), folds()};
    deal();
    // Counted anew after each deal, since the sum is held constant only up to the showdown; the
    // payout is not checked against it.
    const Chips chips = chipsOnTable();
    while (table.gameOver == 0) {
      // Both values must be read before the click, which switches the cycle and, after cards, sets
      // the level back to 0.
      const bool cardCycle = table.cardCycleNext == 1;
      const Chips level = table.currentBet;
      events.lines.clear();
      os.clearLog();
      click();
      if (!cardCycle) {
        EXPECT_EQ(table.cardCycleNext, 1);
        EXPECT_EQ(events.lines.back(), "announce Starting Card Cycle now...");
        for (SeatNo s = 1; s <= kSeats; ++s) {
          if (seat(s).out == 0) {
            EXPECT_EQ(seat(s).bet, table.currentBet) << "seat " << s;
          }
        }
        // If every seat folded before an opening, the level rightly stays at 0.
        if (stillIn() > 0) {
          EXPECT_GT(table.currentBet, 0);
        }
        EXPECT_EQ(chipsOnTable(), chips);  // chips only move between banks and the pot
        continue;
      }
      EXPECT_EQ(table.cardCycleNext, 0);
      if (table.gameOver == 1) {
        ++showdowns;
        // The opposite of the condition for playing on: few enough seats are left, or nobody took
        // a card. No new cycle may be announced after a showdown.
        EXPECT_TRUE(stillIn() <= 2 || !someoneTook());
        for (const auto& line : events.lines) EXPECT_NE(line.rfind("announce", 0), 0u) << line;
      } else {
        EXPECT_TRUE(stillIn() > 2 && someoneTook());
        EXPECT_EQ(events.lines.back(), "announce Starting Betting Cycle now...");
        EXPECT_EQ(chipsOnTable(), chips);
      }
      EXPECT_EQ(table.currentBet, 0);
      for (SeatNo s = 1; s <= kSeats; ++s) EXPECT_EQ(seat(s).bet, 0);
      // With a level open the bets are cleared after the card cycle, else left alone.
      if (level == 0) {
        EXPECT_TRUE(only({"panel bets"}).empty());
        continue;
      }
      const std::vector<std::string> cleared = {
          "panel bets 1 0", "panel bets 2 0", "panel bets 3 0",    "panel bets 4 0",
          "panel bets 5 0", "panel bets 6 0", "panel bets repaint"};
      const std::vector<std::string> bets = only({"panel bets"});
      // Has to be an ASSERT: with fewer than seven entries, the iterator seven back from the end
      // would lie before the start of the vector.
      ASSERT_GE(bets.size(), cleared.size());
      EXPECT_EQ(std::vector<std::string>(bets.end() - 7, bets.end()), cleared);
      EXPECT_EQ(os.log.back(), "panel bets repaint");
    }
  }
  // Each of the 18 hands must reach exactly one showdown. The next check makes sure the human card
  // dialog really came up along the way.
  EXPECT_EQ(showdowns, 18);
  EXPECT_GT(cardDialogs, 0);
}

TEST_F(HandFlowTest, BetsAreLeftAloneAfterACardCycleWithNoLevel) {
  deal();
  table.cardCycleNext = 1;  // straight to cards, no level open
  os.clearLog();
  click();
  EXPECT_TRUE(only({"panel bets"}).empty());
}

TEST_F(HandFlowTest, NewDealMidHandKeepsTheDealerAndLosesThePot) {
  table.dealer = 4;
  deal();
  click();
  ASSERT_GT(table.pot, 0);
  // Noted after the betting, so the chips bet are already missing from the banks. Equal banks
  // after the new deal therefore mean that nobody got chips back from the lost pot.
  std::array<Chips, 7> banks{};
  for (SeatNo s = 1; s <= kSeats; ++s) banks[i(s)] = seat(s).bank;
  events.lines.clear();
  deal();
  EXPECT_EQ(table.dealer, 4);
  EXPECT_EQ(table.pot, 0);
  EXPECT_EQ(os.panelTexts.pot, "0");
  for (SeatNo s = 1; s <= kSeats; ++s) EXPECT_EQ(seat(s).bank, banks[i(s)]) << "seat " << s;
  EXPECT_EQ(table.gameOver, 0);
  EXPECT_EQ(table.cardCycleNext, 0);
  events.lines.clear();
  click();
  ASSERT_FALSE(events.lines.empty());
  // The dealer is still seat 4, so seat 5 opens. The deal passes on only when a hand is played to
  // its end, from 4 to 5 below.
  EXPECT_EQ(events.lines.front(), "bet 5 firstOpening");
  playToTheEnd();
  EXPECT_EQ(table.dealer, 5);
}

TEST_F(HandFlowTest, HumanBetEntries) {
  deal();
  const char* const below = " below its bet";
  const char* const notABet = " not a bet";
  // Only the first three characters count, so "1234" is 123 and three spaces before the 7 leave
  // nothing. Blanks and a plus sign in front are allowed, and reading stops at the first character
  // that is no digit: "5x" is 5. A result of 0 or less is not a bet, and one below the seat's own
  // bet is refused. One equal to it is accepted though it moves no chips, even under the level;
  // one above the level raises it.
  const struct {
    const char* entry;  // nullptr: Enter on the preset field
    SeatNo seat;
    Chips currentBet, oldBet;
    bool accepted;
    Chips bet, currentBetAfter;
    const char* why = "";  // a refusal, as the event tells it
  } cases[] = {
      {nullptr, 1, 3, 0, true, 3, 3},
      {"0", 1, 3, 0, false, 0, 3, notABet},
      {"-5", 1, 3, 0, false, 0, 3, notABet},
      {"abc", 1, 3, 0, false, 0, 3, notABet},
      {"", 1, 3, 0, false, 0, 3, notABet},
      {"1", 1, 2, 2, false, 2, 2, below},
      {"2", 1, 3, 2, true, 2, 3},
      {"2", 1, 3, 0, true, 2, 3},
      {"3", 1, 3, 2, true, 3, 3},
      {"12", 1, 3, 0, true, 12, 12},
      {"1234", 1, 3, 0, true, 123, 123},
      {" 7", 1, 3, 0, true, 7, 7},
      {"  7", 1, 3, 0, true, 7, 7},
      {"   7", 1, 3, 0, false, 0, 3, notABet},
      {"+4", 1, 3, 0, true, 4, 4},
      {"5x", 1, 3, 0, true, 5, 5},
      {"\t6", 1, 3, 0, true, 6, 6},
      {nullptr, 4, 2, 1, true, 2, 2},
      {"x", 4, 2, 1, false, 1, 2, notABet},
      {"1", 4, 0, 0, true, 1, 1},
      // The first bet of a cycle: the field holds 1, and Enter on it is a bet.
      {nullptr, 1, 0, 0, true, 1, 1},
      {nullptr, 4, 0, 0, true, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry != nullptr ? std::string("[") + c.entry + "]" : "preset");
    SCOPED_TRACE(c.seat);
    table.currentSeat = c.seat;
    table.currentBet = c.currentBet;
    seat(c.seat).bet = c.oldBet;
    // The old bet is set up as already paid: taken from a bank of 250 and added to a pot of 10.
    seat(c.seat).bank = 250 - c.oldBet;
    table.pot = 10 + c.oldBet;
    std::string preset;
    // Replaces the scripted answers of the fixture. The lambda refers to locals of this turn of
    // the loop, so it must be set again for each case and not be called after the loop.
    os.betAnswer = [&](const platform::BetRequest& request) {
      const std::string& initial = request.preset;
      preset = initial;
      return typed(c.entry != nullptr ? c.entry : initial);
    };
    os.clearLog();
    events.lines.clear();
    humanBetTurn();
    EXPECT_EQ(preset, str(static_cast<int>(c.currentBet > 0 ? c.currentBet : 1)));
    EXPECT_EQ(os.log.front(), "dialog bet [" + seat(c.seat).name + "] " + preset);
    EXPECT_EQ(seat(c.seat).bet, c.bet);
    EXPECT_EQ(table.currentBet, c.currentBetAfter);
    // Only the difference to the old bet is paid: an entry of 3 over a bet of 2 moves one chip. A
    // refused entry moves none.
    const Chips moved = c.accepted ? c.bet - c.oldBet : 0;
    EXPECT_EQ(seat(c.seat).bank, 250 - c.oldBet - moved);
    EXPECT_EQ(table.pot, 10 + c.oldBet + moved);
    EXPECT_EQ(events.lines, std::vector<std::string>{"humanBet " + str(c.seat) + " [" +
                                                     (c.entry ? c.entry : preset) + "] " +
                                                     (c.accepted ? "1" : "0") + c.why});
    // Accepted or not, the seat's fields are written again and the panels repainted.
    std::vector<std::string> expected;
    // The pot's own field is written only when the bet was accepted, though its panel is repainted
    // either way.
    if (c.accepted) expected.push_back("panel pot " + std::to_string(table.pot));
    expected.push_back("panel bets " + str(c.seat) + " " + std::to_string(c.bet));
    expected.push_back("panel bank " + str(c.seat) + " " + std::to_string(seat(c.seat).bank));
    expected.insert(expected.end(),
                    {"panel bets repaint", "panel bank repaint", "panel pot repaint"});
    EXPECT_EQ(only({"panel"}), expected);
    EXPECT_EQ(os.log.back(), "window focus");
  }
}

// A refused entry is explained when the seat is asked again, once; the dialog always tells the
// level to match.
TEST_F(HandFlowTest, ARefusedEntryIsExplainedAtTheNextAsk) {
  deal();
  const struct {
    const char* entry;
    Chips oldBet;
    const char* reason;
  } cases[] = {{"0", 0, "0 is not a bet"},
               {"abc", 2, "0 is not a bet"},
               {"-5", 0, "-5 is not a bet"},
               {"2", 3, "2 is below your bet of 3"},
               {"1", 2, "1 is below your bet of 2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    table.currentSeat = 4;
    table.currentBet = 3;
    seat(4).bet = c.oldBet;
    os.betRequests.clear();
    betScript = {typed(c.entry), typed("3"), typed("3")};
    humanBetTurn();
    humanBetTurn();
    humanBetTurn();
    ASSERT_EQ(os.betRequests.size(), 3u);
    EXPECT_EQ(platform::english(os.betRequests[0].refusal), "");
    EXPECT_EQ(platform::english(os.betRequests[1].refusal), c.reason);
    EXPECT_EQ(platform::english(os.betRequests[2].refusal), "");
    for (const auto& r : os.betRequests) {
      EXPECT_EQ(r.seat, 4);
      EXPECT_EQ(r.toStay, 3);
    }
  }
}

// Seats 1 and 4 given to the computer play every turn as the other computer players do: no
// dialog, no box for the people, the hole cards face down and deaf to clicks, and a bust that
// speaks.
TEST_F(HandFlowTest, SeatsPlayedByTheComputerTakeEveryTurnAsComputers) {
  for (const SeatNo s : {1, 4}) game.setPlayedByComputer(s, true);
  std::vector<std::string> seen;
  for (int hand = 0; hand < 12; ++hand) {
    os.now += 7'919u * 1000u;
    os.clearLog();
    events.lines.clear();
    deal();
    EXPECT_EQ(count(kHumansBox), 0);
    for (const SeatNo s : {1, 4}) {
      EXPECT_FALSE(os.card(holeCard(s)).faceUp);
      // Its hole card answers a press on the table, and the game shows nothing of it.
      const platform::Place home = platform::seatHome(s, os.screen.size());
      EXPECT_EQ(os.holeCardAt(home.x + 5, home.y + 5), s);
      const std::size_t before = os.log.size();
      press(platform::TableSpot::holeCard(s));
      EXPECT_EQ(os.log.size(), before);
    }
    playToTheEnd();
    EXPECT_TRUE(os.calls("dialog").empty());
    seen.insert(seen.end(), events.lines.begin(), events.lines.end());
  }
  for (const char* kind : {"bet 1 ", "bet 4 ", "card 1 ", "card 4 "}) {
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const std::string& l) {
      return l.rfind(kind, 0) == 0;
    })) << kind;
  }
  EXPECT_TRUE(std::none_of(seen.begin(), seen.end(),
                           [](const std::string& l) { return l.rfind("human", 0) == 0; }));
}

// The strong computer players stand by "points-strong.txt"; "points.txt" stays as it is, and a
// strong table that cannot be read leaves the standard one in use.
TEST_F(HandFlowTest, StrongComputerPlayersReadTheirOwnTable) {
  PointsTable standard, strong;
  ASSERT_TRUE(readPointsFile("points.txt", standard));
  ASSERT_TRUE(readPointsFile("points-strong.txt", strong));
  const auto same = [](const PointsTable& a, const PointsTable& b) {
    for (int r = 0; r < kPointsRows; ++r) {
      const auto i = static_cast<std::size_t>(r);
      if (a.low[i].key != b.low[i].key || a.low[i].limit != b.low[i].limit ||
          a.high[i].key != b.high[i].key || a.high[i].limit != b.high[i].limit)
        return false;
    }
    return true;
  };
  ASSERT_FALSE(same(standard, strong));
  EXPECT_TRUE(same(pointsTable, standard));
  const std::string before = readFile("points.txt");
  game.setStrength(Strength::Strong);
  EXPECT_EQ(game.strength(), Strength::Strong);
  EXPECT_TRUE(same(pointsTable, strong));
  deal();
  playToTheEnd();
  // The experts stand by the strong table too, and play the computer seats.
  game.setStrength(Strength::Expert);
  EXPECT_TRUE(same(pointsTable, strong));
  EXPECT_NE(&game.input(2), &setUp.computer());
  EXPECT_FALSE(game.input(2).isPerson());
  EXPECT_TRUE(game.input(1).isPerson());
  deal();
  playToTheEnd();
  game.setStrength(Strength::Standard);
  EXPECT_EQ(&game.input(2), &setUp.computer());
  EXPECT_TRUE(same(pointsTable, standard));
  EXPECT_EQ(readFile("points.txt"), before);
  // Without the strong file: the game says so and keeps the standard players.
  std::filesystem::remove("points-strong.txt");
  os.clearLog();
  for (const Strength s : {Strength::Strong, Strength::Expert}) {
    game.setStrength(s);
    EXPECT_EQ(game.strength(), Strength::Standard);
    EXPECT_EQ(&game.input(2), &setUp.computer());
  }
  EXPECT_EQ(count("box [File Error] stop Error Opening POINTS-STRONG.TXT"), 2);
  EXPECT_TRUE(same(pointsTable, standard));
}

TEST_F(HandFlowTest, FoldKeepsTheChipsInThePotAndTheBetShown) {
  for (const bool device : {false, true}) {
    SCOPED_TRACE(device);
    os.soundDeviceWorks = device;
    table.soundOn = 1;
    deal();
    EXPECT_EQ(table.soundOn, device ? 1 : 0);
    table.currentSeat = 1;
    seat(1).bank = 250;
    betScript = {typed("2"), folds()};
    humanBetTurn();
    ASSERT_EQ(seat(1).bet, 2);
    const Chips pot = table.pot;
    const CardId hole = seat(1).hand[0], up = seat(1).hand[1];
    os.clearLog();
    events.lines.clear();
    humanBetTurn();
    EXPECT_EQ(seat(1).out, 1);
    EXPECT_EQ(seat(1).bet, 0);
    EXPECT_EQ(seat(1).bank, 248);
    EXPECT_EQ(table.pot, pot);
    EXPECT_EQ(os.panelTexts.bets[1], "2");
    EXPECT_TRUE(only({"panel"}).empty());
    EXPECT_EQ(events.lines, (std::vector<std::string>{"humanFold 1", "dropOut 1 fold"}));
    const std::vector<std::string> expected = {device ? "sound chimes.wav async default" : "beep",
                                               "card taken " + str(up) + " 1 1",
                                               "card taken " + str(hole) + " 1 0", "window focus"};
    EXPECT_EQ(only({"sound", "beep", "card taken", "window"}), expected);
  }
}

TEST_F(HandFlowTest, CardDialogAndThreeNoes) {
  deal();
  table.currentSeat = 1;
  cardScript = {false, false, true, false, false, false, true};
  const std::vector<int> passCounts = {1, 2, 0, 1, 2, 3, 3, 3};
  for (std::size_t turn = 0; turn < passCounts.size(); ++turn) {
    SCOPED_TRACE(turn);
    os.clearLog();
    events.lines.clear();
    const int nextPosition = [this] {
      for (int p = 0; p < kDeckSize; ++p) {
        if (table.inPile[static_cast<std::size_t>(p)]) return p;
      }
      return -1;
    }();
    humanCardTurn();
    EXPECT_EQ(seat(1).passCount, passCounts[turn]);
    const bool asked = turn < 6;
    EXPECT_EQ(count("dialog card [Player Bottom]"), asked ? 1 : 0);
    if (turn == 2) {
      const CardId card = table.deck[static_cast<std::size_t>(nextPosition)];
      EXPECT_EQ(seat(1).hand[2], card);
      EXPECT_EQ(events.lines.front(), "humanCard 1 yes");
      EXPECT_EQ(events.lines[1].rfind("faceUp 1 " + str(card), 0), 0u);
      EXPECT_GT(indexOf("card onPile " + str(card)), 0);
      EXPECT_GT(indexOf("card dealt " + str(card) + " 1 2 up"), 0);
    } else if (asked) {
      EXPECT_EQ(events.lines, std::vector<std::string>{"humanCard 1 no"});
    } else {
      EXPECT_TRUE(os.log.empty());
    }
  }
  EXPECT_EQ(cardScript.size(), 1u);  // the last Yes was never asked for
}

TEST_F(HandFlowTest, PeekShowsAHumanHoleCardForOneSecond) {
  using platform::TableSpot;
  table.dealer = 6;
  deal();
  const CardId hole = table.deck[0];
  const platform::Place home = platform::seatHome(1, os.screen.size());
  const auto peekLines = [&] {
    // Taken up and laid again face up on top of its row, then face down where it was.
    return std::vector<std::string>{
        "card taken " + str(hole) + " 1 0", "card dealt " + str(hole) + " 1 0 up",
        "card taken " + str(hole) + " 1 0", "card dealt " + str(hole) + " 1 0 down"};
  };
  os.clearLog();
  auto start = os.now;
  press(TableSpot::holeCard(1));
  EXPECT_EQ(os.log, peekLines());
  EXPECT_EQ(os.now - start, 1000u);
  EXPECT_FALSE(os.card(hole).faceUp);
  EXPECT_EQ((platform::Place{os.card(hole).x, os.card(hole).y}), home);

  // A computer's hole card, a seat that is none, a press on nothing do nothing.
  for (const TableSpot spot :
       {TableSpot::holeCard(2), TableSpot::holeCard(0), TableSpot::holeCard(7), TableSpot{}}) {
    os.clearLog();
    start = os.now;
    press(spot);
    EXPECT_TRUE(os.log.empty()) << spot.seat;
    EXPECT_EQ(os.now, start);
  }

  // The pile never peeks; after the showdown it does nothing at all.
  playToTheEnd();
  os.clearLog();
  press(TableSpot::pile());
  EXPECT_TRUE(os.log.empty());

  // After the showdown the hole card lies face up; a peek leaves it face down.
  EXPECT_TRUE(os.card(hole).faceUp);
  os.clearLog();
  press(TableSpot::holeCard(1));
  EXPECT_EQ(os.log, peekLines());
  EXPECT_FALSE(os.card(hole).faceUp);
}

// A person's seat played at the far screen: the host's screen never peeks at its hole card,
// the far screen does, and at no other seat's; the same with the two seats the other way round.
class FarPerson final : public SeatInput {
 public:
  bool isPerson() const override { return true; }
  platform::Screen playedAt() const override { return platform::Screen::Far; }
  platform::Later<BetAnswer> bet(platform::FrameArena&, const BetQuestion&) override {
    BetAnswer a;
    a.kind = BetAnswer::Kind::Fold;
    return a;
  }
  platform::Later<CardAnswer> card(platform::FrameArena&, const CardQuestion&) override {
    return CardAnswer{};
  }
};

TEST_F(HandFlowTest, EachScreenPeeksOnlyAtTheHoleCardOfASeatPlayedThere) {
  using platform::Screen;
  using platform::TableSpot;
  FarPerson far;
  for (const auto& [farSeat, hostSeat] : {std::pair{4, 1}, std::pair{1, 4}}) {
    SCOPED_TRACE(farSeat);
    game.setInput(farSeat, &far);
    game.setInput(hostSeat, nullptr);
    deal();
    const CardId farHole = seat(farSeat).hand[0], hostHole = seat(hostSeat).hand[0];
    ASSERT_FALSE(os.card(farHole).faceUp);
    const auto peeked = [&](CardId card, TableSpot spot, Screen at) {
      os.clearLog();
      const auto start = os.now;
      press(spot, at);
      const bool shown = count("card dealt " + str(card) + " " + str(spot.seat) + " 0 up") == 1;
      EXPECT_EQ(os.now - start, shown ? 1000u : 0u);
      EXPECT_FALSE(os.card(card).faceUp);
      return shown;
    };
    EXPECT_FALSE(peeked(farHole, TableSpot::holeCard(farSeat), Screen::Here));
    EXPECT_TRUE(os.log.empty()) << "the host's press on the far seat's card does nothing";
    EXPECT_TRUE(peeked(farHole, TableSpot::holeCard(farSeat), Screen::Far));
    EXPECT_TRUE(peeked(hostHole, TableSpot::holeCard(hostSeat), Screen::Here));
    EXPECT_FALSE(peeked(hostHole, TableSpot::holeCard(hostSeat), Screen::Far));
    for (const Screen at : {Screen::Here, Screen::Far}) {
      EXPECT_FALSE(setUp.mayPeek(2, at)) << "a computer's seat";
      EXPECT_FALSE(peeked(seat(2).hand[0], TableSpot::holeCard(2), at));
    }
    EXPECT_TRUE(setUp.mayPeek(farSeat, Screen::Far) && !setUp.mayPeek(farSeat, Screen::Here));
    playToTheEnd();
  }
  game.setInput(1, nullptr);
  game.setInput(4, nullptr);
}

// Every card of a seat's row lies where the one function of seat, place and table size puts
// it, from the deal to the showdown, and on a table laid out again in the middle of the hand.
TEST_F(HandFlowTest, EveryCardLiesAtItsPlaceInItsSeatsRow) {
  const auto checkRows = [&](platform::TableSize size) {
    for (SeatNo s = 1; s <= kSeats; ++s) {
      for (int k = 0; k < static_cast<int>(seat(s).hand.size()); ++k) {
        const CardId c = seat(s).hand[static_cast<std::size_t>(k)];
        if (c == 0 || !os.card(c).placed) continue;
        const platform::Place p = platform::cardPlace(s, k, size);
        EXPECT_EQ(os.card(c).x, p.x) << "seat " << s << " place " << k;
        EXPECT_EQ(os.card(c).y, p.y) << "seat " << s << " place " << k;
      }
    }
  };
  deal();
  checkRows({1024, 728});
  for (int i = 0; i < 4 && table.gameOver == 0; ++i) click();
  checkRows({1024, 728});
  // The table grows in the middle of the hand: the cards on it go with their seats, and the
  // next cards to the new size's places.
  os.screen = platform::ScreenMetrics{1280, 800, 16};
  os.relayout({1024, 728}, {1280, 800});
  checkRows({1280, 800});
  playToTheEnd();
  checkRows({1280, 800});
}

TEST_F(HandFlowTest, PeekAfterDealingHumansFaceUpLeavesTheCardFaceDown) {
  onMenuCommand(platform::Command::DealFaceUp);
  onMenuCommand(platform::Command::Deal);
  const CardId hole = table.deck[3];
  EXPECT_TRUE(os.card(hole).faceUp);
  press(platform::TableSpot::holeCard(4));
  EXPECT_FALSE(os.card(hole).faceUp);
}

TEST_F(HandFlowTest, SoundsOnAndOff) {
  // A working sound device: the shuffle, every flip, the showdown's tada.
  os.soundDeviceWorks = true;
  auto start = os.now;
  deal();
  EXPECT_EQ(table.soundOn, 1);
  EXPECT_EQ(count("sound shuffle.wav async"), 1);
  EXPECT_EQ(count("sound flip.wav sync default"), 6);
  EXPECT_EQ(os.now, start);
  playToTheEnd();
  const long tada = indexOf("sound tada.wav async default");
  ASSERT_GE(tada, 0);
  EXPECT_LT(tada, static_cast<long>(os.log.size()) - 1);
  EXPECT_EQ(os.log[static_cast<std::size_t>(tada) + 1].rfind("box [Game Over", 0), 0u);

  // No device: the first shuffle fails and turns the sounds off, with the menu following.
  os.soundDeviceWorks = false;
  os.clearLog();
  start = os.now;
  deal();
  EXPECT_EQ(table.soundOn, 0);
  EXPECT_FALSE(game.menuState().soundOn) << "the menu offers to turn the sounds back on";
  EXPECT_EQ(count("sound shuffle.wav async"), 1);
  EXPECT_EQ(count("sound flip.wav sync default"), 0);
  EXPECT_EQ(os.now - start, 6u * 200u);  // each face-up card rests on the pile for 200 ms

  // From now on the shuffle is not tried and the showdown is silent.
  os.clearLog();
  deal();
  playToTheEnd();
  EXPECT_TRUE(only({"sound"}).empty());

  // A bust with sounds on plays the chord, with sounds off it beeps.
  for (const int soundOn : {1, 0}) {
    deal();
    table.soundOn = soundOn;
    table.currentSeat = 2;
    seat(2).totalPoints = 27.0f;
    seat(2).aceHigh = 0;
    seat(2).hand.fill(0);
    while (true) {  // the next card must be worth at least one point more: no court card
      const Game::TopCard top = [this] {
        for (std::size_t p = 0; p < table.inPile.size(); ++p) {
          if (table.inPile[p]) return Game::TopCard{static_cast<int>(p), table.deck[p]};
        }
        return Game::TopCard{};
      }();
      if (cardValue(top.card) >= 1.0f) break;
      table.inPile[static_cast<std::size_t>(top.position)] = false;
    }
    os.clearLog();
    dealFaceUpCard();
    EXPECT_EQ(seat(2).out, 1);
    const std::vector<std::string> on = {"sound flip.wav sync default",
                                         "sound chord.wav sync default"};
    const std::vector<std::string> off = {"beep"};
    EXPECT_EQ(only({"sound", "beep"}), soundOn == 1 ? on : off);
  }
}

TEST_F(HandFlowTest, FaceUpCardsStepAlongTheRowAndNotForAnOutSeat) {
  deal();
  table.soundOn = 0;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    SCOPED_TRACE(s);
    seat(s).totalPoints = 0.5f;  // far from bust, whatever comes
    table.currentSeat = s;
    os.clearLog();
    dealFaceUpCard();
    dealFaceUpCard();
    // After the hole card and the card of the deal: places 2 and 3 of the seat's row.
    const auto dealt = only({"card dealt"});
    ASSERT_EQ(dealt.size(), 2u);
    EXPECT_EQ(dealt[0], "card dealt " + str(seat(s).hand[2]) + " " + str(s) + " 2 up");
    EXPECT_EQ(dealt[1], "card dealt " + str(seat(s).hand[3]) + " " + str(s) + " 3 up");
    const platform::Place p = platform::cardPlace(s, 3, os.screen.size());
    EXPECT_EQ((platform::Place{os.card(seat(s).hand[3]).x, os.card(seat(s).hand[3]).y}), p);
  }
  gone(3);
  table.currentSeat = 3;
  const auto pile = table.inPile;
  const auto start = os.now;
  os.clearLog();
  dealFaceUpCard();
  EXPECT_TRUE(os.log.empty());
  EXPECT_EQ(table.inPile, pile);
  EXPECT_EQ(os.now, start);
}

// The menu's items follow the game's state: the sound item, the speeds, playing on.
TEST_F(HandFlowTest, TheMenuShowsTheGamesState) {
  using platform::Command;
  onMenuCommand(Command::Sounds);
  EXPECT_EQ(table.soundOn, 0);
  EXPECT_FALSE(game.menuState().soundOn);
  onMenuCommand(Command::Sounds);
  EXPECT_EQ(table.soundOn, 1);
  EXPECT_TRUE(game.menuState().soundOn);
  for (const auto& [speed, ms] : {std::pair{Command::Fast, 500}, std::pair{Command::Slow, 2400},
                                  std::pair{Command::Medium, 1200}}) {
    onMenuCommand(speed);
    EXPECT_EQ(table.pauseMs, ms);
    EXPECT_TRUE(game.menuState().speedChecked);
    EXPECT_EQ(game.menuState().speed, speed);
  }
  game.setPauseMs(0);
  EXPECT_FALSE(game.menuState().speedChecked) << "a pause of no speed checks none";
  const bool on = game.menuState().playOn;
  onMenuCommand(Command::PlayOn);
  EXPECT_EQ(game.menuState().playOn, !on);
  EXPECT_TRUE(os.log.empty() || os.calls("menu").empty());
}

// A clock that moves on a few milliseconds at each wait.
class SteppingClock final : public platform::Clock {
 public:
  explicit SteppingClock(std::uint32_t start) : now(start) {}
  std::uint32_t now;
  std::uint32_t step = 7;
  std::uint32_t nowMs() override { return now; }
  void waitBriefly(std::uint32_t) override { now += step; }
};

using PauseTest = testing::EngineTest;

TEST_F(PauseTest, ShortPausesOnlyReadTheClock) {
  // Pauses of up to 40 ms read the clock ten times for each millisecond, 400 times for 40, and
  // never move the test's clock. From 41 ms on they really wait. Zero and negative lengths do
  // nothing at all.
  const struct {
    std::int32_t ms;
    std::uint64_t reads;
    std::uint32_t waited;
  } cases[] = {{40, 400, 0}, {1, 10, 0}, {0, 0, 0}, {-5, 0, 0}, {41, 2, 41}, {1200, 2, 1200}};
  for (const auto& c : cases) {
    const auto reads = os.tickReads;
    const auto start = os.now;
    pauseFor(c.ms);
    EXPECT_EQ(os.now - start, c.waited) << c.ms;
    // The number of reads is compared for the short pauses only; the longer ones are judged by the
    // time that passed.
    if (c.ms <= 40) {
      EXPECT_EQ(os.tickReads - reads, c.reads) << c.ms;
    }
  }
}

TEST_F(PauseTest, APauseAcrossTheWrapLastsItsFullLength) {
  // The first start wraps after 16 ms, the second exactly as the 1000 ms are up, the third after 1
  // ms, and the last not at all.
  for (const std::uint32_t start : {0xFFFFFFF0u, 0xFFFFFC18u, 0xFFFFFFFFu, 5u}) {
    SteppingClock clock(start);
    platform::pauseFor(clock, 1000);
    // Unsigned subtraction gives the true time passed even when the clock has wrapped to a smaller
    // number.
    const std::uint32_t waited = clock.now - start;
    EXPECT_GE(waited, 1000u) << start;
    EXPECT_LT(waited, 1000u + clock.step) << start;
  }
  // The clock wraps 256 ms into this pause, so it has to stop at 944; the expected sum wraps in
  // the same way.
  os.now = 0xFFFFFF00u;
  pauseFor(1200);
  EXPECT_EQ(os.now, 0xFFFFFF00u + 1200u);
}

}  // namespace
}  // namespace zolba
