// SPDX-License-Identifier: GPL-3.0-or-later
// Trust in the data files: whatever stands in a file's place, the game starts and never hangs;
// old Windows-1252 files read as their authors wrote them; no write ever leaves a file empty or
// torn; and the simulator says when its output could not be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "files/history.h"
#include "files/history_format.h"
#include "files/settings.h"
#include "files/settings_format.h"
#include "files/statistics.h"
#include "files/strategy.h"
#include "files/textio.h"
#include "game/game.h"
#include "game/strategy_files.h"
#include "game/table_setup.h"
#include "platform/headless.h"
#include "players/assessment.h"
#include "players/talk.h"
#include "system/file_access.h"
#include "text/utf8.h"

extern char** environ;

namespace zolba {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string repeat(const std::string& piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The names of a folder's entries.
std::set<std::string> entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// Whether the game's writes reported the history as written.
class HistoryWatch final : public GameEvents {
 public:
  std::vector<bool> written;
  void historyWritten(bool whole) override { written.push_back(whole); }
};

class TrustTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zolba-trust-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    home_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override {
    fs::current_path(home_);
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder_, ignored);
  }

  std::vector<std::string> boxes() const { return os.calls("box "); }

  // Something that is not a regular file, put where a data file belongs.
  enum class Thing { DevZeroLink, Fifo, Folder, LinkLoop };
  static constexpr Thing kThings[] = {Thing::DevZeroLink, Thing::Fifo, Thing::Folder,
                                      Thing::LinkLoop};
  static const char* thingName(Thing t) {
    switch (t) {
      case Thing::DevZeroLink:
        return "a link to /dev/zero";
      case Thing::Fifo:
        return "a FIFO";
      case Thing::Folder:
        return "a folder";
      case Thing::LinkLoop:
        return "a link to itself";
    }
    return "";
  }
  static void put(Thing t, const std::string& name) {
    std::error_code ignored;
    fs::remove_all(name, ignored);
    switch (t) {
      case Thing::DevZeroLink:
        fs::create_symlink("/dev/zero", name);
        break;
      case Thing::Fifo:
        ASSERT_EQ(mkfifo(name.c_str(), 0666), 0);
        break;
      case Thing::Folder:
        fs::create_directory(name);
        break;
      case Thing::LinkLoop:
        fs::create_symlink(name, name);
        break;
    }
  }
  static bool stillThere(Thing t, const std::string& name) {
    const fs::file_status s = fs::symlink_status(name);
    switch (t) {
      case Thing::DevZeroLink:
      case Thing::LinkLoop:
        return fs::is_symlink(s);
      case Thing::Fifo:
        return fs::is_fifo(s);
      case Thing::Folder:
        return fs::is_directory(s);
    }
    return false;
  }

  platform::Headless os;
  Game game{os.services()};
  TableSetUp setUp{game};
  TableState& table = setUp.table();
  PhraseBook& phraseBook = setUp.phrases();
  PointsTable& pointsTable = setUp.points();
  fs::path folder_;

  // The game's file steps, as the game takes them.
  SeatState& seat(SeatNo s) { return setUp.seat(s); }
  bool loadSettings() { return setUp.readSettings(); }
  bool saveSettings() { return setUp.writeSettings(); }
  void loadStrategyFiles() { loadStrategyFilesOrSay(phraseBook, pointsTable, os); }
  void recordChampion(SeatNo leader) {
    setUp.events().historyWritten(
        zolba::recordChampion(setUp.winners(), seat(leader).name, seat(leader).bank));
  }
  void configureAccept(const std::array<std::string, kSeats>& names, int design) {
    setUp.configureAccept(names, design);
  }
  void clearWinnersStore() { setUp.winners() = WinnersStore{}; }
  void initialiseSeats() {
    for (SeatNo s = 1; s <= kSeats; ++s) seat(s).name.clear();
  }

 private:
  fs::path home_;
};

const std::string kBets = "Bets  L call\nBets  1 open\n";
const std::string kCards = "TAKE yes\nPASS no\n";
const std::string kPoints = "heading\nrow      6.5         5.0\n";

// ---------------------------------------------------------------------------------------------
// Hostile files

TEST_F(TrustTest, AnythingButAFileInPlaceOfTheSettingsReadsAsMissingAtOnce) {
  for (const Thing t : kThings) {
    SCOPED_TRACE(thingName(t));
    os.clearLog();
    os.closeRequested = false;
    put(t, "zolba.cfg");
    const auto start = Clock::now();
    EXPECT_FALSE(loadSettings());
    EXPECT_LT(secondsSince(start), 1.0);
    EXPECT_EQ(os.log, (std::vector<std::string>{"box [File Error] stop Error Opening ZOLBA.CFG",
                                                "window close"}));
    EXPECT_TRUE(os.closeRequested);
  }
}

