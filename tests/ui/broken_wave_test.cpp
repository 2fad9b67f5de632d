// SPDX-License-Identifier: GPL-3.0-or-later
// Wave files the player put in the game's folder that are no waves the game plays: they fail as
// sounds, in the sound module and at the table, and the game goes on without them. And the
// playback device, open only while a sound plays.
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdint>
#include <memory>

#include "game/game.h"
#include "platform/platform.h"
#include "test_files.h"
#include "ui/desktop_sound.h"
#include "ui/game_window.h"
#include "ui/table_view.h"
#include "ui/ui_clock.h"
#include "window_test_steps.h"

namespace p = zolba::platform;
namespace ui = zolba::ui;

namespace {

void put(QByteArray& b, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A 16-bit mono PCM wave of the given file size whose header claims the given rate.
QByteArray waveAt(std::uint32_t rate, std::uint32_t fileBytes) {
  const std::uint32_t data = fileBytes - 44;
  QByteArray b("RIFF");
  put(b, fileBytes - 8, 4);
  b.append("WAVEfmt ");
  put(b, 16, 4);
  put(b, 1, 2);         // PCM
  put(b, 1, 2);         // mono
  put(b, rate, 4);      // frames per second
  put(b, rate * 2, 4);  // bytes per second
  put(b, 2, 2);         // block align
  put(b, 16, 2);        // bits
  b.append("data");
  put(b, data, 4);
  for (std::uint32_t i = 0; i < data; ++i) b.append(static_cast<char>(i * 37));
  return b;
}

struct Broken {
  const char* what;
  QByteArray bytes;
};

QList<Broken> brokenWaves() {
  return {{"1 Hz, 50,044 bytes", waveAt(1, 50044)},
          {"1 Hz, 4,140 bytes", waveAt(1, 4140)},
          {"3 Hz, 8,044 bytes", waveAt(3, 8044)}};
}

long peakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

using zolba::test::copyTree;

// SDL's audio threads in this process: one while the playback device is open (named by the
// thread itself, a moment after the device has opened; gone a moment after it has closed).
int audioThreads() {
  int n = 0;
  for (const QString& task :
       QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
    if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudio")) ++n;
  }
  return n;
}

// The most memory a broken wave may cost: far below the gigabytes an unchecked 1 Hz wave takes.
constexpr long kPeakGrowthKiB = 256 * 1024;

}  // namespace

class BrokenWaveTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;

