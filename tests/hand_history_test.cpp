// The hand history files: each hand in the day's file as the simulator traces it, and a folder
// that never grows past its limit, oldest days first.
#include "files/hand_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "game/hand_record.h"
#include "played_game.h"

namespace zolba {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::vector<std::string> dayFiles(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// The deals so far, counted before the record files a hand.
struct DealCount final : GameEvents {
  int deals = 0;
  void dealt(std::uint32_t) override { ++deals; }
};

// After every showdown: the folder's size, as the record left it.
struct SizeWatch final : GameEvents {
  HandHistoryFolder* folder = nullptr;
  std::uintmax_t largest = 0;
  void showdownPaid(const ShowdownResult&) override { largest = std::max(largest, folder->size()); }
};

class HandHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override { root_ = testing::scratchFolder("zolba-hands"); }
  void TearDown() override { fs::remove_all(root_); }

  // Plays hands with a record into root_/logs; the day moves on every `handsADay` hands.
  testing::PlayedGame play(int hands, std::uintmax_t limit, int handsADay) {
    folder_ = std::make_unique<HandHistoryFolder>((root_ / kHandHistoryFolder).string(), limit);
    std::unique_ptr<HandRecord> record;
    watch_.folder = folder_.get();
    const auto played = testing::playHands(
        ZOLBA_DATA_DIR, root_, hands, std::string(ZOLBA_GOLDEN_DIR) + "/people-shipped-fast.txt",
        [&](Game& g, EventFanOut& all) {
          record = std::make_unique<HandRecord>(g, *folder_);
          record->today = [this, handsADay] {
            char day[32];
            std::snprintf(day, sizeof day, "2026-03-%02d", 1 + (count_.deals - 1) / handsADay);
            return std::string(day);
          };
          all.add(&count_);
          all.add(record.get());
          all.add(&watch_);
        });
    return played;
  }

  fs::path root_;
  std::unique_ptr<HandHistoryFolder> folder_;
  DealCount count_;
  SizeWatch watch_;
};

TEST_F(HandHistoryTest, EachHandIsInTheDaysFileAsTheTraceTellsIt) {
  const auto played = play(30, kHandHistoryDefaultBytes, 12);
  EXPECT_EQ(dayFiles(root_ / "logs"),
            (std::vector<std::string>{"2026-03-01.jsonl", "2026-03-02.jsonl", "2026-03-03.jsonl"}));
  std::vector<std::string> filed;
  for (const auto& day : dayFiles(root_ / "logs")) {
    for (const auto& l : linesOf(root_ / "logs" / day)) filed.push_back(l);
  }
  // The session starts with its names; every other line is the trace's own, in order.
  ASSERT_FALSE(filed.empty());
  const auto start = nlohmann::json::parse(filed[0]);
  EXPECT_EQ(start["ev"], "start");
  EXPECT_EQ(start["names"], nlohmann::json::parse(played.trace[0])["names"]);
  EXPECT_EQ(std::vector<std::string>(filed.begin() + 1, filed.end()),
            std::vector<std::string>(played.trace.begin() + 1, played.trace.end()));
  // A day's file begins at a deal: hands are never cut across two days.
  for (const auto& day : {"2026-03-02.jsonl", "2026-03-03.jsonl"}) {
    EXPECT_EQ(linesOf(root_ / "logs" / day).at(0).rfind("{\"ev\":\"deal\",\"hand\":", 0), 0u);
  }
}

TEST_F(HandHistoryTest, TheFolderNeverGrowsPastItsLimit) {
  // A hand takes some 18 KB: a 300 KB folder holds a few days of 4 hands.
  const std::uintmax_t limit = 300 * 1024;
  play(100, limit, 4);
  EXPECT_LE(watch_.largest, limit);
  EXPECT_GT(watch_.largest, limit / 2);
  const auto days = dayFiles(root_ / "logs");
  ASSERT_GE(days.size(), 3u);
  EXPECT_LE(days.size(), 6u);
  EXPECT_EQ(days.back(), "2026-03-25.jsonl");   // the newest day is kept
  EXPECT_GT(days.front(), "2026-03-01.jsonl");  // the oldest went first
  for (const auto& day : days) {
    for (const auto& l : linesOf(root_ / "logs" / day)) {
      EXPECT_FALSE(nlohmann::json::parse(l, nullptr, false).is_discarded()) << day << ": " << l;
    }
  }
}

TEST_F(HandHistoryTest, ADayLargerThanTheLimitKeepsItsNewestWholeHands) {
  const std::uintmax_t limit = 20 * 1024;
  const auto played = play(40, limit, 1000);
  EXPECT_LE(watch_.largest, limit);
  const auto days = dayFiles(root_ / "logs");
  ASSERT_EQ(days.size(), 1u);
  const auto kept = linesOf(root_ / "logs" / days[0]);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.front().rfind("{\"ev\":\"deal\",", 0), 0u);
  // What is kept is the end of the game, line for line.
  ASSERT_LT(kept.size(), played.trace.size());
  EXPECT_EQ(kept, std::vector<std::string>(played.trace.end() - static_cast<long>(kept.size()),
                                           played.trace.end()));
}

TEST(HandHistoryFolderTest, OnlyDayFilesCountAndAreRemovedAndLinesLargerThanTheLimitAreRefused) {
  const fs::path root = testing::scratchFolder("zolba-hands");
  HandHistoryFolder folder((root / "logs").string(), 100);
  ASSERT_TRUE(folder.append("2026-01-01", std::string(40, 'a') + "\n"));
  { std::ofstream((root / "logs" / "notes.txt")) << std::string(20, 'n'); }
  ASSERT_TRUE(folder.append("2026-01-02", std::string(30, 'b') + "\n"));
  // The notes are not the game's: they take no room of the history's.
  EXPECT_EQ(folder.size(), 41u + 31u);
  // Room for 40 more: the oldest day goes, the notes stay.
  ASSERT_TRUE(folder.append("2026-01-03", std::string(39, 'c') + "\n"));
  EXPECT_EQ(dayFiles(root / "logs"),
            (std::vector<std::string>{"2026-01-02.jsonl", "2026-01-03.jsonl", "notes.txt"}));
  EXPECT_FALSE(folder.append("2026-01-03", std::string(101, 'd')));
  EXPECT_LE(folder.size(), 100u);
  fs::remove_all(root);
}

}  // namespace
}  // namespace zolba