TEST_F(TrustTest, AnythingButAFileInPlaceOfAStrategyFileReadsAsMissingAtOnce) {
  const struct {
    const char* name;
    const char* message;
  } files[] = {{"bets.txt", "Error Opening BETS.TXT"},
               {"cards.txt", "Error Opening CARDS.TXT"},
               {"points.txt", "Error Opening POINTS.TXT"}};
  for (const auto& f : files) {
    for (const Thing t : kThings) {
      SCOPED_TRACE(std::string(f.name) + " is " + thingName(t));
      os.clearLog();
      phraseBook = PhraseBook{};
      writeAll("bets.txt", kBets);
      writeAll("cards.txt", kCards);
      writeAll("points.txt", kPoints);
      put(t, f.name);
      const auto start = Clock::now();
      loadStrategyFiles();
      EXPECT_LT(secondsSince(start), 1.0);
      EXPECT_EQ(boxes(),
                (std::vector<std::string>{std::string("box [File Error] stop ") + f.message}));
      std::error_code ignored;
      fs::remove_all(f.name, ignored);
    }
  }
}

TEST_F(TrustTest, AHugeFileIsReadOnlyAsFarAsItsBound) {
  // A sparse file of 1 GiB after a first line that counts.
  const auto huge = [](const char* name, const std::string& first) {
    writeAll(name, first);
    ASSERT_EQ(truncate(name, off_t{1} << 30), 0);
  };
  huge("zolba.cfg", "Player1=Big\n");
  huge("bets.txt", "Bets  L big call\n");
  huge("cards.txt", "TAKE big take\n");
  huge("points.txt", "heading\nrow      6.5         5.0\n");
  huge("winners.hst", "Big             -> 999 chips\n");
  const auto start = Clock::now();
  EXPECT_TRUE(loadSettings());
  loadStrategyFiles();
  const std::string shown = winnersText();
  EXPECT_LT(secondsSince(start), 1.0);
  EXPECT_EQ(seat(1).name, "Big");
  EXPECT_EQ(phraseBook[callPhrases][0], "big call");
  EXPECT_EQ(phraseBook[takePhrases][0], "big take");
  EXPECT_EQ(pointsTable.low[0].key, 6.5f);
  // The rest of the history is zero bytes, 31 a chunk, as far as the dialog has room.
  EXPECT_EQ(shown.substr(0, 29), "Big             -> 999 chips\n");
  EXPECT_EQ(shown.size(), 29u + 23u * 31u);
  EXPECT_TRUE(boxes().empty());

  const FileBytes read = readDataFile("zolba.cfg");
  EXPECT_TRUE(read.opened());
  EXPECT_TRUE(read.truncated);
  EXPECT_EQ(read.bytes.size(), kDataFileMax);
}

TEST_F(TrustTest, AnythingButAFileInPlaceOfTheHistoryIsLeftAloneAtOnce) {
  HistoryWatch watch;
  game.watch(&watch);
  for (const Thing t : kThings) {
    SCOPED_TRACE(thingName(t));
    put(t, "winners.hst");
    seat(2).name = "Bob";
    const auto start = Clock::now();
    recordChampion(2);
    EXPECT_EQ(winnersText(), "");
    EXPECT_LT(secondsSince(start), 1.0);
    EXPECT_TRUE(stillThere(t, "winners.hst"));
    EXPECT_EQ(entries(folder_), (std::set<std::string>{"winners.hst"}));
  }
  EXPECT_EQ(watch.written, std::vector<bool>(std::size(kThings), false));
  EXPECT_TRUE(os.log.empty());
}

// ---------------------------------------------------------------------------------------------
// Encodings

TEST(Encodings, StrictUtf8) {
  EXPECT_TRUE(isValidUtf8(""));
  EXPECT_TRUE(isValidUtf8("plain \x01\x7F"));
  EXPECT_TRUE(isValidUtf8(std::string("a\0b", 3)));
  EXPECT_TRUE(
      isValidUtf8("Z\xC3\xB6"
                  "e \xE2\x82\xAC \xF0\x9F\x82\xA1 \xF4\x8F\xBF\xBF"));
  const char* const invalid[] = {
      ("Ren\xE9"
       "e"),               // a Windows-1252 é
      "\xC0\x80",          // an overlong NUL
      "\xE0\x80\xAF",      // an overlong slash
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xF8\x88\x80\x80\x80",
      "\x80",
      "ab\xC3",  // cut at the end
      "\xE2\x82x",
  };
  for (const char* text : invalid) EXPECT_FALSE(isValidUtf8(text)) << text;
}

