// SPDX-License-Identifier: GPL-3.0-or-later
// The game ended by a signal (the end of the desktop session) while it has joined a table on
// another computer ends whole: the joining window closes with the table's window, and the
// program returns. A program whose joining window stayed would run on until the alarm ends it
// (and the test with it).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "net/link.h"
#include "ui/app.h"
#include "ui/game_window.h"
#include "ui/host_dialog.h"
#include "ui/hosted_table.h"
#include "ui/join_dialog.h"
#include "ui/join_window.h"

int main(int argc, char** argv) {
  // A host that never says a word: a socket of the test's own, listening on the loopback.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof at;
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&at), len) != 0 ||
      ::listen(listener, 1) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &len) != 0) {
    std::fprintf(stderr, "FAIL: no socket to join\n");
    return 1;
  }
  const zolba::net::Address host{"127.0.0.1", ntohs(at.sin_port)};
  // The game plays in a folder of the test's own, with the shipped files.
  char folder[] = "/tmp/zolba-signal-end-XXXXXX";
  if (::mkdtemp(folder) == nullptr) return 1;
  for (const auto& entry : std::filesystem::directory_iterator(ZOLBA_DATA_DIR)) {
    if (entry.is_regular_file())
      std::filesystem::copy_file(entry.path(),
                                 std::filesystem::path(folder) / entry.path().filename());
  }
  ::setenv("ZOLBA_GAME_DIR", folder, 1);
  alarm(30);
  bool joined = false;
  const int status = zolba::ui::runTableApp(argc, argv, [&](zolba::ui::GameWindow&) {
    std::string why;
    const int fd = zolba::net::connectTo(host, why);
    if (fd < 0) return;
    auto* w = new zolba::ui::JoinWindow(fd, host, "7KQ2M-X9D4B", nullptr);
    w->show();
    joined = true;
    QTimer::singleShot(300, [] { ::kill(::getpid(), SIGTERM); });
  });
  std::filesystem::remove_all(folder);
  if (!joined) {
    std::fprintf(stderr, "FAIL: the table was not joined\n");
    return 1;
  }
  std::printf("the game ended with %d, its joining window with it\n", status);
  return status;
}
