// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/game_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <system_error>
#include <utility>

#include "system/file_access.h"

namespace zolba::sys {

namespace {

constexpr const char* kRecordHead = "ostrel-zolba lock 1";
// A record is a few short lines; what goes past this is no record of ours.
constexpr std::size_t kRecordMax = 4096;

std::string hostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "unknown";
  return name;
}

std::string bootId() {
  FileBytes file = readDataFile("/proc/sys/kernel/random/boot_id", 64);
  std::string id = std::move(file.bytes);
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  return id;
}

long monotonicSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long>(now.tv_sec);
}

// The record the open lock file holds, read from its start (bounded).
std::string readRecord(int fd) {
  std::string text(kRecordMax, '\0');
  std::size_t have = 0;
  while (have < text.size()) {
    const ssize_t n = ::pread(fd, text.data() + have, text.size() - have, static_cast<off_t>(have));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    have += static_cast<std::size_t>(n);
  }
  text.resize(have);
  return text;
}

// A single line of the record: no line ends or other control characters.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return text.substr(0, 255);
}

std::string errorText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

bool stillRuns(long pid) {
  if (pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

std::string LockHolder::describe() const {
  std::string text = program.empty() ? std::string("another program") : program;
  if (pid > 0) text += " (process " + std::to_string(pid) + " on host " + host + ")";
  return text;
}

std::string lockRecord(const LockHolder& holder) {
  return std::string(kRecordHead) + "\npid " + std::to_string(holder.pid) + "\nhost " +
         oneLine(holder.host) + "\nboot " + oneLine(holder.boot) + "\nprogram " +
         oneLine(holder.program) + "\n";
}

bool parseLockRecord(const std::string& text, LockHolder& holder) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kRecordHead) return false;
  LockHolder read;
  bool pid = false, host = false;
  while (std::getline(in, line)) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) return false;
    const std::string key = line.substr(0, space), value = line.substr(space + 1);
    if (key == "pid") {
      if (value.empty() || value.size() > 9) return false;
      long n = 0;
      for (const char c : value) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
      }
      read.pid = n;
      pid = n > 0;
    } else if (key == "host") {
      read.host = value;
      host = !value.empty();
    } else if (key == "boot") {
      read.boot = value;
    } else if (key == "program") {
      read.program = value;
    }
    // Other keys are a later game's: read past them.
  }
  if (!pid || !host) return false;
  holder = std::move(read);
  return true;
}

LockHolder thisProcess(const std::string& program) {
  LockHolder me;
  me.pid = static_cast<long>(::getpid());
  me.host = hostName();
  me.boot = bootId();
  me.program = program;
  return me;
}