TEST(Encodings, EveryWindows1252ByteBecomesOneCharacter) {
  EXPECT_EQ(windows1252ToUtf8("Ren\xE9"
                              "e"),
            "Ren\xC3\xA9"
            "e");
  EXPECT_EQ(windows1252ToUtf8("\x80\x85\x99\x9F"), "\xE2\x82\xAC\xE2\x80\xA6\xE2\x84\xA2\xC5\xB8");
  EXPECT_EQ(windows1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
  EXPECT_EQ(windows1252ToUtf8("\xA0\xFF"), "\xC2\xA0\xC3\xBF");
  for (int b = 0; b < 256; ++b) {
    const std::string decoded = windows1252ToUtf8(std::string(1, static_cast<char>(b)));
    EXPECT_TRUE(isValidUtf8(decoded)) << b;
    // One character: one byte for ASCII, two or three for the rest.
    EXPECT_EQ(decoded.size() == 1, b < 0x80) << b;
    EXPECT_LE(decoded.size(), 3u) << b;
  }
}

TEST(Encodings, AUtf8PieceKeepsOnlyWholeCharacters) {
  EXPECT_EQ(decodePiece("Zo\xC3\xAB", Encoding::Utf8), "Zo\xC3\xAB");
  EXPECT_EQ(decodePiece("\xA4"
                        "abc",
                        Encoding::Utf8),
            "abc");
  EXPECT_EQ(decodePiece("abc\xE2\x82", Encoding::Utf8), "abc");
  EXPECT_EQ(decodePiece("Ren\xE9"
                        "e",
                        Encoding::Windows1252),
            "Ren\xC3\xA9"
            "e");
}

TEST_F(TrustTest, AWindows1252SettingsFileReadsAsItsAuthorWroteIt) {
  writeAll("zolba.cfg",
           "[Ostrel]\r\nSound=TRUE\r\nCardBack=3\r\n"
           "Player1=Ren\xE9"
           "e\r\n"
           // 18 characters of one byte each: the read has room for all, the name bytes for nine.
           "Player2=" +
               repeat("\xE9", 18) +
               "\r\n"
               // Column 7 is the seventh byte: five accented letters before it.
               "P\xE9\xE9\xE9\xE9\xE9"
               "3=Z\xFC"
               "rich\r\n"
               "Player4=\x80 and \x81\r\n"
               // The 27-character read ends after 19 accented letters, so what follows is a line.
               "Player5=" +
               repeat("\xC9", 19) + "CardBack=7\r\n");
  ASSERT_TRUE(loadSettings());
  EXPECT_EQ(seat(1).name,
            "Ren\xC3\xA9"
            "e");
  EXPECT_EQ(seat(2).name, repeat("\xC3\xA9", 9));
  EXPECT_EQ(seat(3).name, "Z\xC3\xBCrich");
  EXPECT_EQ(seat(4).name, "\xE2\x82\xAC and \xC2\x81");
  EXPECT_EQ(seat(5).name, repeat("\xC3\x89", 9));
  EXPECT_EQ(table.cardBack, 7);
  EXPECT_TRUE(boxes().empty());

  // Saved, the same text comes back as UTF-8, and reads the same again.
  ASSERT_TRUE(saveSettings());
  const std::string saved = readAll("zolba.cfg");
  EXPECT_TRUE(isValidUtf8(saved));
  EXPECT_EQ(saved,
            "Sound=TRUE\nCardBack=7\nPlayer1=Ren\xC3\xA9"
            "e\nPlayer2=" +
                repeat("\xC3\xA9", 9) + "\nPlayer3=Z\xC3\xBCrich\nPlayer4=\xE2\x82\xAC and " +
                "\xC2\x81\nPlayer5=" + repeat("\xC3\x89", 9) + "\nPlayer6=\n");
  const std::array<std::string, 6> before = {seat(1).name, seat(2).name, seat(3).name,
                                             seat(4).name, seat(5).name, seat(6).name};
  table = TableState{};
  ASSERT_TRUE(loadSettings());
  for (SeatNo s = 1; s <= kSeats; ++s) EXPECT_EQ(seat(s).name, before[s - 1]) << s;
}

TEST_F(TrustTest, AValidUtf8FileIsNeverReadAsWindows1252) {
  writeAll("zolba.cfg", "Player1=Zo\xC3\xAB\nPlayer2=\xC3\xA9t\xC3\xA9\n");
  ASSERT_TRUE(loadSettings());
  EXPECT_EQ(seat(1).name, "Zo\xC3\xAB");
  EXPECT_EQ(seat(2).name, "\xC3\xA9t\xC3\xA9");

  // A text column that falls inside a character keeps the whole characters after it (the
  // fuzz targets found these: the pieces were not valid UTF-8).
  writeAll("zolba.cfg", "Pxxxxx1\xC3\xA4Zed\n");
  ASSERT_TRUE(loadSettings());
  EXPECT_EQ(seat(1).name, "Zed");
  writeAll("bets.txt",
           "Bets  L\xC3\xA4"
           "abc\n");
  writeAll("cards.txt", "TAK\xC3\x89 hop\n");
  writeAll("points.txt", "");
  loadStrategyFiles();
  EXPECT_EQ(phraseBook[callPhrases][0], "abc");
  EXPECT_TRUE(phraseBook[takePhrases][0].empty());  // column 4 holds half an É, not an E

  // A UTF-8 file longer than the bound stays UTF-8 where the bound cuts a character in two.
  std::string big = "Player2=Zo\xC3\xAB\n[x";
  while (big.size() < kDataFileMax + 100) big += "\xC3\xA4";
  ASSERT_EQ(big.size() % 2, 1u);  // the bound falls between the two bytes of an ä
  writeAll("zolba.cfg", big);
  ASSERT_TRUE(loadSettings());
  EXPECT_EQ(seat(2).name, "Zo\xC3\xAB");
}

TEST_F(TrustTest, Windows1252PhraseFilesReadAsTheirAuthorsWroteThem) {
  writeAll("bets.txt",
           "Bets  L Caf\xE9 cr\xE8me\r\n"
           // 30 accented letters fill the 38 characters of the line: 14 fit 29 bytes
           "Bets  L " +
               repeat("\xE9", 30) +
               "\r\n"
               // column 7 counts the author's characters
               "B\xE9\xE9\xE9\xE9\xE9L \x93quoted\x94\r\n");
  writeAll("cards.txt", "TAKE Encore \xBB\r\nPASS Non, merci\x85\r\n");
  writeAll("points.txt", "Punkte f\xFCr alle\r\nrow      6.5   \xE9\xE9\xE9\xE9  5.0\r\n");
  loadStrategyFiles();
  EXPECT_EQ(phraseBook[callPhrases][0], "Caf\xC3\xA9 cr\xC3\xA8me");
  EXPECT_EQ(phraseBook[callPhrases][1], repeat("\xC3\xA9", 14));
  EXPECT_EQ(phraseBook[callPhrases][2], "\xE2\x80\x9Cquoted\xE2\x80\x9D");
  EXPECT_EQ(phraseBook[takePhrases][0], "Encore \xC2\xBB");
  EXPECT_EQ(phraseBook[passPhrases][0], "Non, merci\xE2\x80\xA6");
  EXPECT_EQ(pointsTable.low[0].key, 6.5f);
  EXPECT_EQ(pointsTable.low[0].limit, 5.0f);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(TrustTest, AWindows1252HistoryIsRewrittenInUtf8LineForLine) {
  const std::string renee =
      "Ren\xE9"
      "e          -> 312 chips\n";                                     // 15 columns of name
  const std::string accents = repeat("\xC9", 15) + " -> 250 chips\n";  // 44 bytes in UTF-8
  writeAll("winners.hst", renee + accents);
  // Every line is still one line: the accented name gives up bytes to stay in one chunk.
  const std::string reneeUtf8 =
      "Ren\xC3\xA9"
      "e          -> 312 chips\n";
  const std::string accentsUtf8 = repeat("\xC3\x89", 7) + "  -> 250 chips\n";
  ASSERT_LE(accentsUtf8.size(), kHistoryChunk);
  EXPECT_EQ(winnersText(), reneeUtf8 + accentsUtf8);

  seat(3).name = "Zo\xC3\xAB";
  seat(3).bank = 400;
  recordChampion(3);
  const std::string after = readAll("winners.hst");
  EXPECT_EQ(after, reneeUtf8 + accentsUtf8 + championLine("Zo\xC3\xAB", 400));
  // Read again, the file gives the same lines.
  EXPECT_EQ(parseHistory(after),
            (std::vector<std::string>{reneeUtf8, accentsUtf8, championLine("Zo\xC3\xAB", 400)}));
  EXPECT_EQ(winnersText(), after);
}

TEST_F(TrustTest, AUtf8HistoryLineCutInsideACharacterStaysUtf8) {
  // A 33-byte line: its first chunk ends inside the ë, and the file then ends without a line end.
  const std::string line = std::string(30, 'a') +
                           "\xC3\xAB"
                           "b";
  writeAll("winners.hst", "Old             -> 1 chips\n" + line);
  EXPECT_EQ(winnersText(), "Old             -> 1 chips\n" + std::string(30, 'a'));
  seat(1).name = "New";
  recordChampion(1);
  const std::string after = readAll("winners.hst");
  EXPECT_TRUE(isValidUtf8(after));
  // The piece left of the long line ends with a line end of its own, so that the new line stays
  // a line of its own when the file is read again.
  EXPECT_EQ(after, "Old             -> 1 chips\n" + std::string(30, 'a') + "\n" +
                       championLine("New", 250));
  EXPECT_EQ(parseHistory(after).back(), championLine("New", 250));
}

// ---------------------------------------------------------------------------------------------
// Whole-or-nothing writes

TEST_F(TrustTest, ARewriteKeepsPermissionsAndLinksAndLeavesNothingBehind) {
  writeAll("zolba.cfg", "Player1=Old\n");
  fs::permissions("zolba.cfg",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  seat(1).name = "New";
  ASSERT_TRUE(saveSettings());
  EXPECT_EQ(fs::status("zolba.cfg").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_NE(readAll("zolba.cfg").find("Player1=New\n"), std::string::npos);
  EXPECT_EQ(entries(folder_), (std::set<std::string>{"zolba.cfg"}));

  // A link stays a link; the file it points to is the one replaced.
  fs::create_directory("keep");
  writeAll("keep/winners.hst", "Old             -> 1 chips\n");
  fs::create_symlink("keep/winners.hst", "winners.hst");
  recordChampion(1);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("winners.hst")));
  EXPECT_EQ(readAll("keep/winners.hst"), "Old             -> 1 chips\n" + championLine("New", 250));
  EXPECT_EQ(entries(folder_ / "keep"), (std::set<std::string>{"winners.hst"}));

  // A link to nothing is left as it is.
  fs::remove("zolba.cfg");
  fs::create_symlink("nowhere/zolba.cfg", "zolba.cfg");
  EXPECT_FALSE(saveSettings());
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("zolba.cfg")));
  EXPECT_EQ(entries(folder_), (std::set<std::string>{"keep", "winners.hst", "zolba.cfg"}));
}

