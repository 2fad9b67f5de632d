// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of a table played from two computers, their secrecy, and what seat 4 is shown.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <set>

#include "files/strategy.h"
#include "game/game.h"
#include "game/hint_text.h"
#include "game/table_setup.h"
#include "net/host_check.h"
#include "net/link.h"
#include "net/seal.h"
#include "net/seat_view.h"
#include "net/wire.h"
#include "platform/headless.h"
#include "watchers/event_fan_out.h"

namespace zolba::net {
namespace {

TEST(Wire, EveryKindReadsBackAsWritten) {
  std::vector<Message> all;
  Message m;
  m.kind = Kind::Hello;
  m.salt.assign(16, 1);
  m.nonce.assign(32, 2);
  all.push_back(m);
  m = {};
  m.kind = Kind::Join;
  m.nonce.assign(32, 4);
  m.stream.assign(24, 3);
  all.push_back(m);
  m = {};
  m.kind = Kind::Stream;
  m.stream.assign(24, 5);
  all.push_back(m);
  m = {};
  m.kind = Kind::Bet;
  m.seat = 4;
  m.name = "Player Top";
  m.number = 3;
  m.preset = "3";
  m.refusal = platform::Text(platform::TextId::BelowYourBet, "2", "3");
  m.sight = {4, 3, 0, 2, 14, 0, 17, 0};
  all.push_back(m);
  m = {};
  m.kind = Kind::Card;
  m.seat = 4;
  m.name = "Ünïcode";
  m.sight = {4, 0, 1};
  all.push_back(m);
  m = {};
  m.kind = Kind::Words;
  m.words = {
      Word{"dealCard", {17, 3, 2, 0, 0}, {}},
      Word{"showStatus",
           {2, 6, 14},
           {platform::Text(platform::TextId::IsBetting, "Lucky Lou"),
            platform::Text::asIs("Lucky Lou")}},
      Word{"takeCard", {17, 3, 2}, {}},
      Word{"messageBox",
           {1},
           {platform::Text(platform::TextId::Winners, "Lou", "Zora", "7", "8"),
            platform::Text(platform::TextId::WinnersCaption)}},
  };
  all.push_back(m);
  m = {};
  m.kind = Kind::Box;
  m.data = {0, 1, 2, 250, 251, 252, 253};
  all.push_back(m);
  for (const Message& w : all) {
    const std::string line = writeMessage(w);
    const auto r = readMessage(line);
    ASSERT_TRUE(r) << line;
    EXPECT_EQ(writeMessage(*r), line);
    EXPECT_EQ(r->words, w.words);
    EXPECT_EQ(r->refusal, w.refusal);
    EXPECT_EQ(line.find('\n'), std::string::npos);
  }
}

// Every text the game says crosses the wire as its id with its arguments, and reads back so.
TEST(Wire, EveryTextReadsBackAsWritten) {
  int known = 0;
  for (int i = 0; i <= 255; ++i) {
    const auto id = static_cast<platform::TextId>(i);
    if (platform::englishPattern(id).empty()) continue;
    ++known;
    SCOPED_TRACE(i);
    ASSERT_FALSE(platform::textIdName(id).empty());
    EXPECT_EQ(textIdNamed(platform::textIdName(id)), id);
    platform::Text t(id);
    for (int a = 0; a < textArguments(id); ++a)
      t.args[static_cast<std::size_t>(a)] = "«" + std::to_string(a) + "»";
    Message m;
    m.kind = Kind::Words;
    m.words = {Word{"showInstruction", {1}, {t}}};
    const auto back = readMessage(writeMessage(m));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->words, m.words);
    EXPECT_EQ(platform::english(back->words[0].texts[0]), platform::english(t));
  }
  EXPECT_GT(known, 25);
}

TEST(Wire, RefusesWhatBreaksTheProtocol) {
  const std::string longText(kMaxText + 1, 'x');
  const std::vector<std::string> bad = {
      "",
      "not json",
      "[1,2]",
      R"({"t":"ping"})",                      // no version
      R"({"v":2,"t":"ping"})",                // an older version
      R"({"v":"3","t":"ping"})",              // the version as text
      R"({"v":3,"t":"pong"})",                // no such kind
      R"({"v":3,"t":"ping","extra":1})",      // a field the kind does not have
      R"({"v":3,"t":"knock","seat":7})",      // no such seat
      R"({"v":3,"t":"knock","seat":4.5})",    // not whole
      R"({"v":3,"t":"knock"})",               // missing
      R"({"v":3,"t":"cardReply","take":1})",  // not a flag
      R"({"v":3,"t":"betReply","fold":false,"text":")" + longText + "\"}",
      R"({"v":3,"t":"bet","seat":4,"name":"a","level":-1,"preset":"","refusal":["asIs",""],"sight":[]})",
      R"({"v":3,"t":"bet","seat":4,"name":"a","level":1,"preset":"","refusal":["notABet"],"sight":[]})",
      R"({"v":3,"t":"bet","seat":4,"name":"a","level":1,"preset":"","refusal":["sayHello",""],"sight":[]})",
      R"({"v":3,"t":"bet","seat":4,"name":"a","level":1,"preset":"","refusal":"0 is not a bet","sight":[]})",
      R"({"v":3,"t":"card","seat":4,"name":"a","sight":[1.5]})",
      R"({"v":3,"t":"card","seat":4,"name":"a"})",                              // no sight
      R"({"v":3,"t":"words","w":[["dealCard",1,2,3,4]]})",                      // too few numbers
      R"({"v":3,"t":"words","w":[["dealCard",1,2,3,4,"5"]]})",                  // not a number
      R"({"v":3,"t":"words","w":[["takeCard",99999999999,1,1]]})",              // out of bounds
      R"({"v":3,"t":"words","w":[["takeCard",[1],1,1]]})",                      // nested
      R"({"v":3,"t":"words","w":[["setPointsCaption"]]})",                      // text missing
      R"({"v":3,"t":"words","w":[["setPointsCaption","visiblePoints","x"]]})",  // one too many
      R"({"v":3,"t":"words","w":[["showInstruction",1,"isBetting"]]})",     // its argument missing
      R"({"v":3,"t":"words","w":[["showInstruction",1,"sayHello","x"]]})",  // no such text
      R"({"v":3,"t":"words","w":[["showPot"]]})",                           // no chips
      R"({"v":3,"t":"words","w":[["showBet",4,1,0]]})",                     // one number too many
      R"({"v":3,"t":"words","w":[["format.disk"]]})",                       // no such word
      R"({"v":3,"t":"words","w":["clearCards"]})",  // a word not in brackets
      R"({"v":3,"t":"words"})",
      R"({"v":3,"t":"hello","salt":"00","nonce":"00"})",  // short bytes
      R"({"v":3,"t":"join","nonce":"00","stream":"00"})",
      R"({"v":3,"t":"stream"})",
      R"({"v":3,"t":"box","data":"!!!!"})",  // not base64
      R"({"v":3,"t":"box","data":""})",
      R"({"v":3,"t":"end","text":{"a":{"b":{"c":1}}}})",  // too deep
      std::string(kMaxLine + 1, ' '),
  };
  for (const std::string& line : bad) EXPECT_FALSE(readMessage(line)) << line;
}

