// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/link.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace zolba::net {

namespace {

constexpr std::size_t kMostWaiting = 1 << 20;  // unsent bytes before the other end is stalled
constexpr auto kPingEvery = std::chrono::seconds(2);

void nonBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL, 0);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// Where one of those who come counts for the back-off: an IPv4 address, or the /64 an IPv6
// address belongs to (one network has all of its addresses at hand).
std::string sourceOf(const sockaddr_storage& a) {
  char text[INET6_ADDRSTRLEN] = {};
  if (a.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(a);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    return text;
  }
  if (a.ss_family == AF_INET6) {
    in6_addr v6 = reinterpret_cast<const sockaddr_in6&>(a).sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
      in_addr v4{};
      std::memcpy(&v4, &v6.s6_addr[12], 4);
      inet_ntop(AF_INET, &v4, text, sizeof text);
      return text;
    }
    if (!IN6_IS_ADDR_LOOPBACK(&v6)) std::memset(&v6.s6_addr[8], 0, 8);
    inet_ntop(AF_INET6, &v6, text, sizeof text);
    return std::string(text) + (IN6_IS_ADDR_LOOPBACK(&v6) ? "" : "/64");
  }
  return "?";
}

std::string sealedLine(Sealer& sealer, const Message& m, bool last = false) {
  Message box;
  box.kind = Kind::Box;
  const std::string text = writeMessage(m);
  box.data = sealer.seal(text.size() <= kMaxSealed ? text : std::string(), last);
  return writeMessage(box);
}

// The sealed message inside a box line, or nothing.
std::optional<Message> openBox(Opener& opener, const Message& box) {
  if (box.kind != Kind::Box) return std::nullopt;
  const auto text = opener.open(box.data);
  if (!text || text->size() > kMaxSealed) return std::nullopt;
  auto m = readMessage(*text);
  // What is sealed is never a handshake's or another box.
  if (m && (m->kind == Kind::Hello || m->kind == Kind::Join || m->kind == Kind::Refused ||
            m->kind == Kind::Stream || m->kind == Kind::Box))
    return std::nullopt;
  return m;
}

addrinfo* resolve(const Address& where, bool passive) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = passive ? AI_PASSIVE : 0;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(where.port);
  if (getaddrinfo(where.host.empty() ? nullptr : where.host.c_str(), port.c_str(), &hints,
                  &found) != 0)
    return nullptr;
  return found;
}

}  // namespace

// --- Channel ---