// The simulator's history: whole at every round, flushed to the disk once. What it leaves is
// what the game's own rewrite leaves; the flush says when it cannot be done.
TEST_F(TrustTest, AHistorySyncedLaterIsWrittenAlikeAndFlushedOnce) {
  WinnersStore later;
  later.syncEachRound = false;
  EXPECT_TRUE(syncWinners(later));  // nothing written yet
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(zolba::recordChampion(later, "Round " + std::to_string(i), 200 + i));
  }
  const std::string written = readAll("winners.hst");
  fs::remove("winners.hst");
  WinnersStore now;
  for (int i = 1; i <= 3; ++i) zolba::recordChampion(now, "Round " + std::to_string(i), 200 + i);
  EXPECT_EQ(readAll("winners.hst"), written);
  EXPECT_EQ(entries(folder_), (std::set<std::string>{"winners.hst"}));
  EXPECT_TRUE(syncWinners(later));
  EXPECT_TRUE(syncWinners(now));
  WinnersStore recordsNone = later;
  recordsNone.recordsRounds = false;
  EXPECT_TRUE(syncWinners(recordsNone));

  // Through a link the target is flushed; anything but a regular file is not.
  fs::create_directory("keep");
  fs::rename("winners.hst", "keep/winners.hst");
  fs::create_symlink("keep/winners.hst", "winners.hst");
  EXPECT_TRUE(syncWinners(later));
  EXPECT_TRUE(replaceFile("winners.hst", "x\n", Durable::Later));
  EXPECT_EQ(readAll("keep/winners.hst"), "x\n");
  EXPECT_EQ(entries(folder_ / "keep"), (std::set<std::string>{"winners.hst"}));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("winners.hst")));
  EXPECT_FALSE(later.unsynced);
  // A flush that fails says so and is tried again at the next one.
  ASSERT_TRUE(zolba::recordChampion(later, "Round 4", 204));
  for (const Thing t : kThings) {
    SCOPED_TRACE(thingName(t));
    put(t, "winners.hst");
    EXPECT_FALSE(syncFile("winners.hst"));
    EXPECT_FALSE(syncWinners(later));
    EXPECT_TRUE(later.unsynced);
  }
  fs::remove("winners.hst");
  EXPECT_TRUE(syncFile("winners.hst"));
}

