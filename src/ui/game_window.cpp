#include "ui/game_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "ui/balloon.h"
#include "ui/card_art.h"
#include "ui/card_images.h"
#include "ui/dialog_units.h"
#include "ui/dialogs.h"
#include "ui/panels.h"
#include "ui/preferences.h"
#include "ui/records.h"
#include "ui/table_view.h"
#include "ui/ui_clock.h"

namespace zolba::ui {

void widenForCaption(QMessageBox& box) {
  const int wanted = captionRoom(box.windowTitle());
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
}

namespace {
// Menu texts are shown as they stand: an ampersand is a letter, not a mnemonic.
QString menuText(const char* text) {
  return QString::fromUtf8(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

const char* const kBuiltInHelp =
    "<h1>Ostrel Zolba</h1><p>Six seats play for the pot: get your card points as close as "
    "possible to 7 or to 27. Deal with F2 or \"Deal a New Game\", then click the pile (or press "
    "the space bar) to run a betting cycle and a card cycle in turn.</p><p>The full help, "
    "help/zolba-help.html, was not found in the game's folder.</p>";
}  // namespace

GameWindow::GameWindow(platform::Sound* sound)
    : table_(new TableView(this)),
      panels_(std::make_unique<PanelsView>(table_)),
      balloon_(new BalloonView(table_)),
      clock_(std::make_unique<UiClock>()),
      sound_(sound) {
  setWindowTitle(QString::fromUtf8(kWindowTitle));
  setCentralWidget(table_);
  buildMenu();
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("statusText"));
  statusBar()->addWidget(status_, 1);
  statusBar()->setSizeGripEnabled(false);
  playOn_ = new QTimer(this);
  playOn_->setSingleShot(true);
  connect(playOn_, &QTimer::timeout, this, [this] {
    // Never inside another step (a box of the game runs its own event loop).
    if (busy_ > 0 || QApplication::activeModalWidget() != nullptr) {
      schedulePlayOn();
      return;
    }
    if (game_.playsOnByItself()) step([this] { game_.onPileClick(); });
  });
  table_->onLeftPress = [this](int x, int y) { step([=, this] { game_.onLeftButtonDown(x, y); }); };
  records_ = std::make_unique<TableRecords>(this, game_);
  records_->addMenuItems(helpMenu_);
  // The space bar is a click on the pile.
  table_->onSpace = [this] {
    step([this] { game_.onLeftButtonDown(game_.layout.pileX, game_.layout.pileY); });
  };
  // The seats the computer plays and the playing on are the player's own preferences.
  Preferences prefs;
  for (const SeatNo seat : {1, 4}) {
    game_.setPlayedByComputer(
        seat, prefs.value(QStringLiteral("seats/%1/playedByComputer").arg(seat), false).toBool());
  }
  game_.playOnWhenOut = prefs.value(QStringLiteral("play/playOnWhenOut"), true).toBool();
  game_.setStrongPlayers(prefs.value(QStringLiteral("players/strong"), false).toBool());
  clock_->onWait = [this] { table_->advance(); };
  table_->setZoom(prefs.value(QStringLiteral("view/zoom"), 0.0).toDouble());
  table_->onRescaled = [this] {
    panels_->placePanels();
    balloon_->rescale();
    // The dialogs grow with the table, as the panels do.
    setProperty(kDialogScaleProperty, table_->scale());
    // A window resized while the table is empty lays it out again at once.
    if (busy_ == 0 && tableIsFree() && game_.os.drawing != nullptr) {
      QTimer::singleShot(0, this, [this] { fitTable(); });
    }
  };
}

// The game lays the table out from its logical size: the pile once, the seats at every deal, and
// the cards of a hand stay where they were laid. So the logical size (the window's table area
// over the zoom) is fixed at start-up and again just before each deal, or at once while the
// table is empty; in the middle of a hand a new zoom or window size only changes the scale the
// table is shown at, so that it fits the window whole, and takes full effect at the next deal.
bool GameWindow::tableIsFree() const { return game_.table.gameOver && table_->items().empty(); }

void GameWindow::fitTable() {
  if (busy_ > 0) return;
  const QSize wanted = table_->wantedTableSize();
  if (wanted == table_->tableSize()) return;
  table_->setTableSize(wanted);
  game_.takeTableSize();
}

void GameWindow::stepZoom(int direction) {
  static constexpr std::array<qreal, 10> kSteps{0.5, 0.67, 0.8, 1.0, 1.25,
                                                1.5, 1.75, 2.0, 2.5, 3.0};
  qreal zoom = 0;  // Fit
  if (direction != 0) {
    // From the zoom the table is shown at now, the next step in that direction.
    const qreal now = table_->scale();
    zoom = direction > 0 ? kSteps.back() : kSteps.front();
    for (const qreal z : kSteps) {
      if (direction > 0 && z > now + 0.01) {
        zoom = z;
        break;
      }
      if (direction < 0 && z < now - 0.01) zoom = z;
    }
  }
  table_->setZoom(zoom);
  Preferences().setValue(QStringLiteral("view/zoom"), zoom);
  if (tableIsFree()) fitTable();
}

GameWindow::~GameWindow() { closeHelp(); }

QAction* GameWindow::addCommand(QWidget* menu, int command, const char* text, bool checkable) {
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
  QMenu* file = bar->addMenu(QStringLiteral("File"));
  addCommand(file, platform::kCmdExit, "Exit")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  QMenu* deal = bar->addMenu(QStringLiteral("Deal"));
  addCommand(deal, platform::kCmdDeal, "Deal a New Game")->setShortcut(QKeySequence(Qt::Key_F2));
  addCommand(deal, platform::kCmdDealFaceUp, "Deal Humans Face Up");
  addCommand(deal, platform::kCmdClearTable, "Clear Table");
  QMenu* utilities = bar->addMenu(QStringLiteral("Utilities"));
  QMenu* speed = utilities->addMenu(QStringLiteral("Program Speed"));
  for (auto [command, text] :
       {std::pair{platform::kCmdFast, "Fast"}, std::pair{platform::kCmdMedium, "Medium"},
        std::pair{platform::kCmdSlow, "Slow "}}) {
    addCommand(speed, command, text, true);
  }
  addCommand(utilities, platform::kCmdSounds, "Disable Sounds");
  addCommand(utilities, platform::kCmdPlayOn, "Play On When Out", true);
  addCommand(utilities, platform::kCmdConfigure, "Configure");
  addCommand(bar, platform::kCmdShowWinners, "Show Winners");
  QMenu* view = bar->addMenu(QStringLiteral("View"));
  const std::array<std::pair<const char*, QKeySequence>, 3> zooms{
      {{"Zoom Out", QKeySequence::ZoomOut},
       {"Fit", QKeySequence(Qt::CTRL | Qt::Key_0)},
       {"Zoom In", QKeySequence::ZoomIn}}};
  for (int d : {1, -1, 0}) {
    QAction* a = view->addAction(QString::fromUtf8(zooms[static_cast<std::size_t>(d) + 1].first));
    a->setShortcut(zooms[static_cast<std::size_t>(d) + 1].second);
    connect(a, &QAction::triggered, this, [this, d] { stepZoom(d); });
    zoom_[static_cast<std::size_t>(d) + 1] = a;
  }
  QMenu* help = bar->addMenu(QStringLiteral("Help"));
  helpMenu_ = help;
  addCommand(help, platform::kCmdHelp, "Ostrel General Help")
      ->setShortcut(QKeySequence(Qt::Key_F1));
  help->addSeparator();
  addCommand(help, platform::kCmdAbout, "About Tressik");
}

QAction* GameWindow::action(int command) const {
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
  showMaximized();
  QElapsedTimer waited;
  waited.start();
  while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  QCoreApplication::processEvents();
  // Without a window manager nothing maximises the window: it takes the whole screen itself.
  if (!available.isEmpty() && frameGeometry().size() != available.size() &&
      geometry().size() != available.size()) {
    setGeometry(available);
    QCoreApplication::processEvents();
  }
  if (table_->wantedTableSize() != table_->tableSize())
    table_->setTableSize(table_->wantedTableSize());

  platform::Services s;
  s.cards = table_;
  s.clock = clock_.get();
  s.sound = sound_;
  s.boxes = this;
  s.panels = panels_.get();
  s.balloon = balloon_;
  s.drawing = table_;
  s.menu = this;
  s.humans = this;
  s.window = this;
  s.status = this;
  game_.os = s;

  watchCardPictures();
  activateWindow();
  table_->setFocus();
  const bool ok = game_.startUp();
  if (ok) records_->start();
  table_->QWidget::repaint();
  // The icon, a card back, is drawn once the table is up.
  QTimer::singleShot(0, this,
                     [this] { setWindowIcon(QIcon(QPixmap::fromImage(backImage(9, 1.0)))); });
  return ok;
}

void GameWindow::watchCardPictures() {
  CardImages& pictures = CardImages::instance();
  pictures.onChanged = [this] { table_->redrawAll(); };
  // Told once the game has come back to the window: the box must not open inside a pause.
  pictures.onDeckFailed = [this](const QString& name) {
    QTimer::singleShot(0, this, [this, name] {
      QMessageBox::warning(this, QStringLiteral("Card Deck"),
                           QStringLiteral("The card deck \"%1\" could not be read. The cards are "
                                          "drawn with our own deck.")
                               .arg(name));
    });
  };
  pictures.loadPreferences();
}

// --- Menu ---

void GameWindow::enableMenuItem(int command, bool enabled) {
  if (QAction* a = action(command)) a->setEnabled(enabled);
}

void GameWindow::checkMenuItem(int command, bool checked) {
  if (QAction* a = action(command)) a->setChecked(checked);
}

void GameWindow::setMenuItemText(int command, const std::string& text) {
  if (QAction* a = action(command)) a->setText(menuText(text.c_str()));
}

void GameWindow::drawMenuBar() { menuBar()->update(); }

// --- MessageBoxes ---

void GameWindow::messageBox(const std::string& text, const std::string& caption,
                            platform::Icon icon) {
  QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
  if (icon == platform::Icon::Information) qtIcon = QMessageBox::Information;
  if (icon == platform::Icon::Stop) qtIcon = QMessageBox::Critical;
  QMessageBox box(qtIcon, QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok, isVisible() ? this : nullptr);
  box.setTextFormat(Qt::PlainText);
  widenForCaption(box);
  box.exec();
  // The table is the active window again, not only the focus, so keys like F2 reach it.
  focusMainWindow();
}

// --- HumanDialogs ---

platform::BetReply GameWindow::runBetDialog(const platform::BetRequest& request) {
  askForAttention();
  return ui::runBetDialog(this, request);
}

bool GameWindow::runCardDialog(SeatNo, const std::string& seatName) {
  askForAttention();
  return ui::runCardDialog(this, QString::fromStdString(seatName));
}

// A person's turn while the table is behind another window: the desktop is asked to show it.
void GameWindow::askForAttention() {
  if (!isActiveWindow()) QApplication::alert(this);
}

// --- StatusLine ---

void GameWindow::showStatus(const platform::TableStatus& st) {
  QStringList parts;
  if (st.hand > 0) parts << QStringLiteral("Hand %1 of %2").arg(st.hand).arg(st.handsInRound);
  if (!st.dealer.empty())
    parts << QStringLiteral("Dealer: %1").arg(QString::fromStdString(st.dealer));
  parts << QStringLiteral("Pot: %1").arg(st.pot);
  parts << QString::fromStdString(st.next);
  status_->setText(parts.join(QStringLiteral("   \u00b7   ")));
  // The game may pause right after this: the line is shown at once.
  if (status_->isVisible()) status_->repaint();
}

void GameWindow::showDeciding(SeatNo s) { table_->lightSeat(s); }

// --- the player's commands ---

void GameWindow::step(const std::function<void()>& what) {
  // A pause repaints the table, so a timer or a posted command may come due inside a step: it
  // runs once the step is over, never in the middle of another turn.
  if (busy_ > 0) {
    QTimer::singleShot(10, this, [this, what] { step(what); });
    return;
  }
  if (onFirstStep) std::exchange(onFirstStep, nullptr)();
  ++busy_;
  what();
  --busy_;
  // The game goes on at once: no card is left on its way.
  if (busy_ == 0) table_->finishMotion();
  schedulePlayOn();
}

void GameWindow::schedulePlayOn() {
  if (busy_ == 0 && game_.playsOnByItself() && !playOn_->isActive()) {
    game_.showNextStep();
    playOn_->start(game_.table.pauseMs);
  }
}

bool GameWindow::confirmThrowAway() {
  Preferences prefs;
  const QString key = QStringLiteral("play/askBeforeThrowingHand");
  if (!prefs.value(key, true).toBool()) return true;
  QMessageBox box(QMessageBox::Question, QStringLiteral("Deal a New Game"),
                  QStringLiteral("Throw away this hand and its pot?"), QMessageBox::NoButton, this);
  box.setObjectName(QStringLiteral("throwAwayBox"));
  QPushButton* deal = box.addButton(QStringLiteral("Deal"), QMessageBox::AcceptRole);
  QPushButton* keep = box.addButton(QStringLiteral("Keep Playing"), QMessageBox::RejectRole);
  box.setDefaultButton(keep);
  box.setEscapeButton(static_cast<QAbstractButton*>(keep));
  auto* dontAsk = new QCheckBox(QStringLiteral("Don't ask again"), &box);
  box.setCheckBox(dontAsk);
  widenForCaption(box);
  box.exec();
  focusMainWindow();
  const bool dealt = box.clickedButton() == static_cast<QAbstractButton*>(deal);
  if (dealt && dontAsk->isChecked()) prefs.setValue(key, false);
  return dealt;
}

void GameWindow::command(int command) {
  // In the middle of a hand a new deal throws the pot away: the player is asked first.
  if (busy_ > 0) {
    QTimer::singleShot(10, this, [this, command] { this->command(command); });
    return;
  }
  if (command == platform::kCmdDeal && !game_.table.gameOver && !confirmThrowAway()) return;
  if (command == platform::kCmdDeal || command == platform::kCmdDealFaceUp) fitTable();
  step([this, command] { game_.onMenuCommand(command); });
  Preferences prefs;
  if (command == platform::kCmdPlayOn) {
    prefs.setValue(QStringLiteral("play/playOnWhenOut"), game_.playOnWhenOut);
  }
  if (command == platform::kCmdConfigure) {
    prefs.setValue(QStringLiteral("players/strong"), game_.strongPlayers());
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
  QTimer::singleShot(0, this, [this] { close(); });
}

void GameWindow::postCommand(int command) {
  // The timer owns the call and deletes it once made, which the analyzer cannot see.
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
  QTimer::singleShot(0, this, [this, command] { this->command(command); });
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
    help_->setWindowTitle(QStringLiteral("Ostrel General Help"));
    help_->setOpenExternalLinks(false);
    help_->resize(640, 560);
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("help/zolba-help.html"));
    if (QFile::exists(file)) {
      help_->setSource(QUrl::fromLocalFile(file));
    } else {
      help_->setHtml(QString::fromUtf8(kBuiltInHelp));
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

void GameWindow::runAboutDialog() { ui::runAboutDialog(this, table_); }

platform::NamesReply GameWindow::runNamesDialog(const platform::NamesRequest& request) {
  return ui::runNamesDialog(this, table_, request);
}

void GameWindow::runWinnersDialog(const std::string& text) {
  ui::runWinnersDialog(this, table_, QString::fromStdString(text));
}

void GameWindow::closeEvent(QCloseEvent* event) {
  records_->flush();
  closeHelp();
  balloon_->hide();
  event->accept();
}

}  // namespace zolba::ui
