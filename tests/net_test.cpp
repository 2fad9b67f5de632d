// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of a table played from two computers, their secrecy, and what seat 4 is shown.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "game/game.h"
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
  m.refusal = "0 is not a bet";
  all.push_back(m);
  m = {};
  m.kind = Kind::Card;
  m.seat = 4;
  m.name = "Ünïcode";
  m.points = 6.5;
  m.target = 27;
  all.push_back(m);
  m = {};
  m.kind = Kind::View;
  m.op = "cards.place";
  m.numbers = {17, 100, -20, 0, 0};
  all.push_back(m);
  m = {};
  m.kind = Kind::View;
  m.op = "status";
  m.numbers = {2, 6, 14};
  m.text = "Deal a new game (F2)";
  m.name = "Lucky Lou";
  all.push_back(m);
  m = {};
  m.kind = Kind::View;
  m.op = "relay.card";
  m.numbers = {17, 824, -541};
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
    EXPECT_EQ(line.find('\n'), std::string::npos);
  }
}

TEST(Wire, RefusesWhatBreaksTheProtocol) {
  const std::string longText(kMaxText + 1, 'x');
  const std::vector<std::string> bad = {
      "",
      "not json",
      "[1,2]",
      R"({"t":"ping"})",                      // no version
      R"({"v":1,"t":"ping"})",                // an older version
      R"({"v":"1","t":"ping"})",              // the version as text
      R"({"v":2,"t":"pong"})",                // no such kind
      R"({"v":2,"t":"ping","extra":1})",      // a field the kind does not have
      R"({"v":2,"t":"knock","seat":7})",      // no such seat
      R"({"v":2,"t":"knock","seat":4.5})",    // not whole
      R"({"v":2,"t":"knock"})",               // missing
      R"({"v":2,"t":"cardReply","take":1})",  // not a flag
      R"({"v":2,"t":"betReply","fold":false,"text":")" + longText + "\"}",
      R"({"v":2,"t":"bet","seat":4,"name":"a","level":-1,"preset":"","refusal":""})",
      R"({"v":2,"t":"card","seat":4,"name":"a","points":1e300,"target":7})",
      R"({"v":2,"t":"view","op":"cards.place","n":[1,2,3,4]})",      // too few numbers
      R"({"v":2,"t":"view","op":"cards.place","n":[1,2,3,4,"5"]})",  // not a number
      R"({"v":2,"t":"view","op":"cards.erase","n":[99999999999]})",  // out of bounds
      R"({"v":2,"t":"view","op":"cards.erase","n":[[1]]})",          // nested
      R"({"v":2,"t":"view","op":"panels.caption"})",                 // text missing
      R"({"v":2,"t":"view","op":"relay.seat","n":[4,1]})",           // a shift without y
      R"({"v":2,"t":"view","op":"table.relay","n":[936,891,0]})",    // one number too many
      R"({"v":2,"t":"view","op":"format.disk","n":[]})",             // no such view
      R"({"v":2,"t":"hello","salt":"00","nonce":"00"})",             // short bytes
      R"({"v":2,"t":"join","nonce":"00","stream":"00"})",
      R"({"v":2,"t":"stream"})",
      R"({"v":2,"t":"box","data":"!!!!"})",  // not base64
      R"({"v":2,"t":"box","data":""})",
      R"({"v":2,"t":"end","text":{"a":{"b":1}}})",  // too deep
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
  std::vector<Message> sent;
  std::vector<std::size_t> showdowns;
  SeatView view{os.services(), [this](const Message& m) { sent.push_back(m); },
                [this] { return os.shape(); }};
  Game game{view.services()};
  EventFanOut watchers;
  std::filesystem::path home, folder;

  void showdownPaid(const ShowdownResult&) override { showdowns.push_back(sent.size()); }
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
  void playHand() {
    game.begin(game.menuCommand(platform::Command::Deal));
    while (!game.table().gameOver) game.begin(game.press(platform::TableSpot::pile()));
  }
};

