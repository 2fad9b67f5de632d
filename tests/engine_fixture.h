// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh game for every test: all of the game's state back to its start values, the headless
// platform recording, and on request a folder of its own holding the data files.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "files/history.h"
#include "files/settings.h"
#include "files/strategy.h"
#include "game/game.h"
#include "game/strategy_files.h"
#include "game/table_setup.h"
#include "platform/headless.h"
#include "players/assessment.h"
#include "players/decisions.h"
#include "players/talk.h"

namespace zolba::testing {

namespace fs = std::filesystem;

// What happened, one short line an event: "bet 3 call", "faceUp 2", "dropOut 5 bust", ...
class EventRecorder final : public GameEvents {
 public:
  std::vector<std::string> lines;
  void faceUp(SeatNo s, CardId card, bool bust) override {
    lines.push_back("faceUp " + std::to_string(s) + " " + std::to_string(card) +
                    (bust ? " bust" : ""));
  }
  void droppedOut(SeatNo s, DropCause cause) override {
    static const char* const names[] = {"bust", "drop", "fold"};
    lines.push_back("dropOut " + std::to_string(s) + " " + names[static_cast<int>(cause)]);
  }
  void bet(SeatNo s, const BetChoice& choice, const Assessment&) override {
    lines.push_back("bet " + std::to_string(s) + " " + betOutcomeName(choice.outcome));
  }
  void cardDecision(SeatNo s, const CardChoice& choice, const Assessment&) override {
    lines.push_back("card " + std::to_string(s) +
                    (choice.outcome == CardOutcome::Take ? " take" : " pass"));
  }
  void humanBet(SeatNo s, const std::string& entry, BetRefusal refusal) override {
    lines.push_back("humanBet " + std::to_string(s) + " [" + entry + "] " +
                    std::to_string(refusal == BetRefusal::None) +
                    (refusal == BetRefusal::NotABet       ? " not a bet"
                     : refusal == BetRefusal::BelowOwnBet ? " below its bet"
                                                          : ""));
  }
  void humanFold(SeatNo s) override { lines.push_back("humanFold " + std::to_string(s)); }
  void humanCard(SeatNo s, bool yes) override {
    lines.push_back("humanCard " + std::to_string(s) + (yes ? " yes" : " no"));
  }
  void announce(const std::string& text) override { lines.push_back("announce " + text); }
  void showdownPaid(const ShowdownResult&) override { lines.push_back("showdown"); }
  void roundEnded(SeatNo leader, Chips bank) override {
    lines.push_back("round " + std::to_string(leader) + " " + std::to_string(bank));
  }
};

// A fresh game on the recording headless platform for every test. The game's parts go by the
// names the tests have always used for them, set up by hand behind the game's face.
class EngineTest : public ::testing::Test {
 protected:
  platform::Headless os;
  EventRecorder events;
  Game game{os.services()};
  TableSetUp setUp{game};
  TableState& table = setUp.table();
  PhraseBook& phraseBook = setUp.phrases();
  PointsTable& pointsTable = setUp.points();
  std::string& talkText = setUp.talk().text;
  std::array<int, kPhraseLists>& phrasePos = setUp.talk().positions;
  // The computer players' working values, as the latest rating left them or a test sets them.
  Assessment working;

  void SetUp() override {
    os.screen = platform::ScreenMetrics{1024, 728, 16};
    os.now = 5'000'000;
    game.watch(&events);
    home_ = fs::current_path();
  }

