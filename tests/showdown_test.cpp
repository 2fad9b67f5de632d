// SPDX-License-Identifier: GPL-3.0-or-later
// The showdown: who wins which side, the shares in whole chips, what the table and the panels
// show; then the dealer rotation and the end of a dealing round.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine_fixture.h"
#include "game/game.h"
#include "game/payout.h"

namespace zolba {
namespace {

using testing::str;

// Runs the end of a hand on the engine fixture and checks what it leaves behind: banks, pot,
// dealer, log lines, events and the history file. A test sets the seats with totals(), the pot and
// the dealer, clears the log, then calls showdown() or advanceDealer(). The order of log lines
// matters as much as their text, because payout, winners box, clearing of the table and end of the
// round must follow one another. showdown() also moves the dealer on, so the dealer set beforehand
// decides whether a round ends too.
class ShowdownTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    enterFolder(false);
    midHand();
    // Any dealer but 6 would do: a showdown with dealer 6 also ends the round and puts every bank
    // back to 250, which would hide the shares paid.
    table.dealer = 2;
  }
  // Totals of seats 1..6; 0.0 is a seat that is out.
  void totals(const std::array<Points, 6>& t) {
    for (SeatNo s = 1; s <= kSeats; ++s) {
      const Points v = t[static_cast<std::size_t>(s - 1)];
      if (v == 0.0f) {
        gone(s);
      } else {
        // The last argument is 1 below the total, except for totals up to 1, where that would be 0
        // or less: 5.0 gives 4.0, but 1.0 stays 1.0.
        holds(s, v, v > 1.0f ? v - 1.0f : v);
      }
    }
  }
  // Every name is followed by two spaces, the last one too; an empty side gives an empty string.
  std::string names(const std::vector<SeatNo>& seats) {
    std::string out;
    for (const SeatNo s : seats) out += seat(s).name + "  ";
    return out;
  }
  std::string message(const std::vector<SeatNo>& low, const std::vector<SeatNo>& high,
                      Chips lowShare, Chips highShare) {
    return "box [Game Over - Here are the Winners] none The Low Winner(s):   " + names(low) +
           "\nThe High Winner(s):  " + names(high) + "\nThe Low Share is " +
           std::to_string(lowShare) + ",  High is " + std::to_string(highShare);
  }
};