TEST_F(ViewFixture, SeatFourSeesItsOwnHoleCardAndTheOthersOnlyAtTheShowdown) {
  ASSERT_TRUE(game.startUp());
  TableSetUp(game).table().humansFaceUp =
      true;  // seat 1's hole card lies face up on the host's screen
  for (int hand = 0; hand < 6; ++hand) {
    const std::size_t from = sent.size();
    game.begin(game.menuCommand(platform::Command::Deal));
    std::array<CardId, kSeats + 1> hole{};
    for (SeatNo s = 1; s <= kSeats; ++s) hole[seatIndex(s)] = zolba::holeCard(game.table(), s);
    while (!game.table().gameOver) game.begin(game.press(platform::TableSpot::pile()));
    ASSERT_EQ(showdowns.size(), static_cast<std::size_t>(hand + 1));
    const std::size_t showdown = showdowns.back();
    bool own = false;
    std::set<CardId> revealed;
    for (std::size_t i = from; i < sent.size(); ++i) {
      const Message& m = sent[i];
      if (m.op.rfind("cards.", 0) != 0 || m.numbers.size() != 5) continue;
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
    std::vector<Message> toFar;
    SeatView far(
        host.services(), [&toFar](const Message& m) { toFar.push_back(m); },
        [&host] { return host.shape(); }, farSeat);
    Game g(far.services());
    far.look(&g);
    FarPerson person;
    g.setInput(farSeat, &person);
    ASSERT_TRUE(g.startUp());
    g.begin(g.menuCommand(platform::Command::Deal));
    const CardId farHole = zolba::holeCard(g.table(), farSeat),
                 hostHole = zolba::holeCard(g.table(), hostSeat);
    // The far seat's hole card went with its face, face down; the host's seat's without.
    auto facesSent = [&toFar](CardId card, bool up) {
      int n = 0;
      for (const Message& m : toFar)
        if (m.op.rfind("cards.", 0) == 0 && m.numbers.size() == 5 && m.numbers[3] == card &&
            (m.numbers[4] != 0) == up)
          ++n;
      return n;
    };
    EXPECT_GT(facesSent(farHole, false), 0);
    EXPECT_EQ(facesSent(hostHole, false) + facesSent(hostHole, true), 0);

    toFar.clear();
    const auto start = host.now;
    g.begin(g.press(platform::TableSpot::holeCard(farSeat)));
    EXPECT_TRUE(toFar.empty()) << "the host's press on the far seat's card";
    EXPECT_EQ(host.now, start);
    EXPECT_FALSE(host.card(farHole).faceUp);

    g.begin(g.press(platform::TableSpot::holeCard(hostSeat)));
    EXPECT_EQ(host.now - start, 1000u) << "the host's own seat's card shows for a second";
    EXPECT_EQ(facesSent(hostHole, false) + facesSent(hostHole, true), 0);
    EXPECT_FALSE(TableSetUp(g).mayPeek(farSeat, platform::Screen::Here));
    EXPECT_TRUE(TableSetUp(g).mayPeek(farSeat, platform::Screen::Far));
    EXPECT_FALSE(TableSetUp(g).mayPeek(hostSeat, platform::Screen::Far));
    g.setInput(farSeat, nullptr);
  }
}

// The host's table laid out again in the middle of a hand: the far screen is told each seat's
// shift (0: the pile's) as the seats' homes move, every card where the host's table now shows
// it, then the new size; the cards dealt after it go to the new size's places.
TEST_F(ViewFixture, ATableLaidOutAgainMidHandIsFollowedThere) {
  ASSERT_TRUE(game.startUp());
  game.begin(game.menuCommand(platform::Command::Deal));
  for (int i = 0; i < 2 && !game.table().gameOver; ++i)
    game.begin(game.press(platform::TableSpot::pile()));
  ASSERT_FALSE(game.table().gameOver);
  os.screen = platform::ScreenMetrics{1280, 800, 16};
  os.relayout({1024, 728}, {1280, 800});
  sent.clear();
  view.relaid({1024, 728}, os);
  // From 1024 x 728 to 1280 x 800: the pile moves by half the growth, the bottom and top seats
  // across by half of it, the left seats only down, the right ones across by all of it.
  const std::vector<std::vector<std::int64_t>> shifts = {
      {0, 128, 36}, {1, 128, 72}, {2, 0, 72}, {3, 0, 72}, {4, 128, 0}, {5, 256, 72}, {6, 256, 72}};
  ASSERT_GT(sent.size(), shifts.size() + 1);
  for (std::size_t i = 0; i < shifts.size(); ++i) {
    EXPECT_EQ(sent[i].op, "relay.seat");
    EXPECT_EQ(sent[i].numbers, shifts[i]);
  }
  std::size_t cards = 0;
  for (const platform::TableItem& item : os.items())
    cards += item.kind == platform::TableItem::Card;
  EXPECT_EQ(sent.size(), shifts.size() + cards + 1);
  for (std::size_t i = shifts.size(); i + 1 < sent.size(); ++i) EXPECT_EQ(sent[i].op, "relay.card");
  EXPECT_EQ(sent.back().op, "table.relay");
  EXPECT_EQ(sent.back().numbers, (std::vector<std::int64_t>{1280, 800}));
  // Each card of a seat's row lies at its place at the new size, and so do those dealt next.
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
  sent.clear();
  while (!game.table().gameOver) game.begin(game.press(platform::TableSpot::pile()));
  rowsInPlace();
  for (const Message& m : sent) {
    if (m.op != "cards.move") continue;
    // A card dealt goes from the pile to a place of the new size's rows.
    bool found = false;
    for (SeatNo s = 1; s <= kSeats && !found; ++s) {
      for (int k = 1; k < kHandCapacity && !found; ++k) {
        const platform::Place p = platform::cardPlace(s, k, {1280, 800});
        found = m.numbers[1] == p.x && m.numbers[2] == p.y;
      }
    }
    EXPECT_TRUE(found) << m.numbers[1] << " " << m.numbers[2];
  }
}

TEST_F(ViewFixture, HandlesAreDrawnAnewEachDeal) {
  ASSERT_TRUE(game.startUp());
  std::vector<std::vector<std::int64_t>> handleOf;
  for (int hand = 0; hand < 2; ++hand) {
    sent.clear();
    game.begin(game.menuCommand(platform::Command::Deal));
    std::vector<std::int64_t> placed;
    for (const Message& m : sent)
      if (m.op == "cards.place") placed.push_back(m.numbers[0]);
    handleOf.push_back(placed);
    while (!game.table().gameOver) game.begin(game.press(platform::TableSpot::pile()));
  }
  ASSERT_FALSE(handleOf[0].empty());
  EXPECT_NE(handleOf[0], handleOf[1]);
}

// One who joins in the middle of a hand is sent the table as it stands: every card where it
// lies, in its order, by the handle of this deal, with the faces seat 4 may see and no other;
// the panels and the status line as the host shows them.
TEST_F(ViewFixture, OneWhoJoinsMidHandIsSentTheWholeTable) {
  ASSERT_TRUE(game.startUp());
  game.begin(game.menuCommand(platform::Command::Deal));
  auto cardsOnTable = [this] {
    int n = 0;
    for (const platform::TableItem& item : os.items()) n += item.kind == platform::TableItem::Card;
    return n;
  };
  while (!game.table().gameOver && cardsOnTable() < 15)
    game.begin(game.press(platform::TableSpot::pile()));
  ASSERT_FALSE(game.table().gameOver);
  // The handle each face was sent with during the deal.
  std::map<std::int64_t, std::int64_t> handleOfFace;
  for (const Message& m : sent)
    if (m.op.rfind("cards.", 0) == 0 && m.numbers.size() == 5 && m.numbers[3] != 0)
      handleOfFace[m.numbers[3]] = m.numbers[0];

  sent.clear();
  view.sendWhole(os, 1024, 728);
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0].op, "table.size");
  EXPECT_EQ(sent[0].numbers, (std::vector<std::int64_t>{1024, 728}));
  EXPECT_EQ(sent[1].op, "cards.reset");
  for (const Message& m : sent) EXPECT_TRUE(readMessage(writeMessage(m))) << m.op;

  std::vector<platform::TableItem> cards;
  for (const platform::TableItem& item : os.items())
    if (item.kind == platform::TableItem::Card) cards.push_back(item);
  std::vector<const Message*> placed;
  std::map<std::string, std::vector<std::int64_t>> panels;
  const Message* status = nullptr;
  for (const Message& m : sent) {
    if (m.op == "cards.place") placed.push_back(&m);
    if (m.op == "panels.bank" || m.op == "panels.bet") panels[m.op].push_back(m.numbers[1]);
    if (m.op == "panels.pot") panels[m.op].push_back(m.numbers[0]);
    if (m.op == "status") status = &m;
  }
  ASSERT_EQ(placed.size(), cards.size());
  bool own = false;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const Message& m = *placed[i];
    const CardId card = cards[i].card;
    EXPECT_EQ(m.numbers[1], cards[i].rect.x);
    EXPECT_EQ(m.numbers[2], cards[i].rect.y);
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
  EXPECT_EQ(panels["panels.bank"], banks);
  EXPECT_EQ(panels["panels.bet"], bets);
  EXPECT_EQ(panels["panels.pot"], (std::vector<std::int64_t>{game.table().pot}));
  ASSERT_NE(status, nullptr);
}

