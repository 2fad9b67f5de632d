// SPDX-License-Identifier: GPL-3.0-or-later
// The table as a player reads it at any size and zoom: the showdown whole, the seats apart in the
// smallest window, dialogs that hold their texts, a zoom that answers at once, a status line that
// tells the truth, and a program that answers --version without a display.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "game/game.h"
#include "game/points.h"
#include "platform/card_table.h"
#include "test_files.h"
#include "ui/balloon.h"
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

namespace {

QRect rectOf(const p::TableItem& i) {
  return QRect(i.rect.x, i.rect.y, i.rect.width, i.rect.height);
}

// How many columns of the card the items painted after it leave uncovered, of the rows the
// card's index stands in (its top and bottom corner): the least of the two.
int uncoveredColumns(const std::vector<p::TableItem>& items, std::size_t index) {
  const QRect card = rectOf(items[index]);
  int least = card.width();
  for (const int y : {card.top() + 8, card.bottom() - 8}) {
    std::vector<bool> covered(static_cast<std::size_t>(card.width()), false);
    for (std::size_t later = index + 1; later < items.size(); ++later) {
      if (items[later].kind != p::TableItem::Card) continue;
      const QRect r = rectOf(items[later]);
      if (y < r.top() || y > r.bottom()) continue;
      for (int x = std::max(r.left(), card.left()); x <= std::min(r.right(), card.right()); ++x)
        covered[static_cast<std::size_t>(x - card.left())] = true;
    }
    least = std::min(least, static_cast<int>(std::count(covered.begin(), covered.end(), false)));
  }
  return least;
}

// Each later card of a row leaves 14 pixels of the one before it: the deck's normal overlap.
constexpr int kStrip = 14;

}  // namespace

class TableMannersTest : public QObject {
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
  // The step a command, click or key started, played out: its dialogs and boxes answered as
  // they open, its pauses passed on the window's virtual time.
  void settle() {
    QElapsedTimer waited;
    waited.start();
    while ((window_->inTurn() || QApplication::activeModalWidget() != nullptr) &&
           waited.elapsed() < 30000) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QVERIFY(!window_->inTurn());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }
  void clickPile() {
    QTest::mouseClick(table(), Qt::LeftButton, {}, pileOnScreen());
    settle();
  }
  QPoint home(zolba::SeatNo s) {
    return QPoint(zolba::platform::seatHome(s, table()->places()).x,
                  zolba::platform::seatHome(s, table()->places()).y);
  }

