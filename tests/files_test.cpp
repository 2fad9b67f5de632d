// SPDX-License-Identifier: GPL-3.0-or-later
// The data-file readers: settings, strategy and phrase files, the winners history.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "files/history.h"
#include "files/settings.h"
#include "files/strategy.h"
#include "files/textio.h"
#include "game/game.h"
#include "game/strategy_files.h"
#include "game/table_setup.h"
#include "platform/headless.h"
#include "players/assessment.h"
#include "players/talk.h"
#include "text/utf8.h"

namespace zolba {
namespace {

namespace fs = std::filesystem;

// Every test runs in a folder of its own, with a fresh table, phrase book, points table and
// history store, and with the headless platform recording what the player would see.
class FilesTest : public ::testing::Test {
 protected:
  // The files under test are named without a folder, so moving the process into the new folder is
  // what keeps the tests apart. mkdtemp writes over the X's in place, which is why the pattern is
  // a mutable string and is copied to folder_ afterwards. The old directory has to be noted before
  // the move.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zolba-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    home_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override {
    // Leave the folder before deleting it: a process whose current directory is gone could not ask
    // for it in the next SetUp.
    fs::current_path(home_);
    fs::remove_all(folder_);
  }

  SeatState& seat(SeatNo s) { return setUp.seat(s); }
  bool loadSettings() { return setUp.readSettings(); }
  bool saveSettings() { return setUp.writeSettings(); }
  // This member hides the free function of the same name inside the fixture, so a test that wants
  // the plain reader, without the message box, has to write zolba::loadStrategyFiles.
  void loadStrategyFiles() { loadStrategyFilesOrSay(phraseBook, pointsTable, os); }
  // The leader's name and bank are taken from the seat at the moment of the call, so a test sets
  // them first. The zolba:: is needed because this member hides the free function.
  void recordChampion(SeatNo leader) {
    zolba::recordChampion(setUp.winners(), seat(leader).name, seat(leader).bank);
  }

  // Binary mode keeps CR LF and lone carriage returns as given, and trunc replaces what an earlier
  // case wrote. The stream closes on return, so the bytes are on disk before a reader opens the
  // file.
  static void write(const char* name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // A file that cannot be opened reads as an empty string, so a comparison with expected text
  // fails rather than throws.
  static std::string read(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Splits after each '\n' and keeps it with its line: "a\nb" gives "a\n" and "b". Empty text
  // gives no lines, and a final line end adds no empty one.
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      if (end == std::string::npos) {
        out.push_back(text.substr(start));
        break;
      }
      out.push_back(text.substr(start, end - start + 1));
      start = end + 1;
    }
    return out;
  }
  std::vector<std::string> boxes() const { return os.calls("box "); }

  // The order of these members matters, since they are initialised from top to bottom: game takes
  // its services from os, setUp is built on game, and the references below bind to parts of setUp.
  platform::Headless os;
  Game game{os.services()};
  TableSetUp setUp{game};
  // A reference, not a copy: when a test assigns TableState{} to it, the state that loadSettings
  // and saveSettings work on is reset. The same holds for the phrase book and the points table.
  TableState& table = setUp.table();
  PhraseBook& phraseBook = setUp.phrases();
  PointsTable& pointsTable = setUp.points();

