// The program: one table window, only one at a time.
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>

#include "ui/bench_autoplay.h"
#include "ui/desktop_sound.h"
#include "ui/game_folder.h"
#include "ui/game_window.h"
#include "ui/instance_lock.h"
#include "ui/table_view.h"

namespace {

int signalPipe[2] = {-1, -1};

void onEndSignal(int) {
  const char c = 1;
  [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

// The end of the session: the table closes. Inside a human's dialog or a message box the game is
// in the middle of a turn that cannot go on without its window; nothing is kept at exit (the
// files are written when they change), so the program ends there and then.
void endGame(QWidget& window) {
  window.close();
  if (QApplication::activeModalWidget() != nullptr || QThread::currentThread()->loopLevel() > 1) {
    ::_exit(0);
  }
}

double monotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  // A second start while the game runs opens nothing and ends quietly.
  bool otherRunning = false;
  const std::unique_ptr<QLockFile> lock = zolba::ui::lockOneTable(otherRunning);
  if (otherRunning) return 0;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ostrel-zolba"));
  QApplication::setDesktopFileName(QStringLiteral("ostrel-zolba"));
  zolba::ui::enterGameFolder();

  zolba::ui::DesktopSound sound;
  zolba::ui::GameWindow window(&sound);
  const bool report = qEnvironmentVariableIntValue("ZOLBA_REPORT_FIRST_PAINT") == 1;
  if (report) {
    window.table()->onFirstPaint = [] {
      std::fprintf(stderr, "zolba first paint: %.3f ms monotonic\n", monotonicMs());
    };
  }

  // The end of the desktop session (or a terminal's interrupt) closes the table in order.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
      char c = 0;
      [[maybe_unused]] const ssize_t n = ::read(signalPipe[0], &c, 1);
      endGame(window);
    });
    struct sigaction sa {};
    sa.sa_handler = onEndSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
  }
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager&) { endGame(window); });

  // Closed already (start-up failed, or the session ended while it ran): nothing more to do.
  if (!window.start() || !window.isVisible()) return 0;
  if (report) std::fprintf(stderr, "zolba table ready: %.3f ms monotonic\n", monotonicMs());
  QTimer::singleShot(0, &window, [&sound] { sound.open(); });

  if (const int hands = qEnvironmentVariableIntValue("ZOLBA_BENCH_AUTOPLAY"); hands > 0) {
    zolba::ui::startBenchAutoplay(window, hands);
  }
  return app.exec();
}
