// SPDX-License-Identifier: GPL-3.0-or-later
// The program started as a player starts it: where it plays, where its one-table lock lives,
// and what it says when a folder it needs cannot be had.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// A helper's failed check ends the test that called it, not only the helper.
#define STEP(call)                          \
  do {                                      \
    call;                                   \
    if (QTest::currentTestFailed()) return; \
  } while (false)

namespace {

QString readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The lines the game itself wrote to standard error (the offscreen platform adds its own).
QStringList gameLines(const QByteArray& err) {
  QStringList out;
  for (const QString& line : QString::fromLocal8Bit(err).split(QLatin1Char('\n')))
    if (line.startsWith(QStringLiteral("ostrel-zolba:"))) out << line;
  return out;
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString path(const QString& name) const { return dir_->path() + QLatin1Char('/') + name; }

  // A clean environment: no runtime folder, home and cache in the test's folder.
  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZOLBA_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
    for (const char* name : {"XDG_RUNTIME_DIR", "ZOLBA_GAME_DIR", "DBUS_SESSION_BUS_ADDRESS"})
      env.remove(QString::fromLatin1(name));
    return env;
  }

  // Started from a folder with none of the game's files in it.
  void start(QProcess& game, const QProcessEnvironment& env) {
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(path(QStringLiteral("elsewhere")));
    game.setProgram(QStringLiteral(ZOLBA_PROGRAM));
    game.start();
    QVERIFY(game.waitForStarted());
  }

