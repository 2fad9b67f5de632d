// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "files/history.h"
#include "game/points.h"
#include "game/turns.h"
#include "ui/balloon.h"
#include "ui/card_images.h"
#include "ui/desktop_items.h"
#include "ui/dialog_place.h"
#include "ui/dialog_units.h"
#include "ui/dialogs.h"
#include "ui/host_dialog.h"
#include "ui/join_dialog.h"
#include "ui/last_hand.h"
#include "ui/panels.h"
#include "ui/preferences.h"
#include "ui/records.h"
#include "ui/seat_speech.h"
#include "ui/shown_text.h"
#include "ui/table_relay.h"
#include "ui/table_view.h"
#include "ui/translations.h"
#include "ui/turn_note.h"
#include "ui/ui_clock.h"

namespace zolba::ui {

using platform::Command;

namespace {

// The strength of the computer players as the preferences keep it ("standard", "strong",
// "expert"); an older preference kept only whether they were strong.
QString strengthPreference(platform::Strength strength) {
  switch (strength) {
    case platform::Strength::Strong:
      return QStringLiteral("strong");
    case platform::Strength::Expert:
      return QStringLiteral("expert");
    case platform::Strength::Standard:
      break;
  }
  return QStringLiteral("standard");
}

platform::Strength strengthFromPreference(const QString& kept, bool strongBefore) {
  if (kept == QStringLiteral("expert")) return platform::Strength::Expert;
  if (kept == QStringLiteral("strong")) return platform::Strength::Strong;
  if (kept == QStringLiteral("standard")) return platform::Strength::Standard;
  return strongBefore ? platform::Strength::Strong : platform::Strength::Standard;
}

// How long a window manager has to maximise the window before the window does it itself.
constexpr int kWindowManagerMs = 400;

// The table window's title, in the player's language.
QString shownTitle() { return QCoreApplication::translate("Table", "Ostrel (Zolba) Card Game"); }

// A menu item in the player's language; the letter after "&" is its key with Alt.
QString menuText(const char* text) { return QCoreApplication::translate("Menu", text); }

//: The help window when its page is missing (HTML).
const char* const kBuiltInHelp = QT_TRANSLATE_NOOP(
    "Table",
    "<h1>Ostrel Zolba</h1><p>Six seats play for the pot: get your card points as close as "
    "possible to 7 or to 27. Deal with F2 or \"Deal a New Game\", then click the pile (or press "
    "the space bar) to run a betting cycle and a card cycle in turn.</p><p>The full help, "
    "help/zolba-help.html, was not found in the game's folder.</p>");
}  // namespace

// What the window itself watches of the game: a person's refused entry, and each new deal.
class GameWindow::Watcher final : public GameEvents {
 public:
  explicit Watcher(GameWindow& window) : window_(window) {}
  void humanBet(SeatNo s, const std::string& entry, BetRefusal refusal) override {
    if (refusal != BetRefusal::None) window_.sayRefusal(s, entry, refusal);
  }
  void dealt(std::uint32_t) override {
    window_.clearRefusal();
    window_.hideShowdownNotes();
    window_.outCause_.fill(-1);
  }
  void droppedOut(SeatNo s, DropCause cause) override {
    window_.outCause_[static_cast<std::size_t>(s)] = static_cast<int>(cause);
  }
  void showdownPaid(const ShowdownResult&) override { window_.showShowdownNotes(); }