TEST(JoinCode, FreshCodesAreTypableAndRead) {
  ASSERT_TRUE(startSecrecy());
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string code = newJoinCode();
    ASSERT_EQ(code.size(), 11u);
    EXPECT_EQ(code[5], '-');
    EXPECT_EQ(normalJoinCode(code), code);
    seen.insert(code);
  }
  EXPECT_EQ(seen.size(), 200u);
  EXPECT_EQ(normalJoinCode(" 7kq2m x9d4b "), "7KQ2M-X9D4B");
  EXPECT_EQ(normalJoinCode("oilxx-xxxxx"), "011XX-XXXXX");  // O and I, L read as digits
  // What is not a code says why, naming the character that is not one of its symbols.
  const struct {
    const char* typed;
    const char* why;
  } bad[] = {
      {"", "it has 0 of them"},
      {"7KQ2M-X9D4", "it has 9 of them"},
      {"7KQ2M-X9D4BB", "it has 11 of them"},
      {"7KQ2M-X9D4U", "'U' is not one of them"},
      {"7KQ2M_X9D4B", "'_' is not one of them"},
      {"7KQ2M-X9D4\x01", "it holds a character that is not one of them"},
  };
  for (const auto& b : bad) {
    EXPECT_FALSE(normalJoinCode(b.typed)) << b.typed;
    EXPECT_EQ(joinCodeProblem(b.typed), b.why) << b.typed;
  }
  EXPECT_EQ(joinCodeProblem(" 7kq2m x9d4b "), "");
}

TEST(Addresses, WrittenAsTheJoinDialogReadsThem) {
  const struct {
    const char* host;
    std::uint16_t port;
    const char* text;
  } cases[] = {
      {"192.168.1.7", 7311, "192.168.1.7:7311"},
      {"table.local", 65535, "table.local:65535"},
      {"::1", 0, "[::1]:0"},
      {"2001:db8::42", 7311, "[2001:db8::42]:7311"},
      {"fe80::1%eth0", 80, "[fe80::1%eth0]:80"},  // with its interface
      {"::ffff:10.0.0.1", 1, "[::ffff:10.0.0.1]:1"},
  };
  for (const auto& c : cases) {
    const Address where{c.host, c.port};
    EXPECT_EQ(addressText(where), c.text);
    const auto back = parseAddress(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(back->host, where.host);
    EXPECT_EQ(back->port, where.port);
  }
}

TEST(Addresses, ReadAsTypedWithOrWithoutAPort) {
  const struct {
    std::string typed;
    std::string host;  // empty: not an address
    std::uint16_t port;
  } cases[] = {
      {"192.168.1.7", "192.168.1.7", 47119},
      {"192.168.1.7:80", "192.168.1.7", 80},
      {"table.local", "table.local", 47119},
      {"::1", "::1", 47119},  // a bare IPv6 address is never read as host ":" and port 1
      {"[::1]", "::1", 47119},
      {"[2001:db8::42]:7311", "2001:db8::42", 7311},
      {"2001:db8::42", "2001:db8::42", 47119},
      {"fe80::1%eth0", "fe80::1%eth0", 47119},
      {"[::1]:70000", "", 0},
      {"host:port", "", 0},
      {"[::1", "", 0},
      {"", "", 0},
  };
  for (const auto& c : cases) {
    const auto a = parseAddress(c.typed, 47119);
    if (c.host.empty()) {
      EXPECT_FALSE(a) << c.typed;
      continue;
    }
    ASSERT_TRUE(a) << c.typed;
    EXPECT_EQ(a->host, c.host) << c.typed;
    EXPECT_EQ(a->port, c.port) << c.typed;
  }
  // With its port required, an IPv6 address with one is written in brackets.
  EXPECT_FALSE(parseAddress("2001:db8::42:7311"));
  EXPECT_FALSE(parseAddress("::1"));
}

TEST(Addresses, OwnAddressesAreThisComputersToListenOn) {
  for (const std::string& a : ownAddresses()) {
    sockaddr_storage at{};
    socklen_t len = 0;
    auto* four = reinterpret_cast<sockaddr_in*>(&at);
    auto* six = reinterpret_cast<sockaddr_in6*>(&at);
    if (inet_pton(AF_INET, a.c_str(), &four->sin_addr) == 1) {
      const std::uint32_t host = ntohl(four->sin_addr.s_addr);
      EXPECT_NE(host >> 24, 127u) << a;
      EXPECT_NE(host >> 16, 0xa9feu) << a;
      four->sin_family = AF_INET;
      len = sizeof *four;
    } else {
      ASSERT_EQ(inet_pton(AF_INET6, a.c_str(), &six->sin6_addr), 1) << a;
      EXPECT_FALSE(IN6_IS_ADDR_LOOPBACK(&six->sin6_addr)) << a;
      EXPECT_FALSE(IN6_IS_ADDR_LINKLOCAL(&six->sin6_addr)) << a;
      six->sin6_family = AF_INET6;
      len = sizeof *six;
    }
    // Only an address of this computer can be bound.
    const int fd = ::socket(at.ss_family, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&at), len), 0) << a;
    ::close(fd);
  }
}