TEST_F(TrustTest, AReadOnlySettingsFileGivesTheFileErrorAndKeepsTheNamesTyped) {
  writeAll("zolba.cfg", "Player1=Old\nCardBack=2\n");
  fs::permissions("zolba.cfg",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ASSERT_TRUE(loadSettings());
  configureAccept({"New", "Two", "", "", "", ""}, 4);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"box [File Error] stop Error Writing ZOLBA.CFG"}));
  EXPECT_EQ(seat(1).name, "New");
  EXPECT_EQ(seat(2).name, "Two");
  EXPECT_EQ(table.cardBack, 4);
  EXPECT_EQ(readAll("zolba.cfg"), "Player1=Old\nCardBack=2\n");
  EXPECT_EQ(entries(folder_), (std::set<std::string>{"zolba.cfg"}));

  // Writable again, the same OK writes the file and says nothing.
  fs::permissions("zolba.cfg", fs::perms::owner_write, fs::perm_options::add);
  os.clearLog();
  configureAccept({"New", "Two", "", "", "", ""}, 4);
  EXPECT_TRUE(boxes().empty());
  EXPECT_NE(readAll("zolba.cfg").find("Player1=New\n"), std::string::npos);

  // A folder in its place fails the same way.
  fs::remove("zolba.cfg");
  fs::create_directory("zolba.cfg");
  os.clearLog();
  configureAccept({"Third", "", "", "", "", ""}, 1);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"box [File Error] stop Error Writing ZOLBA.CFG"}));
  EXPECT_EQ(seat(1).name, "Third");
  EXPECT_TRUE(fs::is_empty("zolba.cfg"));
}

