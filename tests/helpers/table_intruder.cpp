// SPDX-License-Identifier: GPL-3.0-or-later
// zolba-intruder: what a stranger on the network (or a host that is not a table) does to a
// hosted table or to the one who joins it, for the loopback tests in tests/remote/. Every mode is
// bounded in time and in what it sends, and talks to loopback addresses only.
//
// Against a host (ADDRESS is the host's, [v6]:port for IPv6):
//   idle ADDRESS N SECONDS [FROM]         N connections held open, each opened again at once
//                                         when the host closes it, saying nothing
//   wrong-codes ADDRESS SECONDS [FROM]    knocks with a wrong code again and again
//   ping-flood ADDRESS CODE MEGABYTES     joins with the code and sends that many pings as fast
//                                         as the host takes them; meanwhile another connection
//                                         times its greeting ("greeted in N ms")
//   record LISTEN ADDRESS DIR             between one joiner and the host (it listens at LISTEN,
//                                         port 0: any, says "listening on PORT"), each side's
//                                         lines kept in DIR/host and DIR/joiner
//   replay-to-host ADDRESS DIR            plays DIR/joiner to the host, says what it answered
//   replay-to-joiner LISTEN DIR           plays DIR/host to one who joins
// As a host (it says "listening on PORT" and takes one joiner):
//   host LISTEN ATTACK [CODE]             flood: greets, then sends junk until the joiner hangs
//                                         up (at most 400 MB); with the code, after the welcome:
//                                         balloon, row, place, handle, sound, texts, sight,
//                                         refused (messages no table sends), boxes (3000
//                                         boxes), views (40 MB of status lines)
// Each says what came of it on standard output, one line, and exits 0 when it could run.
#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/link.h"
#include "net/seal.h"
#include "net/wire.h"

namespace {

using namespace zolba;
using Clock = std::chrono::steady_clock;

[[noreturn]] void die(const std::string& why) {
  std::fprintf(stderr, "zolba-intruder: %s\n", why.c_str());
  std::exit(2);
}

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

net::Address addressOf(const std::string& text) {
  const auto a = net::parseAddress(text);
  if (!a) die("not an address: " + text);
  // Loopback only: 127.0.0.0/8 and ::1.
  in_addr v4{};
  in6_addr v6{};
  const bool loop =
      (inet_pton(AF_INET, a->host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127) ||
      (inet_pton(AF_INET6, a->host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6));
  if (!loop) die("only loopback addresses: " + text);
  return *a;
}

sockaddr_storage socketAddress(const net::Address& a, socklen_t& len) {
  sockaddr_storage s{};
  auto* four = reinterpret_cast<sockaddr_in*>(&s);
  auto* six = reinterpret_cast<sockaddr_in6*>(&s);
  if (inet_pton(AF_INET, a.host.c_str(), &four->sin_addr) == 1) {
    four->sin_family = AF_INET;
    four->sin_port = htons(a.port);
    len = sizeof *four;
  } else if (inet_pton(AF_INET6, a.host.c_str(), &six->sin6_addr) == 1) {
    six->sin6_family = AF_INET6;
    six->sin6_port = htons(a.port);
    len = sizeof *six;
  } else {
    die("not a numeric address: " + a.host);
  }
  return s;
}

// A blocking connection to the host, from the source address given (or any).
int connectFrom(const net::Address& to, const std::string& from) {
  socklen_t len = 0;
  const sockaddr_storage there = socketAddress(to, len);
  const int fd = ::socket(there.ss_family, SOCK_STREAM, 0);
  if (fd < 0) die("no socket");
  if (!from.empty()) {
    net::Address source{from, 0};
    socklen_t sl = 0;
    const sockaddr_storage here = socketAddress(source, sl);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&here), sl) != 0) die("cannot bind " + from);
  }
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&there), len) != 0) {
    ::close(fd);
    return -1;
  }
  const int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return fd;
}