TEST(Seal, OnlyTheSameCodeOpensAndOnlyInOrder) {
  ASSERT_TRUE(startSecrecy());
  const Salt salt = randomBytes<crypto_pwhash_SALTBYTES>();
  const Nonce nonce = randomBytes<32>(), theirs = randomBytes<32>();
  const auto right = tableKey("7KQ2M-X9D4B", salt);
  const auto wrong = tableKey("7KQ2M-X9D4C", salt);
  ASSERT_TRUE(right && wrong);
  const ConnectionKeys keys = connectionKeys(*right, salt, nonce, theirs);
  EXPECT_NE(keys.toHost, keys.toJoiner);
  // Another connection of the same table has other keys, whichever end drew a new nonce.
  EXPECT_NE(connectionKeys(*right, salt, randomBytes<32>(), theirs).toHost, keys.toHost);
  EXPECT_NE(connectionKeys(*right, salt, nonce, randomBytes<32>()).toJoiner, keys.toJoiner);
  EXPECT_EQ(connectionKeys(*right, salt, nonce, theirs).toJoiner, keys.toJoiner);

  Sealer sealer(keys.toHost);
  const auto one = sealer.seal("one");
  const auto two = sealer.seal("two");
  const auto three = sealer.seal("three", true);
  EXPECT_EQ(std::string(one.begin(), one.end()).find("one"), std::string::npos);

  Opener fine(keys.toHost, sealer.header());
  EXPECT_EQ(fine.open(one), "one");
  EXPECT_EQ(fine.open(two), "two");
  EXPECT_EQ(fine.open(three), "three");
  EXPECT_TRUE(fine.ended());
  EXPECT_FALSE(fine.open(three));

  Opener wrongCode(connectionKeys(*wrong, salt, nonce, theirs).toHost, sealer.header());
  EXPECT_FALSE(wrongCode.open(one));
  Opener outOfOrder(keys.toHost, sealer.header());
  EXPECT_FALSE(outOfOrder.open(two));
  EXPECT_FALSE(outOfOrder.open(one));  // nothing after a failure
  Opener changed(keys.toHost, sealer.header());
  auto flipped = one;
  flipped[flipped.size() / 2] ^= 1;
  EXPECT_FALSE(changed.open(flipped));
  Opener otherWay(keys.toJoiner, sealer.header());
  EXPECT_FALSE(otherWay.open(one));
}

TEST(Seal, LengthsSayOnlyHowManyBlocks) {
  ASSERT_TRUE(startSecrecy());
  const Key key = randomBytes<crypto_secretstream_xchacha20poly1305_KEYBYTES>();
  Sealer sealer(key);
  Opener opener(key, sealer.header());
  std::set<std::size_t> lengths;
  // A card, a name: whatever the text, within a block the sealed length is the same.
  for (const std::string& text :
       std::vector<std::string>{"", "7", "52", "Lucky Lou", "Player Top", std::string(511, 'x')}) {
    const auto sealed = sealer.seal(text);
    lengths.insert(sealed.size());
    EXPECT_EQ(opener.open(sealed), text);
  }
  EXPECT_EQ(lengths,
            std::set<std::size_t>{kSealBlock + crypto_secretstream_xchacha20poly1305_ABYTES});
  const auto two = sealer.seal(std::string(kSealBlock, 'y'));
  EXPECT_EQ(two.size(), 2 * kSealBlock + crypto_secretstream_xchacha20poly1305_ABYTES);
  EXPECT_EQ(opener.open(two), std::string(kSealBlock, 'y'));
}

// Hands played without a window in a folder of their own, seat 4's view kept as the joiner
// gets it, and where in it each showdown began.
struct ViewFixture : ::testing::Test, GameEvents {
  platform::Headless os;
  std::vector<Word> sent;  // every word, in order
  std::vector<Message> messages;
  std::vector<std::size_t> showdowns;
  SeatView view{os.services(), [this](const Message& m) {
                  messages.push_back(m);
                  sent.insert(sent.end(), m.words.begin(), m.words.end());
                }};
  Game game{view.services()};
  EventFanOut watchers;
  std::filesystem::path home, folder;

  // The words of the showdown come after what was said before it.
  void showdownPaid(const ShowdownResult&) override {
    view.flush();
    showdowns.push_back(sent.size());
  }
  void SetUp() override {
    os.recording = false;
    os.screen = platform::ScreenMetrics{1024, 728, 16};
    os.now = 5000000;
    view.look(&game);
    watchers.add(this);
    watchers.add(&view);
    game.watch(&watchers);
    home = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "zolba-net-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    for (const auto& entry : std::filesystem::directory_iterator(ZOLBA_DATA_DIR)) {
      if (entry.is_regular_file())
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }
    std::filesystem::current_path(folder);
  }
  void TearDown() override {
    std::filesystem::current_path(home);
    std::filesystem::remove_all(folder);
  }
  // Each step's words go when it has ended, as a host sends them.
  void deal() {
    game.begin(game.menuCommand(platform::Command::Deal));
    view.flush();
  }
  void press() {
    game.begin(game.press(platform::TableSpot::pile()));
    view.flush();
  }
  void playHand() {
    deal();
    while (!game.table().gameOver) press();
  }
};