 private:
  GameWindow& window_;
};

GameWindow::GameWindow(platform::Sound* sound)
    : pictures_(std::make_unique<CardImages>()),
      table_(new TableView(*pictures_, this)),
      panels_(std::make_unique<PanelsView>(table_)),
      balloon_(new BalloonView(table_)),
      clock_(std::make_unique<UiClock>()),
      sound_(sound) {
  setWindowTitle(shownTitle());
  setCentralWidget(table_);
  // The smallest window still shows every seat apart.
  table_->setMinimumSize(TableView::smallestShown());
  buildMenu();
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("statusText"));
  statusBar()->addWidget(status_, 1);
  statusBar()->setSizeGripEnabled(false);
  dealOnTimer_ = new QTimer(this);
  dealOnTimer_->setSingleShot(true);
  connect(dealOnTimer_, &QTimer::timeout, this, [this] {
    if (demoPlays() && !game_.waiting() && game_.table().gameOver &&
        QApplication::activeModalWidget() == nullptr)
      runCommand(Command::Deal);
  });
  // A key or a click anywhere in the game holds the table's own dealing.
  qApp->installEventFilter(this);
  playOn_ = new QTimer(this);
  playOn_->setSingleShot(true);
  connect(playOn_, &QTimer::timeout, this, [this] {
    // The timer runs only between steps; a click that started one meanwhile goes first.
    if (!game_.waiting() && game_.playsOnByItself()) step(game_.onPileClick());
  });
  balloon_->speakerCards = [this](SeatNo s) {
    QRect row;
    for (const CardId c : game_.seat(s).hand) {
      if (c != 0 && table_->card(c).placed)
        row |= QRect(table_->card(c).x, table_->card(c).y, kCardWidth, kCardHeight);
    }
    return row;
  };
  // A screen reader hears each seat, the pile and the table as the window shows them.
  table_->speech = seatSpeech(game_, *table_);
  speakTables([](QWidget* w) -> const TableSpeech* {
    auto* t = dynamic_cast<TableView*>(w);
    return t != nullptr && t->speech.seatName ? &t->speech : nullptr;
  });
  // The people's seats given to the computer carry its mark.
  table_->playedByComputer = [this](SeatNo s) { return isHuman(s) && !game_.playedByPerson(s); };
  // The showdown's wipe leaves the table it wipes to the Last Hand window, each seat's name
  // with its total.
  lastHand_ = new LastHandWindow(this, *pictures_);
  table_->beforeWipe = [this] {
    const auto& items = table_->items();
    const bool cards = std::any_of(items.begin(), items.end(), [](const platform::TableItem& i) {
      return i.kind == platform::TableItem::Card;
    });
    if (!game_.table().gameOver || !cards) return;
    lastHand_->take(*table_,
                    [this](SeatNo s) { return "  (" + showdownNote(s).toStdString() + ")"; });
    hideShowdownNotes();
    lastHandAction_->setEnabled(true);
  };
  // Clicks and keys on the table start a step when none is under way; while one is, they are
  // not for the game (a player clicks again once the table has settled).
  table_->onLeftPress = [this](int x, int y) {
    if (!game_.waiting()) {
      step(game_.press(spotAt(x, y)));
    } else if (QWidget* d = turnDialog()) {
      // The click is the dialog's: it comes forward.
      d->raise();
      d->activateWindow();
    }
  };
  // A pause has passed: what moved during it lies where it ends, then the game goes on.
  clock_->onPassed = [this](platform::Reply<platform::Done>& over) {
    table_->finishMotion();
    // On virtual time a pause passes at once: the table is shown as it stood before it goes on,
    // as a player would have seen it for the length of the pause.
    if (clock_->onVirtualTime()) table_->QWidget::repaint();
    answer(over, Done{});
  };
  records_ = std::make_unique<TableRecords>(this, game_);
  records_->addMenuItems(helpMenu_);
  watcher_ = std::make_unique<Watcher>(*this);
  records_->watchers().add(watcher_.get());
  // The space bar is a click on the pile.
  table_->onSpace = [this] {
    if (!game_.waiting()) step(game_.press(platform::TableSpot::pile()));
  };
  // The seats the computer plays and the playing on are the player's own preferences.
  Preferences prefs;
  for (const SeatNo seat : {1, 4}) {
    game_.setPlayedByComputer(
        seat, prefs.value(QStringLiteral("seats/%1/playedByComputer").arg(seat), false).toBool());
  }
  game_.setPlayOnWhenOut(prefs.value(QStringLiteral("play/playOnWhenOut"), true).toBool());
  // A person's hint looks for up to about half a second, on a worker thread.
  game_.setHintBudget(HintBudget::timed());
  game_.setStrength(
      strengthFromPreference(prefs.value(QStringLiteral("players/strength")).toString(),
                             prefs.value(QStringLiteral("players/strong"), false).toBool()));
  table_->setZoom(zoomInRange(prefs.value(QStringLiteral("view/zoom"), 0.0)));
  table_->onRescaled = [this] {
    panels_->placePanels();
    placeRefusalNote();
    placeShowdownNotes();
    balloon_->rescale();
    // The dialogs grow with the table, as the panels do.
    setProperty(kDialogScaleProperty, table_->scale());
    // A window resized lays the table out again at once, in the middle of a hand too.
    if (game_.services().drawing != nullptr) QTimer::singleShot(0, this, [this] { fitTable(); });
    updateZoomActions();
  };
}

// The game lays the table out from its logical size (the window's table area over the zoom):
// the pile and the seats. A new zoom or window size lays it out again at once: an empty table
// afresh, a hand in play with its cards gliding to their seats' new places. Never in the middle
// of a step of the game: then it follows as soon as the step is over.
bool GameWindow::tableIsFree() const { return game_.table().gameOver && table_->items().empty(); }

void GameWindow::fitTable() {
  const QSize wanted = table_->wantedTableSize();
  if (wanted == table_->tableSize() || game_.services().drawing == nullptr) return;
  // A person's turn waits at a settled table: it is laid out at once, the dialog placed again.
  if (game_.waiting() && !waitsForPerson()) {
    QTimer::singleShot(50, this, [this] { fitTable(); });
    return;
  }
  if (tableIsFree()) {
    table_->setTableSize(wanted);
    game_.takeTableSize();
    if (hosted_) hosted_->resized();
  } else {
    const auto moved = relayTable(*table_, game_, wanted);
    if (hosted_) hosted_->relaid(moved);
  }
  for (const QPointer<QWidget>& w : asking_) {
    if (w && w->isVisible() && isTurnDialog(w)) w->move(besideSeat(w->size(), turnSeat_));
  }
}

bool GameWindow::isTurnDialog(const QWidget* w) {
  return w->objectName() == QStringLiteral("betDialog") ||
         w->objectName() == QStringLiteral("cardDialog");
}

QWidget* GameWindow::turnDialog() const {
  for (const QPointer<QWidget>& w : asking_)
    if (w && w->isVisible() && isTurnDialog(w)) return w;
  return nullptr;
}

bool GameWindow::waitsForPerson() const { return turnDialog() != nullptr; }

// While a person decides, the zoom, the full screen, Last Hand and Exit answer their keys from
// the dialog too (the table log's key is a letter, which the bet field takes).
void GameWindow::giveLiveActions(QWidget* dialog) {
  for (QAction* a : zoom_) dialog->addAction(a);
  dialog->addAction(lastHandAction_);
  if (QAction* full = findChild<QAction*>(QStringLiteral("fullScreen"))) dialog->addAction(full);
  if (QAction* exit = action(Command::Exit)) dialog->addAction(exit);
}

namespace {
// Each step makes the cards a fifth larger or smaller: a step of less than 15 % is none.
constexpr std::array<qreal, 11> kZoomSteps{0.5,  0.6,  0.72, 0.85, 1.0, 1.2,
                                           1.44, 1.73, 2.07, 2.5,  3.0};
constexpr qreal kLeastStep = 1.15;
}  // namespace

qreal GameWindow::nextZoom(int direction) const {
  // From the zoom the table is shown at now, the next step in that direction, as far as the
  // window lets the table grow; 0 when there is none.
  const qreal now = table_->scale();
  qreal zoom = 0;
  for (const qreal z : kZoomSteps) {
    if (direction > 0 && z >= now * kLeastStep) {
      zoom = std::min(z, table_->largestZoom());
      break;
    }
    if (direction < 0 && z * kLeastStep <= now) zoom = z;
  }
  if (direction > 0 && zoom < now * kLeastStep) return 0;
  return zoom;
}