int listenAt(const net::Address& at) {
  socklen_t len = 0;
  const sockaddr_storage here = socketAddress(at, len);
  const int fd = ::socket(here.ss_family, SOCK_STREAM, 0);
  const int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&here), len) != 0 || ::listen(fd, 8) != 0)
    die("cannot listen");
  sockaddr_storage bound{};
  socklen_t bl = sizeof bound;
  getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &bl);
  const unsigned port = bound.ss_family == AF_INET6
                            ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                            : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
  std::printf("listening on %u\n", port);
  std::fflush(stdout);
  return fd;
}

int acceptOne(int listening, int seconds) {
  pollfd p{listening, POLLIN, 0};
  if (::poll(&p, 1, seconds * 1000) != 1) die("nobody came");
  const int fd = ::accept(listening, nullptr, nullptr);
  if (fd < 0) die("accept failed");
  return fd;
}

// One line (its end cut), waiting at most ms; nothing when the other end went or said nothing.
std::optional<std::string> readLine(int fd, std::string& buffer, int ms) {
  const auto until = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (const auto end = buffer.find('\n'); end != std::string::npos) {
      std::string line = buffer.substr(0, end);
      buffer.erase(0, end + 1);
      return line;
    }
    const int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count());
    if (left <= 0) return std::nullopt;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, left) != 1) return std::nullopt;
    char buf[65536];
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return std::nullopt;
    buffer.append(buf, static_cast<std::size_t>(n));
  }
}

bool sendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// Whether the other end has hung up (or reset), looking for at most ms.
bool hungUp(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, ms) != 1) return false;
  char buf[4096];
  const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
  return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// --- against a host ---

int idle(const net::Address& host, int count, int seconds, const std::string& from) {
  std::vector<int> fds(static_cast<std::size_t>(count), -1);
  long opened = 0;
  const auto until = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < until) {
    for (int& fd : fds) {
      if (fd < 0) {
        fd = connectFrom(host, from);
        if (fd >= 0) ++opened;
      }
    }
    std::vector<pollfd> ps;
    for (const int fd : fds) ps.push_back(pollfd{fd, POLLIN, 0});
    ::poll(ps.data(), ps.size(), 50);
    for (std::size_t i = 0; i < ps.size(); ++i) {
      if ((ps[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      char buf[4096];
      const ssize_t n = ::recv(fds[i], buf, sizeof buf, MSG_DONTWAIT);
      if (n == 0 || (n < 0 && errno != EAGAIN)) {
        ::close(fds[i]);
        fds[i] = -1;  // opened again at once
      }
    }
  }
  for (const int fd : fds)
    if (fd >= 0) ::close(fd);
  std::printf("held %d idle connections for %d s, %ld opened\n", count, seconds, opened);
  return 0;
}

int wrongCodes(const net::Address& host, int seconds, const std::string& from) {
  if (!net::startSecrecy()) die(net::sodiumProblem());
  long tries = 0, refused = 0;
  const auto until = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < until) {
    const int fd = connectFrom(host, from);
    if (fd < 0) continue;
    ++tries;
    std::string buffer;
    const int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count());
    if (readLine(fd, buffer, std::max(left, 1))) {
      // The shape of a knock, sealed with nothing the host knows.
      net::Message join;
      join.kind = net::Kind::Join;
      const auto nonce = net::randomBytes<32>();
      const auto header = net::randomBytes<24>();
      join.nonce.assign(nonce.begin(), nonce.end());
      join.stream.assign(header.begin(), header.end());
      net::Message box;
      box.kind = net::Kind::Box;
      const auto sealed = net::randomBytes<net::kSealBlock + 17>();
      box.data.assign(sealed.begin(), sealed.end());
      sendAll(fd, net::writeMessage(join) + "\n" + net::writeMessage(box) + "\n");
      const auto answer = readLine(fd, buffer, 5000);
      if (answer && answer->find("\"refused\"") != std::string::npos) ++refused;
    }
    ::close(fd);
  }
  std::printf("%ld wrong codes tried, %ld refused\n", tries, refused);
  return 0;
}

// The moment a new connection is greeted, from its connect.
double timeGreeting(const net::Address& host) {
  const auto began = Clock::now();
  const int fd = connectFrom(host, "");
  if (fd < 0) return -1;
  std::string buffer;
  const auto hello = readLine(fd, buffer, 10000);
  const double ms = msSince(began);
  ::close(fd);
  return hello ? ms : -1;
}

