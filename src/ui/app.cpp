// SPDX-License-Identifier: GPL-3.0-or-later
// The table program: one table window, only one at a time.
#include "ui/app.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QThreadPool>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/command_line.h"
#include "ui/desktop_sound.h"
#include "ui/forward_socket.h"
#include "ui/game_folder.h"
#include "ui/game_window.h"
#include "ui/host_dialog.h"
#include "ui/hosted_table.h"
#include "ui/instance_lock.h"
#include "ui/join_dialog.h"
#include "ui/join_window.h"
#include "ui/startup_texts.h"
#include "ui/table_view.h"
#include "ui/translations.h"

namespace {

int signalPipe[2] = {-1, -1};

void onEndSignal(int) {
  const char c = 1;
  [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

// Where a running game listens for a second start, beside its lock.
QString forwardPath() {
  QString problem;
  const QString runtime = zolba::ui::prepareRuntimeFolder(problem);
  return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/ostrel-zolba.sock");
}

// The painter hands a big fill (the rows of a long antialiased outline, a gradient) to Qt's global
// thread pool in pieces and waits for them. The table's fills are small, and every helper thread
// keeps a stack and a heap of its own for the rest of the game: two are plenty. (The window's own
// slow jobs run elsewhere, on backgroundJobs().)
void fewPainterHelpers() { QThreadPool::globalInstance()->setMaxThreadCount(2); }

// Started from the desktop, not from a terminal: a line on standard error is read by no one.
bool startedWithoutTerminal() { return !::isatty(STDERR_FILENO) && !::isatty(STDIN_FILENO); }

// While the application object opens the display: the toolkit's messages are held back, and
// when it cannot open one (it would abort with a page about its platform plugins) the game says
// so in one line and ends with 1, its lock let go. Once the display is open the held messages
// go out as they came.
class OpeningDisplay {
 public:
  explicit OpeningDisplay(zolba::sys::GameLock* lock) {
    lock_ = lock;
    held_.clear();
    // Warnings made fatal end the program on the spot: they go out at once.
    if (qEnvironmentVariableIntValue("QT_FATAL_WARNINGS") == 0)
      previous_ = qInstallMessageHandler(&OpeningDisplay::onMessage);
  }
  ~OpeningDisplay() {
    if (previous_ == nullptr) return;
    qInstallMessageHandler(previous_);
    for (const Held& h : held_) {
      const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
      previous_(h.type, context, h.text);
    }
    held_.clear();
    previous_ = nullptr;
  }
  OpeningDisplay(const OpeningDisplay&) = delete;
  OpeningDisplay& operator=(const OpeningDisplay&) = delete;

 private:
  struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
  };
  static inline QtMessageHandler previous_ = nullptr;
  static inline zolba::sys::GameLock* lock_ = nullptr;
  static inline std::vector<Held> held_;

  static void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
      held_.push_back({type, QByteArray(context.category ? context.category : "default"), text});
      return;
    }
    if (lock_ != nullptr) lock_->letGo();
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (x11.isEmpty() && wayland.isEmpty()) {
      std::fputs(
          "ostrel-zolba: no display to show the table on (DISPLAY and WAYLAND_DISPLAY "
          "are not set); start the game from a desktop session\n",
          stderr);
    } else {
      std::fprintf(stderr,
                   "ostrel-zolba: the display could not be opened (DISPLAY=\"%s\", "
                   "WAYLAND_DISPLAY=\"%s\")\n",
                   x11.constData(), wayland.constData());
    }
    std::_Exit(1);
  }
};

// Says in a box that this start opens no table, and ends when the box is closed.
int sayAlreadyRunning(int argc, char** argv) {
  std::optional<OpeningDisplay> opening(std::in_place, nullptr);
  QApplication app(argc, argv);
  opening.reset();
  fewPainterHelpers();
  zolba::ui::installTranslations(app);
  auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Ostrel Zolba"),
                              QCoreApplication::translate("Table",
                                                          "Ostrel Zolba is already running, and "
                                                          "its window could not be brought to "
                                                          "the front."),
                              QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(box, &QMessageBox::finished, &app, &QApplication::quit);
  box->show();
  app.exec();
  return 0;
}