void GameWindow::updateZoomActions() {
  for (const int d : {-1, 1})
    if (QAction* a = zoomAction(d)) a->setEnabled(nextZoom(d) > 0);
}

void GameWindow::stepZoom(int direction) {
  qreal zoom = 0;  // Fit
  if (direction != 0) {
    zoom = nextZoom(direction);
    if (zoom <= 0) return;
  }
  table_->setZoom(zoom);
  Preferences().setValue(QStringLiteral("view/zoom"), zoom);
  fitTable();
  updateZoomActions();
}

GameWindow::~GameWindow() {
  records_->watchers().remove(watcher_.get());
  // The step goes first: what it waits for is told and closes, unanswered.
  game_.abandon();
  if (hosted_) hosted_->leave("the host has closed the game");
  hosted_.reset();
  closeHelp();
}

QAction* GameWindow::addCommand(QWidget* menu, Command command, const char* text, bool checkable) {
  auto* a = new QAction(menuText(text), this);
  a->setCheckable(checkable);
  menu->addAction(a);
  actions_[command] = a;
  connect(a, &QAction::triggered, this, [this, a, command, checkable](bool checked) {
    // The game sets the check marks itself; the click must not move one first.
    if (checkable) a->setChecked(!checked);
    this->command(command);
  });
  return a;
}

void GameWindow::buildMenu() {
  QMenuBar* bar = menuBar();
  // F10 opens the menu bar at its first menu, as on other desktops' windows.
  auto* f10 = new QAction(this);
  f10->setShortcut(QKeySequence(Qt::Key_F10));
  addAction(f10);
  connect(f10, &QAction::triggered, this, [bar] {
    if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().constFirst());
  });
  QMenu* file = bar->addMenu(menuText(QT_TRANSLATE_NOOP("Menu", "&File")));
  addCommand(file, Command::Exit, QT_TRANSLATE_NOOP("Menu", "E&xit"))
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  QMenu* deal = bar->addMenu(menuText(QT_TRANSLATE_NOOP("Menu", "&Deal")));
  addCommand(deal, Command::Deal, QT_TRANSLATE_NOOP("Menu", "&Deal a New Game"))
      ->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)});
  addCommand(deal, Command::DealFaceUp, QT_TRANSLATE_NOOP("Menu", "Deal &Humans Face Up"));
  addCommand(deal, Command::ClearTable, QT_TRANSLATE_NOOP("Menu", "&Clear Table"));
  // A person's own hole card from the keys: 1 for the bottom seat, 4 for the top one. The game
  // decides whether this screen may look at it, as for a click on the card.
  for (const SeatNo s : {SeatNo{1}, SeatNo{4}}) {
    QAction* peek =
        deal->addAction(menuText(s == 1 ? QT_TRANSLATE_NOOP("Menu", "Look at Seat &1's Card")
                                        : QT_TRANSLATE_NOOP("Menu", "Look at Seat &4's Card")));
    peek->setObjectName(QStringLiteral("peekSeat%1").arg(s));
    peek->setShortcut(QKeySequence(s == 1 ? Qt::Key_1 : Qt::Key_4));
    connect(peek, &QAction::triggered, this, [this, s] {
      if (!game_.waiting()) step(game_.press(platform::TableSpot::holeCard(s)));
    });
  }
  deal->addSeparator();
  QAction* hostTable = deal->addAction(menuText(QT_TRANSLATE_NOOP("Menu", "H&ost a Table…")));
  hostTable->setObjectName(QStringLiteral("hostTable"));
  connect(hostTable, &QAction::triggered, this, [this] { openHostDialog(*this); });
  QAction* joinTable = deal->addAction(menuText(QT_TRANSLATE_NOOP("Menu", "&Join a Table…")));
  joinTable->setObjectName(QStringLiteral("joinTable"));
  connect(joinTable, &QAction::triggered, this, [this] { openJoinDialog(*this, sound_); });
  QMenu* utilities = bar->addMenu(menuText(QT_TRANSLATE_NOOP("Menu", "&Utilities")));
  QMenu* speed = utilities->addMenu(menuText(QT_TRANSLATE_NOOP("Menu", "Program &Speed")));
  for (auto [command, text] : {std::pair{Command::Fast, QT_TRANSLATE_NOOP("Menu", "&Fast")},
                               std::pair{Command::Medium, QT_TRANSLATE_NOOP("Menu", "&Medium")},
                               std::pair{Command::Slow, QT_TRANSLATE_NOOP("Menu", "S&low ")}}) {
    addCommand(speed, command, text, true);
  }
  addCommand(utilities, Command::Sounds, QT_TRANSLATE_NOOP("Menu", "Disable S&ounds"));
  addCommand(utilities, Command::PlayOn, QT_TRANSLATE_NOOP("Menu", "&Play On When Out"), true);
  // "Deal On": with both people's seats given to the computer the table deals and plays hand
  // after hand by itself, its boxes closing after a few seconds, until a key or a click.
  dealOn_ = utilities->addAction(menuText(QT_TRANSLATE_NOOP("Menu", "Deal O&n")));
  dealOn_->setObjectName(QStringLiteral("dealOn"));
  dealOn_->setCheckable(true);
  dealOn_->setChecked(Preferences().value(QStringLiteral("play/dealOn"), false).toBool());
  connect(dealOn_, &QAction::toggled, this, [this](bool on) {
    Preferences().setValue(QStringLiteral("play/dealOn"), on);
    demoHeld_ = false;
    scheduleDealOn();
  });
  addCommand(utilities, Command::Configure, QT_TRANSLATE_NOOP("Menu", "&Configure"));
  addCommand(bar, Command::ShowWinners, QT_TRANSLATE_NOOP("Menu", "Show &Winners"));
  QMenu* view = bar->addMenu(menuText(QT_TRANSLATE_NOOP("Menu", "&View")));
  view->setObjectName(QStringLiteral("viewMenu"));
  const std::array<std::pair<const char*, QKeySequence>, 3> zooms{
      {{QT_TRANSLATE_NOOP("Menu", "Zoom &Out"), QKeySequence::ZoomOut},
       {QT_TRANSLATE_NOOP("Menu", "&Fit"), QKeySequence(Qt::CTRL | Qt::Key_0)},
       {QT_TRANSLATE_NOOP("Menu", "Zoom &In"), QKeySequence::ZoomIn}}};
  for (int d : {1, -1, 0}) {
    QAction* a = view->addAction(menuText(zooms[static_cast<std::size_t>(d) + 1].first));
    a->setShortcut(zooms[static_cast<std::size_t>(d) + 1].second);
    connect(a, &QAction::triggered, this, [this, d] { stepZoom(d); });
    zoom_[static_cast<std::size_t>(d) + 1] = a;
  }
  addFullScreen(this, view);
  view->addSeparator();
  lastHandAction_ = view->addAction(menuText(QT_TRANSLATE_NOOP("Menu", "&Last Hand")));
  lastHandAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  lastHandAction_->setEnabled(false);  // until a hand has reached its showdown
  connect(lastHandAction_, &QAction::triggered, this, [this] {
    // Opened the first time at three fifths of the table's size.
    if (!lastHand_->isVisible() && !lastHand_->property("zolbaSized").toBool()) {
      lastHand_->resize(size() * 3 / 5);
      lastHand_->setProperty("zolbaSized", true);
    }
    // Beside the table, clear of the window's menu, wholly on the screen.
    if (!lastHand_->isVisible()) {
      const QScreen* shown = screen();
      const QRect area = shown != nullptr ? shown->availableGeometry() : frameGeometry();
      const QRect table(table_->mapToGlobal(QPoint(0, 0)), table_->size());
      const QRect menu(menuBar()->mapToGlobal(QPoint(0, 0)), menuBar()->size());
      const QSize frame = lastHand_->frameGeometry().size() - lastHand_->geometry().size();
      const QSize whole = (lastHand_->size() + frame).boundedTo(area.size());
      lastHand_->resize(whole - frame);
      const QPoint at = placeBeside(whole, table, {KeepFree{menu, 3}}, area, area);
      lastHand_->move(at);
    }
    lastHand_->show();
    lastHand_->raise();
  });
  QMenu* help = bar->addMenu(menuText(QT_TRANSLATE_NOOP("Menu", "&Help")));
  helpMenu_ = help;
  addCommand(help, Command::Help, QT_TRANSLATE_NOOP("Menu", "Ostrel General &Help"))
      ->setShortcut(QKeySequence(Qt::Key_F1));
  help->addSeparator();
  addCommand(help, Command::About, QT_TRANSLATE_NOOP("Menu", "&About Tressik"));
  addAboutOstrel(this, help);
}