int pingFlood(const net::Address& host, const std::string& code, long megabytes) {
  net::JoinLink link(host, code);
  const auto began = Clock::now();
  while (link.state() == net::JoinLink::State::Connecting && msSince(began) < 20000)
    link.pump(std::chrono::milliseconds(20));
  if (link.state() != net::JoinLink::State::Joined) die("could not join: " + link.why());
  net::Message ping;
  ping.kind = net::Kind::Ping;
  // A ping is one sealed line of one block, 736 bytes with its end: so many make the megabytes.
  const long pings = megabytes * 1024 * 1024 / 736;
  std::atomic<double> greeted{-2};
  std::thread probe;
  long sent = 0;
  const auto flooding = Clock::now();
  while (sent < pings && link.state() == net::JoinLink::State::Joined) {
    if (!link.wantsToWrite()) {
      for (int i = 0; i < 64 && sent < pings; ++i, ++sent) link.send(ping);
    }
    link.pump(std::chrono::milliseconds(0));
    // Once a fifth of the flood is on its way, another connection comes.
    if (sent >= pings / 5 && !probe.joinable())
      probe = std::thread([&] { greeted = timeGreeting(host); });
  }
  const double floodMs = msSince(flooding);
  if (probe.joinable()) probe.join();
  const bool still = link.state() == net::JoinLink::State::Joined;
  std::printf("sent %ld pings (%.1f MB) in %.0f ms, still joined: %s; greeted in %.1f ms\n", sent,
              static_cast<double>(sent) * 736 / 1048576, floodMs, still ? "yes" : "no",
              greeted.load());
  link.leave();
  return 0;
}

void keep(const std::string& path, std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const auto& l : lines) out << l << '\n';
}

std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) die("cannot read " + path);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

