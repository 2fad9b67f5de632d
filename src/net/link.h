// SPDX-License-Identifier: GPL-3.0-or-later
// The connection between a hosted table and the one who plays seat 4 from another computer, on
// plain POSIX sockets that never block: whoever owns a link calls pump() from its own loop (the
// simulator) or when a socket is ready (a window's socket notifiers), and is told what came.
//
// The host speaks first, in the clear: its table's salt and a nonce for this connection. The
// joiner answers with a nonce of its own and the header of its sealed stream, then knocks, sealed
// with keys mixed from the table's key and both nonces. A knock that opens proves the code: the
// host sends its own stream's header and a sealed welcome. A knock that does not (a wrong code)
// is refused with nothing more said, and the host greets that source again only after a while,
// longer after each try. Everything after that is sealed.
//
// Before a connection has proven the code it may hold a few kilobytes and no more, and every
// connection is read a bounded amount each turn, so that no peer can swell or hold the other end.
// Several connections may be on their way in at once, each with a short deadline, so that
// strangers holding connections open or trying codes in a loop do not keep the real joiner out.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/host_check.h"
#include "net/seal.h"
#include "net/wire.h"

namespace zolba::net {

using Clock = std::chrono::steady_clock;

// What a connection may hold unread before it has proven the code (the greeting and the knock
// are far smaller), and what any connection is read in one turn of its owner's loop: so many
// bytes, and no longer than so long handling them.
inline constexpr std::size_t kMostBeforeTrust = 4096;
inline constexpr std::size_t kReadPerTurn = 64 * 1024;
inline constexpr std::chrono::milliseconds kTurnTime{5};

// One socket: lines in, lines out, each line bounded, and no more held unread than allowed.
// Everything written and read can be copied to a capture file (to see what crosses the wire).
class Channel {
 public:
  explicit Channel(int fd, std::FILE* capture = nullptr);
  ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  int fd() const { return fd_; }
  bool open() const { return fd_ >= 0; }
  bool wantsToWrite() const { return !out_.empty(); }
  // What may wait unread: kMostBeforeTrust at first, a whole line once the code is proven.
  void allow(std::size_t most) { most_ = most; }
  // One piece of what has come (its size in lastRead()): some, nothing yet, or the other end has
  // gone (or failed). More than allowed waiting unread breaks the channel.
  enum class Got { Some, Nothing, Closed };
  Got receive();
  std::size_t lastRead() const { return lastRead_; }
  // The next whole line, if one is there. A line longer than the bound breaks the channel.
  std::optional<std::string> nextLine();
  bool broken() const { return broken_; }
  // Written at once, or (now false) with the next line written at once, in one go.
  void send(const std::string& line, bool now = true);
  bool flush();                         // false when the other end has gone
  void flushFor(Clock::duration most);  // before closing: what is left, for a while at most
  void close();

 private:
  int fd_;
  std::FILE* capture_;
  std::string in_, out_;
  std::size_t most_ = kMostBeforeTrust;
  std::size_t lastRead_ = 0;
  bool broken_ = false;
};

// "host:port" or "[v6]:port"; nothing when it is not one (an IPv6 address with its port
// always in brackets).
struct Address {
  std::string host;
  std::uint16_t port = 0;
};
std::optional<Address> parseAddress(const std::string& text);
// The same, with a port of its own or on port: "host", "v6" and "[v6]" as well.
std::optional<Address> parseAddress(const std::string& text, std::uint16_t port);
// The other way: "host:port", the host in brackets when it is an IPv6 address.
std::string addressText(const Address& a);

// This computer's IPv4 and IPv6 addresses on the interfaces that are up, as the joiner would
// type them (loopback and link-local ones left out), IPv4 first, each in the order the system
// lists them.
std::vector<std::string> ownAddresses();

// Where a host listens on every address of both kinds (IPv6 and IPv4) at once.
inline constexpr const char* kEveryAddress = "::";

struct HostOptions {
  std::chrono::milliseconds stall{15000};  // a joined seat heard from nothing that long
  // To knock, once greeted: time for a slow or busy computer to draw the key meanwhile.
  std::chrono::milliseconds handshake{10000};
  std::chrono::milliseconds firstDelay{1000};  // after a wrong code, doubled each time
  std::chrono::milliseconds longestDelay{30000};
  std::FILE* capture = nullptr;
};

// Connections on their way in: at most this many at once, and from one source.
inline constexpr std::size_t kMostPending = 32;
inline constexpr std::size_t kMostPendingFrom = 8;

// What a join refused for a taken seat is told.
inline constexpr const char* kSeatTaken = "the table already has a player at seat 4";

// The host's end: listens while the table is hosted, greets those who come, seats one joiner.
class HostLink {
 public:
  // code: normal form (normalJoinCode); the table's key is drawn from it here (slow). Throws
  // std::runtime_error with a one-line reason when it cannot listen.
  HostLink(const Address& where, const std::string& code, HostOptions options = {});
  // The same with the key drawn already (on a worker thread): listening starts at once.
  HostLink(const Address& where, const TableSecret& secret, HostOptions options = {});
  ~HostLink();
  HostLink(const HostLink&) = delete;
  HostLink& operator=(const HostLink&) = delete;