QAction* GameWindow::action(Command command) const {
  auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

bool GameWindow::start() {
  // Without a window manager nothing maximises the window, so it is given the whole available
  // screen first; with one, the maximised state does the same.
  QRect available;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    available = screen->availableGeometry();
    // Restored from maximised, the window is centred and a little smaller than the screen.
    const QSize normal = available.size() * 4 / 5;
    setGeometry(
        QRect(available.center() - QPoint(normal.width() / 2, normal.height() / 2), normal));
    // The table as it will most likely be, so that the window's first paint already shows it.
    table_->setTableSize(table_->tableSizeFor(
        QSize(screen->availableGeometry().width(), screen->availableGeometry().height() -
                                                       menuBar()->sizeHint().height() -
                                                       statusBar()->sizeHint().height())));
  }
  // The game is laid out for the table as the maximised window shows it; a window manager that
  // gives it another size later lays it out anew while the table is empty. No input reaches
  // the game before its start-up has run: nothing is handled until this returns.
  showMaximized();
  // Without a window manager nothing maximises the window: it takes the whole screen itself,
  // once the window system has had a moment to answer.
  if (!available.isEmpty()) {
    QTimer::singleShot(kWindowManagerMs, this, [this, available] {
      if (isVisible() && !isFullScreen() && frameGeometry().size() != available.size() &&
          geometry().size() != available.size() && windowState() == Qt::WindowMaximized) {
        setGeometry(available);
      }
    });
  }

  platform::Services s;
  s.cards = table_;
  s.clock = clock_.get();
  s.sound = sound_;
  s.boxes = this;
  s.panels = panels_.get();
  s.balloon = balloon_;
  s.drawing = table_;
  s.humans = this;
  s.window = this;
  s.status = this;
  game_.useServices(s);

  watchCardPictures();
  activateWindow();
  table_->setFocus();
  const bool ok = game_.startUp();
  showMenuState();
  if (ok) records_->start();
  // The table as the window shows it once the window system has placed it.
  QTimer::singleShot(0, this, [this] {
    if (tableIsFree()) fitTable();
  });
  // The game's icon, for this window and every box and window of the game, looked up once the
  // table is up.
  QTimer::singleShot(0, this, [] { QApplication::setWindowIcon(gameIcon()); });
  return ok;
}

void GameWindow::watchCardPictures() {
  CardImages& pictures = *pictures_;
  pictures.onChanged = [this] {
    table_->redrawAll();
    lastHand_->view()->redrawAll();
  };
  // Told once the game has come back to the window: the box must not open inside a pause.
  pictures.onDeckFailed = [this](const QString& name) {
    whenFree([this, name] {
      auto* box =
          new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("Table", "Card Deck"),
                          QCoreApplication::translate("Table",
                                                      "The card deck \"%1\" could not be read. The "
                                                      "cards are drawn with our own deck.")
                              .arg(name),
                          QMessageBox::Ok, this);
      box->setAttribute(Qt::WA_DeleteOnClose);
      box->open();
    });
  };
  pictures.loadPreferences();
}

// --- Menu ---