// Lets writes beyond a file size fail, the way a full disk fails them.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(TrustTest, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
  const std::string oldSettings = "Player1=Old\n";
  const std::string oldHistory = "Old             -> 1 chips\nOlder           -> 2 chips\n";
  writeAll("zolba.cfg", oldSettings);
  writeAll("winners.hst", oldHistory);
  HistoryWatch watch;
  game.watch(&watch);
  seat(1).name = "A much longer name";
  {
    const FileSizeLimit limit(40);
    EXPECT_FALSE(saveSettings());
    recordChampion(1);
  }
  EXPECT_EQ(readAll("zolba.cfg"), oldSettings);
  EXPECT_EQ(readAll("winners.hst"), oldHistory);
  EXPECT_EQ(watch.written, std::vector<bool>{false});
  EXPECT_EQ(entries(folder_), (std::set<std::string>{"winners.hst", "zolba.cfg"}));
  EXPECT_TRUE(os.log.empty());
  EXPECT_TRUE(replaceFile("zolba.cfg", "fine\n"));
  EXPECT_EQ(readAll("zolba.cfg"), "fine\n");
}

// The file each kind of zolba-write-loop writes.
std::string fileOfWriteLoop(const std::string& what) {
  if (what == "cfg") return "zolba.cfg";
  if (what == "stats") return "statistics.json";
  if (what == "day") return "logs";
  return "winners.hst";
}

