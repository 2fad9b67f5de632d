// SPDX-License-Identifier: GPL-3.0-or-later
// The window's two ends of a table against strangers and false hosts on the loopback address,
// with the attacks of tests/remote/ (zolba-intruder): the joining window stays small and whole
// against a host that floods it or sends what no table has, and the window's own hosted table
// seats the real joiner while strangers hold connections and try codes, refuses a recorded
// knock and greets newcomers at once while a joiner floods it.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <memory>

#include "net/link.h"
#include "net/seal.h"
#include "test_files.h"
#include "ui/desktop_sound.h"
#include "ui/game_window.h"
#include "ui/host_dialog.h"
#include "ui/hosted_table.h"
#include "ui/join_dialog.h"
#include "ui/join_window.h"
#include "ui/ui_clock.h"

namespace ui = zolba::ui;
namespace net = zolba::net;

namespace {

// Under the address sanitizer freed memory is held back for a while: what a process holds says
// nothing of the game's own there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryTold = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryTold = false;
#else
constexpr bool kMemoryTold = true;
#endif
#else
constexpr bool kMemoryTold = true;
#endif

// The most this process has held in memory, in MB.
long peakMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  const QString text = QString::fromLatin1(status.readAll());
  const auto m = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+) kB")).match(text);
  return m.hasMatch() ? m.captured(1).toLong() / 1024 : -1;
}

int visibleBoxes(QWidget* owner, const char* name) {
  int n = 0;
  for (QMessageBox* b : owner->findChildren<QMessageBox*>(QString::fromLatin1(name)))
    if (b->isVisible()) ++n;
  return n;
}

}  // namespace

class TableAttacksTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::vector<std::unique_ptr<QProcess>> processes_;

  // zolba-intruder with these arguments, in the background.
  QProcess* intruder(const QStringList& args) {
    processes_.push_back(std::make_unique<QProcess>());
    QProcess* p = processes_.back().get();
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QStringLiteral(ZOLBA_INTRUDER), args);
    return p;
  }
  QProcess* sim(const QStringList& args) {
    processes_.push_back(std::make_unique<QProcess>());
    QProcess* p = processes_.back().get();
    p->start(QStringLiteral(ZOLBA_SIM), args);
    return p;
  }
  // The port a false host says it listens on.
  static quint16 portOf(QProcess* p, QByteArray& said) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
      said += p->readAll();
      const auto m = QRegularExpression(QStringLiteral("listening on (\\d+)\n"))
                         .match(QString::fromLatin1(said));
      if (m.hasMatch()) return static_cast<quint16>(m.captured(1).toUInt());
      QTest::qWait(10);
    }
    return 0;
  }
  static QString finished(QProcess* p, QByteArray& said) {
    p->waitForFinished(30000);
    said += p->readAll();
    return QString::fromLatin1(said).trimmed().split(QLatin1Char('\n')).last();
  }
  // A joining window on a connection to a false host at that port.
  static ui::JoinWindow* joinAt(quint16 port, const std::string& code) {
    std::string why;
    const net::Address where{"127.0.0.1", port};
    const int fd = net::connectTo(where, why);
    if (fd < 0) return nullptr;
    auto* w = new ui::JoinWindow(fd, where, code, nullptr);
    w->show();
    return w;
  }
  static bool over(const ui::JoinWindow* w) {
    const auto s = w->state();
    return s != net::JoinLink::State::Connecting && s != net::JoinLink::State::Joined;
  }

 private Q_SLOTS:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(zolba::test::playInOwnFolder(*dir_, QStringLiteral(ZOLBA_DATA_DIR)));
    QVERIFY(net::startSecrecy());
  }

  void cleanup() {
    for (auto& p : processes_) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
      }
    }
    processes_.clear();
    // Each joining window goes with its boxes (top-level windows of their own).
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMainWindow*>(w) != nullptr) windows << w;
    for (const QPointer<QWidget>& w : windows)
      if (w && dynamic_cast<ui::JoinWindow*>(w.data()) != nullptr) delete w.data();
    QDir::setCurrent(QDir::tempPath());
    dir_.reset();
  }

  // A host without the code floods the window while it draws the key: it is hung up on after a
  // few kilobytes, and the window stays small (it swelled past 800 MB before).
  void aFloodBeforeTheCodeIsHungUpOn() {
    QByteArray said;
    QProcess* host =
        intruder({QStringLiteral("host"), QStringLiteral("127.0.0.1:0"), QStringLiteral("flood")});
    const quint16 port = portOf(host, said);
    QVERIFY(port != 0);
    QPointer<ui::JoinWindow> w = joinAt(port, "7KQ2M-X9D4B");
    QVERIFY(w);
    QTRY_VERIFY_WITH_TIMEOUT(over(w), 20000);
    QCOMPARE(w->state(), net::JoinLink::State::Broken);
    const QString last = finished(host, said);
    QVERIFY2(last.contains(QStringLiteral("hung up")), qPrintable(last));
    const long peak = peakMegabytes();
    std::fprintf(stderr, "%s; the window's process peaked at %ld MB\n", qPrintable(last), peak);
    if (kMemoryTold)
      QVERIFY2(peak > 0 && peak < 150, qPrintable(QStringLiteral("peak %1 MB").arg(peak)));
  }

  // A host with the code: what no table has breaks the link (and nothing overflows: this runs
  // under the sanitizers as well); three thousand boxes show one at a time; a flood of status
  // lines is taken a bounded amount a turn, the window staying small.
  void aFalseHostWithTheCodeIsHungUpOn() {
    const std::string code = "7KQ2M-X9D4B";
    for (const char* attack :
         {"balloon", "row", "place", "handle", "sound", "texts", "sight", "refused"}) {
      QByteArray said;
      QProcess* host = intruder({QStringLiteral("host"), QStringLiteral("127.0.0.1:0"),
                                 QString::fromLatin1(attack), QString::fromStdString(code)});
      const quint16 port = portOf(host, said);
      QVERIFY(port != 0);
      QPointer<ui::JoinWindow> w = joinAt(port, code);
      QVERIFY(w);
      QTRY_VERIFY_WITH_TIMEOUT(over(w), 20000);
      QVERIFY2(w->state() == net::JoinLink::State::Broken, attack);
      QCOMPARE(w->statusText()->text(),
               QStringLiteral("The table is lost: the host broke the protocol."));
      const QString last = finished(host, said);
      QVERIFY2(last.contains(QStringLiteral("the joiner broke the link")), qPrintable(last));
      delete w.data();
    }
    for (const char* attack : {"boxes", "views"}) {
      QByteArray said;
      QProcess* host = intruder({QStringLiteral("host"), QStringLiteral("127.0.0.1:0"),
                                 QString::fromLatin1(attack), QString::fromStdString(code)});
      const quint16 port = portOf(host, said);
      QVERIFY(port != 0);
      QPointer<ui::JoinWindow> w = joinAt(port, code);
      QVERIFY(w);
      int mostBoxes = 0;
      QElapsedTimer t;
      t.start();
      while (!over(w) && t.elapsed() < 100000) {
        mostBoxes = std::max(mostBoxes, visibleBoxes(w, "hostBox"));
        QTest::qWait(5);
      }
      QVERIFY2(w->state() == net::JoinLink::State::Ended, attack);
      const QString last = finished(host, said);
      QVERIFY2(last.contains(QStringLiteral("the joiner stayed")), qPrintable(last));
      QVERIFY(mostBoxes <= 1);
      if (QString::fromLatin1(attack) == QStringLiteral("boxes")) {
        QCOMPARE(visibleBoxes(w, "hostBox"), 1);
        QCOMPARE(w->findChild<QMessageBox*>(QStringLiteral("hostBox"))->text(),
                 QStringLiteral("Box 3000"));
      }
      std::fprintf(stderr, "%s: %s\n", attack, qPrintable(last));
      delete w.data();
    }
    const long peak = peakMegabytes();
    std::fprintf(stderr, "the window's process peaked at %ld MB\n", peak);
    if (kMemoryTold)
      QVERIFY2(peak > 0 && peak < 150, qPrintable(QStringLiteral("peak %1 MB").arg(peak)));
  }

  // Host a Table in the window: six idle connections and a loop of wrong codes from addresses
  // of their own keep nobody out, the real joiner (over IPv6) is seated within 5 seconds, a second
  // one is told the seat is taken; a recorded knock is refused; a joiner flooding pings holds up
  // nobody's greeting.
  void theWindowsOwnTableKeepsStrangersOut() {
    ui::DesktopSound sound;
    ui::GameWindow window(&sound);
    window.clock().runOnVirtualTime(5000000);
    QVERIFY(window.start());
    const std::string code = net::newJoinCode();
    const auto secret = net::drawTableSecret(code);
    QVERIFY(secret);
    QCOMPARE(QString::fromStdString(window.hostTable(0, code, *secret)), QString());
    QVERIFY(window.hosted() != nullptr);
    const QString at = QStringLiteral("127.0.0.1:%1").arg(window.hosted()->port());
    const QString qcode = QString::fromStdString(code);

    QProcess* idle = intruder({QStringLiteral("idle"), at, QStringLiteral("6"), QStringLiteral("8"),
                               QStringLiteral("127.0.0.2")});
    QProcess* wrong = intruder(
        {QStringLiteral("wrong-codes"), at, QStringLiteral("8"), QStringLiteral("127.0.0.3")});
    QTest::qWait(1500);
    QElapsedTimer seated;
    seated.start();
    // The table listens on both kinds of address: the strangers come over IPv4, the joiner over
    // IPv6.
    const QString at6 = QStringLiteral("[::1]:%1").arg(window.hosted()->port());
    QProcess* joiner = sim({QStringLiteral("--join"), at6, QStringLiteral("--code"), qcode});
    QTRY_VERIFY_WITH_TIMEOUT(window.hosted()->joined(), 10000);
    const qint64 took = seated.elapsed();
    std::fprintf(stderr,
                 "seated in %lld ms beside six idle connections and a loop of wrong codes\n", took);
    QVERIFY2(took < 5000, qPrintable(QStringLiteral("%1 ms").arg(took)));
    QProcess* second = sim({QStringLiteral("--join"), at, QStringLiteral("--code"), qcode});
    QTRY_VERIFY_WITH_TIMEOUT(second->state() == QProcess::NotRunning, 15000);
    QCOMPARE(second->exitCode(), 4);
    QCOMPARE(QString::fromLatin1(second->readAllStandardError()).trimmed(),
             QStringLiteral("zolba-sim: the table already has a player at seat 4"));
    QTRY_VERIFY_WITH_TIMEOUT(idle->state() == QProcess::NotRunning, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(wrong->state() == QProcess::NotRunning, 15000);
    const QString tries = QString::fromLatin1(wrong->readAll()).trimmed();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ wrong codes tried, [1-9]\\d* refused$"))
                 .match(tries)
                 .hasMatch(),
             qPrintable(tries));
    joiner->kill();
    QTRY_VERIFY_WITH_TIMEOUT(!window.hosted()->joined(), 10000);

    // A session recorded through a relay, then its knock played to the table again.
    QTemporaryDir recorded;
    QByteArray said;
    QProcess* relay =
        intruder({QStringLiteral("record"), QStringLiteral("127.0.0.1:0"), at, recorded.path()});
    const quint16 relayPort = portOf(relay, said);
    QVERIFY(relayPort != 0);
    QProcess* through =
        sim({QStringLiteral("--join"), QStringLiteral("127.0.0.1:%1").arg(relayPort),
             QStringLiteral("--code"), qcode});
    QTRY_VERIFY_WITH_TIMEOUT(window.hosted()->joined(), 10000);
    through->kill();
    QTRY_VERIFY_WITH_TIMEOUT(relay->state() == QProcess::NotRunning, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window.hosted()->joined(), 10000);
    QProcess* replay = intruder({QStringLiteral("replay-to-host"), at, recorded.path()});
    QTRY_VERIFY_WITH_TIMEOUT(replay->state() == QProcess::NotRunning, 20000);
    const QString answered = QString::fromLatin1(replay->readAll()).trimmed();
    QCOMPARE(answered, QStringLiteral("the host answered the replay: refused"));
    QVERIFY(!window.hosted()->joined());

    // A joiner with the code floods pings; another connection is greeted meanwhile.
    QProcess* flood = intruder({QStringLiteral("ping-flood"), at, qcode, QStringLiteral("15")});
    QTRY_VERIFY_WITH_TIMEOUT(flood->state() == QProcess::NotRunning, 60000);
    const QString flooded = QString::fromLatin1(flood->readAll()).trimmed();
    std::fprintf(stderr, "%s\n", qPrintable(flooded));
    const auto greeted =
        QRegularExpression(
            QStringLiteral(" in (\\d+) ms, still joined: yes; greeted in ([0-9.]+) ms$"))
            .match(flooded);
    QVERIFY2(greeted.hasMatch(), qPrintable(flooded));
    // At once, while the flood went on (it came a fifth of the way in), not once it was over;
    // the figure itself is bench/table-attacks.sh's.
    const double ms = greeted.captured(2).toDouble();
    QVERIFY2(ms >= 0 && ms < greeted.captured(1).toDouble() / 4 && ms < 500, qPrintable(flooded));
    window.stopHosting();
  }
};

QTEST_MAIN(TableAttacksTest)
#include "table_attacks_test.moc"