TEST_F(ViewFixture, SeatFourSeesItsOwnHoleCardAndTheOthersOnlyAtTheShowdown) {
  ASSERT_TRUE(game.startUp());
  TableSetUp(game).table().humansFaceUp =
      true;  // seat 1's hole card lies face up on the host's screen
  for (int hand = 0; hand < 6; ++hand) {
    const std::size_t from = sent.size();
    deal();
    std::array<CardId, kSeats + 1> hole{};
    for (SeatNo s = 1; s <= kSeats; ++s) hole[seatIndex(s)] = zolba::holeCard(game.table(), s);
    while (!game.table().gameOver) press();
    ASSERT_EQ(showdowns.size(), static_cast<std::size_t>(hand + 1));
    const std::size_t showdown = showdowns.back();
    bool own = false;
    std::set<CardId> revealed;
    for (std::size_t i = from; i < sent.size(); ++i) {
      const Word& m = sent[i];
      if ((m.op != "dealCard" && m.op != "turnCard") || m.numbers.size() != 5) continue;
      const auto face = static_cast<CardId>(m.numbers[3]);
      const bool up = m.numbers[4] != 0;
      if (face == 0) continue;
      own = own || face == hole[4];
      // A face sent for a card shown face down is seat 4's own hole card, nothing else.
      if (!up) {
        EXPECT_EQ(face, hole[4]);
      }
      for (SeatNo s = 1; s <= kSeats; ++s) {
        if (s == 4 || face != hole[seatIndex(s)]) continue;
        EXPECT_GE(i, showdown) << "seat " << s << "'s hole card before the showdown";
        revealed.insert(face);
      }
    }
    EXPECT_TRUE(own);
    EXPECT_EQ(revealed.size(), 5u) << "the others' hole cards at the showdown";
  }
}

// A person's seat played at the far screen, answering at once.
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

// At a hosted table as the simulator hosts it, a peek is a seat's: the host's press on the far
// seat's hole card shows nothing there and sends nothing; the far screen alone is sent that
// card's face (to peek at), and the host's peek at its own seat's card sends no face. The same
// with the far seat at 1 and the host's person at 4.
TEST_F(ViewFixture, APeekIsTheSeatsOwn) {
  for (const auto& [farSeat, hostSeat] : {std::pair{4, 1}, std::pair{1, 4}}) {
    SCOPED_TRACE(farSeat);
    platform::Headless host;
    host.recording = false;
    host.screen = platform::ScreenMetrics{1024, 728, 16};
    host.now = 5000000;
    std::vector<Word> toFar;
    SeatView far(
        host.services(),
        [&toFar](const Message& m) { toFar.insert(toFar.end(), m.words.begin(), m.words.end()); },
        farSeat);
    Game g(far.services());
    far.look(&g);
    FarPerson person;
    g.setInput(farSeat, &person);
    ASSERT_TRUE(g.startUp());
    g.begin(g.menuCommand(platform::Command::Deal));
    far.flush();
    const CardId farHole = zolba::holeCard(g.table(), farSeat),
                 hostHole = zolba::holeCard(g.table(), hostSeat);
    // The far seat's hole card went with its face, face down; the host's seat's without.
    auto facesSent = [&toFar](CardId card, bool up) {
      int n = 0;
      for (const Word& m : toFar)
        if ((m.op == "dealCard" || m.op == "turnCard") && m.numbers[3] == card &&
            (m.numbers[4] != 0) == up)
          ++n;
      return n;
    };
    EXPECT_GT(facesSent(farHole, false), 0);
    EXPECT_EQ(facesSent(hostHole, false) + facesSent(hostHole, true), 0);

    toFar.clear();
    const auto start = host.now;
    g.begin(g.press(platform::TableSpot::holeCard(farSeat)));
    far.flush();
    EXPECT_TRUE(toFar.empty()) << "the host's press on the far seat's card";
    EXPECT_EQ(host.now, start);
    EXPECT_FALSE(host.card(farHole).faceUp);

    g.begin(g.press(platform::TableSpot::holeCard(hostSeat)));
    far.flush();
    EXPECT_EQ(host.now - start, 1000u) << "the host's own seat's card shows for a second";
    EXPECT_EQ(facesSent(hostHole, false) + facesSent(hostHole, true), 0);
    EXPECT_FALSE(TableSetUp(g).mayPeek(farSeat, platform::Screen::Here));
    EXPECT_TRUE(TableSetUp(g).mayPeek(farSeat, platform::Screen::Far));
    EXPECT_FALSE(TableSetUp(g).mayPeek(hostSeat, platform::Screen::Far));
    g.setInput(farSeat, nullptr);
  }
}

// The host's table laid out again in the middle of a hand: the far screen is told nothing, its
// own table is laid out at its own size; the cards dealt next go by their seat and place, and
// lie at the host at their places of the new size.
TEST_F(ViewFixture, ATableLaidOutAgainMidHandTellsTheFarScreenNothing) {
  ASSERT_TRUE(game.startUp());
  deal();
  for (int i = 0; i < 2 && !game.table().gameOver; ++i) press();
  ASSERT_FALSE(game.table().gameOver);
  sent.clear();
  os.screen = platform::ScreenMetrics{1280, 800, 16};
  os.relayout({1024, 728}, {1280, 800});
  view.flush();
  EXPECT_TRUE(sent.empty());
  const auto rowsInPlace = [this] {
    for (SeatNo s = 1; s <= kSeats; ++s) {
      const auto& hand = game.seat(s).hand;
      for (std::size_t k = 0; k < hand.size(); ++k) {
        if (hand[k] == 0 || !os.card(hand[k]).placed) continue;
        const platform::Place p = platform::cardPlace(s, static_cast<int>(k), {1280, 800});
        EXPECT_EQ(os.card(hand[k]).x, p.x) << "seat " << s << " place " << k;
        EXPECT_EQ(os.card(hand[k]).y, p.y) << "seat " << s << " place " << k;
      }
    }
  };
  rowsInPlace();
  while (!game.table().gameOver) press();
  rowsInPlace();
  int dealt = 0;
  for (const Word& m : sent) {
    if (m.op != "dealCard") continue;
    ++dealt;
    // A card dealt goes to its seat's row, where its place says.
    const auto s = static_cast<SeatNo>(m.numbers[1]);
    const auto k = static_cast<std::size_t>(m.numbers[2]);
    ASSERT_LT(k, game.seat(s).hand.size());
    EXPECT_NE(game.seat(s).hand[k], 0);
  }
  EXPECT_GT(dealt, 0);
}

