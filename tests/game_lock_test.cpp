// SPDX-License-Identifier: GPL-3.0-or-later
// One game per game folder: the folder's own lock, who holds it and when a record is stale, what
// stands in its place, and two simulators on one folder.
#include "system/game_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "played_game.h"

extern char** environ;

namespace zolba {
namespace {

namespace fs = std::filesystem;
using sys::GameLock;
using sys::LockHolder;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class GameLockTest : public ::testing::Test {
 protected:
  void SetUp() override { root_ = testing::scratchFolder("zolba-lock"); }
  void TearDown() override { fs::remove_all(root_); }
  fs::path lockFile() const { return root_ / sys::kGameLockFile; }
  // A record as another holder left it, its file last touched so many seconds ago.
  void leaveRecord(const LockHolder& holder, long secondsOld) {
    std::ofstream(lockFile(), std::ios::binary | std::ios::trunc) << sys::lockRecord(holder);
    const std::time_t when = std::time(nullptr) - secondsOld;
    const timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, lockFile().c_str(), times, 0), 0);
  }
  fs::path root_;
};

TEST_F(GameLockTest, ARecordIsHeldOnlyWhileItsGameCanStillRun) {
  const LockHolder me = sys::thisProcess("zolba-tests");
  ASSERT_FALSE(me.host.empty());
  ASSERT_FALSE(me.boot.empty());
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const struct {
    const char* what;
    LockHolder recorded;
    long secondsOld;
    bool held;
  } cases[] = {
      {"another machine, a minute ago", {4242, "elsewhere", "0123-boot", "ostrel-zolba"}, 60, true},
      {"another machine, untouched for longer than it may be",
       {4242, "elsewhere", "0123-boot", "ostrel-zolba"},
       sys::kLockStaleSeconds + 60,
       false},
      {"this machine before its boot", {4242, me.host, "another-boot", "zolba-sim"}, 0, false},
      {"this machine, a game that has ended", {ended, me.host, me.boot, "zolba-sim"}, 0, false},
      // Its process runs, but holds no lock: the lock went with the game that wrote the record.
      {"this machine, a process that runs but holds nothing",
       {static_cast<long>(getppid()), me.host, me.boot, "zolba-sim"},
       0,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    leaveRecord(c.recorded, c.secondsOld);
    GameLock lock = GameLock::take(root_.string(), "zolba-tests");
    EXPECT_EQ(lock.state(), c.held ? GameLock::State::Held : GameLock::State::Taken)
        << lock.problem();
    if (c.held) {
      EXPECT_EQ(lock.holder().describe(), "ostrel-zolba (process 4242 on host elsewhere)");
      EXPECT_EQ(readAll(lockFile()), sys::lockRecord(c.recorded));  // left as it was
    } else {
      LockHolder now;
      ASSERT_TRUE(sys::parseLockRecord(readAll(lockFile()), now));
      EXPECT_EQ(now.pid, me.pid);
      EXPECT_EQ(now.program, "zolba-tests");
    }
  }
  // What is no record of ours is no holder.
  std::ofstream(lockFile(), std::ios::trunc) << "12345\nostrel-zolba\nhost\n";
  EXPECT_TRUE(GameLock::take(root_.string(), "zolba-tests").taken());
}

// A lock that is held, in this process or another, is never taken, however old its file; a
// holder killed without a word leaves it free; a lock let go leaves its file, empty.
TEST_F(GameLockTest, AHeldLockIsRefusedAndAKilledHoldersIsFree) {
  {
    GameLock first = GameLock::take(root_.string(), "zolba-sim");
    ASSERT_TRUE(first.taken()) << first.problem();
    leaveRecord(first.holder(), 3600);
    const GameLock second = GameLock::take(root_.string(), "ostrel-zolba");
    EXPECT_EQ(second.state(), GameLock::State::Held);
    EXPECT_EQ(second.holder().pid, static_cast<long>(getpid()));
    EXPECT_EQ(second.holder().program, "zolba-sim");
  }
  EXPECT_TRUE(fs::exists(lockFile()));
  EXPECT_EQ(fs::file_size(lockFile()), 0u);

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const GameLock lock = GameLock::take(root_.string(), "zolba-sim");
    const char said = lock.taken() ? 'y' : 'n';
    if (write(ready[1], &said, 1) != 1) _exit(1);
    pause();  // until it is killed
    _exit(0);
  }
  close(ready[1]);
  char said = 0;
  ASSERT_EQ(read(ready[0], &said, 1), 1);
  close(ready[0]);
  ASSERT_EQ(said, 'y');
  const GameLock meanwhile = GameLock::take(root_.string(), "ostrel-zolba");
  EXPECT_EQ(meanwhile.state(), GameLock::State::Held);
  EXPECT_EQ(meanwhile.holder().pid, holder);
  ASSERT_EQ(kill(holder, SIGKILL), 0);
  ASSERT_EQ(waitpid(holder, nullptr, 0), holder);
  const GameLock after = GameLock::take(root_.string(), "ostrel-zolba");
  EXPECT_TRUE(after.taken()) << after.problem();
}

