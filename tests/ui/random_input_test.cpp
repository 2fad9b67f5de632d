// SPDX-License-Identifier: GPL-3.0-or-later
// A table that plays by itself, given thousands of random keys, clicks, menu commands, zooms and
// resizes (F2 and Return in the middle of a hand among them): it always reaches the next
// showdown, never waits longer than its own pauses for nothing, and never crashes.
//   ZOLBA_RANDOM_INPUTS: how many inputs (2500 unless set); ZOLBA_RANDOM_SECONDS: run for that
//   long instead; ZOLBA_RANDOM_SEED: the draw's seed (a new one each run unless set, printed).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "game/events.h"
#include "game/game.h"
#include "test_files.h"
#include "ui/desktop_sound.h"
#include "ui/game_window.h"
#include "ui/preferences.h"
#include "ui/records.h"
#include "ui/table_view.h"
#include "ui/ui_clock.h"
#include "window_test_steps.h"

namespace p = zolba::platform;
namespace ui = zolba::ui;

namespace {

// How long the window's thread has waited for a processor since it started, in milliseconds
// (the kernel's count of its time runnable but not running): on a busy machine the wall clock
// runs on while the table, ready to move, is not let.
qint64 waitedForProcessorMs() {
  QFile f(QStringLiteral("/proc/thread-self/schedstat"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = f.readAll().simplified().split(' ');
  return fields.size() >= 2 ? fields[1].toLongLong() / 1000000 : 0;
}

// What the game does, as it happens: any of it is the table moving on.
class Progress final : public zolba::GameEvents {
 public:
  QElapsedTimer since;
  qint64 waitedBefore = 0;
  int showdowns = 0;
  int deals = 0;
  Progress() { restart(); }
  void restart() {
    since.restart();
    waitedBefore = waitedForProcessorMs();
  }
  // The time since the table last moved that it could have moved in: the wall clock's less
  // what the window's thread waited for a processor meanwhile.
  qint64 stoodStillMs() const {
    return since.elapsed() - std::max<qint64>(0, waitedForProcessorMs() - waitedBefore);
  }
  void dealt(std::uint32_t) override { moved(), ++deals; }
  void faceUp(zolba::SeatNo, zolba::CardId, bool) override { moved(); }
  void droppedOut(zolba::SeatNo, zolba::DropCause) override { moved(); }
  void bet(zolba::SeatNo, const zolba::BetChoice&, const zolba::Assessment&) override { moved(); }
  void cardDecision(zolba::SeatNo, const zolba::CardChoice&, const zolba::Assessment&) override {
    moved();
  }
  void showdownPaid(const zolba::ShowdownResult&) override { moved(), ++showdowns; }

 private:
  void moved() { restart(); }
};

}  // namespace

class RandomInputTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ui::DesktopSound> sound_;
  std::unique_ptr<ui::GameWindow> window_;
  QRandomGenerator random_;
  QStringList said_;  // the inputs given, the last ones shown when a check fails

  zolba::Game& game() { return window_->game(); }
  int draw(int n) { return static_cast<int>(random_.bounded(static_cast<quint32>(n))); }
  void say(const QString& what) {
    said_ << what;
    if (said_.size() > 30) said_.removeFirst();
  }

  // A box or a dialog that waits: answered as a person might, at random.
  void answer(QWidget* m) {
    if (auto* box = qobject_cast<QMessageBox*>(m)) {
      const QList<QAbstractButton*> buttons = box->buttons();
      if (!buttons.isEmpty()) {
        QAbstractButton* b = buttons[draw(static_cast<int>(buttons.size()))];
        say(QStringLiteral("box %1: %2").arg(box->windowTitle(), b->text()));
        QTest::mouseClick(b, Qt::LeftButton);
      }
      return;
    }
    for (const char* name : {"cancel", "ok", "yes", "no", "makeBet"}) {
      if (auto* b = m->findChild<QPushButton*>(QString::fromLatin1(name)); b && b->isVisible()) {
        say(QStringLiteral("%1: %2").arg(m->objectName(), QString::fromLatin1(name)));
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    }
    QTest::keyClick(m, Qt::Key_Escape);
  }

  // The window's menu commands a player may give: all but Exit, the tables on the network, the
  // speeds (the test keeps its own short pauses) and "Play On When Out" (without it a table of
  // computer players waits for the pile's clicks, as it should).
  QList<QAction*> commands() {
    QList<QAction*> all;
    const std::function<void(QMenu*)> walk = [&](QMenu* menu) {
      for (QAction* a : menu->actions()) {
        if (a->menu() != nullptr) {
          walk(a->menu());
          continue;
        }
        const QString t = a->text().remove(QLatin1Char('&'));
        if (a->isSeparator() || t.isEmpty() || t == QStringLiteral("Exit") ||
            t.contains(QStringLiteral("Table\u2026")) || t == QStringLiteral("Fast") ||
            t == QStringLiteral("Medium") || t == QStringLiteral("Slow ") ||
            t == QStringLiteral("Play On When Out") || t.startsWith(QStringLiteral("About Ostrel")))
          continue;
        all << a;
      }
    };
    for (QAction* top : window_->menuBar()->actions()) {
      if (top->menu() != nullptr) {
        walk(top->menu());
      } else {
        all << top;  // "Show Winners"
      }
    }
    return all;
  }

  void oneInput(const QList<QAction*>& menu) {
    ui::TableView* table = window_->table();
    QWidget* target = QApplication::activeWindow() ? QApplication::activeWindow() : window_.get();
    const int kind = draw(100);
    if (kind < 25) {
      static const std::array<std::pair<int, Qt::KeyboardModifiers>, 16> keys{{
          {Qt::Key_Space, {}},
          {Qt::Key_Return, {}},
          {Qt::Key_F2, {}},
          {Qt::Key_Escape, {}},
          {Qt::Key_1, {}},
          {Qt::Key_0, {}},
          {Qt::Key_A, {}},
          {Qt::Key_L, {}},
          {Qt::Key_Tab, {}},
          {Qt::Key_Minus, Qt::ControlModifier},
          {Qt::Key_Equal, Qt::ControlModifier},
          {Qt::Key_0, Qt::ControlModifier},
          {Qt::Key_H, Qt::ControlModifier},
          {Qt::Key_H, Qt::AltModifier},
          {Qt::Key_F11, {}},
          {Qt::Key_Backspace, {}},
      }};
      const auto [key, mods] = keys[static_cast<std::size_t>(draw(keys.size()))];
      say(QStringLiteral("key %1 (%2) to %3").arg(key).arg(mods.toInt()).arg(target->objectName()));
      QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
    } else if (kind < 50) {
      // The pile half the time, else anywhere on the table.
      QPoint at(draw(std::max(1, table->width())), draw(std::max(1, table->height())));
      if (draw(2) == 0) {
        at = table
                 ->toWidgetF(QPointF(zolba::platform::pilePlace(table->places()).x + 30,
                                     zolba::platform::pilePlace(table->places()).y + 40))
                 .toPoint();
      }
      say(QStringLiteral("click %1,%2").arg(at.x()).arg(at.y()));
      QTest::mouseClick(table, Qt::LeftButton, {}, at);
    } else if (kind < 70) {
      QAction* a = menu[draw(static_cast<int>(menu.size()))];
      if (a->isEnabled()) {
        say(QStringLiteral("menu %1").arg(a->text()));
        a->trigger();
      }
    } else if (kind < 80) {
      const QRect screen = window_->screen()->availableGeometry();
      const QSize size(360 + draw(std::max(1, screen.width() - 360)),
                       300 + draw(std::max(1, screen.height() - 300)));
      say(QStringLiteral("resize %1x%2").arg(size.width()).arg(size.height()));
      window_->showNormal();
      window_->resize(size);
    } else if (kind < 85) {
      say(QStringLiteral("maximise"));
      window_->showMaximized();
    } else if (QWidget* m = zolba::test::activeDialog()) {
      answer(m);
    }
  }

 private Q_SLOTS:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(zolba::test::playInOwnFolder(*dir_, QStringLiteral(ZOLBA_DATA_DIR)));
    sound_ = std::make_unique<ui::DesktopSound>();
    window_ = std::make_unique<ui::GameWindow>(sound_.get());
    window_->clock().runOnVirtualTime(5000000);
    QVERIFY(window_->start());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->action(p::Command::Fast)->trigger();
    game().setPauseMs(20);
    for (const zolba::SeatNo s : {1, 4}) game().setPlayedByComputer(s, true);
  }

  void cleanup() {
    ui::Preferences().clear();
    window_.reset();
    sound_.reset();
    QDir::setCurrent(QDir::tempPath());
    dir_.reset();
  }

  void randomInputNeverStopsTheTable() {
    const quint32 seed =
        qEnvironmentVariableIsSet("ZOLBA_RANDOM_SEED")
            ? static_cast<quint32>(qEnvironmentVariableIntValue("ZOLBA_RANDOM_SEED"))
            : QRandomGenerator::global()->generate();
    random_.seed(seed);
    qInfo("seed %u", seed);
    const int inputs = qEnvironmentVariableIsSet("ZOLBA_RANDOM_INPUTS")
                           ? qEnvironmentVariableIntValue("ZOLBA_RANDOM_INPUTS")
                           : 2500;
    const qint64 seconds = qEnvironmentVariableIntValue("ZOLBA_RANDOM_SECONDS");
    Progress progress;
    window_->records()->watchers().add(&progress);
    // The table's longest own wait: a pause, a card's glide or fade, a deal's pause after the
    // showdown; far above them all.
    constexpr qint64 kLongestOwnWaitMs = 3000;
    const QList<QAction*> menu = commands();
    QVERIFY(menu.size() > 10);
    QTest::keyClick(window_.get(), Qt::Key_F2);
    QElapsedTimer running;
    running.start();
    int given = 0;
    int lastShowdowns = 0;
    int lastDeals = 0;
    int inputsThisHand = 0;
    const auto failed = [&](const QString& why) {
      return QStringLiteral("seed %1, input %2: %3\nlast inputs:\n%4")
          .arg(seed)
          .arg(given)
          .arg(why, said_.join(QLatin1Char('\n')));
    };
    while (seconds > 0 ? running.elapsed() < seconds * 1000 : given < inputs) {
      oneInput(menu);
      ++given;
      QTest::qWait(draw(4));
      // A hand in play moves on by itself unless a box or a dialog waits for an answer.
      const bool waitsForAnswer = zolba::test::activeDialog() != nullptr;
      if (game().table().gameOver == 0 && !waitsForAnswer)
        QVERIFY2(progress.stoodStillMs() < kLongestOwnWaitMs,
                 qPrintable(failed(QStringLiteral("the table stood still for %1 ms (%2 ms by the "
                                                  "clock, the rest waiting for a processor)")
                                       .arg(progress.stoodStillMs())
                                       .arg(progress.since.elapsed()))));
      if (waitsForAnswer) progress.restart();
      if (game().table().gameOver != 0) progress.restart();
      // Each hand reaches its showdown or is thrown away by a new deal.
      if (progress.showdowns != lastShowdowns || progress.deals != lastDeals) {
        lastShowdowns = progress.showdowns;
        lastDeals = progress.deals;
        inputsThisHand = 0;
      } else if (game().table().gameOver == 0) {
        QVERIFY2(++inputsThisHand < 1500,
                 qPrintable(failed(QStringLiteral("a hand that never ends"))));
      }
    }
    // Left alone, the hand under way reaches its showdown.
    while (QWidget* m = zolba::test::activeDialog()) {
      answer(m);
      QTest::qWait(5);
    }
    if (game().table().gameOver == 0) {
      const int before = progress.showdowns;
      QElapsedTimer alone;
      alone.start();
      while (progress.showdowns == before && alone.elapsed() < 20000) {
        if (QWidget* m = zolba::test::activeDialog()) answer(m);
        QTest::qWait(5);
      }
      QVERIFY2(progress.showdowns > before,
               qPrintable(failed(QStringLiteral("the last hand never ended"))));
    }
    window_->records()->watchers().remove(&progress);
    qInfo("%d inputs, %d deals, %d showdowns in %lld ms", given, progress.deals, progress.showdowns,
          running.elapsed());
    QVERIFY(progress.showdowns > 0);
  }
};

QTEST_MAIN(RandomInputTest)
#include "random_input_test.moc"