 private Q_SLOTS:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    copyTree(QStringLiteral(ZOLBA_DATA_DIR), dir_->path());
    QVERIFY(QDir::setCurrent(dir_->path()));
  }
  void cleanup() {
    QDir::setCurrent(QDir::tempPath());
    dir_.reset();
  }

  // Straight to the sound module: every broken wave is unplayable, the ding stands in where it
  // may, and the good waves still play afterwards.
  void soundModuleRefusesBrokenWaves() {
    ui::DesktopSound sound;
    sound.open();
    QVERIFY2(sound.available(), "no playback device (SDL_AUDIODRIVER=dummy gives one)");
    const long before = peakKiB();
    for (const Broken& b : brokenWaves()) {
      writeFile(QStringLiteral("broken.wav"), b.bytes);
      QVERIFY2(!sound.playWave("broken.wav", false, false), b.what);
      QVERIFY2(sound.playWave("broken.wav", false, true), b.what);  // the ding instead
      QVERIFY2(peakKiB() - before < kPeakGrowthKiB, b.what);
      QVERIFY2(sound.playWave("flip.wav", false, false), b.what);
    }
  }

  // Open, the device keeps SDL's audio thread waking in silence: it is closed once the last sound
  // has been heard, never sooner, and every sound opens it again.
  void playbackDeviceIsOpenOnlyWhileASoundPlays() {
    ui::DesktopSound sound;
    sound.open();
    QVERIFY2(sound.available(), "no playback device (SDL_AUDIODRIVER=dummy gives one)");
    QTRY_COMPARE(audioThreads(), 0);

    QElapsedTimer since;
    since.start();
    const std::int32_t ms = sound.playTimed("shuffle.wav", false);
    QVERIFY(ms >= 800);
    QTRY_COMPARE(audioThreads(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(audioThreads(), 0, 5000);
    QVERIFY(since.elapsed() >= ms);

    QVERIFY(sound.playWave("flip.wav", false, false));
    QTRY_COMPARE(audioThreads(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(audioThreads(), 0, 5000);
    sound.alert();
    QTRY_COMPARE(audioThreads(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(audioThreads(), 0, 5000);
    // A file that is not there plays nothing, and leaves no device open either.
    QVERIFY(!sound.playWave("none.wav", false, false));
    QTRY_COMPARE_WITH_TIMEOUT(audioThreads(), 0, 5000);
  }

  // The waves made ready for the device are kept only while it is open, for the next sound of a
  // quick run: one changed on disk meanwhile is heard as it was until the device has closed, and
  // in its new form from then on.
  void aWaveIsReadAgainOnceTheDeviceHasClosed() {
    ui::DesktopSound sound;
    sound.open();
    QVERIFY2(sound.available(), "no playback device (SDL_AUDIODRIVER=dummy gives one)");
    constexpr std::uint32_t kRate = 22050;
    const auto lasting = [](std::uint32_t ms) { return waveAt(kRate, 44 + kRate * 2 * ms / 1000); };
    writeFile(QStringLiteral("knock.wav"), lasting(200));
    const std::int32_t shortMs = sound.playTimed("knock.wav", false);
    QVERIFY2(shortMs >= 200 && shortMs < 600, qPrintable(QString::number(shortMs)));

    writeFile(QStringLiteral("knock.wav"), lasting(1500));
    QCOMPARE(sound.playTimed("knock.wav", false), shortMs);  // the device is still open

    QTRY_COMPARE(audioThreads(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(audioThreads(), 0, 5000);
    const std::int32_t longMs = sound.playTimed("knock.wav", false);
    QVERIFY2(longMs >= 1500 && longMs < 1900, qPrintable(QString::number(longMs)));
  }

  // At the table: a broken shuffle sound turns the sounds off at the deal, and the hand is
  // played on without them.
  void brokenShuffleSilencesTheTable() {
    writeFile(QStringLiteral("shuffle.wav"), waveAt(1, 50044));
    writeFile(QStringLiteral("tada.wav"), waveAt(1, 4140));
    ui::DesktopSound sound;
    ui::GameWindow window(&sound);
    window.clock().runOnVirtualTime(5000000);
    QVERIFY(window.start());
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.action(p::Command::Fast)->trigger();
    window.game().setPauseMs(30);

    int boxes = 0;
    QPointer<QWidget> last;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      QWidget* m = zolba::test::activeDialog();
      if (!m || m == last || !m->isVisible()) return;
      last = m;
      if (auto* box = qobject_cast<QMessageBox*>(m); box && box->button(QMessageBox::Ok)) {
        boxes += box->text().startsWith(QStringLiteral("HUMANS!"));
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      } else if (box) {
        // A new deal in the middle of the hand: throw this one away.
        for (QAbstractButton* b : box->buttons()) {
          if (b->text() == QStringLiteral("Deal")) QTest::mouseClick(b, Qt::LeftButton);
        }
      } else if (auto* edit = m->findChild<QLineEdit*>(QStringLiteral("betEdit"))) {
        // The bet as it stands, or an open of 1.
        if (edit->text() == QStringLiteral("0")) {
          edit->selectAll();
          QTest::keyClicks(edit, QStringLiteral("1"));
        }
        QTest::keyClick(edit, Qt::Key_Return);
      }
    });
    answer.start(5);

    const long before = peakKiB();
    QTest::keyClick(&window, Qt::Key_F2);
    QTRY_COMPARE(boxes, 1);  // the deal went through to the humans' box
    QTRY_VERIFY(!window.inTurn());
    QCOMPARE(window.game().table().gameOver, 0);
    QCOMPARE(window.game().table().soundOn, 0);
    QCOMPARE(zolba::test::shownText(window.action(p::Command::Sounds)->text()),
             QStringLiteral("Enable Sounds"));

    // A betting cycle runs as ever.
    QTest::mouseClick(window.table(), Qt::LeftButton, {},
                      QPoint(zolba::platform::pilePlace(window.table()->places()).x + 30,
                             zolba::platform::pilePlace(window.table()->places()).y + 40));
    QTRY_VERIFY_WITH_TIMEOUT(!window.inTurn(), 30000);
    QCOMPARE(window.game().table().cardCycleNext, 1);
    QVERIFY(peakKiB() - before < kPeakGrowthKiB);

    // Sounds back on: the next deal tries the shuffle again, fails again and goes on.
    window.action(p::Command::Sounds)->trigger();
    QCOMPARE(window.game().table().soundOn, 1);
    window.action(p::Command::Deal)->trigger();
    QTRY_COMPARE(boxes, 2);
    QTRY_VERIFY(!window.inTurn());
    QCOMPARE(window.game().table().soundOn, 0);
  }
};

QTEST_MAIN(BrokenWaveTest)
#include "broken_wave_test.moc"