GameLock GameLock::take(const std::string& folder, const std::string& program) {
  GameLock lock;
  lock.path_ = folder.empty() || folder == "." ? std::string(kGameLockFile)
               : folder.back() == '/'          ? folder + kGameLockFile
                                               : folder + "/" + kGameLockFile;
  const char* path = lock.path_.c_str();
  const auto unusable = [&lock](const std::string& why, Trouble trouble, int error) {
    lock.state_ = State::Unusable;
    lock.problem_ = why;
    lock.trouble_ = trouble;
    lock.error_ = error;
    return std::move(lock);
  };
  // Anything but a plain file in its place is refused before it is opened: a pipe or a device is
  // never opened at all, a link never followed.
  struct stat there {};
  if (::lstat(path, &there) == 0 && !S_ISREG(there.st_mode))
    return unusable("the lock file " + lock.path_ + " is not a plain file", Trouble::NotPlain, 0);
  const int fd =
      ::open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) {
    const int error = errno;
    if (error == ELOOP || error == ENXIO)
      return unusable("the lock file " + lock.path_ + " is not a plain file", Trouble::NotPlain, 0);
    return unusable("the lock file " + lock.path_ + " cannot be opened: " + errorText(error),
                    Trouble::CannotOpen, error);
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    return unusable("the lock file " + lock.path_ + " is not a plain file", Trouble::NotPlain, 0);
  }
  // On this machine the kernel's lock decides, and goes with its holder whatever ends it.
  bool kernelLock = true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      // Held; its record may not be written yet, in the moment after the other took it.
      parseLockRecord(readRecord(fd), lock.holder_);
      ::close(fd);
      lock.state_ = State::Held;
      lock.problem_.clear();
      lock.trouble_ = Trouble::None;
      return lock;
    }
    kernelLock = false;  // a file system without such locks: the record alone decides
  }
  const LockHolder me = thisProcess(program);
  LockHolder recorded;
  if (parseLockRecord(readRecord(fd), recorded)) {
    bool held = false;
    if (recorded.host != me.host) {
      // Another machine's game, whose lock this machine's kernel does not see: held while its
      // record is fresh (the holder touches it every minute).
      const long age = static_cast<long>(std::llabs(static_cast<long long>(std::time(nullptr)) -
                                                    static_cast<long long>(opened.st_mtime)));
      held = age < kLockStaleSeconds;
    } else if (recorded.boot == me.boot && !kernelLock) {
      held = recorded.pid != me.pid && stillRuns(recorded.pid);
    }
    // This machine's record of an earlier boot, or of a holder whose kernel lock has gone,
    // is stale.
    if (held) {
      ::close(fd);
      lock.holder_ = recorded;
      lock.state_ = State::Held;
      lock.problem_.clear();
      lock.trouble_ = Trouble::None;
      return lock;
    }
  }
  // The record is written in place, not replaced by a new file: the kernel's lock is on this
  // very file. It is one short write; a torn one reads as no record, which holds nothing.
  const std::string record = lockRecord(me);
  if (::ftruncate(fd, 0) != 0 ||
      ::pwrite(fd, record.data(), record.size(), 0) != static_cast<ssize_t>(record.size())) {
    const int error = errno;
    ::close(fd);
    return unusable("the lock file " + lock.path_ + " cannot be written: " + errorText(error),
                    Trouble::CannotWrite, error);
  }
  lock.fd_ = fd;
  lock.state_ = State::Taken;
  lock.holder_ = me;
  lock.problem_.clear();
  lock.trouble_ = Trouble::None;
  lock.lastRefresh_ = monotonicSeconds();
  return lock;
}

GameLock::GameLock(GameLock&& other) noexcept
    : state_(other.state_),
      fd_(std::exchange(other.fd_, -1)),
      lastRefresh_(other.lastRefresh_),
      holder_(std::move(other.holder_)),
      problem_(std::move(other.problem_)),
      trouble_(other.trouble_),
      error_(other.error_),
      path_(std::move(other.path_)) {
  other.state_ = State::Unusable;
}

GameLock& GameLock::operator=(GameLock&& other) noexcept {
  if (this != &other) {
    release();
    state_ = other.state_;
    fd_ = std::exchange(other.fd_, -1);
    lastRefresh_ = other.lastRefresh_;
    holder_ = std::move(other.holder_);
    problem_ = std::move(other.problem_);
    trouble_ = other.trouble_;
    error_ = other.error_;
    path_ = std::move(other.path_);
    other.state_ = State::Unusable;
  }
  return *this;
}

GameLock::~GameLock() { release(); }

void GameLock::release() {
  if (fd_ < 0) return;
  // Emptied, not removed: one who opened it meanwhile waits on this very file.
  const int emptied = ::ftruncate(fd_, 0);
  (void)emptied;
  ::close(fd_);
  fd_ = -1;
  state_ = State::Unusable;
}

void GameLock::refresh() {
  if (fd_ < 0) return;
  const long now = monotonicSeconds();
  if (now - lastRefresh_ < kLockRefreshSeconds) return;
  lastRefresh_ = now;
  ::futimens(fd_, nullptr);
}

}  // namespace zolba::sys