int record(const net::Address& at, const net::Address& host, const std::string& dir) {
  const int listening = listenAt(at);
  const int joiner = acceptOne(listening, 30);
  const int toHost = connectFrom(host, "");
  if (toHost < 0) die("cannot reach the host");
  std::string fromHost, fromJoiner;
  std::vector<std::string> hostLines, joinerLines;
  const auto cut = [](std::string& buffer, std::vector<std::string>& into) {
    for (auto end = buffer.find('\n'); end != std::string::npos; end = buffer.find('\n')) {
      into.push_back(buffer.substr(0, end));
      buffer.erase(0, end + 1);
    }
  };
  const auto until = Clock::now() + std::chrono::seconds(60);
  bool open = true;
  while (open && Clock::now() < until) {
    pollfd ps[2] = {{joiner, POLLIN, 0}, {toHost, POLLIN, 0}};
    if (::poll(ps, 2, 200) <= 0) continue;
    for (int i = 0; i < 2 && open; ++i) {
      if ((ps[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      char buf[65536];
      const ssize_t n = ::recv(ps[i].fd, buf, sizeof buf, 0);
      if (n <= 0) {
        open = false;
        break;
      }
      const std::string piece(buf, static_cast<std::size_t>(n));
      sendAll(i == 0 ? toHost : joiner, piece);
      (i == 0 ? fromJoiner : fromHost) += piece;
      cut(i == 0 ? fromJoiner : fromHost, i == 0 ? joinerLines : hostLines);
    }
  }
  ::close(joiner);
  ::close(toHost);
  keep(dir + "/host", hostLines);
  keep(dir + "/joiner", joinerLines);
  std::printf("recorded %zu lines from the host and %zu from the joiner\n", hostLines.size(),
              joinerLines.size());
  return 0;
}

int replayToHost(const net::Address& host, const std::string& dir) {
  const auto lines = linesOf(dir + "/joiner");
  const int fd = connectFrom(host, "");
  if (fd < 0) die("cannot reach the host");
  std::string buffer;
  if (!readLine(fd, buffer, 10000)) die("no greeting");
  for (const auto& l : lines)
    if (!sendAll(fd, l + "\n")) break;
  const auto answer = readLine(fd, buffer, 5000);
  std::string said = answer ? *answer : "nothing";
  if (said.find("\"refused\"") != std::string::npos) said = "refused";
  if (said.find("\"stream\"") != std::string::npos) said = "let in";
  std::printf("the host answered the replay: %s\n", said.c_str());
  ::close(fd);
  return 0;
}

int replayToJoiner(const net::Address& at, const std::string& dir) {
  const auto lines = linesOf(dir + "/host");
  if (lines.empty()) die("nothing recorded");
  const int listening = listenAt(at);
  const int fd = acceptOne(listening, 30);
  std::string buffer;
  sendAll(fd, lines[0] + "\n");
  // The joiner answers the greeting (a join and a knock), then hears the rest as recorded.
  readLine(fd, buffer, 10000);
  readLine(fd, buffer, 2000);
  std::size_t played = 1;
  for (; played < lines.size(); ++played) {
    if (!sendAll(fd, lines[played] + "\n")) break;
    if (played == 4 && hungUp(fd, 500)) break;
  }
  const bool gone = hungUp(fd, 3000);
  std::printf("played %zu of %zu lines; the joiner %s\n", played, lines.size(),
              gone ? "hung up" : "stayed");
  ::close(fd);
  return 0;
}

// --- as a host ---

int floodBeforeTheCode(int fd) {
  net::Message hello;
  hello.kind = net::Kind::Hello;
  const auto salt = net::randomBytes<16>();
  const auto nonce = net::randomBytes<32>();
  hello.salt.assign(salt.begin(), salt.end());
  hello.nonce.assign(nonce.begin(), nonce.end());
  sendAll(fd, net::writeMessage(hello) + "\n");
  const std::string junk(1 << 20, 'x');
  long long sent = 0;
  const auto began = Clock::now();
  while (sent < 400LL << 20 && msSince(began) < 20000) {
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, 100) != 1) {
      if (hungUp(fd, 0)) break;
      continue;
    }
    const ssize_t n = ::send(fd, junk.data(), junk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
    if (n <= 0) break;
    sent += n;
  }
  const bool gone = hungUp(fd, 3000) || sent < 400LL << 20;
  std::printf("flooded %.1f MB before the code; the joiner %s after %.0f ms\n",
              static_cast<double>(sent) / 1048576, gone ? "hung up" : "stayed", msSince(began));
  return 0;
}

// A message of one word, its texts as they stand.
net::Message view(const char* op, std::vector<std::int64_t> numbers,
                  std::vector<std::string> texts = {}) {
  net::Word w;
  w.op = op;
  w.numbers = std::move(numbers);
  for (std::string& t : texts) w.texts.push_back(platform::Text::asIs(std::move(t)));
  net::Message m;
  m.kind = net::Kind::Words;
  m.words.push_back(std::move(w));
  return m;
}

int hostWithTheCode(const net::Address& at, const std::string& attack, const std::string& code) {
  net::HostLink link(at, code);
  std::printf("listening on %u\n", static_cast<unsigned>(link.port()));
  std::fflush(stdout);
  const auto began = Clock::now();
  while (!link.joined() && msSince(began) < 30000) link.pump(std::chrono::milliseconds(20));
  if (!link.joined()) die("nobody joined");
  std::vector<net::Message> all;
  // Something the table shows first, as a host does.
  all.push_back(view("clearCards", {}));
  all.push_back(view("wipeFelt", {}));
  if (attack == "balloon") {
    all.push_back(view("showWords", {9}, {"Hello"}));  // the words of a seat 9
  } else if (attack == "row") {
    all.push_back(view("dealCard", {7, 4, 99, 0, 0}));  // a row of a hundred cards
  } else if (attack == "place") {
    all.push_back(view("dealCard", {7, 0, 0, 0, 0}));  // a card at no seat
  } else if (attack == "handle") {
    all.push_back(view("dealCard", {53, 4, 0, 60, 0}));
  } else if (attack == "sound") {
    all.push_back(view("playWave", {0}, {"../../../../tmp/x.wav"}));
  } else if (attack == "texts") {
    // As many texts in each message as it holds: the table's bound is passed in the first.
    for (int i = 0; i < 100; ++i) {
      net::Message m = view("showInstruction", {1}, {"words"});
      m.words.resize(300, m.words.front());
      all.push_back(std::move(m));
    }
  } else if (attack == "sight") {
    // A question that shows seat 4 another seat's hole total: no table sends it.
    net::Message bet;
    bet.kind = net::Kind::Bet;
    bet.seat = 4;
    bet.name = "Player Top";
    bet.preset = "1";
    TableSight sight;
    sight.self = 4;
    sight.holeCard = 5;
    sight.seats[seatIndex(2)].totalPoints = 6.5f;
    bet.sight = net::sightNumbers(sight);
    all.push_back(std::move(bet));
  } else if (attack == "refused") {
    all.push_back(view("refused", {9, 1, 0, 0}, {"Player Top"}));
  } else if (attack == "boxes") {
    for (int i = 0; i < 3000; ++i) {
      net::Message box = view("messageBox", {1}, {"Box " + std::to_string(i + 1), "From the host"});
      all.push_back(box);
    }
  } else if (attack == "views") {
    for (int i = 0; i < 40 * 1024 * 1024 / 736; ++i) {
      net::Message st = view("showStatus", {1, 6, i});
      st.words.front().texts = {platform::Text(platform::TextId::IsBetting, "Lucky Lou"),
                                platform::Text::asIs("Lucky Lou")};
      all.push_back(st);
    }
  } else {
    die("no such attack: " + attack);
  }
  std::size_t sent = 0;
  for (; sent < all.size() && link.joined(); ++sent) {
    link.send(all[sent]);
    while (link.joined() && link.wantsToWrite() && msSince(began) < 60000)
      link.pump(std::chrono::milliseconds(10));
    link.pump(std::chrono::milliseconds(0));
  }
  // Everything sent has reached the joiner (a slow one takes a while); then what it does with
  // the last: it goes, or it stays.
  for (int queued = 1; link.joined() && queued > 0 && msSince(began) < 90000;) {
    if (::ioctl(link.joinerFd(), SIOCOUTQ, &queued) != 0) break;
    link.pump(std::chrono::milliseconds(20));
  }
  const auto after = Clock::now();
  while (link.joined() && msSince(after) < 1500) link.pump(std::chrono::milliseconds(20));
  const bool stayed = link.joined();
  std::printf("sent %zu of %zu messages (%s); the joiner %s\n", sent, all.size(), attack.c_str(),
              stayed ? "stayed" : "broke the link");
  if (stayed) link.end("the attack is over");
  return 0;
}

int host(const net::Address& at, const std::string& attack, const std::string& code) {
  if (!net::startSecrecy()) die(net::sodiumProblem());
  if (attack == "flood") {
    const int listening = listenAt(at);
    const int fd = acceptOne(listening, 30);
    const int result = floodBeforeTheCode(fd);
    ::close(fd);
    return result;
  }
  const auto normal = net::normalJoinCode(code);
  if (!normal) die("the attack " + attack + " needs the code");
  return hostWithTheCode(at, attack, *normal);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  const auto arg = [&](std::size_t i) -> std::string {
    if (i >= a.size()) die("usage: see the head of tests/helpers/table_intruder.cpp");
    return a[i];
  };
  const auto number = [&](std::size_t i) { return std::stol(arg(i)); };
  const std::string mode = arg(0);
  const auto optional = [&](std::size_t i) { return i < a.size() ? a[i] : std::string(); };
  if (mode == "idle")
    return idle(addressOf(arg(1)), static_cast<int>(number(2)), static_cast<int>(number(3)),
                optional(4));
  if (mode == "wrong-codes")
    return wrongCodes(addressOf(arg(1)), static_cast<int>(number(2)), optional(3));
  if (mode == "ping-flood") {
    if (!net::startSecrecy()) die(net::sodiumProblem());
    const auto code = net::normalJoinCode(arg(2));
    if (!code) die("not a code");
    return pingFlood(addressOf(arg(1)), *code, number(3));
  }
  if (mode == "record") return record(addressOf(arg(1)), addressOf(arg(2)), arg(3));
  if (mode == "replay-to-host") return replayToHost(addressOf(arg(1)), arg(2));
  if (mode == "replay-to-joiner") return replayToJoiner(addressOf(arg(1)), arg(2));
  if (mode == "host") return host(addressOf(arg(1)), arg(2), optional(3));
  die("no such mode: " + mode);
}