Channel::Channel(int fd, std::FILE* capture) : fd_(fd), capture_(capture) {
  nonBlocking(fd_);
  const int one = 1;
  setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

Channel::~Channel() { close(); }

void Channel::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

Channel::Got Channel::receive() {
  lastRead_ = 0;
  if (fd_ < 0) return Got::Closed;
  char buf[8192];
  // Never more waiting unread than allowed: a peer that sends more than that without a line end
  // (or while its lines are not taken) has broken the protocol.
  const std::size_t room = most_ > in_.size() ? most_ - in_.size() : 0;
  if (room == 0) {
    broken_ = true;
    return Got::Nothing;
  }
  for (;;) {
    const ssize_t n = ::recv(fd_, buf, std::min(sizeof buf, room), 0);
    if (n > 0) {
      lastRead_ = static_cast<std::size_t>(n);
      if (capture_ != nullptr) std::fwrite(buf, 1, static_cast<std::size_t>(n), capture_);
      in_.append(buf, static_cast<std::size_t>(n));
      return Got::Some;
    }
    if (n == 0) return Got::Closed;
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK ? Got::Nothing : Got::Closed;
  }
}

std::optional<std::string> Channel::nextLine() {
  const std::size_t end = in_.find('\n');
  if (end == std::string::npos) {
    if (in_.size() > kMaxLine) broken_ = true;
    return std::nullopt;
  }
  if (end > kMaxLine) {
    broken_ = true;
    return std::nullopt;
  }
  std::string line = in_.substr(0, end);
  in_.erase(0, end + 1);
  return line;
}

void Channel::send(const std::string& line, bool now) {
  if (fd_ < 0) return;
  out_ += line;
  out_ += '\n';
  if (now) flush();
}

bool Channel::flush() {
  while (fd_ >= 0 && !out_.empty()) {
    const ssize_t n = ::send(fd_, out_.data(), out_.size(), MSG_NOSIGNAL);
    if (n > 0) {
      if (capture_ != nullptr) std::fwrite(out_.data(), 1, static_cast<std::size_t>(n), capture_);
      out_.erase(0, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (out_.size() > kMostWaiting) broken_ = true;
      return true;
    }
    return false;
  }
  if (capture_ != nullptr) std::fflush(capture_);
  return fd_ >= 0;
}

void Channel::flushFor(Clock::duration most) {
  const auto until = Clock::now() + most;
  while (fd_ >= 0 && !out_.empty() && Clock::now() < until) {
    pollfd p{fd_, POLLOUT, 0};
    ::poll(&p, 1, 50);
    if (!flush()) break;
  }
}

std::optional<Address> parseAddress(const std::string& text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon + 1 >= text.size() || text.size() > 300)
    return std::nullopt;
  Address a;
  a.host = text.substr(0, colon);
  if (a.host.size() >= 2 && a.host.front() == '[' && a.host.back() == ']') {
    a.host = a.host.substr(1, a.host.size() - 2);
    // In brackets only an IPv6 address, with its interface after a '%' or without.
    in6_addr v6{};
    if (inet_pton(AF_INET6, a.host.substr(0, a.host.find('%')).c_str(), &v6) != 1)
      return std::nullopt;
  } else if (a.host.find(':') != std::string::npos) {
    return std::nullopt;  // an IPv6 address with a port goes in brackets
  }
  if (a.host.empty() || a.host.find_first_of("[]") != std::string::npos) return std::nullopt;
  unsigned long port = 0;
  for (std::size_t i = colon + 1; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    port = port * 10 + static_cast<unsigned long>(text[i] - '0');
    if (port > 65535) return std::nullopt;
  }
  a.port = static_cast<std::uint16_t>(port);
  return a;
}

std::optional<Address> parseAddress(const std::string& text, std::uint16_t port) {
  if (auto a = parseAddress(text)) return a;
  if (text.empty() || text.size() > 300) return std::nullopt;
  // Bare: a name, an IPv4 address, an IPv6 address with or without its brackets.
  std::string host = text;
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  return parseAddress(host + ":" + std::to_string(port));
}

std::string addressText(const Address& a) {
  // An IPv6 address may carry its interface after a '%' ("fe80::1%eth0").
  const std::string bare = a.host.substr(0, a.host.find('%'));
  in6_addr v6{};
  const bool six = inet_pton(AF_INET6, bare.c_str(), &v6) == 1;
  const std::string port = std::to_string(a.port);
  return six ? "[" + a.host + "]:" + port : a.host + ":" + port;
}

std::vector<std::string> ownAddresses() {
  std::vector<std::string> four, six;
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return four;
  for (const ifaddrs* i = all; i != nullptr; i = i->ifa_next) {
    if (i->ifa_addr == nullptr || (i->ifa_flags & IFF_UP) == 0) continue;
    char text[INET6_ADDRSTRLEN] = {};
    if (i->ifa_addr->sa_family == AF_INET) {
      const in_addr a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr;
      const std::uint32_t host = ntohl(a.s_addr);
      if ((host >> 24) == 127 || (host >> 16) == 0xa9fe) continue;  // 127/8, 169.254/16
      if (inet_ntop(AF_INET, &a, text, sizeof text) != nullptr) four.emplace_back(text);
    } else if (i->ifa_addr->sa_family == AF_INET6) {
      const in6_addr a = reinterpret_cast<const sockaddr_in6*>(i->ifa_addr)->sin6_addr;
      if (IN6_IS_ADDR_LOOPBACK(&a) || IN6_IS_ADDR_LINKLOCAL(&a) || IN6_IS_ADDR_V4MAPPED(&a))
        continue;
      if (inet_ntop(AF_INET6, &a, text, sizeof text) != nullptr) six.emplace_back(text);
    }
  }
  freeifaddrs(all);
  four.insert(four.end(), six.begin(), six.end());
  return four;
}

// --- HostLink ---

namespace {
TableSecret secretOf(const std::string& code) {
  if (!startSecrecy()) throw std::runtime_error(sodiumProblem());
  const auto secret = drawTableSecret(code);
  if (!secret) throw std::runtime_error("not enough memory to derive the table's key");
  return *secret;
}

// A socket listening there, or -1 with the reason in problem. On the IPv6 address of every
// address it takes IPv4 as well.
int listenOn(const sockaddr* a, socklen_t len, std::string& problem) {
  const int fd = ::socket(a->sa_family, SOCK_STREAM, 0);
  if (fd < 0) {
    problem = std::generic_category().message(errno);
    return -1;
  }
  const int one = 1, zero = 0;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (a->sa_family == AF_INET6) setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &zero, sizeof zero);
  if (::bind(fd, a, len) == 0 && ::listen(fd, 64) == 0) return fd;
  problem = std::generic_category().message(errno);
  ::close(fd);
  return -1;
}
}  // namespace