  void TearDown() override {
    fs::current_path(home_);
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  SeatState& seat(SeatNo s) { return setUp.seat(s); }
  SeatState& current() { return setUp.current(); }
  CardId holeCard(SeatNo s) const { return zolba::holeCard(game.table(), s); }

  // Rates the current seat, and when it is still in runs its decision: 'B' betting, 'C' cards.
  void computerTurn(char mode) {
    const TableSight sight = setUp.sightOf(table.currentSeat);
    working = assess(sight, pointsTable);
    if (current().out) return;
    if (mode == 'B') {
      decideBet();
    } else if (mode == 'C' && current().passCount <= 2) {
      decideCard();
    }
  }
  // The current seat's decisions with the working values as they stand, applied by the game.
  void decideBet() {
    const TableSight sight = setUp.sightOf(table.currentSeat);
    BetAnswer a;
    a.why = working;
    a.choice = zolba::decideBet(sight, working, setUp.chance());
    platform::runNow(setUp.applyComputerBet(a));
  }
  void decideCard() {
    const TableSight sight = setUp.sightOf(table.currentSeat);
    CardAnswer a;
    a.why = working;
    a.choice = chooseCard(sight, working);
    a.take = a.choice.outcome == CardOutcome::Take;
    platform::runNow(setUp.applyComputerCard(a));
  }
  void nextPhrase(PhraseList list) { setUp.talk().nextPhrase(phraseBook, list); }
  bool noRivalOnSide() { return zolba::noRivalOnSide(setUp.sightOf(table.currentSeat)); }
  bool soleLowSeat() { return zolba::soleLowSeat(setUp.sightOf(table.currentSeat)); }

  // The game's own steps, called as the window calls them.
  bool startUp() { return game.startUp(); }
  void onMenuCommand(platform::Command command) { game.begin(game.menuCommand(command)); }
  void press(platform::TableSpot spot, platform::Screen at = platform::Screen::Here) {
    game.begin(game.press(spot, at));
  }
  void startNewDeal() { platform::runNow(game.startNewDeal()); }
  void dealHand() { platform::runNow(setUp.dealHand()); }
  void onPileClick() { platform::runNow(game.onPileClick()); }
  void runBettingCycle() { platform::runNow(setUp.runBettingCycle()); }
  void runCardCycle() { platform::runNow(setUp.runCardCycle()); }
  bool handHasEnded() { return platform::runNow(setUp.handHasEnded()); }
  void showdown() { platform::runNow(setUp.showdown()); }
  void advanceDealer() { platform::runNow(setUp.advanceDealer()); }
  void endDealingRound() { setUp.endDealingRound(); }
  void humanBetTurn() { platform::runNow(setUp.bettingTurn()); }
  void humanCardTurn() { platform::runNow(setUp.cardTurn()); }
  void dealFaceUpCard() { platform::runNow(setUp.dealFaceUpCard()); }
  void dropOut(DropCause cause) { setUp.dropOut(cause); }
  bool scoreFaceUpCard(CardId card) { return setUp.scoreFaceUpCard(card); }
  bool hasAce() { return setUp.hasAce(); }
  void addToHand(SeatNo s, CardId card) { setUp.addToHand(s, card); }
  Game::TopCard takeTopCard() { return setUp.takeTopCard(); }
  void leaveHand() { setUp.leaveHand(); }
  void shuffleDeck() { setUp.shuffleDeck(); }
  bool notInDeck(CardId card) { return setUp.notInDeck(card); }
  bool oneInFive() { return setUp.oneInFive(); }
  int configureChangeCards(int design) { return setUp.configureChangeCards(design); }
  void configureAccept(const std::array<std::string, kSeats>& names, int design) {
    setUp.configureAccept(names, design);
  }
  void recordChampion(SeatNo leader) {
    zolba::recordChampion(setUp.winners(), seat(leader).name, seat(leader).bank);
  }
  void loadStrategyFiles() { loadStrategyFilesOrSay(phraseBook, pointsTable, os); }
  void showTalk(int, int, bool beep = false) {
    platform::runNow(awaitThis(setUp.frames(),
                               [&] { return setUp.showWords(talkText, table.currentSeat, beep); }));
  }
  void showWords(const std::string& text, SeatNo speaker) {
    platform::runNow(awaitThis(setUp.frames(), [&] { return setUp.showWords(text, speaker); }));
  }
  void pauseFor(std::int32_t ms) {
    platform::runNow(awaitThis(setUp.frames(), [&] { return setUp.pauseFor(ms); }));
  }
  // What the game awaits, awaited as a step of its own.
  template <class Awaited>
  static Task<> awaitThis(platform::FrameArena&, Awaited awaited) {
    co_await awaited();
  }
  void seedGenerator(std::uint16_t seed) { zolba::seedGenerator(setUp.random(), seed); }
  int nextRandom() { return zolba::nextRandom(setUp.random()); }
  int randomUpTo(std::int32_t n) { return zolba::randomUpTo(setUp.random(), n); }
  int randomUpToOneByOne(std::int32_t n) { return zolba::randomUpToOneByOne(setUp.random(), n); }

  // A folder of the test's own becomes the current folder; with data, it holds a copy of the
  // shipped data files.
  void enterFolder(bool withData) {
    std::string pattern = (fs::temp_directory_path() / "zolba-engine-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    if (withData) {
      for (const auto& entry : fs::directory_iterator(ZOLBA_DATA_DIR)) {
        if (entry.is_regular_file()) fs::copy_file(entry.path(), folder_ / entry.path().filename());
      }
    }
    fs::current_path(folder_);
  }

  static void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  static std::string readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Phrases that tell which list and entry they are: "call 0" .. "pass 9".
  void namedPhrases() {
    static const char* const names[] = {"call", "open", "raise2", "raise3",
                                        "drop", "bust", "take",   "pass"};
    for (int l = 0; l < kPhraseLists; ++l) {
      for (int e = 0; e < kPhraseEntries; ++e) {
        phraseBook.lists[static_cast<std::size_t>(l)][static_cast<std::size_t>(e)] =
            std::string(names[l]) + " " + std::to_string(e);
      }
    }
  }

  // The table in the middle of a hand, as the decisions see it: the deck in card order, the
  // hole cards and first face-up cards dealt (so position 12 is still in the pile), every seat
  // in and playing for 7 with nothing showing.
  void midHand() {
    for (int p = 0; p < kDeckSize; ++p) {
      table.deck[static_cast<std::size_t>(p)] = p + 1;
      table.inPile[static_cast<std::size_t>(p)] = p >= 12;
    }
    table.gameOver = false;
    table.soundOn = false;
    table.pauseMs = 500;
    for (SeatNo s = 1; s <= kSeats; ++s) {
      seat(s).name = "Seat" + std::to_string(s);
      seat(s).hand[0] = holeCard(s);
      seat(s).hand[1] = table.deck[static_cast<std::size_t>(5 + s)];
    }
  }

  // A seat still in with these points; its target follows its total.
  void holds(SeatNo s, Points total, Points visible) {
    SeatState& st = seat(s);
    st.out = false;
    st.totalPoints = total;
    st.visiblePoints = visible;
    st.target = total > 7.0f ? kHighTarget : kLowTarget;
  }
  // A seat that has left the hand.
  void gone(SeatNo s) {
    SeatState& st = seat(s);
    st.out = true;
    st.passCount = 3;
    st.target = kHighTarget;
    st.totalPoints = 0.0f;
    st.visiblePoints = 0.0f;
  }

  // The position in the log of the first line equal to text at or after from; -1 when none.
  long indexOf(const std::string& text, long from = 0) const {
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0L)); i < os.log.size(); ++i) {
      if (os.log[i] == text) return static_cast<long>(i);
    }
    return -1;
  }
  long count(const std::string& text) const {
    return std::count(os.log.begin(), os.log.end(), text);
  }
  // The log lines that start with one of the prefixes, in order.
  std::vector<std::string> only(const std::vector<std::string>& prefixes) const {
    std::vector<std::string> out;
    for (const auto& line : os.log) {
      for (const auto& p : prefixes) {
        if (line.compare(0, p.size(), p) == 0) {
          out.push_back(line);
          break;
        }
      }
    }
    return out;
  }

  fs::path folder_;

 private:
  fs::path home_;
};

inline std::string str(int v) { return std::to_string(v); }

}  // namespace zolba::testing