// A table hosted in the middle of a hand: the far seat is told the felt as the host's table
// holds it (its cards at their seats and places, in their order, the names and the
// instructions), as if it had heard the words that made it.
TEST(SeatViewWords, AFeltShownBeforeTheViewIsSentWhole) {
  const auto home = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "zolba-net-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  for (const auto& entry : std::filesystem::directory_iterator(ZOLBA_DATA_DIR))
    if (entry.is_regular_file())
      std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
  std::filesystem::current_path(folder);
  {
    platform::Headless os;
    os.recording = false;
    os.screen = platform::ScreenMetrics{1024, 728, 16};
    os.now = 5000000;
    Game game(os.services());
    ASSERT_TRUE(game.startUp());
    game.begin(game.menuCommand(platform::Command::Deal));
    for (int i = 0; i < 3 && !game.table().gameOver; ++i)
      game.begin(game.press(platform::TableSpot::pile()));
    std::vector<Word> sent;
    SeatView view(os.services(), [&sent](const Message& m) {
      sent.insert(sent.end(), m.words.begin(), m.words.end());
    });
    view.look(&game);
    // The names as a window's table holds them (the headless twin writes none).
    for (SeatNo s = 1; s <= kSeats; ++s)
      os.addText(platform::TableRect{10 * s, 10, 40, 16}, game.seat(s).name, s, s == 2);
    view.feltShown(os, {{true, platform::Text(platform::TextId::PileHowTo)}});
    view.sendWhole();
    std::vector<std::pair<std::int64_t, std::int64_t>> told, lying;
    int names = 0, instructions = 0;
    for (const Word& w : sent) {
      if (w.op == "dealCard") told.emplace_back(w.numbers[1], w.numbers[2]);
      if (w.op == "showSeatName") {
        ++names;
        EXPECT_EQ(w.texts[0].args[0], game.seat(static_cast<SeatNo>(w.numbers[0])).name);
        EXPECT_EQ(w.numbers[1], w.numbers[0] == 2 ? 1 : 0) << "the dealer's button";
      }
      instructions += w.op == "showInstruction";
    }
    for (const platform::TableItem& item : os.items())
      if (item.kind == platform::TableItem::Card)
        lying.emplace_back(os.card(item.card).seat, os.card(item.card).place);
    EXPECT_FALSE(lying.empty());
    EXPECT_EQ(told, lying);
    EXPECT_EQ(names, kSeats);
    EXPECT_EQ(instructions, 1);
    HostCheck check;
    for (const Word& w : sent) EXPECT_TRUE(check.fits(w)) << w.op;
  }
  std::filesystem::current_path(home);
  std::filesystem::remove_all(folder);
}

TEST_F(ViewFixture, HandlesAreDrawnAnewEachDeal) {
  ASSERT_TRUE(game.startUp());
  std::vector<std::vector<std::int64_t>> handleOf;
  for (int hand = 0; hand < 2; ++hand) {
    sent.clear();
    deal();
    std::vector<std::int64_t> placed;
    for (const Word& m : sent)
      if (m.op == "dealCard") placed.push_back(m.numbers[0]);
    handleOf.push_back(placed);
    while (!game.table().gameOver) press();
  }
  ASSERT_FALSE(handleOf[0].empty());
  EXPECT_NE(handleOf[0], handleOf[1]);
}

// One who joins in the middle of a hand is sent the table as it stands: every card where it
// lies, in its order, by the handle of this deal, with the faces seat 4 may see and no other;
// the panels and the status line as the host shows them.
TEST_F(ViewFixture, OneWhoJoinsMidHandIsSentTheWholeTable) {
  ASSERT_TRUE(game.startUp());
  deal();
  auto cardsOnTable = [this] {
    int n = 0;
    for (const platform::TableItem& item : os.items()) n += item.kind == platform::TableItem::Card;
    return n;
  };
  while (!game.table().gameOver && cardsOnTable() < 15) press();
  ASSERT_FALSE(game.table().gameOver);
  // The handle each face was sent with during the deal.
  std::map<std::int64_t, std::int64_t> handleOfFace;
  for (const Word& m : sent)
    if ((m.op == "dealCard" || m.op == "turnCard") && m.numbers[3] != 0)
      handleOfFace[m.numbers[3]] = m.numbers[0];

  sent.clear();
  messages.clear();
  view.sendWhole();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0].op, "clearCards");
  EXPECT_EQ(sent[1].op, "wipeFelt");
  for (const Message& m : messages) {
    const std::string line = writeMessage(m);
    EXPECT_LE(line.size(), kMaxSealed);
    const auto back = readMessage(line);
    ASSERT_TRUE(back) << line;
    EXPECT_EQ(back->words, m.words);
  }

  // Every card the host's table shows, in its order from the bottom up, at its seat and place.
  std::vector<platform::TableItem> cards;
  for (const platform::TableItem& item : os.items())
    if (item.kind == platform::TableItem::Card) cards.push_back(item);
  std::vector<const Word*> placed;
  std::map<std::string, std::vector<std::int64_t>> panels;
  const Word* status = nullptr;
  int names = 0;
  for (const Word& m : sent) {
    if (m.op == "dealCard") placed.push_back(&m);
    if (m.op == "showBank" || m.op == "showBet") panels[m.op].push_back(m.numbers[1]);
    if (m.op == "showPot") panels[m.op].push_back(m.numbers[0]);
    if (m.op == "showStatus") status = &m;
    names += m.op == "showSeatName";
  }
  EXPECT_EQ(names, kSeats);
  ASSERT_EQ(placed.size(), cards.size());
  bool own = false;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const Word& m = *placed[i];
    const CardId card = cards[i].card;
    EXPECT_EQ(m.numbers[1], os.card(card).seat);
    EXPECT_EQ(m.numbers[2], os.card(card).place);
    const auto face = static_cast<CardId>(m.numbers[3]);
    SeatNo holeOf = 0;
    for (SeatNo s = 1; s <= kSeats; ++s)
      if (zolba::holeCard(game.table(), s) == card) holeOf = s;
    if (holeOf == 4) {
      own = true;
      EXPECT_EQ(face, card);
      EXPECT_EQ(m.numbers[4], 0) << "seat 4's own hole card lies face down, to peek at";
    } else if (holeOf != 0) {
      EXPECT_EQ(face, 0) << "seat " << holeOf << "'s hole card";
    } else {
      EXPECT_EQ(face, cards[i].faceUp ? card : 0);
    }
    if (face != 0) {
      EXPECT_EQ(m.numbers[0], handleOfFace[face]) << "card " << face;
    }
  }
  EXPECT_TRUE(own);
  std::vector<std::int64_t> banks, bets;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    banks.push_back(game.seat(s).bank);
    bets.push_back(game.seat(s).bet);
  }
  EXPECT_EQ(panels["showBank"], banks);
  EXPECT_EQ(panels["showBet"], bets);
  EXPECT_EQ(panels["showPot"], (std::vector<std::int64_t>{game.table().pot}));
  ASSERT_NE(status, nullptr);
}

