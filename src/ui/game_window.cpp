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
#include "ui/table_preferences.h"
#include "ui/table_view.h"
#include "ui/turn_note.h"
#include "ui/ui_clock.h"

namespace zolba::ui {

using platform::Command;

namespace {

// How long a window manager has to maximise the window before the window does it itself.
constexpr int kWindowManagerMs = 400;

// The table window's title, in the player's language.
QString shownTitle() { return QCoreApplication::translate("Table", "Ostrel (Zolba) Card Game"); }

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
      sound_(sound),
      help_(table_) {
  setWindowTitle(shownTitle());
  setCentralWidget(table_);
  // The smallest window still shows every seat apart.
  table_->setMinimumSize(TableView::smallestShown());
  driveSteps();
  dialogs_ = std::make_unique<TableDialogs>(*this, *table_, game_, steps_, *pictures_);
  dialogs_->dealsOn = [this] { return demoPlays(); };
  dialogs_->focusTable = [this] { focusMainWindow(); };
  dialogs_->onBetAsked = [this](SeatNo s) {
    if (s == refusalSeat_) clearRefusal();
  };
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
    if (!game_.waiting() && game_.playsOnByItself()) steps_.step(game_.onPileClick());
  });
  balloon_->speakerCards = [this](SeatNo s) {
    QRect row;
    for (const CardId c : game_.seat(s).hand) {
      if (c != 0 && table_->card(c).placed)
        row |= QRect(table_->card(c).x, table_->card(c).y, platform::kCardWidth,
                     platform::kCardHeight);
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
    menu_->lastHand()->setEnabled(true);
  };
  // Clicks and keys on the table start a step when none is under way; while one is, they are
  // not for the game (a player clicks again once the table has settled).
  table_->onLeftPress = [this](int x, int y) {
    if (!game_.waiting()) {
      steps_.step(game_.press(spotAt(x, y)));
    } else if (QWidget* d = dialogs_->turnDialog()) {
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
    steps_.answer(over, Done{});
  };
  records_ = std::make_unique<TableRecords>(this, game_);
  records_->addMenuItems(menu_->helpMenu());
  watcher_ = std::make_unique<Watcher>(*this);
  records_->watchers().add(watcher_.get());
  // The space bar is a click on the pile.
  table_->onSpace = [this] {
    if (!game_.waiting()) steps_.step(game_.press(platform::TableSpot::pile()));
  };
  // The seats the computer plays, the playing on, the strength and the zoom are the player's
  // own preferences.
  TablePreferences::giveTo(game_);
  table_->setZoom(TablePreferences::zoom());
  table_->onResized = [this] {
    if (game_.services().felt != nullptr) fitTable();
  };
  table_->onRescaled = [this] {
    panels_->placePanels();
    placeRefusalNote();
    placeShowdownNotes();
    balloon_->rescale();
    // The dialogs grow with the table, as the panels do.
    setProperty(kDialogScaleProperty, table_->scale());
    // A window resized lays the table out again at once, in the middle of a hand too.
    if (game_.services().felt != nullptr) QTimer::singleShot(0, this, [this] { fitTable(); });
    zoom_.update();
  };
}

// The game lays the table out from its logical size (the window's table area over the zoom):
// the pile and the seats. A new zoom or window size lays it out again at once: an empty table
// afresh, a hand in play with its cards gliding to their seats' new places. Never in the middle
// of a step of the game: then it follows as soon as the step is over.
bool GameWindow::tableIsFree() const { return game_.table().gameOver && table_->items().empty(); }

void GameWindow::fitTable() {
  const QSize wanted = table_->wantedTableSize();
  if (wanted == table_->tableSize() || game_.services().felt == nullptr) return;
  // A person's turn waits at a settled table: it is laid out at once, the dialog placed again.
  if (game_.waiting() && !waitsForPerson()) {
    QTimer::singleShot(50, this, [this] { fitTable(); });
    return;
  }
  // (A joining window lays its table out at its own size: nothing to tell it.)
  if (tableIsFree()) {
    table_->setTableSize(wanted);
  } else {
    // Each card goes to its place in its seat's row at the new size, gliding there.
    table_->relay(wanted);
  }
  dialogs_->placeTurnDialogs();
}

GameWindow::~GameWindow() {
  records_->watchers().remove(watcher_.get());
  // The step goes first: what it waits for is told and closes, unanswered.
  game_.abandon();
  hosting_.leave();
  closeHelp();
}

void GameWindow::buildMenu() {
  TableMenu::Handlers h;
  h.command = [this](Command c) { command(c); };
  h.peek = [this](SeatNo s) {
    if (!game_.waiting()) steps_.step(game_.press(platform::TableSpot::holeCard(s)));
  };
  h.hostTable = [this] { openHostDialog(*this); };
  h.joinTable = [this] { openJoinDialog(*this, sound_); };
  h.lastHand = [this] { showLastHand(); };
  h.dealOn = [this](bool) {
    demoHeld_ = false;
    scheduleDealOn();
  };
  menu_ = std::make_unique<TableMenu>(*this, zoom_, std::move(h));
  // While a person decides, the zoom, the full screen, Last Hand and Exit answer their keys from
  // the dialog too (the table log's key is a letter, which the bet field takes).
  dialogs_->liveActions = {zoom_.action(-1),
                           zoom_.action(0),
                           zoom_.action(1),
                           menu_->lastHand(),
                           findChild<QAction*>(QStringLiteral("fullScreen")),
                           menu_->action(Command::Exit)};
}

void GameWindow::showLastHand() {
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
  s.felt = table_;
  s.clock = clock_.get();
  s.sound = sound_;
  s.boxes = dialogs_.get();
  s.panels = panels_.get();
  s.balloon = balloon_;
  s.humans = dialogs_.get();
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

platform::TableSpot GameWindow::spotAt(int x, int y) const {
  const QSize size = table_->tableSize();
  if (platform::onPile({x, y}, {size.width(), size.height()})) return platform::TableSpot::pile();
  // A hole card under the press: whose it is; whether this screen may look at it is the game's.
  const SeatNo s = table_->holeCardAt(x, y);
  return s != 0 ? platform::TableSpot::holeCard(s) : platform::TableSpot{};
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

void GameWindow::stepFailed(const std::exception& e) {
  const std::string text = std::string("The game has met a fault it cannot go on from: ") +
                           e.what() + ".\nThe table closes.";
  std::fprintf(stderr, "zolba: %s\n", text.c_str());
  records_->watchers().announce(text);
  //: A box, after which the table closes: %1 the fault, as the program names it (English).
  dialogs_->messageBox(QCoreApplication::translate("Table",
                                                   "The game has met a fault it cannot go on "
                                                   "from: %1.\nThe table closes.")
                           .arg(QString::fromUtf8(e.what()))
                           .toStdString(),
                       shownTitle().toStdString(), platform::Icon::Stop, nullptr);
  postClose();
}

void GameWindow::driveSteps() {
  steps_.onSettled = [this] { showMenuState(); };
  steps_.onEnded = [this](std::optional<Command> ran) {
    if (ran) TablePreferences::keepAfter(*ran, game_);
    // The game goes on at once: no card is left on its way.
    table_->finishMotion();
  };
  steps_.onHeld = [this](Command c) { command(c); };
  steps_.onFree = [this] { schedulePlayOn(); };
  steps_.onFailed = [this](const std::exception& e) { stepFailed(e); };
}

void GameWindow::schedulePlayOn() {
  if (!game_.waiting() && game_.playsOnByItself() && !playOn_->isActive()) {
    game_.showNextStep();
    playOn_->start(game_.table().pauseMs);
  }
  scheduleDealOn();
}

bool GameWindow::demoPlays() const {
  return menu_ != nullptr && menu_->dealOn()->isChecked() && !demoHeld_ &&
         !game_.playedByPerson(1) && !game_.playedByPerson(4) && hosting_.table() == nullptr;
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
    if (QWidget* d = dialogs_->turnDialog()) {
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
  if (!TablePreferences::askBeforeThrowingHand()) {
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
  dialogs_->placeBox(box);
  connect(box, &QMessageBox::finished, this, [this, box, dealButton, dontAsk, deal] {
    focusMainWindow();
    // "Keep Playing": a hand that plays by itself goes on where it stood.
    if (box->clickedButton() != static_cast<QAbstractButton*>(dealButton)) {
      schedulePlayOn();
      return;
    }
    if (dontAsk->isChecked()) TablePreferences::neverAskBeforeThrowingHand();
    // Another step may have started while the box was up: the deal waits for its end.
    if (game_.waiting()) {
      steps_.hold(Command::Deal);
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
        if (QWidget* d = dialogs_->turnDialog()) d->activateWindow();
      });
      return;
    }
    if (answersAtOnce(command)) {
      platform::runNow(game_.menuCommand(command));
      showMenuState();
      TablePreferences::keepAfter(command, game_);
    } else {
      steps_.hold(command);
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
  steps_.command(command, game_.menuCommand(command));
}

void GameWindow::comeForward() {
  if (isMinimized()) showMaximized();
  raise();
  activateWindow();
  QApplication::alert(this);
}

// --- WindowControl ---

void GameWindow::postClose() { dialogs_->closeWindow(); }

void GameWindow::askForDeal() {
  // The timer owns the call and deletes it once made, which the analyzer cannot see.
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
  QTimer::singleShot(0, this, [this] { command(Command::Deal); });
}

void GameWindow::focusMainWindow() {
  activateWindow();
  table_->setFocus();
}

void GameWindow::showHelp() { help_.show(); }

void GameWindow::closeHelp() { help_.close(); }

void GameWindow::closeEvent(QCloseEvent* event) {
  // Closed in the middle of a step: the step is given up, and each reply it waited for tells
  // its answerer (the dialog or box closes, the pause stops, the far seat's question is
  // dropped); then the hosted table ends with nothing left to answer.
  steps_.giveUp();
  hosting_.leave();
  records_->flush();
  // A deck being read ends with the card under way: the game does not wait for the whole deck.
  pictures_->stopReading();
  closeHelp();
  balloon_->hide();
  event->accept();
}

}  // namespace zolba::ui