void GameWindow::showMenuState() {
  const platform::MenuState m = game_.menuState();
  action(Command::Help)->setEnabled(m.helpEnabled);
  for (const Command speed : {Command::Fast, Command::Medium, Command::Slow})
    action(speed)->setChecked(m.speedChecked && m.speed == speed);
  action(Command::Sounds)
      ->setText(menuText(m.soundOn ? QT_TRANSLATE_NOOP("Menu", "Disable S&ounds")
                                   : QT_TRANSLATE_NOOP("Menu", "Enable S&ounds")));
  action(Command::PlayOn)->setChecked(m.playOn);
}

platform::TableSpot GameWindow::spotAt(int x, int y) const {
  if (game_.layout().insidePile(x, y)) return platform::TableSpot::pile();
  const CardId card = table_->cardAt(x, y);
  if (card == 0) return {};
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (game_.seat(s).hand[0] == card) return platform::TableSpot::holeCard(s);
  }
  return {};
}

// --- MessageBoxes ---

void GameWindow::messageBox(const std::string& text, const std::string& caption,
                            platform::Icon icon, platform::Reply<platform::Done>* closed) {
  // A box the game does not wait for, raised while a step is under way, is the window's own
  // news (the statistics could not be written): it waits until the step has ended.
  if (closed == nullptr && game_.waiting()) {
    whenFree([this, text, caption, icon] { messageBox(text, caption, icon, nullptr); });
    return;
  }
  QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
  if (icon == platform::Icon::Information) qtIcon = QMessageBox::Information;
  if (icon == platform::Icon::Stop) qtIcon = QMessageBox::Critical;
  auto* box = new QMessageBox(qtIcon, QString::fromStdString(caption), QString::fromStdString(text),
                              QMessageBox::Ok, isVisible() ? this : nullptr);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setTextFormat(Qt::PlainText);
  widenForCaption(*box);
  if (isVisible()) placeBox(box);
  if (closed != nullptr) {
    const auto to = answerTo(*closed);
    asking(box, *closed, to);
    // Dealing on by itself, the table closes its winners and round boxes after a few seconds.
    if (demoPlays()) {
      QTimer::singleShot(3 * game_.table().pauseMs, box, [this, box] {
        if (demoPlays() && box->isVisible()) box->done(QMessageBox::Ok);
      });
    }
    connect(box, &QMessageBox::finished, this, [this, to] {
      answer(to, Done{});
      // The table is the active window again, not only the focus, so keys like F2 reach it;
      // unless the step went on into a dialog or a box, which keeps the keys.
      if (QApplication::activeModalWidget() == nullptr) focusMainWindow();
    });
  } else {
    ++openBoxes_;
    connect(box, &QMessageBox::finished, this, [this] {
      focusMainWindow();
      if (--openBoxes_ == 0 && closeAfterBoxes_) postClose();
    });
  }
  box->open();
}

// --- HumanDialogs ---

void GameWindow::askBet(const platform::BetRequest& request,
                        platform::Reply<platform::BetReply>& reply) {
  askForAttention();
  if (request.seat == refusalSeat_) clearRefusal();
  const SeatNo s = request.seat;
  turnSeat_ = s;
  const auto to = answerTo(reply);
  QDialog* d = openBetDialog(
      this, request, [this, to](platform::BetReply r) { answer(to, std::move(r)); },
      [this, s](QSize size) { return besideSeat(size, s); });
  giveLiveActions(d);
  asking(d, reply, to);
}

void GameWindow::askCard(const platform::CardRequest& request, platform::Reply<bool>& yes) {
  askForAttention();
  const SeatNo s = request.seat;
  turnSeat_ = s;
  const auto to = answerTo(yes);
  QDialog* d = openCardDialog(
      this, request, [this, to](bool take) { answer(to, take); },
      [this, s](QSize size) { return besideSeat(size, s); });
  giveLiveActions(d);
  asking(d, yes, to);
}

// A box beside the pile, clear of the cards, the panels and the instruction.
void GameWindow::placeBox(QWidget* box) {
  box->adjustSize();
  keepPlaced(box, [this](QSize size) { return besideSeat(size, 0); });
}

QPoint GameWindow::besideSeat(QSize size, SeatNo s) const {
  QRect near;
  const auto keep = tableKeepFree(
      *table_,
      [this, s](const platform::TableItem& i) {
        if (s == 0) return false;
        if (i.kind == platform::TableItem::Text) return i.seat == s;
        if (i.kind != platform::TableItem::Card) return false;
        const auto& hand = game_.seat(s).hand;
        return std::find(hand.begin(), hand.end(), i.card) != hand.end();
      },
      near);
  const QRect window(table_->mapToGlobal(QPoint(0, 0)), table_->size());
  const QScreen* shown = screen();
  return placeBeside(size, near, keep, window,
                     shown != nullptr ? shown->availableGeometry() : window);
}

// A person's turn while the table is behind another window: the desktop is asked to show it.
void GameWindow::askForAttention() {
  if (!isActiveWindow()) QApplication::alert(this);
}

// --- StatusLine ---

void GameWindow::showStatus(const platform::TableStatus& st) {
  lastStatus_ = st;
  const QString line = statusLineText(st);
  status_->setText(
      refusalStatus_.isEmpty() ? line : refusalStatus_ + QStringLiteral("   \u00b7   ") + line);
}

// A refused entry is said the moment its dialog closes, on the status line and in a note by
// the seat's name, until the seat is asked again or the hand ends.
void GameWindow::sayRefusal(SeatNo s, const std::string& entry, BetRefusal refusal) {
  const int n = betEntryValue(entry);
  const QString why = refusal == BetRefusal::NotABet
                          ? QCoreApplication::translate("Table", "%1 is not a bet").arg(n)
                          : QCoreApplication::translate("Table", "%1 is below the bet of %2")
                                .arg(n)
                                .arg(game_.seat(s).bet);
  refusalSeat_ = s;
  refusalStatus_ = QCoreApplication::translate("Table", "%1: %2, asked again at the next pass")
                       .arg(QString::fromStdString(game_.seat(s).name), why);
  if (refusalNote_ == nullptr) {
    refusalNote_ = new QLabel(table_);
    refusalNote_->setObjectName(QStringLiteral("refusalNote"));
    refusalNote_->setAttribute(Qt::WA_TransparentForMouseEvents);
    refusalNote_->setTextFormat(Qt::PlainText);
    refusalNote_->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(0, 0, 0, 150); color: rgb(255, 214, 64); padding: 1px 4px; "
        "border-radius: 3px; }"));
  }
  refusalNote_->setText(QCoreApplication::translate("Table", "%1: asked again").arg(why));
  placeRefusalNote();
  refusalNote_->show();
  refusalNote_->raise();
  showStatus(lastStatus_);
}