// What is no plain file in the lock's place is refused at once and left as it is: a pipe or a
// device is never opened, a link never followed.
TEST_F(GameLockTest, WhatIsNoPlainFileIsRefusedAtOnce) {
  const fs::path target = root_ / "target";
  std::ofstream(target) << "mine\n";
  const struct {
    const char* what;
    std::function<int(const char*)> make;
  } cases[] = {
      {"a pipe", [](const char* p) { return mkfifo(p, 0666); }},
      {"a device", [](const char* p) { return mknod(p, S_IFCHR | 0666, makedev(1, 3)); }},
      {"a link to a file", [&target](const char* p) { return symlink(target.c_str(), p); }},
      {"a link to nothing", [](const char* p) { return symlink("nowhere", p); }},
      {"a folder", [](const char* p) { return mkdir(p, 0777); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(lockFile());
    ASSERT_EQ(c.make(lockFile().c_str()), 0);
    const fs::file_status before = fs::symlink_status(lockFile());
    const auto start = std::chrono::steady_clock::now();
    const GameLock lock = GameLock::take(root_.string(), "ostrel-zolba");
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
    EXPECT_EQ(lock.state(), GameLock::State::Unusable);
    EXPECT_NE(lock.problem().find("is not a plain file"), std::string::npos) << lock.problem();
    EXPECT_EQ(lock.trouble(), GameLock::Trouble::NotPlain);
    EXPECT_EQ(fs::symlink_status(lockFile()).type(), before.type());
  }
  EXPECT_EQ(readAll(target), "mine\n");
}

// Two simulators on one folder, or on one statistics file: the second plays nothing, says who
// plays there and ends with 1; the first plays on.
TEST_F(GameLockTest, TwoSimulatorsNeverPlayInOneFolderAtOnce) {
  for (const char* folder : {"a", "b", "shared"}) {
    fs::create_directories(root_ / folder);
    for (const auto& e : fs::directory_iterator(ZOLBA_DATA_DIR)) {
      if (e.is_regular_file()) fs::copy_file(e.path(), root_ / folder / e.path().filename());
    }
  }
  const auto start = [this](const std::string& args, const std::string& err) {
    pid_t child = 0;
    const std::string command = "cd '" + root_.string() + "' && exec '" + ZOLBA_SIM + "' " + args +
                                " 2>" + err + " >/dev/null";
    char shell[] = "/bin/sh", dashC[] = "-c";
    std::string line = command;
    char* argv[] = {shell, dashC, line.data(), nullptr};
    EXPECT_EQ(posix_spawn(&child, shell, nullptr, nullptr, argv, environ), 0);
    return child;
  };
  const auto status = [](pid_t child) {
    int s = 0;
    EXPECT_EQ(waitpid(child, &s, 0), child);
    return WIFEXITED(s) ? WEXITSTATUS(s) : 128 + WTERMSIG(s);
  };
  // Waits until the long run holds the folder's lock.
  const auto waitForHolder = [this](const std::string& folder, pid_t pid) {
    for (int i = 0; i < 200; ++i) {
      LockHolder h;
      if (sys::parseLockRecord(readAll(root_ / folder / sys::kGameLockFile), h) && h.pid == pid)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  };
  const struct {
    const char* what;
    std::string first, second;
    const char* folder;  // the one the second is refused
  } cases[] = {
      {"one folder", "--dir a", "--dir a", "a"},
      {"one statistics file", "--dir a --statistics shared/s.json",
       "--dir b --statistics shared/s.json", "shared/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const pid_t first = start(c.first + " --hands 100000000 --speed fast --uptime-ms 5", "1.err");
    ASSERT_TRUE(waitForHolder(c.folder, first));
    const pid_t second = start(c.second + " --hands 6 --uptime-ms 5 --trace a/t.jsonl", "2.err");
    EXPECT_EQ(status(second), 1);
    const std::string said = readAll(root_ / "2.err");
    EXPECT_NE(said.find("zolba-sim: the folder " + std::string(c.folder) +
                        " is in use by zolba-sim (process " + std::to_string(first) + " on host "),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("hands played"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(root_ / "a" / "t.jsonl"));
    // The first plays on, and ends as asked.
    EXPECT_EQ(kill(first, 0), 0);
    ASSERT_EQ(kill(first, SIGTERM), 0);
    EXPECT_EQ(status(first), 128 + SIGTERM);
    EXPECT_EQ(status(start(c.second + " --hands 6 --uptime-ms 5", "3.err")), 0)
        << readAll(root_ / "3.err");
  }
}

}  // namespace
}  // namespace zolba