HostLink::HostLink(const Address& where, const std::string& code, HostOptions options)
    : HostLink(where, secretOf(code), options) {}

HostLink::HostLink(const Address& where, const TableSecret& secret, HostOptions options)
    : options_(options), salt_(secret.salt), key_(secret.key) {
  if (!startSecrecy()) throw std::runtime_error(sodiumProblem());
  std::string problem = "nothing to listen on";
  if (where.host.empty() || where.host == kEveryAddress) {
    // Every address: IPv6 and IPv4 on one socket, or IPv4 alone on a computer without IPv6.
    sockaddr_in6 six{};
    six.sin6_family = AF_INET6;
    six.sin6_addr = in6addr_any;
    six.sin6_port = htons(where.port);
    listen_ = listenOn(reinterpret_cast<const sockaddr*>(&six), sizeof six, problem);
    if (listen_ < 0) {
      sockaddr_in four{};
      four.sin_family = AF_INET;
      four.sin_addr.s_addr = htonl(INADDR_ANY);
      four.sin_port = htons(where.port);
      listen_ = listenOn(reinterpret_cast<const sockaddr*>(&four), sizeof four, problem);
    }
  } else {
    addrinfo* found = resolve(where, true);
    if (found == nullptr) throw std::runtime_error("cannot listen on " + where.host + ": unknown");
    for (addrinfo* a = found; a != nullptr && listen_ < 0; a = a->ai_next)
      listen_ = listenOn(a->ai_addr, a->ai_addrlen, problem);
    freeaddrinfo(found);
  }
  if (listen_ < 0)
    throw std::runtime_error("cannot listen on " + addressText(where) + ": " + problem);
  nonBlocking(listen_);
  sockaddr_storage bound{};
  socklen_t len = sizeof bound;
  getsockname(listen_, reinterpret_cast<sockaddr*>(&bound), &len);
  port_ = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                      : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
}

HostLink::~HostLink() {
  pending_.clear();
  channel_.reset();
  if (listen_ >= 0) ::close(listen_);
}

std::vector<HostLink::Watched> HostLink::watched() const {
  std::vector<Watched> out;
  if (listen_ >= 0) out.push_back({listen_, false});
  if (channel_) out.push_back({channel_->fd(), channel_->wantsToWrite()});
  for (const auto& p : pending_) out.push_back({p->channel->fd(), p->channel->wantsToWrite()});
  return out;
}