void GameWindow::clearRefusal() {
  if (refusalSeat_ == 0) return;
  refusalSeat_ = 0;
  refusalStatus_.clear();
  if (refusalNote_ != nullptr) refusalNote_->hide();
  showStatus(lastStatus_);
}

// A note by a seat's name: the table's letters, a little smaller, at the table's scale.
QFont GameWindow::noteFont() const {
  QFont f = table_->tableFont();
  const int px = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
  f.setPixelSize(std::max(7, static_cast<int>(std::lround(px * 0.85 * table_->scale()))));
  return f;
}

// What the showdown says by a seat's name: its total, or why it is out of the hand.
QString GameWindow::showdownNote(SeatNo s) const {
  const SeatState& st = game_.seat(s);
  if (!st.out)
    return QStringLiteral("total %1").arg(QString::fromStdString(pointsText(st.totalPoints)));
  switch (outCause_[static_cast<std::size_t>(s)]) {
    case static_cast<int>(DropCause::Bust):
      return QStringLiteral("bust");
    case static_cast<int>(DropCause::Fold):
      return QStringLiteral("folded");
    default:
      return QStringLiteral("dropped");
  }
}

// Each seat's total, or its mark when it is out, beside its name from the showdown until the
// table is wiped.
void GameWindow::showShowdownNotes() {
  for (SeatNo s = 1; s <= kSeats; ++s) {
    QLabel*& note = showdownNotes_[static_cast<std::size_t>(s)];
    if (note == nullptr) {
      note = new QLabel(table_);
      note->setObjectName(QStringLiteral("showdownNote%1").arg(s));
      note->setAttribute(Qt::WA_TransparentForMouseEvents);
      note->setTextFormat(Qt::PlainText);
    }
    const bool out = game_.seat(s).out != 0;
    note->setStyleSheet(out ? QStringLiteral("QLabel { background: rgb(120, 20, 20); color: white; "
                                             "padding: 0px 4px; border-radius: 3px; }")
                            : QStringLiteral("QLabel { background: rgba(0, 0, 0, 140); color: "
                                             "rgb(255, 214, 64); padding: 0px 4px; "
                                             "border-radius: 3px; }"));
    note->setText(showdownNote(s));
  }
  showingShowdown_ = true;
  placeShowdownNotes();
}

void GameWindow::hideShowdownNotes() {
  showingShowdown_ = false;
  for (QLabel* note : showdownNotes_)
    if (note != nullptr) note->hide();
}

// Beside the name, on the side towards the middle of the table.
void GameWindow::placeShowdownNotes() {
  if (!showingShowdown_) return;
  const QFont f = noteFont();
  for (SeatNo s = 1; s <= kSeats; ++s) {
    QLabel* note = showdownNotes_[static_cast<std::size_t>(s)];
    QRect name;
    for (const platform::TableItem& i : table_->items())
      if (i.kind == platform::TableItem::Text && i.seat == s)
        name = QRect(i.rect.x, i.rect.y, i.rect.width, i.rect.height);
    if (name.isEmpty()) {
      note->hide();
      continue;
    }
    note->setFont(f);
    note->adjustSize();
    const int width = static_cast<int>(std::ceil(note->width() / table_->scale()));
    const bool right = name.center().x() > table_->tableSize().width() / 2 + 100;
    table_->placeChild(note, QPoint(right ? name.left() - 8 - width : name.right() + 8, name.y()));
    note->show();
    note->raise();
  }
}

// To the right of the seat's name, on the name's line, at the table's scale.
void GameWindow::placeRefusalNote() {
  if (refusalNote_ == nullptr || refusalSeat_ == 0) return;
  QRect name;
  for (const platform::TableItem& i : table_->items()) {
    if (i.kind == platform::TableItem::Text && i.seat == refusalSeat_)
      name = QRect(i.rect.x, i.rect.y, i.rect.width, i.rect.height);
  }
  if (name.isEmpty()) {
    refusalNote_->hide();
    return;
  }
  refusalNote_->setFont(noteFont());
  refusalNote_->adjustSize();
  table_->placeChild(refusalNote_, QPoint(name.right() + 10, name.y()));
}

void GameWindow::showDeciding(SeatNo s) {
  table_->lightSeat(s);
  setProperty(kTurnNoteProperty, ownTotalNote(game_, s));
}

// --- the player's commands ---

void GameWindow::step(Task<> what) {
  if (onFirstStep) std::exchange(onFirstStep, nullptr)();
  try {
    if (!game_.begin(std::move(what))) return;
  } catch (const std::exception& e) {
    stepFailed(e);
    return;
  }
  showMenuState();
  if (!game_.waiting()) stepEnded();
}

template <class T>
GameWindow::AnswerTo<T> GameWindow::answerTo(platform::Reply<T>& reply) {
  return std::make_shared<platform::Reply<T>*>(&reply);
}

template <class T>
void GameWindow::asking(QWidget* w, platform::Reply<T>& reply, const AnswerTo<T>& to) {
  asking_.emplace_back(w);
  reply.answeredBy([to, shown = QPointer<QWidget>(w)] {
    *to = nullptr;
    delete shown.data();
  });
}

template <class T>
void GameWindow::answer(const AnswerTo<T>& to, T value) {
  if (platform::Reply<T>* reply = *to) answer(*reply, std::move(value));
}

template <class T>
void GameWindow::answer(platform::Reply<T>& reply, T value) {
  std::erase_if(asking_, [](const QPointer<QWidget>& w) { return w.isNull() || !w->isVisible(); });
  reply.give(std::move(value));
  replyCame();
}