// What a table really sends seat 4, whole games and a whole table at once, every message fits
// what the joining side takes: the check refuses nothing a table shows.
TEST_F(ViewFixture, EverythingATableSendsFitsTheJoinersCheck) {
  ASSERT_TRUE(game.startUp());
  for (int hand = 0; hand < 8; ++hand) playHand();
  view.sendWhole();
  HostCheck check;
  std::set<std::string> ops;
  for (const Message& m : messages) {
    EXPECT_TRUE(check.fits(m)) << writeMessage(m);
    for (const Word& w : m.words) ops.insert(w.op);
  }
  EXPECT_GE(ops.size(), 15u);
}

// The words of a step go together, each value once, as it stands at the end of the step: the
// joining side, told only those, has every panel and the status line as the host has them.
TEST_F(ViewFixture, AStepGoesInOneMessageWithEachValueAsItEnds) {
  ASSERT_TRUE(game.startUp());
  view.flush();
  long steps = 0;
  std::array<Chips, kSeats + 1> bets{}, banks{};
  Chips pot = -1, statusPot = -1;
  std::size_t from = 0, sentInSteps = 0;
  for (int hand = 0; hand < 4; ++hand) {
    for (bool first = true; first || !game.table().gameOver; first = false) {
      const std::size_t before = messages.size();
      first ? deal() : press();
      ++steps;
      // (The fixture sends what came before the showdown when it comes.)
      const std::size_t extra = first ? 0 : 1;
      EXPECT_LE(messages.size() - before, 1 + extra) << "one message for a step";
      sentInSteps += messages.size() - before;
      for (std::size_t i = from; i < messages.size(); ++i) {
        std::map<std::pair<std::string, std::int64_t>, int> said;
        EXPECT_LE(writeMessage(messages[i]).size(), kMaxSealed);
        for (const Word& w : messages[i].words) {
          if (w.op == "showBet") bets[seatIndex(static_cast<SeatNo>(w.numbers[0]))] = w.numbers[1];
          if (w.op == "showBank")
            banks[seatIndex(static_cast<SeatNo>(w.numbers[0]))] = w.numbers[1];
          if (w.op == "showPot") pot = w.numbers[0];
          if (w.op == "showStatus") statusPot = w.numbers[2];
          if (w.op.rfind("show", 0) == 0 && w.op != "showWords" && w.op != "showSeatName" &&
              w.op != "showInstruction" && w.op != "showPile" && w.op != "showBackOnPile") {
            const std::int64_t which = w.numbers.empty() ? 0 : w.numbers[0];
            const std::pair<std::string, std::int64_t> key{w.op, which};
            EXPECT_EQ(++said[key], 1) << w.op << " " << which << " said twice";
          }
        }
      }
      for (SeatNo s = 1; s <= kSeats; ++s) {
        EXPECT_EQ(bets[seatIndex(s)], game.seat(s).bet) << "seat " << s;
        EXPECT_EQ(banks[seatIndex(s)], game.seat(s).bank) << "seat " << s;
      }
      EXPECT_EQ(pot, game.table().pot);
      EXPECT_EQ(statusPot, game.table().pot);
      from = messages.size();
    }
  }
  EXPECT_GT(sentInSteps, static_cast<std::size_t>(steps) / 2);
}

// A step that shows more than one message holds goes in several, each within the bound, the
// words in their order.
TEST(SeatViewWords, ALongStepIsSplitWithinTheBound) {
  platform::Headless os;
  os.recording = false;
  std::vector<Message> messages;
  SeatView view(os.services(), [&messages](const Message& m) { messages.push_back(m); });
  const std::string line(300, 'x');
  for (int i = 0; i < 200; ++i) view.showSeatName(1 + i % kSeats, line + std::to_string(i), false);
  view.flush();
  ASSERT_GT(messages.size(), 5u);
  int next = 0;
  HostCheck check;
  for (const Message& m : messages) {
    EXPECT_LE(writeMessage(m).size(), kMaxSealed);
    EXPECT_TRUE(readMessage(writeMessage(m)));
    for (const Word& w : m.words) EXPECT_EQ(w.texts[0].args[0], line + std::to_string(next++));
  }
  EXPECT_EQ(next, 200);
  // Nothing more to say: nothing more is sent.
  view.flush();
  EXPECT_EQ(next, 200);
}

