// SPDX-License-Identifier: GPL-3.0-or-later
// The table's manners around a person's turn and a table that plays by itself: dialogs beside
// the seat they ask, a window that lives while a person decides, a refusal said at once, a
// self-playing table that never stops.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "game/game.h"
#include "game/points.h"
#include "platform/card_table.h"
#include "test_files.h"
#include "ui/card_images.h"
#include "ui/card_marks.h"
#include "ui/desktop_sound.h"
#include "ui/game_window.h"
#include "ui/last_hand.h"
#include "ui/panels.h"
#include "ui/preferences.h"
#include "ui/table_view.h"
#include "ui/ui_clock.h"
#include "window_test_steps.h"

namespace p = zolba::platform;
namespace ui = zolba::ui;

using zolba::test::ModalAnswerer;

class TurnMannersTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ui::DesktopSound> sound_;
  std::unique_ptr<ui::GameWindow> window_;
  std::unique_ptr<ModalAnswerer> answer_;

  zolba::Game& game() { return window_->game(); }
  ui::TableView* table() { return window_->table(); }
  QPoint pileOnScreen() {
    const QPoint pile(zolba::platform::pilePlace(table()->places()).x + 30,
                      zolba::platform::pilePlace(table()->places()).y + 40);
    return table()->toWidgetF(QPointF(pile)).toPoint();
  }
  void settle() {
    QElapsedTimer waited;
    waited.start();
    while ((window_->inTurn() || zolba::test::activeDialog() != nullptr) &&
           waited.elapsed() < 30000) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QVERIFY(!window_->inTurn());
    QVERIFY(zolba::test::activeDialog() == nullptr);
  }
  void clickPile() {
    QTest::mouseClick(table(), Qt::LeftButton, {}, pileOnScreen());
    settle();
  }
  void answerAll(QWidget* m) {
    if (auto* box = qobject_cast<QMessageBox*>(m)) {
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    } else if (m->objectName() == QStringLiteral("betDialog")) {
      zolba::test::enterBet(m);
    } else if (m->objectName() == QStringLiteral("cardDialog")) {
      QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("yes")), Qt::LeftButton);
    }
  }
  void deal() {
    answer_->policy = [this](QWidget* m) { answerAll(m); };
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F2);
    settle();
    QCOMPARE(game().table().gameOver, 0);
  }
  QRect global(QRect tableRect) {
    const QRect w = table()->toWidget(tableRect);
    return QRect(table()->mapToGlobal(w.topLeft()), w.size());
  }
  static QRect rectOf(const p::TableItem& i) {
    return QRect(i.rect.x, i.rect.y, i.rect.width, i.rect.height);
  }
  // What no dialog may cover, on the screen: the seat's own cards and name, the pile, the
  // instruction and the panels; on a screen of 640 x 400 (scale 2 on 1280 x 800), which has no
  // room beside a dialog with its Hint for all that, all but the instruction.
  std::vector<std::pair<QString, QRect>> mustStayFree(zolba::SeatNo s) {
    std::vector<std::pair<QString, QRect>> free;
    const bool small = window_->screen()->availableGeometry().width() < 1000;
    for (const p::TableItem& i : table()->items()) {
      if (i.kind == p::TableItem::Back)
        free.emplace_back(QStringLiteral("pile"), global(rectOf(i)));
      if (i.kind == p::TableItem::Text && ((i.seat == 0 && !small) || i.seat == s))
        free.emplace_back(QString::fromStdString(i.text), global(rectOf(i)));
      if (i.kind == p::TableItem::Card && s != 0) {
        const auto& hand = game().seat(s).hand;
        if (std::find(hand.begin(), hand.end(), i.card) != hand.end())
          free.emplace_back(QStringLiteral("card %1").arg(i.card), global(rectOf(i)));
      }
    }
    for (QWidget* w : table()->findChildren<QWidget*>()) {
      if (auto* panel = dynamic_cast<ui::PanelWidget*>(w); panel && panel->isVisible())
        free.emplace_back(panel->caption(), QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    }
    return free;
  }
  // A dialog lies wholly on the screen, inside the table when it fits there, and covers
  // nothing of `free`; what is wrong is added to `wrong`.
  void checkPlace(QWidget* d, zolba::SeatNo s, const QString& what, QStringList& wrong,
                  bool inside = true, bool keepsFree = true) {
    const QRect at = d->frameGeometry();
    const QRect screen = d->screen()->availableGeometry();
    const QRect tableOnScreen(table()->mapToGlobal(QPoint(0, 0)), table()->size());
    const QString where = QStringLiteral("%1 %2 at %3,%4 %5x%6")
                              .arg(what, d->objectName())
                              .arg(at.x())
                              .arg(at.y())
                              .arg(at.width())
                              .arg(at.height());
    if (!screen.contains(at)) wrong << where + QStringLiteral(" off the screen");
    const bool fits = at.width() <= tableOnScreen.width() && at.height() <= tableOnScreen.height();
    if (inside && fits && !tableOnScreen.contains(at))
      wrong << where + QStringLiteral(" outside the table");
    if (!keepsFree) return;
    for (const auto& [name, r] : mustStayFree(s))
      if (at.intersects(r)) wrong << where + QStringLiteral(" covers ") + name;
  }
  zolba::SeatNo seatNamed(const QString& name) {
    for (const zolba::SeatNo s : {1, 4})
      if (QString::fromStdString(game().seat(s).name) == name) return s;
    return 0;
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
    answer_ = std::make_unique<ModalAnswerer>();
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

  // Every turn dialog opens beside its seat, clear of its cards and name, the pile, the
  // instruction and the panels, inside the window and wholly on the screen; its Hint wraps in
  // the dialog's width and the dialog, grown downward, still keeps all that. On a screen with no
  // room for the dialog grown downward (640 x 400 at scale 2) the line stands beside the
  // dialog's buttons, keeping it all the same. Every box of the hand keeps clear of the pile and
  // the panels (on a full HD screen). Maximised and in a window at the screen's top left; in the
  // smallest window, which has no room for them, they stand beside it.
  void turnDialogsOpenBesideTheirSeat() {
    const QRect screen = window_->screen()->availableGeometry();
    const QSize sizes[] = {screen.size(), QSize(1280, 800).boundedTo(screen.size()), QSize()};
    // Hints of a few deals: their lines read as ever, without half a second each.
    zolba::HintBudget quick;
    quick.minDeals = 16;
    quick.maxDeals = 32;
    quick.minFresh = 32;
    game().setHintBudget(quick);
    for (const QSize size : sizes) {
      const bool inside = !size.isEmpty() && screen.width() >= 1000;
      const QString what = size.isEmpty()
                               ? QStringLiteral("smallest")
                               : QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
      window_->showNormal();
      window_->setGeometry(QRect(screen.topLeft(), size.isEmpty() ? QSize(200, 150) : size));
      QTRY_COMPARE(table()->tableSize(), table()->wantedTableSize());
      STEP(deal());
      QStringList wrong;
      int dialogs = 0;
      int hints = 0;
      int boxes = 0;
      answer_->policy = [&](QWidget* m) {
        if (qobject_cast<QMessageBox*>(m) != nullptr) {
          ++boxes;
          // A box as wide as the winners' has no room at 640 x 400 beside the pile and the
          // panels: there it is only held on the screen.
          checkPlace(m, 0, what, wrong, inside, screen.width() >= 1000);
          answerAll(m);
          return;
        }
        const zolba::SeatNo s = seatNamed(m->windowTitle());
        if (s == 0) return;
        ++dialogs;
        checkPlace(m, s, what, wrong, inside);
        auto* hint = m->findChild<QPushButton*>(QStringLiteral("hint"));
        if (hint != nullptr) {
          const int width = m->width();
          const int height = m->height();
          QTest::mouseClick(hint, Qt::LeftButton);
          auto* line = m->findChild<QLabel*>(QStringLiteral("hintLine"));
          // The line the hint's work gives, a moment after its "Thinking..." mark.
          if (line != nullptr)
            QTRY_VERIFY_WITH_TIMEOUT(line->text() != QStringLiteral("Thinking\u2026"), 20000);
          if (line == nullptr || line->text().isEmpty()) {
            wrong << QStringLiteral("no hint line");
          } else {
            ++hints;
            const bool small = screen.width() < 1000;
            if (m->width() != width && !small)
              wrong << QStringLiteral("the Hint widened the dialog");
            const QRect inDialog(line->mapTo(m, QPoint(0, 0)), line->size());
            if (!m->rect().contains(inDialog) ||
                line->height() < line->heightForWidth(line->width()))
              wrong << QStringLiteral("the Hint is cut: ") + line->text();
            if (m->height() <= height && m->width() <= width)
              wrong << QStringLiteral("the dialog did not grow");
            checkPlace(m, s, what + QStringLiteral(" with its Hint"), wrong, inside);
          }
        }
        answerAll(m);
      };
      for (int clicks = 0; clicks < 60 && game().table().gameOver == 0; ++clicks) STEP(clickPile());
      QCOMPARE(game().table().gameOver, 1);
      QVERIFY2(dialogs >= 2 && hints >= 2 && boxes >= 1, qPrintable(what));
      QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
  }

  // A refused entry is said the moment its dialog closes: on the status line and in a note by
  // the seat's name, both saying that the seat will be asked again; the next dialog of the seat
  // says it too, and the note is gone once the seat is asked again.
  void aRefusalIsSaidAtOnce() {
    game().setDealer(6);  // seat 1 opens
    STEP(deal());
    QString statusAfter;
    bool noteAfter = false;
    QRect noteAt;
    QString refusalLine;
    int asked = 0;
    answer_->policy = [&](QWidget* m) {
      if (m->objectName() != QStringLiteral("betDialog") ||
          m->windowTitle() != QString::fromStdString(game().seat(1).name)) {
        answerAll(m);
        return;
      }
      ++asked;
      auto* edit = m->findChild<QLineEdit*>(QStringLiteral("betEdit"));
      if (asked == 1) {
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("0"));
        QTest::keyClick(edit, Qt::Key_Return);
        // The dialog has closed: what the window says now.
        statusAfter = window_->statusText()->text();
        auto* note = table()->findChild<QLabel*>(QStringLiteral("refusalNote"));
        noteAfter = note != nullptr && note->isVisible();
        if (noteAfter) noteAt = note->geometry();
        return;
      }
      if (auto* line = m->findChild<QLabel*>(QStringLiteral("refusal"))) refusalLine = line->text();
      answerAll(m);
    };
    clickPile();
    QVERIFY(asked >= 2);
    QVERIFY2(statusAfter.contains(QStringLiteral("0 is not a bet")) &&
                 statusAfter.contains(QStringLiteral("asked again")),
             qPrintable(statusAfter));
    QVERIFY(noteAfter);
    // By seat 1's name.
    QRect name;
    for (const p::TableItem& i : table()->items())
      if (i.kind == p::TableItem::Text && i.seat == 1) name = table()->toWidget(rectOf(i));
    QVERIFY(!name.isEmpty());
    QVERIFY2(std::abs(noteAt.center().y() - name.center().y()) < name.height() &&
                 noteAt.left() >= name.right() && noteAt.left() - name.right() < 60,
             qPrintable(QStringLiteral("note at %1,%2, name at %3,%4")
                            .arg(noteAt.x())
                            .arg(noteAt.y())
                            .arg(name.x())
                            .arg(name.y())));
    QCOMPARE(refusalLine, QStringLiteral("0 is not a bet"));
    QVERIFY(!table()->findChild<QLabel*>(QStringLiteral("refusalNote"))->isVisible());
    QVERIFY(!window_->statusText()->text().contains(QStringLiteral("not a bet")));
  }

  // While a person decides, the window is not blocked: the zoom keys answer from the dialog and
  // lay the table out at once (the dialog placed beside its seat again), the winners list
  // opens, a click on the pile plays nothing and brings the dialog forward, and the window's
  // close ends the game with the turn given up.
  void theWindowLivesWhileAPersonDecides() {
    STEP(deal());
    QPointer<QWidget> asked;
    answer_->policy = [&](QWidget* m) {
      if (m->objectName() == QStringLiteral("betDialog")) {
        asked = m;  // and left unanswered
      } else {
        answerAll(m);
      }
    };
    QTest::mouseClick(table(), Qt::LeftButton, {}, pileOnScreen());
    QTRY_VERIFY(asked);
    QVERIFY(window_->inTurn());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    const zolba::SeatNo s = seatNamed(asked->windowTitle());
    QVERIFY(s != 0);
    const qreal before = table()->scale();
    const zolba::Chips pot = game().table().pot;
    QVERIFY(QTest::qWaitForWindowActive(asked.data()));
    QTest::keyClick(asked.data(), Qt::Key_Minus, Qt::ControlModifier);
    QTRY_VERIFY(table()->scale() * 1.15 <= before + 1e-9);
    QCOMPARE(table()->tableSize(), table()->wantedTableSize());
    QTRY_VERIFY(!table()->inMotion());
    QStringList wrong;
    checkPlace(asked, s, QStringLiteral("zoomed out"), wrong);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    // The winners list, from the menu.
    window_->action(p::Command::ShowWinners)->trigger();
    QWidget* winners = nullptr;
    QTRY_VERIFY((winners = window_->findChild<QWidget*>(QStringLiteral("winnersDialog"))) &&
                winners->isVisible());
    QTest::keyClick(winners, Qt::Key_Escape);
    QTRY_VERIFY(window_->findChild<QWidget*>(QStringLiteral("winnersDialog")) == nullptr);
    QVERIFY(asked && asked->isVisible());
    // A click on the pile goes nowhere but the dialog.
    window_->activateWindow();
    QTest::mouseClick(table(), Qt::LeftButton, {}, pileOnScreen());
    QVERIFY(QTest::qWaitForWindowActive(asked.data()));
    QCOMPARE(game().table().pot, pot);
    QVERIFY(window_->inTurn());
    // A key typed at the table goes to the dialog.
    auto* edit = asked->findChild<QLineEdit*>(QStringLiteral("betEdit"));
    edit->selectAll();
    QTest::keyClick(table(), Qt::Key_7);
    QCOMPARE(edit->text(), QStringLiteral("7"));
    QVERIFY(window_->inTurn());
    // The window's close: the game ends, nothing waits.
    window_->close();
    QVERIFY(!window_->isVisible());
    QVERIFY(!window_->inTurn());
    QTRY_VERIFY(asked.isNull());
  }

  // Both seats played by the computer: a new deal asked for in the middle of the hand, answered
  // "Keep Playing", leaves the hand playing on to its showdown by itself.
  void keepPlayingGoesOnPlaying() {
    for (const zolba::SeatNo s : {1, 4}) game().setPlayedByComputer(s, true);
    ui::Preferences().setValue(QStringLiteral("play/askBeforeThrowingHand"), true);
    QString kept;
    answer_->policy = [&](QWidget* m) {
      auto* box = qobject_cast<QMessageBox*>(m);
      if (box && box->objectName() == QStringLiteral("throwAwayBox")) {
        for (QAbstractButton* b : box->buttons()) {
          if (b->text() == QStringLiteral("Keep Playing")) {
            kept = b->text();
            QTest::mouseClick(b, Qt::LeftButton);
          }
        }
        return;
      }
      answerAll(m);
    };
    QTest::keyClick(window_.get(), Qt::Key_F2);
    QTRY_VERIFY(game().table().gameOver == 0 && !window_->inTurn());
    // F2 in the middle of a step (in a pause of the game), then between two steps.
    bool f2InPause = false;
    auto passed = window_->clock().onPassed;
    window_->clock().onPassed = [&, passed](p::Reply<p::Done>& over) {
      if (std::exchange(f2InPause, false)) QTest::keyClick(window_.get(), Qt::Key_F2);
      passed(over);
    };
    for (const bool midStep : {true, false}) {
      kept.clear();
      QVERIFY(game().table().gameOver == 0);
      if (midStep) {
        f2InPause = true;
      } else {
        // Between two steps the hand may reach its end before the key comes (on a slow
        // machine): F2 then deals the next hand without asking, and the key is tried again in it.
        bool asked = false;
        for (int tries = 0; tries < 10 && !asked; ++tries) {
          QTRY_VERIFY_WITH_TIMEOUT(!window_->inTurn() && game().table().gameOver == 0, 20000);
          QTest::keyClick(window_.get(), Qt::Key_F2);
          asked = !kept.isEmpty() ||
                  window_->findChild<QMessageBox*>(QStringLiteral("throwAwayBox")) != nullptr;
        }
        QVERIFY(asked);
      }
      QTRY_COMPARE_WITH_TIMEOUT(kept, QStringLiteral("Keep Playing"), 20000);
      QVERIFY(game().table().gameOver == 0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(game().table().gameOver == 1, 20000);
  }

  // At the showdown each seat's name carries its total, or the mark of why it is out; every
  // face-up card of every row shows its index, in its corner or as a mark on the strip of it
  // that shows (the rows on the right cover each card's corner with the next). At three window
  // sizes, with our own deck and a desktop deck.
  void theShowdownReadsItself() {
    int marked = 0;
    int outSeats = 0;
    for (const QString& deck : {QString(), QStringLiteral("svg-test-colours")}) {
      window_->pictures().selectDeck(deck);
      for (const QSize size : {QSize(500, 360), QSize(1000, 700), QSize(1700, 1000)}) {
        const QString what =
            QStringLiteral("%1 %2x%3").arg(deck).arg(size.width()).arg(size.height());
        window_->showNormal();
        window_->resize(size);
        QTRY_COMPARE(table()->tableSize(), table()->wantedTableSize());
        STEP(deal());
        QStringList wrong;
        bool seen = false;
        answer_->policy = [&](QWidget* m) {
          auto* box = qobject_cast<QMessageBox*>(m);
          if (box && box->windowTitle().startsWith(QStringLiteral("Game Over"))) {
            seen = true;
            table()->finishMotion();  // the turned hole cards' rows, moved aside, have landed
            const QImage shown = table()->surface();
            const std::vector<p::TableItem> items = table()->items();
            const std::vector<ui::CardMark> marks = ui::coveredIndexes(items);
            for (zolba::SeatNo s = 1; s <= 6; ++s) {
              const zolba::SeatState& st = game().seat(s);
              auto* note = table()->findChild<QLabel*>(QStringLiteral("showdownNote%1").arg(s));
              QRect name;
              for (const p::TableItem& i : items)
                if (i.kind == p::TableItem::Text && i.seat == s)
                  name = table()->toWidget(rectOf(i));
              if (note == nullptr || !note->isVisible() || name.isEmpty()) {
                wrong << QStringLiteral("%1 seat %2: no note").arg(what).arg(s);
                continue;
              }
              const QString want =
                  st.out ? QString()
                         : QStringLiteral("total ") +
                               QString::fromStdString(zolba::pointsText(st.totalPoints));
              const bool said = st.out ? (note->text() == QStringLiteral("bust") ||
                                          note->text() == QStringLiteral("folded") ||
                                          note->text() == QStringLiteral("dropped"))
                                       : note->text() == want;
              outSeats += st.out ? 1 : 0;
              const QRect at = note->geometry();
              const bool beside = at.top() <= name.bottom() && name.top() <= at.bottom() &&
                                  (std::abs(at.left() - name.right()) < 30 ||
                                   std::abs(name.left() - at.right()) < 30);
              if (!said || !beside)
                wrong << QStringLiteral("%1 seat %2: \"%3\" at %4,%5, name at %6,%7")
                             .arg(what)
                             .arg(s)
                             .arg(note->text())
                             .arg(at.x())
                             .arg(at.y())
                             .arg(name.x())
                             .arg(name.y());
            }
            // The marks are painted: most of a mark's strip is the mark's paper.
            for (const ui::CardMark& mark : marks) {
              ++marked;
              const QRect w = table()->toWidget(mark.strip);
              const qreal dpr = shown.devicePixelRatio();
              int paper = 0, all = 0;
              for (int y = w.top(); y <= w.bottom(); ++y) {
                for (int x = w.left(); x <= w.right(); ++x) {
                  const QColor c =
                      shown.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
                  ++all;
                  paper += (c.red() > 200 && c.green() > 200 && c.blue() > 200) ? 1 : 0;
                }
              }
              if (all == 0 || paper * 3 < all)
                wrong << QStringLiteral("%1 card %2: its mark is not painted")
                             .arg(what)
                             .arg(mark.card);
            }
            // Every face-up card: its corner shows, or it is marked.
            for (std::size_t i = 0; i < items.size(); ++i) {
              if (items[i].kind != p::TableItem::Card || !items[i].faceUp) continue;
              const QRect card = rectOf(items[i]);
              const QRect corner(card.left() + 1, card.top() + 2, card.width() * 12 / 71,
                                 card.height() * 28 / 96);
              bool covered = false;
              for (std::size_t later = i + 1; later < items.size(); ++later)
                covered = covered || (items[later].kind == p::TableItem::Card &&
                                      rectOf(items[later]).intersects(corner));
              const bool hasMark =
                  std::any_of(marks.begin(), marks.end(),
                              [&](const ui::CardMark& mk) { return mk.card == items[i].card; });
              if (covered && !hasMark)
                wrong << QStringLiteral("%1 card %2: index hidden").arg(what).arg(items[i].card);
            }
          }
          if (m->objectName() == QStringLiteral("cardDialog")) {
            QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("yes")), Qt::LeftButton);
          } else {
            answerAll(m);
          }
        };
        for (int clicks = 0; clicks < 60 && game().table().gameOver == 0; ++clicks)
          STEP(clickPile());
        QVERIFY2(seen, qPrintable(what));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        // The notes go with the wipe.
        for (zolba::SeatNo s = 1; s <= 6; ++s) {
          if (auto* note = table()->findChild<QLabel*>(QStringLiteral("showdownNote%1").arg(s)))
            QVERIFY(!note->isVisible() || game().table().gameOver);
        }
      }
    }
    // The right-hand rows of long hands cover corners: marks were needed and painted.
    QVERIFY(marked > 0);
    QVERIFY(outSeats > 0);
  }

  // Zoomed out beyond Fit in the middle of a hand, the table keeps its layout and shows whole
  // and smaller in the middle of the window: each seat comes nearer the pile on the screen by
  // the zoom, the panels and every card inside the table as shown.
  void aZoomedOutTableStaysWholeAndCentred() {
    window_->showNormal();
    window_->resize(1400, 1000);
    QTRY_COMPARE(table()->tableSize(), table()->wantedTableSize());
    STEP(deal());
    const QSize laidOut = table()->tableSize();
    const auto distances = [this] {
      std::array<qreal, 7> d{};
      const QPointF pile =
          table()->toWidgetF(QPointF(zolba::platform::pilePlace(table()->places()).x + 36,
                                     zolba::platform::pilePlace(table()->places()).y + 48));
      for (zolba::SeatNo s = 1; s <= 6; ++s) {
        const QPointF home =
            table()->toWidgetF(QPointF(zolba::platform::seatHome(s, table()->places()).x,
                                       zolba::platform::seatHome(s, table()->places()).y));
        d[static_cast<std::size_t>(s)] = QLineF(home, pile).length();
      }
      return d;
    };
    const std::array<qreal, 7> before = distances();
    const qreal fit = table()->scale();
    for (int steps = 0; steps < 2 && window_->zoomAction(-1)->isEnabled(); ++steps)
      window_->zoomAction(-1)->trigger();
    const qreal zoom = table()->scale();
    QVERIFY(zoom * 1.15 <= fit + 1e-9);
    QCOMPARE(table()->tableSize(), laidOut);
    const std::array<qreal, 7> after = distances();
    for (std::size_t s = 1; s <= 6; ++s)
      QVERIFY2(after[s] <= before[s] * zoom / fit + 3,
               qPrintable(QStringLiteral("seat %1: %2 -> %3").arg(s).arg(before[s]).arg(after[s])));
    const QRectF shown(table()->origin(), QSizeF(table()->tableSize()) * zoom);
    QVERIFY(std::abs(shown.left() - (table()->width() - shown.right())) <= 2);
    QVERIFY(std::abs(shown.top() - (table()->height() - shown.bottom())) <= 2);
    for (const p::TableItem& i : table()->items())
      QVERIFY(shown.adjusted(-2, -2, 2, 2).contains(QRectF(table()->toWidget(rectOf(i)))));
    for (QWidget* w : table()->findChildren<QWidget*>())
      if (dynamic_cast<ui::PanelWidget*>(w) != nullptr)
        QVERIFY2(shown.adjusted(-2, -2, 2, 2).contains(QRectF(w->geometry())),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5,%6 %7x%8")
                                .arg(w->x())
                                .arg(w->y())
                                .arg(w->width())
                                .arg(w->height())
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())));
    // Clicks still reach the pile where it shows.
    answer_->policy = [this](QWidget* m) { answerAll(m); };
    const int before0 = game().table().cardCycleNext;
    clickPile();
    QVERIFY(game().table().cardCycleNext != before0 || game().table().gameOver);
  }

  // Utilities -> "Deal On", kept in the preferences: with both people's seats given to the
  // computer, the table deals the next hand by itself and closes its winners and round boxes
  // after a few seconds, hand after hand, until the player presses a key; then its box stays.
  void dealOnPlaysHandAfterHand() {
    QAction* dealOn = window_->findChild<QAction*>(QStringLiteral("dealOn"));
    QVERIFY(dealOn);
    dealOn->trigger();
    QVERIFY(ui::Preferences().value(QStringLiteral("play/dealOn")).toBool());
    for (const zolba::SeatNo s : {1, 4}) game().setPlayedByComputer(s, true);
    int showdowns = 0;
    QPointer<QWidget> lastBox;
    answer_->policy = [&](QWidget* m) {  // nobody answers: the table closes its own boxes
      if (m->windowTitle().startsWith(QStringLiteral("Game Over"))) ++showdowns;
      lastBox = m;
    };
    QTest::keyClick(window_.get(), Qt::Key_F2);
    QTRY_VERIFY_WITH_TIMEOUT(showdowns >= 3, 30000);
    // A key while a box is up: the box waits for the player, and no hand is dealt.
    QTRY_VERIFY_WITH_TIMEOUT(lastBox && lastBox->isVisible(), 10000);
    const int seen = showdowns;
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : lastBox.data(),
                    Qt::Key_Shift);
    const QPointer<QWidget> held = lastBox;
    QTest::qWait(40 * game().table().pauseMs);
    QVERIFY(held && held->isVisible());
    QCOMPARE(showdowns, seen);
  }

  // Last Hand opens beside the table, clear of the window's menu and on the screen, and Esc
  // puts it away; the help opens wholly on the screen.
  void lastHandAndHelpOpenOnTheScreen() {
    answer_->policy = [this](QWidget* m) { answerAll(m); };
    for (const zolba::SeatNo s : {1, 4}) game().setPlayedByComputer(s, true);
    QTest::keyClick(window_.get(), Qt::Key_F2);
    QTRY_VERIFY_WITH_TIMEOUT(game().table().gameOver == 1 && !window_->inTurn(), 20000);
    game().setPlayOnWhenOut(false);
    QTest::keyClick(window_.get(), Qt::Key_F2);  // the showdown's table goes to Last Hand
    QTRY_VERIFY(window_->lastHandAction()->isEnabled());
    settle();
    const QRect screen = window_->screen()->availableGeometry();
    const QRect menu(window_->menuBar()->mapToGlobal(QPoint(0, 0)), window_->menuBar()->size());
    window_->lastHandAction()->trigger();
    QWidget* last = window_->lastHand();
    QVERIFY(QTest::qWaitForWindowExposed(last));
    QVERIFY(screen.contains(last->frameGeometry()));
    QVERIFY(!last->frameGeometry().intersects(menu));
    last->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(last));
    QTest::keyClick(last, Qt::Key_Escape);
    QTRY_VERIFY(!last->isVisible());
    game().setPlayOnWhenOut(true);
    window_->showHelp();
    QTRY_VERIFY(window_->helpWindow() && window_->helpWindow()->isVisible());
    QVERIFY(screen.contains(window_->helpWindow()->frameGeometry()));
  }
};

QTEST_MAIN(TurnMannersTest)
#include "turn_manners_test.moc"