// What a table really sends seat 4, whole games and a whole table at once, every message fits
// what the joining side takes: the check refuses nothing a table shows.
TEST_F(ViewFixture, EverythingATableSendsFitsTheJoinersCheck) {
  ASSERT_TRUE(game.startUp());
  for (int hand = 0; hand < 8; ++hand) playHand();
  view.sendWhole(os, 1024, 728);
  HostCheck check;
  std::set<std::string> ops;
  for (const Message& m : sent) {
    EXPECT_TRUE(check.fits(m)) << writeMessage(m);
    ops.insert(m.op);
  }
  EXPECT_GE(ops.size(), 15u);
}

// And what no table has breaks the link: each number out of its range, one at a time.
TEST(HostCheck, RefusesWhatNoTableHas) {
  const auto view = [](const char* op, std::vector<std::int64_t> n, std::string text = {}) {
    Message m;
    m.kind = Kind::View;
    m.op = op;
    m.numbers = std::move(n);
    m.text = std::move(text);
    return m;
  };
  const struct {
    Message m;
    bool fits;
  } cases[] = {
      {view("words", {2, 100, 100, 150, 60}, "Hello"), true},
      {view("words", {2, 1000000000, 1000000000, 1000000000, 1000000000}, "Hello"), false},
      {view("words", {2, 100, 100, 0, 60}, "Hello"), false},    // an empty balloon
      {view("words", {7, 100, 100, 150, 60}, "Hello"), false},  // no seat 7
      {view("table.size", {1024, 728}), true},
      {view("table.size", {1000000000, 728}), false},
      {view("table.size", {0, 728}), false},
      {view("table.relay", {1024, -1}), false},
      {view("cards.place", {1, -200, 900, 52, 1}), true},
      {view("cards.place", {53, 10, 10, 1, 0}), false},  // no 53rd card
      {view("cards.place", {0, 10, 10, 1, 0}), false},
      {view("cards.place", {1, 10, 10, 53, 0}), false},
      {view("cards.place", {1, 10, 10, 1, 2}), false},  // face up is 0 or 1
      {view("cards.move", {1, -1000000000, 10, 1, 0}), false},
      {view("cards.erase", {60}), false},
      {view("cards.back", {10}), false},
      {view("cards.paintBack", {2, 10, 5000000}), false},
      {view("panels.points", {0}, "7"), false},
      {view("panels.repaint", {4}), false},
      {view("table.name", {4, 10, 10, 1}, "Player Top"), true},
      {view("table.name", {4, 10, 10, 5}, "Player Top"), false},
      {view("deciding", {-1}), false},
      {view("box", {3}, "text"), false},
      {view("status", {1, 6, -5}, "text"), false},
      {view("relay.seat", {7, 1, 1}), false},
      {view("relay.card", {99, 1, 1}), false},
      {view("sound", {0}, "tada.wav"), true},
      {view("sound", {0}, "../../home/x.wav"), false},
      {view("sound", {0}, "/usr/share/sounds/x.wav"), false},
      {view("sound", {0}, ".wav"), false},
      {view("cards.place", {1, 10, 10}), false},  // too few numbers
  };
  for (const auto& c : cases) {
    HostCheck check;
    EXPECT_EQ(check.fits(c.m), c.fits) << writeMessage(c.m);
  }
  // Only seat 4 is asked; what only a joiner sends never comes from the host.
  Message bet;
  bet.kind = Kind::Bet;
  bet.seat = 4;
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
    ASSERT_TRUE(texts.fits(view("table.text", {1, 1}, "x")));
  EXPECT_FALSE(texts.fits(view("table.text", {1, 1}, "x")));
  HostCheck wiped;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < kMostTableItems; ++i)
      ASSERT_TRUE(wiped.fits(view("table.text", {1, 1}, "x")));
    EXPECT_TRUE(wiped.fits(view("table.wipe", {})));
  }
}

}  // namespace
}  // namespace zolba::net