void GameWindow::replyCame() {
  bool ended = false;
  try {
    ended = game_.settle();
  } catch (const std::exception& e) {
    stepFailed(e);
    return;
  }
  showMenuState();
  if (ended) stepEnded();
}

void GameWindow::stepFailed(const std::exception& e) {
  game_.abandon();
  const std::string text = std::string("The game has met a fault it cannot go on from: ") +
                           e.what() + ".\nThe table closes.";
  std::fprintf(stderr, "zolba: %s\n", text.c_str());
  records_->watchers().announce(text);
  whenFree_.clear();
  queued_.reset();
  commandUnderWay_.reset();
  //: A box, after which the table closes: %1 the fault, as the program names it (English).
  messageBox(QCoreApplication::translate("Table",
                                         "The game has met a fault it cannot go on from: %1.\nThe "
                                         "table closes.")
                 .arg(QString::fromUtf8(e.what()))
                 .toStdString(),
             shownTitle().toStdString(), platform::Icon::Stop, nullptr);
  postClose();
}

std::string GameWindow::hostTable(int port, const std::string& code,
                                  const net::TableSecret& secret) {
  if (hosted_) return "A table is hosted already.";
  // The game's services change hands between steps only.
  if (game_.waiting()) return "Wait for the turn under way to end, then host the table.";
  try {
    hosted_ = std::make_unique<HostedTable>(*this, port, code, secret);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

void GameWindow::stopHosting() {
  if (!hosted_) return;
  hosted_->end("hosting was stopped");
  whenFree([this] {
    hosted_.reset();
    game_.showNextStep();
  });
}

void GameWindow::whenFree(std::function<void()> what) {
  if (game_.waiting()) {
    whenFree_.push_back(std::move(what));
  } else {
    what();
  }
}

void GameWindow::stepEnded() {
  asking_.clear();
  if (const auto c = std::exchange(commandUnderWay_, std::nullopt)) keepPreferences(*c);
  // The game goes on at once: no card is left on its way.
  table_->finishMotion();
  for (auto& told : std::exchange(whenFree_, {})) told();
  if (const auto c = std::exchange(queued_, std::nullopt)) {
    command(*c);
    return;
  }
  schedulePlayOn();
}

void GameWindow::schedulePlayOn() {
  if (!game_.waiting() && game_.playsOnByItself() && !playOn_->isActive()) {
    game_.showNextStep();
    playOn_->start(game_.table().pauseMs);
  }
  scheduleDealOn();
}

bool GameWindow::demoPlays() const {
  return dealOn_ != nullptr && dealOn_->isChecked() && !demoHeld_ && !game_.playedByPerson(1) &&
         !game_.playedByPerson(4) && !hosted_;
}

void GameWindow::scheduleDealOn() {
  if (demoPlays() && !game_.waiting() && game_.table().gameOver && !dealOnTimer_->isActive())
    dealOnTimer_->start(2 * game_.table().pauseMs);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  // A key typed at the table while a person's dialog waits is the dialog's: it goes there, and
  // the dialog comes forward.
  if (watched == table_ &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    if (QWidget* d = turnDialog()) {
      const auto* key = static_cast<QKeyEvent*>(event);
      QKeyEvent copy(event->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                     static_cast<quint16>(key->count()));
      d->raise();
      d->activateWindow();
      QWidget* to = d->focusWidget() != nullptr ? d->focusWidget() : d;
      QApplication::sendEvent(to, &copy);
      return true;
    }
  }
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) &&
      demoPlays() && event->spontaneous()) {
    demoHeld_ = true;
    dealOnTimer_->stop();
  }
  return QMainWindow::eventFilter(watched, event);
}

