// SPDX-License-Identifier: GPL-3.0-or-later
// Table talk: the rotation of each phrase list, who says what, and where the balloon shows.
#include "players/talk.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "game/game.h"
#include "players/decisions.h"

namespace zolba {
namespace {

class TalkTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    midHand();
    namedPhrases();
  }
};

TEST_F(TalkTest, EachListRunsThroughItsReach) {
  const struct {
    PhraseList list;
    const char* name;
    int reach;
  } cases[] = {{callPhrases, "call", 9},     {openPhrases, "open", 9}, {raise2Phrases, "raise2", 9},
               {raise3Phrases, "raise3", 9}, {dropPhrases, "drop", 4}, {bustPhrases, "bust", 5},
               {takePhrases, "take", 10},    {passPhrases, "pass", 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(phraseReach(c.list), c.reach) << c.name;
    for (int i = 0; i < 25; ++i) {
      nextPhrase(c.list);
      ASSERT_EQ(talkText, std::string(c.name) + " " + std::to_string(i % c.reach))
          << c.name << " #" << i;
    }
  }
  // The lists keep their own places.
  setUp.talk().resetPositions();
  nextPhrase(takePhrases);
  nextPhrase(takePhrases);
  nextPhrase(passPhrases);
  EXPECT_EQ(talkText, "pass 0");
  nextPhrase(takePhrases);
  EXPECT_EQ(talkText, "take 2");
}

TEST_F(TalkTest, ElevenCallsAcrossSeatsShareOneRotation) {
  for (const SeatNo s : {1, 2, 4}) gone(s);
  holds(3, 3.0f, 5.0f);
  holds(5, 4.0f, 5.0f);
  holds(6, 5.0f, 5.0f);
  table.inPile[12] = 0;
  std::vector<std::string> said;
  const SeatNo turns[] = {5, 6, 3, 5, 6, 3, 5, 6, 3, 5, 6};
  for (const SeatNo s : turns) {
    table.currentSeat = s;
    table.currentBet = 1;
    seat(s).bet = 0;
    working.standLimit = 5.0f;  // no seat above its limit: every one calls
    decideBet();
    said.push_back(talkText);
  }
  const std::vector<std::string> expected = {"call 0", "call 1", "call 2", "call 3",
                                             "call 4", "call 5", "call 6", "call 7",
                                             "call 8", "call 0", "call 1"};
  EXPECT_EQ(said, expected);
}

TEST_F(TalkTest, FirstOpeningMovesNoRotation) {
  holds(2, 27.0f, 20.0f);
  phrasePos = {1, 2, 3, 1, 2, 3, 4, 5};
  const auto before = phrasePos;
  table.currentSeat = 2;
  decideBet();
  EXPECT_EQ(talkText, "Lets start with one");
  EXPECT_EQ(os.balloonText, "Lets start with one");
  EXPECT_EQ(phrasePos, before);
}

TEST_F(TalkTest, EmptyPhraseBookGivesEmptyBalloonsButTheFirstOpening) {
  phraseBook = PhraseBook{};
  holds(2, 3.0f, 5.0f);
  holds(3, 4.0f, 5.0f);
  working.standLimit = 5.0f;
  table.currentSeat = 2;
  decideBet();
  table.currentSeat = 3;
  decideBet();
  EXPECT_EQ(only({"balloon text"}),
            (std::vector<std::string>{"balloon text Lets start with one", "balloon text "}));
  EXPECT_EQ(seat(3).bet, 1);  // it called, with nothing to say
}

TEST_F(TalkTest, HumanBustAdvancesTheBustRotationWithoutABalloon) {
  // Seat 1 holds 26.0 and the top of the pile (position 12, card 13) is replaced by a ten.
  table.deck[12] = 23;
  table.deck[22] = 13;
  holds(1, 26.0f, 16.0f);
  table.currentSeat = 1;
  dealFaceUpCard();
  EXPECT_EQ(seat(1).out, 1);
  EXPECT_EQ(count("balloon show"), 0);
  EXPECT_EQ(phrasePos[bustPhrases], 1);
  EXPECT_EQ(count("beep"), 1);
  // The next computer bust says the following phrase.
  table.deck[13] = 36;  // another ten
  table.deck[35] = 14;
  holds(2, 26.0f, 16.0f);
  table.currentSeat = 2;
  dealFaceUpCard();
  EXPECT_EQ(seat(2).out, 1);
  EXPECT_EQ(only({"balloon text"}), std::vector<std::string>{"balloon text bust 1"});
}

TEST_F(TalkTest, BalloonPlacesAndPause) {
  for (const SeatNo s : {2, 3, 5, 6}) {
    os.clearLog();
    table.currentSeat = s;
    nextPhrase(passPhrases);
    const auto start = os.now;
    showWords(talkText, s);
    const std::vector<std::string> expected = {
        "balloon text " + talkText,
        "balloon move " + testing::str(platform::seatHome(s, os.screen.size()).x) + " " +
            testing::str(platform::seatHome(s, os.screen.size()).y) + " 70 93",
        "balloon show", "balloon paint", "balloon hide"};
    EXPECT_EQ(os.log, expected) << "seat " << s;
    EXPECT_EQ(os.now - start, 500u);
    EXPECT_FALSE(os.balloonVisible);
  }
  // An announcement shows above the pile and leaves the talk text alone.
  talkText = "kept";
  os.clearLog();
  showWords("Starting Card Cycle now...", 0);
  const platform::Place pile = platform::pilePlace(os.screen.size());
  EXPECT_EQ(os.log[1],
            "balloon move " + testing::str(pile.x + 2) + " " + testing::str(pile.y - 1) + " 70 93");
  EXPECT_EQ(os.balloonSpeaker, 0);
  EXPECT_EQ(talkText, "kept");
}

// The status line follows whoever speaks: a computer player's turn in the cycle under way, or
// the announcement itself over the pile. Each line is whole: a short one after a long one keeps
// nothing of it, and the hand, the dealer and the pot come along every time.
TEST_F(TalkTest, TheStatusLineFollowsTheSpeaker) {
  seat(2).name = "Al";
  seat(3).name = "Aunt Hetty Morgan";
  seat(5).name = "Dealer";
  table.dealer = 5;
  table.pot = 42;
  const struct {
    SeatNo speaker;
    bool cardCycle;
    const char* text;
    const char* next;
  } cases[] = {{3, false, "I call", "Aunt Hetty Morgan is betting"},
               {3, true, "Hit me", "Aunt Hetty Morgan is asked for a card"},
               {0, true, "Starting Card Cycle now...", "Starting Card Cycle now..."},
               {2, false, "Raise", "Al is betting"},
               {2, true, "Pass", "Al is asked for a card"}};
  for (const auto& c : cases) {
    table.cardCycleNext = c.cardCycle;
    showWords(c.text, c.speaker);
    EXPECT_EQ(platform::english(os.status.next), c.next) << c.text;
    // A seat's turn travels as an id with the seat's name, not as a sentence.
    if (c.speaker != 0) {
      EXPECT_EQ(os.status.next.id,
                c.cardCycle ? platform::TextId::IsAskedForCard : platform::TextId::IsBetting);
      EXPECT_EQ(os.status.next.args[0], seat(c.speaker).name);
    }
    EXPECT_EQ(os.status.hand, 5) << c.text;
    EXPECT_EQ(os.status.dealer, "Dealer") << c.text;
    EXPECT_EQ(os.status.pot, 42) << c.text;
    EXPECT_EQ(os.balloonSpeaker, c.speaker) << c.text;
  }
}

TEST_F(TalkTest, RaiseToThreeBeepsWithSoundsOff) {
  for (const int soundOn : {0, 1}) {
    os.clearLog();
    holds(2, 7.0f, 4.0f);
    seat(2).bet = 0;
    table.inPile[12] = 0;
    table.currentBet = 1;
    table.soundOn = soundOn;
    table.currentSeat = 2;
    decideBet();
    EXPECT_EQ(count("beep"), 1) << "soundOn " << soundOn;
  }
}

}  // namespace
}  // namespace zolba