void HostLink::pump(std::chrono::milliseconds timeout) {
  auto now = Clock::now();
  // The wait ends early for the next deadline: a knock due, a source's try, a stall.
  auto wait = timeout;
  const auto until = [&](Clock::time_point t) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(t - now) +
                      std::chrono::milliseconds(1);
    wait = std::clamp(left, std::chrono::milliseconds(0), wait);
  };
  for (const auto& p : pending_) {
    if (p->greeted) {
      until(p->since + options_.handshake);
    } else {
      until(tries_[p->from].next);
    }
  }
  if (joined_) until(lastHeard_ + options_.stall);
  std::vector<pollfd> fds;
  for (const Watched& w : watched())
    fds.push_back(pollfd{w.fd, static_cast<short>(POLLIN | (w.write ? POLLOUT : 0)), 0});
  if (fds.empty()) {
    if (wait.count() > 0) std::this_thread::sleep_for(wait);
    return;
  }
  const int ready = ::poll(fds.data(), fds.size(), static_cast<int>(wait.count()));
  const auto came = [&](int fd) {
    for (const pollfd& p : fds)
      if (p.fd == fd) return p.revents;
    return short{0};
  };
  if (ready > 0) {
    // The joined seat first: one that went is seen gone before another knocks for its seat.
    if (channel_) {
      const short r = came(channel_->fd());
      if ((r & POLLOUT) != 0 && !channel_->flush()) lose("the connection was lost");
      if (channel_ && (r & (POLLIN | POLLHUP | POLLERR)) != 0) serveJoined();
    }
    const std::size_t known = pending_.size();
    if (listen_ >= 0 && (came(listen_) & POLLIN) != 0) accept();
    for (std::size_t i = 0; i < known && i < pending_.size(); ++i) {
      Pending& p = *pending_[i];
      const short r = came(p.channel->fd());
      if ((r & POLLOUT) != 0 && !p.channel->flush()) p.done = true;
      if (!p.done && (r & (POLLIN | POLLHUP | POLLERR)) != 0) serve(p);
    }
  }
  now = Clock::now();
  for (auto& p : pending_) {
    if (p->done) continue;
    if (!p->greeted && now >= tries_[p->from].next) greet(*p);
    if (p->greeted && now - p->since > options_.handshake) p->done = true;  // no knock in time
  }
  std::erase_if(pending_, [](const auto& p) { return p->done; });
  if (joined_ && now - lastHeard_ > options_.stall)
    lose("nothing was heard from the joiner in time");
}

void HostLink::accept() {
  // A bounded number a turn: a flood of connections does not hold the loop either.
  for (int taken = 0; taken < 16; ++taken) {
    sockaddr_storage peer{};
    socklen_t len = sizeof peer;
    const int fd = ::accept(listen_, reinterpret_cast<sockaddr*>(&peer), &len);
    if (fd < 0) return;
    auto p = std::make_unique<Pending>();
    p->channel = std::make_unique<Channel>(fd, options_.capture);
    p->from = sourceOf(peer);
    p->since = Clock::now();
    // Room for it: the oldest from the same source goes first, then the oldest from the
    // source with the most on their way in.
    const auto from = [this](const std::string& source) {
      return static_cast<std::size_t>(std::count_if(
          pending_.begin(), pending_.end(), [&](const auto& q) { return q->from == source; }));
    };
    const auto dropOldest = [this](const std::string& source) {
      const auto it = std::find_if(pending_.begin(), pending_.end(),
                                   [&](const auto& q) { return q->from == source; });
      if (it != pending_.end()) pending_.erase(it);
    };
    if (from(p->from) >= kMostPendingFrom) dropOldest(p->from);
    if (pending_.size() >= kMostPending) {
      std::string most;
      std::size_t count = 0;
      for (const auto& q : pending_) {
        if (const std::size_t c = from(q->from); c > count) count = c, most = q->from;
      }
      dropOldest(most);
    }
    keepTriesBounded(p->since);
    if (p->since >= tries_[p->from].next) greet(*p);
    pending_.push_back(std::move(p));
  }
}

// After a wrong code a source is greeted again only when its time has come; until then its
// connection waits (counted among those on their way in).
void HostLink::greet(Pending& p) {
  p.greeted = true;
  p.since = Clock::now();
  p.nonce = randomBytes<32>();
  Message hello;
  hello.kind = Kind::Hello;
  hello.salt.assign(salt_.begin(), salt_.end());
  hello.nonce.assign(p.nonce.begin(), p.nonce.end());
  p.channel->send(writeMessage(hello));
}

void HostLink::keepTriesBounded(Clock::time_point now) {
  // Sources whose last wrong try is long past are forgotten first; a flood of sources never
  // makes the list long.
  constexpr std::size_t kMostSources = 1024;
  if (tries_.size() < kMostSources) return;
  std::erase_if(tries_, [&](const auto& t) { return t.second.next + options_.longestDelay < now; });
  while (tries_.size() >= kMostSources) {
    tries_.erase(std::min_element(tries_.begin(), tries_.end(), [](const auto& a, const auto& b) {
      return a.second.next < b.second.next;
    }));
  }
}

