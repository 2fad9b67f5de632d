// SPDX-License-Identifier: GPL-3.0-or-later
// One game per game folder: a lock file in the folder itself, "ostrel-zolba.lock", held by the
// window or the simulator that plays there for as long as it runs. It records who holds it (the
// process, the host's name and its boot), so that a second program can say who plays there,
// also when that one runs on another machine that shares the folder.
#pragma once

#include <string>

namespace zolba::sys {

inline constexpr const char* kGameLockFile = "ostrel-zolba.lock";

// Who holds a lock, as its file records it.
struct LockHolder {
  long pid = 0;
  std::string host;     // the machine's name
  std::string boot;     // the machine's boot id
  std::string program;  // "ostrel-zolba", "zolba-sim"
  // "zolba-sim (process 123 on host jupiter)"
  std::string describe() const;
};

// The record a lock file holds for a holder, and the holder a record gives (false for what is no
// record of ours).
std::string lockRecord(const LockHolder& holder);
bool parseLockRecord(const std::string& text, LockHolder& holder);

// This process as a holder: its pid, the host's name and boot id, and the program's name.
LockHolder thisProcess(const std::string& program);

// A record of another machine whose file was not touched for this long is stale: its game ended
// there without a word (a holder touches its record every kLockRefreshSeconds).
inline constexpr long kLockStaleSeconds = 10 * 60;
inline constexpr long kLockRefreshSeconds = 60;

class GameLock {
 public:
  enum class State {
    Taken,     // ours until the lock goes
    Held,      // another program plays in the folder: holder() says which
    Unusable,  // no lock can be had there (problem() says why): a link, a pipe, a device, ...
  };

  // Takes the lock of `folder` ("" or "." for the current one) for `program`, without waiting.
  // On this machine the kernel's lock on the file decides: a holder that has ended holds nothing
  // any more, whatever its record says. A record of another host (a home shared between
  // machines, whose file system may not carry the lock across) is taken as held unless it is
  // stale (kLockStaleSeconds untouched).
  static GameLock take(const std::string& folder, const std::string& program);

  GameLock() = default;
  GameLock(GameLock&& other) noexcept;
  GameLock& operator=(GameLock&& other) noexcept;
  GameLock(const GameLock&) = delete;
  GameLock& operator=(const GameLock&) = delete;
  // An ended game's lock file stays, empty, for the next one.
  ~GameLock();

  State state() const { return state_; }
  bool taken() const { return state_ == State::Taken; }
  const LockHolder& holder() const { return holder_; }
  // Unusable: why, in English (for the terminal), and as what went wrong with the error number
  // (for whoever says it in the player's language).
  const std::string& problem() const { return problem_; }
  enum class Trouble { None, NotPlain, CannotOpen, CannotWrite };
  Trouble trouble() const { return trouble_; }
  int error() const { return error_; }
  const std::string& path() const { return path_; }

  // Touches the record so that other machines see the game still runs: at most once every
  // kLockRefreshSeconds, however often it is called (cheap enough for every hand).
  void refresh();
  // Lets the lock go before its end (the program is about to end on an error). Async-signal
  // and fatal-error safe: a truncate and a close.
  void letGo() { release(); }

 private:
  void release();
  State state_ = State::Unusable;
  int fd_ = -1;
  long lastRefresh_ = 0;
  LockHolder holder_;
  std::string problem_ = "no lock was taken";
  Trouble trouble_ = Trouble::None;
  int error_ = 0;
  std::string path_;
};

}  // namespace zolba::sys
