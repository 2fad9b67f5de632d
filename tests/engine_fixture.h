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
#include "game/events.h"
#include "game/layout.h"
#include "game/table.h"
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
  void faceUp(SeatNo s, CardId card, int bust) override {
    lines.push_back("faceUp " + std::to_string(s) + " " + std::to_string(card) +
                    (bust ? " bust" : ""));
  }
  void droppedOut(SeatNo s, DropCause cause) override {
    static const char* const names[] = {"bust", "drop", "fold"};
    lines.push_back("dropOut " + std::to_string(s) + " " + names[static_cast<int>(cause)]);
  }
  void bet(SeatNo s, BetOutcome outcome) override {
    lines.push_back("bet " + std::to_string(s) + " " + betOutcomeName(outcome));
  }
  void cardDecision(SeatNo s, CardOutcome outcome) override {
    lines.push_back("card " + std::to_string(s) +
                    (outcome == CardOutcome::Take ? " take" : " pass"));
  }
  void humanBet(SeatNo s, const std::string& entry, int accepted) override {
    lines.push_back("humanBet " + std::to_string(s) + " [" + entry + "] " +
                    std::to_string(accepted));
  }
  void humanFold(SeatNo s) override { lines.push_back("humanFold " + std::to_string(s)); }
  void humanCard(SeatNo s, int yes) override {
    lines.push_back("humanCard " + std::to_string(s) + (yes ? " yes" : " no"));
  }
  void announce(const std::string& text) override { lines.push_back("announce " + text); }
  void showdownPaid(const ShowdownResult&) override { lines.push_back("showdown"); }
  void roundEnded(SeatNo leader, Chips bank) override {
    lines.push_back("round " + std::to_string(leader) + " " + std::to_string(bank));
  }
};

class EngineTest : public ::testing::Test {
 protected:
  platform::Headless os;
  EventRecorder events;

  void SetUp() override {
    table = TableState{};
    phraseBook = PhraseBook{};
    pointsTable = PointsTable{};
    talkText.clear();
    phrasePos.fill(0);
    layout = TableLayout{};
    clearWinnersStore();
    os.screen = platform::ScreenMetrics{1024, 728, 16};
    os.now = 5'000'000;
    os.installAll();
    setEvents(&events);
    home_ = fs::current_path();
  }

  void TearDown() override {
    setEvents(nullptr);
    platform::install(platform::Services{});
    fs::current_path(home_);
    if (!folder_.empty()) fs::remove_all(folder_);
  }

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
  static void namedPhrases() {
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
  // hole cards and first face-up cards dealt (so position 12 is still in the pile), the layout
  // worked out, every seat in and playing for 7 with nothing showing.
  void midHand() {
    for (int p = 0; p < kDeckSize; ++p) {
      table.deck[static_cast<std::size_t>(p)] = p + 1;
      table.inPile[static_cast<std::size_t>(p)] = p >= 12 ? 1 : 0;
    }
    layout.screenWidth = os.screen.width;
    layout.screenHeight = os.screen.height;
    layout.textHeight = os.screen.textHeight;
    computePileAnchor();
    computeSeatAnchors();
    table.gameOver = 0;
    table.soundOn = 0;
    table.pauseMs = 500;
    for (SeatNo s = 1; s <= kSeats; ++s) {
      seat(s).name = "Seat" + std::to_string(s);
      seat(s).hand[0] = holeCard(s);
      seat(s).hand[1] = table.deck[static_cast<std::size_t>(5 + s)];
    }
  }

  // A seat still in with these points; its target follows its total.
  static void holds(SeatNo s, Points total, Points visible) {
    SeatState& st = seat(s);
    st.out = 0;
    st.totalPoints = total;
    st.visiblePoints = visible;
    st.target = total > 7.0f ? kHighTarget : kLowTarget;
  }
  // A seat that has left the hand.
  static void gone(SeatNo s) {
    SeatState& st = seat(s);
    st.out = 1;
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