// Runs zolba-write-loop in the current folder for `count` writes to their end; its exit status.
int runWriteLoop(const char* what, int count) {
  pid_t child = 0;
  char program[] = ZOLBA_WRITE_LOOP;
  std::string kind = what, writes = std::to_string(count);
  char* argv[] = {program, kind.data(), writes.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts zolba-write-loop in the current folder, kills it at random moments and checks what it
// left each time.
void killWritesAtRandom(const char* what, int rounds,
                        const std::function<void(const std::string&)>& check,
                        std::uint32_t seed = 20240601u) {
  std::mt19937 random(seed);
  for (int i = 0; i < rounds; ++i) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 1);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    pid_t child = 0;
    char program[] = ZOLBA_WRITE_LOOP;
    std::string kind = what;
    char* argv[] = {program, kind.data(), nullptr};
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    ASSERT_EQ(spawned, 0);
    // Once its first write is done, it is killed anywhere in the writes that follow.
    char said = 0;
    const ssize_t got = read(ready[0], &said, 1);
    close(ready[0]);
    ASSERT_EQ(got, 1);
    usleep(static_cast<useconds_t>(random() % 3000));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // It was still writing when it was killed.
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << i << ", status " << status;
    SCOPED_TRACE("round " + std::to_string(i));
    check(fileOfWriteLoop(what));
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST_F(TrustTest, KilledWritesNeverLeaveAnEmptyOrTornFile) {
  initialiseSeats();
  ASSERT_TRUE(saveSettings());
  killWritesAtRandom("cfg", 200, [](const std::string& name) {
    const std::string text = readAll(name);
    ASSERT_FALSE(text.empty());
    const SettingsData data = parseSettings(text);
    std::array<std::string, 6> names;
    for (std::size_t s = 0; s < names.size(); ++s) {
      ASSERT_TRUE(data.names[s].has_value());
      names[s] = *data.names[s];
    }
    ASSERT_TRUE(data.cardBack.has_value());
    ASSERT_EQ(text, settingsText(true, *data.cardBack, names));
  });

  // The history as the game writes it (synced each round) and as the simulator does (whole at
  // each round, synced at the end).
  for (const char* kind : {"hst", "hst-later"}) {
    SCOPED_TRACE(kind);
    std::filesystem::remove("winners.hst");
    std::size_t lines = 0;
    killWritesAtRandom(kind, 200, [&lines](const std::string& name) {
      const std::string text = readAll(name);
      if (lines > 0) {
        ASSERT_FALSE(text.empty());
      }
      const std::vector<std::string> now = parseHistory(text);
      ASSERT_EQ(historyFileText([&] {
                  HistoryStore store;
                  for (std::size_t i = 0; i < now.size(); ++i) store[i] = now[i];
                  return store;
                }()),
                text);
      for (const std::string& line : now) {
        ASSERT_EQ(line.rfind("Round ", 0), 0u) << line;
        ASSERT_NE(line.find(" -> "), std::string::npos) << line;
        ASSERT_EQ(line.substr(line.size() - 7), " chips\n") << line;
      }
      ASSERT_GE(now.size(), lines);  // a history only ever grows, up to its 20 lines
      ASSERT_LE(now.size(), 20u);
      lines = now.size();
    });
    EXPECT_EQ(lines, 20u);
  }
}

// What writers that have ended left of a file goes at the first write of it; what a running
// writer has, or what only looks like a writer's file (a link, another name), stays.
TEST_F(TrustTest, TheFirstWriteOfAFileRemovesWhatEndedWritersLeftOfIt) {
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string dead = temporaryName("zolba.cfg", ended, 0);
  const std::string deadLink = temporaryName("zolba.cfg", ended, 1);
  const std::string live = temporaryName("zolba.cfg", getppid(), 0);
  const std::string other = temporaryName("winners.hst", ended, 0);
  for (const std::string& name : {dead, live, other}) writeAll(name, "old\n");
  fs::create_symlink("zolba.cfg", deadLink);
  std::string of;
  EXPECT_EQ(temporaryWriter(dead, of), ended);
  EXPECT_EQ(of, "zolba.cfg");
  for (const char* notOne : {"zolba.cfg", ".zolba.cfg.new-", ".zolba.cfg.new-12-", ".x.new-0-1",
                             "..new-5-1", ".zolba.cfg.new-1x-2", ".zolba.cfg.new-12-3a"})
    EXPECT_EQ(temporaryWriter(notOne, of), 0) << notOne;
  ASSERT_TRUE(replaceFile("zolba.cfg", "new\n"));
  EXPECT_EQ(entries(folder_), (std::set<std::string>{"zolba.cfg", deadLink, live, other}));
  EXPECT_EQ(readAll("zolba.cfg"), "new\n");
}

// The lines of a day file, each whole, the first a deal.
void expectWholeDayFile(const fs::path& file) {
  const std::string text = readAll(file);
  ASSERT_FALSE(text.empty()) << file;
  ASSERT_EQ(text.rfind("{\"ev\":\"deal\",", 0), 0u) << file;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    ASSERT_EQ(line.rfind("{\"ev\":\"", 0), 0u) << file << ": " << line;
    ASSERT_EQ(line.back(), '}') << file << ": " << line;
  }
}

// A kill at any moment of any whole-file write (the settings, the winners, the statistics, and
// the day files' cuts) leaves nothing behind once the game has started again, and every file is
// whole all along. The day's file may end in a line the kill tore; the next hand drops it.
TEST_F(TrustTest, KilledWritesLeaveNoFileBehind) {
  const auto checkWhole = [](const std::string& name) {
    if (name == "logs") {
      for (const auto& e : fs::directory_iterator("logs")) {
        const std::string day = e.path().filename().string();
        if (day[0] == '.') continue;  // counted at the end
        const std::string text = readAll(e.path());
        ASSERT_FALSE(text.empty()) << day;
        ASSERT_EQ(text.rfind("{\"ev\":\"deal\",", 0), 0u) << day;
      }
    } else if (name == "statistics.json") {
      Statistics stats;
      ASSERT_TRUE(parseStatistics(readAll(name), stats));
      ASSERT_EQ(stats.players.size(), 6u);
      const PlayerStatistics first = stats.players.begin()->second;
      ASSERT_GT(first.hands, 0);
      for (const auto& [player, figures] : stats.players) ASSERT_EQ(figures, first) << player;
    } else if (name == "zolba.cfg") {
      const SettingsData data = parseSettings(readAll(name));
      for (const auto& n : data.names) ASSERT_TRUE(n.has_value());
    } else {
      ASSERT_FALSE(parseHistory(readAll(name)).empty());
    }
  };
  const char* kinds[] = {"cfg", "hst", "stats", "day"};
  std::uint32_t seed = 7;
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind);
    killWritesAtRandom(kind, 50, checkWhole, ++seed);
  }
  // What the kills left: temporary files of the game's writer, and nothing else.
  int left = 0;
  for (const char* folder : {".", "logs"}) {
    for (const auto& e : fs::directory_iterator(folder)) {
      std::string of;
      if (temporaryWriter(e.path().filename().string(), of) != 0) ++left;
    }
  }
  std::printf("temporary files left by 200 kills before the next start: %d\n", left);
  // The game started again writes each file once more, and nothing but the files is left.
  for (const char* kind : kinds) EXPECT_EQ(runWriteLoop(kind, 1), 0) << kind;
  EXPECT_EQ(entries("."),
            (std::set<std::string>{"logs", "statistics.json", "winners.hst", "zolba.cfg"}));
  for (const auto& day : entries("logs")) {
    EXPECT_NE(day[0], '.') << day;
    expectWholeDayFile(fs::path("logs") / day);
  }
  for (const char* kind : kinds) {
    if (std::string(kind) != "day") checkWhole(fileOfWriteLoop(kind));
  }
}

