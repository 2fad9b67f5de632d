// SPDX-License-Identifier: GPL-3.0-or-later
// The table window driven as a player drives it: keys and clicks on the real widgets, modal
// dialogs answered as they open, and what the table, the panels and the balloon show checked.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "files/history.h"
#include "files/statistics.h"
#include "game/game.h"
#include "game/points.h"
#include "game/table_setup.h"
#include "platform/platform.h"
#include "players/talk.h"
#include "test_files.h"
#include "ui/balloon.h"
#include "ui/card_art.h"
#include "ui/card_images.h"
#include "ui/deck_split.h"
#include "ui/desktop_items.h"
#include "ui/desktop_sound.h"
#include "ui/dialog_units.h"
#include "ui/game_window.h"
#include "ui/log_view.h"
#include "ui/panels.h"
#include "ui/preferences.h"
#include "ui/records.h"
#include "ui/statistics_view.h"
#include "ui/table_view.h"
#include "ui/translations.h"
#include "ui/ui_clock.h"
#include "watchers/table_log.h"
#include "window_test_steps.h"

using PanelId = zolba::platform::Panel;
namespace p = zolba::platform;

namespace ui = zolba::ui;

using zolba::test::click;
using zolba::test::enterBet;
using zolba::test::ModalAnswerer;

namespace {

// The game of the window under test.
ui::GameWindow* windowUnderTest = nullptr;
zolba::Game& game() { return windowUnderTest->game(); }
ui::CardImages& pictures() { return windowUnderTest->pictures(); }

// Calls back whenever the watched widget is painted: a paint is the moment at which what a player
// sees can be looked at.
class PaintSpy : public QObject {
 public:
  PaintSpy(QWidget* w, std::function<void()> onPaint) : onPaint_(std::move(onPaint)) {
    w->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) onPaint_();
    return false;
  }

 private:
  std::function<void()> onPaint_;
};

QPoint home(zolba::SeatNo s) {
  const zolba::platform::Place p = zolba::platform::seatHome(s, windowUnderTest->table()->places());
  return QPoint(p.x, p.y);
}

// True when the image shows the card picture at `at`, in columns [from, to) of the card.
bool shows(const QImage& surface, QPoint at, const QImage& card, int from = 0, int to = 71) {
  for (int y = 0; y < p::kCardHeight; ++y)
    for (int x = from; x < to; ++x) {
      const QColor c = card.pixelColor(x, y);
      if (c.alpha() < 255) continue;
      if (QColor(surface.pixel(at.x() + x, at.y() + y)).rgb() != c.rgb()) return false;
    }
  return true;
}

// True when nothing lies in r: the surface shows the bare felt there.
bool bareFelt(const QImage& surface, QRect r, const QImage& felt) {
  r = r.intersected(surface.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (surface.pixel(x, y) != felt.pixel(x, y)) return false;
  return true;
}

QStringList texts(const QList<QAction*>& actions) {
  QStringList out;
  for (QAction* a : actions)
    out << (a->isSeparator() ? QStringLiteral("-") : zolba::test::shownText(a->text()));
  return out;
}

int cardsHeld(zolba::SeatNo s) {
  int n = 0;
  for (zolba::CardId c : game().seat(s).hand) n += c != 0;
  return n;
}

// The test deck paints every card (and, as 0, the back) in a plain colour of its own.
QColor deckColour(int card) { return QColor(40 + card * 4, 250 - card * 4, (card * 53) % 256); }

QVariant preference(const char* key) { return ui::Preferences().value(QLatin1String(key)); }

// Picks a deck by its name in the names dialog.
void chooseDeck(QWidget* dialog, const QString& name) {
  auto* decks = dialog->findChild<QComboBox*>(QStringLiteral("deck"));
  QVERIFY(decks);
  const int i = decks->findText(name);
  QVERIFY2(i >= 0, qPrintable(name));
  decks->setCurrentIndex(i);
}

struct BalloonSeen {
  QString text;
  QRect where;
  QString talk;  // the game's talk text at that moment
  zolba::SeatNo speaker = 0;
  QRect speakerCards;  // on the table
};

}  // namespace

class TableWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ui::DesktopSound> sound_;
  std::unique_ptr<ui::GameWindow> window_;
  std::unique_ptr<ModalAnswerer> answer_;

  ui::TableView* table() { return window_->table(); }
  QImage surface() { return table()->surface().copy(); }
  QString field(PanelId id, int n) { return window_->panels()->panel(id)->field(n); }
  QPoint pilePoint() {
    return QPoint(zolba::platform::pilePlace(table()->places()).x + 30,
                  zolba::platform::pilePlace(table()->places()).y + 40);
  }
  // The step a command, click or key started, played out: the dialogs and boxes it opens are
  // answered by the test's policy as they open, and its pauses pass on the window's virtual time.
  void settle() {
    QElapsedTimer waited;
    waited.start();
    // Events are handled as they come (the answerer's timer wakes the loop), not in slices.
    while ((window_->inTurn() || QApplication::activeModalWidget() != nullptr) &&
           waited.elapsed() < 30000) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QVERIFY(!window_->inTurn());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }
  void trigger(p::Command command) {
    window_->action(command)->trigger();
    settle();
  }
  void clickPile() {
    QTest::mouseClick(table(), Qt::LeftButton, {}, pilePoint());
    settle();
  }
  void pressF2() {
    QTest::keyClick(window_.get(), Qt::Key_F2);
    settle();
  }
  // A window on virtual time: no pause of the game waits for the real clock.
  void startWindow() {
    window_ = std::make_unique<ui::GameWindow>(sound_.get());
    windowUnderTest = window_.get();
    window_->clock().runOnVirtualTime(5000000);
    QVERIFY(window_->start());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Laid out for the table as the window system has placed it.
    QTRY_COMPARE(table()->tableSize(), table()->wantedTableSize());
  }

  // A click on the bottom seat's hole card shows its face for a second, then its back again.
  // Seat 1's hole card looked at by a click on it, or by the key 1.
  void peekSeatOne(bool byKey = false) {
    const QImage& face = pictures().face(zolba::holeCard(game().table(), 1), 1.0);
    const QImage& back = pictures().back(game().table().cardBack, 1.0);
    bool faceShown = false;
    PaintSpy spy(table(),
                 [&] { faceShown = faceShown || shows(table()->surface(), home(1), face); });
    const std::uint32_t start = window_->clock().nowMs();
    if (byKey) {
      QTest::keyClick(window_.get(), Qt::Key_1);
    } else {
      QTest::mouseClick(table(), Qt::LeftButton, {}, home(1) + QPoint(20, 40));
    }
    settle();
    const std::uint32_t took = window_->clock().nowMs() - start;
    QVERIFY2(took == 1000, qPrintable(QString::number(took)));
    QVERIFY(faceShown);
    QVERIFY(shows(table()->surface(), home(1), back));
  }

  // A new window after the preferences are set as given.
  void restartWith(const std::function<void(ui::Preferences&)>& set) {
    answer_.reset();
    window_.reset();
    {
      ui::Preferences prefs;
      set(prefs);
    }
    STEP(startWindow());
    answer_ = std::make_unique<ModalAnswerer>();
  }

  // Fast from the menu, and shorter still so that whole hands take a moment.
  void fast() {
    trigger(p::Command::Fast);
    game().setPauseMs(30);
  }

  // F2, and OK on the box that follows.
  void deal() {
    bool boxSeen = false;
    answer_->policy = [&](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        boxSeen = box->text().startsWith(QStringLiteral("HUMANS!"));
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      }
    };
    // A box closed just before hands the activation back to the table only in a moment, and F2
    // reaches an active window only. On a busy machine the offscreen platform at times leaves no
    // window active after the last box of a hand; a player would click the table then.
    if (!QTest::qWaitForWindowActive(window_.get(), 1000)) window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    pressF2();
    QVERIFY(boxSeen);
    QCOMPARE(game().table().gameOver, 0);
  }

  // Answers for a whole hand: every bet made, the card dialogs as given, boxes closed.
  void playAlong(bool takeCards) {
    answer_->policy = [takeCards](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      } else if (m->objectName() == QStringLiteral("betDialog")) {
        enterBet(m);
      } else if (m->objectName() == QStringLiteral("cardDialog")) {
        click(m, takeCards ? "yes" : "no");
      }
    };
  }

  // One whole hand: the people bet and pass, every box is closed.
  void playHand() {
    STEP(deal());
    playAlong(false);
    for (int clicks = 0; clicks < 40 && game().table().gameOver == 0; ++clicks) clickPile();
    QCOMPARE(game().table().gameOver, 1);
  }

  // A window of its own on the game folder as it is now, started like the program starts it.
  void restartWindow() {
    window_.reset();
    windowUnderTest = nullptr;
    STEP(startWindow());
  }

  // Waits for the program's word that its table has been painted (ZOLBA_REPORT_FIRST_PAINT).
  static void waitForFirstPaint(QProcess& program) {
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains("zolba first paint") && waited.elapsed() < 10000 &&
           program.state() == QProcess::Running) {
      program.waitForReadyRead(100);
      said += program.readAllStandardError();
    }
    QVERIFY2(said.contains("zolba first paint"), said.constData());
  }

  // A deck that takes its time: every card is three hundred thousand small squares in one red,
  // drawn through six levels of <use> (some seconds for the whole deck), so that a read of it is
  // still under way when the test goes on. It lies in the test's own data folder, next to the decks
  // of the test folder.
  void writeSlowDeck() {
    const QString folder = dir_->path() + QStringLiteral("/share/carddecks/svg-test-slow");
    QVERIFY(QDir().mkpath(folder));
    QFile index(folder + QStringLiteral("/index.desktop"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[KDE Backdeck]\nName=Slow Squares\nSVG=slow.svg\n");
    index.close();
    QByteArray svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"7600\" height=\"100\">\n<defs>\n"
        "<rect id=\"level0\" width=\"0.6\" height=\"0.6\" fill=\"#ff0000\"/>\n";
    for (int level = 1; level <= 6; ++level) {
      svg += "<g id=\"level" + QByteArray::number(level) + "\">";
      for (int i = 0; i < (level < 6 ? 10 : 3); ++i)
        svg += "<use xlink:href=\"#level" + QByteArray::number(level - 1) + "\" x=\"" +
               QByteArray::number((i % 5) * (level < 3 ? 0.7 : 7.0)) + "\" y=\"" +
               QByteArray::number((i / 5) * (level < 3 ? 0.7 : 7.0)) + "\"/>";
      svg += "</g>\n";
    }
    svg += "</defs>\n";
    for (int card = 0; card <= 52; ++card)
      svg += "<g id=\"" + ui::svgElement(card).toUtf8() + "\"><rect x=\"" +
             QByteArray::number(card * 100) +
             "\" width=\"71\" height=\"96\" fill=\"#ff0000\"/><use xlink:href=\"#level6\" x=\"" +
             QByteArray::number(card * 100) + "\"/></g>\n";
    svg += "</svg>\n";
    QFile file(folder + QStringLiteral("/slow.svg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(svg);
  }

  // Every card laid out on a table of its own, as the pictures draw it now.
  struct EveryCard {
    explicit EveryCard(ui::CardImages& pictures) : view(pictures) {
      view.resize(size);
      view.setTableSize(size);
      view.show();
      for (int c = 1; c <= 52; ++c) view.place(c, at(c).x(), at(c).y());
    }
    static QPoint at(int i) { return QPoint(5 + (i % 14) * 80, 2 + (i / 14) * 100); }
    // How many of the 52 faces show the colour of the test deck.
    int inDeckColours() {
      view.redrawAll();
      const QImage seen = view.surface();
      int n = 0;
      for (int c = 1; c <= 52; ++c)
        n += QColor(seen.pixel(at(c) + QPoint(35, 48))) == deckColour(c);
      return n;
    }
    int inRed() {
      const QImage seen = view.surface();
      int n = 0;
      for (int c = 1; c <= 52; ++c)
        n += QColor(seen.pixel(at(c) + QPoint(35, 48))) == QColor(Qt::red);
      return n;
    }
    const QSize size{14 * 80, 5 * 100};
    ui::TableView view;
  };

  static QByteArray readAll(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  std::unique_ptr<QTemporaryDir> preferences_;

 private Q_SLOTS:
  void initTestCase() {
    // The preferences of the tests are their own.
    preferences_ = std::make_unique<QTemporaryDir>();
    QVERIFY(preferences_->isValid());
    qputenv("XDG_CONFIG_HOME", preferences_->path().toLocal8Bit());
  }

  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // The preferences and the installed card decks are the test's own: the decks of the test
    // folder only, and preferences that start empty.
    QVERIFY(zolba::test::playInOwnFolder(*dir_, QStringLiteral(ZOLBA_DATA_DIR), ZOLBA_TEST_DECKS));
    sound_ = std::make_unique<ui::DesktopSound>();
    STEP(startWindow());
    QCOMPARE(table()->surface().devicePixelRatio(), 1.0);
    answer_ = std::make_unique<ModalAnswerer>();
  }

  void cleanup() {
    ui::Preferences().clear();
    answer_.reset();
    window_.reset();
    windowUnderTest = nullptr;
    sound_.reset();
    QDir::setCurrent(QDir::tempPath());
    dir_.reset();
  }

  // Every menu and every item has a key letter (Alt+letter on the bar, the letter in an open
  // menu), and no two in one menu share theirs; Alt+F opens the File menu.
  void everyMenuItemHasItsOwnKey() {
    QStringList missing;
    std::function<void(const QString&, const QList<QAction*>&)> walk =
        [&](const QString& where, const QList<QAction*>& actions) {
          QSet<QChar> taken;
          for (QAction* a : actions) {
            if (a->isSeparator() || !a->isVisible()) continue;
            const QString text = a->text();
            static const QRegularExpression mark(QStringLiteral("&([^&])"));
            const QRegularExpressionMatch m = mark.match(text);
            if (!m.hasMatch()) {
              missing << where + QStringLiteral(" / ") + text + QStringLiteral(": no key");
            } else if (taken.contains(m.captured(1).at(0).toLower())) {
              missing << where + QStringLiteral(" / ") + text + QStringLiteral(": key taken");
            } else {
              taken.insert(m.captured(1).at(0).toLower());
            }
            if (a->menu() != nullptr)
              walk(where + QStringLiteral(" / ") + text, a->menu()->actions());
          }
        };
    walk(QStringLiteral("bar"), window_->menuBar()->actions());
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));

    QMenu* file = window_->menuBar()->actions().constFirst()->menu();
    QVERIFY(file != nullptr);
    window_->activateWindow();
    QTest::keyClick(window_->menuBar(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    window_->activateWindow();
    QTest::keyClick(window_.get(), Qt::Key_F10);
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key_Escape);
  }

  void startUpShowsMenuAndPanels() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Ostrel (Zolba) Card Game"));
    QVERIFY(window_->isMaximized());
    // The window's icon is the game's own: the icon theme's when it has one (the installed game's
    // hicolor icon), else the same picture built into the program.
    QTRY_VERIFY(!window_->windowIcon().isNull());
    if (QIcon::hasThemeIcon(QStringLiteral("ostrel-zolba"))) {
      QCOMPARE(window_->windowIcon().name(), QStringLiteral("ostrel-zolba"));
    } else {
      const QImage own = QIcon(QString::fromLatin1(ui::kBuiltInIconFile)).pixmap(48).toImage();
      QVERIFY(!own.isNull());
      QCOMPARE(window_->windowIcon().pixmap(48).toImage(), own);
    }
    const QList<QAction*> bar = window_->menuBar()->actions();
    QCOMPARE(texts(bar),
             QStringList({"File", "Deal", "Utilities", "Show Winners", "View", "Help"}));
    QCOMPARE(texts(bar[0]->menu()->actions()), QStringList({"Exit"}));
    QCOMPARE(window_->action(p::Command::Exit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(window_->action(p::Command::Help)->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(texts(bar[1]->menu()->actions()),
             QStringList({"Deal a New Game", "Deal Humans Face Up", "Clear Table",
                          "Look at Seat 1's Card", "Look at Seat 4's Card", "-",
                          "Host a Table\u2026", "Join a Table\u2026"}));
    QCOMPARE(texts(bar[2]->menu()->actions()),
             QStringList(
                 {"Program Speed", "Disable Sounds", "Play On When Out", "Deal On", "Configure"}));
    QVERIFY(window_->action(p::Command::PlayOn)->isChecked());
    QCOMPARE(texts(bar[2]->menu()->actions()[0]->menu()->actions()),
             QStringList({"Fast", "Medium", "Slow "}));
    QVERIFY(bar[3]->menu() == nullptr);  // a command right on the bar
    QCOMPARE(bar[3], window_->action(p::Command::ShowWinners));
    QCOMPARE(texts(bar[4]->menu()->actions()),
             QStringList({"Zoom In", "Zoom Out", "Fit", "Full Screen", "-", "Last Hand", "-",
                          "Table Log", "Statistics"}));
    QCOMPARE(window_->zoomAction(1)->shortcut(), QKeySequence(QKeySequence::ZoomIn));
    QCOMPARE(window_->zoomAction(-1)->shortcut(), QKeySequence(QKeySequence::ZoomOut));
    QCOMPARE(window_->zoomAction(0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(texts(bar[5]->menu()->actions()),
             QStringList({"Ostrel General Help", "-", "About Tressik", "About Ostrel Zolba"}));
    QVERIFY(!window_->action(p::Command::Fast)->isChecked());
    QVERIFY(window_->action(p::Command::Medium)->isChecked());
    QVERIFY(!window_->action(p::Command::Slow)->isChecked());
    QVERIFY(window_->action(p::Command::Help)->isEnabled());
    QCOMPARE(window_->action(p::Command::Deal)->shortcuts(),
             QList<QKeySequence>({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)}));

    // The table is the area below the menu bar, and the game measures from it.
    const QSize t = table()->size();
    QCOMPARE(table()->tableSize(), t);
    QCOMPARE(table()->metrics().width, t.width());
    QCOMPARE(table()->metrics().height, t.height());
    QCOMPARE(zolba::platform::pilePlace(table()->places()).x, t.width() / 2 - 36);
    QCOMPARE(zolba::platform::pilePlace(table()->places()).y, t.height() / 2 - 58);
    QVERIFY(bareFelt(table()->surface(), table()->surface().rect(), table()->felt()));
    QVERIFY(!window_->balloon()->isVisible());

    struct Expect {
      PanelId id;
      const char* caption;
      QList<int> fields;
      const char* value;
    };
    const Expect panels[] = {
        {PanelId::Points, "Visible Points", {1000, 1001, 1002, 1003, 1004, 1005}, "0"},
        {PanelId::Bets, "Bet Levels in Chips", {1006, 1007, 1008, 1009, 1010, 1011}, "0"},
        {PanelId::Pot, "Total Pot", {1022}, "0"},
        {PanelId::Bank, "Player's Bank", {1023, 1024, 1025, 1026, 1027, 1028}, "250"},
    };
    for (const Expect& e : panels) {
      ui::PanelWidget* w = window_->panels()->panel(e.id);
      QVERIFY(w && w->isVisible());
      QVERIFY(!w->isEnabled());  // shown for reading, takes no input
      QCOMPARE(w->caption(), QString::fromUtf8(e.caption));
      for (int f : e.fields) QCOMPARE(field(e.id, f), QString::fromUtf8(e.value));
    }
    // The corners: top left, top right, and the two lower ones 40 pixels above the bottom.
    const ui::DialogUnits u = ui::DialogUnits::of(ui::dialogFont());
    const QRect points = window_->panels()->panel(PanelId::Points)->geometry();
    const QRect bets = window_->panels()->panel(PanelId::Bets)->geometry();
    const QRect pot = window_->panels()->panel(PanelId::Pot)->geometry();
    const QRect bank = window_->panels()->panel(PanelId::Bank)->geometry();
    QCOMPARE(points.topLeft(), QPoint(u.x(1), 0));
    QCOMPARE(points.width(), u.x(93) + 2);
    QCOMPARE(bets.topLeft(), QPoint(t.width() - bets.width() - 1, 0));
    QCOMPARE(pot.topLeft(), QPoint(0, t.height() - pot.height() - 40));
    QCOMPARE(bank.topLeft(), QPoint(t.width() - bank.width() - 1, t.height() - bank.height() - 40));
  }

  void dealShowsCardsAndTheHumansBox() {
    fast();
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::Question;
    int buttons = 0;
    bool helpEnabled = true;
    QImage seen;
    answer_->policy = [&](QWidget* m) {
      auto* box = qobject_cast<QMessageBox*>(m);
      if (!box) return;
      text = box->text();
      caption = box->windowTitle();
      icon = box->icon();
      buttons = static_cast<int>(box->buttons().size());
      helpEnabled = window_->action(p::Command::Help)->isEnabled();
      // The last card dealt glides into its place while the box is up.
      QElapsedTimer glide;
      glide.start();
      while (table()->inMotion() && glide.elapsed() < 2000) QTest::qWait(5);
      seen = surface();
      QTest::keyClick(box, Qt::Key_Return);
    };
    pressF2();
    QCOMPARE(text,
             QStringLiteral("HUMANS!\nCheck your bottom card now.\nBefore starting bet cycle."));
    QCOMPARE(caption, QStringLiteral("Hi There"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, 1);
    QVERIFY(!helpEnabled);

    // While the box is up the deal is on the table: the pile, each hole card face down with
    // the first face-up card beside it, and the names.
    const QImage& back = pictures().back(game().table().cardBack, 1.0);
    QVERIFY(shows(seen,
                  QPoint(zolba::platform::pilePlace(table()->places()).x + 2,
                         zolba::platform::pilePlace(table()->places()).y - 2),
                  back));
    for (zolba::SeatNo s = 1; s <= 6; ++s) {
      const int step = zolba::platform::holeStep(s);
      // What of the hole card is not covered by the card dealt after it.
      const int from = step < 0 ? -step : 0, to = step < 0 ? 71 : std::min(71, step);
      QVERIFY2(shows(seen, home(s), back, from, to), qPrintable(QString::number(s)));
      const QImage& up = pictures().face(game().seat(s).hand[1], 1.0);
      QVERIFY2(shows(seen, home(s) + QPoint(step, 0), up), qPrintable(QString::number(s)));
    }
    const int th = table()->metrics().textHeight;
    QVERIFY(!bareFelt(seen, QRect(home(1).x(), home(1).y() - th - 2, 60, th),
                      table()->felt()));  // above
    QVERIFY(
        !bareFelt(seen, QRect(home(4).x(), home(4).y() + 101, 60, th), table()->felt()));  // below

    // A press on a hole card is a press on that seat's hole card; on a face-up card, nothing.
    QCOMPARE(table()->holeCardAt(home(1).x() + 5, home(1).y() + 5), 1);
    QCOMPARE(table()->holeCardAt(home(4).x() + 5, home(4).y() + 5), 4);
    QCOMPARE(table()->holeCardAt(home(2).x() + 5, home(2).y() + 5), 2);
    QCOMPARE(table()->holeCardAt(home(1).x() + 80, home(1).y() + 5), 0);
  }

  void pileClicksRunBettingAndCardCycles() {
    fast();
    STEP(deal());
    QVector<BalloonSeen> balloons;
    // Each balloon as it is shown (it may be painted again while it stays).
    PaintSpy spy(window_->balloon(), [&] {
      ui::BalloonView* b = window_->balloon();
      const BalloonSeen seen{b->text(), b->geometry(), QString::fromStdString(game().talk().text),
                             b->speaker(),
                             b->speaker() != 0 ? b->speakerCards(b->speaker()) : QRect()};
      if (balloons.isEmpty() || balloons.back().text != seen.text ||
          balloons.back().where != seen.where)
        balloons.push_back(seen);
    });
    struct Asked {
      QString title, preset;
      zolba::Chips currentBet;
      QPoint pos;
      QSize size;
      bool openAfterEsc;
    };
    QVector<Asked> bets;
    answer_->policy = [&](QWidget* m) {
      if (m->objectName() != QStringLiteral("betDialog")) return;
      auto* edit = m->findChild<QLineEdit*>(QStringLiteral("betEdit"));
      Asked a{m->windowTitle(), edit->text(), game().table().currentBet, m->pos(), m->size(), true};
      if (bets.isEmpty()) {
        QTest::keyClick(m, Qt::Key_Escape);  // does nothing: a turn cannot be cancelled
        a.openAfterEsc = m->isVisible();
      }
      bets.push_back(a);
      enterBet(m);
    };
    clickPile();
    QCOMPARE(game().table().cardCycleNext, 1);
    QVERIFY(!bets.isEmpty());
    // The dealer is seat 1, so seat 4 is the first human asked.
    QCOMPARE(bets[0].title, QString::fromStdString(game().seat(4).name));
    QVERIFY(bets[0].openAfterEsc);
    const QRect screen = window_->screen()->geometry();
    for (const Asked& a : bets) {
      QVERIFY(a.title == QString::fromStdString(game().seat(1).name) ||
              a.title == QString::fromStdString(game().seat(4).name));
      QCOMPARE(a.preset, QString::number(a.currentBet));
      // Over the table, wholly on the screen (where beside the seat: the manners tests).
      const QRect table(window_->table()->mapToGlobal(QPoint(0, 0)), window_->table()->size());
      QVERIFY(screen.contains(QRect(a.pos, a.size)));
      QVERIFY(table.contains(QRect(a.pos, a.size)));
    }
    for (zolba::SeatNo s = 1; s <= 6; ++s) {
      QCOMPARE(field(PanelId::Bets, 1005 + s), QString::number(game().seat(s).bet));
      QCOMPARE(field(PanelId::Bank, 1022 + s), QString::number(game().seat(s).bank));
    }
    QCOMPARE(field(PanelId::Pot, 1022), QString::number(game().table().pot));

    // Each computer seat speaks beside its cards, level with their top, where the table has room
    // (over its first card where it has none); the cycle ends with the announcement over the
    // pile, and the balloon is gone afterwards.
    QVERIFY(balloons.size() >= 2);
    const BalloonSeen last = balloons.takeLast();
    QCOMPARE(last.text, QStringLiteral("Starting Card Cycle now..."));
    QCOMPARE(last.where, QRect(zolba::platform::pilePlace(table()->places()).x + 2,
                               zolba::platform::pilePlace(table()->places()).y - 1, 70, 93));
    int besideCards = 0;
    for (const BalloonSeen& b : balloons) {
      QCOMPARE(b.where.size(), QSize(70, 93));
      QVERIFY2(b.speaker == 2 || b.speaker == 3 || b.speaker == 5 || b.speaker == 6,
               qPrintable(b.text));
      const bool beside = !b.where.intersects(b.speakerCards) &&
                          b.where.top() == home(b.speaker).y() &&
                          std::abs(b.where.center().x() - b.speakerCards.center().x()) < 160;
      QVERIFY2(beside || b.where.topLeft() == home(b.speaker), qPrintable(b.text));
      besideCards += beside ? 1 : 0;
      QCOMPARE(b.text, b.talk);
    }
    // The table at this size has room beside every row of two cards.
    QCOMPARE(besideCards, balloons.size());
    QVERIFY(!window_->balloon()->isVisible());

    // The card cycle: the first human takes a card, the second does not.
    struct CardAsk {
      QString title;
      zolba::SeatNo seat;
      int held;
    };
    QVector<CardAsk> asks;
    bool showdown = false;
    answer_->policy = [&](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        showdown = true;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        return;
      }
      if (m->objectName() != QStringLiteral("cardDialog")) return;
      asks.push_back(
          {m->windowTitle(), game().table().currentSeat, cardsHeld(game().table().currentSeat)});
      click(m, asks.size() == 1 ? "yes" : "no");
    };
    balloons.clear();
    const bool betsMade = game().table().currentBet > 0;
    clickPile();
    QVERIFY(!asks.isEmpty());
    for (const CardAsk& a : asks)
      QCOMPARE(a.title, QString::fromStdString(game().seat(a.seat).name));
    if (!showdown) {
      const CardAsk& taker = asks[0];
      QCOMPARE(cardsHeld(taker.seat), taker.held + 1);
      if (asks.size() > 1) QCOMPARE(cardsHeld(asks[1].seat), asks[1].held);
      QCOMPARE(balloons.last().text, QStringLiteral("Starting Betting Cycle now..."));
      QCOMPARE(game().table().cardCycleNext, 0);
    }
    if (betsMade)
      for (int f = 1006; f <= 1011; ++f) QCOMPARE(field(PanelId::Bets, f), QStringLiteral("0"));
  }

  // "Hint" in both of a person's dialogs: Alt+H or a click shows in one line under the button what
  // the expert would do in that seat, the line the game works out for it; every control the
  // dialog had stays where it was, and the dialog still answers as before.
  void hintInBothDialogs() {
    fast();
    // A number of deals, not the window's half second: the same line as the game's own.
    zolba::HintBudget quick;
    quick.minDeals = 32;
    quick.maxDeals = 96;
    quick.minFresh = 64;
    game().setHintBudget(quick);
    STEP(deal());
    const auto places = [](QWidget* m) {
      QStringList out;
      for (QWidget* w : m->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = w->objectName();
        if (name == QStringLiteral("hintLine") || name == QStringLiteral("frame") ||
            name == QStringLiteral("caption") || name.isEmpty())
          continue;
        out << name + QStringLiteral("@%1,%2,%3x%4")
                          .arg(w->x())
                          .arg(w->y())
                          .arg(w->width())
                          .arg(w->height());
      }
      return out;
    };
    struct Pressed {
      QString shown, expected;
      bool sameControls, stillOpen;
    };
    QVector<Pressed> bets, cards;
    const auto pressHint = [&](QWidget* m, bool byKey, const std::string& expected) {
      const QStringList before = places(m);
      QVERIFY(!m->findChild<QLabel*>(QStringLiteral("hintLine")));
      QLabel* line = nullptr;
      const auto shown = [m, &line] {
        line = m->findChild<QLabel*>(QStringLiteral("hintLine"));
        return line != nullptr && line->isVisible();
      };
      const QString thinking = QStringLiteral("Thinking\u2026");
      if (byKey) {
        m->activateWindow();
        // The dialog itself, not only its window: a dialog counts as active as soon as the table
        // it belongs to is, and the key would reach the table's window.
        QTRY_VERIFY(QApplication::activeWindow() == m);
        QTest::keyClick(m->focusWidget() ? m->focusWidget() : m, Qt::Key_H, Qt::AltModifier);
        // A button's shortcut clicks it as the mouse would, a moment later.
        QTRY_VERIFY(shown());
      } else {
        click(m, "hint");
        // The mark at once, the window's thread free while the work runs elsewhere.
        QVERIFY(shown());
        QCOMPARE(line->text(), thinking);
      }
      QTRY_VERIFY_WITH_TIMEOUT(line->text() != thinking, 20000);
      QVERIFY(line->wordWrap());
      Pressed p{line->isVisible() ? line->text() : QString(), QString::fromStdString(expected),
                places(m) == before, m->isVisible()};
      QVERIFY(m->rect().contains(line->geometry()));
      (byKey ? bets : cards).push_back(p);
    };
    answer_->policy = [&](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        return;
      }
      const zolba::SeatNo s = game().table().currentSeat;
      if (m->objectName() == QStringLiteral("betDialog")) {
        if (bets.size() < 2) pressHint(m, true, zolba::TableSetUp(game()).betHint(s));
        enterBet(m);
      } else if (m->objectName() == QStringLiteral("cardDialog")) {
        if (cards.size() < 2) pressHint(m, false, zolba::TableSetUp(game()).cardHint(s));
        click(m, "no");
      }
    };
    for (int click = 0; click < 8 && !game().table().gameOver; ++click) clickPile();
    QVERIFY(!bets.isEmpty());
    QVERIFY(!cards.isEmpty());
    for (const auto* pressed : {&bets, &cards}) {
      for (const Pressed& p : *pressed) {
        // Both seats are people's at this screen: the line keeps the seat's total to itself.
        QVERIFY2(p.shown.contains(QStringLiteral(": you play for ")), qPrintable(p.shown));
        QVERIFY(!p.shown.contains(QLatin1Char('\n')));
        QCOMPARE(p.shown, p.expected);
        QVERIFY(p.sameControls);
        QVERIFY(p.stillOpen);
      }
    }
  }

  void foldTakesTheSeatOffTheTable() {
    fast();
    STEP(deal());
    bool folded = false;
    answer_->policy = [&](QWidget* m) {
      if (m->objectName() != QStringLiteral("betDialog")) return;
      if (m->windowTitle() == QString::fromStdString(game().seat(1).name)) {
        folded = true;
        click(m, "foldQuit");
      } else {
        enterBet(m);
      }
    };
    clickPile();
    QVERIFY(folded);
    QCOMPARE(game().seat(1).out, 1);
    // Both of its cards are gone and the green shows where they lay.
    QVERIFY(bareFelt(table()->surface(), QRect(home(1), QSize(72 + 71, 96)), table()->felt()));
    QCOMPARE(table()->cardAt(home(1).x() + 5, home(1).y() + 5), 0);
    QCOMPARE(field(PanelId::Bets, 1006), QStringLiteral("0"));
  }

  void bustAndShowdownUpdateThePanels() {
    fast();
    struct AtShowdown {
      QString text, caption, pointsCaption, pot;
      QMessageBox::Icon icon = QMessageBox::Question;
      QStringList points, expectedPoints, banks, expectedBanks;
      bool holeCardsShown = false;
    };
    std::optional<AtShowdown> at;
    bool bustSeen = false;
    for (int hand = 0; hand < 4 && (!bustSeen || !at); ++hand) {
      STEP(deal());
      playAlong(true);  // the humans take every card, so one of them goes bust in time
      answer_->policy = [&, inner = answer_->policy](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        if (box && box->windowTitle().startsWith(QStringLiteral("Game Over"))) {
          AtShowdown s;
          s.text = box->text();
          s.caption = box->windowTitle();
          s.icon = box->icon();
          s.pointsCaption = window_->panels()->panel(PanelId::Points)->caption();
          for (zolba::SeatNo seat = 1; seat <= 6; ++seat) {
            s.points << field(PanelId::Points, 999 + seat);
            s.expectedPoints << QString::fromStdString(
                zolba::pointsText(game().seat(seat).totalPoints));
            s.banks << field(PanelId::Bank, 1022 + seat);
            s.expectedBanks << QString::number(game().seat(seat).bank);
          }
          // Every hole card still in the hand shows its face where it lies: a person's whole,
          // a computer player's in the half its row leaves uncovered.
          const QImage now = surface();
          s.holeCardsShown = true;
          for (zolba::SeatNo seat = 1; seat <= 6; ++seat) {
            if (game().seat(seat).out) continue;
            const int from = seat == 5 || seat == 6 ? 36 : 0;
            const int to = seat == 2 || seat == 3 ? 36 : 71;
            s.holeCardsShown =
                s.holeCardsShown &&
                shows(now, home(seat), pictures().face(zolba::holeCard(game().table(), seat), 1.0),
                      from, to);
          }
          at = s;
        }
        inner(m);
      };
      for (int clicks = 0; clicks < 40 && game().table().gameOver == 0; ++clicks) {
        const int outBefore[] = {game().seat(1).out, game().seat(4).out};
        clickPile();
        if (game().table().gameOver == 1) break;
        for (zolba::SeatNo s : {1, 4}) {
          if (outBefore[s == 1 ? 0 : 1] == 0 && game().seat(s).out == 1) {
            // Never folded, so it went bust: its row has left the table.
            bustSeen = true;
            const int width = 72 + 14 * (cardsHeld(s) - 2) + 71;
            QVERIFY(
                bareFelt(table()->surface(), QRect(home(s), QSize(width, 96)), table()->felt()));
            QCOMPARE(table()->cardAt(home(s).x() + 5, home(s).y() + 5), 0);
          }
        }
      }
      QCOMPARE(game().table().gameOver, 1);
    }
    QVERIFY(bustSeen);
    QVERIFY(at.has_value());
    QVERIFY2(at->text.startsWith(QStringLiteral("The Low Winner(s):   ")), qPrintable(at->text));
    QVERIFY(at->text.contains(QStringLiteral("\nThe High Winner(s):  ")));
    QVERIFY(at->text.contains(QStringLiteral("\nThe Low Share is ")));
    QCOMPARE(at->caption, QStringLiteral("Game Over - Here are the Winners"));
    QCOMPARE(at->icon, QMessageBox::NoIcon);
    QCOMPARE(at->pointsCaption, QStringLiteral("TOTAL POINTS"));
    QCOMPARE(at->points, at->expectedPoints);
    QCOMPARE(at->banks, at->expectedBanks);
    QVERIFY(at->holeCardsShown);
    // After the box: the plain view again, the pot emptied, the table cleared.
    QCOMPARE(window_->panels()->panel(PanelId::Points)->caption(),
             QStringLiteral("Visible Points"));
    for (int f = 1000; f <= 1005; ++f) QCOMPARE(field(PanelId::Points, f), QStringLiteral("0"));
    QCOMPARE(field(PanelId::Pot, 1022), QStringLiteral("0"));
    for (zolba::SeatNo s = 1; s <= 6; ++s)
      QCOMPARE(field(PanelId::Bank, 1022 + s), QString::number(game().seat(s).bank));
    QVERIFY(bareFelt(table()->surface(), table()->surface().rect(), table()->felt()));
    QVERIFY(window_->action(p::Command::Help)->isEnabled());
  }

  void peekShowsTheHoleCardForASecond() {
    fast();
    STEP(deal());
    STEP(peekSeatOne());
    STEP(peekSeatOne(true));

    // A computer's card and a right click on the pile do nothing.
    const QImage before = surface();
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(table(), Qt::LeftButton, {}, home(2) + QPoint(10, 40));
    settle();
    QTest::mouseClick(table(), Qt::RightButton, {}, pilePoint());
    QVERIFY(t.elapsed() < 500);
    QCOMPARE(surface(), before);
    QCOMPARE(game().table().cardCycleNext, 0);
  }

  // At zoom 1.44 the table is laid out 1.44 times smaller and shown 1.44 times larger: a click
  // where a person's hole card shows peeks it (drawn at the zoomed size), a computer's card is
  // deaf.
  void zoomedTableAnswersClicksWhereItShowsThem() {
    window_->showNormal();
    window_->resize(1500, 1000);
    QTRY_COMPARE(table()->width(), 1500);
    // From the fit (1500 / 1024 logical pixels) a step out goes to 1.2, a step in then to 1.44:
    // each at least 15 % from where the table was shown.
    QTRY_VERIFY(std::abs(table()->scale() - 1500 / 1024.0) < 0.01);
    const QSize fitSize = table()->tableSize();
    window_->zoomAction(-1)->trigger();
    QCOMPARE(preference("view/zoom").toDouble(), 1.2);
    window_->zoomAction(1)->trigger();
    QCOMPARE(preference("view/zoom").toDouble(), 1.44);
    // Below Fit's own scale the table keeps Fit's layout, shown at the zoom.
    QCOMPARE(table()->tableSize(), fitSize);
    fast();
    STEP(deal());
    const qreal s = table()->scale();
    QVERIFY(std::abs(s - 1.44) < 0.01);
    for (zolba::SeatNo seat = 1; seat <= 6; ++seat) {
      const QPoint at = table()->toWidgetF(QPointF(home(seat) + QPoint(20, 40))).toPoint();
      const QImage& face = pictures().face(zolba::holeCard(game().table(), seat),
                                           QSize(p::kCardWidth, p::kCardHeight), s);
      const QPoint corner = table()->toWidgetF(QPointF(home(seat))).toPoint();
      bool faceShown = false;
      PaintSpy spy(table(), [&] {
        const QImage now = table()->surface();
        bool same = true;
        for (int y = 0; y < face.height() && same; y += 3)
          for (int x = 0; x < face.width() && same; x += 3)
            same = face.pixelColor(x, y).alpha() < 255 ||
                   QColor(now.pixel(corner + QPoint(x, y))).rgb() == face.pixelColor(x, y).rgb();
        faceShown = faceShown || same;
      });
      const bool person = seat == 1 || seat == 4;
      const std::uint32_t start = window_->clock().nowMs();
      QTest::mouseClick(table(), Qt::LeftButton, {}, at);
      settle();
      QCOMPARE(window_->clock().nowMs() - start == 1000, person);
      QCOMPARE(faceShown, person);
    }
    QCOMPARE(game().table().cardCycleNext, 0);
  }

  // Resized, in the middle of a hand too, the table is laid out for the window again at once
  // and shown whole, its panels in its corners at its scale.
  void panelsLieWholeInsideTheWindow() {
    fast();
    ui::Preferences().setValue(QStringLiteral("play/askBeforeThrowingHand"), false);
    const QSize sizes[] = {{1000, 760}, {1280, 500}, {700, 560}};
    window_->showNormal();
    for (const QSize size : sizes) {
      for (const bool newDeal : {false, true}) {
        if (!newDeal) STEP(deal());
        window_->resize(size);
        QTRY_COMPARE(window_->size(), size);
        if (newDeal) STEP(deal());
        QCoreApplication::processEvents();
        const qreal s = table()->scale();
        const QRect shown = table()->toWidget(QRect(QPoint(0, 0), table()->tableSize()));
        for (PanelId id : {PanelId::Points, PanelId::Bets, PanelId::Pot, PanelId::Bank}) {
          ui::PanelWidget* w = window_->panels()->panel(id);
          const QString what = QStringLiteral("%1x%2 %3 %4")
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(newDeal)
                                   .arg(w->caption());
          QVERIFY2(table()->rect().contains(w->geometry()), qPrintable(what));
          QVERIFY2(shown.contains(w->geometry()), qPrintable(what));
          QVERIFY2(
              std::abs(w->width() - w->baseSize().width() * s) < w->baseSize().width() * 0.1 + 2,
              qPrintable(what));
        }
        // Laid out for the window: the table fills it (or the smallest table is shown whole
        // in it) and the right panels reach the table's edge.
        QTRY_COMPARE(table()->tableSize(), table()->wantedTableSize());
        const QRect now = table()->toWidget(QRect(QPoint(0, 0), table()->tableSize()));
        ui::PanelWidget* bets = window_->panels()->panel(PanelId::Bets);
        QVERIFY(now.right() - (bets->x() + bets->width()) <= 3);
      }
    }
  }

  // The wipe after the showdown repaints the green only: the card library keeps its cards, so a
  // person's hole card still answers a click and is left face down where it lay.
  void holeCardAnswersAClickAfterTheShowdown() {
    fast();
    STEP(deal());
    playAlong(false);
    for (int guard = 0; !game().table().gameOver && guard < 60; ++guard) clickPile();
    QVERIFY(game().table().gameOver);
    QVERIFY(!game().seat(1).out);
    QVERIFY(bareFelt(table()->surface(), QRect(home(1), QSize(71, 96)), table()->felt()));
    STEP(peekSeatOne());
    QCOMPARE(table()->cardAt(home(1).x() + 5, home(1).y() + 5), zolba::holeCard(game().table(), 1));
  }

  // With seat 4 given to the computer one person plays a whole dealing round: seat 4 bets,
  // takes cards and talks at its own place like the other computer players, and only seat 1 is
  // asked anything.
  void aComputerPlayedSeatFourLeavesOnePerson() {
    STEP(restartWith(
        [](ui::Preferences& p) { p.setValue(QStringLiteral("seats/4/playedByComputer"), true); }));
    QVERIFY(!game().playedByPerson(4));
    QVERIFY(game().playedByPerson(1));
    fast();
    QStringList asked;
    bool roundEnded = false;
    answer_->policy = [&](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        roundEnded = roundEnded || box->windowTitle() == QStringLiteral("Dealing Round Completed");
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        return;
      }
      asked << m->windowTitle();
      if (m->objectName() == QStringLiteral("betDialog")) enterBet(m);
      if (m->objectName() == QStringLiteral("cardDialog")) click(m, "no");
    };
    QVector<zolba::SeatNo> spokeAt;
    PaintSpy spy(window_->balloon(), [&] { spokeAt << window_->balloon()->speaker(); });
    for (int hand = 0; hand < 6; ++hand) {
      QVERIFY(QTest::qWaitForWindowActive(window_.get()));
      pressF2();
      QVERIFY(!game().table().gameOver);
      // Seat 4's hole card is a computer player's: face down, and a click on it shows nothing.
      QTest::mouseClick(table(), Qt::LeftButton, {},
                        table()->toWidget(QRect(home(4), QSize(1, 1))).center() + QPoint(20, 40));
      QVERIFY(!game().waiting());
      QVERIFY(!table()->card(zolba::holeCard(game().table(), 4)).faceUp);
      for (int guard = 0; !game().table().gameOver && guard < 60; ++guard) clickPile();
      QVERIFY(game().table().gameOver);
    }
    QVERIFY(roundEnded);
    QVERIFY(!asked.isEmpty());
    for (const QString& title : asked) QCOMPARE(title, QString::fromStdString(game().seat(1).name));
    QVERIFY(spokeAt.contains(4));
  }

  // The bet dialog says whose turn it is and the level to match; after a refused entry it says
  // why; its title bar holds the caption and no button; the seat's name is lit meanwhile.
  void betDialogTellsWhoseTurnAndWhy() {
    fast();
    STEP(deal());
    QVERIFY2(window_->statusText()->text().contains(QStringLiteral("Hand 1 of 6")),
             qPrintable(window_->statusText()->text()));
    QVERIFY(
        window_->statusText()->text().contains(QStringLiteral("Click the pile: betting cycle")));
    struct Seen {
      QString name, level, refusal, status, caption;
      Qt::WindowFlags flags;
      zolba::SeatNo lit;
      zolba::Chips currentBet;
    };
    QVector<Seen> seen;
    answer_->policy = [&](QWidget* m) {
      if (m->objectName() != QStringLiteral("betDialog")) return;
      auto* name = m->findChild<QLabel*>(QStringLiteral("seatName"));
      auto* level = m->findChild<QLabel*>(QStringLiteral("turnLine"));
      auto* why = m->findChild<QLabel*>(QStringLiteral("refusal"));
      auto* bar = m->findChild<QWidget*>(QStringLiteral("caption"));
      seen.push_back({name ? name->text() : QString(), level ? level->text() : QString(),
                      why ? why->text() : QString(), window_->statusText()->text(),
                      bar && bar->isVisible() ? m->windowTitle() : QString(), m->windowFlags(),
                      table()->litSeat(), game().table().currentBet});
      auto* edit = m->findChild<QLineEdit*>(QStringLiteral("betEdit"));
      // Each person's first answer is refused: 0 from the top seat, letters from the bottom.
      const bool first = std::count_if(seen.begin(), seen.end(), [&](const Seen& x) {
                           return x.name == seen.back().name;
                         }) == 1;
      if (first) {
        edit->selectAll();
        QTest::keyClicks(edit, seen.back().lit == 4 ? QStringLiteral("0") : QStringLiteral("abc"));
        QTest::keyClick(edit, Qt::Key_Return);
        return;
      }
      enterBet(m);
    };
    clickPile();
    const QString top = QString::fromStdString(game().seat(4).name);
    const QString bottom = QString::fromStdString(game().seat(1).name);
    // The dealer is seat 1: the top seat is asked first.
    QVERIFY(seen.size() >= 4);
    QCOMPARE(seen[0].name, top);
    QCOMPARE(seen[0].level, QStringLiteral("To stay in: %1").arg(seen[0].currentBet));
    QCOMPARE(seen[0].refusal, QString());
    QCOMPARE(seen[0].lit, 4);
    QVERIFY2(seen[0].status.contains(top + QStringLiteral(" is betting")),
             qPrintable(seen[0].status));
    for (const QString& who : {top, bottom}) {
      QVector<Seen> mine;
      for (const Seen& x : seen)
        if (x.name == who) mine << x;
      QVERIFY2(mine.size() >= 2, qPrintable(who));
      QCOMPARE(mine[0].refusal, QString());
      // Asked again when the cycle comes round, with the reason.
      QCOMPARE(mine[1].refusal, QStringLiteral("0 is not a bet"));
      QCOMPARE(mine[1].level, QStringLiteral("To stay in: %1").arg(mine[1].currentBet));
    }
    // The dialog draws its own caption; the window manager adds no title bar and no button.
    for (const Seen& x : seen) {
      QVERIFY(x.flags & Qt::FramelessWindowHint);
      QCOMPARE(x.caption, x.name);
      QVERIFY(!(x.flags & Qt::WindowMinimizeButtonHint));
      QVERIFY(!(x.flags & Qt::WindowMaximizeButtonHint));
      QVERIFY(!(x.flags & Qt::WindowCloseButtonHint));
      QVERIFY(!(x.flags & Qt::WindowSystemMenuHint));
      QVERIFY(x.lit == 1 || x.lit == 4);
    }
    QCOMPARE(table()->litSeat(), 0);
  }

  // A computer player's pause paints what the window system asks to repaint (the table under a
  // dialog that just closed), and still takes no input.
  void aPauseRepaintsTheTable() {
    fast();
    game().setPauseMs(100);  // a long pause: shorter ones only read the clock
    STEP(deal());
    playAlong(false);
    const QRect underDialog(table()->width() / 2 - 60, table()->height() / 2 - 60, 120, 120);
    bool asked = false;
    bool paintedInPause = false;
    PaintSpy balloonSpy(window_->balloon(), [&] {
      if (asked) return;
      asked = true;
      table()->update(underDialog);
    });
    PaintSpy tableSpy(table(), [&] {
      paintedInPause = paintedInPause || (asked && window_->balloon()->isVisible());
    });
    const zolba::Chips potBefore = game().table().pot;
    clickPile();
    QVERIFY(asked);
    QVERIFY(paintedInPause);
    QVERIFY(game().table().pot > potBefore);
  }

  // Both people fold: the hand runs on by itself to the showdown, one cycle each pause.
  void theHandPlaysOnWhenBothPeopleFold() {
    fast();
    STEP(deal());
    bool showdown = false;
    answer_->policy = [&](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        showdown = showdown || box->windowTitle().startsWith(QStringLiteral("Game Over"));
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      } else if (m->objectName() == QStringLiteral("betDialog")) {
        click(m, "foldQuit");
      }
    };
    clickPile();  // the one click: the betting cycle in which both fold
    QVERIFY(game().seat(1).out && game().seat(4).out);
    QTRY_VERIFY_WITH_TIMEOUT(game().table().gameOver, 30000);
    QVERIFY(showdown);
  }

  // "Deal a New Game" in the middle of a hand asks first; Keep Playing keeps the pot, Deal with
  // "Don't ask again" deals and asks no more.
  void aNewDealMidHandAsksFirst() {
    fast();
    STEP(deal());
    playAlong(false);
    clickPile();
    const zolba::Chips pot = game().table().pot;
    QVERIFY(pot > 0);
    QString question;
    answer_->policy = [&](QWidget* m) {
      auto* box = qobject_cast<QMessageBox*>(m);
      if (!box || box->objectName() != QStringLiteral("throwAwayBox")) return;
      question = box->text();
      for (QAbstractButton* b : box->buttons()) {
        if (b->text() == QStringLiteral("Keep Playing")) QTest::mouseClick(b, Qt::LeftButton);
      }
    };
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    pressF2();
    QCOMPARE(question, QStringLiteral("Throw away this hand and its pot?"));
    QCOMPARE(game().table().pot, pot);
    QVERIFY(!game().table().gameOver);
    QCOMPARE(game().table().cardCycleNext, 1);

    bool asked = false;
    answer_->policy = [&](QWidget* m) {
      auto* box = qobject_cast<QMessageBox*>(m);
      if (!box) return;
      if (box->objectName() == QStringLiteral("throwAwayBox")) {
        asked = true;
        box->checkBox()->setChecked(true);
        for (QAbstractButton* b : box->buttons()) {
          if (b->text() == QStringLiteral("Deal")) QTest::mouseClick(b, Qt::LeftButton);
        }
      } else {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      }
    };
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    pressF2();
    QVERIFY(asked);
    QCOMPARE(game().table().pot, 0);
    QVERIFY(!game().table().gameOver);
    asked = false;
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    pressF2();
    QVERIFY(!asked);
    QVERIFY(!game().table().gameOver);
  }

  void speedAndSoundItems() {
    struct Case {
      p::Command command;
      int pauseMs;
    };
    for (const Case c :
         {Case{p::Command::Fast, 500}, Case{p::Command::Slow, 2400}, Case{p::Command::Medium, 1200},
          Case{p::Command::Fast, 500}, Case{p::Command::Fast, 500}}) {
      trigger(c.command);
      QCOMPARE(game().table().pauseMs, c.pauseMs);
      for (p::Command item : {p::Command::Fast, p::Command::Medium, p::Command::Slow})
        QCOMPARE(window_->action(item)->isChecked(), item == c.command);
    }
    QAction* sounds = window_->action(p::Command::Sounds);
    QCOMPARE(game().table().soundOn, 1);
    trigger(p::Command::Sounds);
    QCOMPARE(zolba::test::shownText(sounds->text()), QStringLiteral("Enable Sounds"));
    QCOMPARE(game().table().soundOn, 0);
    trigger(p::Command::Sounds);
    QCOMPARE(zolba::test::shownText(sounds->text()), QStringLiteral("Disable Sounds"));
    QCOMPARE(game().table().soundOn, 1);
  }

  // Configure → "Computer players: strong" or "expert": the game stands by the strong table, and
  // the choice is the player's preference, kept for the next start.
  void strongComputerPlayersAreAPreference() {
    QCOMPARE(game().strength(), zolba::Strength::Standard);
    const auto choose = [this](int index, const QString& text) {
      answer_->policy = [index, text](QWidget* m) {
        if (m->objectName() != QStringLiteral("namesDialog")) return;
        auto* strength = m->findChild<QComboBox*>(QStringLiteral("computerPlayers"));
        QVERIFY(strength);
        QCOMPARE(strength->count(), 3);
        QCOMPARE(strength->itemText(index), text);
        strength->setCurrentIndex(index);
        click(m, "ok");
      };
      trigger(p::Command::Configure);
    };
    choose(2, QStringLiteral("Computer players: expert"));
    QCOMPARE(game().strength(), zolba::Strength::Expert);
    QCOMPARE(ui::Preferences().value(QStringLiteral("players/strength")).toString(),
             QStringLiteral("expert"));
    STEP(restartWith([](ui::Preferences&) {}));
    QCOMPARE(game().strength(), zolba::Strength::Expert);
    QVERIFY(!game().input(2).isPerson());
    QVERIFY(&game().input(2) != &zolba::TableSetUp(game()).computer());
    choose(1, QStringLiteral("Computer players: strong"));
    QCOMPARE(game().strength(), zolba::Strength::Strong);
    QCOMPARE(ui::Preferences().value(QStringLiteral("players/strength")).toString(),
             QStringLiteral("strong"));
    zolba::PointsTable standard, strong;
    QVERIFY(zolba::readPointsFile("points.txt", standard));
    QVERIFY(zolba::readPointsFile("points-strong.txt", strong));
    QVERIFY(standard.high[0].limit != strong.high[0].limit);
    QCOMPARE(game().points().high[0].limit, strong.high[0].limit);
    STEP(restartWith([](ui::Preferences&) {}));
    QCOMPARE(game().strength(), zolba::Strength::Strong);
    QCOMPARE(game().points().high[0].limit, strong.high[0].limit);
    // What an older game kept: only whether the players were strong.
    STEP(restartWith([](ui::Preferences& prefs) {
      prefs.remove(QStringLiteral("players/strength"));
      prefs.setValue(QStringLiteral("players/strong"), true);
    }));
    QCOMPARE(game().strength(), zolba::Strength::Strong);
  }

  void namesDialogRewritesTheSettings() {
    const QStringList before = [] {
      QStringList n;
      for (zolba::SeatNo s = 1; s <= 6; ++s) n << QString::fromStdString(game().seat(s).name);
      return n;
    }();
    QCOMPARE(game().table().cardBack, 2);
    QString title;
    QStringList shown;
    bool previewShown = false;
    int width = 0;
    answer_->policy = [&](QWidget* m) {
      title = m->windowTitle();
      width = m->width();
      for (int i = 1; i <= 6; ++i)
        shown << m->findChild<QLineEdit*>(QStringLiteral("name%1").arg(i))->text();
      click(m, "changeCards");
      click(m, "changeCards");
      previewShown = shows(table()->surface(),
                           QPoint(zolba::platform::pilePlace(table()->places()).x,
                                  zolba::platform::pilePlace(table()->places()).y),
                           pictures().back(4, 1.0));
      auto* first = m->findChild<QLineEdit*>(QStringLiteral("name1"));
      first->selectAll();
      QTest::keyClicks(first, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
      QTest::keyClick(first, Qt::Key_Return);  // OK is the default button
    };
    trigger(p::Command::Configure);
    QCOMPARE(title, QStringLiteral("Change Player's Names"));
    // Wide enough for the window manager to show its whole caption.
    QVERIFY(width >= ui::captionRoom(title));
    QCOMPARE(shown, before);
    QVERIFY(previewShown);
    QCOMPARE(game().seat(1).name, std::string("ABCDEFGHIJKLMNOPQ"));
    QCOMPARE(game().table().cardBack, 4);
    QFile cfg(QStringLiteral("zolba.cfg"));
    QVERIFY(cfg.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(cfg.readAll());
    cfg.close();
    QVERIFY2(written.contains(QRegularExpression(QStringLiteral("Player1=ABCDEFGHIJKLMNOPQ\r?\n"))),
             qPrintable(written));
    QVERIFY(written.contains(QRegularExpression(QStringLiteral("CardBack=4\r?\n"))));
    QVERIFY(written.contains(QStringLiteral("Player2=") + before[1]));

    // Esc cancels: the preview stays on the pile, nothing else changes.
    answer_->policy = [&](QWidget* m) {
      click(m, "changeCards");
      QTest::keyClick(m, Qt::Key_Escape);
    };
    trigger(p::Command::Configure);
    QCOMPARE(game().table().cardBack, 4);
    QVERIFY(shows(table()->surface(),
                  QPoint(zolba::platform::pilePlace(table()->places()).x,
                         zolba::platform::pilePlace(table()->places()).y),
                  pictures().back(5, 1.0)));
    QVERIFY(cfg.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(cfg.readAll()), written);
  }

  void winnersDialogShowsTheHistory() {
    struct Seen {
      QString title, text;
      bool fixedPitch = false;
      bool linesFit = false;
    };
    auto look = [this] {
      auto seen = std::make_shared<Seen>();
      answer_->policy = [seen](QWidget* m) {
        seen->title = m->windowTitle();
        auto* label = m->findChild<QLabel*>(QStringLiteral("winnersText"));
        seen->text = label->text();
        seen->fixedPitch = QFontInfo(label->font()).fixedPitch();
        seen->linesFit = true;
        for (const QString& line : seen->text.split(QLatin1Char('\n')))
          seen->linesFit =
              seen->linesFit && label->fontMetrics().horizontalAdvance(line) <= label->width();
        QTest::keyClick(m, Qt::Key_Return);
      };
      return seen;
    };
    auto empty = look();
    trigger(p::Command::ShowWinners);
    QCOMPARE(empty->title, QStringLiteral("Past Champions"));
    QCOMPARE(empty->text, QString());

    QFile hst(QStringLiteral("winners.hst"));
    QVERIFY(hst.open(QIODevice::WriteOnly));
    hst.write(
        (zolba::championLine("Aunt Hetty", 312) + zolba::championLine("Captain Biscuit!!", -5))
            .c_str());
    hst.close();
    auto two = look();
    trigger(p::Command::ShowWinners);
    QCOMPARE(two->text, QString::fromStdString(zolba::winnersText()));
    QVERIFY(two->text.startsWith(QStringLiteral("Aunt Hetty      -> 312 chips\n")));
    QVERIFY(two->text.contains(QStringLiteral("Captain Biscuit -> -5 chips")));
    QVERIFY(two->fixedPitch);
    QVERIFY(two->linesFit);
  }

  void clearTableLeavesTheHandGoing() {
    fast();
    STEP(deal());
    QVERIFY(!window_->action(p::Command::Help)->isEnabled());
    trigger(p::Command::ClearTable);
    QVERIFY(bareFelt(table()->surface(), table()->surface().rect(), table()->felt()));
    QVERIFY(window_->action(p::Command::Help)->isEnabled());
    QVERIFY(window_->panels()->panel(PanelId::Bank)->isVisible());
    int asked = 0;
    answer_->policy = [&](QWidget* m) {
      if (m->objectName() == QStringLiteral("betDialog")) {
        ++asked;
        enterBet(m);
      }
    };
    clickPile();  // where the pile was
    QVERIFY(asked > 0);
    QCOMPARE(game().table().cardCycleNext, 1);
  }

  void smallerWindowScalesTheTable() {
    fast();
    STEP(deal());
    // Smaller than the smallest table the seats are laid out for: the hand is laid out again at
    // that smallest table, at once, and shown scaled down.
    const QSize smallest = ui::TableView::smallestShown();
    window_->showNormal();
    window_->resize(smallest.width(), smallest.height() + window_->menuBar()->height());
    QTRY_VERIFY(table()->scale() < 0.7);
    const qreal s = table()->scale();
    QCOMPARE(table()->tableSize(), table()->wantedTableSize());
    const QSize full = table()->tableSize();
    QVERIFY(full.width() > table()->width());
    const QPoint pileOnScreen = table()->toWidgetF(QPointF(pilePoint())).toPoint();
    const QImage shown = table()->grab().toImage();
    // The pile shows there, not the felt (which the scaling shades only a little).
    const QColor onScreen(shown.pixel(pileOnScreen));
    const QColor felt(table()->felt().pixel(pilePoint()));
    QVERIFY(std::abs(onScreen.red() - felt.red()) + std::abs(onScreen.green() - felt.green()) +
                std::abs(onScreen.blue() - felt.blue()) >
            60);
    // The panels shrink with the table and keep to its corners.
    ui::PanelWidget* bets = window_->panels()->panel(PanelId::Bets);
    QCOMPARE(bets->x() + bets->width(),
             table()->toWidgetF(QPointF(full.width() - 1, 0)).toPoint().x());
    QVERIFY(std::abs(bets->width() - bets->baseSize().width() * s) <
            bets->baseSize().width() * 0.1);
    int asked = 0;
    answer_->policy = [&](QWidget* m) {
      if (m->objectName() == QStringLiteral("betDialog")) {
        ++asked;
        enterBet(m);
      }
    };
    QTest::mouseClick(table(), Qt::LeftButton, {}, pileOnScreen);
    settle();
    QVERIFY(asked > 0);
    QCOMPARE(game().table().cardCycleNext, 1);
  }

  void aboutBoxAndHelpWindow() {
    QString title, text;
    bool closedByEsc = false;
    answer_->policy = [&](QWidget* m) {
      title = m->windowTitle();
      text = m->findChild<QLabel*>(QStringLiteral("aboutText"))->text();
      QTest::keyClick(m, Qt::Key_Escape);
      closedByEsc = !m->isVisible();
    };
    trigger(p::Command::About);
    QCOMPARE(title, QStringLiteral("About Tressik"));
    QCOMPARE(text, QStringLiteral("Ostrel Zolba Card Game - Version 1.0"));
    QVERIFY(closedByEsc);

    trigger(p::Command::Help);
    QPointer<QTextBrowser> help = window_->helpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Ostrel General Help"));
    QCOMPARE(help->source().fileName(), QStringLiteral("zolba-help.html"));
    QVERIFY(help->toPlainText().size() > 1000);
    window_->close();
    QTRY_VERIFY(!help || !help->isVisible());
  }

  // The help opens at the page of the window's language, and in English when there is none in
  // that language (or when the page is gone from the game folder).
  void theHelpSpeaksTheWindowsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("pageRemoved");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");  // the first words of the page
    QTest::newRow("de") << "de" << false << "zolba-help_de.html"
                        << "Ostrel Hilfe"
                        << "Ostrel Hilfe";
    QTest::newRow("fr") << "fr" << false << "zolba-help_fr.html"
                        << "Aide d’Ostrel"
                        << "Aide d’Ostrel";
    QTest::newRow("de, its page gone") << "de" << true << "zolba-help.html"
                                       << "Ostrel Hilfe"
                                       << "Ostrel General Help";
    QTest::newRow("sv, no such page") << "sv" << false << "zolba-help.html"
                                      << "Ostrel General Help"
                                      << "Ostrel General Help";
  }
  void theHelpSpeaksTheWindowsLanguage() {
    QFETCH(QString, language);
    QFETCH(bool, pageRemoved);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QObject owner;
    ui::installTranslations(owner, QLocale(language));
    if (pageRemoved)
      QVERIFY(QFile::remove(QStringLiteral("help/zolba-help_%1.html").arg(language)));
    trigger(p::Command::Help);
    QPointer<QTextBrowser> help = window_->helpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), title);
    QCOMPARE(help->source().fileName(), page);
    QVERIFY2(help->toPlainText().startsWith(heading), qPrintable(help->toPlainText().left(80)));
    QVERIFY(help->toPlainText().size() > 10000);
    help->close();
    QTRY_VERIFY(!help);
  }

  void cardLibraryShowsWhatLiesBeneath() {
    ui::TableView view(pictures());
    view.resize(300, 240);
    view.setTableSize(QSize(300, 240));
    view.show();
    const QImage& back3 = pictures().back(3, 1.0);
    auto face = [](int c) -> const QImage& { return pictures().face(c, 1.0); };
    view.paintBack(3, 10, 10);
    view.place(5, 40, 10);
    view.place(6, 54, 10);
    QVERIFY(shows(view.surface(), QPoint(54, 10), face(6)));
    // Erased: card 6 fades away, then card 5 shows again under where 6 lay, and the green
    // beyond it.
    view.erase(6);
    QVERIFY(view.inMotion());
    QCOMPARE(view.cardAt(60, 20), 5);  // the card table is final at once
    QVERIFY(!bareFelt(view.surface(), QRect(112, 10, 12, 96), view.felt()));
    view.finishMotion();
    QVERIFY(shows(view.surface(), QPoint(40, 10), face(5)));
    QVERIFY(bareFelt(view.surface(), QRect(112, 10, 12, 96), view.felt()));
    // Moved: it glides there in time, answering the hit test at its new place at once; then the
    // back it covered is whole again.
    QElapsedTimer glide;
    glide.start();
    view.move(5, 150, 120);
    QCOMPARE(view.cardAt(160, 130), 5);
    QVERIFY(view.inMotion());
    QVERIFY(!shows(view.surface(), QPoint(150, 120), face(5)));
    QTRY_VERIFY(!view.inMotion());
    QVERIFY(glide.elapsed() >= 150);
    QVERIFY(shows(view.surface(), QPoint(10, 10), back3));
    QVERIFY(bareFelt(view.surface(), QRect(82, 10, 60, 96), view.felt()));
    QVERIFY(shows(view.surface(), QPoint(150, 120), face(5)));

    // The hit test finds the topmost card that is placed and not blocked.
    view.place(7, 164, 120);
    QVERIFY(!view.inMotion());  // a card placed is there at once
    QCOMPARE(view.cardAt(170, 130), 7);
    view.setBlocked(7, true);
    QCOMPARE(view.cardAt(170, 130), 5);
    view.erase(5);
    view.finishMotion();
    QCOMPARE(view.cardAt(170, 130), 0);
    QCOMPARE(view.card(5).x, 150);
    QCOMPARE(view.card(5).y, 120);

    // Turned up under the card dealt after it: that card moves aside, so that the turned one
    // shows whole beside it; where the table has no room for that (the edge, another card), it
    // shows its face in its strip and the later card stays whole on top.
    view.selectBack(1);
    view.setFaceUp(8, false);
    view.place(8, 20, 130);
    view.place(9, 34, 130);
    QVERIFY(shows(view.surface(), QPoint(20, 130), pictures().back(1, 1.0), 0, 14));
    view.setFaceUp(8, true);
    view.repaint(8, 20, 130);
    view.finishMotion();
    QVERIFY(shows(view.surface(), QPoint(20, 130), face(8)));
    QVERIFY(shows(view.surface(), QPoint(92, 130), face(9)));
    QCOMPARE(view.cardAt(60, 140), 8);
    QCOMPARE(view.cardAt(100, 140), 9);
    view.setFaceUp(10, false);
    view.place(10, 200, 130);
    view.place(11, 214, 130);  // its right edge: 285 of 300
    view.setFaceUp(10, true);
    view.repaint(10, 200, 130);
    QVERIFY(!view.inMotion());
    QVERIFY(shows(view.surface(), QPoint(200, 130), face(10), 0, 14));
    QVERIFY(!shows(view.surface(), QPoint(200, 130), face(10)));
    QVERIFY(shows(view.surface(), QPoint(214, 130), face(11)));
    QCOMPARE(view.cardAt(220, 140), 11);
    view.erase(10);
    view.erase(11);
    view.finishMotion();

    // After a wipe nothing from before it comes back, but the cards keep their places: a card
    // still answers a click where it lies until it is erased.
    view.wipeTable();
    QVERIFY(bareFelt(view.surface(), view.surface().rect(), view.felt()));
    view.erase(9);
    view.move(7, 200, 10);
    QVERIFY(!view.inMotion());  // nothing of them was on the table
    QVERIFY(bareFelt(view.surface(), QRect(0, 0, 200, 240), view.felt()));
    QCOMPARE(view.cardAt(40, 140), 8);
    view.erase(8);
    QCOMPARE(view.cardAt(40, 140), 0);
    // A new deal's reset leaves every card face up and unplaced.
    view.resetAll();
    view.place(8, 100, 100);
    QVERIFY(shows(view.surface(), QPoint(100, 100), face(8)));
  }

  void feltAndTheDealersButton() {
    // The felt: the table's green, lighter in the middle under a soft light, and never another
    // colour.
    const QImage& felt = table()->felt();
    const QColor middle(felt.pixel(felt.width() / 2, felt.height() / 2));
    const QColor corner(felt.pixel(0, 0));
    QVERIFY2(middle.green() > corner.green() + 10, qPrintable(middle.name() + corner.name()));
    QVERIFY(std::abs(corner.green() - 128) <= 20 && corner.red() < 10 && corner.blue() < 10);
    for (int y = 0; y < felt.height(); y += 7)
      for (int x = 0; x < felt.width(); x += 7) {
        const QColor c(felt.pixel(x, y));
        QVERIFY(c.green() > 100 && c.green() < 170 && c.red() < 40 && c.blue() < 40);
      }

    // After each deal only the dealer's name has the button beside it: its dark grey "D" is the
    // one thing that is neither the white of the letters nor the green of the felt on that line.
    const QFontMetrics fm(table()->tableFont());
    const int tableWidth = table()->tableSize().width();
    fast();
    for (int hand = 0; hand < 2; ++hand) {
      STEP(deal());
      const QImage shown = table()->surface();
      for (zolba::SeatNo s = 1; s <= 6; ++s) {
        const int y = s == 4 ? home(s).y() + 101 : home(s).y() - fm.height() - 2;
        // The line of the label, as far as the name and a button could reach (a name on the
        // right-hand side is moved in to be read whole).
        const int reach =
            fm.horizontalAdvance(QString::fromStdString(game().seat(s).name)) + fm.height() + 12;
        const bool right = home(s).x() > tableWidth / 2;
        const int from = right ? std::max(0, home(s).x() - reach) : home(s).x();
        const int to = right ? tableWidth : std::min(tableWidth, home(s).x() + reach);
        bool button = false;
        for (int dy = 0; dy < fm.height(); ++dy)
          for (int x = from; x < to; ++x) {
            const QColor c(shown.pixel(x, y + dy));
            const int hi = std::max({c.red(), c.green(), c.blue()});
            const int lo = std::min({c.red(), c.green(), c.blue()});
            button = button || (hi < 90 && hi - lo < 30);
          }
        QVERIFY2(
            button == (s == game().table().dealer),
            qPrintable(QStringLiteral("seat %1, dealer %2").arg(s).arg(game().table().dealer)));
      }
      // Played to its end, and the next seat deals.
      const zolba::SeatNo dealer = game().table().dealer;
      playAlong(false);
      for (int clicks = 0; clicks < 40 && game().table().gameOver == 0; ++clicks) clickPile();
      QCOMPARE(game().table().gameOver, 1);
      QCOMPARE(game().table().dealer, dealer % 6 + 1);
    }
  }

  void balloonHasItsTailTowardsTheSpeaker() {
    fast();
    STEP(deal());
    ui::BalloonView* balloon = window_->balloon();
    // The shape at the spots the game gives, not beside the cards.
    balloon->speakerCards = nullptr;
    const QColor paper(255, 253, 231);
    enum Shows { Table, Paper, Tail };  // the table beneath, the balloon's inside, its tail
    struct Case {
      const char* what;
      zolba::SeatNo speaker;  // 0: the announcement over the pile
      std::vector<std::pair<QPoint, Shows>> points;
    };
    const Case cases[] = {
        // A seat's name stands above its cards: the tail goes up to the left.
        {"seat 2",
         2,
         {{{60, 4}, Table},
          {{14, 9}, Tail},
          {{35, 20}, Paper},
          {{35, 85}, Paper},
          {{69, 92}, Table}}},
        {"seat 6", 6, {{{60, 4}, Table}, {{14, 9}, Tail}, {{35, 85}, Paper}}},
        // The top seat's name stands below its cards.
        {"seat 4", 4, {{{60, 88}, Table}, {{14, 84}, Tail}, {{35, 10}, Paper}, {{69, 1}, Table}}},
        // Over the pile: no tail, only the round corners let the table show.
        {"pile", 0, {{{35, 4}, Paper}, {{35, 86}, Paper}, {{69, 1}, Table}, {{1, 92}, Table}}},
    };
    for (const Case& c : cases) {
      const p::TableRect spot = p::balloonPlace(c.speaker, table()->places());
      balloon->showWords("Hello", c.speaker, spot);
      QCOMPARE(balloon->geometry(), QRect(spot.x, spot.y, 70, 93));
      // What the player sees there: the table with the balloon over it.
      const QImage seen = table()->grab(balloon->geometry()).toImage();
      const QImage under = table()->surface();
      for (const auto& [at, expect] : c.points) {
        const QColor colour(seen.pixel(at));
        const QColor beneath(under.pixel(balloon->pos() + at));
        const bool ok = expect == Table   ? colour == beneath
                        : expect == Paper ? colour == paper
                                          : colour != beneath;
        QVERIFY2(ok, qPrintable(QStringLiteral("%1 at %2,%3 shows %4")
                                    .arg(QLatin1String(c.what))
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(colour.name())));
      }
      // Shown without taking the focus from the table.
      QVERIFY(!balloon->hasFocus());
      QCOMPARE(window_->focusWidget(), table());
      balloon->hideBalloon();
    }
  }

  void installedDeckDrawsEveryCard() {
    QStringList listed;
    bool deckBackShown = false;
    answer_->policy = [&](QWidget* m) {
      auto* decks = m->findChild<QComboBox*>(QStringLiteral("deck"));
      for (int i = 0; i < decks->count(); ++i) listed << decks->itemText(i);
      chooseDeck(m, QStringLiteral("Test Colours"));
      pictures().waitUntilReady();
      // From design 2: 3, 4 and 5, and then the deck's own back.
      for (int i = 0; i < 4; ++i) click(m, "changeCards");
      const QPoint pile(zolba::platform::pilePlace(table()->places()).x + 35,
                        zolba::platform::pilePlace(table()->places()).y + 48);
      deckBackShown = QColor(table()->surface().pixel(pile)) == deckColour(0);
      click(m, "ok");
    };
    trigger(p::Command::Configure);
    QCOMPARE(listed, QStringList({"Ostrel (our own)", "Damaged Deck", "Test Colours"}));
    QVERIFY(deckBackShown);
    QCOMPARE(game().table().cardBack, 5);  // the settings file keeps its own meaning
    QCOMPARE(preference("cards/deck").toString(), QStringLiteral("svg-test-colours"));
    QCOMPARE(preference("cards/deckBack").toBool(), true);

    // Every card laid out on a table, and one face down: each shows its own colour all over.
    ui::TableView view(pictures());
    const QSize size(14 * 80, 5 * 100);
    view.resize(size);
    view.setTableSize(size);
    view.show();
    auto at = [](int i) { return QPoint(5 + (i % 14) * 80, 2 + (i / 14) * 100); };
    for (int c = 1; c <= 52; ++c) view.place(c, at(c).x(), at(c).y());
    view.paintBack(3, at(0).x(), at(0).y());
    for (int c = 0; c <= 52; ++c) {
      for (const QPoint inside : {QPoint(3, 3), QPoint(35, 48), QPoint(67, 92), QPoint(67, 3)}) {
        const QColor seen(view.surface().pixel(at(c) + inside));
        QVERIFY2(seen == deckColour(c), qPrintable(QStringLiteral("card %1 shows %2 at %3,%4")
                                                       .arg(c)
                                                       .arg(seen.name())
                                                       .arg(inside.x())
                                                       .arg(inside.y())));
      }
    }
    // Another deck tried and cancelled: the deck chosen before is back, the preferences kept.
    answer_->policy = [&](QWidget* m) {
      chooseDeck(m, QStringLiteral("Ostrel (our own)"));
      QTest::keyClick(m, Qt::Key_Escape);
    };
    trigger(p::Command::Configure);
    QCOMPARE(pictures().deckId(), QStringLiteral("svg-test-colours"));
    QVERIFY(pictures().deckBack());
    QCOMPARE(preference("cards/deck").toString(), QStringLiteral("svg-test-colours"));
    pictures().waitUntilReady();
    view.redrawAll();
    QCOMPARE(QColor(view.surface().pixel(at(7) + QPoint(35, 48))), deckColour(7));

    // Without the deck's back the numbered designs come back.
    pictures().setDeckBack(false);
    view.redrawAll();
    QCOMPARE(QColor(view.surface().pixel(at(0) + QPoint(35, 48))),
             QColor(pictures().back(3, 1.0).pixelColor(35, 48)));
  }

  void anotherDeckChosenStopsTheReadUnderWay() {
    STEP(writeSlowDeck());
    ui::CardImages& pictures = ::pictures();
    bool slowRead = false, stopped = false;
    answer_->policy = [&](QWidget* m) {
      chooseDeck(m, QStringLiteral("Slow Squares"));
      slowRead = pictures.reading() && pictures.deckId() == QStringLiteral("svg-test-slow");
      // The second deck is chosen while the first is read: the first read ends where it is.
      chooseDeck(m, QStringLiteral("Test Colours"));
      const auto& ended = pictures.readsEnded();
      stopped = !ended.empty() && ended.back().deckId == QStringLiteral("svg-test-slow") &&
                ended.back().stopped && ended.back().cards < 53;
      QVERIFY(pictures.reading());
      click(m, "ok");
    };
    trigger(p::Command::Configure);
    QVERIFY(slowRead);
    QVERIFY(stopped);
    QCOMPARE(pictures.deckId(), QStringLiteral("svg-test-colours"));
    EveryCard table(pictures);
    QTRY_COMPARE(table.inDeckColours(), 52);
    QVERIFY(pictures.ready());
    // Nothing of the first deck ever arrives: one read of it, stopped; every other read is of the
    // second deck and went to its end.
    int slowReads = 0;
    for (const ui::CardImages::ReadEnd& r : pictures.readsEnded()) {
      if (r.deckId == QStringLiteral("svg-test-slow")) {
        ++slowReads;
        QVERIFY(r.stopped);
      } else {
        QCOMPARE(r.deckId, QStringLiteral("svg-test-colours"));
        QVERIFY(!r.stopped);
        QCOMPARE(r.cards, 53);
      }
    }
    QCOMPARE(slowReads, 1);
    QCOMPARE(table.inRed(), 0);
    QCOMPARE(table.inDeckColours(), 52);
    QCOMPARE(preference("cards/deck").toString(), QStringLiteral("svg-test-colours"));
  }

  void closingTheWindowStopsTheReadUnderWay() {
    STEP(writeSlowDeck());
    ui::CardImages& pictures = ::pictures();
    answer_->policy = [&](QWidget* m) {
      chooseDeck(m, QStringLiteral("Slow Squares"));
      click(m, "ok");
    };
    trigger(p::Command::Configure);
    QCOMPARE(pictures.deckId(), QStringLiteral("svg-test-slow"));
    QVERIFY(pictures.reading());
    // Closed in the middle of the read: once the close is done, nothing is read any more, and the
    // read ended before the deck's last card.
    QVERIFY(window_->close());
    QVERIFY(!pictures.reading());
    QVERIFY(pictures.ready());
    QVERIFY(!pictures.readsEnded().empty());
    const ui::CardImages::ReadEnd last = pictures.readsEnded().back();
    QCOMPARE(last.deckId, QStringLiteral("svg-test-slow"));
    QVERIFY(last.stopped);
    QVERIFY2(last.cards < 53, qPrintable(QString::number(last.cards)));
    // The deck stays the player's choice for the next start.
    QCOMPARE(preference("cards/deck").toString(), QStringLiteral("svg-test-slow"));
  }

  void damagedDeckFallsBackToOurOwn() {
    QString boxText;
    answer_->policy = [&](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        boxText = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        return;
      }
      chooseDeck(m, QStringLiteral("Damaged Deck"));
      click(m, "ok");
    };
    trigger(p::Command::Configure);
    QTRY_VERIFY(boxText.contains(QStringLiteral("\"Damaged Deck\" could not be read")));
    ui::CardImages& pictures = ::pictures();
    QVERIFY(pictures.ready());
    QCOMPARE(pictures.deckId(), QString());
    QCOMPARE(preference("cards/deck").toString(), QString());
    // Our own faces are drawn.
    QImage own(p::kCardWidth, p::kCardHeight, QImage::Format_ARGB32_Premultiplied);
    own.fill(Qt::transparent);
    {
      QPainter p(&own);
      ui::paintOwnFace(p, QRectF(0, 0, zolba::platform::kCardWidth, zolba::platform::kCardHeight),
                       27);
    }
    QCOMPARE(pictures.face(27, 1.0), own);
  }

  void ownDeckAtAnySize() {
    // Our own deck at twice the size and at a ratio of 2 is the same picture, made as sharp:
    // the large image holds more than the small one blown up.
    struct Case {
      int card;
      int design;  // for a back, when card is 0
    };
    const Case cases[] = {{1, 0}, {10, 0}, {24, 0}, {38, 0}, {52, 0}, {0, 3}, {0, 8}};
    for (const Case& c : cases) {
      ui::CardImages& pictures = ::pictures();
      auto make = [&](QSize size, qreal dpr) -> QImage {
        return c.card ? pictures.face(c.card, size, dpr) : pictures.back(c.design, size, dpr);
      };
      const QImage small = make(QSize(p::kCardWidth, p::kCardHeight), 1.0);
      const QImage big = make(QSize(2 * p::kCardWidth, 2 * p::kCardHeight), 1.0);
      const QImage sharp = make(QSize(p::kCardWidth, p::kCardHeight), 2.0);
      QCOMPARE(big.size(), QSize(142, 192));
      QCOMPARE(sharp.size(), QSize(142, 192));
      QCOMPARE(sharp.devicePixelRatio(), 2.0);
      // Made once: asked again, the very same image comes back.
      QCOMPARE(make(QSize(p::kCardWidth, p::kCardHeight), 2.0).constBits(), sharp.constBits());
      // The big picture matches the small one on the whole (the same drawing)...
      const QImage down = big.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      qint64 diff = 0;
      for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
          diff += std::abs(qGray(down.pixel(x, y)) - qGray(small.pixel(x, y)));
      QVERIFY2(diff / (small.width() * small.height()) < 24, qPrintable(QString::number(diff)));
      // ...but is not the small one stretched: it has detail of its own.
      const QImage blown = small.scaled(big.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
      QVERIFY(blown != big.convertToFormat(blown.format()));
      // A table shown smaller than it was laid out (a small window): the whole card, smaller,
      // never its top left part at the full size.
      const QImage tiny = make(QSize(p::kCardWidth, p::kCardHeight), 0.6);
      QCOMPARE(tiny.size(), QSize(43, 58));
      const auto meanDiff = [&tiny](const QImage& other) {
        qint64 sum = 0;
        for (int y = 0; y < tiny.height(); ++y)
          for (int x = 0; x < tiny.width(); ++x) {
            const QRgb a = tiny.pixel(x, y), b = other.pixel(x, y);
            sum += std::abs(qGray(a) - qGray(b)) + std::abs(qAlpha(a) - qAlpha(b));
          }
        return sum / (tiny.width() * tiny.height());
      };
      const qint64 toShrunk =
          meanDiff(small.scaled(tiny.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
      const qint64 toCorner = meanDiff(small.copy(QRect(QPoint(0, 0), tiny.size())));
      QVERIFY2(toShrunk < 24 && toShrunk * 2 < toCorner,
               qPrintable(QStringLiteral("%1 %2").arg(toShrunk).arg(toCorner)));
    }
  }

  // A click and a key that reach the window while it starts are handled once the game is ready:
  // nothing of them runs before (no crash), and the game answers them as at any other time.
  void inputBeforeStartUpWaitsForTheGame() {
    answer_.reset();
    window_.reset();
    window_ = std::make_unique<ui::GameWindow>(sound_.get());
    windowUnderTest = window_.get();
    window_->clock().runOnVirtualTime(5000000);
    const QPoint somewhere(200, 300);
    QCoreApplication::postEvent(
        window_->table(),
        new QMouseEvent(QEvent::MouseButtonPress, QPointF(somewhere), QPointF(somewhere),
                        QPointF(somewhere), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(window_->table(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    QVERIFY(window_->start());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    answer_ = std::make_unique<ModalAnswerer>();
    settle();
    QVERIFY(game().table().gameOver);  // a click on the pile before a deal does nothing
    QVERIFY(table()->items().empty());
    STEP(deal());
    playAlong(false);
    clickPile();
    QCOMPARE(game().table().cardCycleNext, 1);
  }

  // The end of the session, a SIGTERM or Exit while a person's dialog waits: the window closes at
  // once, the turn is given up with nothing left waiting, and the next start plays as ever.
  void closingInTheMiddleOfATurn() {
    fast();
    STEP(deal());
    QPointer<QWidget> asked;
    answer_->policy = [&](QWidget* m) {
      if (m->objectName() == QStringLiteral("betDialog")) asked = m;  // and left unanswered
    };
    QTest::mouseClick(table(), Qt::LeftButton, {}, pilePoint());
    QTRY_VERIFY(asked);
    QVERIFY(window_->inTurn());
    window_->close();  // as the end of the session and Exit do
    QVERIFY(!window_->isVisible());
    QVERIFY(!window_->inTurn());
    QTRY_VERIFY(asked.isNull());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    answer_.reset();
    STEP(restartWindow());
    answer_ = std::make_unique<ModalAnswerer>();
    STEP(playHand());
  }

  // A fault that reaches the top of a step (here a seat whose player throws at its bet) is
  // said in a box and in the table log, the step is given up, and the table closes once the
  // box is closed.
  void aFaultInAStepIsSaidAndTheTableCloses() {
    struct Broken final : zolba::SeatInput {
      bool isPerson() const override { return false; }
      p::Later<zolba::BetAnswer> bet(p::FrameArena&, const zolba::BetQuestion&) override {
        throw std::runtime_error("seat 2 has no player");
      }
      p::Later<zolba::CardAnswer> card(p::FrameArena&, const zolba::CardQuestion&) override {
        return zolba::CardAnswer{};
      }
    } broken;
    struct Announced final : zolba::GameEvents {
      std::vector<std::string> lines;
      void announce(const std::string& text) override { lines.push_back(text); }
    } logged;
    fast();
    STEP(deal());
    game().setInput(2, &broken);
    window_->records()->watchers().add(&logged);
    QString said;
    answer_->policy = [&](QWidget* m) {
      if (m->objectName() == QStringLiteral("betDialog")) {
        enterBet(m);
      } else if (auto* box = qobject_cast<QMessageBox*>(m)) {
        said = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      }
    };
    QTest::mouseClick(table(), Qt::LeftButton, {}, pilePoint());
    QTRY_VERIFY(!said.isEmpty());
    QVERIFY2(said.contains(QStringLiteral("seat 2 has no player")), qPrintable(said));
    QVERIFY(!window_->inTurn());
    QTRY_VERIFY(!window_->isVisible());
    window_->records()->watchers().remove(&logged);
    QCOMPARE(logged.lines.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(logged.lines.front()), said);
    game().setInput(2, nullptr);
    answer_.reset();
    STEP(restartWindow());
    answer_ = std::make_unique<ModalAnswerer>();
  }

  void secondStartBringsTheGameForward() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_->path());
    env.insert(QStringLiteral("ZOLBA_GAME_DIR"), dir_->path());
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));  // no session bus is needed
    QProcess first, second;
    for (QProcess* proc : {&first, &second}) {
      proc->setProcessEnvironment(env);
      proc->setWorkingDirectory(dir_->path());
      proc->setProgram(QStringLiteral(ZOLBA_PROGRAM));
    }
    env.insert(QStringLiteral("ZOLBA_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    first.setProcessEnvironment(env);
    first.start();
    QVERIFY(first.waitForStarted());
    STEP(waitForFirstPaint(first));
    QCOMPARE(first.state(), QProcess::Running);
    second.start();
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // It says so, and the running game was reached.
    QVERIFY2(second.readAllStandardError().contains("its window was brought to the front"),
             "no word from the second start");
    QCOMPARE(first.state(), QProcess::Running);
    // The end of the session closes the table in order.
    first.terminate();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
  }

  // The session ends while a message box waits for its OK: here the start-up's box for a missing
  // settings file. The program must end all the same.
  void sessionEndDuringAMessageBox() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), empty.path());
    env.insert(QStringLiteral("ZOLBA_GAME_DIR"), empty.path());
    env.insert(QStringLiteral("ZOLBA_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    QProcess game;
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(empty.path());
    game.setProgram(QStringLiteral(ZOLBA_PROGRAM));
    game.start();
    QVERIFY(game.waitForStarted());
    STEP(waitForFirstPaint(game));
    QCOMPARE(game.state(), QProcess::Running);  // the "Error Opening ZOLBA.CFG" box is up
    game.terminate();
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
  }

  void tableLogOpensBesideTheTable() {
    fast();
    ui::TableRecords* r = window_->records();
    ui::LogView* log = r->logView();
    QVERIFY(!log->isVisible());
    const int fullWidth = table()->width();
    QCOMPARE(r->logAction()->shortcut(), QKeySequence(Qt::Key_L));
    QTest::keyClick(window_.get(), Qt::Key_L);
    QTRY_VERIFY(log->isVisible());
    QVERIFY(r->logAction()->isChecked());
    // The log takes its room from the table: the two never overlap.
    QTRY_VERIFY(table()->width() < fullWidth);
    const QRect tableArea(table()->mapTo(window_.get(), QPoint(0, 0)), table()->size());
    const QRect logArea(log->mapTo(window_.get(), QPoint(0, 0)), log->size());
    QVERIFY(!tableArea.intersects(logArea));
    QVERIFY(table()->scale() < 1.0);

    // The pile where the smaller table shows it.
    const auto clickShownPile = [this] {
      QTest::mouseClick(table(), Qt::LeftButton, {},
                        table()->toWidgetF(QPointF(pilePoint())).toPoint());
      settle();
    };
    STEP(deal());
    playAlong(false);
    clickShownPile();  // a betting cycle
    const QString during = log->text();
    QVERIFY2(during.startsWith(QStringLiteral("Hand 1, dealt by Player Bottom.")),
             qPrintable(during));
    QVERIFY2(during.contains(QStringLiteral(" and stands at ")), qPrintable(during));
    QVERIFY(during.contains(QStringLiteral("Starting Card Cycle now...")));
    // Both people read the log: their hole cards stay theirs.
    for (zolba::SeatNo s : {1, 4}) {
      const QString hole =
          QString::fromStdString(zolba::cardName(zolba::holeCard(game().table(), s)));
      QVERIFY2(!during.contains(hole), qPrintable(hole));
    }
    for (int clicks = 0; clicks < 40 && game().table().gameOver == 0; ++clicks) clickShownPile();
    QCOMPARE(game().table().gameOver, 1);
    const QString after = log->text();
    QVERIFY(after.startsWith(during));
    QVERIFY(after.contains(QStringLiteral("\nShowdown: Player Bottom ")));

    // The whole log goes to the clipboard as text.
    QApplication::clipboard()->clear();
    QTest::mouseClick(log->findChild<QPushButton*>(QStringLiteral("copyLog")), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), after);

    // The L key again: the log goes and the table has its room back.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_L);
    QTRY_VERIFY(!log->isVisible());
    QTRY_COMPARE(table()->width(), fullWidth);
  }

  void statisticsCountEveryHandAndReset() {
    fast();
    STEP(playHand());
    ui::TableRecords* r = window_->records();
    zolba::Statistics onDisk;
    QVERIFY(
        zolba::parseStatistics(readAll(QStringLiteral("statistics.json")).toStdString(), onDisk));
    QVERIFY(onDisk == r->statistics());
    QCOMPARE(onDisk.players.size(), std::size_t{6});
    long long wins = 0;
    for (zolba::SeatNo s = 1; s <= 6; ++s) {
      const auto& p = onDisk.players.at(game().seat(s).name);
      QCOMPARE(p.hands, 1LL);
      wins += p.lowWins + p.highWins;
    }
    QVERIFY(wins >= 1);
    // The hand in today's history file, in the simulator's form.
    const QByteArray day = readAll(QStringLiteral("logs/") +
                                   QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                                   QStringLiteral(".jsonl"));
    QVERIFY(day.startsWith("{\"ev\":\"start\","));
    QVERIFY(day.contains("\n{\"ev\":\"deal\",\"hand\":1,"));
    QVERIFY(day.contains("\n{\"ev\":\"showdown\","));

    r->statisticsAction()->trigger();
    ui::StatisticsView* view = r->statisticsView();
    QVERIFY(view && view->isVisible());
    QTableWidget* t = view->table();
    QCOMPARE(t->rowCount(), 6);
    QCOMPARE(t->horizontalHeaderItem(8)->text(), QStringLiteral("Chips Won"));
    // A click on a heading sorts by that column, by value.
    QHeaderView* header = t->horizontalHeader();
    for (int click = 0; click < 2; ++click) {
      QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                        QPoint(header->sectionViewportPosition(8) + 4, header->height() / 2));
      const bool up = header->sortIndicatorOrder() == Qt::AscendingOrder;
      QCOMPARE(header->sortIndicatorSection(), 8);
      for (int row = 1; row < 6; ++row) {
        const qlonglong a = t->item(row - 1, 8)->data(Qt::DisplayRole).toLongLong();
        const qlonglong b = t->item(row, 8)->data(Qt::DisplayRole).toLongLong();
        QVERIFY(up ? a <= b : a >= b);
      }
    }
    // The chart: net chips a hand (won less lost), one bar a player; a seat that lost shows a
    // loss, not nothing.
    QCOMPARE(view->chart()->bars().size(), std::size_t{6});
    bool lossShown = false;
    for (const auto& [name, value] : view->chart()->bars()) {
      const zolba::PlayerStatistics& ps = onDisk.players.at(name.toStdString());
      QCOMPARE(value,
               static_cast<double>(ps.chipsWon - ps.chipsLost) / static_cast<double>(ps.hands));
      lossShown = lossShown || (ps.chipsLost > ps.chipsWon && value < 0);
    }
    QVERIFY(lossShown);

    // Reset asks first: No keeps everything, Yes forgets it, on disk as well.
    auto* reset = view->findChild<QPushButton*>(QStringLiteral("resetStatistics"));
    QString asked;
    for (auto button : {QMessageBox::No, QMessageBox::Yes}) {
      answer_->policy = [&asked, button](QWidget* m) {
        if (auto* box = qobject_cast<QMessageBox*>(m)) {
          asked = box->text();
          QTest::mouseClick(box->button(button), Qt::LeftButton);
        }
      };
      asked.clear();
      QTest::mouseClick(reset, Qt::LeftButton);
      // The box opens and the click returns at once; its answer comes when it closes.
      QTRY_VERIFY(asked.contains(QStringLiteral("statistics")));
      QTRY_VERIFY(view->findChild<QMessageBox*>(QStringLiteral("resetStatisticsBox")) == nullptr);
      if (button == QMessageBox::No) {
        QCOMPARE(r->statistics().players.size(), std::size_t{6});
        QCOMPARE(t->rowCount(), 6);
      }
    }
    QVERIFY(r->statistics().players.empty());
    QCOMPARE(t->rowCount(), 0);
    zolba::Statistics cleared;
    QVERIFY(
        zolba::parseStatistics(readAll(QStringLiteral("statistics.json")).toStdString(), cleared));
    QVERIFY(cleared.players.empty());
  }

  void damagedStatisticsAreSetAside() {
    const QByteArray damaged = "{\"format\":1,\"players\":{\"Aunt Hetty\":{\"hands\":";
    {
      QFile f(QStringLiteral("statistics.json"));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(damaged);
    }
    QString seen;
    answer_->policy = [&seen](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        seen = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      }
    };
    STEP(restartWindow());
    QVERIFY2(seen.contains(QStringLiteral("damaged")), qPrintable(seen));
    QVERIFY2(seen.contains(QStringLiteral("statistics.json.bad")), qPrintable(seen));
    QCOMPARE(readAll(QStringLiteral("statistics.json.bad")), damaged);
    QVERIFY(window_->records()->statistics().players.empty());
    // Counting starts again, and the figures outlive the window.
    fast();
    STEP(playHand());
    const zolba::Statistics counted = window_->records()->statistics();
    QCOMPARE(counted.players.at("Aunt Hetty").hands, 1LL);
    seen.clear();
    STEP(restartWindow());
    QVERIFY(seen.isEmpty());
    QVERIFY(window_->records()->statistics() == counted);
  }

  // What stands in the preferences' place and is no plain file is never opened: the window comes
  // up at once with its own settings, says so in the box of a damaged file, and leaves the thing
  // as it stands whatever is changed afterwards.
  void preferencesThatAreNoPlainFileAreLeftAlone_data() {
    QTest::addColumn<QString>("thing");
    QTest::addColumn<bool>("lock");  // in the place of the settings' lock file beside them
    QTest::newRow("pipe") << QStringLiteral("pipe") << false;
    QTest::newRow("device") << QStringLiteral("device") << false;
    QTest::newRow("link") << QStringLiteral("link") << false;
    QTest::newRow("pipe as the lock") << QStringLiteral("pipe") << true;
  }
  void preferencesThatAreNoPlainFileAreLeftAlone() {
    QFETCH(QString, thing);
    QFETCH(bool, lock);
    ui::Preferences().setValue(QStringLiteral("view/zoom"), 2.0);
    const QString real = ui::preferencesPath();
    QVERIFY(QFileInfo::exists(real));
    const QString kept = real + QStringLiteral(".kept");
    QVERIFY(QFile::rename(real, kept));
    const QString file = lock ? real + QStringLiteral(".lock") : real;
    if (lock) QVERIFY(QFile::copy(kept, real));
    QFile::remove(file);
    const QByteArray name = QFile::encodeName(file);
    if (thing == QStringLiteral("pipe")) {
      QCOMPARE(::mkfifo(name.constData(), 0666), 0);
    } else if (thing == QStringLiteral("device")) {
      QCOMPARE(::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    } else {
      QVERIFY(QFile::link(kept, file));
    }
    struct stat before {};
    QCOMPARE(::lstat(name.constData(), &before), 0);
    // The rows share a process: this run's own preferences start empty, as in a new run.
    ui::Preferences().clear();
    QCOMPARE(::lstat(name.constData(), &before), 0);
    QStringList seen;
    answer_->policy = [&seen](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        seen << box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      }
    };
    QElapsedTimer took;
    took.start();
    STEP(restartWindow());
    QVERIFY2(took.elapsed() < 10000, qPrintable(QString::number(took.elapsed())));
    QTRY_COMPARE(seen.size(), 1);
    QVERIFY2(seen[0].contains(QStringLiteral("is not a plain file")), qPrintable(seen[0]));
    QVERIFY2(seen[0].contains(file), qPrintable(seen[0]));
    // The defaults, not what the file (or the file a link leads to) holds.
    QCOMPARE(table()->zoom(), 0.0);
    window_->zoomAction(1)->trigger();
    settle();
    QVERIFY(table()->zoom() > 0.0);
    struct stat after {};
    QCOMPARE(::lstat(name.constData(), &after), 0);
    QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    QCOMPARE(after.st_ino, before.st_ino);
    QVERIFY(QFile::remove(file));
    QFile::remove(real);
    QVERIFY(QFile::rename(kept, real));
  }

  // A damaged statistics file that cannot be set aside (here the link it is read through) is left
  // as it is: said once, counted in memory, never written.
  void damagedStatisticsThatCannotBeSetAsideAreLeftAsTheyAre() {
    const QByteArray damaged = "{\"format\":1,\"players\":{\"Aunt Hetty\":{\"hands\":";
    {
      QFile f(QStringLiteral("kept.json"));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(damaged);
    }
    QVERIFY(QFile::link(QStringLiteral("kept.json"), QStringLiteral("statistics.json")));
    QStringList seen;
    answer_->policy = [&seen](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        seen << box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      }
    };
    STEP(restartWindow());
    QTRY_COMPARE(seen.size(), 1);
    QVERIFY2(seen[0].contains(QStringLiteral("left as it is")), qPrintable(seen[0]));
    fast();
    STEP(playHand());
    STEP(playHand());
    QCOMPARE(window_->records()->statistics().players.at("Aunt Hetty").hands, 2LL);
    QCOMPARE(readAll(QStringLiteral("kept.json")), damaged);
    QVERIFY(QFileInfo(QStringLiteral("statistics.json")).isSymLink());
    QVERIFY(!QFileInfo::exists(QStringLiteral("statistics.json.bad")));
  }

  void historyLimitIsAPreference() {
    ui::TableRecords* r = window_->records();
    QSpinBox* limit = r->logView()->historyLimit();
    QCOMPARE(limit->value(), 20);
    QCOMPARE(r->history().limit(), std::uintmax_t{20} * 1024 * 1024);
    limit->setValue(3);
    QCOMPARE(r->history().limit(), std::uintmax_t{3} * 1024 * 1024);
    QCOMPARE(ui::Preferences().value(QString::fromLatin1(ui::kHistoryLimitKey)).toInt(), 3);
    STEP(restartWindow());
    QCOMPARE(window_->records()->logView()->historyLimit()->value(), 3);
    QCOMPARE(window_->records()->history().limit(), std::uintmax_t{3} * 1024 * 1024);
  }
};

QTEST_MAIN(TableWindowTest)
#include "table_window_test.moc"