void HostLink::serveJoined() {
  std::size_t read = 0;
  const auto until = Clock::now() + kTurnTime;
  Channel::Got got = Channel::Got::Some;
  // What came is read a piece at a time, each piece's lines handled before the next, and no
  // more than a turn's worth: another connection (or the game) gets its turn meanwhile. The
  // first piece is always read, however late this turn began.
  while (channel_ && got == Channel::Got::Some && read < kReadPerTurn &&
         (read == 0 || Clock::now() < until)) {
    got = channel_->receive();
    read += channel_->lastRead();
    while (channel_) {
      auto line = channel_->nextLine();
      if (!line) break;
      handle(*line);
    }
    if (channel_ && channel_->broken()) {
      lose("the joiner broke the protocol");
      return;
    }
  }
  if (channel_ && got == Channel::Got::Closed) lose("the connection was lost");
}

void HostLink::serve(Pending& p) {
  if (!p.greeted) {
    // Nothing is said before the greeting: what comes waits (a few kilobytes at most).
    if (p.channel->receive() == Channel::Got::Closed || p.channel->broken()) p.done = true;
    return;
  }
  std::size_t read = 0;
  const auto until = Clock::now() + kTurnTime;
  Channel::Got got = Channel::Got::Some;
  while (!p.done && got == Channel::Got::Some && read < kReadPerTurn &&
         (read == 0 || Clock::now() < until)) {
    got = p.channel->receive();
    read += p.channel->lastRead();
    while (!p.done) {
      auto line = p.channel->nextLine();
      if (!line) break;
      knocked(p, *line);
    }
    if (!p.done && p.channel->broken()) p.done = true;
  }
  if (got == Channel::Got::Closed) p.done = true;
}

void HostLink::knocked(Pending& p, const std::string& line) {
  const auto m = readMessage(line);
  if (!m) {
    p.done = true;  // not the protocol
    return;
  }
  if (!p.opener) {
    if (m->kind != Kind::Join) {
      p.done = true;
      return;
    }
    Nonce theirs{};
    std::copy(m->nonce.begin(), m->nonce.end(), theirs.begin());
    StreamHeader header{};
    std::copy(m->stream.begin(), m->stream.end(), header.begin());
    p.keys = connectionKeys(key_, salt_, p.nonce, theirs);
    p.opener.emplace(p.keys->toHost, header);
    return;
  }
  const auto inner = openBox(*p.opener, *m);
  if (!inner || inner->kind != Kind::Knock || inner->seat != 4) {
    refuse(p);
    return;
  }
  // The code is proven. One who went may not have been seen gone yet: looked at once more.
  if (channel_) serveJoined();
  Sealer sealer(p.keys->toJoiner);
  Message stream;
  stream.kind = Kind::Stream;
  stream.stream.assign(sealer.header().begin(), sealer.header().end());
  p.channel->send(writeMessage(stream));
  tries_.erase(p.from);
  if (joined_) {
    Message taken;
    taken.kind = Kind::End;
    taken.text = kSeatTaken;
    p.channel->send(sealedLine(sealer, taken, true));
    p.done = true;
    return;
  }
  channel_ = std::move(p.channel);
  channel_->allow(kMaxLine + 1);
  sealer_.emplace(sealer);
  opener_.emplace(*p.opener);
  p.done = true;
  joined_ = true;
  lastHeard_ = Clock::now();
  Message welcome;
  welcome.kind = Kind::Welcome;
  welcome.seat = 4;
  channel_->send(sealedLine(*sealer_, welcome));
  if (onJoined) onJoined();
}

void HostLink::handle(const std::string& line) {
  const auto m = readMessage(line);
  const auto inner = m ? openBox(*opener_, *m) : std::nullopt;
  if (!inner) {
    lose("the joiner broke the protocol");
    return;
  }
  lastHeard_ = Clock::now();
  if (inner->kind == Kind::Ping) return;
  if (inner->kind != Kind::BetReply && inner->kind != Kind::CardReply) {
    lose("the joiner broke the protocol");
    return;
  }
  if (onMessage) onMessage(*inner);
}