TEST_F(TrustTest, AHistoryThatCannotBeReadIsNeverShortened) {
  std::string old;
  for (int i = 1; i <= 5; ++i) old += championLine("Round " + std::to_string(i), 200 + i);
  writeAll("winners.hst", old);
  fs::permissions("winners.hst", fs::perms::owner_write);  // write-only
  const auto recordAs = [this](bool asNobody) {
    if (!asNobody) {
      seat(1).name = "Newest";
      recordChampion(1);
      return;
    }
    // Permissions do not stop root, so the round is played as nobody.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(77);
      seat(1).name = "Newest";
      recordChampion(1);
      _exit(winnersText().empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot become nobody";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  };
  const bool root = geteuid() == 0;
  if (root) fs::permissions(folder_, fs::perms::all);  // nobody may enter and write here
  recordAs(root);
  if (IsSkipped()) return;
  fs::permissions("winners.hst", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(readAll("winners.hst"), old);
  EXPECT_EQ(entries(folder_), (std::set<std::string>{"winners.hst"}));

  // Readable again, the next round adds its line to all of them.
  clearWinnersStore();
  seat(1).name = "Newest";
  recordChampion(1);
  EXPECT_EQ(readAll("winners.hst"), old + championLine("Newest", 250));
}

// ---------------------------------------------------------------------------------------------
// The simulator

class SimTrustTest : public TrustTest {
 protected:
  void SetUp() override {
    TrustTest::SetUp();
    fs::create_directory("d");
    for (const auto& e : fs::directory_iterator(ZOLBA_DATA_DIR)) {
      if (e.is_regular_file()) fs::copy_file(e.path(), folder_ / "d" / e.path().filename());
    }
  }
  struct Run {
    int status = -1;
    std::string err;
    double seconds = 0;
  };
  Run sim(const std::string& args, const std::string& out = "out.txt") {
    const std::string command = "timeout 20 '" + std::string(ZOLBA_SIM) + "' " + args + " >'" +
                                out + "' 2>'" + (folder_ / "err.txt").string() + "'";
    Run r;
    const auto start = Clock::now();
    const int raw = std::system(command.c_str());
    r.seconds = secondsSince(start);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = readAll(folder_ / "err.txt");
    return r;
  }
  static std::string lastLine(const std::string& text) {
    std::string t = text;
    if (!t.empty() && t.back() == '\n') t.pop_back();
    return t.substr(t.rfind('\n') + 1);
  }
};

TEST_F(SimTrustTest, AFileInPlaceOfADataFileIsReportedAsMissingAtOnce) {
  fs::remove("d/zolba.cfg");
  fs::create_symlink("/dev/zero", "d/zolba.cfg");
  Run r = sim("--hands 1 --uptime-ms 5000000 --dir d");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("Error Opening ZOLBA.CFG"), std::string::npos) << r.err;
  EXPECT_LT(r.seconds, 1.0);

  fs::remove("d/zolba.cfg");
  ASSERT_EQ(mkfifo("d/zolba.cfg", 0666), 0);
  r = sim("--hands 1 --uptime-ms 5000000 --dir d");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("Error Opening ZOLBA.CFG"), std::string::npos) << r.err;
  EXPECT_LT(r.seconds, 1.0);

  fs::remove("d/zolba.cfg");
  fs::copy_file(fs::path(ZOLBA_DATA_DIR) / "zolba.cfg", "d/zolba.cfg");
  fs::remove("d/bets.txt");
  ASSERT_EQ(mkfifo("d/bets.txt", 0666), 0);
  fs::remove("d/points.txt");
  fs::create_symlink("/dev/zero", "d/points.txt");
  r = sim("--hands 1 --uptime-ms 5000000 --dir d");
  // The hand is played without them, and the run ends with 1.
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("hands played: 1"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Error Opening BETS.TXT"), std::string::npos) << r.err;
  EXPECT_LT(r.seconds, 1.0);
}

TEST_F(SimTrustTest, ATraceThatCannotBeWrittenWholeExitsWithThree) {
  Run r = sim("--hands 12 --uptime-ms 5000000 --dir d --trace /dev/full");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_EQ(lastLine(r.err),
            "zolba-sim: the trace could not be written whole to /dev/full: No space left on "
            "device");
  r = sim("--hands 12 --uptime-ms 5000000 --dir d --trace -", "/dev/full");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(r.err.find("could not be written whole to standard output"), std::string::npos);

  r = sim("--hands 12 --uptime-ms 5000000 --dir d --trace t.jsonl");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(SimTrustTest, AHistoryThatCannotBeWrittenExitsWithThree) {
  fs::create_directory("d/winners.hst");
  Run r = sim("--hands 12 --uptime-ms 5000000 --dir d --trace t.jsonl");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_EQ(lastLine(r.err), "zolba-sim: winners.hst could not be written whole (2 of 2 rounds)");
  // Fewer hands than a round: nothing to write, nothing failed.
  r = sim("--hands 5 --uptime-ms 5000000 --dir d");
  EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
}  // namespace zolba