// The best total up to 7 takes the low side and the best above 7 the high side, ties sharing. With
// 100 chips, three low and one high, each half is 50: the lows get 50 / 3 = 16 each, and the high
// share is 50 plus the odd chip, 51. With no high winner the box may still show a high share of 1,
// which enters no bank.
TEST_F(ShowdownTest, PotSplitEdgeCases) {
  const struct {
    const char* what;
    std::array<Points, 6> totals;
    Chips pot;
    std::vector<SeatNo> low, high;
    Chips lowShare, highShare;
  } cases[] = {
      {"101, one low and one high",
       {{5.0f, 6.5f, 20.0f, 0.0f, 26.0f, 3.0f}},
       101,
       {2},
       {5},
       50,
       51},
      {"100, three low and one high",
       {{7.0f, 5.0f, 7.0f, 27.0f, 20.0f, 7.0f}},
       100,
       {1, 3, 6},
       {4},
       16,
       51},
      {"101, one low and two high",
       {{0.0f, 4.0f, 21.5f, 3.5f, 21.5f, 9.0f}},
       101,
       {2},
       {3, 5},
       50,
       26},
      {"100, three low and no high",
       {{6.0f, 6.0f, 6.0f, 0.0f, 0.0f, 0.0f}},
       100,
       {1, 2, 3},
       {},
       33,
       1},
      {"101, no low and two high",
       {{0.0f, 0.0f, 22.0f, 22.0f, 8.0f, 0.0f}},
       101,
       {},
       {3, 4},
       0,
       51},
      {"7, one and one", {{2.0f, 0.0f, 0.0f, 0.0f, 0.0f, 12.0f}}, 7, {1}, {6}, 3, 4},
      {"every seat out, 40 in the pot", {{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}}, 40, {}, {}, 0, 1},
      {"every seat out, empty pot", {{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}}, 0, {}, {}, 0, 0},
      {"ties listed in seat order", {{0.0f, 6.5f, 5.0f, 0.0f, 6.5f, 0.0f}}, 60, {2, 5}, {}, 30, 0},
      {"7.0 beats 6.5 and 7.5 plays high",
       {{6.5f, 7.0f, 7.5f, 0.0f, 0.0f, 0.0f}},
       10,
       {2},
       {3},
       5,
       5},
      {"a pot beyond 16 bits",
       {{5.0f, 0.0f, 0.0f, 0.0f, 0.0f, 20.0f}},
       70001,
       {1},
       {6},
       35000,
       35001},
      {"27.0 beats 26.5", {{26.5f, 0.0f, 27.0f, 1.0f, 0.0f, 0.0f}}, 11, {4}, {3}, 5, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    totals(c.totals);
    for (SeatNo s = 1; s <= kSeats; ++s) seat(s).bank = 250;
    table.pot = c.pot;
    // Set again for each case, since each showdown moves the dealer on by one. Starting from 2
    // without this, the fifth case would have dealer 6 and end a round, resetting the banks.
    table.dealer = 2;
    os.clearLog();
    showdown();
    EXPECT_EQ(count(message(c.low, c.high, c.lowShare, c.highShare)), 1);
    for (SeatNo s = 1; s <= kSeats; ++s) {
      Chips expected = 250;
      if (std::find(c.low.begin(), c.low.end(), s) != c.low.end()) expected += c.lowShare;
      if (std::find(c.high.begin(), c.high.end(), s) != c.high.end()) expected += c.highShare;
      EXPECT_EQ(seat(s).bank, expected) << "seat " << s;
      EXPECT_EQ(os.panelTexts.banks[static_cast<std::size_t>(s)], std::to_string(expected))
          << "seat " << s;
    }
    EXPECT_EQ(table.pot, 0);
    EXPECT_EQ(os.panelTexts.pot, "0");
    // The pot on the panel goes to 0 only after the winners box.
    EXPECT_GT(indexOf("panel pot 0"), indexOf(message(c.low, c.high, c.lowShare, c.highShare)));
  }
}

TEST_F(ShowdownTest, WhatTheTableAndPanelsShow) {
  for (const int soundOn : {0, 1}) {
    SCOPED_TRACE(soundOn);
    totals({{4.5f, 0.0f, 21.0f, 6.0f, 25.5f, 12.5f}});
    table.pot = 30;
    table.soundOn = soundOn;
    // This and the next settings are the opposite of what the showdown must leave, so the checks
    // at the end can see each one change.
    table.humansFaceUp = 1;
    table.cardCycleNext = 1;
    table.dealer = 2;
    TableSetUp(game).helpEnabled() = false;
    os.clearLog();
    showdown();
    std::vector<std::string> expected;
    // With dealer 2 the hole cards turn from seat 2 round to seat 1. Seat 2 is out, yet its card
    // is turned as well.
    for (const SeatNo s : {2, 3, 4, 5, 6, 1}) {
      const CardId hole = table.deck[static_cast<std::size_t>(s - 1)];
      expected.push_back("card turned " + str(hole) + " " + str(s) + " 0 up");
    }
    for (SeatNo s = 1; s <= kSeats; ++s) {
      // The banks are read after the showdown, yet these lines come before the box in the log: the
      // shares are already paid when the winners are shown.
      expected.push_back("panel bank " + str(s) + " " + std::to_string(seat(s).bank));
    }
    const char* const shown[] = {"4.5", "0.", "21.", "6.", "25.5", "12.5"};
    for (SeatNo s = 1; s <= kSeats; ++s) {
      expected.push_back("panel points " + str(s) + " " + shown[s - 1]);
    }
    expected.insert(expected.end(), {"panel points caption TOTAL POINTS", "panel bank repaint",
                                     "panel points repaint"});
    if (soundOn == 1) expected.push_back("sound tada.wav async default");
    expected.push_back(message({4}, {5}, 15, 15));
    expected.push_back("panel points caption Visible Points");
    // The cleared panels read a plain 0, unlike the "0." shown above for a seat that is out.
    for (SeatNo s = 1; s <= kSeats; ++s) expected.push_back("panel points " + str(s) + " 0");
    expected.insert(expected.end(), {"panel points repaint", "table wipe"});
    EXPECT_EQ(only({"card", "panel points", "panel bank", "sound", "box", "table"}), expected);
    EXPECT_EQ(table.gameOver, 1);
    EXPECT_EQ(table.cardCycleNext, 0);
    EXPECT_EQ(table.humansFaceUp, 0);
    EXPECT_TRUE(game.menuState().helpEnabled);
    EXPECT_EQ(os.panelTexts.pointsCaption, "Visible Points");
    EXPECT_EQ(table.dealer, 3);
  }
}

TEST_F(ShowdownTest, DealerMovesOnAndAfterSixHandsTheRoundEnds) {
  table.dealer = 3;
  os.clearLog();
  advanceDealer();
  EXPECT_EQ(table.dealer, 4);
  EXPECT_TRUE(os.log.empty());
  EXPECT_FALSE(testing::fs::exists("winners.hst"));

  const struct {
    const char* what;
    std::array<Chips, 6> banks;
    SeatNo leader;
  } cases[] = {
      {"a tie goes to the lower seat", {{310, 250, 410, 410, 90, 30}}, 3},
      {"all equal: seat 1", {{250, 250, 250, 250, 250, 250}}, 1},
      {"all below 0", {{-5, -20, -1, -7, -30, -2}}, 3},
      {"the last seat", {{0, 1, 2, 3, 4, 40000}}, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (SeatNo s = 1; s <= kSeats; ++s) seat(s).bank = c.banks[static_cast<std::size_t>(s - 1)];
    table.dealer = 6;
    os.clearLog();
    // The events are gathered apart from the platform's log, so they need clearing for each case
    // as well.
    events.lines.clear();
    advanceDealer();
    EXPECT_EQ(table.dealer, 1);
    const long box = indexOf(
        "box [Dealing Round Completed] information That completes one round of deals.\nHow did "
        "you do??\n\nResetting the player's banks to 250 chips.");
    // The box is the first thing logged, before the panels show the reset banks.
    ASSERT_EQ(box, 0);
    const Chips best = c.banks[static_cast<std::size_t>(c.leader - 1)];
    EXPECT_EQ(events.lines,
              std::vector<std::string>{"round " + str(c.leader) + " " + std::to_string(best)});
    const std::string name = seat(c.leader).name;
    // The name is padded to 15 columns, so an 11-letter name gets 4 spaces. A name longer than 15
    // would make the unsigned subtraction wrap.
    const std::string line =
        name + std::string(15 - name.size(), ' ') + " -> " + std::to_string(best) + " chips\n";
    const std::string history = readFile("winners.hst");
    // Stops here if the file is too short, because the subtraction below would wrap and substr
    // would throw.
    ASSERT_GE(history.size(), line.size());
    // Only the end is compared, as the file may also hold the lines of earlier cases.
    EXPECT_EQ(history.substr(history.size() - line.size()), line);
    for (SeatNo s = 1; s <= kSeats; ++s) {
      EXPECT_EQ(seat(s).bank, 250);
      EXPECT_EQ(os.panelTexts.banks[static_cast<std::size_t>(s)], "250");
    }
    EXPECT_GT(indexOf("panel bank repaint"), box);
  }
}

TEST_F(ShowdownTest, TheSixthShowdownRecordsTheBanksAfterThePayout) {
  totals({{6.0f, 0.0f, 0.0f, 0.0f, 0.0f, 20.0f}});
  // Banks run from 201 to 206. Seat 6 would lead with 206 even before the payout, so only the
  // amount 226 proves that the record is made after it.
  for (SeatNo s = 1; s <= kSeats; ++s) seat(s).bank = 200 + s;
  table.pot = 40;
  table.dealer = 6;
  os.clearLog();
  showdown();
  // Seat 6 gains 20 and leads with 226, before every bank goes back to 250.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"showdown", "round 6 226"}));
  const long winners = indexOf(message({1}, {6}, 20, 20));
  const long round = indexOf(
      "box [Dealing Round Completed] information That completes one round of deals.\nHow did you "
      "do??\n\nResetting the player's banks to 250 chips.");
  // Makes sure the winners box was found before its place is compared with that of the round's
  // box.
  EXPECT_GE(winners, 0);
  EXPECT_GT(round, winners);
  EXPECT_GT(round, indexOf("table wipe"));
  EXPECT_EQ(table.dealer, 1);
  for (SeatNo s = 1; s <= kSeats; ++s) EXPECT_EQ(seat(s).bank, 250);
}

// The split on its own: the shares and the odd chip, which the table log reads from the showdown.
TEST(SplitPot, SharesAndTheOddChip) {
  // With winners on both sides, each side divides half the pot, rounded down; with one side empty,
  // the other divides all of it. If chips are left over, the high share grows by one. For 11
  // chips, one low and two high, the halves are 5: low 5, high 5 / 2 = 2, plus 1 makes 3. For 10
  // chips and three low only, low is 3 and the leftover makes high 1.
  const struct {
    Chips pot, lows, highs;
    Chips lowShare, highShare;
    bool odd;
  } cases[] = {
      {12, 1, 1, 6, 6, false}, {13, 1, 1, 6, 7, true}, {13, 2, 1, 3, 7, true},
      {12, 1, 2, 6, 3, false}, {11, 1, 2, 5, 3, true}, {9, 3, 0, 3, 0, false},
      {10, 3, 0, 3, 1, true},  {10, 0, 3, 0, 4, true}, {0, 1, 1, 0, 0, false},
      {7, 0, 0, 0, 1, true},  // nobody to pay: the odd chip goes to no one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::str(static_cast<int>(c.pot)) + " to " +
                 testing::str(static_cast<int>(c.lows)) + " low, " +
                 testing::str(static_cast<int>(c.highs)) + " high");
    const Payout p = splitPot(c.pot, c.lows, c.highs);
    EXPECT_EQ(p.lowShare, c.lowShare);
    EXPECT_EQ(p.highShare, c.highShare);
    EXPECT_EQ(p.oddChip, c.odd);
  }
}

}  // namespace
}  // namespace zolba