void HostLink::refuse(Pending& p) {
  Message no;
  no.kind = Kind::Refused;
  p.channel->send(writeMessage(no));
  p.done = true;
  Tries& t = tries_[p.from];
  ++t.wrong;
  auto delay = options_.firstDelay * (1LL << std::min(t.wrong - 1, 20));
  if (delay > options_.longestDelay) delay = options_.longestDelay;
  t.next = Clock::now() + delay;
}

void HostLink::send(const Message& m) {
  if (!joined_ || !channel_) return;
  channel_->send(sealedLine(*sealer_, m), !holding_);
  if (channel_->broken()) lose("the joiner stopped reading");
}

void HostLink::lose(const std::string& why) {
  const bool was = joined_;
  channel_.reset();
  sealer_.reset();
  opener_.reset();
  joined_ = false;
  if (was && onLost) onLost(why);
}

void HostLink::drop(const std::string& why) { lose(why); }

void HostLink::end(const std::string& why) {
  pending_.clear();
  if (joined_ && channel_) {
    Message bye;
    bye.kind = Kind::End;
    bye.text = why;
    channel_->send(sealedLine(*sealer_, bye, true));
    channel_->flushFor(std::chrono::seconds(2));
  }
  channel_.reset();
  joined_ = false;
  if (listen_ >= 0) ::close(listen_);
  listen_ = -1;
}

// --- JoinLink ---

int connectTo(const Address& where, std::string& why) {
  addrinfo* found = resolve(where, false);
  if (found == nullptr) {
    why = "cannot find the host " + where.host;
    return -1;
  }
  int connected = -1;
  for (addrinfo* a = found; a != nullptr && connected < 0; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (fd < 0) continue;
    nonBlocking(fd);
    if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
      connected = fd;
      break;
    }
    if (errno == EINPROGRESS) {
      pollfd p{fd, POLLOUT, 0};
      int error = 0;
      socklen_t len = sizeof error;
      if (::poll(&p, 1, 5000) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 &&
          error == 0) {
        connected = fd;
        break;
      }
    }
    ::close(fd);
  }
  freeaddrinfo(found);
  if (connected < 0) why = "cannot reach the host at " + addressText(where);
  return connected;
}

JoinLink::JoinLink(const Address& where, const std::string& code, std::FILE* capture)
    : code_(code) {
  if (!startSecrecy()) {
    fail(State::Broken, sodiumProblem());
    return;
  }
  std::string why;
  const int connected = connectTo(where, why);
  if (connected < 0) {
    fail(State::Lost, why);
    return;
  }
  channel_ = std::make_unique<Channel>(connected, capture);
  lastSent_ = Clock::now();
}

JoinLink::JoinLink(int connected, const std::string& code, std::FILE* capture) : code_(code) {
  if (!startSecrecy()) {
    if (connected >= 0) ::close(connected);
    fail(State::Broken, sodiumProblem());
    return;
  }
  if (connected < 0) {
    fail(State::Lost, "the connection to the host was lost");
    return;
  }
  channel_ = std::make_unique<Channel>(connected, capture);
  lastSent_ = Clock::now();
}

void JoinLink::fail(State s, const std::string& why) {
  state_ = s;
  why_ = why;
  channel_.reset();
}

void JoinLink::pump(std::chrono::milliseconds timeout) {
  if (!channel_) return;
  if (state_ == State::Joined && Clock::now() - lastSent_ > kPingEvery) {
    Message ping;
    ping.kind = Kind::Ping;
    send(ping);
    if (!channel_) return;
  }
  pollfd p{channel_->fd(), static_cast<short>(POLLIN | (channel_->wantsToWrite() ? POLLOUT : 0)),
           0};
  const int ready = ::poll(&p, 1, static_cast<int>(timeout.count()));
  if (ready <= 0) return;
  if ((p.revents & POLLOUT) != 0 && !channel_->flush()) {
    fail(State::Lost, "the connection to the host was lost");
    return;
  }
  if ((p.revents & (POLLIN | POLLHUP | POLLERR)) == 0) return;
  // A turn's worth at most: the rest waits for the next turn of the owner's loop.
  std::size_t read = 0;
  const auto until = Clock::now() + kTurnTime;
  Channel::Got got = Channel::Got::Some;
  while (channel_ && got == Channel::Got::Some && read < kReadPerTurn &&
         (read == 0 || Clock::now() < until)) {
    got = channel_->receive();
    read += channel_->lastRead();
    readLines();
  }
  if (channel_ && got == Channel::Got::Closed) {
    fail(State::Lost, "the connection to the host was lost");
  }
}

