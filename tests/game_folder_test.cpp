// SPDX-License-Identifier: GPL-3.0-or-later
// The player's game folder made ready from the shipped files: on the first start, after an update
// of the game, with files the player edited, and when the folder cannot be made.
#include "system/game_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zolba::sys {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

class GameFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zolba-folder-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    shipped_ = root_ / "share";
    game_ = root_ / "home" / ".local" / "share" / "ostrel-zolba";
    fs::copy(ZOLBA_DATA_DIR, shipped_, fs::copy_options::recursive);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_);
  }

  // Every regular file of the shipped folder, by name relative to it.
  std::vector<std::string> shippedNames() const {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(shipped_))
      if (e.is_regular_file()) names.push_back(fs::relative(e.path(), shipped_).generic_string());
    return sorted(names);
  }

  fs::path root_, shipped_, game_;
};

TEST_F(GameFolderTest, FirstStartCopiesEverythingAndASecondChangesNothing) {
  const FolderReport first = prepareGameFolder(shipped_, game_);
  EXPECT_EQ(first.error, "");
  const std::vector<std::string> names = shippedNames();
  ASSERT_FALSE(names.empty());
  for (const char* page :
       {"help/zolba-help.html", "help/zolba-help_de.html", "help/zolba-help_fr.html"})
    EXPECT_NE(std::find(names.begin(), names.end(), page), names.end()) << page;
  EXPECT_EQ(sorted(first.copied), names);
  for (const std::string& n : names) EXPECT_EQ(contents(game_ / n), contents(shipped_ / n)) << n;
  EXPECT_TRUE(fs::is_regular_file(game_ / kShippedManifest));
  EXPECT_FALSE(fs::exists(game_ / "bets.txt.part"));

  const FolderReport second = prepareGameFolder(shipped_, game_);
  EXPECT_EQ(second.error, "");
  EXPECT_TRUE(second.copied.empty());
  EXPECT_TRUE(second.refreshed.empty());
  EXPECT_TRUE(second.kept.empty());
}

// The game is updated after the player edited some files and wrote others: unedited phrase,
// points and help files take the new shipped copy, edited ones and the player's own files stay.
TEST_F(GameFolderTest, AnUpdateRefreshesOnlyWhatThePlayerNeverEdited) {
  ASSERT_EQ(prepareGameFolder(shipped_, game_).error, "");
  write(game_ / "cards.txt", "TAKE  my own phrase\n");
  write(game_ / "help/zolba-help.html", "<p>my notes</p>");
  write(game_ / "zolba.cfg", "Sound=TRUE\nPlayer1=Ann\n");
  write(game_ / "winners.hst", "Ann 300\n");
  fs::remove(game_ / "flip.wav");

  // The new version changes every shipped file.
  for (const std::string& n : shippedNames())
    write(shipped_ / n, contents(shipped_ / n) + "\n[new in this version]\n");

  struct Expect {
    const char* name;
    const char* content;  // nullptr: the new shipped copy
  };
  const Expect expected[] = {
      {"bets.txt", nullptr},                        // unedited: refreshed
      {"points.txt", nullptr},                      // unedited: refreshed
      {"points-strong.txt", nullptr},               // unedited: refreshed
      {"cards.txt", "TAKE  my own phrase\n"},       // edited: kept
      {"help/zolba-help.html", "<p>my notes</p>"},  // edited: kept
      {"help/zolba-help_de.html", nullptr},         // unedited: refreshed
      {"help/zolba-help_fr.html", nullptr},         // unedited: refreshed
      {"zolba.cfg", "Sound=TRUE\nPlayer1=Ann\n"},   // the player's: never overwritten
      {"winners.hst", "Ann 300\n"},                 // the player's: never overwritten
      {"flip.wav", nullptr},                        // missing: copied again
  };
  const std::string oldShuffle = contents(game_ / "shuffle.wav");

  const FolderReport update = prepareGameFolder(shipped_, game_);
  EXPECT_EQ(update.error, "");
  for (const Expect& e : expected) {
    const std::string want = e.content ? e.content : contents(shipped_ / e.name);
    EXPECT_EQ(contents(game_ / e.name), want) << e.name;
  }
  EXPECT_EQ(contents(game_ / "shuffle.wav"), oldShuffle);  // the sounds are only ever added
  EXPECT_EQ(sorted(update.refreshed),
            sorted({"bets.txt", "help/zolba-help_de.html", "help/zolba-help_fr.html",
                    "points-strong.txt", "points.txt"}));
  EXPECT_EQ(sorted(update.kept), sorted({"cards.txt", "help/zolba-help.html"}));
  EXPECT_EQ(update.copied, std::vector<std::string>{"flip.wav"});

  // An edited file stays the player's through later updates too; put back to what was last
  // installed it follows the game again.
  write(shipped_ / "cards.txt", "TAKE  third version\n");
  write(game_ / "bets.txt", contents(shipped_ / "bets.txt"));
  const FolderReport later = prepareGameFolder(shipped_, game_);
  EXPECT_EQ(contents(game_ / "cards.txt"), "TAKE  my own phrase\n");
  EXPECT_EQ(sorted(later.kept), sorted({"cards.txt", "help/zolba-help.html"}));
  EXPECT_TRUE(later.refreshed.empty());
}