 private:
  fs::path folder_;
  fs::path home_;
};

// Bytes that make up every kind of trouble a reader can meet: random binary, one huge line,
// and ragged lines full of the letters and digits the line tests look for.
std::string binaryBytes(std::size_t size) {
  // The fixed seed and the engine's standardised sequence give the same bytes on every run and
  // platform, so a failure can be repeated.
  std::mt19937 random(12345);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}
std::string raggedLines(std::size_t size) {
  std::mt19937 random(777);
  // The last five characters are the bytes of ä and € taken singly. Since they are drawn one at a
  // time, the text is full of lead bytes without continuations and the reverse.
  const std::string alphabet = "BLTEPSC1234567DT /[ .+-e\r\xC3\xA4\xE2\x82\xAC";
  std::string bytes;
  while (bytes.size() < size) {
    // Lengths run from 0 to 119, so empty lines occur as well as lines longer than the 27- and
    // 39-character reads of the settings and bets files. About one line in four ends in CR LF. The
    // last line is finished whole, so the result may pass the wanted size by up to 120 bytes.
    const std::size_t length = random() % 120;
    for (std::size_t i = 0; i < length; ++i) bytes += alphabet[random() % alphabet.size()];
    bytes += random() % 4 == 0 ? "\r\n" : "\n";
  }
  return bytes;
}
const std::vector<std::string>& troubleFiles() {
  // Built once, on the first call, and shared by the tests that loop over it, as three entries are
  // 5 MiB each. The last two strings need their lengths, 6 and 10, spelled out: without the 10,
  // the constructor would stop at the leading zero byte and give an empty string.
  static const std::vector<std::string> files = {
      binaryBytes(5 << 20), std::string(5 << 20, 'P'),      raggedLines(5 << 20),
      std::string(),        std::string("\n\n\r\r\n\r", 6), std::string("\0\0\0\n\0P\0\0\0\0", 10)};
  return files;
}

// ---------------------------------------------------------------------------------------------
// Text reading

TEST(CutUtf8, StopsBeforeAnIncompleteCharacter) {
  // The limit counts bytes, not characters: two euro signs are six bytes, so a limit of 5 keeps
  // the first three.
  struct Case {
    std::string text;
    std::size_t max;
    std::string kept;
  };
  // An unfinished character is dropped at the end of the kept text even if the limit was not
  // reached, as "ab\xE2\x82" with room for 10 shows. Broken bytes that are not the start of a cut
  // character stay, so the function shortens text but does not repair it.
  const Case cases[] = {
      {"abcdef", 3, "abc"},
      {"abc", 10, "abc"},
      {"a\xC3\xA4", 2, "a"},                            // ä does not fit whole
      {"a\xC3\xA4", 3, "a\xC3\xA4"},                    // it does now
      {"\xE2\x82\xAC\xE2\x82\xAC", 5, "\xE2\x82\xAC"},  // € € cut inside the second
      {"\xF0\x9F\x82\xA1x", 3, ""},                     // a four-byte character
      {"ab\xE2\x82", 10, "ab"},                         // the text itself ends inside a character
      {"\x80\x80z", 2, "\x80\x80"},                     // stray bytes are no character and are kept
      {"\xC3z", 5, "\xC3z"},                            // a lead byte without its continuation
      {"", 4, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cutUtf8(c.text, c.max), c.kept) << "max " << c.max;
  }
}

TEST_F(FilesTest, TextReaderFoldsCrLfAndCountsTheLineEndAsOne) {
  // The chunk size counts the line end as one character. With room for 4, "defgh\r\n" comes back
  // as "defg" and then "h\n", while "abc\r\n" fits in one read.
  write("t.txt", "abc\r\ndefgh\r\nx\ry\n12345");
  TextReader reader("t.txt");
  ASSERT_TRUE(reader.isOpen());
  std::string chunk;
  ASSERT_TRUE(reader.readChunk(chunk, 4, false));
  EXPECT_EQ(chunk, "abc\n");  // CR LF is one character, so four fit
  EXPECT_FALSE(reader.atEnd());
  ASSERT_TRUE(reader.readChunk(chunk, 4, false));
  EXPECT_EQ(chunk, "defg");  // without dropRest the rest comes next
  ASSERT_TRUE(reader.readChunk(chunk, 4, false));
  EXPECT_EQ(chunk, "h\n");
  ASSERT_TRUE(reader.readChunk(chunk, 9, false));
  EXPECT_EQ(chunk, "x\ry\n");  // a carriage return alone is an ordinary character
  ASSERT_TRUE(reader.readChunk(chunk, 9, false));
  EXPECT_EQ(chunk, "12345");  // the last line without line end
  // The read had room for 9 but found 5, so it ran into the end of the file. That makes atEnd true
  // although the read itself succeeded; the next one fails.
  EXPECT_TRUE(reader.atEnd());
  EXPECT_FALSE(reader.readChunk(chunk, 9, false));
  EXPECT_TRUE(reader.atEnd());
}

TEST_F(FilesTest, TextReaderDropsTheRestOfALongLine) {
  write("t.txt", "abcdefgh\r\nij\nklmn");
  TextReader reader("t.txt");
  std::string chunk;
  // With the last argument true, "defgh" and its line end are thrown away after "abc" is returned.
  ASSERT_TRUE(reader.readChunk(chunk, 3, true));
  EXPECT_EQ(chunk, "abc");
  // "ij\n" fills the room of 3 exactly. As its line end is already inside the chunk there is no
  // rest to drop, and "klmn" must still be there for the next read.
  ASSERT_TRUE(reader.readChunk(chunk, 3, true));
  EXPECT_EQ(chunk, "ij\n");  // the next read is the next line of the file
  ASSERT_TRUE(reader.readChunk(chunk, 3, true));
  EXPECT_EQ(chunk, "klm");
  EXPECT_TRUE(reader.atEnd());  // the file ended while its rest was dropped
  EXPECT_FALSE(reader.readChunk(chunk, 3, true));
}

TEST_F(FilesTest, TextReaderFullChunkAtTheEndIsNotAtEnd) {
  // A read that fills its room stops before looking further, so it has not met the end yet.
  write("t.txt", "abcd");
  TextReader reader("t.txt");
  std::string chunk;
  ASSERT_TRUE(reader.readChunk(chunk, 4, false));
  EXPECT_FALSE(reader.atEnd());
  // It takes this failing read to meet the end, so a loop must go by the result of readChunk and
  // not by atEnd alone.
  EXPECT_FALSE(reader.readChunk(chunk, 4, false));
  EXPECT_TRUE(reader.atEnd());
  EXPECT_FALSE(TextReader("missing.txt").isOpen());
}

// ---------------------------------------------------------------------------------------------
// Settings file

TEST_F(FilesTest, SettingsLinesAreRecognisedByTheirColumns) {
  // Names left out of a case are empty strings, which is what a seat without a player line must
  // hold after the reset.
  struct Case {
    const char* label;
    std::string file;
    int cardBack;
    std::array<std::string, 6> names;
  };
  const std::string name25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  // A line is known by single columns. C in column 1 and B in column 5 make a card back line with
  // its digit in column 10; P in column 1 and a digit 1 to 6 in column 7 make a player line with
  // the name from column 9. Reads hold 27 characters: 8 before the name, 18 of name and the line
  // end. So in "Player4=ABCDEFGHIJKLMNOPQRSCardBack=9" the first read ends after S, and
  // "CardBack=9" is read as a line of its own.
  const Case cases[] = {
      {"empty file", "", 2, {}},
      {"card back 7", "CardBack=7\n", 7, {}},
      {"only the tenth character counts", "CardBack=12\n", 1, {}},
      {"a letter there gives 0", "CardBack=X\n", 0, {}},
      {"the line end there gives 0", "CardBack=\n", 0, {}},
      {"a line too short for the tenth column gives 0", "CxxxB\n", 0, {}},
      {"lower-case first letter", "cardBack=7\nplayer1=Zed\n", 2, {}},
      {"fifth character not B", "Cardback=7\n", 2, {}},
      {"later card back line wins", "CardBack=3\nCardBack=5\n", 5, {}},
      {"sound line is ignored", "Sound=FALSE\nSound=1234567\n", 2, {}},
      {"six players",
       "Player1=Ann\nPlayer2=Bob\nPlayer3=Cy\nPlayer4=Di\nPlayer5=Ed\nPlayer6=Flo\n",
       2,
       {"Ann", "Bob", "Cy", "Di", "Ed", "Flo"}},
      {"seventh character 7", "Player7=Zed\n", 2, {}},
      {"positions 2 to 6 are free", "PXXXXX1=Zed\n", 2, {"Zed"}},
      {"a later player line wins", "Player3=Ann\nPlayer3=Bo\n", 2, {"", "", "Bo"}},
      {"an empty value", "Player3=Ann\nPlayer3=\n", 2, {}},
      {"a line ending before the ninth column", "Player2=Ann\nPlayer2\n", 2, {}},
      {"18 characters fill the read exactly",
       "Player1=ABCDEFGHIJKLMNOPQR\nCardBack=4\n",
       4,
       {"ABCDEFGHIJKLMNOPQR"}},
      {"25 characters are cut to 18",
       "Player4=" + name25 + "\n",
       2,
       {"", "", "", "ABCDEFGHIJKLMNOPQR"}},
      {"the rest of a long line is a line of its own",
       "Player4=ABCDEFGHIJKLMNOPQRSCardBack=9\n",
       9,
       {"", "", "", "ABCDEFGHIJKLMNOPQR"}},
      {"last line without line end keeps its last letter", "Player2=Bob", 2, {"", "Bob"}},
      {"CR LF line ends",
       "Sound=TRUE\r\nCardBack=4\r\nPlayer1=Ann\r\nPlayer6=ABCDEFGHIJKLMNOPQR\r\n",
       4,
       {"Ann", "", "", "", "", "ABCDEFGHIJKLMNOPQR"}},
      {"a cut never splits a character",
       "Player5=\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\n",
       2,
       {"", "", "", "",
        "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4"}},
      {"a three-byte character at the edge",
       "Player5=a\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\n",
       2,
       {"", "", "", "", "a\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Without this reset a name from the case before could stand in for one that this case failed
    // to load.
    table = TableState{};
    table.cardBack = 8;  // loading starts from 2 whatever was there
    write("zolba.cfg", c.file);
    EXPECT_TRUE(loadSettings());
    EXPECT_EQ(table.cardBack, c.cardBack);
    // Seats count from 1, the expected names from 0.
    for (SeatNo s = 1; s <= kSeats; ++s) EXPECT_EQ(seat(s).name, c.names[s - 1]) << "seat " << s;
  }
  EXPECT_TRUE(boxes().empty());
  EXPECT_FALSE(os.closeRequested);
}

TEST_F(FilesTest, MissingSettingsFileReportsAndClosesTheTable) {
  // A value other than 2, so the check below can tell that the card back is set to its default
  // even when the file cannot be opened. The names, by contrast, keep what they held.
  table.cardBack = 6;
  seat(2).name = "Bob";
  EXPECT_FALSE(loadSettings());
  EXPECT_EQ(os.log, (std::vector<std::string>{"box [File Error] stop Error Opening ZOLBA.CFG",
                                              "window close"}));
  EXPECT_TRUE(os.closeRequested);
  EXPECT_EQ(table.cardBack, 2);
  EXPECT_EQ(seat(2).name, "Bob");
}

TEST_F(FilesTest, SavedSettingsReadBackExceptTheSound) {
  table.soundOn = 0;
  table.cardBack = 5;
  // Seat 2 checks that an empty name survives, seat 3 that a name is not taken for a format
  // string, seat 4 the full 18 characters. Seat 5 is written as two literals because the e would
  // otherwise be read as another hex digit of \xB6.
  const std::array<std::string, 6> names = {"Ann",
                                            "",
                                            "%s%n%d",
                                            "ABCDEFGHIJKLMNOPQR",
                                            "Z\xC3\xB6"
                                            "e",
                                            "Flo Brown"};
  for (SeatNo s = 1; s <= kSeats; ++s) seat(s).name = names[s - 1];
  ASSERT_TRUE(saveSettings());
  EXPECT_EQ(read("zolba.cfg"),
            "Sound=FALSE\nCardBack=5\nPlayer1=Ann\nPlayer2=\nPlayer3=%s%n%d\n"
            "Player4=ABCDEFGHIJKLMNOPQR\nPlayer5=Z\xC3\xB6"
            "e\nPlayer6=Flo Brown\n");

  // Each value set here differs from the saved one, so a match after loading must come from the
  // file. "stale" has to give way to the empty text after "Player2=", while soundOn stays 1
  // although the file says FALSE.
  table = TableState{};
  table.soundOn = 1;
  table.cardBack = 9;
  seat(2).name = "stale";
  ASSERT_TRUE(loadSettings());
  EXPECT_EQ(table.cardBack, 5);
  EXPECT_EQ(table.soundOn, 1);
  for (SeatNo s = 1; s <= kSeats; ++s) EXPECT_EQ(seat(s).name, names[s - 1]) << "seat " << s;

  table.soundOn = 1;
  ASSERT_TRUE(saveSettings());
  EXPECT_EQ(lines(read("zolba.cfg")).front(), "Sound=TRUE\n");
}

TEST_F(FilesTest, SettingsThatCannotBeWrittenGiveFalseQuietly) {
  // A folder of that name makes opening for writing fail whatever rights the test runs with.
  fs::create_directory("zolba.cfg");
  EXPECT_FALSE(saveSettings());
  EXPECT_TRUE(os.log.empty());
}

TEST_F(FilesTest, SettingsReaderSurvivesAnyFile) {
  for (const std::string& bytes : troubleFiles()) {
    table = TableState{};
    write("zolba.cfg", bytes);
    // The result is not checked, as the test is about limits: the card back stays a single digit,
    // and names fit their room and hold no line end.
    loadSettings();
    EXPECT_GE(table.cardBack, 0);
    EXPECT_LE(table.cardBack, 9);
    for (SeatNo s = 1; s <= kSeats; ++s) {
      EXPECT_LE(seat(s).name.size(), kNameMax);
      EXPECT_EQ(seat(s).name.find('\n'), std::string::npos);
    }
  }
  // The long run of P's reads as 27-character lines with P, not a seat digit, in position 7.
  table = TableState{};
  // 5 MiB is 194180 reads of 27 characters and a last one of 20, which is still long enough to
  // have a P in column 7.
  write("zolba.cfg", std::string(5 << 20, 'P'));
  loadSettings();
  for (SeatNo s = 1; s <= kSeats; ++s) EXPECT_EQ(seat(s).name, "");
}

// ---------------------------------------------------------------------------------------------
// Strategy and phrase files

std::string bet(char letter, const std::string& text) {
  // B stands in column 1, the list's letter in column 7 and the text from column 9. These are the
  // columns the reader goes by, so the spaces must not change.
  return std::string("Bets  ") + letter + " " + text + "\n";
}
// Entries are numbered from 0, so betBlock('L', 3, "call") loads as numbered("call", 0, 3).
std::string betBlock(char letter, int count, const std::string& word) {
  std::string out;
  for (int i = 0; i < count; ++i) out += bet(letter, word + std::to_string(i));
  return out;
}
std::vector<std::string> numbered(const std::string& word, int from, int count) {
  std::vector<std::string> out;
  for (int i = from; i < from + count; ++i) out.push_back(word + std::to_string(i));
  return out;
}
// The lists have a fixed number of entries, so unused ones at the end are trimmed for comparison
// with a short expected list. Empty entries in the middle stay visible; an empty one loaded last
// cannot be told from an unused one.
std::vector<std::string> loadedEntries(const PhraseBook& phraseBook, PhraseList list) {
  const auto& entries = phraseBook[list];
  std::vector<std::string> out(entries.begin(), entries.end());
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}
std::string fullBets() {
  // The blocks follow the order in which the reader fills its lists, each at its full size: four
  // lists of ten, then two of five.
  return betBlock('L', 10, "call") + betBlock('1', 10, "open") + betBlock('2', 10, "two") +
         betBlock('3', 10, "three") + betBlock('D', 5, "drop") + betBlock('T', 5, "bust");
}
// Key and limit must be exactly four characters long, padded with spaces where needed, or the
// columns after them shift.
std::string pointsRow(const std::string& key, const std::string& limit) {
  // columns 1-8 free, 9-12 the key, 13-20 free, 21-24 the limit
  return "row     " + key + "  ....  " + limit + "  note\n";
}

TEST_F(FilesTest, BetsBlocksFillTheirListsWithTheCurrentLineCarriedOver) {
  struct Case {
    const char* label;
    std::string file;
    std::vector<std::vector<std::string>> lists;  // call, open, two, three, drop, bust
  };
  // The cases follow one rule. If the current line has the next list's letter in column 7, it
  // becomes entry 0; otherwise reading goes on to the next line starting with B, and that becomes
  // entry 0 whatever its letter. Later entries must have the right letter, and the first that does
  // not ends the block and stays current. With twelve call lines, call10 opens the second list,
  // call11 ends it and is passed over, open0 opens the third, open1 ends that one, and so on.
  const Case cases[] = {
      {"six full blocks after a free heading",
       "Heading of the file\n\n" + fullBets(),
       {numbered("call", 0, 10), numbered("open", 0, 10), numbered("two", 0, 10),
        numbered("three", 0, 10), numbered("drop", 0, 5), numbered("bust", 0, 5)}},
      {"first B line without L leaves the call list empty",
       betBlock('1', 2, "open") + betBlock('2', 1, "two"),
       {{}, numbered("open", 0, 2), numbered("two", 0, 1), {}, {}, {}}},
      {"twelve call lines derail every later list",
       betBlock('L', 12, "call") + betBlock('1', 10, "open"),
       {numbered("call", 0, 10), {"call10"}, {"open0"}, {"open2"}, {"open4"}, {"open6"}}},
      {"a short call block",
       betBlock('L', 3, "call") + betBlock('1', 2, "open"),
       {numbered("call", 0, 3), numbered("open", 0, 2), {}, {}, {}, {}}},
      {"a B separator after a short block is skipped",
       betBlock('L', 3, "call") + bet('-', "sep") + betBlock('1', 2, "open"),
       {numbered("call", 0, 3), numbered("open", 0, 2), {}, {}, {}, {}}},
      {"a separator with the next letter after a short block starts it",
       betBlock('L', 3, "call") + "xxxxxx1 sep\n" + betBlock('1', 2, "open"),
       {numbered("call", 0, 3), {"sep", "open0", "open1"}, {}, {}, {}, {}}},
      {"a B separator after a full block becomes the next entry 0",
       betBlock('L', 10, "call") + bet('-', "sep") + betBlock('1', 2, "open"),
       {numbered("call", 0, 10), {"sep", "open0", "open1"}, {}, {}, {}, {}}},
      {"a separator without B after a full block is skipped",
       betBlock('L', 10, "call") + "------ - sep\n" + betBlock('1', 2, "open"),
       {numbered("call", 0, 10), numbered("open", 0, 2), {}, {}, {}, {}}},
      {"a sixth drop line becomes the bust list's entry 0",
       betBlock('L', 1, "call") + betBlock('1', 1, "open") + betBlock('2', 1, "two") +
           betBlock('3', 1, "three") + betBlock('D', 6, "drop") + betBlock('T', 2, "bust"),
       {{"call0"},
        {"open0"},
        {"two0"},
        {"three0"},
        numbered("drop", 0, 5),
        {"drop5", "bust0", "bust1"}}},
      {"the file ends inside a block",
       betBlock('L', 10, "call") + betBlock('1', 4, "open"),
       {numbered("call", 0, 10), numbered("open", 0, 4), {}, {}, {}, {}}},
      {"CR LF line ends",
       "Bets  L hello\r\nBets  L there\r\nBets  1 one\r\n",
       {{"hello", "there"}, {"one"}, {}, {}, {}, {}}},
      {"the last line without line end",
       "Bets  L hello\nBets  L end",
       {{"hello", "end"}, {}, {}, {}, {}, {}}},
  };
  // Same order as the lists in Case, since both are indexed with i below.
  const PhraseList order[] = {callPhrases,   openPhrases, raise2Phrases,
                              raise3Phrases, dropPhrases, bustPhrases};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    phraseBook = PhraseBook{};
    write("bets.txt", c.file);
    // The other two files must exist, even if empty: a missing one stops the loading and brings up
    // a message box.
    write("cards.txt", "");
    write("points.txt", "");
    loadStrategyFiles();
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(loadedEntries(phraseBook, order[i]), c.lists[i]) << "list " << i;
  }
  // Neither a block cut off by the end of the file nor an empty file counts as an error.
  EXPECT_TRUE(boxes().empty());
}

TEST_F(FilesTest, PhraseEntriesAreCutToTheirRoom) {
  const std::string text28 = "abcdefghijklmnopqrstuvwxyz12";  // 28 characters
  write("bets.txt", bet('L', text28) +                        // fits with its line end
                        bet('L', text28 + "3") +              // 29 characters: all of them are kept
                        bet('L', text28 + "345678") +  // a 42-character line: the read ends at 39
                        bet('L', text28 + "345678" + std::string(60, '!')) +  // dropped tail
                        "Bets  L\n" +   // ends before its text column
                        "Bets  L \n" +  // an empty text
                        bet('L',
                            "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
                            "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC") +
                        "Bets  L last\n");
  write("cards.txt", "");
  write("points.txt", "");
  loadStrategyFiles();
  // Two limits apply. A read takes 39 characters, 8 of them before the text, which leaves 31; the
  // entry then keeps 29 bytes. So the 34- and 94-character texts both end at the "3", and the tail
  // beyond the read does not turn up as an entry. The two empty entries show because "last"
  // follows them and loadedEntries trims only at the end.
  const std::vector<std::string> expected = {
      text28,
      text28 + "3",
      text28 + "3",
      text28 + "3",
      "",
      "",
      "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
      "\xE2\x82\xAC\xE2\x82\xAC",  // nine of the ten: 27 bytes, the tenth does not fit whole
      "last"};
  EXPECT_EQ(loadedEntries(phraseBook, callPhrases), expected);
}

TEST_F(FilesTest, CardsTakeAndPassBlocks) {
  struct Case {
    const char* label;
    std::string file;
    std::vector<std::string> take, pass;
  };
  // T in column 1 and E in column 4 mark a take line, P and S in the same columns a pass line; the
  // text starts in column 6.
  auto take = [](int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "TAKE take" + std::to_string(i) + "\n";
    return out;
  };
  auto pass = [](int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "PASS pass" + std::to_string(i) + "\n";
    return out;
  };
  // The reader looks for a line starting with T, fills the take list while lines pass the test,
  // then looks for one starting with P. That is why the heading "Phrases for cards" does no harm,
  // and why an eleventh take line is just passed over. The first line with the right first letter
  // decides: if its column 4 is wrong, the list stays empty even when good lines follow.
  const Case cases[] = {
      {"full blocks after a heading", "Phrases for cards\n" + take(10) + pass(10),
       numbered("take", 0, 10), numbered("pass", 0, 10)},
      {"columns 2, 3 and 5 may hold anything",
       "T!?E#hit me\nTzzE-more\nP12S*no thanks\n",
       {"hit me", "more"},
       {"no thanks"}},
      {"a line that fails ends the take block and can start the pass block", take(2) + pass(2),
       numbered("take", 0, 2), numbered("pass", 0, 2)},
      {"lines between the blocks are skipped",
       take(2) + "---\n\nxPASS no\n" + pass(1),
       numbered("take", 0, 2),
       {"pass0"}},
      {"a P line without S leaves the pass list empty",
       take(1) + "P  x nope\n" + pass(2),
       {"take0"},
       {}},
      {"a T line without E leaves the take list empty",
       "TAKx no\n" + take(2) + pass(1),
       {},
       {"pass0"}},
      {"an eleventh take line is skipped", take(11) + pass(1), numbered("take", 0, 10), {"pass0"}},
      {"a line ending before its text column", "TAKE\nTAKE \nPASS\n", {}, {}},
      {"CR LF line ends", "TAKE yes\r\nPASS no\r\n", {"yes"}, {"no"}},
      {"the file ends after the take block", take(3), numbered("take", 0, 3), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    phraseBook = PhraseBook{};
    write("bets.txt", "");
    write("cards.txt", c.file);
    write("points.txt", "");
    loadStrategyFiles();
    EXPECT_EQ(loadedEntries(phraseBook, takePhrases), c.take);
    EXPECT_EQ(loadedEntries(phraseBook, passPhrases), c.pass);
  }
}

TEST_F(FilesTest, CardsLineEndingBeforeColumnsIsEmptyEvenAfterLongerLines) {
  // "TAKE" has no text column at all, so its entry must not show what the line before held.
  write("bets.txt", "");
  write("cards.txt", "TAKE a long phrase here\nTAKE\nTAKE x\n");
  write("points.txt", "");
  loadStrategyFiles();
  EXPECT_EQ(phraseBook[takePhrases][0], "a long phrase here");
  EXPECT_EQ(phraseBook[takePhrases][1], "");
  // An entry without text does not end the block, so the line after it still lands in the next
  // slot.
  EXPECT_EQ(phraseBook[takePhrases][2], "x");
}

TEST_F(FilesTest, PointsRowsReadTheirFourColumnFieldsAsDecimals) {
  struct Case {
    std::string line;
    float key, limit;
  };
  // A field is read as far as it makes a decimal number, after leading blanks and a sign; what
  // follows is ignored, and a field that does not start with a number gives 0. So "7.5x" is 7.5,
  // "0x1A" stops after its 0, and " 1 2" is 1. Too large a value becomes infinity.
  const Case cases[] = {
      {pointsRow(" 6.5", " 5.0"), 6.5f, 5.0f},
      {pointsRow("10  ", "    "), 10.0f, 0.0f},
      {pointsRow("+7  ", "-1.5"), 7.0f, -1.5f},
      {pointsRow("  .5", "5.  "), 0.5f, 5.0f},
      {pointsRow("1e1 ", "2E+1"), 10.0f, 20.0f},
      {pointsRow("1e  ", "3e-x"), 1.0f, 3.0f},  // an exponent without digits is not one
      {pointsRow("0x1A", "inf "), 0.0f, 0.0f},
      {pointsRow("nan ", "INF "), 0.0f, 0.0f},
      {pointsRow("1,5 ", "7.5x"), 1.0f, 7.5f},  // never a comma, whatever the locale
      {pointsRow("  - ", "abc "), 0.0f, 0.0f},
      {pointsRow("+-3 ", "--1 "), 0.0f, 0.0f},
      {pointsRow("\t7.5", " 1 2"), 7.5f, 1.0f},
      {pointsRow("9e99", "-9e9"), std::numeric_limits<float>::infinity(), -9e9f},
      {"row      6.55555\n", 6.5f, 0.0f},         // only columns 9 to 12; the line ends before 21
      {"row     \n", 0.0f, 0.0f},                 // ends before column 9
      {"row      12   ....   8.5", 12.0f, 8.5f},  // the last line, without line end
      {"row      12\r\n", 12.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    pointsTable = PointsTable{};
    write("bets.txt", "");
    write("cards.txt", "");
    // The first line of the points file is a heading and is skipped, so the line under test
    // becomes row 0.
    write("points.txt", "heading\n" + c.line);
    loadStrategyFiles();
    EXPECT_EQ(pointsTable.low[0].key, c.key);
    EXPECT_EQ(pointsTable.low[0].limit, c.limit);
  }
}

TEST_F(FilesTest, PointsFileFillsLowThenHighRows) {
  // Row i has the key i + 10.5 and the limit i % 10, so a value tells which line it came from.
  // Starting at 10 keeps the key four characters wide.
  auto file = [](int rows) {
    std::string out = "key  -> limit\n";
    for (int i = 0; i < rows; ++i) {
      out += pointsRow(std::to_string(i + 10) + ".5", " " + std::to_string(i % 10) + ".0");
    }
    return out;
  };
  write("bets.txt", "");
  write("cards.txt", "");
  // Rows 0 to 12 go to the low table and 13 to 25 to the high one. Row 13, with key 23.5 and limit
  // 3.0, must therefore be high[0].
  write("points.txt", file(26));
  loadStrategyFiles();
  for (int i = 0; i < kPointsRows; ++i) {
    EXPECT_EQ(pointsTable.low[i].key, static_cast<float>(i + 10) + 0.5f);
    EXPECT_EQ(pointsTable.low[i].limit, static_cast<float>(i % 10));
    EXPECT_EQ(pointsTable.high[i].key, static_cast<float>(i + 23) + 0.5f);
    EXPECT_EQ(pointsTable.high[i].limit, static_cast<float>((i + 13) % 10));
  }

  // Cleared first, because the shorter file leaves the last rows untouched and the values of the
  // full file would still be there. Of its 19 rows, 13 fill the low table and 6 the high one, up
  // to key 28.5 in high[5].
  pointsTable = PointsTable{};
  write("points.txt", file(19));  // 20 lines with the heading
  loadStrategyFiles();
  for (int i = 0; i < kPointsRows; ++i)
    EXPECT_EQ(pointsTable.low[i].key, static_cast<float>(i + 10) + 0.5f);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pointsTable.high[i].key, static_cast<float>(i + 23) + 0.5f);
  for (int i = 6; i < kPointsRows; ++i) {
    EXPECT_EQ(pointsTable.high[i].key, 0.0f);
    EXPECT_EQ(pointsTable.high[i].limit, 0.0f);
  }
}

TEST_F(FilesTest, LongLinesAreCutNeverSplit) {
  // Were the rest of a long line read as a line of its own, it would take the place of a row.
  const std::string tailLikeARow = "row     99.0  ....  99.0\n";
  std::string heading(78, 'h');
  heading += "\n";  // 78 characters and the line end fit the heading's read
  // The heading's read holds 79 characters, so it ends exactly where the tail begins. If the rest
  // were not dropped, the tail would be read as the first row.
  std::string longHeading = std::string(79, 'H') + tailLikeARow;
  std::string longRow = pointsRow(" 1.5", " 2.5");
  longRow.pop_back();
  // With its line end taken off, the row is 30 characters long; 38 spaces then put the tail at
  // column 69, far behind the limit field.
  longRow += std::string(38, ' ') + tailLikeARow;
  const std::string rows = longRow + pointsRow(" 3.5", " 4.0") + pointsRow(" 5.5", " 6.0");
  for (const std::string& first : {heading, longHeading}) {
    SCOPED_TRACE(first.size());
    pointsTable = PointsTable{};
    write("bets.txt", "");
    write("cards.txt", "");
    write("points.txt", first + rows);
    loadStrategyFiles();
    EXPECT_EQ(pointsTable.low[0].key, 1.5f);
    EXPECT_EQ(pointsTable.low[0].limit, 2.5f);
    // A split row would put 99.0 here and push the others down by one. The zero in low[3] shows
    // that no extra row came in at the end.
    EXPECT_EQ(pointsTable.low[1].key, 3.5f);
    EXPECT_EQ(pointsTable.low[2].key, 5.5f);
    EXPECT_EQ(pointsTable.low[3].key, 0.0f);
  }
  // The same in "bets.txt": a split line's rest would fail the call test and end the block.
  phraseBook = PhraseBook{};
  // The middle line has 48 characters before its line end, more than the read of 39. Its entry is
  // cut to 29, and "c" must follow directly as the third.
  write("bets.txt", "Bets  L a\nBets  L " + std::string(40, 'x') + "\r\nBets  L c\r\n");
  loadStrategyFiles();
  EXPECT_EQ(loadedEntries(phraseBook, callPhrases),
            (std::vector<std::string>{"a", std::string(29, 'x'), "c"}));
}

TEST_F(FilesTest, AMissingStrategyFileStopsTheLoading) {
  // The files are read in the order bets, cards, points. What was loaded before the missing one
  // stays, and nothing after it is read, so the three flags turn true from left to right.
  struct Case {
    const char* missing;
    MissingStrategyFile answer;  // the reader's
    const char* message;         // the game's
    bool betsLoaded, cardsLoaded, pointsLoaded;
  };
  const Case cases[] = {
      {"bets.txt", MissingStrategyFile::BetsFile, "Error Opening BETS.TXT", false, false, false},
      {"cards.txt", MissingStrategyFile::CardsFile, "Error Opening CARDS.TXT", true, false, false},
      {"points.txt", MissingStrategyFile::PointsFile, "Error Opening POINTS.TXT", true, true,
       false},
      {nullptr, MissingStrategyFile::None, nullptr, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing ? c.missing : "none");
    phraseBook = PhraseBook{};
    pointsTable = PointsTable{};
    os.clearLog();
    // All three are written afresh in each round, since the round before removed one of them.
    write("bets.txt", fullBets());
    write("cards.txt", "TAKE yes\nPASS no\n");
    write("points.txt", "heading\n" + pointsRow(" 6.5", " 5.0"));
    if (c.missing) fs::remove(c.missing);
    // The reader only answers which file it missed; the game says it.
    PhraseBook quiet;
    PointsTable quietPoints;
    // Fresh objects are used here so that this quiet run cannot fill the phrase book and table
    // checked below.
    EXPECT_EQ(zolba::loadStrategyFiles(quiet, quietPoints), c.answer);
    EXPECT_TRUE(os.log.empty());
    loadStrategyFiles();
    if (c.message) {
      // The whole log is compared: one box and no "window close", unlike a missing settings file,
      // which also closes the table.
      EXPECT_EQ(os.log,
                (std::vector<std::string>{std::string("box [File Error] stop ") + c.message}));
    } else {
      EXPECT_TRUE(os.log.empty());
    }
    EXPECT_EQ(loadedEntries(phraseBook, bustPhrases),
              c.betsLoaded ? numbered("bust", 0, 5) : std::vector<std::string>{});
    EXPECT_EQ(loadedEntries(phraseBook, callPhrases),
              c.betsLoaded ? numbered("call", 0, 10) : std::vector<std::string>{});
    EXPECT_EQ(phraseBook[takePhrases][0], c.cardsLoaded ? "yes" : "");
    EXPECT_EQ(phraseBook[passPhrases][0], c.cardsLoaded ? "no" : "");
    EXPECT_EQ(pointsTable.low[0].key, c.pointsLoaded ? 6.5f : 0.0f);
  }
}

TEST_F(FilesTest, StrategyReaderSurvivesAnyFile) {
  for (const std::string& bytes : troubleFiles()) {
    phraseBook = PhraseBook{};
    pointsTable = PointsTable{};
    write("bets.txt", bytes);
    write("cards.txt", bytes);
    write("points.txt", bytes);
    loadStrategyFiles();
    // Whatever the bytes, an entry must fit its room and hold no line end. Which entries get
    // filled is left open.
    for (const auto& list : phraseBook.lists) {
      for (const std::string& entry : list) {
        EXPECT_LE(entry.size(), kPhraseMax);
        EXPECT_EQ(entry.find('\n'), std::string::npos);
      }
    }
  }
  EXPECT_TRUE(boxes().empty());
}

// ---------------------------------------------------------------------------------------------
// Winners history

TEST(ChampionLine, NameInFifteenColumnsThenTheBank) {
  struct Case {
    std::string name;
    Chips bank;
    std::string line;
  };
  // The name is cut and padded to 15 bytes, then comes a space before the arrow. Eight ä take 16
  // bytes, so seven are kept; they fill 14, and one byte of padding plus that space gives the two
  // spaces expected. Names with percent signs must come out as they are.
  const Case cases[] = {
      {"Anna", 312, "Anna            -> 312 chips\n"},
      {"ABCDEFGHIJKLMNOPQR", 250, "ABCDEFGHIJKLMNO -> 250 chips\n"},
      {"Bo", -5, "Bo              -> -5 chips\n"},
      {"", 0, "                -> 0 chips\n"},
      {"%s%n", 7, "%s%n            -> 7 chips\n"},
      {"\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", 1500,
       "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4  -> 1500 chips\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(championLine(c.name, c.bank), c.line);
  }
}

// Number and bank rise together, round 7 having 207 chips, so each line can be told from its
// neighbours.
std::string historyLine(int i) { return championLine("Round " + std::to_string(i), 200 + i); }
std::string historyFile(int from, int count) {
  std::string out;
  for (int i = from; i < from + count; ++i) out += historyLine(i);
  return out;
}

// With no file yet, the line is written to a new one and the player sees no message.
TEST_F(FilesTest, FirstRoundCreatesTheHistory) {
  seat(3).name = "Anna";
  seat(3).bank = 312;
  recordChampion(3);
  EXPECT_EQ(read("winners.hst"), "Anna            -> 312 chips\n");
  EXPECT_TRUE(os.log.empty());
}

TEST_F(FilesTest, HistoryKeepsTheLastTwentyRounds) {
  struct Case {
    const char* label;
    std::string before;
    std::string after;
  };
  const std::string newest = championLine("Newest", -5);
  // The history holds 20 lines. Rounds 1 to 20 plus the newest make 21, so round 1 goes and
  // historyFile(2, 19), rounds 2 to 20, remains in front of it. A line counts only with its line
  // end, which is why the unfinished round 4 is gone after the rewrite.
  const Case cases[] = {
      {"19 lines grow to 20", historyFile(1, 19), historyFile(1, 19) + newest},
      {"20 lines drop the oldest", historyFile(1, 20), historyFile(2, 19) + newest},
      {"a last line without line end is lost", historyFile(1, 3) + "Round 4  -> 9 chips",
       historyFile(1, 3) + newest},
      {"CR LF lines are rewritten with LF", "Old one -> 1 chips\r\nOld two -> 2 chips\r\n",
       "Old one -> 1 chips\nOld two -> 2 chips\n" + newest},
      {"an empty file", "", newest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The store keeps its lines between calls, so without a new one the rounds of the case before
    // could show up in this file.
    setUp.winners() = WinnersStore{};
    write("winners.hst", c.before);
    seat(5).name = "Newest";
    seat(5).bank = -5;
    recordChampion(5);
    EXPECT_EQ(read("winners.hst"), c.after);
  }
}

TEST_F(FilesTest, HistoryRoundsOfOneRunFollowEachOther) {
  const std::string names[] = {"First", "Second", "Third"};
  for (const std::string& name : names) {
    seat(1).name = name;
    // The bank is not set here; 250 is what a fresh seat holds, and the expected lines rely on it.
    recordChampion(1);
  }
  EXPECT_EQ(read("winners.hst"),
            championLine("First", 250) + championLine("Second", 250) + championLine("Third", 250));
  // The store lives for the whole run: with the file gone the newest line takes slot 0 and the
  // lines of the earlier rounds still held in the store are written after it.
  fs::remove("winners.hst");
  seat(1).name = "Fourth";
  // Before this call the store holds First, Second and Third in slots 0 to 2. Fourth overwrites
  // First, and the other two are written after it although they are older.
  recordChampion(1);
  EXPECT_EQ(read("winners.hst"),
            championLine("Fourth", 250) + championLine("Second", 250) + championLine("Third", 250));
}

TEST_F(FilesTest, HistoryThatCannotBeWrittenIsQuiet) {
  fs::create_directory("winners.hst");
  seat(2).name = "Bob";
  recordChampion(2);
  EXPECT_TRUE(os.log.empty());
  EXPECT_TRUE(fs::is_directory("winners.hst"));
  EXPECT_EQ(winnersText(), "");  // a folder reads as an error at once
}

TEST_F(FilesTest, WinnersTextShowsTheCompleteLines) {
  EXPECT_EQ(winnersText(), "");  // no file: an empty dialog
  // The unfinished last line is left out of the text, just as recordChampion drops it.
  write("winners.hst", historyFile(1, 3) + "Round 4 without line end");
  EXPECT_EQ(winnersText(), historyFile(1, 3));
  write("winners.hst", "Old one -> 1 chips\r\n");
  EXPECT_EQ(winnersText(), "Old one -> 1 chips\n");
}

TEST_F(FilesTest, WinnersTextStopsBeforeSevenHundredFiftyFiveBytes) {
  // 31-byte lines: 24 of them make 744 bytes, a 25th would pass 755.
  std::string file;
  std::string expected;
  for (int i = 0; i < 40; ++i) {
    // The letter changes from line to line, so a skipped or repeated line would show. The expected
    // 24 lines are more than the 20 the history keeps: this text is limited by its bytes, not by a
    // number of lines.
    const std::string line = std::string(30, static_cast<char>('A' + i % 26)) + "\n";
    file += line;
    if (i < 24) expected += line;
  }
  write("winners.hst", file);
  EXPECT_EQ(winnersText(), expected);
}

TEST_F(FilesTest, HistoryReadersSurviveAnyFile) {
  for (const std::string& bytes : troubleFiles()) {
    setUp.winners() = WinnersStore{};
    write("winners.hst", bytes);
    // The text is read before recordChampion, which replaces the trouble bytes with a history of
    // its own.
    EXPECT_LE(winnersText().size(), kHistoryTextMax);
    seat(1).name = "Last";
    recordChampion(1);
    const std::string after = read("winners.hst");
    // 20 slots of at most 31 bytes, the newest line among them.
    EXPECT_LE(after.size(), 20u * 31u);
    // The newest line must be there in full, whatever the old file did to the other slots.
    EXPECT_NE(after.find(championLine("Last", 250)), std::string::npos);
  }
}

TEST_F(FilesTest, APointsFileOfAnotherNameFillsTheTableInstead) {
  write("bets.txt", fullBets());
  write("cards.txt", "TAKE yes\nPASS no\n");
  write("points.txt", "heading\n" + pointsRow(" 6.5", " 5.0"));
  // Differs from points.txt in both key and limit, so the checks show which of the two files was
  // read.
  write("strong.txt", "tuned\n" + pointsRow(" 6.0", " 6.5"));
  struct Case {
    const char* file;
    Points key, limit;
    bool reported;
  };
  const Case cases[] = {
      {"strong.txt", 6.0f, 6.5f, false},
      {"points.txt", 6.5f, 5.0f, false},
      {"missing.txt", 0.0f, 0.0f, true},  // the game's own message: the points file is missing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    phraseBook = PhraseBook{};
    pointsTable = PointsTable{};
    os.clearLog();
    // The fourth argument replaces the name of the points file only; bets and cards are still read
    // under their usual names.
    loadStrategyFilesOrSay(phraseBook, pointsTable, os, c.file);
    EXPECT_EQ(pointsTable.low[0].key, c.key);
    EXPECT_EQ(pointsTable.low[0].limit, c.limit);
    // Holds for the missing file as well, because the cards are read before the points file is
    // opened.
    EXPECT_EQ(phraseBook[takePhrases][0], "yes");
    // The message names POINTS.TXT whatever file was asked for.
    EXPECT_EQ(os.log, c.reported ? std::vector<std::string>{"box [File Error] stop Error Opening "
                                                            "POINTS.TXT"}
                                 : std::vector<std::string>{});
    PointsTable alone;
    // Called on its own, the reader answers true or false, and a table passed with a missing file
    // keeps its zeros.
    EXPECT_EQ(readPointsFile(c.file, alone), !c.reported);
    EXPECT_EQ(alone.low[0].limit, c.limit);
  }
}

}  // namespace
}  // namespace zolba
