// SPDX-License-Identifier: GPL-3.0-or-later
// A whole dealing round played from the keys alone: F2 deals, the space bar runs the pile's
// cycles, 1 and 4 look at the people's hole cards, Enter makes a bet and closes a box, Tab and
// the space bar answer the card dialog. No mouse event reaches the game all the while. The card
// dialog's "Yes" and "No" keys are the letters it shows, in each language.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "game/game.h"
#include "test_files.h"
#include "ui/desktop_sound.h"
#include "ui/game_window.h"
#include "ui/preferences.h"
#include "ui/records.h"
#include "ui/table_view.h"
#include "ui/translations.h"
#include "ui/ui_clock.h"
#include "window_test_steps.h"

namespace p = zolba::platform;
namespace ui = zolba::ui;

namespace {

// Counts every mouse press, release and click that reaches any of the game's widgets.
class MouseCounter : public QObject {
 public:
  int presses = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
        e->type() == QEvent::MouseButtonDblClick)
      ++presses;
    return QObject::eventFilter(o, e);
  }
};

// The people's answers to the card dialog, as the game heard them.
class CardAnswers final : public zolba::GameEvents {
 public:
  QList<bool> heard;
  void humanCard(zolba::SeatNo, bool yes) override { heard << yes; }
};

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ui::DesktopSound> sound_;
  std::unique_ptr<ui::GameWindow> window_;
  std::unique_ptr<zolba::test::ModalAnswerer> answer_;

  zolba::Game& game() { return window_->game(); }

  void settle() {
    QElapsedTimer waited;
    waited.start();
    while ((window_->inTurn() || QApplication::activeModalWidget() != nullptr) &&
           waited.elapsed() < 30000) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QWidget* open = zolba::test::activeDialog();
    QVERIFY2(
        !window_->inTurn(),
        qPrintable(open != nullptr ? open->objectName() + QLatin1Char(':') + open->windowTitle()
                                   : QStringLiteral("no dialog")));
  }

 private Q_SLOTS:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(zolba::test::playInOwnFolder(*dir_, QStringLiteral(ZOLBA_DATA_DIR), ZOLBA_TEST_DECKS));
    ui::Preferences().setValue(QStringLiteral("play/askBeforeThrowingHand"), false);
    sound_ = std::make_unique<ui::DesktopSound>();
    window_ = std::make_unique<ui::GameWindow>(sound_.get());
    window_->clock().runOnVirtualTime(5000000);
    QVERIFY(window_->start());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    answer_ = std::make_unique<zolba::test::ModalAnswerer>();
    window_->action(p::Command::Fast)->trigger();
    game().setPauseMs(20);
  }

  void cleanup() {
    ui::Preferences().clear();
    answer_.reset();
    window_.reset();
    sound_.reset();
    QDir::setCurrent(QDir::tempPath());
    dir_.reset();
  }

  void aWholeRoundFromTheKeys() {
    MouseCounter mice;
    qApp->installEventFilter(&mice);
    int winners = 0;
    int rounds = 0;
    int bets = 0;
    int cards = 0;
    answer_->policy = [&](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        winners += box->windowTitle().startsWith(QStringLiteral("Game Over"));
        rounds += box->windowTitle() == QStringLiteral("Dealing Round Completed");
        QTest::keyClick(box, Qt::Key_Return);
      } else if (m->objectName() == QStringLiteral("betDialog")) {
        ++bets;
        zolba::test::enterBet(m);
      } else if (m->objectName() == QStringLiteral("cardDialog")) {
        ++cards;
        // The dialog has the keys once it is the active window, as it is when it opens.
        // "Yes" has the focus when the dialog opens: Tab goes to "No", the space bar presses it.
        auto* yes = m->findChild<QWidget*>(QStringLiteral("yes"));
        QTest::keyClick(yes, Qt::Key_Tab);
        QTest::keyClick(m->focusWidget(), Qt::Key_Space);
      }
    };
    const auto key = [&](QWidget* to, Qt::Key k) {
      if (!QTest::qWaitForWindowActive(window_.get(), 1000)) window_->activateWindow();
      QTest::keyClick(to, k);
      settle();
    };
    for (int hand = 1; hand <= 6 && rounds == 0; ++hand) {
      key(window_.get(), Qt::Key_F2);
      QCOMPARE(game().table().gameOver, 0);
      // Each person looks at their own card: it shows its face for the second the game gives.
      for (const Qt::Key peek : {Qt::Key_1, Qt::Key_4}) {
        const std::uint32_t before = window_->clock().nowMs();
        key(window_.get(), peek);
        QCOMPARE(window_->clock().nowMs() - before, 1000u);
      }
      for (int presses = 0; presses < 60 && game().table().gameOver == 0; ++presses)
        key(window_->table(), Qt::Key_Space);
      QCOMPARE(game().table().gameOver, 1);
      QTRY_COMPARE(winners, hand);
    }
    QTRY_COMPARE(rounds, 1);
    QCOMPARE(winners, 6);
    QVERIFY(bets > 0);
    QVERIFY(cards > 0);
    QCOMPARE(mice.presses, 0);
    qApp->removeEventFilter(&mice);
  }

  // Alt and the letter underlined on "Yes" or "No" answers the card dialog, in English, German
  // and French alike.
  void theCardDialogAnswersToItsLetters_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");  // the answers' texts as the dialog shows them
    QTest::addColumn<QString>("no");
    QTest::addColumn<int>("yesKey");
    QTest::addColumn<int>("noKey");
    QTest::newRow("en") << "en"
                        << "&Yes"
                        << "&No" << int(Qt::Key_Y) << int(Qt::Key_N);
    QTest::newRow("de") << "de"
                        << "&Ja"
                        << "&Nein" << int(Qt::Key_J) << int(Qt::Key_N);
    QTest::newRow("fr") << "fr"
                        << "&Oui"
                        << "&Non" << int(Qt::Key_O) << int(Qt::Key_N);
  }
  void theCardDialogAnswersToItsLetters() {
    QFETCH(QString, language);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QFETCH(int, yesKey);
    QFETCH(int, noKey);
    QObject owner;
    if (language != QStringLiteral("en"))
      QCOMPARE(ui::installTranslations(owner, QLocale(language)), language);
    CardAnswers answers;
    window_->records()->watchers().add(&answers);
    QList<bool> pressed;  // what each key press meant
    QStringList wrong;
    answer_->policy = [&](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        QTest::keyClick(box, Qt::Key_Return);
      } else if (m->objectName() == QStringLiteral("betDialog")) {
        zolba::test::enterBet(m);
      } else if (m->objectName() == QStringLiteral("cardDialog")) {
        auto* yesButton = m->findChild<QPushButton*>(QStringLiteral("yes"));
        auto* noButton = m->findChild<QPushButton*>(QStringLiteral("no"));
        if (yesButton->text() != yes || noButton->text() != no)
          wrong << yesButton->text() + QLatin1Char('/') + noButton->text();
        // The keys the dialog shows: Alt and the letter after "&".
        const bool saysYes = pressed.size() % 2 == 0;
        const int key = saysYes ? yesKey : noKey;
        if (QKeySequence::mnemonic((saysYes ? yesButton : noButton)->text()) !=
            QKeySequence(Qt::ALT | Qt::Key(key)))
          wrong << QStringLiteral("mnemonic of ") + (saysYes ? yes : no);
        m->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == m);
        pressed << saysYes;
        // Neither button has the focus: the letter, not the space bar, answers.
        if (QWidget* focus = m->focusWidget()) focus->clearFocus();
        QTest::keyClick(m, Qt::Key(key), Qt::AltModifier);
      }
    };
    for (int hand = 0; hand < 4 && pressed.size() < 4; ++hand) {
      window_->activateWindow();
      QTest::keyClick(window_.get(), Qt::Key_F2);
      settle();
      for (int presses = 0; presses < 60 && game().table().gameOver == 0; ++presses) {
        if (!QTest::qWaitForWindowActive(window_.get(), 1000)) window_->activateWindow();
        QTest::keyClick(window_->table(), Qt::Key_Space);
        settle();
      }
    }
    window_->records()->watchers().remove(&answers);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QVERIFY(pressed.size() >= 2);
    QCOMPARE(answers.heard, pressed);
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
