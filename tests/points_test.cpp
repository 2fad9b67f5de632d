// SPDX-License-Identifier: GPL-3.0-or-later
// Card values, the ace rule, the target side and the text form of points.

#include "game/points.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/game.h"
#include "game/table_setup.h"
#include "platform/headless.h"

namespace zolba {
namespace {

// Checks how a seat's points come about: the value of a card, the ace counted low or raised by 10,
// the target of 7 or 27, the bust, and the text form. Each test gets a new Game on a headless
// platform and reaches its state through TableSetUp. The scoring steps take no seat argument, so
// they rely on the current seat that SetUp() sets to 3, the seat play() fills and the tests read
// back.
class PointsTest : public ::testing::Test {
 protected:
  // Declared before the game, so it is destroyed after the game that uses its services.
  platform::Headless os;
  std::unique_ptr<Game> fresh;
  Game* game = nullptr;
  void SetUp() override {
    fresh = std::make_unique<Game>(os.services());
    game = fresh.get();
    TableSetUp(*game).table().currentSeat = 3;
  }
  SeatState& seat(SeatNo s) { return TableSetUp(*game).seat(s); }
  void addToHand(SeatNo s, CardId c) { TableSetUp(*game).addToHand(s, c); }
  bool scoreFaceUpCard(CardId c) { return TableSetUp(*game).scoreFaceUpCard(c); }
  Game::TopCard takeTopCard() { return TableSetUp(*game).takeTopCard(); }
  void leaveHand() { TableSetUp(*game).leaveHand(); }
  bool hasAce() { return TableSetUp(*game).hasAce(); }
  // Deals the hole card the way the deal does, then counts each face-up card; returns the
  // bust flag of the last one.
  int play(CardId hole, const std::vector<CardId>& faceUp) {
    SeatState& s = seat(3);
    // The hole card's value is set here and not scored, so visiblePoints counts the face-up cards
    // alone.
    s.totalPoints = cardValue(hole);
    addToHand(3, hole);
    int bust = 0;
    for (const CardId c : faceUp) bust = scoreFaceUpCard(c);
    return bust;
  }
};

TEST_F(PointsTest, CardValuesByRank) {
  const struct {
    CardId card;
    Points value;
  } cases[] = {{0, 0.0f},   {-3, 0.0f},  {1, 1.0f},  {14, 1.0f}, {2, 2.0f},
               {10, 10.0f}, {23, 10.0f}, {11, 0.5f}, {12, 0.5f}, {13, 0.5f},
               {24, 0.5f},  {37, 0.5f},  {52, 0.5f}, {40, 1.0f}, {49, 10.0f}};
  for (const auto& c : cases) EXPECT_EQ(cardValue(c.card), c.value) << "card " << c.card;
}

// An ace counts 1 until the total passes 7, then gains 10 if that stays within 27. Ace and 7 make
// 8, raised to 18 with target 27. Ace, queen, ten make 11.5, raised to 21.5; a nine would make
// 30.5, so the ace drops back to 20.5. The visible points never include the 10.
TEST_F(PointsTest, AceRuleAfterEachCard) {
  // Ace in the hole (card 1); queen 12, ten 10, nine 9, two 2, six 6, seven 7.
  const struct {
    const char* what;
    CardId hole;
    std::vector<CardId> faceUp;
    Points total, visible;
    int target, aceHigh, bust;
  } cases[] = {
      {"ace then 6 stays low", 1, {6}, 7.0f, 6.0f, 7, 0, 0},
      {"ace then 7 is raised", 1, {7}, 18.0f, 7.0f, 27, 1, 0},
      {"ace, queen, ten raised", 1, {12, 10}, 21.5f, 10.5f, 27, 1, 0},
      {"then a nine lowers it", 1, {12, 10, 9}, 20.5f, 19.5f, 27, 0, 0},
      {"then a two raises and lowers again", 1, {12, 10, 9, 2}, 22.5f, 21.5f, 27, 0, 0},
      {"two aces and a six: one ace counts", 14, {1, 6}, 18.0f, 7.0f, 27, 1, 0},
      {"exactly 27 is not bust", 10, {10, 7}, 27.0f, 17.0f, 27, 0, 0},
      {"exactly 7 plays low", 3, {4}, 7.0f, 4.0f, 7, 0, 0},
      {"bust without an ace", 10, {10, 10}, 30.0f, 20.0f, 27, 0, 1},
  };
  for (const auto& c : cases) {
    // Replaces the game, so that no cards or points of the previous case remain in seat 3.
    SetUp();
    const int bust = play(c.hole, c.faceUp);
    const SeatState& s = seat(3);
    EXPECT_EQ(s.totalPoints, c.total) << c.what;
    EXPECT_EQ(s.visiblePoints, c.visible) << c.what;
    EXPECT_EQ(s.target, c.target) << c.what;
    EXPECT_EQ(s.aceHigh, c.aceHigh) << c.what;
    EXPECT_EQ(bust, c.bust) << c.what;
  }
}

TEST_F(PointsTest, LeavingTheHandKeepsTheCards) {
  // The hand is 30 points, a bust; leaving clears both point counts but must not clear the cards.
  play(10, {10, 10});
  leaveHand();
  const SeatState& s = seat(3);
  EXPECT_EQ(s.out, 1);
  EXPECT_EQ(s.passCount, 3);
  EXPECT_EQ(s.target, 27);
  EXPECT_EQ(s.totalPoints, 0.0f);
  EXPECT_EQ(s.visiblePoints, 0.0f);
  EXPECT_EQ(s.hand[0], 10);
  EXPECT_EQ(s.hand[2], 10);
}

TEST_F(PointsTest, SixteenthCardCountsButIsNotRecorded) {
  // addToHand only records cards: these fifteen jacks fill the hand and add no points, so the
  // total below is the ace's 1.0 alone.
  for (int i = 0; i < 15; ++i) addToHand(3, 11);
  EXPECT_EQ(hasAce(), 0);
  scoreFaceUpCard(1);
  EXPECT_EQ(hasAce(), 0) << "the ace found no free slot";
  EXPECT_EQ(seat(3).totalPoints, 1.0f);
}

TEST_F(PointsTest, TopCardIsTheLowestPositionStillInThePile) {
  TableSetUp(*game).table().inPile.fill(true);
  for (int p = 0; p < 12; ++p)
    TableSetUp(*game).table().inPile[static_cast<std::size_t>(p)] = false;
  // A known card at position 12, the first one left in the pile, shows that position and card
  // belong together.
  TableSetUp(*game).table().deck[12] = 33;
  const Game::TopCard top = takeTopCard();
  EXPECT_EQ(top.position, 12);
  EXPECT_EQ(top.card, 33);
  EXPECT_FALSE(TableSetUp(*game).table().inPile[12]);
  TableSetUp(*game).table().inPile.fill(false);
  EXPECT_EQ(takeTopCard().position, -1);
}

TEST_F(PointsTest, PointsText) {
  // Whole values keep the point but no digit after it. 5.75 lies halfway between 5.7 and 5.8 and
  // reads 5.8; 3.0e9 is too large for a signed 32-bit integer.
  const struct {
    Points value;
    const char* text;
  } cases[] = {{0.0f, "0."},
               {0.5f, "0.5"},
               {6.0f, "6."},
               {7.5f, "7.5"},
               {18.0f, "18."},
               {26.5f, "26.5"},
               {37.0f, "37."},
               // Neither whole nor a half, or below 0: the formatter's own form.
               {5.75f, "5.8"},
               {-0.0f, "-0."},
               {-1.5f, "-1.5"},
               {3.0e9f, "3000000000."}};
  for (const auto& c : cases) EXPECT_EQ(pointsText(c.value), c.text);
}

}  // namespace
}  // namespace zolba