// Another program plays in this game folder (a simulator, or a window of another machine that
// shares it): this start opens no table, and says why.
int sayFolderInUse(int argc, char** argv, const zolba::sys::GameLock& lock) {
  //: %1 the game's folder, %2 the program that plays there (which, on which computer).
  const char* const inUse = QT_TRANSLATE_NOOP(
      "Table", "The game folder %1 is in use by %2: one game at a time plays there.");
  const QString folder = QDir::currentPath();
  const QString holder = QString::fromStdString(lock.holder().describe());
  std::fprintf(stderr, "ostrel-zolba: %s\n",
               qPrintable(QString::fromLatin1(inUse).arg(folder, holder)));
  if (startedWithoutTerminal()) {
    std::optional<OpeningDisplay> opening(std::in_place, nullptr);
    QApplication app(argc, argv);
    opening.reset();
    fewPainterHelpers();
    zolba::ui::installTranslations(app);
    const QString line = QCoreApplication::translate("Table", inUse).arg(folder, holder);
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Ostrel Zolba"), line,
                                QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, &app, &QApplication::quit);
    box->show();
    app.exec();
  }
  return 1;
}

// A second start: the running game is asked to bring its window to the front.
int askRunningGameForward(int argc, char** argv) {
  if (!forwardPath().isEmpty() && zolba::ui::knockAt(forwardPath())) {
    std::fprintf(stderr, "Ostrel Zolba is already running: its window was brought to the front.\n");
    return 0;
  }
  std::fprintf(stderr, "Ostrel Zolba is already running.\n");
  if (startedWithoutTerminal()) return sayAlreadyRunning(argc, argv);
  return 0;
}

// The end of the session: the table closes. A step of the game that waits (for a person, a box or
// a pause) is given up with it; the files are whole, since they are written when they change.
// The game ends whole: its table, and a table it joined on another computer (whose window has
// no owner and would keep the program running).
void endGame(zolba::ui::GameWindow& window) {
  window.close();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (dynamic_cast<zolba::ui::JoinWindow*>(w) != nullptr) w->close();
  }
}

double monotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

namespace zolba::ui {

int runTableApp(int argc, char** argv, const std::function<void(GameWindow&)>& started) {
  if (const std::optional<int> answered = answerCommandLine(argc, argv)) return *answered;
  // One game in a game folder: a second start while the game runs there opens no table; it
  // brings the running one forward, or says who else plays there.
  enterGameFolder();
  sys::GameLock lock = lockOneTable();
  if (heldByOurWindowHere(lock)) return askRunningGameForward(argc, argv);
  if (lock.state() == sys::GameLock::State::Held) return sayFolderInUse(argc, argv, lock);
  if (lock.state() == sys::GameLock::State::Unusable)
    std::fprintf(stderr, "ostrel-zolba: %s; the game cannot make sure it plays alone there\n",
                 lock.problem().c_str());
  QString runtimeProblem;
  if (prepareRuntimeFolder(runtimeProblem).isEmpty())
    std::fprintf(stderr, "ostrel-zolba: %s; a second start cannot bring the table forward\n",
                 qPrintable(runtimeProblem));

  std::optional<OpeningDisplay> opening(std::in_place, lock.taken() ? &lock : nullptr);
  QApplication app(argc, argv);
  opening.reset();
  fewPainterHelpers();
  installTranslations(app);
  QApplication::setOrganizationName(QStringLiteral("ostrel-zolba"));
  QApplication::setApplicationName(QStringLiteral("ostrel-zolba"));
  QApplication::setDesktopFileName(QStringLiteral("ostrel-zolba"));

  DesktopSound sound;
  GameWindow window(&sound);
  ForwardListener forward;
  forward.listen(forwardPath(), [&window] { window.comeForward(); });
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

  // Start-up failed: the box that says why is up, and the table closes when it is closed.
  if (!window.start()) return app.exec();
  // Closed already (the session ended while it started): nothing more to do.
  if (!window.isVisible()) return 0;
  if (report) std::fprintf(stderr, "zolba table ready: %.3f ms monotonic\n", monotonicMs());
  if (lock.taken()) {
    // Other machines sharing the folder see the game still runs.
    auto* touch = new QTimer(&window);
    QObject::connect(touch, &QTimer::timeout, &window, [&lock] { lock.refresh(); });
    touch->start(sys::kLockRefreshSeconds * 1000);
  } else {
    window.dialogs().messageBox(lockProblem(lock).toStdString(),
                                QCoreApplication::translate("Table", "Lock").toStdString(),
                                platform::Icon::Information, nullptr);
  }
  // The sound's libraries and device are opened once the player starts to play, not at start:
  // the table shows sooner and the idle table keeps them out of its memory.
  window.steps().onFirstStep = [&sound] { sound.open(); };

  if (started) started(window);
  return app.exec();
}

}  // namespace zolba::ui
