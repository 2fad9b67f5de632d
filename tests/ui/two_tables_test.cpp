// SPDX-License-Identifier: GPL-3.0-or-later
// A table hosted in one window and joined from a second in the same process, on the loopback
// address: seat 4's turn opens only where seat 4 is played, its answer goes back, and the host's
// game goes on.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "game/points.h"
#include "test_files.h"
#include "ui/background_jobs.h"
#include "ui/desktop_sound.h"
#include "ui/game_window.h"
#include "ui/host_dialog.h"
#include "ui/hosted_table.h"
#include "ui/join_dialog.h"
#include "ui/join_window.h"
#include "ui/nearby_tables.h"
#include "ui/panels.h"
#include "ui/records.h"
#include "ui/table_view.h"
#include "ui/translations.h"
#include "ui/ui_clock.h"
#include "window_test_steps.h"

namespace ui = zolba::ui;
namespace p = zolba::platform;

using zolba::test::click;
using zolba::test::enterBet;

namespace {

// The visible dialog of that name whose window is owner, if one is open.
QWidget* openDialog(QWidget* owner, const char* name) {
  for (QWidget* w : owner->findChildren<QWidget*>(QString::fromLatin1(name))) {
    if (w->isVisible()) return w;
  }
  return nullptr;
}

QMessageBox* openBox(QWidget* owner) {
  for (QMessageBox* b : owner->findChildren<QMessageBox*>()) {
    if (b->isVisible()) return b;
  }
  return nullptr;
}

ui::JoinWindow* joinWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* j = dynamic_cast<ui::JoinWindow*>(w); j && w->isVisible()) return j;
  }
  return nullptr;
}

// The people's bets as the host's game takes them.
struct BetsTaken : zolba::GameEvents {
  std::vector<std::pair<zolba::SeatNo, std::string>> bets;
  void humanBet(zolba::SeatNo s, const std::string& entry, zolba::BetRefusal refusal) override {
    if (refusal == zolba::BetRefusal::None) bets.emplace_back(s, entry);
  }
};

// Where each card lies in the game's terms, bottom first: its seat and its place in the seat's
// row (seat 0: on the pile). Each window lays them out at its own size.
QList<QPair<int, int>> cardPlaces(const ui::TableView& table) {
  QList<QPair<int, int>> out;
  for (const auto& item : table.items()) {
    if (item.kind == p::TableItem::Card)
      out << qMakePair(int{table.card(item.card).seat}, table.card(item.card).place);
  }
  return out;
}