  void stop(QProcess& game) {
    game.terminate();
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitCode(), 0);
  }

  // Waits for the table's first paint (the game reports it when asked to) while the game keeps
  // running; what the game wrote to standard error until then is kept in `err`.
  static void waitForTable(QProcess& game, QByteArray& err) {
    QElapsedTimer waited;
    waited.start();
    while (!err.contains("zolba first paint") && game.state() == QProcess::Running &&
           waited.elapsed() < 30000) {
      game.waitForReadyRead(100);
      err += game.readAllStandardError();
    }
    QVERIFY2(game.state() == QProcess::Running && err.contains("zolba first paint"),
             qPrintable(QStringLiteral("no table; ended with %1: %2")
                            .arg(game.exitCode())
                            .arg(QString::fromLocal8Bit(err))));
  }

  static QString cwdOf(const QProcess& game) {
    return QFileInfo(QStringLiteral("/proc/%1/cwd").arg(game.processId())).symLinkTarget();
  }

 private Q_SLOTS:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    for (const char* sub : {"home", "elsewhere"}) QVERIFY(QDir(dir_->path()).mkpath(sub));
  }
  void cleanup() { dir_.reset(); }

  // The first start makes the game folder from the shipped files and plays in it; a later start
  // keeps what the player changed there.
  void firstStartPreparesTheGameFolder() {
    const QString folder = path(QStringLiteral("data/ostrel-zolba"));
    QProcess first;
    QByteArray err;
    start(first, environment());
    waitForTable(first, err);
    QCOMPARE(cwdOf(first), folder);
    for (const char* name :
         {"zolba.cfg", "bets.txt", "cards.txt", "points.txt", "shuffle.wav", "help/zolba-help.html",
          "help/zolba-help_de.html", "help/zolba-help_fr.html", ".shipped-files"})
      QVERIFY2(QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(name)), name);
    stop(first);

    {
      QFile cfg(folder + QStringLiteral("/zolba.cfg"));
      QVERIFY(cfg.open(QIODevice::Append));
      cfg.write("/ my own line\n");
    }
    const QString mine = readAll(folder + QStringLiteral("/zolba.cfg"));
    QProcess second;
    err.clear();
    start(second, environment());
    waitForTable(second, err);
    stop(second);
    QCOMPARE(readAll(folder + QStringLiteral("/zolba.cfg")), mine);
  }

  // Without a private runtime folder the socket a second start knocks at goes to a private
  // folder in the cache folder, and a second start there still finds the first. The lock is the
  // game folder's own.
  void secondStartWithoutAPrivateRuntimeFolder_data() {
    QTest::addColumn<QString>("runtime");  // what XDG_RUNTIME_DIR is, "" for unset
    QTest::addColumn<int>("mode");         // of that folder, 0 when there is none
    QTest::addColumn<bool>("used");        // the socket is made there
    QTest::newRow("unset") << QString() << 0 << false;
    QTest::newRow("missing") << QStringLiteral("no-such-folder") << 0 << false;
    QTest::newRow("open to all") << QStringLiteral("shared") << 0777 << false;
    QTest::newRow("private") << QStringLiteral("private") << 0700 << true;
  }
  void secondStartWithoutAPrivateRuntimeFolder() {
    QFETCH(QString, runtime);
    QFETCH(int, mode);
    QFETCH(bool, used);
    QProcessEnvironment env = environment();
    if (!runtime.isEmpty()) {
      runtime = path(runtime);
      env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
      if (mode != 0) {
        QVERIFY(QDir().mkpath(runtime));
        QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), static_cast<mode_t>(mode)), 0);
      }
    }
    const QString own = path(QStringLiteral("cache/ostrel-zolba/runtime"));
    const QString socket = (used ? runtime : own) + QStringLiteral("/ostrel-zolba.sock");

    QProcess first, second;
    QByteArray err;
    start(first, env);
    waitForTable(first, err);
    QVERIFY2(QFileInfo::exists(socket), qPrintable(socket));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("data/ostrel-zolba/ostrel-zolba.lock"))));
    if (!used) {
      struct stat st {};
      QCOMPARE(::stat(QFile::encodeName(own).constData(), &st), 0);
      QCOMPARE(st.st_mode & 0777, 0700u);
    }
    start(second, env);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(second.readAllStandardError().contains("its window was brought to the front"));
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(gameLines(err + first.readAllStandardError()).isEmpty());
    stop(first);
  }

  // One game in a game folder: a simulator beside the window is refused, a window beside a
  // simulator or beside a window of another machine that shares the folder too, each with a line
  // that says who plays there.
  void twoProgramsNeverPlayInOneFolder() {
    const QString folder = path(QStringLiteral("data/ostrel-zolba"));
    const auto simulate = [&folder](const QStringList& args, QProcess& sim) {
      sim.setWorkingDirectory(folder);
      sim.start(QStringLiteral(ZOLBA_SIM), QStringList{QStringLiteral("--dir"), folder} + args);
      QVERIFY(sim.waitForStarted());
    };
    QProcess window;
    QByteArray err;
    start(window, environment());
    waitForTable(window, err);
    QProcess refused;
    simulate({QStringLiteral("--hands"), QStringLiteral("6")}, refused);
    QVERIFY(refused.waitForFinished(10000));
    QCOMPARE(refused.exitCode(), 1);
    const QByteArray said = refused.readAllStandardError();
    QVERIFY2(said.contains(QStringLiteral("is in use by ostrel-zolba (process %1 on host ")
                               .arg(window.processId())
                               .toUtf8()),
             said.constData());
    QVERIFY(!said.contains("hands played"));
    stop(window);

    const auto refusedWindow = [this](const QByteArray& holder) {
      QProcess second;
      start(second, environment());
      QByteArray lines;
      QElapsedTimer waited;
      waited.start();
      while (!lines.contains("one game at a time plays there") &&
             second.state() == QProcess::Running && waited.elapsed() < 20000) {
        second.waitForReadyRead(100);
        lines += second.readAllStandardError();
      }
      QVERIFY2(lines.contains("is in use by " + holder), lines.constData());
      QVERIFY(!lines.contains("zolba first paint"));
      // Started without a terminal, it says so in a box too, which waits for the player.
      second.kill();
      QVERIFY(second.waitForFinished(10000));
    };
    QProcess sim;
    simulate({QStringLiteral("--hands"), QStringLiteral("100000000"), QStringLiteral("--speed"),
              QStringLiteral("fast")},
             sim);
    QTRY_VERIFY_WITH_TIMEOUT(readAll(folder + QStringLiteral("/ostrel-zolba.lock"))
                                 .contains(QStringLiteral("zolba-sim")),
                             10000);
    STEP(refusedWindow("zolba-sim (process " + QByteArray::number(sim.processId())));
    sim.terminate();
    QVERIFY(sim.waitForFinished(10000));

    // Another machine's window, whose record was touched a moment ago.
    QFile record(folder + QStringLiteral("/ostrel-zolba.lock"));
    QVERIFY(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
    record.write("ostrel-zolba lock 1\npid 4242\nhost elsewhere\nboot b\nprogram ostrel-zolba\n");
    record.close();
    STEP(refusedWindow("ostrel-zolba (process 4242 on host elsewhere)"));
  }

  // What stands in the lock's place and is no plain file is never opened: the game says it
  // cannot lock the folder and starts all the same.
  void aLockThatIsNoPlainFileWarnsAndStarts_data() {
    QTest::addColumn<QString>("thing");
    QTest::newRow("pipe") << QStringLiteral("pipe");
    QTest::newRow("device") << QStringLiteral("device");
    QTest::newRow("link") << QStringLiteral("link");
  }
  void aLockThatIsNoPlainFileWarnsAndStarts() {
    QFETCH(QString, thing);
    const QString folder = path(QStringLiteral("data/ostrel-zolba"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray lock = QFile::encodeName(folder + QStringLiteral("/ostrel-zolba.lock"));
    if (thing == QStringLiteral("pipe")) {
      QCOMPARE(::mkfifo(lock.constData(), 0666), 0);
    } else if (thing == QStringLiteral("device")) {
      QCOMPARE(::mknod(lock.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    } else {
      QCOMPARE(::symlink("zolba.cfg", lock.constData()), 0);
    }
    struct stat before {};
    QCOMPARE(::lstat(lock.constData(), &before), 0);
    QProcess game;
    QByteArray err;
    QElapsedTimer took;
    took.start();
    start(game, environment());
    waitForTable(game, err);
    const QStringList lines = gameLines(err);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains(QStringLiteral("is not a plain file; the game cannot make sure it "
                                              "plays alone there")),
             qPrintable(lines[0]));
    struct stat after {};
    QCOMPARE(::lstat(lock.constData(), &after), 0);
    QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    stop(game);
  }

  // A second start from the desktop (no terminal) whose game cannot be brought forward: it says
  // so in a box that waits for the player, and opens no table.
  void refusedStartSaysSoInABox() {
    QProcess first;
    QByteArray err;
    start(first, environment());
    waitForTable(first, err);
    const QString socket = path(QStringLiteral("cache/ostrel-zolba/runtime/ostrel-zolba.sock"));
    QVERIFY2(QFile::remove(socket), qPrintable(socket));
    QProcess second;
    start(second, environment());  // standard input and error are pipes, not a terminal
    QTest::qWait(1500);
    QCOMPARE(second.state(), QProcess::Running);
    const QByteArray said = second.readAllStandardError();
    QVERIFY2(said.contains("Ostrel Zolba is already running."), said.constData());
    QVERIFY(!said.contains("zolba first paint"));
    second.kill();
    QVERIFY(second.waitForFinished(10000));
    stop(first);
  }

  // The command line is answered (0) or refused in one line (2) before any display is asked
  // for: the runs have none.
  void commandLineIsAnsweredOrRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");   // in standard output
    QTest::addColumn<QString>("said");  // in the one line on standard error
    const auto row = [](const char* name, QStringList args, int status, const char* out,
                        const char* said) {
      QTest::newRow(name) << args << status << QString::fromLatin1(out)
                          << QString::fromLatin1(said);
    };
    row("version", {QStringLiteral("--version")}, 0, "ostrel-zolba 1.0\n", "");
    row("help", {QStringLiteral("--help")}, 0, "-v, --version", "");
    row("help with Qt's options", {QStringLiteral("--help-all")}, 0, "--platform <name", "");
    row("unknown option", {QStringLiteral("--bogus")}, 2, "", "unknown option 'bogus'");
    row("unknown after a Qt option",
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-bogus")}, 2, "",
        "unknown option 'bogus'");
    row("stray argument", {QStringLiteral("hand.txt")}, 2, "", "takes no arguments: hand.txt");
    row("Qt option without its value", {QStringLiteral("-platform")}, 2, "", "'-platform'");
  }
  void commandLineIsAnsweredOrRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, said);
    QProcessEnvironment env = environment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      env.remove(QString::fromLatin1(name));
    QProcess game;
    game.setArguments(arguments);
    start(game, env);
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), status);
    const QString printed = QString::fromLocal8Bit(game.readAllStandardOutput());
    const QByteArray err = game.readAllStandardError();
    if (status == 0) {
      QVERIFY2(printed.contains(out), qPrintable(printed));
      QVERIFY2(err.isEmpty(), err.constData());
    } else {
      QVERIFY(printed.isEmpty());
      const QStringList lines =
          QString::fromLocal8Bit(err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      QCOMPARE(lines.size(), 1);
      QVERIFY2(lines[0].startsWith(QStringLiteral("ostrel-zolba: ")) && lines[0].contains(said),
               qPrintable(lines[0]));
    }
  }

  // The toolkit's own options are the toolkit's: the table starts on the platform named.
  void toolkitOptionsStartTheTable() {
    QProcessEnvironment env = environment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess game;
    game.setArguments({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                       QStringLiteral("-style"), QStringLiteral("Fusion")});
    QByteArray err;
    start(game, env);
    waitForTable(game, err);
    stop(game);
  }

  // No display, or one that cannot be reached: one line says so, the game ends with 1 and its
  // lock is free again.
  void noDisplaySaysSoInOneLine_data() {
    QTest::addColumn<QString>("display");  // "" for unset
    QTest::addColumn<QString>("said");
    int free = 9731;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(free))) ++free;
    QTest::newRow("unset") << QString()
                           << QStringLiteral("DISPLAY and WAYLAND_DISPLAY are not set");
    QTest::newRow("unreachable")
        << QStringLiteral(":%1").arg(free)
        << QStringLiteral("could not be opened (DISPLAY=\":%1\"").arg(free);
  }
  void noDisplaySaysSoInOneLine() {
    QFETCH(QString, display);
    QFETCH(QString, said);
    QProcessEnvironment env = environment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      env.remove(QString::fromLatin1(name));
    if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
    QProcess game;
    start(game, env);
    QVERIFY(game.waitForFinished(20000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 1);
    const QStringList lines = QString::fromLocal8Bit(game.readAllStandardError())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral("ostrel-zolba: ")) && lines[0].contains(said),
             qPrintable(lines[0]));
    QVERIFY(
        !QFileInfo::exists(path(QStringLiteral("cache/ostrel-zolba/runtime/ostrel-zolba.lock"))));
    // The game folder's lock holds no record any more: free for the next start.
    QCOMPARE(QFileInfo(path(QStringLiteral("data/ostrel-zolba/ostrel-zolba.lock"))).size(), 0);
  }

  // No runtime folder at all: one line says a second start cannot find this one, and the game
  // starts anyway.
  void noRuntimeFolderWarnsAndStarts() {
    QProcessEnvironment env = environment();
    const QString notAFolder = path(QStringLiteral("a-file"));
    QFile f(notAFolder);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), notAFolder);
    QProcess game;
    QByteArray err;
    start(game, env);
    waitForTable(game, err);
    const QStringList lines = gameLines(err);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains(QStringLiteral("a second start cannot bring the table forward")),
             qPrintable(lines[0]));
    stop(game);
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