// The whole lines that came, each handled in turn; while the key is drawn they wait.
void JoinLink::readLines() {
  while (channel_ && !keyWanted_) {
    auto line = channel_->nextLine();
    if (!line) break;
    handle(*line);
  }
  if (channel_ && channel_->broken()) fail(State::Broken, "the host broke the protocol");
}

void JoinLink::giveKey(const std::optional<Key>& key) {
  if (!keyWanted_ || !channel_) return;
  keyWanted_ = false;
  if (!key) {
    fail(State::Broken, "not enough memory to derive the table's key");
    return;
  }
  start(*key);
  readLines();
}

// The key is there: this end's nonce and stream start, and the joiner knocks.
void JoinLink::start(const Key& key) {
  const Nonce mine = randomBytes<32>();
  keys_ = connectionKeys(key, salt_, hostNonce_, mine);
  sealer_.emplace(keys_->toHost);
  Message join;
  join.kind = Kind::Join;
  join.nonce.assign(mine.begin(), mine.end());
  join.stream.assign(sealer_->header().begin(), sealer_->header().end());
  channel_->send(writeMessage(join));
  Message knock;
  knock.kind = Kind::Knock;
  knock.seat = 4;
  channel_->send(sealedLine(*sealer_, knock));
  lastSent_ = Clock::now();
  step_ = Step::Stream;
  if (channel_->broken()) fail(State::Lost, "the host stopped reading");
}

void JoinLink::handle(const std::string& line) {
  const auto m = readMessage(line);
  const auto broke = [this] { fail(State::Broken, "the host broke the protocol"); };
  if (!m) {
    broke();
    return;
  }
  if (m->kind == Kind::Refused && (step_ == Step::Hello || step_ == Step::Stream)) {
    fail(State::Refused, "the host refused the join code");
    return;
  }
  switch (step_) {
    case Step::Hello: {
      if (m->kind != Kind::Hello) {
        broke();
        return;
      }
      std::copy(m->salt.begin(), m->salt.end(), salt_.begin());
      std::copy(m->nonce.begin(), m->nonce.end(), hostNonce_.begin());
      step_ = Step::Drawing;
      if (onKeyWanted) {
        keyWanted_ = true;
        onKeyWanted(salt_);
        return;
      }
      const auto key = tableKey(code_, salt_);
      if (!key) {
        fail(State::Broken, "not enough memory to derive the table's key");
        return;
      }
      start(*key);
      return;
    }
    case Step::Drawing:  // nothing is taken while the key is drawn
      broke();
      return;
    case Step::Stream: {
      if (m->kind != Kind::Stream) {
        broke();
        return;
      }
      StreamHeader header{};
      std::copy(m->stream.begin(), m->stream.end(), header.begin());
      opener_.emplace(keys_->toJoiner, header);
      step_ = Step::Welcome;
      return;
    }
    case Step::Welcome: {
      const auto inner = openBox(*opener_, *m);
      if (inner && inner->kind == Kind::Welcome && inner->seat == 4) {
        state_ = State::Joined;
        step_ = Step::Joined;
        channel_->allow(kMaxLine + 1);
      } else if (inner && inner->kind == Kind::End) {
        fail(State::Refused, inner->text.empty() ? "the host refused the join" : inner->text);
      } else {
        broke();
      }
      return;
    }
    case Step::Joined:
      break;
  }
  const auto inner = openBox(*opener_, *m);
  if (!inner || !check_.fits(*inner)) {
    broke();
    return;
  }
  if (inner->kind == Kind::End) {
    fail(State::Ended, inner->text);
    return;
  }
  if (inner->kind == Kind::Ping) return;
  if (onMessage) onMessage(*inner);
}

void JoinLink::send(const Message& m) {
  if (!channel_ || !sealer_ || state_ != State::Joined) return;
  channel_->send(sealedLine(*sealer_, m));
  lastSent_ = Clock::now();
  if (channel_->broken()) fail(State::Lost, "the host stopped reading");
}

void JoinLink::leave() { channel_.reset(); }

}  // namespace zolba::net