QAction* menuItem(ui::GameWindow& w, const char* name) {
  return w.findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace

class TwoTablesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ui::DesktopSound> sound_;
  std::unique_ptr<ui::GameWindow> host_, guest_;
  QPointer<ui::JoinWindow> joined_;

  // A window on virtual time: no pause of the game waits for the real clock.
  static void startWindow(std::unique_ptr<ui::GameWindow>& w, ui::DesktopSound* sound) {
    w = std::make_unique<ui::GameWindow>(sound);
    w->clock().runOnVirtualTime(5000000);
    QVERIFY(w->start());
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTRY_COMPARE(w->table()->tableSize(), w->table()->wantedTableSize());
  }

  // Deal -> "Host a Table…" on any free port: the port and the code the dialog shows.
  void hostTable(quint16& port, QString& code) {
    menuItem(*host_, "hostTable")->trigger();
    QWidget* d = nullptr;
    QTRY_VERIFY((d = openDialog(host_.get(), "hostDialog")) != nullptr);
    auto* portField = d->findChild<QSpinBox*>(QStringLiteral("port"));
    QCOMPARE(portField->value(), ui::kDefaultTablePort);
    portField->setValue(0);
    code = d->findChild<QLabel*>(QStringLiteral("code"))->text();
    QVERIFY(zolba::net::normalJoinCode(code.toStdString()).has_value());
    STEP(click(d, "host"));
    QTRY_VERIFY2(host_->hosted() != nullptr,
                 qPrintable(d->findChild<QLabel*>(QStringLiteral("hostState"))->text()));
    port = host_->hosted()->port();
    QVERIFY(port != 0);
    QCOMPARE(portField->value(), int{port});
    QCOMPARE(d->findChild<QLabel*>(QStringLiteral("code"))->text(), code);
    STEP(click(d, "close"));
    QTRY_VERIFY(openDialog(host_.get(), "hostDialog") == nullptr);
  }

  // Deal -> "Join a Table…" in the second window.
  void joinTable(quint16 port, const QString& code) {
    menuItem(*guest_, "joinTable")->trigger();
    QWidget* d = nullptr;
    QTRY_VERIFY((d = openDialog(guest_.get(), "joinDialog")) != nullptr);
    d->findChild<QLineEdit*>(QStringLiteral("address"))
        ->setText(QStringLiteral("127.0.0.1:%1").arg(port));
    // Typed as a person might: small letters, no dash.
    d->findChild<QLineEdit*>(QStringLiteral("code"))
        ->setText(code.toLower().remove(QLatin1Char('-')));
    STEP(click(d, "join"));
    QTRY_VERIFY((joined_ = joinWindow()) != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(host_->hosted()->joined(), 15000);
  }

  // The host plays on (bets made, no cards taken, boxes closed) until seat 4's bet dialog
  // opens in the joining window; nothing of seat 4's opens at the host meanwhile.
  QWidget* playUntilSeatFourBets() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
      if (QWidget* theirs = openDialog(joined_.data(), "betDialog")) return theirs;
      if (openDialog(joined_.data(), "cardDialog")) click(openDialog(joined_, "cardDialog"), "no");
      if (QMessageBox* box = openBox(host_.get())) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      } else if (QWidget* bet = openDialog(host_.get(), "betDialog")) {
        // Only seat 1 is asked at the host.
        if (!bet->windowTitle().contains(QString::fromStdString(host_->game().seat(1).name)))
          return nullptr;
        enterBet(bet);
      } else if (QWidget* card = openDialog(host_.get(), "cardDialog")) {
        click(card, "no");
      } else if (!host_->inTurn()) {
        const zolba::platform::Place l = zolba::platform::pilePlace(host_->table()->places());
        QTest::mouseClick(host_->table(), Qt::LeftButton, {},
                          host_->table()->toWidget(QRect(l.x + 30, l.y + 40, 1, 1)).topLeft());
      }
      QTest::qWait(2);
    }
    return nullptr;
  }

  // The host plays every seat asked at it (seats 1 and 4 while nobody is joined) until that
  // many cards lie on its table and it waits for a click on the pile.
  bool playAtHostUntilCards(int cards) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
      if (QMessageBox* box = openBox(host_.get())) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      } else if (QWidget* bet = openDialog(host_.get(), "betDialog")) {
        enterBet(bet);
      } else if (QWidget* card = openDialog(host_.get(), "cardDialog")) {
        click(card, "no");
      } else if (!host_->inTurn()) {
        if (cardPlaces(*host_->table()).size() >= cards) return true;
        if (host_->game().table().gameOver) return false;
        const zolba::platform::Place l = zolba::platform::pilePlace(host_->table()->places());
        QTest::mouseClick(host_->table(), Qt::LeftButton, {},
                          host_->table()->toWidget(QRect(l.x + 30, l.y + 40, 1, 1)).topLeft());
      }
      QTest::qWait(2);
    }
    return false;
  }

  // The joining window shows the host's table as seat 4 sees it, laid out at its own size: every
  // card at its seat and place in the same order, seat 4's own hole card face down (to peek at),
  // no other hole card's face, the six names, the panels and the status line.
  void showsTheHostsTable() {
    const zolba::Game& game = host_->game();
    QTRY_COMPARE(joined_->table()->tableSize(), joined_->table()->wantedTableSize());
    QTRY_COMPARE(cardPlaces(*joined_->table()), cardPlaces(*host_->table()));
    bool ownHole = false;
    int names = 0;
    for (const auto& item : joined_->table()->items()) {
      if (item.kind == p::TableItem::Text && item.seat != 0) {
        QCOMPARE(item.text, game.seat(item.seat).name);
        ++names;
      }
      if (item.kind != p::TableItem::Card) continue;
      ownHole = ownHole || (item.card == zolba::holeCard(game.table(), 4) && !item.faceUp);
      for (zolba::SeatNo s : {1, 2, 3, 5, 6}) {
        QVERIFY2(item.card != zolba::holeCard(game.table(), s) || !item.faceUp,
                 qPrintable(QStringLiteral("seat %1's hole card shows").arg(s)));
      }
    }
    QVERIFY(ownHole);
    QCOMPARE(names, 6);
    for (const auto id : {p::Panel::Bets, p::Panel::Bank, p::Panel::Pot}) {
      for (zolba::SeatNo s = 1; s <= 6; ++s) {
        const int f = id == p::Panel::Bets   ? ui::PanelsView::betField(s)
                      : id == p::Panel::Bank ? ui::PanelsView::bankField(s)
                                             : ui::PanelsView::potField();
        QCOMPARE(joined_->panels()->panel(id)->field(f), host_->panels()->panel(id)->field(f));
      }
    }
    QVERIFY(!joined_->statusText()->text().isEmpty());
  }

 private Q_SLOTS:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(zolba::test::playInOwnFolder(*dir_, QStringLiteral(ZOLBA_DATA_DIR)));
    sound_ = std::make_unique<ui::DesktopSound>();
    STEP(startWindow(host_, sound_.get()));
    STEP(startWindow(guest_, sound_.get()));
  }

  void cleanup() {
    if (joined_) delete joined_.data();
    guest_.reset();
    host_.reset();
    sound_.reset();
    QDir::setCurrent(QDir::tempPath());
    dir_.reset();
  }

  // A wrong code is refused and said in a box; the right one gets in after it; the host's
  // window closed ends the table for the joining window.
  void aWrongCodeIsRefusedAndTheRightOneJoins() {
    quint16 port = 0;
    QString code;
    STEP(hostTable(port, code));
    // Another code of the same form.
    const QString wrong = QString::fromStdString(zolba::net::newJoinCode());
    QVERIFY(wrong != code);
    menuItem(*guest_, "joinTable")->trigger();
    QWidget* d = nullptr;
    QTRY_VERIFY((d = openDialog(guest_.get(), "joinDialog")) != nullptr);
    d->findChild<QLineEdit*>(QStringLiteral("address"))
        ->setText(QStringLiteral("127.0.0.1:%1").arg(port));
    d->findChild<QLineEdit*>(QStringLiteral("code"))->setText(QStringLiteral("not a code"));
    STEP(click(d, "join"));
    // A code that is not one is said in the dialog, and nothing is tried.
    QVERIFY(!d->findChild<QLabel*>(QStringLiteral("joinProblem"))->text().isEmpty());
    QVERIFY(joinWindow() == nullptr);
    d->findChild<QLineEdit*>(QStringLiteral("code"))->setText(wrong);
    STEP(click(d, "join"));
    QTRY_VERIFY((joined_ = joinWindow()) != nullptr);
    QTRY_VERIFY(joined_->findChild<QMessageBox*>(QStringLiteral("tableEndedBox")) != nullptr);
    QVERIFY(joined_->findChild<QMessageBox*>(QStringLiteral("tableEndedBox"))
                ->text()
                .contains(QStringLiteral("did not take the join code")));
    QCOMPARE(joined_->state(), zolba::net::JoinLink::State::Refused);
    QVERIFY(!host_->hosted()->joined());
    joined_->close();
    QTRY_VERIFY(joinWindow() == nullptr);

    // The right code, tried after the host's wait for a wrong one.
    STEP(joinTable(port, code));
    QVERIFY(host_->game().playedByPerson(4));
    host_->close();
    QTRY_VERIFY(joined_->findChild<QMessageBox*>(QStringLiteral("tableEndedBox")) != nullptr);
    QCOMPARE(joined_->state(), zolba::net::JoinLink::State::Ended);
  }

  // The table's key is drawn on a worker thread: the dialog says it works, and the window's
  // loop goes on meanwhile; a dialog closed before the key is ready hosts nothing. A join to a
  // port nobody listens on is said in its dialog, which may be tried again.
  void hostingAndJoiningWorkWhileTheWindowGoesOn() {
    menuItem(*host_, "hostTable")->trigger();
    QWidget* d = nullptr;
    QTRY_VERIFY((d = openDialog(host_.get(), "hostDialog")) != nullptr);
    d->findChild<QSpinBox*>(QStringLiteral("port"))->setValue(0);
    STEP(click(d, "host"));
    QVERIFY(host_->hosted() == nullptr);
    QVERIFY(d->findChild<QProgressBar*>(QStringLiteral("working"))->isVisible());
    QVERIFY(!d->findChild<QPushButton*>(QStringLiteral("host"))->isEnabled());
    QVERIFY(
        d->findChild<QLabel*>(QStringLiteral("hostState"))->text().contains(QStringLiteral("key")));
    STEP(click(d, "close"));
    QTRY_VERIFY(openDialog(host_.get(), "hostDialog") == nullptr);
    // The worker ends and what it drew is thrown away.
    QVERIFY(ui::backgroundJobs()->waitForDone(20000));
    QTest::qWait(50);
    QVERIFY(host_->hosted() == nullptr);

    menuItem(*host_, "hostTable")->trigger();
    QTRY_VERIFY((d = openDialog(host_.get(), "hostDialog")) != nullptr);
    d->findChild<QSpinBox*>(QStringLiteral("port"))->setValue(0);
    int ticks = 0;
    QTimer ticking;
    connect(&ticking, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticking.start(1);
    QElapsedTimer took;
    took.start();
    STEP(click(d, "host"));
    QTRY_VERIFY_WITH_TIMEOUT(host_->hosted() != nullptr, 20000);
    qInfo("the table's key took %lld ms; the window's loop ran %d times meanwhile",
          static_cast<long long>(took.elapsed()), ticks);
    QVERIFY(ticks >= 3);
    QVERIFY(!d->findChild<QProgressBar*>(QStringLiteral("working"))->isVisible());
    QVERIFY(d->findChild<QLabel*>(QStringLiteral("hostState"))
                ->text()
                .contains(QStringLiteral("Hosting on port %1").arg(host_->hosted()->port())));
    STEP(click(d, "close"));

    // A port that was free a moment ago: nobody answers there.
    quint16 closed = 0;
    {
      QTcpServer server;
      QVERIFY(server.listen(QHostAddress::LocalHost));
      closed = server.serverPort();
    }
    menuItem(*guest_, "joinTable")->trigger();
    QTRY_VERIFY((d = openDialog(guest_.get(), "joinDialog")) != nullptr);
    d->findChild<QLineEdit*>(QStringLiteral("address"))
        ->setText(QStringLiteral("127.0.0.1:%1").arg(closed));
    d->findChild<QLineEdit*>(QStringLiteral("code"))->setText(host_->hosted()->code().c_str());
    STEP(click(d, "join"));
    auto* said = d->findChild<QLabel*>(QStringLiteral("joinProblem"));
    QTRY_VERIFY2(said->text().contains(QStringLiteral("cannot reach")), qPrintable(said->text()));
    QVERIFY(d->findChild<QPushButton*>(QStringLiteral("join"))->isEnabled());
    QVERIFY(!d->findChild<QProgressBar*>(QStringLiteral("working"))->isVisible());
    QVERIFY(joinWindow() == nullptr);
    // The right port in the same dialog joins.
    d->findChild<QLineEdit*>(QStringLiteral("address"))
        ->setText(QStringLiteral("127.0.0.1:%1").arg(host_->hosted()->port()));
    STEP(click(d, "join"));
    QTRY_VERIFY((joined_ = joinWindow()) != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(host_->hosted()->joined(), 15000);
  }

  // The Join dialog lists the tables heard of on the local network (none shown while none is
  // heard of), one a name, and a click on one gives its address; without an Avahi daemon
  // nothing is heard of and nothing shows.
  void tablesHeardOfAreListedInTheJoinDialog() {
    quint16 port = 0;
    QString code;
    STEP(hostTable(port, code));
    menuItem(*guest_, "joinTable")->trigger();
    QWidget* d = nullptr;
    QTRY_VERIFY((d = openDialog(guest_.get(), "joinDialog")) != nullptr);
    auto* finder = d->findChild<ui::TableFinder*>(QStringLiteral("tableFinder"));
    auto* nearby = d->findChild<QListWidget*>(QStringLiteral("nearby"));
    auto* address = d->findChild<QLineEdit*>(QStringLiteral("address"));
    QVERIFY(finder != nullptr && nearby != nullptr);
    auto line = [&nearby](const QString& name) -> QListWidgetItem* {
      for (int i = 0; i < nearby->count(); ++i)
        if (nearby->item(i)->text().startsWith(name + QLatin1Char(' '))) return nearby->item(i);
      return nullptr;
    };
    // The line of the table hosted here, known by its port (its name may be another table's
    // on this network, and then changes).
    auto ours = [&nearby, port]() -> QListWidgetItem* {
      for (int i = 0; i < nearby->count(); ++i)
        if (nearby->item(i)->text().endsWith(QStringLiteral(":%1)").arg(port)))
          return nearby->item(i);
      return nullptr;
    };
    const QString announced = host_->hosted()->announcedAs();
    if (!finder->running() || announced.isEmpty()) {
      // No daemon: nothing is announced, nothing is heard of.
      QVERIFY(announced.isEmpty());
      QTest::qWait(50);
      QVERIFY(!nearby->isVisible());
    } else {
      // The table hosted here is heard of, and its address joins it.
      QTRY_VERIFY_WITH_TIMEOUT(ours() != nullptr, 10000);
      QVERIFY2(ours()->text().startsWith(QStringLiteral("Ostrel Zolba on ")),
               qPrintable(ours()->text()));
      QTest::mouseClick(nearby->viewport(), Qt::LeftButton, {},
                        nearby->visualItemRect(ours()).center());
      QVERIFY2(address->text().endsWith(QStringLiteral(":%1").arg(port)),
               qPrintable(address->text()));
      qInfo("heard of %s through Avahi", qPrintable(ours()->text()));
      d->findChild<QLineEdit*>(QStringLiteral("code"))->setText(code);
      STEP(click(d, "join"));
      QTRY_VERIFY((joined_ = joinWindow()) != nullptr);
      QTRY_VERIFY_WITH_TIMEOUT(host_->hosted()->joined(), 15000);
      joined_->close();
      menuItem(*guest_, "joinTable")->trigger();
      QTRY_VERIFY((d = openDialog(guest_.get(), "joinDialog")) != nullptr);
      finder = d->findChild<ui::TableFinder*>(QStringLiteral("tableFinder"));
      nearby = d->findChild<QListWidget*>(QStringLiteral("nearby"));
      address = d->findChild<QLineEdit*>(QStringLiteral("address"));
      QTRY_VERIFY_WITH_TIMEOUT(ours() != nullptr, 10000);
      // Hosting stopped: the table is heard of no more.
      host_->stopHosting();
      QTRY_VERIFY_WITH_TIMEOUT(ours() == nullptr, 10000);
    }
    const int before = nearby->count();
    finder->found({QStringLiteral("Ostrel Zolba on north"), QStringLiteral("192.168.1.20"), 47119});
    finder->found({QStringLiteral("Ostrel Zolba on south"), QStringLiteral("2001:db8::5"), 47119});
    // Heard of again (another interface, or a new port): one line still.
    finder->found({QStringLiteral("Ostrel Zolba on north"), QStringLiteral("192.168.1.20"), 47200});
    QCOMPARE(nearby->count(), before + 2);
    QVERIFY(nearby->isVisible());
    QVERIFY(line(QStringLiteral("Ostrel Zolba on north")) != nullptr);
    QTest::mouseClick(
        nearby->viewport(), Qt::LeftButton, {},
        nearby->visualItemRect(line(QStringLiteral("Ostrel Zolba on north"))).center());
    QCOMPARE(address->text(), QStringLiteral("192.168.1.20:47200"));
    // Heard of over IPv6 as well: its IPv4 address stays, the one to type on any network.
    finder->found({QStringLiteral("Ostrel Zolba on north"), QStringLiteral("fe80::1%eth0"), 47200});
    QTest::mouseClick(
        nearby->viewport(), Qt::LeftButton, {},
        nearby->visualItemRect(line(QStringLiteral("Ostrel Zolba on north"))).center());
    QCOMPARE(address->text(), QStringLiteral("192.168.1.20:47200"));
    QTest::mouseClick(
        nearby->viewport(), Qt::LeftButton, {},
        nearby->visualItemRect(line(QStringLiteral("Ostrel Zolba on south"))).center());
    QCOMPARE(address->text(), QStringLiteral("[2001:db8::5]:47119"));
    const auto parsed = zolba::net::parseAddress(address->text().toStdString());
    QVERIFY(parsed && parsed->host == "2001:db8::5" && parsed->port == 47119);
    finder->gone(QStringLiteral("Ostrel Zolba on north"));
    QCOMPARE(nearby->count(), before + 1);
    QVERIFY(line(QStringLiteral("Ostrel Zolba on north")) == nullptr);
    finder->gone(QStringLiteral("Ostrel Zolba on south"));
    QCOMPARE(nearby->count(), before);
    if (before == 0) QVERIFY(!nearby->isVisible());
  }

  // One who joins in the middle of a hand sees at once the table the host shows; a new zoom at
  // the host lays the joining window's table out with it; one who comes back with the same code
  // sees the whole table again.
  void aJoinerMidHandSeesTheWholeTable() {
    quint16 port = 0;
    QString code;
    STEP(hostTable(port, code));
    host_->game().setPauseMs(30);
    host_->action(p::Command::Deal)->trigger();
    QVERIFY(playAtHostUntilCards(12));
    STEP(joinTable(port, code));
    STEP(showsTheHostsTable());

    // The joining window made smaller between two clicks: its table is laid out anew at its
    // own size, the cards gliding to their new places as at the host.
    const QSize before = joined_->table()->tableSize();
    joined_->resize(joined_->size() - QSize(120, 90));
    QTRY_VERIFY(joined_->table()->tableSize() != before);
    bool glided = false;
    QElapsedTimer waited;
    waited.start();
    while (!(glided = joined_->table()->inMotion()) && waited.elapsed() < 5000) QTest::qWait(1);
    QVERIFY2(glided, "the joining window's cards jumped to their new places");
    QVERIFY(!host_->game().table().gameOver);
    STEP(showsTheHostsTable());

    // Gone and back, in the same hand.
    joined_->close();
    QTRY_VERIFY(joinWindow() == nullptr);
    QTRY_VERIFY(!host_->hosted()->joined());
    const int lying = static_cast<int>(cardPlaces(*host_->table()).size());
    QVERIFY(playAtHostUntilCards(lying + 1));
    STEP(joinTable(port, code));
    STEP(showsTheHostsTable());
  }

  // A peek is a seat's: at the host a click shows the face of seat 1's hole card (its person
  // plays there) and never seat 4's, which only the joining window shows.
  void eachWindowPeeksOnlyAtItsOwnSeatsHoleCard() {
    quint16 port = 0;
    QString code;
    STEP(hostTable(port, code));
    STEP(joinTable(port, code));
    host_->action(p::Command::Deal)->trigger();
    QVERIFY(playAtHostUntilCards(12));
    const zolba::Game& game = host_->game();
    auto holeItem = [&game](ui::TableView* table, zolba::SeatNo s) -> const p::TableItem* {
      for (const auto& item : table->items())
        if (item.kind == p::TableItem::Card && item.card == zolba::holeCard(game.table(), s))
          return &item;
      return nullptr;
    };
    auto clickOn = [](ui::TableView* table, const p::TableItem* item) {
      const p::TableRect r = item->rect;
      QCOMPARE(table->cardAt(r.x + 20, r.y + 40), item->card);
      QTest::mouseClick(table, Qt::LeftButton, {},
                        table->toWidget(QRect(r.x + 20, r.y + 40, 1, 1)).topLeft());
    };
    QTRY_VERIFY(holeItem(joined_->table(), 4) != nullptr);
    for (const zolba::SeatNo s : {1, 4}) {
      QVERIFY(holeItem(host_->table(), s) != nullptr && !holeItem(host_->table(), s)->faceUp);
    }
    // The host's click on seat 4's hole card: nothing starts, nothing turns.
    STEP(clickOn(host_->table(), holeItem(host_->table(), 4)));
    QVERIFY(!host_->inTurn());
    QVERIFY(!holeItem(host_->table(), 4)->faceUp);
    QTest::qWait(50);
    QVERIFY(!holeItem(joined_->table(), 4)->faceUp);
    // The host's click on seat 1's: its face for a moment.
    STEP(clickOn(host_->table(), holeItem(host_->table(), 1)));
    QVERIFY(holeItem(host_->table(), 1)->faceUp);
    QTRY_VERIFY(!host_->inTurn());
    QVERIFY(!holeItem(host_->table(), 1)->faceUp);
    // The joiner's click on seat 4's: its face there, and nothing at the host.
    STEP(clickOn(joined_->table(), holeItem(joined_->table(), 4)));
    QVERIFY(holeItem(joined_->table(), 4)->faceUp);
    QCOMPARE(holeItem(joined_->table(), 4)->card, zolba::holeCard(game.table(), 4));
    QVERIFY(!holeItem(host_->table(), 4)->faceUp);
    QTRY_VERIFY(!holeItem(joined_->table(), 4)->faceUp);
  }

  void seatFourIsAskedOnlyInTheJoiningWindow() {
    quint16 port = 0;
    QString code;
    STEP(hostTable(port, code));
    STEP(joinTable(port, code));
    host_->game().setPauseMs(30);
    host_->action(p::Command::Deal)->trigger();

    QWidget* theirs = playUntilSeatFourBets();
    QVERIFY2(theirs, "seat 4's bet dialog never opened in the joining window");
    zolba::Game& game = host_->game();
    QCOMPARE(theirs->windowTitle(), QString::fromStdString(game.seat(4).name));
    QVERIFY(openDialog(host_.get(), "betDialog") == nullptr);
    QVERIFY(openDialog(guest_.get(), "betDialog") == nullptr);
    QVERIFY(host_->inTurn());
    QVERIFY2(
        host_->statusText()->text().contains(QStringLiteral("Waiting for %1 on the other computer")
                                                 .arg(QString::fromStdString(game.seat(4).name))),
        qPrintable(host_->statusText()->text()));

    // The joining window shows seat 4's own hole card (face down, to peek at) and no other
    // seat's hole card face.
    const auto& items = joined_->table()->items();
    bool ownHole = false;
    for (const auto& item : items) {
      if (item.kind != p::TableItem::Card) continue;
      ownHole = ownHole || (item.card == zolba::holeCard(game.table(), 4) && !item.faceUp);
      for (zolba::SeatNo s : {1, 2, 3, 5, 6}) {
        QVERIFY2(item.card != zolba::holeCard(game.table(), s) || item.faceUp == false,
                 qPrintable(QStringLiteral("seat %1's hole card shows").arg(s)));
      }
    }
    QVERIFY(ownHole);
    // The seats' names, and the panels as the host shows them (made before the table was
    // hosted: sent when seat 4 joined).
    int names = 0;
    for (const auto& item : items) {
      if (item.kind == p::TableItem::Text && item.seat != 0) {
        QCOMPARE(item.text, game.seat(item.seat).name);
        ++names;
      }
    }
    QCOMPARE(names, 6);
    // Every card lies at its seat and place as at the host, in the same order from the bottom up.
    QCOMPARE(cardPlaces(*joined_->table()), cardPlaces(*host_->table()));
    for (const auto id : {p::Panel::Points, p::Panel::Bets, p::Panel::Bank, p::Panel::Pot}) {
      ui::PanelWidget* mine = joined_->panels()->panel(id);
      ui::PanelWidget* hosts = host_->panels()->panel(id);
      QVERIFY(mine != nullptr);
      QCOMPARE(mine->caption(), hosts->caption());
      for (zolba::SeatNo s = 1; s <= 6; ++s) {
        const int f = id == p::Panel::Points ? ui::PanelsView::pointsField(s)
                      : id == p::Panel::Bets ? ui::PanelsView::betField(s)
                      : id == p::Panel::Bank ? ui::PanelsView::bankField(s)
                                             : ui::PanelsView::potField();
        QCOMPARE(mine->field(f), hosts->field(f));
      }
    }
    QCOMPARE(joined_->table()->tableSize(), joined_->table()->wantedTableSize());

    // The answer goes back over the link and the host's game takes it and goes on.
    BetsTaken taken;
    host_->records()->watchers().add(&taken);
    const QString entered = theirs->findChild<QLineEdit*>(QStringLiteral("betEdit"))->text();
    STEP(enterBet(theirs));
    QTRY_VERIFY(!taken.bets.empty());
    host_->records()->watchers().remove(&taken);
    QCOMPARE(taken.bets.front().first, zolba::SeatNo{4});
    const std::string expected = entered == QStringLiteral("0") ? "1" : entered.toStdString();
    QCOMPARE(taken.bets.front().second, expected);
    QVERIFY(!game.seat(4).out);
    QTRY_VERIFY(!host_->inTurn() || openBox(host_.get()) != nullptr ||
                openDialog(host_.get(), "betDialog") != nullptr ||
                openDialog(host_.get(), "cardDialog") != nullptr ||
                openDialog(joined_.data(), "cardDialog") != nullptr ||
                openDialog(joined_.data(), "betDialog") != nullptr);

    // Seat 4's hole card shows its face for a moment when clicked in the joining window.
    QTRY_VERIFY(openDialog(joined_.data(), "betDialog") == nullptr &&
                openDialog(joined_.data(), "cardDialog") == nullptr);
    auto holeItem = [this, &game]() -> const p::TableItem* {
      for (const auto& item : joined_->table()->items())
        if (item.kind == p::TableItem::Card && item.card == zolba::holeCard(game.table(), 4))
          return &item;
      return nullptr;
    };
    QVERIFY(holeItem() != nullptr && !holeItem()->faceUp);
    const p::TableRect r = holeItem()->rect;
    QTest::mouseClick(joined_->table(), Qt::LeftButton, {},
                      joined_->table()->toWidget(QRect(r.x + 20, r.y + 40, 1, 1)).topLeft());
    QVERIFY(holeItem() != nullptr && holeItem()->faceUp);
    QTRY_VERIFY(holeItem() != nullptr && !holeItem()->faceUp);

    // The host stops hosting: the joining window says so and keeps nothing running.
    while (QMessageBox* box = openBox(host_.get())) {
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      QTest::qWait(5);
    }
    host_->stopHosting();
    // The step under way plays out at the host (seat 4 by the computer from now on); then
    // the window's own seat and services are back.
    QElapsedTimer waited;
    waited.start();
    while (host_->inTurn() && waited.elapsed() < 30000) {
      if (QMessageBox* box = openBox(host_.get())) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      } else if (QWidget* bet = openDialog(host_.get(), "betDialog")) {
        QVERIFY(bet->windowTitle().contains(QString::fromStdString(game.seat(1).name)));
        enterBet(bet);
      } else if (QWidget* card = openDialog(host_.get(), "cardDialog")) {
        click(card, "no");
      }
      QTest::qWait(2);
    }
    QVERIFY(!host_->inTurn());
    QVERIFY(host_->hosted() == nullptr);
    QVERIFY(game.playedByPerson(4));
    QVERIFY(game.services().felt == host_->table());
    QTRY_VERIFY(joined_->findChild<QMessageBox*>(QStringLiteral("tableEndedBox")) != nullptr);
    auto* ended = joined_->findChild<QMessageBox*>(QStringLiteral("tableEndedBox"));
    QVERIFY2(ended->text().contains(QStringLiteral("ended")), qPrintable(ended->text()));
    QCOMPARE(joined_->state(), zolba::net::JoinLink::State::Ended);
  }

  // Seat 4's turn on the joining computer: its dialog opens over the joining window, beside seat
  // 4's cards and clear of them; its Hint is worked out there and, seat 4 being alone at that
  // screen, says the seat's own total; an entry refused is said at once on the status line and
  // by the seat's name; the table's texts are said in the joining window's own language (here
  // one that marks every text it translates).
  void theJoinersTurnHasItsHintBesideItsCardsAndARefusalIsSaidAtOnce() {
    quint16 port = 0;
    QString code;
    STEP(hostTable(port, code));
    STEP(joinTable(port, code));
    ui::MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    host_->game().setPauseMs(30);
    host_->action(p::Command::Deal)->trigger();
    QWidget* theirs = playUntilSeatFourBets();
    QVERIFY2(theirs, "seat 4's bet dialog never opened in the joining window");
    const zolba::Game& game = host_->game();

    // Over the joining window, clear of seat 4's cards (where the host lays them, the joining
    // window's table being the same size).
    const QRect dialog = theirs->frameGeometry();
    QVERIFY2(joined_->frameGeometry().contains(dialog),
             qPrintable(QStringLiteral("the dialog at %1,%2 %3x%4")
                            .arg(dialog.x())
                            .arg(dialog.y())
                            .arg(dialog.width())
                            .arg(dialog.height())));
    int seatCards = 0;
    for (const auto& item : host_->table()->items()) {
      if (item.kind != p::TableItem::Card) continue;
      const auto& hand = game.seat(4).hand;
      if (std::find(hand.begin(), hand.end(), item.card) == hand.end()) continue;
      ++seatCards;
      const QRect card = joined_->table()->toWidget(
          QRect(item.rect.x, item.rect.y, item.rect.width, item.rect.height));
      const QRect onScreen(joined_->table()->mapToGlobal(card.topLeft()), card.size());
      QVERIFY2(!dialog.intersects(onScreen), "the dialog covers one of seat 4's cards");
    }
    QVERIFY(seatCards >= 1);

    // The Hint, worked out here from what seat 4 sees: with the seat's own total.
    STEP(click(theirs, "hint"));
    QLabel* line = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (line = theirs->findChild<QLabel*>(QStringLiteral("hintLine"))) != nullptr &&
            line->isVisible() && !line->text().isEmpty() &&
            !line->text().contains(QStringLiteral("\u2026")),
        10000);
    std::string total = zolba::pointsText(game.seat(4).totalPoints);
    if (!total.empty() && total.back() == '.') total.pop_back();
    QVERIFY2(line->text().contains(QString::fromStdString(total)), qPrintable(line->text()));

    // Said in this window's language: the host's texts came as ids, not as its own English.
    bool marked = false;
    for (const auto& item : joined_->table()->items())
      marked = marked || (item.kind == p::TableItem::Text && item.seat == 0 &&
                          QString::fromStdString(item.text).startsWith(QStringLiteral("\u27e6")));
    QVERIFY2(marked, "the joining window shows the felt's instruction as the host said it");
    QVERIFY2(
        joined_->statusText()->text().contains(QStringLiteral("\u27e6%1 is betting\u27e7")
                                                   .arg(QString::fromStdString(game.seat(4).name))),
        qPrintable(joined_->statusText()->text()));
    QCoreApplication::removeTranslator(&marking);

    // "0" refused: said at once, on the status line and by the seat's name.
    auto* edit = theirs->findChild<QLineEdit*>(QStringLiteral("betEdit"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("0"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(openDialog(joined_.data(), "betDialog") != theirs);
    QTRY_VERIFY_WITH_TIMEOUT(
        joined_->statusText()->text().contains(QStringLiteral("0 is not a bet")), 3000);
    auto* note = joined_->table()->findChild<QLabel*>(QStringLiteral("refusalNote"));
    QVERIFY(note != nullptr);
    QTRY_VERIFY(note->isVisible());
    QVERIFY2(note->text().contains(QStringLiteral("asked again")), qPrintable(note->text()));
  }

  // The joiner goes while its bet dialog is open: from then on the computer plays seat 4 at
  // the host, as its status line said. No dialog of seat 4's opens at the host, and each of
  // seat 4's decisions is the computer's own, made on what the seat shows.
  void aJoinerWhoGoesLeavesSeatFourToTheComputer() {
    quint16 port = 0;
    QString code;
    STEP(hostTable(port, code));
    STEP(joinTable(port, code));
    zolba::Game& game = host_->game();
    game.setPauseMs(30);
    host_->action(p::Command::Deal)->trigger();
    QWidget* theirs = playUntilSeatFourBets();
    QVERIFY2(theirs, "seat 4's bet dialog never opened in the joining window");

    struct Decisions : zolba::GameEvents {
      const zolba::Game* game = nullptr;
      std::vector<std::pair<float, float>> shown;  // what the decision saw, what the seat shows
      void bet(zolba::SeatNo s, const zolba::BetChoice&, const zolba::Assessment& why) override {
        if (s == 4) shown.emplace_back(why.visiblePoints, game->seat(4).visiblePoints);
      }
      void cardDecision(zolba::SeatNo s, const zolba::CardChoice&,
                        const zolba::Assessment& why) override {
        if (s == 4) shown.emplace_back(why.visiblePoints, game->seat(4).visiblePoints);
      }
    } decisions;
    decisions.game = &game;
    host_->records()->watchers().add(&decisions);
    joined_->close();
    QTRY_VERIFY_WITH_TIMEOUT(!host_->hosted()->joined(), 10000);
    const QString seatFour = QString::fromStdString(game.seat(4).name);
    // The status line no longer waits for the other computer.
    QTRY_VERIFY2(!host_->statusText()->text().contains(QStringLiteral("on the other computer")),
                 qPrintable(host_->statusText()->text()));
    // This hand and two more, played at the host.
    int hands = 0;
    QElapsedTimer waited;
    waited.start();
    while (hands < 3 && waited.elapsed() < 60000) {
      if (QMessageBox* box = openBox(host_.get())) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      } else if (QWidget* bet = openDialog(host_.get(), "betDialog")) {
        QVERIFY2(!bet->windowTitle().contains(seatFour), qPrintable(bet->windowTitle()));
        enterBet(bet);
      } else if (QWidget* card = openDialog(host_.get(), "cardDialog")) {
        QVERIFY2(!card->windowTitle().contains(seatFour), qPrintable(card->windowTitle()));
        click(card, "no");
      } else if (!host_->inTurn()) {
        if (game.table().gameOver) {
          ++hands;
          if (hands < 3) host_->action(p::Command::Deal)->trigger();
        } else {
          const zolba::platform::Place l = zolba::platform::pilePlace(host_->table()->places());
          QTest::mouseClick(host_->table(), Qt::LeftButton, {},
                            host_->table()->toWidget(QRect(l.x + 30, l.y + 40, 1, 1)).topLeft());
        }
      }
      QTest::qWait(2);
    }
    host_->records()->watchers().remove(&decisions);
    QCOMPARE(hands, 3);
    QVERIFY(!game.playedByPerson(4));
    QVERIFY(!decisions.shown.empty());
    for (const auto& [saw, shows] : decisions.shown) QCOMPARE(saw, shows);
  }
};

QTEST_MAIN(TwoTablesTest)
#include "two_tables_test.moc"