// A folder made before the game kept its record: a file equal to the shipped copy is known from
// then on, any other is taken as the player's.
TEST_F(GameFolderTest, AFolderWithoutARecordKeepsWhatDiffers) {
  write(game_ / "bets.txt", contents(shipped_ / "bets.txt"));
  write(game_ / "points.txt", "my own points\n");
  const FolderReport first = prepareGameFolder(shipped_, game_);
  EXPECT_EQ(first.error, "");
  EXPECT_EQ(first.kept, std::vector<std::string>{"points.txt"});
  EXPECT_EQ(std::count(first.copied.begin(), first.copied.end(), "bets.txt"), 0);

  write(shipped_ / "bets.txt", "new bets\n");
  write(shipped_ / "points.txt", "new points\n");
  const FolderReport update = prepareGameFolder(shipped_, game_);
  EXPECT_EQ(update.refreshed, std::vector<std::string>{"bets.txt"});
  EXPECT_EQ(contents(game_ / "bets.txt"), "new bets\n");
  EXPECT_EQ(contents(game_ / "points.txt"), "my own points\n");
}

TEST_F(GameFolderTest, ReadOnlyShippedFilesArriveWritable) {
  fs::permissions(shipped_ / "zolba.cfg",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ASSERT_EQ(prepareGameFolder(shipped_, game_).error, "");
  EXPECT_NE(fs::status(game_ / "zolba.cfg").permissions() & fs::perms::owner_write,
            fs::perms::none);
}

TEST_F(GameFolderTest, FailuresAreReportedNotThrown) {
  struct Case {
    const char* what;
    fs::path shipped, game;
  };
  write(root_ / "a-file", "x");
  const Case cases[] = {
      {"game folder is a file", shipped_, root_ / "a-file"},
      {"game folder under a file", shipped_, root_ / "a-file" / "ostrel-zolba"},
      {"no shipped folder", root_ / "missing", game_},
      {"installed into the game folder itself", shipped_, shipped_},
  };
  for (const Case& c : cases) {
    const FolderReport r = prepareGameFolder(c.shipped, c.game);
    EXPECT_NE(r.error, "") << c.what;
    EXPECT_TRUE(r.copied.empty()) << c.what;
  }
  EXPECT_EQ(contents(root_ / "a-file"), "x");
}

}  // namespace
}  // namespace zolba::sys

namespace zolba::sys {
namespace {

// A file that cannot be copied in (its place beside the target taken by a folder) is reported as
// failed, and the manifest does not count it as installed.
TEST(GameFolderCopy, AFailedCopyIsReportedAndNotListedAsInstalled) {
  std::string pattern = (fs::temp_directory_path() / "zolba-folder-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern, shipped = root / "share", game = root / "game";
  write(shipped / "bets.txt", "shipped bets\n");
  fs::create_directories(game / "bets.txt.part");
  const FolderReport report = prepareGameFolder(shipped, game);
  EXPECT_NE(report.error.find("cannot copy bets.txt"), std::string::npos) << report.error;
  EXPECT_TRUE(report.copied.empty());
  EXPECT_FALSE(fs::exists(game / "bets.txt"));
  EXPECT_EQ(contents(game / kShippedManifest).find("bets.txt"), std::string::npos);
  fs::remove_all(root);
}

}  // namespace
}  // namespace zolba::sys