  // Every box closed, every bet made on the preset, every card dialog answered as asked.
  void playAlong(bool takeCards) {
    answer_->policy = [takeCards](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      } else if (m->objectName() == QStringLiteral("betDialog")) {
        QTest::keyClick(m->findChild<QLineEdit*>(QStringLiteral("betEdit")), Qt::Key_Return);
      } else if (m->objectName() == QStringLiteral("cardDialog")) {
        QTest::mouseClick(m->findChild<QPushButton*>(QLatin1String(takeCards ? "yes" : "no")),
                          Qt::LeftButton);
      }
    };
  }

  void deal() {
    playAlong(false);
    if (!QTest::qWaitForWindowActive(window_.get(), 1000)) window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // The application takes the window for its active one too (its event may still be on its
    // way): else F2 reaches no shortcut.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F2);
    settle();
    QCOMPARE(game().table().gameOver, 0);
  }

  void resizeTo(QSize size) {
    window_->showNormal();
    window_->resize(size);
    QTRY_COMPARE(table()->tableSize(), table()->wantedTableSize());
  }

  // Every seat's cards and name, as the table holds them, in table coordinates.
  std::array<QRect, 7> seatAreas() {
    std::array<QRect, 7> area{};
    for (const p::TableItem& i : table()->items()) {
      if (i.kind == p::TableItem::Text && i.seat != 0) area[i.seat] |= rectOf(i);
      if (i.kind != p::TableItem::Card) continue;
      for (zolba::SeatNo s = 1; s <= 6; ++s)
        for (const zolba::CardId c : game().seat(s).hand)
          if (c == i.card) area[static_cast<std::size_t>(s)] |= rectOf(i);
    }
    return area;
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

  // At the winners box every card of every hand still in shows at least the strip a later card
  // of its row leaves, the turned hole cards too, and no seat's cards lie on another's; the
  // table of that moment stays in View -> Last Hand after the wipe. At three window sizes (and
  // at device scale 2 when the test runs so).
  void showdownShowsEveryHandWhole() {
    const QSize sizes[] = {{500, 360}, {1000, 700}, {1700, 1000}};
    for (const QSize size : sizes) {
      const QString what = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
      resizeTo(size);
      STEP(deal());
      std::vector<p::TableItem> atShowdown;
      QString status;
      playAlong(true);  // long rows: the people take every card
      answer_->policy = [&, inner = answer_->policy](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        if (box && box->windowTitle().startsWith(QStringLiteral("Game Over"))) {
          atShowdown = table()->items();
          status = window_->statusText()->text();
        }
        inner(m);
      };
      for (int clicks = 0; clicks < 60 && game().table().gameOver == 0; ++clicks) clickPile();
      QCOMPARE(game().table().gameOver, 1);
      QVERIFY2(!atShowdown.empty(), qPrintable(what));
      QVERIFY2(status.endsWith(QStringLiteral("Showdown")), qPrintable(status));
      int holeCards = 0;
      for (std::size_t i = 0; i < atShowdown.size(); ++i) {
        const p::TableItem& item = atShowdown[i];
        if (item.kind != p::TableItem::Card) continue;
        QVERIFY2(item.faceUp, qPrintable(what));
        const int left = uncoveredColumns(atShowdown, i);
        QVERIFY2(left >= kStrip,
                 qPrintable(
                     QStringLiteral("%1 card %2: %3 columns").arg(what).arg(item.card).arg(left)));
        // A hole card shows whole beside its row where the table has room: at the larger
        // sizes it has.
        for (zolba::SeatNo s = 1; s <= 6; ++s) {
          if (item.card != zolba::holeCard(game().table(), s)) continue;
          ++holeCards;
          QVERIFY2(left == item.rect.width || size.width() < 800,
                   qPrintable(QStringLiteral("%1 seat %2: %3 columns").arg(what).arg(s).arg(left)));
        }
      }
      QVERIFY(holeCards >= 2);
      // View -> Last Hand: the same cards, face up, where they lay.
      QVERIFY(window_->lastHandAction()->isEnabled());
      window_->lastHandAction()->trigger();
      QVERIFY(QTest::qWaitForWindowExposed(window_->lastHand()));
      QVERIFY(!window_->lastHand()->isModal());
      std::vector<p::TableItem> kept;
      for (const p::TableItem& i : window_->lastHand()->view()->items())
        if (i.kind == p::TableItem::Card) kept.push_back(i);
      std::vector<p::TableItem> shown;
      for (const p::TableItem& i : atShowdown)
        if (i.kind == p::TableItem::Card) shown.push_back(i);
      QCOMPARE(kept.size(), shown.size());
      for (std::size_t i = 0; i < kept.size(); ++i) {
        QCOMPARE(kept[i].card, shown[i].card);
        QCOMPARE(rectOf(kept[i]), rectOf(shown[i]));
        QVERIFY(kept[i].faceUp);
      }
      window_->lastHand()->hide();
      window_->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
  }

  // Below the size at which the panels' letters can be read, the table scales down as a whole:
  // each panel is the panel of scale 1 shrunk by the table's scale, as the cards and the names
  // are, its size and every field's place in proportion (not letters of a few pixels, laid out
  // again in a font too small to keep its proportions). At 400 x 338 and in the smallest window
  // (at device scale 1: at scale 2 the letters of those windows have pixels enough).
  void belowTheReadableSizeTheTableScalesDownWhole() {
    // The fields' places at scale 1, where the screen shows the table at that scale (not at
    // device scale 2 on 1280 x 800).
    const bool atScaleOne = table()->scale() == 1.0;
    struct Seen {
      ui::PanelWidget* panel;
      std::vector<std::pair<int, QRect>> fields;
    };
    std::vector<Seen> atOne;
    for (const p::Panel id : {p::Panel::Points, p::Panel::Bets, p::Panel::Pot, p::Panel::Bank}) {
      ui::PanelWidget* w = window_->panels()->panel(id);
      QVERIFY(w);
      Seen seen{w, {}};
      for (int f = 1000; f <= 1028 && atScaleOne; ++f)
        if (w->hasField(f)) seen.fields.emplace_back(f, w->fieldRect(f));
      atOne.push_back(seen);
    }
    for (const QSize size : {QSize(400, 338), QSize(200, 150)}) {
      window_->showNormal();
      window_->resize(size);
      QTRY_COMPARE(table()->tableSize(), table()->wantedTableSize());
      const qreal s = table()->scale();
      QVERIFY2(s * table()->devicePixelRatioF() < ui::PanelWidget::kReadableScale,
               qPrintable(QString::number(s)));
      const auto near = [](qreal a, qreal b) { return std::abs(a - b) <= 1.5; };
      for (const Seen& one : atOne) {
        const QString what = QStringLiteral("%1x%2 %3")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(one.panel->caption());
        const QSize base = one.panel->baseSize();
        QVERIFY2(near(one.panel->width(), base.width() * s) &&
                     near(one.panel->height(), base.height() * s),
                 qPrintable(QStringLiteral("%1: %2x%3, not %4x%5 shrunk by %6")
                                .arg(what)
                                .arg(one.panel->width())
                                .arg(one.panel->height())
                                .arg(base.width())
                                .arg(base.height())
                                .arg(s)));
        for (const auto& [f, r] : one.fields) {
          const QRect now = one.panel->fieldRect(f);
          QVERIFY2(near(now.x(), r.x() * s) && near(now.y(), r.y() * s),
                   qPrintable(QStringLiteral("%1 field %2 at %3,%4, not %5,%6 shrunk")
                                  .arg(what)
                                  .arg(f)
                                  .arg(now.x())
                                  .arg(now.y())
                                  .arg(r.x())
                                  .arg(r.y())));
        }
      }
    }
  }

  // The window goes no smaller than a size at which the six seats, their names, the panels and
  // the pile all lie apart.
  void smallestWindowKeepsEverySeatApart() {
    window_->showNormal();
    window_->resize(200, 150);
    QTRY_VERIFY(table()->width() >= ui::TableView::smallestShown().width());
    QVERIFY(table()->height() >= ui::TableView::smallestShown().height());
    QTRY_COMPARE(table()->tableSize(), table()->wantedTableSize());
    STEP(deal());
    const std::array<QRect, 7> area = seatAreas();
    const QRect pile(zolba::platform::pilePlace(table()->places()).x - 2,
                     zolba::platform::pilePlace(table()->places()).y - 2, 75, 100);
    std::vector<std::pair<QString, QRectF>> things{{QStringLiteral("pile"), QRectF(pile)}};
    for (zolba::SeatNo s = 1; s <= 6; ++s) {
      QVERIFY(!area[static_cast<std::size_t>(s)].isEmpty());
      things.emplace_back(QStringLiteral("seat %1").arg(s),
                          QRectF(area[static_cast<std::size_t>(s)]));
    }
    // The panels, where they show, in table coordinates.
    for (QWidget* w : table()->findChildren<QWidget*>()) {
      if (w->parentWidget() != table() || !w->isVisible() || w == window_->balloon()) continue;
      // Exactly, not to whole table pixels: a panel that only touches a row is apart from it.
      const QPointF tl = (QPointF(w->geometry().topLeft()) - table()->origin()) / table()->scale();
      const QPointF br = tl + QPointF(w->width(), w->height()) / table()->scale();
      const auto* panel = dynamic_cast<ui::PanelWidget*>(w);
      QVERIFY(panel);
      things.emplace_back(QStringLiteral("panel %1").arg(panel->caption()), QRectF(tl, br));
    }
    for (std::size_t a = 0; a < things.size(); ++a)
      for (std::size_t b = a + 1; b < things.size(); ++b)
        QVERIFY2(!things[a].second.intersects(things[b].second),
                 qPrintable(QStringLiteral("%1 (%2,%3 %4x%5) on %6 (%7,%8 %9x%10)")
                                .arg(things[a].first)
                                .arg(things[a].second.x())
                                .arg(things[a].second.y())
                                .arg(things[a].second.width())
                                .arg(things[a].second.height())
                                .arg(things[b].first)
                                .arg(things[b].second.x())
                                .arg(things[b].second.y())
                                .arg(things[b].second.width())
                                .arg(things[b].second.height())));
  }

  // A person who bets first finds 1 in the field, and Enter on it is a bet.
  void thePresetOfAFirstBetIsAccepted() {
    game().setDealer(6);  // seat 1 opens
    STEP(deal());
    QString preset;
    answer_->policy = [&](QWidget* m) {
      if (m->objectName() == QStringLiteral("betDialog") && preset.isEmpty()) {
        auto* edit = m->findChild<QLineEdit*>(QStringLiteral("betEdit"));
        preset = edit->text();
        QTest::keyClick(edit, Qt::Key_Return);
      } else if (m->objectName() == QStringLiteral("betDialog")) {
        QTest::keyClick(m->findChild<QLineEdit*>(QStringLiteral("betEdit")), Qt::Key_Return);
      } else if (auto* box = qobject_cast<QMessageBox*>(m)) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      }
    };
    clickPile();
    QCOMPARE(preset, QStringLiteral("1"));
    QVERIFY(game().seat(1).bet >= 1);
    QVERIFY(game().table().cardCycleNext);
  }

  // Every label, list and button of the turn dialogs and Configure holds its whole text, at a
  // zoom of 2 and with a large desktop font; the boxes carry no buttons of the window manager's.
  void everyDialogHoldsItsText() {
    QFont big = QApplication::font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    QApplication::setFont(big);
    window_->showNormal();
    window_->resize(1600, 1100);
    QTRY_COMPARE(table()->tableSize(), table()->wantedTableSize());
    while (window_->zoomAction(1)->isEnabled() && table()->scale() < 1.9)
      window_->zoomAction(1)->trigger();
    QStringList seen;
    QStringList cut;
    bool boxFrameless = false;
    const auto check = [&](QWidget* d) {
      seen << d->objectName();
      for (QWidget* w : d->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        auto* label = qobject_cast<QLabel*>(w);
        QSize need = w->size();
        if (label != nullptr && label->wordWrap()) {
          need.setHeight(label->heightForWidth(w->width()));
        } else if (label || qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w)) {
          need = w->sizeHint();
        } else {
          continue;
        }
        const bool inside = d->rect().contains(QRect(w->mapTo(d, QPoint(0, 0)), w->size()));
        if (w->width() < need.width() || w->height() < need.height() || !inside)
          cut << QStringLiteral("%1/%2 (%3x%4 of %5x%6 at %7,%8 in %9x%10)")
                     .arg(d->objectName(), w->objectName())
                     .arg(w->width())
                     .arg(w->height())
                     .arg(need.width())
                     .arg(need.height())
                     .arg(w->mapTo(d, QPoint(0, 0)).x())
                     .arg(w->mapTo(d, QPoint(0, 0)).y())
                     .arg(d->width())
                     .arg(d->height());
      }
    };
    STEP(deal());
    answer_->policy = [&](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        boxFrameless = boxFrameless || (box->windowFlags() & Qt::FramelessWindowHint);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        return;
      }
      check(m);
      if (m->objectName() == QStringLiteral("betDialog")) {
        QTest::keyClick(m->findChild<QLineEdit*>(QStringLiteral("betEdit")), Qt::Key_Return);
      } else if (m->objectName() == QStringLiteral("cardDialog")) {
        QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("no")), Qt::LeftButton);
      } else if (m->objectName() == QStringLiteral("namesDialog")) {
        QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("cancel")), Qt::LeftButton);
      }
    };
    for (int clicks = 0; clicks < 60 && game().table().gameOver == 0; ++clicks) clickPile();
    window_->action(p::Command::Configure)->trigger();
    settle();
    QVERIFY2(seen.contains(QStringLiteral("betDialog")), qPrintable(seen.join(' ')));
    QVERIFY2(seen.contains(QStringLiteral("cardDialog")), qPrintable(seen.join(' ')));
    QVERIFY2(seen.contains(QStringLiteral("namesDialog")), qPrintable(seen.join(' ')));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(' ')));
    QVERIFY(boxFrameless);  // the winners box
  }

  // Zoom In in the middle of a hand: the table is laid out for the new zoom at once, the cards
  // at their seats' new places and shown at least 15 % larger; Zoom Out brings them back, and
  // further out the table keeps its layout, shown whole, smaller and in the middle.
  void aZoomStepChangesTheCardsAtOnce() {
    resizeTo(QSize(1400, 1000));
    STEP(deal());
    const zolba::CardId hole = zolba::holeCard(game().table(), 2);
    const qreal before = table()->scale();
    const QSize fitTable = table()->tableSize();
    const QRect shownBefore = table()->toWidget(QRect(home(2), QSize(71, 96)));
    QVERIFY(window_->zoomAction(1)->isEnabled());
    window_->zoomAction(1)->trigger();
    const qreal after = table()->scale();
    QVERIFY2(after >= before * 1.15 - 1e-9,
             qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
    QCOMPARE(table()->tableSize(), table()->wantedTableSize());
    // Seat 2's hole card lies at seat 2's new home, which the new table size gives.
    QCOMPARE(QPoint(table()->card(hole).x, table()->card(hole).y), home(2));
    QCOMPARE(home(2).y(), table()->tableSize().height() - 230);
    const QRect shownAfter = table()->toWidget(QRect(home(2), QSize(71, 96)));
    QVERIFY(shownBefore.width() * 1.15 <= shownAfter.width() + 2);
    QVERIFY(table()->inMotion());  // the cards glide to their new places
    QTRY_VERIFY(!table()->inMotion());
    window_->zoomAction(-1)->trigger();
    QVERIFY(table()->scale() * 1.15 <= after + 1e-9);
    QCOMPARE(table()->tableSize(), table()->wantedTableSize());
    QCOMPARE(QPoint(table()->card(hole).x, table()->card(hole).y), home(2));
    // Out beyond Fit: Fit's layout, smaller and centred.
    while (table()->scale() >= before - 1e-9) window_->zoomAction(-1)->trigger();
    QTRY_COMPARE(table()->tableSize(), fitTable);
    QCOMPARE(QPoint(table()->card(hole).x, table()->card(hole).y), home(2));
    // The hand goes on where the cards now lie.
    playAlong(false);
    for (int clicks = 0; clicks < 60 && game().table().gameOver == 0; ++clicks) clickPile();
    QCOMPARE(game().table().gameOver, 1);
  }

  // The status line says the pot whenever the pot panel does.
  void theStatusLineFollowsThePot() {
    STEP(deal());
    int checked = 0;
    QStringList wrong;
    answer_->policy = [&](QWidget* m) {
      const QString pot = QStringLiteral("Pot: %1").arg(game().table().pot);
      if (!window_->statusText()->text().contains(pot))
        wrong << window_->statusText()->text() + QStringLiteral(" / ") + pot;
      ++checked;
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      } else if (m->objectName() == QStringLiteral("betDialog")) {
        QTest::keyClick(m->findChild<QLineEdit*>(QStringLiteral("betEdit")), Qt::Key_Return);
      } else if (m->objectName() == QStringLiteral("cardDialog")) {
        QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("no")), Qt::LeftButton);
      }
    };
    clickPile();  // betting: the computers before the people put chips in
    QVERIFY(checked > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
  }

  // With seat 4 given to the computer, the one person's turn dialogs say their own total, and
  // seat 4's name carries the computer's mark; with two people at the screen neither.
  void onePersonReadsTheirOwnTotal() {
    for (const bool alone : {true, false}) {
      game().setPlayedByComputer(4, alone);
      STEP(deal());
      QStringList lines;
      answer_->policy = [&](QWidget* m) {
        if (auto* box = qobject_cast<QMessageBox*>(m)) {
          QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
          return;
        }
        for (QLabel* l : m->findChildren<QLabel*>(QStringLiteral("turnLine")))
          lines << m->windowTitle() + QStringLiteral(": ") + l->text();
        if (m->objectName() == QStringLiteral("betDialog")) {
          QTest::keyClick(m->findChild<QLineEdit*>(QStringLiteral("betEdit")), Qt::Key_Return);
        } else if (m->objectName() == QStringLiteral("cardDialog")) {
          QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("no")), Qt::LeftButton);
        }
      };
      const zolba::SeatState& one = game().seat(1);
      const QString own = QStringLiteral("Player Bottom: You hold %1, playing for %2")
                              .arg(QString::fromStdString(zolba::pointsText(one.totalPoints)))
                              .arg(one.target);
      clickPile();  // a betting cycle
      clickPile();  // a card cycle: "No", so the total stays
      QVERIFY2(lines.size() >= 2, qPrintable(lines.join('\n')));
      int saidOwn = 0;
      for (const QString& l : lines) {
        QVERIFY2(alone || !l.contains(QStringLiteral("You hold")), qPrintable(l));
        saidOwn += l == own ? 1 : 0;
      }
      if (alone) QVERIFY2(saidOwn >= 2, qPrintable(lines.join('\n') + "\n" + own));
      // The mark: only a person's seat the computer plays, and it widens the name.
      for (const p::TableItem& i : table()->items()) {
        if (i.kind != p::TableItem::Text || i.seat == 0) continue;
        QCOMPARE(i.byComputer, alone && i.seat == 4);
      }
      playAlong(false);
      for (int clicks = 0; clicks < 60 && game().table().gameOver == 0; ++clicks) clickPile();
      QCOMPARE(game().table().gameOver, 1);
    }
  }

  // --version and --help print and end, with no display to open.
  void versionAndHelpNeedNoDisplay() {
    for (const char* option : {"--version", "--help"}) {
      QProcess proc;
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.remove(QStringLiteral("DISPLAY"));
      env.remove(QStringLiteral("WAYLAND_DISPLAY"));
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
      proc.setProcessEnvironment(env);
      proc.start(QStringLiteral(ZOLBA_PROGRAM), {QString::fromLatin1(option)});
      QVERIFY(proc.waitForFinished(10000));
      QCOMPARE(proc.exitStatus(), QProcess::NormalExit);
      QCOMPARE(proc.exitCode(), 0);
      const QString out = QString::fromLocal8Bit(proc.readAllStandardOutput());
      if (QByteArray(option) == "--version") {
        QCOMPARE(out, QStringLiteral("ostrel-zolba 1.0\n"));
      } else {
        QVERIFY2(
            out.contains(QStringLiteral("--version")) && out.contains(QStringLiteral("--help")),
            qPrintable(out));
      }
    }
  }
};

QTEST_MAIN(TableMannersTest)
#include "table_manners_test.moc"