// What seat 4 is asked with: its sight reads back on the joining side as that seat sees it (its
// pile counted from what it has not seen), and the Hint worked out there from it is the host's
// for a person alone at a screen.
TEST_F(ViewFixture, TheFarSeatsSightReadsBackAndGivesTheHostsHint) {
  struct Asked final : SeatInput {
    std::vector<std::pair<TableSight, bool>> turns;
    bool isPerson() const override { return true; }
    platform::Screen playedAt() const override { return platform::Screen::Far; }
    platform::Later<BetAnswer> bet(platform::FrameArena&, const BetQuestion& q) override {
      turns.emplace_back(*q.sight, true);
      BetAnswer a;
      a.kind = BetAnswer::Kind::Entry;
      a.entry = std::to_string(std::max<Chips>(1, q.currentBet));
      return a;
    }
    platform::Later<CardAnswer> card(platform::FrameArena&, const CardQuestion& q) override {
      turns.emplace_back(*q.sight, false);
      CardAnswer a;
      a.take = q.sight->me().totalPoints < 5.0f;
      return a;
    }
  } far;
  ASSERT_TRUE(game.startUp());
  game.setInput(4, &far);
  for (int hand = 0; hand < 3; ++hand) playHand();
  game.setInput(4, nullptr);
  ASSERT_GT(far.turns.size(), 6u);
  auto tables = std::make_shared<HintTables>();
  ASSERT_TRUE(readPointsFile("points.txt", tables->own));
  tables->others = tables->own;
  int hints = 0;
  for (const auto& [sight, bet] : far.turns) {
    const std::vector<std::int64_t> numbers = sightNumbers(sight);
    ASSERT_TRUE(sightFits(numbers, 4)) << ::testing::PrintToString(numbers);
    const TableSight back = sightOf(numbers);
    EXPECT_EQ(sightNumbers(back), numbers);
    EXPECT_EQ(back.pileRanks, withUnseenAsPile(sight).pileRanks);
    EXPECT_EQ(back.me().totalPoints, sight.me().totalPoints);
    if (hints < 3 && !sight.me().out) {
      ++hints;
      HintBudget budget;  // deals alone: the same every time
      budget.maxDeals = budget.minDeals = 64;
      budget.minFresh = 64;
      const std::atomic<bool> never{false};
      EXPECT_EQ(sightHint(tables, back, bet, false, budget)(never),
                sightHint(tables, sight, bet, false, budget)(never));
    }
  }
  EXPECT_EQ(hints, 3);
}

// A refused entry of the far seat is said to it at once, with why.
TEST_F(ViewFixture, TheFarSeatsRefusedEntryIsSaidAtOnce) {
  struct Typist final : SeatInput {
    int asked = 0;
    bool isPerson() const override { return true; }
    platform::Screen playedAt() const override { return platform::Screen::Far; }
    platform::Later<BetAnswer> bet(platform::FrameArena&, const BetQuestion&) override {
      BetAnswer a;
      a.kind = ++asked == 1 ? BetAnswer::Kind::Entry : BetAnswer::Kind::Fold;
      a.entry = "0";
      return a;
    }
    platform::Later<CardAnswer> card(platform::FrameArena&, const CardQuestion&) override {
      return CardAnswer{};
    }
  } far;
  ASSERT_TRUE(game.startUp());
  game.setInput(4, &far);
  deal();
  sent.clear();
  while (far.asked == 0 && !game.table().gameOver) press();
  game.setInput(4, nullptr);
  ASSERT_GE(far.asked, 1);
  const auto refused =
      std::find_if(sent.begin(), sent.end(), [](const Word& w) { return w.op == "refused"; });
  ASSERT_NE(refused, sent.end());
  // Seat 4, not a bet, 0 typed, its bet of nothing yet.
  EXPECT_EQ(refused->numbers, (std::vector<std::int64_t>{4, 1, 0, 0}));
  EXPECT_EQ(refused->texts[0], platform::Text::asIs(game.seat(4).name));
  HostCheck check;
  EXPECT_TRUE(check.fits(*refused));
}

// A question's sight says what seat 4 sees and no more: each number that no table has, one at
// a time, breaks the link.
TEST_F(ViewFixture, ASightThatNoTableHasIsRefused) {
  struct Asked final : SeatInput {
    std::vector<std::int64_t> numbers;
    bool isPerson() const override { return true; }
    platform::Screen playedAt() const override { return platform::Screen::Far; }
    platform::Later<BetAnswer> bet(platform::FrameArena&, const BetQuestion& q) override {
      if (q.sight->acts.count > 0) numbers = sightNumbers(*q.sight);
      BetAnswer a;
      a.kind = BetAnswer::Kind::Entry;
      a.entry = std::to_string(std::max<Chips>(1, q.currentBet));
      return a;
    }
    platform::Later<CardAnswer> card(platform::FrameArena&, const CardQuestion& q) override {
      if (q.sight->acts.count > 0) numbers = sightNumbers(*q.sight);
      return CardAnswer{};
    }
  } far;
  ASSERT_TRUE(game.startUp());
  game.setInput(4, &far);
  // Far enough into a hand that the seats show cards and have acted.
  for (int hand = 0; hand < 2; ++hand) playHand();
  deal();
  for (int i = 0; i < 3 && !game.table().gameOver; ++i) press();
  game.setInput(4, nullptr);
  const std::vector<std::int64_t> good = far.numbers;
  ASSERT_TRUE(sightFits(good, 4));
  ASSERT_FALSE(sightFits(good, 1)) << "asked of another seat";
  // Where the parts lie: the head, each seat's six, then the cards each seat shows.
  const std::size_t seat2 = 8 + 6, shown = 8 + 6 * kSeats;
  std::size_t firstShown = 0;  // a card some seat shows
  for (std::size_t at = shown, s = 0; s < kSeats; ++s) {
    if (good[at] > 0 && firstShown == 0) firstShown = at + 1;
    at += 1 + static_cast<std::size_t>(good[at]);
  }
  ASSERT_NE(firstShown, 0u);
  const struct {
    const char* what;
    std::size_t at;
    std::int64_t value;
  } cases[] = {
      {"another seat asked", 0, 2},
      {"a bet to match below 0", 1, -1},
      {"no such dealer", 3, 7},
      {"a hole card that is no card", 6, 53},
      {"the hole card shown as well", 6, good[firstShown]},
      {"another seat's hidden total", seat2 + 1, 13},
      {"a target that is none", seat2 + 2, 8},
      {"a card shown twice", firstShown, good[6]},
      {"more shown than a hand holds", shown, 15},
  };
  for (const auto& c : cases) {
    std::vector<std::int64_t> bad = good;
    bad[c.at] = c.value;
    EXPECT_FALSE(sightFits(bad, 4)) << c.what;
  }
  std::vector<std::int64_t> longer = good;
  longer.push_back(1);
  EXPECT_FALSE(sightFits(longer, 4)) << "a number past its acts";
  std::vector<std::int64_t> shorter = good;
  shorter.pop_back();
  EXPECT_FALSE(sightFits(shorter, 4)) << "an act cut short";
  // An act of seat 0 (the acts come last, each seat + 8 * what + ...).
  std::vector<std::int64_t> noSeat = good;
  noSeat.back() = noSeat.back() - noSeat.back() % 8;
  EXPECT_FALSE(sightFits(noSeat, 4)) << "an act of no seat";
}