void GameWindow::confirmThrowAway(const std::function<void()>& deal) {
  Preferences prefs;
  const QString key = QStringLiteral("play/askBeforeThrowingHand");
  if (!prefs.value(key, true).toBool()) {
    deal();
    return;
  }
  auto* box = new QMessageBox(
      QMessageBox::Question, QCoreApplication::translate("Table", "Deal a New Game"),
      QCoreApplication::translate("Table", "Throw away this hand and its pot?"),
      QMessageBox::NoButton, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setObjectName(QStringLiteral("throwAwayBox"));
  QPushButton* dealButton =
      box->addButton(QCoreApplication::translate("Table", "Deal"), QMessageBox::AcceptRole);
  QPushButton* keep =
      box->addButton(QCoreApplication::translate("Table", "Keep Playing"), QMessageBox::RejectRole);
  box->setDefaultButton(keep);
  box->setEscapeButton(static_cast<QAbstractButton*>(keep));
  auto* dontAsk = new QCheckBox(QCoreApplication::translate("Table", "Don't ask again"), box);
  box->setCheckBox(dontAsk);
  widenForCaption(*box);
  placeBox(box);
  connect(box, &QMessageBox::finished, this, [this, box, dealButton, dontAsk, key, deal] {
    focusMainWindow();
    // "Keep Playing": a hand that plays by itself goes on where it stood.
    if (box->clickedButton() != static_cast<QAbstractButton*>(dealButton)) {
      schedulePlayOn();
      return;
    }
    if (dontAsk->isChecked()) Preferences().setValue(key, false);
    // Another step may have started while the box was up: the deal waits for its end.
    if (game_.waiting()) {
      queued_ = Command::Deal;
      return;
    }
    deal();
  });
  box->open();
}

bool GameWindow::answersAtOnce(Command command) {
  switch (command) {
    case Command::Fast:
    case Command::Medium:
    case Command::Slow:
    case Command::Sounds:
    case Command::PlayOn:
      return true;
    default:
      return false;
  }
}

void GameWindow::command(Command command) {
  if (command == Command::Deal || command == Command::DealFaceUp) demoHeld_ = false;
  if (command == Command::Exit) {
    close();
    return;
  }
  // While a step is under way, a setting changes at once; any other command waits for the
  // step's end (the last one given).
  if (game_.waiting()) {
    // The winners list is only read: it opens beside a person's turn, as a box of its own.
    if (command == Command::ShowWinners && waitsForPerson()) {
      openWinnersDialog(this, table_, QString::fromStdString(winnersText()), [this] {
        if (QWidget* d = turnDialog()) d->activateWindow();
      });
      return;
    }
    if (answersAtOnce(command)) {
      platform::runNow(game_.menuCommand(command));
      showMenuState();
      keepPreferences(command);
    } else {
      queued_ = command;
    }
    return;
  }
  // In the middle of a hand a new deal throws the pot away: the player is asked first.
  if (command == Command::Deal && !game_.table().gameOver) {
    confirmThrowAway([this] { runCommand(Command::Deal); });
    return;
  }
  runCommand(command);
}

void GameWindow::runCommand(Command command) {
  if (command == Command::Deal || command == Command::DealFaceUp) fitTable();
  // What the command chose is kept once its step has ended (a dialog may answer later).
  commandUnderWay_ = command;
  step(game_.menuCommand(command));
}

void GameWindow::keepPreferences(Command command) {
  Preferences prefs;
  if (command == Command::PlayOn) {
    prefs.setValue(QStringLiteral("play/playOnWhenOut"), game_.menuState().playOn);
  }
  if (command == Command::Configure) {
    prefs.setValue(QStringLiteral("players/strength"), strengthPreference(game_.strength()));
    prefs.remove(QStringLiteral("players/strong"));
    for (const SeatNo seat : {1, 4}) {
      prefs.setValue(QStringLiteral("seats/%1/playedByComputer").arg(seat),
                     !game_.playedByPerson(seat));
    }
  }
}

void GameWindow::comeForward() {
  if (isMinimized()) showMaximized();
  raise();
  activateWindow();
  QApplication::alert(this);
}

// --- WindowControl ---

void GameWindow::postClose() {
  // The box that says why stays up until it is closed.
  if (openBoxes_ > 0) {
    closeAfterBoxes_ = true;
    return;
  }
  QTimer::singleShot(0, this, [this] { close(); });
}

void GameWindow::askForDeal() {
  // The timer owns the call and deletes it once made, which the analyzer cannot see.
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
  QTimer::singleShot(0, this, [this] { command(Command::Deal); });
}

void GameWindow::focusMainWindow() {
  activateWindow();
  table_->setFocus();
}

void GameWindow::showHelp() {
  if (!help_) {
    help_ = new QTextBrowser();
    help_->setAttribute(Qt::WA_DeleteOnClose);
    help_->setObjectName(QStringLiteral("helpWindow"));
    help_->setWindowTitle(QCoreApplication::translate("Table", "Ostrel General Help"));
    help_->setOpenExternalLinks(false);
    // Wholly on the screen, over the table.
    const QScreen* shown = screen();
    const QRect area = shown != nullptr ? shown->availableGeometry() : frameGeometry();
    const QSize size = QSize(640, 560).boundedTo(area.size() - QSize(16, 48));
    help_->resize(size);
    const QRect table(table_->mapToGlobal(QPoint(0, 0)), table_->size());
    help_->move(std::clamp(table.center().x() - size.width() / 2, area.left(),
                           std::max(area.left(), area.right() - 8 - size.width())),
                std::clamp(table.center().y() - size.height() / 2, area.top() + 32,
                           std::max(area.top() + 32, area.bottom() - 40 - size.height())));
    // The page in the window's language ("help/zolba-help_de.html"), else the English one. Only
    // a plain file: a pipe or a device in its place would hold the window.
    QStringList pages;
    if (const QString language = shownLanguage(); !language.isEmpty())
      pages << QStringLiteral("help/zolba-help_%1.html").arg(language);
    pages << QStringLiteral("help/zolba-help.html");
    QString file;
    for (const QString& name : pages) {
      const QString path = QDir::current().absoluteFilePath(name);
      if (QFileInfo(path).isFile()) {
        file = path;
        break;
      }
    }
    if (!file.isEmpty()) {
      help_->setSource(QUrl::fromLocalFile(file));
    } else {
      help_->setHtml(QCoreApplication::translate("Table", kBuiltInHelp));
    }
  }
  // Opened at its contents: the top of the document.
  help_->scrollToAnchor(QStringLiteral("contents"));
  help_->moveCursor(QTextCursor::Start);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void GameWindow::closeHelp() {
  if (help_) help_->close();
}

void GameWindow::runAboutDialog(platform::Reply<platform::Done>& closed) {
  const auto to = answerTo(closed);
  asking(openAboutDialog(this, table_, [this, to] { answer(to, Done{}); }), closed, to);
}

void GameWindow::runNamesDialog(const platform::NamesRequest& request,
                                platform::Reply<platform::NamesReply>& reply) {
  const auto to = answerTo(reply);
  asking(openNamesDialog(this, table_, *pictures_, request,
                         [this, to](platform::NamesReply r) {
                           if (auto* owner = window()) owner->activateWindow();
                           answer(to, std::move(r));
                         }),
         reply, to);
}

void GameWindow::runWinnersDialog(const std::string& text,
                                  platform::Reply<platform::Done>& closed) {
  const auto to = answerTo(closed);
  asking(openWinnersDialog(this, table_, QString::fromStdString(text),
                           [this, to] { answer(to, Done{}); }),
         closed, to);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  // Closed in the middle of a step: the step is given up, and each reply it waited for tells
  // its answerer (the dialog or box closes, the pause stops, the far seat's question is
  // dropped); then the hosted table ends with nothing left to answer.
  game_.abandon();
  asking_.clear();
  if (hosted_) hosted_->leave("the host has closed the game");
  hosted_.reset();
  whenFree_.clear();
  queued_.reset();
  commandUnderWay_.reset();
  records_->flush();
  // A deck being read ends with the card under way: the game does not wait for the whole deck.
  pictures_->stopReading();
  closeHelp();
  balloon_->hide();
  event->accept();
}

}  // namespace zolba::ui