  std::uint16_t port() const { return port_; }  // the one listened on (when 0 was asked)
  int listenFd() const { return listen_; }
  int joinerFd() const { return channel_ ? channel_->fd() : -1; }
  bool joined() const { return joined_; }
  bool wantsToWrite() const { return channel_ && channel_->wantsToWrite(); }
  // Every socket to watch now (listening, joined, on their way in) and whether it has
  // something to write.
  struct Watched {
    int fd;
    bool write;
  };
  std::vector<Watched> watched() const;
  std::size_t pending() const { return pending_.size(); }

  // Told of what came: a joined seat, its messages (never a handshake's) and a lost one.
  std::function<void()> onJoined;
  std::function<void(const Message&)> onMessage;
  std::function<void(const std::string& why)> onLost;

  // Waits at most timeout for the sockets, then does what came (a bounded amount from each).
  // Returns at once with 0.
  void pump(std::chrono::milliseconds timeout);
  // Sealed to the joined seat; nothing while none is joined.
  void send(const Message& m);
  // While held, what is sent waits for the first message sent after the hold, and goes with it
  // (the words of a step and the question that ends it, in one write).
  void hold(bool on) { holding_ = on; }
  // The table ends: the joiner is told why, and nobody is listened to any more.
  void end(const std::string& why);
  // The joined seat is let go (as if it had gone).
  void drop(const std::string& why);

  // One on its way in: greeted (once its source may try again), then knocking.
  struct Pending {
    std::unique_ptr<Channel> channel;
    std::string from;  // its source, as the back-off counts it
    Nonce nonce{};     // this end's
    std::optional<ConnectionKeys> keys;
    std::optional<Opener> opener;
    Clock::time_point since{};  // accepted, then greeted
    bool greeted = false;
    bool done = false;  // to be let go at the end of the turn
  };

 private:
  struct Tries {
    int wrong = 0;
    Clock::time_point next{};
  };
  void accept();
  void greet(Pending& p);
  void serveJoined();
  void serve(Pending& p);
  void knocked(Pending& p, const std::string& line);
  void handle(const std::string& line);
  void lose(const std::string& why);
  void refuse(Pending& p);
  void keepTriesBounded(Clock::time_point now);
  int listen_ = -1;
  std::uint16_t port_ = 0;
  HostOptions options_;
  Salt salt_{};
  Key key_{};
  std::vector<std::unique_ptr<Pending>> pending_;
  std::map<std::string, Tries> tries_;
  std::unique_ptr<Channel> channel_;
  std::optional<Sealer> sealer_;
  std::optional<Opener> opener_;
  bool joined_ = false;
  bool holding_ = false;
  Clock::time_point lastHeard_{};
};

// A connection to the host, made while the caller waits (a few seconds at most; any thread
// may): the socket, or -1 with the reason in why.
int connectTo(const Address& where, std::string& why);

// The joiner's end.
class JoinLink {
 public:
  enum class State { Connecting, Joined, Refused, Ended, Lost, Broken };
  // Connects at once (a few seconds at most); state() says whether it did.
  JoinLink(const Address& where, const std::string& code, std::FILE* capture = nullptr);
  // On a socket connected already (connectTo); the link owns it.
  JoinLink(int connected, const std::string& code, std::FILE* capture = nullptr);

  // Set, the table's key is not drawn by the link when the host's greeting comes: it is asked
  // for with the table's salt, and nothing more is taken until giveKey() (nothing: the key could
  // not be drawn) brings it (what comes meanwhile waits, a few kilobytes at most). Unset, the
  // link draws it itself, while its owner waits.
  std::function<void(const Salt& salt)> onKeyWanted;
  void giveKey(const std::optional<Key>& key);
  bool wantsKey() const { return keyWanted_; }
  State state() const { return state_; }
  const std::string& why() const { return why_; }  // of Refused, Ended, Lost and Broken
  int fd() const { return channel_ ? channel_->fd() : -1; }
  bool wantsToWrite() const { return channel_ && channel_->wantsToWrite(); }

  // Every sealed message but the welcome, once it is checked to fit the table (HostCheck).
  std::function<void(const Message&)> onMessage;

  // Waits at most timeout for the socket, then takes a bounded amount of what came.
  void pump(std::chrono::milliseconds timeout);
  void send(const Message& m);
  void leave();  // closes the connection (the host gives the seat to the computer)

 private:
  void handle(const std::string& line);
  void readLines();
  void fail(State s, const std::string& why);
  void start(const Key& key);
  enum class Step { Hello, Drawing, Stream, Welcome, Joined };
  std::string code_;
  Step step_ = Step::Hello;
  bool keyWanted_ = false;
  Salt salt_{};
  Nonce hostNonce_{};
  std::optional<ConnectionKeys> keys_;
  HostCheck check_;
  std::unique_ptr<Channel> channel_;
  std::optional<Sealer> sealer_;
  std::optional<Opener> opener_;
  State state_ = State::Connecting;
  std::string why_;
  Clock::time_point lastSent_{};
};

}  // namespace zolba::net