// And what no table has breaks the link: each number out of its range, one at a time.
TEST(HostCheck, RefusesWhatNoTableHas) {
  const auto view = [](const char* op, std::vector<std::int64_t> n, std::string text = {}) {
    Word w;
    w.op = op;
    w.numbers = std::move(n);
    const WordOp* shape = findWordOp(op);
    if (shape != nullptr)
      w.texts.assign(static_cast<std::size_t>(shape->texts), platform::Text::asIs(text));
    return w;
  };
  const struct {
    Word m;
    bool fits;
  } cases[] = {
      {view("showWords", {2}, "Hello"), true},
      {view("showWords", {0}, "Hello"), true},   // an announcement over the pile
      {view("showWords", {7}, "Hello"), false},  // no seat 7
      {view("dealCard", {1, 4, 0, 52, 1}), true},
      {view("dealCard", {1, 4, 14, 0, 0}), true},
      {view("dealCard", {53, 4, 0, 1, 0}), false},  // no 53rd card
      {view("dealCard", {0, 4, 0, 1, 0}), false},
      {view("dealCard", {1, 0, 0, 1, 0}), false},   // no seat 0
      {view("dealCard", {1, 4, 15, 1, 0}), false},  // past the longest row
      {view("dealCard", {1, 4, -1, 1, 0}), false},
      {view("dealCard", {1, 4, 0, 53, 0}), false},
      {view("dealCard", {1, 4, 0, 1, 2}), false},  // face up is 0 or 1
      {view("turnCard", {1, 7, 0, 1, 0}), false},
      {view("takeCard", {60, 1, 1}), false},
      {view("turnUpOnPile", {5, 53}), false},
      {view("selectBack", {10}), false},
      {view("showPile", {-1}), false},
      {view("showPoints", {0}, "7"), false},
      {view("showSeatName", {4, 1}, "Player Top"), true},
      {view("showSeatName", {4, 5}, "Player Top"), false},
      {view("showSeatName", {9, 0}, "Player Top"), false},
      {view("showInstruction", {2}, "x"), false},
      {view("showDeciding", {-1}), false},
      {view("messageBox", {3}, "text"), false},
      {view("showStatus", {1, 6, -5}, "text"), false},
      {view("playWave", {0}, "tada.wav"), true},
      {view("playWave", {0}, "../../home/x.wav"), false},
      {view("playWave", {0}, "/usr/share/sounds/x.wav"), false},
      {view("playWave", {0}, ".wav"), false},
      {Word{"playWave", {0}, {platform::Text(platform::TextId::ErrorOpening, "tada.wav")}}, false},
      {view("refused", {4, 1, 0, 0}, "Player Top"), true},
      {view("refused", {4, 2, 1, 3}, "Player Top"), true},
      {view("refused", {0, 1, 0, 0}, "Player Top"), false},
      {view("refused", {4, 3, 0, 0}, "Player Top"), false},
      {view("refused", {4, 2, 1, -3}, "Player Top"), false},
      {view("cards.place", {1, 10, 10}), false},  // too few numbers
      {Word{"table.text", {1, 1}, {}}, false},    // its text missing
  };
  for (const auto& c : cases) {
    HostCheck check;
    Message one;
    one.kind = Kind::Words;
    one.words = {c.m};
    EXPECT_EQ(check.fits(one), c.fits) << writeMessage(one);
  }
  // Only seat 4 is asked, with what seat 4 sees; what only a joiner sends never comes from the
  // host.
  Message bet;
  bet.kind = Kind::Bet;
  bet.seat = 4;
  TableSight sight;
  sight.self = 4;
  bet.sight = sightNumbers(sight);
  HostCheck check;
  EXPECT_TRUE(check.fits(bet));
  bet.seat = 2;
  EXPECT_FALSE(check.fits(bet));
  Message reply;
  reply.kind = Kind::BetReply;
  EXPECT_FALSE(check.fits(reply));
  // Texts pile up on a table only until it is wiped.
  HostCheck texts;
  for (int i = 0; i < kMostTableItems; ++i)
    ASSERT_TRUE(texts.fits(view("showInstruction", {1}, "x")));
  EXPECT_FALSE(texts.fits(view("showInstruction", {1}, "x")));
  // Also when they come in one message.
  Message many;
  many.kind = Kind::Words;
  many.words.assign(static_cast<std::size_t>(kMostTableItems) + 1,
                    view("showInstruction", {1}, "x"));
  EXPECT_FALSE(HostCheck().fits(many));
  HostCheck wiped;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < kMostTableItems; ++i)
      ASSERT_TRUE(wiped.fits(view("showSeatName", {1, 0}, "x")));
    EXPECT_TRUE(wiped.fits(view("wipeFelt", {})));
  }
}

}  // namespace
}  // namespace zolba::net
